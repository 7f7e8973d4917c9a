// The natal chart moved to another place, as the forecast windows do when
// the user chooses the place of their forecast: the universal moment of the
// birth stays, the local clock follows the new zone.
#pragma once

#include <string>

#include "mainvar7.h"

// The place change: slot 2 from `placed` (the natal record with the chosen
// place, zone and flags), its zone hours from the zone text and the local
// moment from the unchanged universal birth moment (no summer hour), and its
// chart. False, with nothing changed, when the zone text is not a number.
bool Move_Natal_Chart(TMainvar7& v, const TInData& placed, std::string& error);
