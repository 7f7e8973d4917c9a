/*
 * Prints the pages of the transit program. Each page carries a header built by Transit_Header,
 * whose print function reads Person_1 and Person_2 when the page is printed. The ephemeris page
 * draws its table directly with Print_Text and Print_Line in page units, row by row, and may then
 * start a fixed-star job. The aspect and distance pages build a forecast grid layout with the
 * transit wording and hand it to Print_Grid_Page. The chart page passes both charts to
 * Print_Forecast_Chart_Page under a header that holds its own copies of the two records.
 */
#include "transit_pages.h"

#include <QApplication>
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

QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Defaults to regular Arial in black on a solid white background.
void Text(const QString& text, double x, double y, int size, TFontStyles style = Font_Regular,
          const QString& font = QStringLiteral("Arial"), TColor colour = Color_Black) {
  Print_Text(text, font, size, x, y, style, colour, Color_White, TBrushStyle::Solid);
}

void Rule(int width, double x1, double y1, double x2, double y2, TColor colour = Color_Black) {
  Print_Line(width, colour, TPenStyle::Solid, x1, y1, x2, y2);
}

QString Format(const char* fmt, double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, value);
  return QString::fromLatin1(buf);
}

// The header of a transit page: the job's title and the transit header
// of Person_1 against Person_2.
TPageHeader Transit_Header(const QString& title) {
  // The title is captured by value. The records are looked up in Mainvar7 only when the header
  // prints, so they are the ones current at that moment.
  return {title, [title] {
            const TMainvar7& v = Mainvar7();
            Print_Transit_Header(v.Person_1, v.Person_2, title);
          }};
}

}  // namespace

void Print_Transit_Header(const TInData& transit, const TInData& natal, const QString& title) {
  const double w = Mainvar7().Page_Width_Cm;
  // The title's start moves left by 0.24 per character. An 18-character title starts at 19.2 -
  // 4.32 = 14.88.
  Text(title, 19.2 - 0.24 * title.size(), 0, 10);
  // The two close rules form a double line across the page, 1 in from each edge.
  Rule(1, 1, 0.45, w - 1, 0.45);
  Rule(1, 1, 0.5, w - 1, 0.5);
  // One size for both lines, their dates in one column.
  Print_Header_Lines({{U(natal.PersonName), Header_Moment_Text(natal), 0.7, Font_Italic},
                      {QStringLiteral("ТРАНЗИТЫ на:"), Header_Moment_Text(transit), 1.1, Font_Italic}},
                     7);
}

bool Print_Transit_Ephemeris_Page(const TChartPoints& transit, const TChartPoints& natal) {
  // Houses among the natal cusps come from Mainvar7, not from the parameters.
  const THouseNumbers& natal_houses = Mainvar7().Return_Natal_Houses;
  const TPageHeader header = Transit_Header(QStringLiteral("ЭФЕМЕРИДЫ ТРАНЗИТОВ"));
  {
    // The wait cursor's scope closes before the star question, so the question is asked under the
    // normal cursor.
    TWaitCursor wait;
    if (!Begin_Return_Page(header)) return false;
    Text(QStringLiteral("Эфемериды планет и точек транзитов и радикса"), 4.9, 2.2, 11, Font_Bold | Font_Italic);
    // Horizontal rules at the table top (2.8), under the headings (4.0) and at the bottom (26.0).
    // The 43 lines run from y 4.3 to 25.3.
    for (double y : {2.8, 4.0, 26.0}) Rule(2, 1.4, y, 19.1, y);
    // The pair at 12.0 and 12.1 draws a double line between the natal and transit halves.
    for (double x : {1.4, 4.9, 6.0, 8.4, 9.8, 11.0, 12.0, 12.1, 14.5, 15.9, 17.1, 18.1, 19.1}) Rule(1, x, 2.8, x, 26.0);
    Text(QStringLiteral("Планета"), 2.7, 3.3, 9);
    Text(QStringLiteral("Симв."), 5.0, 3.3, 9);
    const struct {
      const char* line1;
      double x1;
      const char* line2;
      double x2;
    } heads[] = {{"Эфемериды", 6.2, "радикса", 6.4},   {"Гр/сут", 8.6, " рад.", 8.7},
                 {"Склон.", 9.9, " рад.", 9.95},       {"Дом", 11.15, "рад.", 11.15},
                 {"Эфемериды", 12.25, "транзитов", 12.25}, {"Гр/сут", 14.7, "транз.", 14.7},
                 {"Склон.", 16.0, "транз.", 16.0},      {"Дом", 17.25, "тран.", 17.15},
                 {"Дом", 18.25, "рад.", 18.25}};
    for (const auto& h : heads) {
      Text(QString::fromUtf8(h.line1), h.x1, 3.1, 9);
      Text(QString::fromUtf8(h.line2), h.x2, 3.5, 9);
    }
    for (int l = 1; l <= 43; ++l) {
      const double y = 4.3 + 0.5 * (l - 1);
      const std::size_t e = static_cast<std::size_t>(l - 1);
      Text(U(Point_Names[e]), 1.7, y, 10);
      // Glyphs for l up to 31, taken one entry ahead in Point_Glyphs.
      if (l <= 31) Text(Glyph_Char(Point_Glyphs[e + 1]), 5.2, y, 12, Font_Bold, Glyph_Font_Name);
      const auto half = [&](const TChartPoint& p, double x_lon, double x_r, double x_speed, double x_decl,
                            double x_house) {
        if (p.Unavailable) return;
        Text(U(Lon_To_Zodiac_Long_Text(p.Longitude)), x_lon, y, 10, Font_Regular, Glyph_Font_Name);
        if (l <= 30) {
          Text(p.Speed < 0 ? QStringLiteral("R") : QStringLiteral(" "), x_r, y + 0.1, 10);
          Text(Format("%7.3f", p.Speed), x_speed, y, 10);
        }
        if (l <= 10 && p.Declination < 90) Text(U(Decl_To_Text(p.Declination)), x_decl, y, 10);
        if (l <= 31 && p.House > 0) Text(House_Number_Text(p.House), x_house, y, 10);
      };
      half(natal[e], 6.1, 7.9, 8.5, 9.9, 11.3);
      half(transit[e], 12.2, 14.0, 14.6, 16.0, 17.4);
      // The natal-cusp house is printed only when the transit point is available and the house is
      // positive.
      if (!transit[e].Unavailable && natal_houses[e] > 0) Text(House_Number_Text(natal_houses[e]), 18.4, y, 10);
    }
    // The first job has to end successfully before the star question is asked.
    if (!End_Return_Page()) return false;
  }
  // Declining the star page still counts as success.
  if (!Ask_Yes_No(QStringLiteral("  Эфемериды неподвижных звезд печатать?  "))) return true;
  // The star page is a second print job under the same header.
  return Print_Return_Stars_Page(header, Mainvar7().Star_Table_1,
                                 QStringLiteral("Соединения транзитных планет и точек  со звездами"), 4.8);
}

