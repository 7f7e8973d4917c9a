#include "overlay_window.h"
#include "program_start.h"

int main(int argc, char** argv) { return Run_Chart_Program<TZ_Superpos_Form>(argc, argv, "Didudedizivid"); }
