// The double wheel of the return and forecast programs: the zodiac band,
// the base chart (the natal chart) in an outer band, the moving chart (the
// return, the transits, the progressions ...) in an inner band, the cusps of
// both charts, and the aspect lines either within the inner chart or
// between the inner and the outer chart. The geometry and the legend are
// parameters, so every double wheel is this one routine.
#pragma once

#include <QPoint>
#include <array>
#include <QRect>
#include <QString>
#include <QStringList>

#include "canvas.h"
#include "mainvar7.h"

struct TDoubleWheelGeometry {
  // Radii as fractions of half the height.
  double zodiac_outer = 0.99;  // outer edge of the zodiac band
  double zodiac_inner = 0.90;  // inner edge of the zodiac band, outer edge of the outer band
  double outer_inner = 0.61;   // inner edge of the outer band
  double inner_outer = 0.53;   // outer edge of the inner band (ring between: inner cusp numerals)
  double aspect_circle = 0.25; // aspect chords run between points on this circle
  double centre_disc = 0.04;
  int sectors = 50;            // glyph slot sectors per band
  int sign_inset = 16;         // sign glyphs this many pixels inside the outer edge
  int outer_dot = 2;           // radius of the outer points' dots on the outer band's inner edge
  // The inner band's glyph slots start this many pixels outside the aspect circle.
  int inner_slot_start = -3;
  // Angle offsets (degrees) of the outer cusps' numerals and degrees and of
  // the inner cusps' degrees.
  double outer_numeral_offset = 3, outer_degree_offset = 7, inner_degree_offset = 8;
  // Legend in the top left corner: up to three lines (empty lines draw no
  // legend) in a box, the first line at legend_at, one line every legend_step.
  QString legend_1 = QStringLiteral("Внутренний круг - ");
  QString legend_2 = QStringLiteral("планеты обращения");
  QString legend_3;
  TFontChoice legend_font{QStringLiteral("Arial"), 11, Font_Regular, Color_Black};
  QRect legend_box{QPoint(10, 10), QPoint(180, 55)};
  QPoint legend_at{20, 13};
  int legend_step = 19;
  // Cross aspect chords: conjunctions drawn too, and a row of the inner
  // chart and a column of the outer chart left out (point numbers, 0 none).
  bool cross_conjunctions = false;
  int skip_inner_row = 0, skip_outer_column = 0;
  // The inner chart's own chords leave out the pairs that always stand
  // opposite: the two lunar nodes and the six pairs of opposite cusps.
  bool skip_opposite_pairs = false;
  // A chord whose aspect is in none of the four colour groups keeps the
  // colour of the chord drawn before it (the first group's colour when it
  // comes first); otherwise it is black.
  bool ungrouped_keeps_colour = false;
  // Chords pass the settings' choice of applying or separating aspects.
  bool phase_filter = true;
  QStringList legend_right;    // a box in the top right corner, when not empty
  // Orientation: a style of Wheel_Angle (below 0: the settings' Chart_Style),
  // turned by cusp 1 of the inner chart or, with orient_by_outer, the outer.
  int style = -1;
  bool orient_by_outer = false;
  TColor inner_colour = Color_Red;
  TColor outer_colour = Color_Blue;
};

// Point numbers w < k (1..43) that stand opposite in every chart: the north
// and the south node, a cusp and the cusp six houses on.
bool Always_Opposite_Pair(int w, int k);

// The wheel of the return programs.
inline TDoubleWheelGeometry Return_Wheel_Geometry() { return {}; }

// The wheel of the transit chart: the natal chart outside, the transits
// inside, a wider aspect circle and a three-line legend.
TDoubleWheelGeometry Transit_Wheel_Geometry();

struct TDoubleWheelCharts {
  const TChartPoints* inner_points = nullptr;  // drawn red, inner band
  const TChartPoints* outer_points = nullptr;  // drawn blue, outer band
  const TCusps* inner_cusps = nullptr;         // cusp 1 orients the wheel
  const TCusps* outer_cusps = nullptr;
  const TAspectMatrix* inner_aspects = nullptr;  // within the inner chart
  const TAspectMatrix* cross_aspects = nullptr;  // rows inner, columns outer
  // Where the glyph of point p (1..31) was placed, entry p - 1, for a
  // window that answers clicks on the glyphs (left as they are when null).
  std::array<QPoint, 44>* inner_glyph_centres = nullptr;
  std::array<QPoint, 44>* outer_glyph_centres = nullptr;
};

// The charts of a double wheel: the inner chart (its points, cusps and, when
// given, its own aspects), the outer chart, and the cross aspects (rows the
// inner chart) when given.
TDoubleWheelCharts Double_Wheel_Charts(const TChartPoints& inner, const TCusps& inner_cusps, const TChartPoints& outer,
                                       const TCusps& outer_cusps, const TAspectMatrix* inner_aspects,
                                       const TAspectMatrix* cross_aspects);

// Draws on Canvas (Width x Height). DrawInnerAspects / DrawCrossAspects pick
// the aspect lines; with Draw false the canvas is only cleared. Settings:
// orientation, aspect phase group, aspect colours, shown points and aspects.
void Draw_Double_Wheel(TCanvas& Canvas, int Width, int Height, const TDoubleWheelGeometry& Geometry,
                       const TDoubleWheelCharts& Charts, bool DrawInnerAspects, bool DrawCrossAspects,
                       int GlyphSize, bool Draw, const TChartSettings& Settings);

// The return wheel: the return chart inside the natal chart.
void Draw_Return_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& ReturnPoints,
                       const TChartPoints& NatalPoints, const TCusps& ReturnCusps,
                       const TCusps& NatalCusps, bool DrawReturnAspects, bool DrawCrossAspects,
                       const TAspectMatrix& ReturnAspects, const TAspectMatrix& CrossAspects,
                       int GlyphSize, bool DrawChart, const TChartSettings& Settings);
