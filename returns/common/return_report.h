// The report of a return interpreter: a header naming the person and the
// return, then for each house 1..12 of the return chart the texts of the
// factors found there, in nine blocks (the cusp in the natal houses, the
// points in the house, conjunctions within the return chart and with the
// natal points, the points in the natal houses, aspects to the natal
// points, asteroids, hypothetical points, aspects within the return chart),
// each written only when its switch is on. The solar and the lunar report
// differ only in the words, the text folder, the switch numbers and the
// points of the conjunctions with the natal chart.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "keyed_text.h"
#include "mainvar7.h"

struct TReturnReportStyle {
  std::string folder;       // keyed text files, below the main folder ("T_SOLAR\\")
  std::string return_word;  // "Солнечное возвращение: "
  // The return line names the local date and time with the universal time
  // in brackets (otherwise the universal date and time alone).
  bool return_local_time = true;
  std::string title;        // the line over the houses
  std::vector<std::string> closing;  // the lines after the last house
  // Switch number (Interp_Options) of blocks 1..9; element 0 unused.
  std::array<int, 10> switches{};
  // Block 4: the return points that may meet natal points, and their partners.
  std::vector<int> conjunction_points, conjunction_partners;
};

TReturnReportStyle Solar_Report_Style();
TReturnReportStyle Lunar_Report_Style();

// One text asked for: the keyed text file (below the main folder) and keys.
struct TReportLookup {
  std::string file;
  TTextKeys keys{};
};

// The lookups of house h in order, from the program's state: Person data
// are not read; Points_1 is not read either (the houses and matrices carry
// the chart).
std::vector<TReportLookup> Return_House_Lookups(const TReturnReportStyle& style, int h, const TMainvar7& v);

// The header lines: natal person, return (local date and time, universal
// time between " (" and " GMT) ", place; or the universal date and time, two
// blanks and the place), title.
std::vector<std::string> Return_Report_Header(const TReturnReportStyle& style, const TMainvar7& v);

// The ruler of each return cusp 1..12 (House_Rulers_1): the point that
// Sign_Rulers of the settings gives the sign on the cusp; 0 for a cusp
// without a sign.
void Set_Return_House_Rulers(TMainvar7& v);

// Writes Texts_File anew: header, the twelve houses, closing. False (after an
// error box) when the report could not be written or a text file not read.
bool Write_Return_Report(const TReturnReportStyle& style, const TMainvar7& v);
