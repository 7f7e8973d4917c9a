// The natal report: a text file assembled from interpretation records of the
// keyed text files under T_Raziz of the main folder, chosen by the computed
// chart and turned on section by section by the interpreter switches of the
// settings file.
#pragma once

#include <array>
#include <string>

#include "mainvar7.h"

// The 27 lunar mansions in order: the start in whole degrees of ecliptic
// longitude and the name.
struct TMansion {
  int start;
  const char* name;
};
extern const std::array<TMansion, 27> Mansions;

// Lunar mansion 1..27 of a longitude in whole degrees (0..359), with its name.
int Find_Nakshatra(int degrees, std::string* name = nullptr);

// Writes Texts_File anew from the chart (points, aspect matrix, houses of the
// points) and the program's state (Person_1, Main_Dir, Sign_Rulers,
// Star_Table_1, the switches); fills Cusp_Signs_1 and House_Rulers_1. False,
// after an error box, when the report could not be written; a missing keyed
// text file or record only adds nothing.
bool Natal_Report(TChartPoints points, TAspectMatrix aspects, THouseNumbers houses);
