// The 29 lots (Arabic parts) of a chart, by a day formula when the Sun is
// in houses 7..12 and a night formula in houses 1..6, and their aspects
// (conjunction, sextile, square, trine, opposition within 1 degree) to the
// chart entries 0..42.
#pragma once

#include "mainvar7.h"

// Computes Lots[1..29] and Lot_Aspects[1..29][0..43]. Every lot aspect
// starts as 255 (none). When the Sun's house is not known (no houses), or a
// point of a lot's formula is unavailable, that lot is marked Unavailable
// (longitude 0) with no aspects: no lot of an earlier chart survives.
// Returns false when the Sun's house is not known.
bool Compute_Lots(const TChartPoints& points, const THouseRulers& house_rulers, TLots& lots,
                  TLotAspects& lot_aspects);
