// The year graph of the fast-body cycle program: the body's longitude day by
// day over one calendar year (0 degrees at the top, 360 at the foot of the
// plot), its natal longitude as a red level and the square and opposition
// levels dotted across, the signs down the left and the months along the
// bottom.
#pragma once

#include <string>

#include "canvas.h"

// The y of a longitude on a graph `height` pixels high.
int Graph_Y(double longitude, int height);

// Draws the graph of body `type` for `year` against its natal longitude on
// a canvas `width` x `height`. False, with the cause, when the ephemeris
// could not give a position (the graph then stops where it was).
bool Draw_Year_Graph(TCanvas& canvas, int type, int year, double natal, int width, int height,
                     std::string* error = nullptr);
