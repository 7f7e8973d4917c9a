// The printed ephemerides of the points and cusps, with the page of star
// conjunctions the user may ask for.
#include "chart_pages.h"
#include "chart_pages_detail.h"
#include "point_texts.h"
#include "message_box.h"
#include "time_angles.h"
#include "qt_text.h"

#include <cstdio>

using namespace chart_pages_detail;

namespace {

void Print_Star_Page(const TMainvar7& state) {
  Printer().New_Page();
  Print_Page_Header(state.Person_1, QStringLiteral("ЭФЕМЕРИДЫ"));
  Print_Star_Table(state.Star_Table_1, QStringLiteral("Соединения планет и точек гороскопа со звездами"));
}

}  // namespace

void Print_Star_Table(const TStarTable& Stars, const QString& Caption, const TStarTableStyle& Style) {
  const auto filled = [&](int row) {
    const std::string& first = Stars[row][1];
    return !first.empty() && first != " ";
  };
  int n = 0;
  for (int row = 1; row <= 20; ++row) {
    if (filled(row)) ++n;
  }
  Text(Caption, 5, 2.9, 12, Font_Italic);
  const double bottom = !Style.close_under_rows ? 4.5 + 0.45 * (n + 1) : n > 0 ? 4.8 + 0.45 * n : 4.5;
  for (double y : {3.8, 4.5, bottom}) Rule(4, 1, y, 19.5, y);
  Text(QStringLiteral("Планета"), 1.7, 4.0, 10);
  Text(QStringLiteral("Эф. планеты"), 4.0, 4.0, 8);
  Text(QStringLiteral("Эф. звезды"), 6.1, 4.0, 8);
  Text(QStringLiteral("Звезда"), 9.2, 4.0, 8);
  Text(QStringLiteral("Созвездие"), 12.5, 4.0, 8);
  Text(QStringLiteral("Зв.в."), 15.2, 4.0, 8);
  Text(QStringLiteral("Проводники"), 16.8, 4.0, 8);
  const QString font = Style.glyph_texts ? Glyph_Font_Name : QStringLiteral("Arial");
  for (int l = 1; l <= n; ++l) {
    const TStarRow& row = Stars[l];
    const double y = 4.8 + 0.45 * (l - 1);
    Text(To_QString(row[1]), 1.2, y, 9);
    Glyphs(To_QString(row[2]), 3.9, y, 10);
    Glyphs(To_QString(row[3]), 6.0, y, 10);
    Text(To_QString(row[4]), 8.1, y, 10, Font_Regular, font);
    Text(To_QString(row[5]), 11.6, y, 10, Font_Regular, font);
    Text(To_QString(row[6]), 15.4, y, 10, Font_Regular, font);
    Text(To_QString(row[7]), 16.1, y, 10, Font_Regular, font);
  }
  Rule(4, 1, 3.8, 1, bottom);
  Rule(4, 3.8, 3.8, 3.8, bottom);
  for (double x : {5.9, 8.0, 11.5, 15.0, 16.0}) Rule(1, x, 3.8, x, bottom);
  Rule(4, 19.5, 3.8, 19.5, bottom);
}

bool Print_Ephemeris_Page(const TChartPoints& Points) {
  const TMainvar7& state = Mainvar7();
  if (!Begin_Page(state.Person_1, QStringLiteral("ЭФЕМЕРИДЫ"))) return false;
  Title(QStringLiteral("Эфемериды планет и точек гороскопа"), 6, 2);
  for (double y : {2.8, 3.8, 25.8}) Rule(2, 3.5, y, 17, y);
  Text(QStringLiteral("Планета"), 4.8, 3.1, 10);
  Text(QStringLiteral("Символ"), 7.6, 3.1, 10);
  Text(QStringLiteral("Эфемерида"), 9.2, 3.1, 10);
  Text(QStringLiteral("Градус/сут"), 11.6, 3.1, 10);
  Text(QStringLiteral("Склонение"), 13.6, 3.1, 10);
  Text(QStringLiteral("Дом"), 15.9, 3.1, 10);
  Rule(2, 3.5, 2.8, 3.5, 25.8);
  for (double x : {7.5, 9.0, 11.5, 13.5, 15.5}) Rule(1, x, 2.8, x, 25.8);
  Rule(2, 17, 2.8, 17, 25.8);
  for (int j = 1; j <= 43; ++j) {
    const TChartPoint& p = Points[j - 1];
    const double y = 4.1 + 0.5 * (j - 1);
    Text(To_QString(Point_Names[j - 1]), 3.8, y, 12);
    if (j <= 31) Glyphs(G(Point_Glyphs[j]), 7.9, y, 12, Font_Bold);
    // A point the chart does not have shows its name and glyph alone.
    const std::optional<double> lon = Cast_Position(p);
    if (!lon) continue;
    if (j <= 31) Text(p.Speed < 0 ? QStringLiteral("R") : QStringLiteral(" "), 8.4, y + 0.1, 10);
    Glyphs(Lon_Glyph_Text(*lon), 9.3, y, 11);
    if (j <= 30) {
      char field[32];
      std::snprintf(field, sizeof field, "%7.3f", p.Speed);
      Text(QString::fromLatin1(field), 11.9, y, 11);
    }
    if (j <= 11) {
      const QString decl = p.Declination >= 90 ? QStringLiteral(" ")
                                               : QString::fromStdString(Decl_To_Text(p.Declination));
      Text(decl, 13.8, y, 11);
    }
    if (j <= 31) Glyphs(House_Number_Text(p.House), 16, y, 11);
  }
  if (Ask_Yes_No(QStringLiteral("   Соединения со звездами печатать?   "))) Print_Star_Page(state);
  return End_Page();
}
