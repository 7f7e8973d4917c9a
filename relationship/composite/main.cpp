// The composite programs: one source built once per relation type; the
// build names the program, and the program's name picks its type.
#include <cstdio>

#include "composite_window.h"
#include "program_start.h"
#include "relation_types.h"

int main(int argc, char** argv) {
  const TRelationType* type = Find_Relation_Type(ORVALIS_PROGRAM_NAME);
  if (!type) {
    std::fprintf(stderr, "%s: no relation type of this name\n", ORVALIS_PROGRAM_NAME);
    return 1;
  }
  return Run_Chart_Program<TCompositeForm>(argc, argv, ORVALIS_PROGRAM_NAME, *type);
}
