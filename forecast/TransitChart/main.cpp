/*
 * Starts the program by passing the command line and the name "TransitChart" to Run_Chart_Program,
 * with TZ_TransitChartForm as its form type.
 */
#include "program_start.h"
#include "transit_window.h"

// Whatever Run_Chart_Program returns becomes the process exit status.
int main(int argc, char** argv) { return Run_Chart_Program<TZ_TransitChartForm>(argc, argv, "TransitChart"); }
