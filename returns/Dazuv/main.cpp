// Dazuv: the solar return program. The shell starts it in the main folder
// after a person has been chosen; it reads the person from Client.dat.
#include "dazuv_window.h"
#include "program_start.h"

int main(int argc, char** argv) { return Run_Chart_Program<TZ_SolarForm>(argc, argv, "Dazuv"); }
