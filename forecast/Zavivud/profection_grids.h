// The 44 x 44 grids of the profection window: aspect glyphs (the profection
// chart's own, the profection against the natal chart) in cells of 36 x 36,
// and angular distances in cells of 50 x 36, the profection chart's own with
// a blank diagonal. The ephemeris of the natal and the profection chart:
// the direction window's layout under the profection heads, with names in
// Arial 10 and every number in Arial 11.
#pragma once

#include "cross_grids.h"
#include "forecast_grids.h"

TForecastEphemerisStyle Profection_Ephemeris_Style();

TSquareGridStyle Profection_Aspect_Style();
TSquareGridStyle Profection_Distance_Style(bool cross);
