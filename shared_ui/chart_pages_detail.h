// Helpers shared by the page routines and the printed pages of the chart
// programs built on them.
#pragma once

#include "mainvar7.h"
#include "print_prims.h"
#include "qt_text.h"

#include <QString>
#include <string>
#include <string_view>

namespace chart_pages_detail {


// Black text on an opaque white box.
inline void Text(const QString& text, double x, double y, int size, TFontStyles style = Font_Regular,
                 const QString& font = QStringLiteral("Arial"), TColor colour = Color_Black) {
  Print_Text(text, font, size, x, y, style, colour, Color_White, TBrushStyle::Solid);
}
inline void Glyphs(const QString& text, double x, double y, int size, TFontStyles style = Font_Regular,
                   TColor colour = Color_Black) {
  Text(text, x, y, size, style, Glyph_Font_Name, colour);
}
// A page title: "Arial" 12 bold italic.
inline void Title(const QString& text, double x, double y) { Text(text, x, y, 12, Font_Bold | Font_Italic); }
// A black solid rule.
inline void Rule(int width, double x1, double y1, double x2, double y2) {
  Print_Line(width, Color_Black, TPenStyle::Solid, x1, y1, x2, y2);
}
// The glyph-font character of a CP1251 byte.
inline QString G(unsigned char code) { return Glyph_Char(code); }
// The glyph-font text with seconds of a longitude.
QString Lon_Glyph_Text(double lon);
// The same for a chart point, blank when the ephemeris could not give it.
QString Point_Lon_Text(const TChartPoint& point);

// Starts a job and reads the scale; false when no job began.
bool Begin_Job(const QString& document_name);
// Starts a job, reads the scale, prints the header; false when no job began.
bool Begin_Page(const TInData& person, const QString& header_title);
// Ends the job; false when the printer reported a failure.
bool End_Page();

// The wheel, its ephemeris block and its house block on a begun page. A
// harmonic chart shows its four angles only, each with its numeral and
// degree (those of the descendant and the MC turned back within 6 degrees
// of the ascendant and the IC), joins points 1..31 only (the nodes' pair
// included), prints the retrograde mark of every row of the third
// ephemeris column and the longitudes of the four angles only.
enum class TPrintWheelKind { Chart, Harmonic };
void Print_Chart_Wheel_Body(TPrintWheelKind kind, const TChartPoints& Points, const TAspectMatrix& Aspects,
                            const TCusps& Cusps);

// The layout of an aspect grid page or a distance grid page: its title,
// the frame from `top` to `bottom` (column heads 0.2 below the top, the row
// heads and the cells from 0.85 below it) and its rows (43 with the cusps,
// 31 for the points alone).
struct TPointGridLayout {
  QString title;
  double title_x = 0, title_y = 0;
  int rows = 43;
  double top = 0, bottom = 0;
  // The distance grid's rule under the column heads and rule beside the
  // row heads: aqua and thin instead of black.
  bool aqua_inner_rules = false;
};
TPointGridLayout Chart_Aspects_Layout();
TPointGridLayout Chart_Numbers_Layout();
// The aspect glyphs of points 1..31 against the rows of the layout.
void Print_Aspect_Grid(const TAspectMatrix& Aspects, const TPointGridLayout& layout);
// The angular distances of points 1..31 against the rows of the layout.
void Print_Distance_Grid(const TChartPoints& Points, const TPointGridLayout& layout);

}  // namespace chart_pages_detail
