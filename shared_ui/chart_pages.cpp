// Header, lots, lot formulas, midpoints and house strength pages.
#include "chart_pages.h"

#include "time_angles.h"
#include "chart_pages_detail.h"
#include "point_texts.h"
#include "qt_text.h"

namespace chart_pages_detail {

QString Lon_Glyph_Text(double lon) { return QString::fromStdString(Lon_To_Zodiac_Long_Text(lon)); }

QString Point_Lon_Text(const TChartPoint& point) {
  const std::optional<double> lon = Cast_Position(point);
  return lon ? Lon_Glyph_Text(*lon) : QString();
}

bool Begin_Job(const QString& document_name) {
  if (!Printer().Begin_Doc(document_name)) return false;
  TMainvar7& state = Mainvar7();
  Get_Printer_Scale(state.Page_Width_Cm, state.Page_Height_Cm, state.Dots_Per_Cm_X, state.Dots_Per_Cm_Y);
  return true;
}

bool Begin_Page(const TInData& person, const QString& header_title) {
  if (!Begin_Job(header_title)) return false;
  Print_Page_Header(person, header_title);
  return true;
}

bool End_Page() { return Printer().End_Doc(); }

}  // namespace chart_pages_detail

using namespace chart_pages_detail;

void Universal_Date_Time_Texts(const TInData& Data, std::string& Date, std::string& Time) {
  Date = Data.DateText2;
  Time = Data.TimeText2;
  if ((Date.empty() || Time.empty()) && Data.UtYear != 0) {
    Date = Two_Digits(Data.UtDay) + "." + Two_Digits(Data.UtMonth) + "." + Four_Digit_Year(Data.UtYear);
    Time = Two_Digits(Data.UtHour) + ":" + Two_Digits(Data.UtMinute) + ":" + Two_Digits(Data.UtSecond);
  }
}

std::string Page_Header_Person_Line(const TInData& Data) {
  std::string date, time;
  Universal_Date_Time_Texts(Data, date, time);
  return Data.PersonName + "     " + Data.DateText + "   " + Data.TimeText + "   (" + date + "  " + time + " GMT)";
}

void Print_Page_Header(const TInData& Data, const QString& Title) {
  const double width = Mainvar7().Page_Width_Cm;
  Text(Title, 19.5 - 0.26 * Title.size(), 0.4, 10);
  Rule(1, 1, 0.85, width - 1, 0.85);
  Rule(1, 1, 0.9, width - 1, 0.9);
  Text(QString::fromStdString(Page_Header_Person_Line(Data)), 1, 1.0, 10, Font_Italic);
  Text(QString::fromStdString(Data.PlaceName + "  Координаты:  " + Data.Coords), 1, 1.4, 10, Font_Italic);
}

namespace {

QString Lot_Aspect_Glyph(std::uint8_t code) {
  if (code > 180 || Aspect_Glyphs[code] == 0) return QStringLiteral(" ");
  return G(Aspect_Glyphs[code]);
}

// The frame, headings and lot rows of both lot pages; columns are
// (heading point number, chart entry) pairs.
bool Print_Lot_Grid(const TLots& lots, const TLotAspects& lot_aspects, int columns, int first_point,
                    int first_entry) {
  if (!Begin_Page(Mainvar7().Person_1, QStringLiteral("ЖРЕБИИ"))) return false;
  Title(QStringLiteral("Жребии гороскопа и их аспекты"), 6.3, 2.4);
  Text(QStringLiteral("Важнейшие жребии"), 1.9, 3.2, 10);
  Text(QStringLiteral("Эфемерида"), 6.2, 3.2, 10);
  for (int j = 1; j <= columns; ++j) Glyphs(G(Point_Glyphs[first_point + j - 1]), 8.5 + 0.57 * (j - 1), 3.15, 13);
  for (double y : {3.0, 3.77, 20.43}) Rule(2, 1.5, y, 18.76, y);
  for (double x : {1.5, 6.0, 8.4, 18.76}) Rule(2, x, 3.0, x, 20.43);
  for (int l = 1; l <= kLotCount; ++l) {
    const double y = 3.8 + 0.57 * (l - 1);
    Text(To_QString(Lot_Names[l]), 2.0, y + 0.05, 10);
    if (const std::optional<double> lon = Cast_Position(lots[l])) Glyphs(Lon_Glyph_Text(*lon), 6.3, y + 0.1, 11);
    for (int j = 1; j <= columns; ++j) {
      Glyphs(Lot_Aspect_Glyph(lot_aspects[l][first_entry + j - 1]), 8.5 + 0.57 * (j - 1), y, 16);
    }
  }
  return End_Page();
}

QString Formula_Text(const std::array<unsigned char, 5>& formula) {
  QString text;
  for (unsigned char c : formula) text += G(c);
  return text;
}

}  // namespace

bool Print_Lots_Page(const TChartPoints&, const TLots& Lots, const TLotAspects& LotAspects) {
  return Print_Lot_Grid(Lots, LotAspects, 18, 1, 0);
}

