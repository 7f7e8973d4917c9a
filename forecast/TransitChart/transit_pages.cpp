#include "transit_pages.h"

#include <QApplication>
#include <cstdio>

#include "message_box.h"
#include "print_prims.h"
#include "printer.h"
#include "return_pages.h"
#include "time_angles.h"

namespace {

QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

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

// One print job under the transit header.
class TTransitJob {
 public:
  explicit TTransitJob(const QString& title) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    begun_ = Printer().Begin_Doc(title);
    if (!begun_) return;
    TMainvar7& v = Mainvar7();
    Get_Printer_Scale(v.Page_Width_Cm, v.Page_Height_Cm, v.Dots_Per_Cm_X, v.Dots_Per_Cm_Y);
    Print_Transit_Header(v.Person_1, v.Person_2, title);
  }
  ~TTransitJob() { QApplication::restoreOverrideCursor(); }
  TTransitJob(const TTransitJob&) = delete;
  TTransitJob& operator=(const TTransitJob&) = delete;
  bool Begun() const { return begun_; }
  bool End() { return Printer().End_Doc(); }

 private:
  bool begun_ = false;
};

bool Print_Star_Page() {
  const TStarTable& stars = Mainvar7().Star_Table_1;
  TTransitJob job(QStringLiteral("ЭФЕМЕРИДЫ ТРАНЗИТОВ"));
  if (!job.Begun()) return false;
  Text(QStringLiteral("Соединения транзитных планет и точек  со звездами"), 4.8, 1.8, 11, Font_Bold | Font_Italic);
  int n = 0;
  for (int r = 1; r <= 20 && r <= kStarRows; ++r)
    if (!stars[r][1].empty() && stars[r][1] != " ") ++n;
  const double top = 3.6, bottom = top + 0.5 * (n + 1);
  for (double y : {2.4, top, bottom}) Rule(2, 1.0, y, 19.5, y);
  for (double x : {1.0, 4.5, 6.5, 8.5, 11.5, 15.0, 16.0, 19.5}) Rule(1, x, 2.4, x, bottom);
  Text(QStringLiteral("Планета"), 2.2, 2.9, 9);
  Text(QStringLiteral("Эфемерида"), 4.6, 2.7, 9);
  Text(QStringLiteral("планеты"), 4.8, 3.1, 9);
  Text(QStringLiteral("Эфемерида"), 6.6, 2.7, 9);
  Text(QStringLiteral("звезды"), 6.9, 3.1, 9);
  Text(QStringLiteral("Звезда"), 9.3, 2.9, 9);
  Text(QStringLiteral("Созвездие"), 12.3, 2.9, 9);
  Text(QStringLiteral("Зв."), 15.25, 2.7, 9);
  Text(QStringLiteral("вел."), 15.2, 3.1, 9);
  Text(QStringLiteral("Проводники"), 16.6, 2.7, 9);
  Text(QStringLiteral("влияния"), 16.7, 3.1, 9);
  // The filled rows come first in the table; the count is of those.
  for (int r = 1; r <= n; ++r) {
    const TStarRow& row = stars[r];
    const double y = 3.9 + 0.5 * (r - 1);
    Text(U(row[1]), 1.2, y, 10);
    Text(U(row[2]), 4.7, y, 10, Font_Regular, Glyph_Font_Name);
    Text(U(row[3]), 6.7, y, 10, Font_Regular, Glyph_Font_Name);
    Text(U(row[4]), 8.6, y, 10);
    Text(U(row[5]), 11.6, y, 10);
    Text(U(row[6]), 15.35, y, 10);
    Text(U(row[7]), 16.1, y, 10);
  }
  return job.End();
}

}  // namespace

void Print_Transit_Header(const TInData& transit, const TInData& natal, const QString& title) {
  const double w = Mainvar7().Page_Width_Cm;
  Text(title, 19.2 - 0.24 * title.size(), 0, 10);
  Rule(1, 1, 0.45, w - 1, 0.45);
  Rule(1, 1, 0.5, w - 1, 0.5);
  Text(U(natal.PersonName), 1, 0.7, 10, Font_Italic);
  Text(U(natal.DateText + "   " + natal.TimeText + "  " + natal.PlaceName), 7, 0.7, 10, Font_Italic);
  Text(QStringLiteral("ТРАНЗИТЫ на:"), 1, 1.1, 10, Font_Italic);
  Text(U(transit.DateText + "   " + transit.TimeText + "  " + transit.PlaceName), 7, 1.1, 10, Font_Italic);
}

