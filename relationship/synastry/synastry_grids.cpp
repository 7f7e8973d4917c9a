#include "synastry_grids.h"

#include "cross_grids.h"

#include <cstdio>

#include "point_texts.h"
#include "qt_text.h"
#include "time_angles.h"

namespace {


QString Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return QString::fromLatin1(text);
}

// One person's five columns (longitude, speed, declination, own house,
// house in the other's chart) of entry row - 1.
void Person_Cell(TCellContent& c, int col, int row, const TChartPoint& p, int other_house) {
  if (col == 4) {
    Add_Text(c, 12, 5, House_Number_Text(other_house, 1), Arial_Font(9));
    return;
  }
  if (p.Unavailable) return;
  switch (col) {
    case 0: {
      std::string short_text, long_text;
      Lon_To_Zodiac_Text(p.Longitude, short_text, long_text);
      Add_Text(c, 6, 5, QString::fromStdString(short_text), Glyph_Cell_Font(10));
      if (row <= 31 && p.Speed < 0) Add_Text(c, 80, 5, QStringLiteral("R"), Arial_Font(9));
      break;
    }
    case 1:
      if (row <= 30) Add_Text(c, 4, 5, Format("%7.3f", p.Speed), Arial_Font(9));
      break;
    case 2:
      if (row <= 11 && p.Declination < 90)
        Add_Text(c, 4, 5, QString::fromStdString(Decl_To_Text(p.Declination)), Arial_Font(9));
      break;
    case 3:
      if (row <= 31) Add_Text(c, 12, 5, House_Number_Text(p.House, 1), Arial_Font(9));
      break;
    default:
      break;
  }
}

}  // namespace

TGridGeometry Synastry_Ephemeris_Geometry() {
  TGridGeometry g;
  g.cols = 13;
  g.rows = 44;
  g.widths = {125, 40, 95, 65, 65, 40, 40, 10, 95, 65, 65, 40, 40};
  g.row_height = 27;
  return g;
}

TCellContent Synastry_Ephemeris_Cell(int col, int row, const TSynastryGridData& d, const TSynastryType& type) {
  TCellContent c;
  if (row == 0 || col <= 1 || col == 7) c.background = kHeaderColor;
  if (row == 0) {
    const QString heads[13] = {QStringLiteral("Планета"), QStringLiteral("Сим"),    QStringLiteral("Эфемер."),
                               QStringLiteral("Гр/сут."), QStringLiteral("Склон."), QStringLiteral("Дом"),
                               To_QString(type.House_Header_A),    QString(),                QStringLiteral("Эфемер."),
                               QStringLiteral("Гр/сут."), QStringLiteral("Склон."), QStringLiteral("Дом"),
                               To_QString(type.House_Header_B)};
    if (col < 13) Add_Text(c, 4, 5, heads[col], Arial_Font(9));
    return c;
  }
  if (row > 43) return c;
  if (Pair_Ephemeris_Head_Cell(c, col, row)) return c;
  if (!d.ready || col == 7) return c;
  const std::size_t e = static_cast<std::size_t>(row - 1);
  if (col < 7)
    Person_Cell(c, col - 2, row, d.a[e], d.a_in_b[e]);
  else
    Person_Cell(c, col - 8, row, d.b[e], d.b_in_a[e]);
  return c;
}

QString Synastry_Glyph_Caption(const TSynastryType& type) {
  return QStringLiteral("Аспекты синастрии.   По вертикали - планеты ") + To_QString(type.Genitive_A) +
         QStringLiteral(", по горизонтали - ") + To_QString(type.Genitive_B);
}

QString Synastry_Distance_Caption(const TSynastryType& type) {
  return QStringLiteral("Аспекты  синастрии (цифры).    По вертикали - планеты ") + To_QString(type.Genitive_A) +
         QStringLiteral(", по горизонтали - ") + To_QString(type.Genitive_B);
}
