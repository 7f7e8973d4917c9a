// Dazuv: the solar return program. The shell starts it in the main folder
// after a person has been chosen; it reads the person from Client.dat.
#include "dazuv_window.h"
#include "return_program.h"

int main(int argc, char** argv) {
  return Run_Return_Program(argc, argv, "Dazuv", [] { return static_cast<QWidget*>(new TZ_SolarForm); });
}
