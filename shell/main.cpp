// OrvalisShell: the program the user starts, in the main folder.
#include <QApplication>

#include "program_start.h"
#include "shell_window.h"

int main(int argc, char* argv[]) { return Run_Chart_Program<TOV_2012Form>(argc, argv, "OrvalisShell"); }
