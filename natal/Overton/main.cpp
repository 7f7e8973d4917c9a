// Overton: the harmonics program. The shell starts it in the main folder
// after a person has been chosen; it reads the person from Client.dat.
#include "overton_window.h"
#include "program_start.h"

int main(int argc, char** argv) { return Run_Chart_Program<TZ_OvertonForm>(argc, argv, "Overton"); }
