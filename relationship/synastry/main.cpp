// The synastry programs: one source built once per relation type; the build
// names the program, and the program's name picks its type.
#include <cstdio>

#include "program_start.h"
#include "synastry_types.h"
#include "synastry_window.h"

int main(int argc, char** argv) {
  const TSynastryType* type = Find_Synastry_Type(ORVALIS_PROGRAM_NAME);
  if (!type) {
    std::fprintf(stderr, "%s: no relation type of this name\n", ORVALIS_PROGRAM_NAME);
    return 1;
  }
  return Run_Chart_Program<TSynastryForm>(argc, argv, ORVALIS_PROGRAM_NAME, *type);
}
