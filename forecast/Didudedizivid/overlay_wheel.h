// The overlay wheel: the zodiac band outside, then the rings of the natal
// chart, the solar return and the directed chart, and the inner circle with
// the chart of one forecast method (profections, progressions, transits).
// Red ticks carry each inner point out to the natal and solar rings; legends
// in the four corners name the rings and show the arcs. The three wheels of
// the overlay window are this one routine with three presets.
#pragma once

#include <QString>

#include "canvas.h"
#include "glyph_slots.h"
#include "mainvar7.h"

enum class TOverlayMethod { Profections = 0, Progressions = 1, Transits = 2 };

// What tells the three wheels apart.
struct TOverlayPreset {
  QString method_name;   // lower left box, under "Внутренний круг:"
  QString arc_caption;   // upper right box; no box when empty
  bool inner_cusps = true;
};
TOverlayPreset Overlay_Preset(TOverlayMethod method);

struct TOverlayCharts {
  const TChartPoints* natal = nullptr;
  const TChartPoints* solar = nullptr;
  const TChartPoints* directed = nullptr;
  const TChartPoints* inner = nullptr;
  const TCusps* natal_cusps = nullptr;
  const TCusps* solar_cusps = nullptr;  // cusp 1 orients the wheel
  const TCusps* directed_cusps = nullptr;
  const TCusps* inner_cusps = nullptr;
};

// Wheel angle of longitude L, A the solar return's Ascendant: orientation 0
// puts A on the left, longitudes growing counterclockwise (180 - L + A);
// 1 puts A on the right, growing clockwise (L - A); 2 and 3 put 0 Aries on
// the left (180 - L) and on the right (L), as the single wheel does, so each
// orientation draws its own wheel.
double Overlay_Angle(int Chart_Style, double L, double A);
// Whether longitudes grow clockwise on the wheel (orientations 1 and 3).
bool Overlay_Clockwise(int Chart_Style);

// Radius of ring edge k (a fraction of half the smaller side) on a canvas
// of W x H: Wheel_Half_Side x k rounded half to even.
int Overlay_Radius(int W, int H, double k);

// Where the glyph of a point at wheel angle A goes in a band Inner..Outer of
// 60 sectors with two slots each: a free slot of its sector or of the next,
// tried from the outer slot when OuterFirst, else from the inner one; when
// both sectors are full, its own angle in the middle of the band (false).
// Slot j lies at Trunc(Inner + (j - 1) x step + step / 2) either way, step
// Trunc((Outer - Inner) / 2).
bool Place_Overlay_Glyph(bool OuterFirst, int Inner, int Outer, double A, TGlyphSlotTable& Table,
                         double& Angle, int& Radius);

// Draws the wheel on Canvas (Width x Height). With Computed false the
// canvas is only cleared. Settings: orientation, shown points, degree switch.
void Draw_Overlay_Wheel(TCanvas& Canvas, int Width, int Height, const TOverlayPreset& Preset,
                        const TOverlayCharts& Charts, int GlyphSize, const QString& InnerArc,
                        const QString& DirectionArc, bool Computed, const TChartSettings& Settings);
