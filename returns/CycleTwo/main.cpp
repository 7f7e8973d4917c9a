// CycleTwo: the cycles of the slow bodies. The shell starts it in the main
// folder after a person has been chosen; the body is chosen in its window.
#include "cycletwo_window.h"
#include "program_start.h"

int main(int argc, char** argv) { return Run_Chart_Program<TZ_Cikl2Form>(argc, argv, "CycleTwo"); }
