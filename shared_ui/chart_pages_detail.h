// Helpers shared by the page routines (not for other units).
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

// Starts a job, reads the scale, prints the header; false when no job began.
bool Begin_Page(const TInData& person, const QString& header_title);
// Ends the job; false when the printer reported a failure.
bool End_Page();

}  // namespace chart_pages_detail
