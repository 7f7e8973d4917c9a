/*
 * Prints the harmonic chart's pages. Each public routine opens a job with Begin_Harmonic_Page,
 * which also puts the harmonics header for Person_1 at the top, then draws its body and returns
 * what End_Page returns. The wheel page and the two grid pages reuse the chart page drawers, with
 * layouts cut to the 31 harmonic points. The ephemeris page draws its own frame from Mainvar7's
 * Points_2 and House_Numbers_3 beside the harmonic Points. Only after that job has ended does it
 * ask whether to print the star table as a second job.
 */
#include "harmonic_pages.h"

#include <cstdio>

#include "chart_pages.h"
#include "chart_pages_detail.h"
#include "point_texts.h"
#include "message_box.h"
#include "qt_text.h"
#include "time_angles.h"

using namespace chart_pages_detail;

namespace {

// A job headed by the harmonics header for Person_1.
bool Begin_Harmonic_Page(const QString& title) {
  // When a job cannot be started no header is drawn, and the caller returns false without calling
  // End_Page.
  if (!Begin_Job(title)) return false;
  Print_Harmonic_Header(Mainvar7().Person_1, title);
  return true;
}

// Formats one number into a 32-byte buffer, so snprintf cuts anything past 31 characters; "%7.3f"
// with a speed of -0.3 gives " -0.300".
QString Fixed(const char* format, double value) {
  char field[32];
  std::snprintf(field, sizeof field, format, value);
  return QString::fromLatin1(field);
}

// Rows of the harmonic columns: the points, the Vertex and the four angles.
bool Harmonic_Row(int j) { return j <= 32 || j == 35 || j == 38 || j == 41; }

// Counts the filled rows among rows 1..20 of Star_Table_1, where a cell that is empty or a single
// blank counts as empty. With n filled rows the bottom rule lies at 3.6 + 0.5·(n+1), so an empty
// table still gets a frame one blank row deep, with its bottom at 4.1.
void Print_Harmonic_Star_Page(const TMainvar7& state) {
  int n = 0;
  for (int row = 1; row <= 20; ++row) {
    if (state.Star_Table_1[row][1] != " " && !state.Star_Table_1[row][1].empty()) ++n;
  }
  Text(QStringLiteral("Соединения планет и точек  со звездами"), 6, 1.8, 11, Font_Bold | Font_Italic);
  const double bottom = 3.6 + 0.5 * (n + 1);
  for (double y : {2.4, 3.6, bottom}) Rule(2, 1, y, 19.5, y);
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
  for (double x : {1.0, 4.5, 6.5, 8.5, 11.5, 15.0, 16.0, 19.5}) Rule(1, x, 2.4, x, bottom);
  // Rows 1..n are printed at 0.5 cm steps, starting 0.3 cm below the header rule at 3.6; columns 2
  // and 3 are longitudes in glyph text and the rest are plain strings.
  for (int l = 1; l <= n; ++l) {
    const TStarRow& row = state.Star_Table_1[l];
    const double y = 3.9 + 0.5 * (l - 1);
    Text(QString::fromStdString(row[1]), 1.2, y, 10);
    Glyphs(QString::fromStdString(row[2]), 4.7, y, 10);
    Glyphs(QString::fromStdString(row[3]), 6.7, y, 10);
    Text(QString::fromStdString(row[4]), 8.6, y, 10);
    Text(QString::fromStdString(row[5]), 11.6, y, 10);
    Text(QString::fromStdString(row[6]), 15.35, y, 10);
    Text(QString::fromStdString(row[7]), 16.1, y, 10);
  }
}

}  // namespace

// Places the title roughly flush right by its length, 0.26 cm per character back from 19.5: a
// 22-character title starts at 13.78. The two rules stop 1 cm short of each page edge.
void Print_Harmonic_Header(const TInData& Data, const QString& Title) {
  const double width = Mainvar7().Page_Width_Cm;
  Text(Title, 19.5 - 0.26 * Title.size(), 0, 10);
  Rule(1, 1, 0.45, width - 1, 0.45);
  Rule(1, 1, 0.5, width - 1, 0.5);
  Text(QString::fromStdString(Page_Header_Person_Line(Data)), 1, 0.7, 10, Font_Italic);
  Text(QString::fromStdString(Data.PlaceName + "  Координаты:  " + Data.Coords), 1, 1.1, 10, Font_Italic);
}

QString Harmonic_Aspects_Title(int N) {
  return QStringLiteral("АСПЕКТЫ ") + QString::number(N) + QStringLiteral("-й ГАРМОНИКИ");
}
QString Harmonic_Numbers_Title(int N) {
  return QStringLiteral("АСПЕКТЫ-ЦИФРЫ  ") + QString::number(N) + QStringLiteral("-й ГАРМОНИКИ");
}
QString Harmonic_Ephemeris_Title(int N) {
  return QStringLiteral("ЭФЕМЕРИДЫ ") + QString::number(N) + QStringLiteral("-й ГАРМОНИКИ");
}

bool Print_Harmonic_Wheel_Page(const TChartPoints& Points, const TAspectMatrix& Aspects, const TCusps& Cusps,
                               const QString& Title, int /*Count*/) {
  if (!Begin_Harmonic_Page(Title)) return false;
  Glyphs(G(0xB1), 1, 1.8, 36, Font_Regular, Color_Red);
  Print_Chart_Wheel_Body(TPrintWheelKind::Harmonic, Points, Aspects, Cusps);
  return End_Page();
}