namespace {

// The forecast tables with the transit words, under the transit header.
TGridPageLayout Transit_Grid_Layout(bool aspects, int mode) {
  // Only mode 1 is mutual. Every other mode gets the own-chart layout.
  const bool mutual = mode == 1;
  TForecastWords words;
  words.chart_line = QStringLiteral("ТРАНЗИТЫ на:");
  words.own_title = QStringLiteral("Аспекты планет и точек транзитов");
  words.own_subtitle = QStringLiteral("По горизонтали и по вертикали - планеты транзитов");
  words.mutual_subtitle = QStringLiteral("По горизонтали - планеты радикса, по вертикали - транзитов");
  TGridPageLayout l = aspects ? Forecast_Aspects_Layout(words, mutual) : Forecast_Distances_Layout(words, mutual);
  l.job_title = mutual    ? QStringLiteral("ВЗАИМНЫЕ АСПЕКТЫ")
                : aspects ? QStringLiteral("ТРАНЗИТНЫЕ АСПЕКТЫ")
                          : QStringLiteral("АСПЕКТЫ ТРАНЗИТОВ");
  // Only the print function of the header is kept in the layout.
  l.header = Transit_Header(l.job_title).print;
  // The cusp numerals of the distance rows stand 0.1 below the row here.
  if (!aspects) l.numeral_dy = 0.1;
  return l;
}

}  // namespace

bool Print_Transit_Aspects_Page(int mode, const TAspectMatrix& cross) {
  const TMainvar7& v = Mainvar7();
  TWaitCursor wait;
  // In mode 1 the cross matrix is used. In any other mode Aspects_1 is used, whatever cross holds.
  return Print_Grid_Page(Transit_Grid_Layout(true, mode), v.Points_1, v.Points_2, mode == 1 ? cross : v.Aspects_1, 0,
                         0, v.Settings.Print_Kind);
}

bool Print_Transit_Distances_Page(const TChartPoints& transit, const TChartPoints& natal, int mode) {
  const TMainvar7& v = Mainvar7();
  TWaitCursor wait;
  // Aspects_1 is passed in both modes. The mode only chooses the layout.
  return Print_Grid_Page(Transit_Grid_Layout(false, mode), transit, natal, v.Aspects_1, 0, 0, v.Settings.Print_Kind);
}

bool Print_Transit_Chart_Page(const TChartPoints& transit, const TChartPoints& natal, const TInData& transit_record,
                              const TInData& natal_record, const TCusps& transit_cusps, const TCusps& natal_cusps,
                              const TAspectMatrix& cross, const TChartSettings& settings) {
  TForecastChartPageStyle style;
  const QString title = QStringLiteral("ТРАНЗИТНАЯ КАРТА + РАДИКС");
  // [=] copies both records and the title into the header, so it prints what the caller passed.
  style.header = {title, [=] { Print_Transit_Header(transit_record, natal_record, title); }};
  // The transit chart's own aspects come from Mainvar7's Aspects_1, not from a parameter.
  return Print_Forecast_Chart_Page(style, transit, natal, transit_cusps, natal_cusps, Mainvar7().Aspects_1, cross,
                                   settings);
}
