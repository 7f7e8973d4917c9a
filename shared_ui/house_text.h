// The text of a house number in the grids and on the pages. House 0 means
// that the point lies in no house (a chart whose houses were refused, a
// point the ephemeris could not give): it shows nothing, never a "0".
#pragma once

#include <QString>

// The number right-aligned in `width` characters, or empty for no house.
inline QString House_Number_Text(int house, int width = 2) {
  return house > 0 ? QString::number(house).rightJustified(width) : QString();
}
