// What every return program does the same at start and before its first
// search: the folders of the system, and return slots that hold nothing.
#pragma once

#include "mainvar7.h"

// Main_Dir, Sys_Dir, Archive_Name, Archive_Full_Name and Editor_Path from
// the shell's registry values; a program started by hand in the main
// folder takes the current folder and its System folder.
void Read_Program_Folders(TMainvar7& v);

// The return chart's slots empty: no points, no cusps, every aspect cell
// of Aspects_1 and Aspects_3 without an aspect (255), no houses.
void Clear_Return_Slots(TMainvar7& v);

class QWidget;

// Runs a return program: the application named `name`, the core's notices
// shown as message boxes, the main window made by `make_window` shown, and
// the event loop until it closes.
int Run_Return_Program(int argc, char** argv, const char* name, QWidget* (*make_window)());
