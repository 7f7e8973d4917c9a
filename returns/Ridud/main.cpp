// Ridud: the lunar return program. The shell starts it in the main folder
// after a person has been chosen; it reads the person from Client.dat.
#include "return_program.h"
#include "ridud_window.h"

int main(int argc, char** argv) {
  return Run_Return_Program(argc, argv, "Ridud", [] { return static_cast<QWidget*>(new TZ_LunaForm); });
}
