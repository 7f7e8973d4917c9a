/*
 * Starts the Zavivud chart program with TZ_PrefeForm as its window.
 */
#include "program_start.h"
#include "zavivud_window.h"

int main(int argc, char** argv) { return Run_Chart_Program<TZ_PrefeForm>(argc, argv, "Zavivud"); }
