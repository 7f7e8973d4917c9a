// The report of a fast-body return (Mercury, Venus, Mars): for each house of
// the return chart the text of the natal house its cusp falls in, then the
// texts of the points Sun .. Pluto and the north node standing in it, from
// the body's own folder of keyed texts.
#pragma once

#include <string>
#include <vector>

#include "mainvar7.h"
#include "return_report.h"

// The body's folder of keyed texts below the main folder: "T_Mercur\",
// "T_Venera\", "T_Mars\"; empty for a body without texts.
std::string Cycle_Text_Folder(int body);

// The lookups of return house h (1..12) in order.
std::vector<TReportLookup> Cycle_House_Lookups(int body, int h, const TMainvar7& v);

// The header lines: natal person; the return of `body` (its universal date
// and time and the place of the chart); the title.
std::vector<std::string> Cycle_Report_Header(int body, const TMainvar7& v);

// Writes Texts_File anew for the return chart of `body` held in the slots.
// False (after an error box) when it could not be written.
bool Write_Cycle_Report(int body, const TMainvar7& v);
