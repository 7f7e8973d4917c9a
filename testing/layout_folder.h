// A temporary main folder laid out with tools/layout.sh, as a user's main
// folder is laid out: the shipped data files where missing (no programs, no
// ephemeris files).
#pragma once

#include "main_folder.h"

bool Lay_Out_Main_Folder(const TTestMainFolder& folder);