bool Print_Lot_Cusp_Aspects_Page(const TChartPoints&, const TLots& Lots, const TLotAspects& LotAspects) {
  return Print_Lot_Grid(Lots, LotAspects, 12, 32, kFirstCuspEntry);
}

bool Print_Lot_Formulas_Page() {
  if (!Begin_Page(Mainvar7().Person_1, QStringLiteral("ФОРМУЛЫ ЖРЕБИЕВ"))) return false;
  Title(QStringLiteral("Формулы жребиев гороскопа"), 6.8, 2.4);
  Text(QStringLiteral("Важнейшие жребии"), 3.9, 3.2, 10);
  Text(QStringLiteral("Дневное рождение"), 8.9, 3.2, 10);
  Text(QStringLiteral("Ночное рождение"), 12.9, 3.2, 10);
  for (double y : {3.0, 3.8, 21.3}) Rule(1, 3.5, y, 16.5, y);
  for (double x : {3.5, 8.5, 12.5, 16.5}) Rule(1, x, 3.0, x, 21.3);
  for (int r = 1; r <= kLotCount; ++r) {
    const double y = 3.8 + 0.6 * (r - 1);
    Glyphs(To_QString(Lot_Names[r]), 4.0, y + 0.2, 10);
    Glyphs(Formula_Text(Lot_Day_Formulas[r]), 9.5, y + 0.1, 11);
    Glyphs(Formula_Text(Lot_Night_Formulas[r]), 13.5, y + 0.1, 11);
  }
  return End_Page();
}

bool Print_Midpoints_Page(const TChartPoints& Points, int P, double Orb) {
  if (P < 1 || P > 31) return false;
  if (!Begin_Page(Mainvar7().Person_1, QStringLiteral("МИДПОЙНТЫ"))) return false;
  const QString g = G(Point_Glyphs[P]);
  Title(QStringLiteral("Мидпойнты планеты (точки):    ") + To_QString(Point_Names[P - 1]), 5, 2.2);
  for (double y : {3.0, 4.0, 26.0}) Rule(1, 1, y, 19, y);
  for (double x : {1.0, 4.0, 7.0, 19.0}) Rule(1, x, 3, x, 26);
  Text(QStringLiteral("Мидпойнт"), 1.7, 3.3, 10);
  Text(QStringLiteral("Эфемерида"), 4.5, 3.3, 10);
  Text(QStringLiteral("Аспекты мидпойнтов"), 8, 3.3, 10);
  for (int i = 1; i <= 43; ++i) {
    const double y = 4.3 + 0.5 * (i - 1);
    if (i <= 31) {
      Glyphs(g + QStringLiteral(" / "), 1.7, y, 14);
      Glyphs(G(Point_Glyphs[i]), 2.8, y, 14);
    } else {
      Glyphs(g + QStringLiteral(" /"), 1.7, y, 14);
      Text(To_QString(House_Numerals[i - 31]), 2.7, y, 12);
    }
    // No midpoint, and so no aspect of it, with a point the chart does not
    // have; no aspect to such a point either.
    const std::optional<double> mid = Cast_Midpoint(Points[P - 1], Points[i - 1]);
    if (!mid) continue;
    Glyphs(Lon_Glyph_Text(*mid), 4.3, y, 12);
    QString aspects;
    for (int j = 1; j <= 31; ++j) {
      const std::optional<double> lon = Cast_Position(Points[j - 1]);
      if (!lon) continue;
      const int code = Find_Major_Aspect(*mid, *lon, Orb);
      if (code >= 0 && code <= 180) aspects += G(Aspect_Glyphs[code]) + G(Point_Glyphs[j]) + QStringLiteral("  ");
    }
    Glyphs(aspects, 7.3, y, 13);
  }
  return End_Page();
}

bool Print_House_Strength_Page(const TChartPoints&, const THouseScores& Scores) {
  if (!Begin_Page(Mainvar7().Person_1, QStringLiteral("ВЫРАЖЕННОСТЬ ДОМОВ"))) return false;
  Title(QStringLiteral("Выраженность домов гороскопа"), 6, 2.3);
  Text(QStringLiteral("Показатель"), 4.2, 3.3, 10);
  for (int h = 1; h <= 12; ++h) Text(To_QString(House_Numerals[h]), 8.1 + 0.9 * (h - 1), 3.3, 10);
  for (double y : {3.0, 4.0, 15.3, 16.1}) Rule(1, 1.5, y, 18.8, y);
  Rule(1, 1.5, 3, 1.5, 16.1);
  Rule(1, 8, 3, 8, 16.1);
  for (int k = 1; k <= 12; ++k) Rule(1, 8 + 0.9 * k, 3, 8 + 0.9 * k, 16.1);
  for (int s = 1; s <= 17; ++s) {
    const double y = 4.3 + 0.7 * (s - 1);
    Text(To_QString(House_Strength_Labels[s]), 2.0, y, 10);
    for (int h = 1; h <= 12; ++h) {
      const int score = Scores[s - 1][h - 1];
      if (score != 0) Text(QString::number(score), 8.3 + 0.9 * (h - 1), y, 11);
    }
  }
  return End_Page();
}
