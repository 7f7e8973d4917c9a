// Ridud: the lunar return program. The shell starts it in the main folder
// after a person has been chosen; it reads the person from Client.dat.
#include "program_start.h"
#include "ridud_window.h"

int main(int argc, char** argv) { return Run_Chart_Program<TZ_LunaForm>(argc, argv, "Ridud"); }
