// Cosmogram statistics: how the first planets of a chart spread over the
// groups of signs (elements, crosses, zones, polarity, zodiac quadrants) and
// of houses (angular/succedent/cadent, hemispheres, quadrants, zones,
// trigons), as a table of 21 rows of 5 texts (text 5 r + c): label rows with
// the group names and, under each, a row with the counts.
#pragma once

#include "mainvar7.h"

#include <array>
#include <string>
#include <string_view>

inline constexpr int kInfoRows = 21;
inline constexpr int kInfoCols = 5;
using TInfoTexts = std::array<std::string, kInfoRows * kInfoCols>;

// The label texts in the table's layout (empty where a count or nothing goes).
extern const std::array<std::string_view, kInfoRows * kInfoCols> Info_Labels;

// The table for the first N entries of a chart (10: Sun to Pluto; 12: also
// Chiron and Proserpina), houses taken among Cusps. The counts by house are
// left empty for a chart whose houses were not cast. Reads only.
TInfoTexts Chart_Info_Texts(const TChartPoints& Points, const TCusps& Cusps, int N);

// Fills Info_Texts from Points_1 and Cusps_1 of the program's state. The chart
// itself is left as it is. A window calls it once per repaint of its
// information grid and before printing the information page.
void Compute_Chart_Info(int N);
