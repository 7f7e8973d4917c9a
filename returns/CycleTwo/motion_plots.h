// The two plots of the slow-body cycle program, drawn on a canvas of W x H
// pixels: the body's longitude over 20 years (12 rows of a sign, 10 columns
// of two years) and its degrees within one sign over two years (6 rows of 5
// degrees, 12 columns of two months), each with the natal level and the
// aspect levels of the natal position.
#pragma once

#include "canvas.h"
#include "cycle_graph.h"
#include "cycle_motion.h"

// Longitude 0 at the top, 360 at the date strip (H - 30).
int Long_Plot_Y(double longitude, int height);
// Degrees 0 of the sign at the top, 30 at the date strip.
int Short_Plot_Y(double degrees, int height);

// The 20-year plot from 1 January of `year`: background, sign column,
// year labels, the levels with their glyphs, then `curve` (kLongSteps + 1
// longitudes from 1 January 0:00 UT at kLongStep days).
void Draw_Motion_20_Years(int planet, double natal, int year, const TMotionCurve& curve, TCanvas& canvas, int width,
                          int height);

// The 2-year plot of sign `sign` (1..12) from 1 January of plot_year - 1:
// the levels that fall in the sign, then `curve` (kShortSteps + 1
// longitudes at kShortStep days), along the top edge outside the sign.
void Draw_Motion_2_Years(int planet, double natal, int sign, int plot_year, const TMotionCurve& curve,
                         TCanvas& canvas, int width, int height);
