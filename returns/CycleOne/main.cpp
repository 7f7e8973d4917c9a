// CycleOne: the returns of Mercury, Venus, Mars and the four asteroids. The
// shell starts it in the main folder after a person has been chosen; the
// body is chosen in its window.
#include "cycle_one_window.h"
#include "program_start.h"

int main(int argc, char** argv) { return Run_Chart_Program<TZ_Cikle1Form>(argc, argv, "CycleOne"); }
