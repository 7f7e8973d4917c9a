// Vevedur: the month's transits of the current person as an HTML page with a
// daily score curve. The shell starts it in the main folder.
#include "program_start.h"
#include "vevedur_window.h"

int main(int argc, char** argv) { return Run_Chart_Program<TZ_VevedurForm>(argc, argv, "Vevedur"); }
