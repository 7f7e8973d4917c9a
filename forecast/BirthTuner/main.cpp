#include "birthtuner_window.h"
#include "program_start.h"

// Hands the window type and the program name to the shared start routine.
int main(int argc, char** argv) { return Run_Chart_Program<TZ_BirthTuner_Form>(argc, argv, "BirthTuner"); }