bool Print_Transit_Ephemeris_Page(const TChartPoints& transit, const TChartPoints& natal) {
  const THouseNumbers& natal_houses = Mainvar7().Return_Natal_Houses;
  {
    TTransitJob job(QStringLiteral("ЭФЕМЕРИДЫ ТРАНЗИТОВ"));
    if (!job.Begun()) return false;
    Text(QStringLiteral("Эфемериды планет и точек транзитов и радикса"), 4.9, 2.2, 11, Font_Bold | Font_Italic);
    for (double y : {2.8, 4.0, 26.0}) Rule(2, 1.4, y, 19.1, y);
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
        if (l <= 31 && p.House > 0) Text(QString::asprintf("%2d", p.House), x_house, y, 10);
      };
      half(natal[e], 6.1, 7.9, 8.5, 9.9, 11.3);
      half(transit[e], 12.2, 14.0, 14.6, 16.0, 17.4);
      if (!transit[e].Unavailable && natal_houses[e] > 0)
        Text(QString::asprintf("%2d", natal_houses[e]), 18.4, y, 10);
    }
    if (!job.End()) return false;
  }
  if (!Ask_Yes_No(QStringLiteral("  Эфемериды неподвижных звезд печатать?  "))) return true;
  return Print_Star_Page();
}

namespace {

TGridPageLayout Transit_Grid_Layout(bool aspects, int mode) {
  TGridPageLayout l = Grid_Page_Layout(aspects ? (mode == 1 ? TGridPageKind::Mutual_Aspects : TGridPageKind::Return_Aspects)
                                               : (mode == 1 ? TGridPageKind::Mutual_Distances
                                                            : TGridPageKind::Return_Distances));
  l.job_title = aspects ? (mode == 1 ? QStringLiteral("ВЗАИМНЫЕ АСПЕКТЫ") : QStringLiteral("ТРАНЗИТНЫЕ АСПЕКТЫ"))
                        : (mode == 1 ? QStringLiteral("ВЗАИМНЫЕ АСПЕКТЫ") : QStringLiteral("АСПЕКТЫ ТРАНЗИТОВ"));
  const QString header = l.job_title;
  l.header = [header] {
    const TMainvar7& v = Mainvar7();
    Print_Transit_Header(v.Person_1, v.Person_2, header);
  };
  l.caption = mode == 1 ? QStringLiteral("По горизонтали - планеты радикса, по вертикали - транзитов")
                        : QStringLiteral("По горизонтали и по вертикали - планеты транзитов");
  l.caption_size = 11;
  l.caption_style = Font_Italic;
  l.title_x = 6.0;
  if (aspects) {
    l.title = mode == 1 ? QStringLiteral("Взаимные аспекты планет и точек ")
                        : QStringLiteral("Аспекты планет и точек транзитов");
    l.title_y = 1.8;
    l.caption_x = 4.5, l.caption_y = 2.4;
    l.top = 3.0, l.heads_y = 3.2, l.first_row = 3.8;
    l.bottom = 3.8 + 43 * 0.52 + 0.4;
    l.numeral_dy = 0.05;
  } else {
    l.title = QStringLiteral("Угловые расстояния между планетами");
    l.title_y = 2.3;
    l.caption_x = mode == 1 ? 4.5 : 5.2, l.caption_y = 2.9;
    l.top = 3.5, l.heads_y = 3.7, l.first_row = 4.3;
    l.bottom = 4.3 + 43 * 0.52 + 0.1;
    l.numeral_dy = 0.1;
    l.blank_diagonal = mode == 0;
  }
  l.grid_colour = Color_Aqua;
  return l;
}

}  // namespace

bool Print_Transit_Aspects_Page(int mode, const TAspectMatrix& cross) {
  const TMainvar7& v = Mainvar7();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = Print_Grid_Page(Transit_Grid_Layout(true, mode), v.Points_1, v.Points_2,
                                  mode == 1 ? cross : v.Aspects_1, 0, 0, v.Settings.Print_Kind);
  QApplication::restoreOverrideCursor();
  return ok;
}

bool Print_Transit_Distances_Page(const TChartPoints& transit, const TChartPoints& natal, int mode) {
  const TMainvar7& v = Mainvar7();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = Print_Grid_Page(Transit_Grid_Layout(false, mode), transit, natal, v.Aspects_1, 0, 0,
                                  v.Settings.Print_Kind);
  QApplication::restoreOverrideCursor();
  return ok;
}
