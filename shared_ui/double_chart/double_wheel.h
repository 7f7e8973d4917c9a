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
#include <optional>
#include <utility>
#include <vector>

#include "canvas.h"
#include "mainvar7.h"
#include "print_prims.h"

// A box of texts drawn on the picture before the wheel: its corners and
// its texts' top-left corners, x counted from the left edge or, with
// from_right, leftwards from the right edge.
struct TWheelBox {
  QRect rect;
  bool from_right = false;
  TFontChoice font{QStringLiteral("Arial"), 10, Font_Regular, Color_Black};
  std::vector<std::pair<QPoint, QString>> texts;
};

// A box of lines one under another, the first at `at`, one every `step`.
TWheelBox Wheel_Box(const QRect& rect, const QPoint& at, int step, const QStringList& lines, const TFontChoice& font,
                    bool from_right = false);

// Draws the box on a picture `width` pixels wide.
void Draw_Wheel_Box(TCanvas& canvas, int width, const TWheelBox& box);

// A mark of a point on the aspect circle: a line from `in` px inside the
// circle to `out` px outside it (none when both are 0) of the given width,
// or a dot of radius `dot` (none when 0) on the circle.
struct TAspectMark {
  int in = 0, out = 0, width = 1;
  int dot = 0;
};

// The four parts of a double wheel drawn between the zodiac and the chords:
// each chart's cusps (lines, numerals, degrees) and points (dots, glyphs,
// marks).
enum class TWheelPart { Outer_Cusps, Outer_Points, Inner_Cusps, Inner_Points };

// The look of a double wheel; each program fills it from its own
// description of the wheel.
struct TDoubleWheelGeometry {
  // Radii as fractions of half the picture's smaller side (Wheel_Half_Side).
  double zodiac_outer = 0.99;  // outer edge of the zodiac band
  double zodiac_inner = 0.90;  // inner edge of the zodiac band, outer edge of the outer band
  double outer_inner = 0.61;   // inner edge of the outer band
  double inner_outer = 0.53;   // outer edge of the inner band (ring between: inner cusp numerals)
  double aspect_circle = 0.25; // aspect chords run between points on this circle
  double centre_disc = 0.04;
  // The innermost white disc (below 0: the inner band's outer edge).
  double inner_disc = -1;
  int sectors = 50;            // glyph slot sectors per band
  // Sign glyphs: this many pixels inside the outer edge, this many degrees
  // into the sign, in this font.
  int sign_inset = 16;
  double sign_offset = 4;
  TFontChoice sign_font{Glyph_Font_Name, 14, Font_Regular, Color_Red};
  TColor cusp_line_colour = Color_Black;
  // Outer cusps: numerals (and, with outer_degrees, the cusp's degree in
  // its sign) outer_numeral_inset pixels inside the zodiac band, the given
  // degrees after the line.
  int outer_numeral_inset = 10;
  double outer_numeral_offset = 3, outer_degree_offset = 7;
  TFontChoice outer_numeral_font{QStringLiteral("Arial"), 9, Font_Regular, Color_Black};
  bool outer_degrees = true;
  // Inner cusps: lines from inner_cusp_from (below 0: the inner band's
  // outer edge) to the outer band; numerals in the middle of the ring
  // between the bands or, when inner_numeral_above_aspect is 0 or more,
  // that many pixels outside the aspect circle.
  double inner_cusp_from = -1;
  int inner_numeral_above_aspect = -1;
  double inner_numeral_offset = 4, inner_degree_offset = 8;
  TFontChoice inner_numeral_font{QStringLiteral("Arial"), 9, Font_Regular, Color_Black};
  bool inner_degrees = true;
  // How the inner cusps' numerals and degrees are put on the picture in
  // each chart style 0..3 (the copy modes of Canvas_Polar_Text: 0 the
  // canvas's current mode, 1 AND, 2 copy): by default as the canvas stands
  // in the styles that run the zodiac counter-clockwise and by AND in the
  // mirrored ones.
  std::array<int, 4> inner_cusp_text_mode{0, 0, 1, 1};
  TFontChoice cusp_degree_font{QStringLiteral("Arial"), 8, Font_Regular, Color_Black};
  // The order of the cusps and points; what stands later lies over what
  // was drawn before it.
  std::array<TWheelPart, 4> order{TWheelPart::Outer_Cusps, TWheelPart::Outer_Points, TWheelPart::Inner_Points,
                                  TWheelPart::Inner_Cusps};
  // Outer points: a dot of radius outer_dot, outer_dot_shift pixels outside
  // the outer band's inner edge, in outer_dot_colour (none: the band's
  // colour), outlined with a pen of outer_point_pen_width; the glyph slots
  // from outer_slot_in pixels outside the band's inner edge to
  // outer_slot_out inside its outer edge; glyphs of outer_glyph_size (0: the
  // size the caller gives).
  int outer_dot = 2, outer_dot_shift = 0;
  std::optional<TColor> outer_dot_colour;
  int outer_slot_in = 0, outer_slot_out = 8;
  int outer_glyph_size = 0;
  int outer_point_pen_width = 1;
  TAspectMark outer_mark{0, 0, 1, 1};
  // Inner points alike: the dot inner_dot_shift pixels outside the inner
  // band's outer edge; the slots from inner_slot_start pixels outside the
  // aspect circle to inner_slot_end inside the band's outer edge; a tick
  // across the ring between the bands when inner_band_tick.
  int inner_dot = 1, inner_dot_shift = 0;
  std::optional<TColor> inner_dot_colour;
  int inner_slot_start = -3, inner_slot_end = 13;
  int inner_glyph_size = 0;
  int inner_point_pen_width = 1;
  bool inner_band_tick = true;
  TAspectMark inner_mark{4, 4, 1, 0};
  // The glyphs of both charts: bold, with the degree in the sign and the
  // retrograde mark as the settings' Show_Degrees says (the point glyph of
  // every chart wheel), or, with glyph_alone, the glyph by itself in the
  // regular face, drawn opaque.
  bool glyph_alone = false;
  // Chords run this many pixels inside the aspect circle.
  int chord_inset = 0;
  // Boxes of texts, drawn before the wheel.
  std::vector<TWheelBox> boxes{Wheel_Box(QRect(QPoint(10, 10), QPoint(180, 55)), QPoint(20, 13), 19,
                                         {QStringLiteral("Внутренний круг - "), QStringLiteral("планеты обращения")},
                                         TFontChoice{QStringLiteral("Arial"), 11, Font_Regular, Color_Black})};
  // Cross aspect chords: conjunctions drawn too, and a row of the inner
  // chart and a column of the outer chart left out (point numbers, 0 none).
  bool cross_conjunctions = false;
  int skip_inner_row = 0, skip_outer_column = 0;
  // The cross chords loop over the inner chart's entries outside and the
  // outer chart's inside, or, with cross_outer_first, the other way round
  // (each chord then runs from the outer chart's point). The order decides
  // which chord a chord of no colour group takes its colour from.
  bool cross_outer_first = false;
  // The inner chart's own chords leave out the pairs that always stand
  // opposite: the two lunar nodes and the six pairs of opposite cusps.
  bool skip_opposite_pairs = false;
  // A chord whose aspect is in none of the four colour groups keeps the
  // colour of the chord drawn before it (the first group's colour when it
  // comes first); otherwise it is black.
  bool ungrouped_keeps_colour = false;
  // Chords pass the settings' choice of applying or separating aspects.
  bool phase_filter = true;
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
