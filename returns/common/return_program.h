// What every return program does the same before its first search: return
// slots that hold nothing. (The start itself is Start_Program_Session.)
#pragma once

#include "mainvar7.h"

// The return chart's slots empty: no points, no cusps, every aspect cell
// of Aspects_1 and Aspects_3 without an aspect (255), no houses.
void Clear_Return_Slots(TMainvar7& v);