bool Print_Harmonic_Aspects_Page(const TChartPoints&, const TAspectMatrix& Aspects, int N) {
  if (!Begin_Harmonic_Page(Harmonic_Aspects_Title(N))) return false;
  // Starts from the natal aspect layout and overrides the title, its position, the row count and
  // the bottom, so that the grid stops after point 31.
  TPointGridLayout layout = Chart_Aspects_Layout();
  layout.title = QStringLiteral("Аспекты планет и точек гармонического гороскопа");
  layout.title_x = 4.5;
  layout.rows = 31;
  layout.bottom = 19.62;
  Print_Aspect_Grid(Aspects, layout);
  return End_Page();
}

bool Print_Harmonic_Numbers_Page(const TChartPoints& Points, const TAspectMatrix&, int N) {
  if (!Begin_Harmonic_Page(Harmonic_Numbers_Title(N))) return false;
  // Starts from a default layout rather than the chart one, so the title position, top and bottom
  // all have to be set here.
  TPointGridLayout layout;
  layout.title = QStringLiteral("Угловые расстояния между планетами и точками гармонического гороскопа");
  layout.title_x = 1.8;
  layout.title_y = 2.4;
  layout.rows = 31;
  layout.top = 3;
  layout.bottom = 20.02;
  layout.aqua_inner_rules = true;
  Print_Distance_Grid(Points, layout);
  return End_Page();
}

bool Print_Harmonic_Ephemeris_Page(const TChartPoints& Points, int N) {
  const TMainvar7& state = Mainvar7();
  const QString title = Harmonic_Ephemeris_Title(N);
  if (!Begin_Harmonic_Page(title)) return false;
  Title(QStringLiteral("Эфемериды планет и точек гармонического гороскопа"), 4.5, 2);
  for (double y : {2.8, 3.8, 25.8}) Rule(2, 1.5, y, 19, y);
  Text(QStringLiteral("Планета"), 2.8, 3.1, 10);
  Text(QStringLiteral("Символ"), 5.6, 3.1, 10);
  Text(QStringLiteral("Эфемерида"), 7.2, 3.1, 10);
  Text(QStringLiteral("Градус/сут"), 9.6, 3.1, 10);
  Text(QStringLiteral("Склонение"), 11.6, 3.1, 10);
  Text(QStringLiteral("Дом"), 13.9, 3.1, 10);
  Text(QStringLiteral("Эфемерида"), 15.2, 2.9, 10);
  Text(QStringLiteral("гармоники"), 15.3, 3.3, 10);
  Text(QStringLiteral("Дом"), 17.9, 2.9, 9);
  Text(QStringLiteral("радикса"), 17.6, 3.3, 9);
  Rule(2, 1.5, 2.8, 1.5, 25.8);
  for (double x : {5.5, 7.0, 9.5, 11.5, 13.5}) Rule(1, x, 2.8, x, 25.8);
  for (double x : {15.0, 17.5, 19.0}) Rule(2, x, 2.8, x, 25.8);
  // Rows 1..43 index Points_2 and Point_Names by j-1 but Point_Glyphs by j. The glyph, the R mark
  // and the natal house appear only up to row 31, the speed up to row 30, and the declination up
  // to row 11 and only when it is below 90.
  for (int j = 1; j <= 43; ++j) {
    const TChartPoint& natal = state.Points_2[j - 1];
    const double y = 4.1 + 0.5 * (j - 1);
    Text(To_QString(Point_Names[j - 1]), 1.8, y, 12);
    if (j <= 31) Glyphs(G(Point_Glyphs[j]), 5.9, y, 12, Font_Bold);
    // A point the natal chart does not have shows its name and glyph alone,
    // in the harmonic chart too.
    const std::optional<double> lon = Cast_Position(natal);
    if (!lon) continue;
    if (j <= 31) Text(natal.Speed < 0 ? QStringLiteral("R") : QStringLiteral(" "), 6.4, y + 0.1, 10);
    Glyphs(Lon_Glyph_Text(*lon), 7.3, y, 11);
    if (j <= 30) Text(Fixed("%7.3f", natal.Speed), 9.9, y, 11);
    if (j <= 11 && natal.Declination < 90) Text(QString::fromStdString(Decl_To_Text(natal.Declination)), 11.8, y, 11);
    if (j <= 31) Text(House_Number_Text(natal.House), 14, y, 11);
    // Harmonic columns appear on rows 1..32, 35, 38 and 41: row 35 prints Points[34], while rows
    // 33 and 34 stay blank here.
    if (Harmonic_Row(j)) {
      Glyphs(Point_Lon_Text(Points[j - 1]), 15.3, y, 11);
      Text(House_Number_Text(state.House_Numbers_3[j - 1]), 18, y, 11);
    }
  }
  // The ephemeris page goes to the printer before the question.
  if (!End_Page()) return false;
  // Answering No is not a failure, because the ephemeris job has already ended, so true is
  // returned. Answering Yes opens a second job under the same title.
  if (!Ask_Yes_No(QStringLiteral("  Эфемериды неподвижных звезд печатать?  "))) return true;
  if (!Begin_Harmonic_Page(title)) return false;
  Print_Harmonic_Star_Page(state);
  return End_Page();
}
