// What every return program does the same before its first search: return
// slots that hold nothing. (The start itself is Start_Program_Session.)
#pragma once

#include "mainvar7.h"

// The return chart's slots empty: no points, no cusps, every aspect cell
// of Aspects_1 and Aspects_3 without an aspect (255), no houses.
void Clear_Return_Slots(TMainvar7& v);

class QWidget;

// Runs a return program: the application named `name`, the core's notices
// shown as message boxes, the main window made by `make_window` shown, and
// the event loop until it closes.
int Run_Return_Program(int argc, char** argv, const char* name, QWidget* (*make_window)());
