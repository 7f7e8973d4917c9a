/*
 * Prints the profection program's two pages from the shared state that Mainvar7() returns, with
 * slot 1 as the profected chart and slot 3 as the natal chart. The chart page fills a
 * TForecastChartPageStyle and hands both slots' points, cusps and aspects to
 * Print_Forecast_Chart_Page, returning its result. The ephemeris page draws its own ruled table
 * between Begin_Return_Page and End_Return_Page, with one row per point and the natal and
 * profected columns side by side. It then asks whether to print the fixed-star page under the same
 * header.
 */
#include "zavivud_pages.h"

#include <cstdio>

#include "forecast_chart_page.h"
#include "forecast_pages.h"
#include "point_texts.h"
#include "message_box.h"
#include "print_prims.h"
#include "printer.h"
#include "grid_pages.h"
#include "table_pages.h"
#include "time_angles.h"
#include "wait_cursor.h"

namespace {

// Converts using the view's explicit size, so the text need not end in a null character.
QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Prints black text on a solid white brush at page coordinates, in regular Arial unless told
// otherwise.
void Text(const QString& text, double x, double y, int size, TFontStyles style = Font_Regular,
          const QString& font = QStringLiteral("Arial")) {
  Print_Text(text, font, size, x, y, style, Color_Black, Color_White, TBrushStyle::Solid);
}

void Rule(int width, double x1, double y1, double x2, double y2) {
  Print_Line(width, Color_Black, TPenStyle::Solid, x1, y1, x2, y2);
}

}  // namespace

bool Print_Profection_Chart_Page(bool mutual, const QString& arc_text) {
  const TMainvar7& v = Mainvar7();
  TForecastChartPageStyle style;
  // The header's lines end short of the arc's caption at the top right.
  style.header = Forecast_Header(Profection_Words(), QStringLiteral("ПРОФЕКЦИИ"), Top_Right_X);
  style.band = 2.0;
  style.inner_slot_inset = 0.3;
  style.centre_disc = 0.5;
  style.cusp_tick_in = style.cusp_tick_out = 0.1;
  style.trimmed_cusp_numerals = true;
  style.degree_out = 0.4;
  style.retrograde_mark = false;
  style.legend_inner = QStringLiteral("профекционные дома и планеты");
  style.inner_word = QStringLiteral("профекций");
  // The caption and own_aspects follow the same flag: with mutual set, the page is captioned as
  // mutual aspects and own_aspects is false.
  style.aspect_caption = mutual ? QStringLiteral("Взаимные аспекты") : QStringLiteral("Аспекты профекций");
  style.top_right = {QStringLiteral("Профекционная дуга"), QStringLiteral("равна ") + arc_text};
  style.own_aspects = !mutual;
  return Print_Forecast_Chart_Page(style, v.Points_1, v.Points_3, v.Cusps_1, v.Cusps_3, v.Aspects_1, v.Aspects_4,
                                   v.Settings);
}

bool Print_Profection_Ephemeris_Page() {
  const TMainvar7& v = Mainvar7();
  // Both tables are indexed by the same position e, so row m pairs a natal point with its
  // profected counterpart.
  const TChartPoints& natal = v.Points_3;
  const TChartPoints& profected = v.Points_1;
  const TPageHeader header = Forecast_Header(Profection_Words(), QStringLiteral("ЭФЕМЕРИДЫ ПРОФЕКЦИЙ"));
  {
    // The wait cursor lives only for the ephemeris page, so it is gone before the yes/no question
    // about the stars.
    TWaitCursor wait;
    if (!Begin_Return_Page(header)) return false;
    Text(QStringLiteral("Эфемериды профекционных планет и точек  и радикса"), 3.9, 2.2, 11, Font_Bold | Font_Italic);
    // Three horizontal rules mark the top of the table, the line under the two-line heads and the
    // bottom at 26.0.
    for (double y : {2.8, 4.0, 26.0}) Rule(2, 1.4, y, 15.9, y);
    // The rules at 11.7 and 11.8 draw a double line between the natal columns and the profection
    // columns.
    for (double x : {1.4, 4.9, 6.0, 8.1, 9.5, 10.7, 11.7, 11.8, 13.9, 14.9, 15.9}) Rule(1, x, 2.8, x, 26.0);
    Text(QStringLiteral("Планета"), 2.7, 3.3, 9);
    Text(QStringLiteral("Симв."), 5.0, 3.3, 9);
    const struct {
      const char* upper;
      double x_upper;
      const char* lower;
      double x_lower;
    } heads[] = {{"Эфемериды", 6.2, "радикса", 6.4}, {"Гр/сут", 8.3, " рад.", 8.4},
                 {"Склон.", 9.6, " рад.", 9.65},     {"Дом", 10.85, "рад.", 10.85},
                 {"Эфемериды", 12.0, "профекций", 12.15}, {"Дом", 14.05, "проф.", 13.95},
                 {"Дом", 15.05, "рад.", 15.05}};
    for (const auto& h : heads) {
      Text(QString::fromUtf8(h.upper), h.x_upper, 3.1, 9);
      Text(QString::fromUtf8(h.lower), h.x_lower, 3.5, 9);
    }
    // Rows run from 1 to 43 at 0.5 apart, so row 1 sits at 4.3 and row 43 at 25.3, just above the
    // bottom rule at 26.0.
    for (int m = 1; m <= 43; ++m) {
      const double y = 4.3 + 0.5 * (m - 1);
      const std::size_t e = static_cast<std::size_t>(m - 1);
      const TChartPoint& n = natal[e];
      const TChartPoint& p = profected[e];
      Text(U(Point_Names[e]), 1.7, y, 10);
      // Only the first 31 rows get a glyph, and the glyph table is read one place ahead of the
      // point index.
      if (m <= 31) Text(Glyph_Char(Point_Glyphs[e + 1]), 5.1, y, 12, Font_Regular, Glyph_Font_Name);
      if (!n.Unavailable) {
        // Only the first 30 rows get the retrograde mark, speed and declination. The mark is
        // printed when the speed is negative.
        if (m <= 30 && n.Speed < 0) Text(QStringLiteral("R"), 5.6, y + 0.1, 10);
        Text(U(Lon_To_Zodiac_Long_Text(n.Longitude)), 6.2, y, 10, Font_Regular, Glyph_Font_Name);
        if (m <= 30) {
          Text(QString::asprintf("%7.3f", n.Speed), 8.2, y, 10);
          // A declination of 90 or more is left blank.
          if (n.Declination < 90) Text(U(Decl_To_Text(n.Declination)), 9.6, y, 10);
        }
        if (m <= 31) Text(House_Number_Text(n.House), 11.0, y, 10);
      }
      if (!p.Unavailable) {
        Text(U(Lon_To_Zodiac_Long_Text(p.Longitude)), 12.0, y, 10, Font_Regular, Glyph_Font_Name);
        if (m <= 31) Text(House_Number_Text(v.Profection_Houses[e]), 14.2, y, 10);
        // The houses among the natal cusps of the birth place, set with every
        // profection (the search's own computation included).
        Text(House_Number_Text(v.Search_Natal_Houses[e]), 15.2, y, 10);
      }
    }
    // A failed end of page returns before the stars question, so no second page is started.
    if (!End_Return_Page()) return false;
  }
  // Declining the stars still counts as success.
  if (!Ask_Yes_No(QStringLiteral("  Эфемериды неподвижных звезд печатать?  "))) return true;
  return Print_Return_Stars_Page(header, v.Star_Table_1,
                                 QStringLiteral("Соединения профекционных планет и точек  со звездами"), 4.5);
}
