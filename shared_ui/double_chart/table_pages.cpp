/*
 * Prints the return chart's table pages, each as one print job: Begin_Return_Page starts the job
 * and prints the given header, the routine draws its rules, captions and rows, and
 * End_Return_Page's result becomes its own. Text goes through small local wrappers, Arial for
 * words and the glyph font for symbols and zodiac positions. Row and column places step from a
 * first coordinate by a fixed pitch. Points that were not cast are left blank. The ephemeris page
 * may ask the user and then print the star page as a second job after its own has ended.
 */
#include "table_pages.h"

#include <QApplication>

#include "cast_points.h"
#include "message_box.h"
#include "point_texts.h"
#include "print_prims.h"
#include "time_angles.h"
#include "wait_cursor.h"

namespace {

// Converts by the view's length, so the view need not end in a terminating zero.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
QString G(unsigned char code) { return Glyph_Char(code); }
// The zodiac text is printed with Glyphs, not Text, because it mixes sign glyphs with digits.
QString Lon_Text(double lon) { return Q(Lon_To_Zodiac_Long_Text(lon)); }

// Every wrapper prints black on a solid white brush, so text covers any rule drawn under it.
void Text(const QString& text, double x, double y, int size, TFontStyles style = Font_Regular,
          const QString& font = QStringLiteral("Arial")) {
  Print_Text(text, font, size, x, y, style, Color_Black, Color_White, TBrushStyle::Solid);
}
void Glyphs(const QString& text, double x, double y, int size, TFontStyles style = Font_Regular) {
  Text(text, x, y, size, style, Glyph_Font_Name);
}
// A page's subtitle under the header, bold italic unless the page's style
// says otherwise.
void Title(const QString& text, double x, double y, int size = 12, TFontStyles style = Font_Bold | Font_Italic) {
  Text(text, x, y, size, style);
}
void Rule(int width, double x1, double y1, double x2, double y2, TColor colour = Color_Black) {
  Print_Line(width, colour, TPenStyle::Solid, x1, y1, x2, y2);
}

// The only angles a midpoint is tested for; any other aspect of the midpoint never appears in the
// line.
constexpr int kMidpointAngles[] = {0, 60, 90, 120, 180};

}  // namespace

// Points are scanned in order 1..31, and for each one the return point comes before the natal
// point. Each angle that Test_Aspect_Angle answers with something other than 255 adds one entry,
// so one point can add several.
QString Midpoint_Aspect_Line(double midpoint, const TChartPoints& return_points, const TChartPoints& natal_points,
                             double orb, const QString& return_mark, const QString& natal_mark) {
  QString line;
  for (int k = 1; k <= 31; ++k) {
    const auto add = [&](const TChartPoint& p, const QString& mark) {
      // An uncast point, such as a cusp of a chart without houses, adds nothing.
      if (!Is_Cast(p)) return;
      for (int a : kMidpointAngles)
        if (Test_Aspect_Angle(a, midpoint, p.Longitude, orb) != 255)
          line += G(Aspect_Glyphs[a]) + G(Point_Glyphs[k]) + mark + QStringLiteral("  ");
    };
    add(return_points[k - 1], return_mark);
    add(natal_points[k - 1], natal_mark);
  }
  return line;
}

bool Print_Return_Midpoints_Page(const TPageHeader& header, const TMidpointPageStyle& s,
                                 const TChartPoints& return_points, const TChartPoints& natal_points, int point,
                                 double orb) {
  // The point is checked before the job begins, so a bad point leaves no empty job behind.
  if (point < 1 || point > 31) return false;
  if (!Begin_Return_Page(header)) return false;
  // The point's name is appended first, then the whole title is cut to title_limit characters.
  Title((s.title_start + Q(Point_Names[point - 1])).left(s.title_limit), s.title_x, 2.2, 12, s.title_style);
  for (double y : {3.0, 4.0, 26.0}) Rule(1, 1, y, 19, y);
  for (double x : {1.0, 4.0, 7.0, 19.0}) Rule(1, x, 3, x, 26);
  Text(QStringLiteral("Мидпойнт"), 1.7, 3.3, 10);
  Text(QStringLiteral("Эфемерида"), 4.5, 3.3, 10);
  Text(QStringLiteral("Аспекты мидпойнтов"), 8, 3.3, 10);
  const QString b = G(Point_Glyphs[point]);
  // Rows 1..31 are the points and 32..43 the cusps. At a pitch of 0.5 from 4.3, row 43 stands at
  // 25.3, above the bottom rule at 26.
  for (int l = 1; l <= 43; ++l) {
    const double y = 4.3 + 0.5 * (l - 1);
    if (l <= 31) {
      Glyphs(b + QStringLiteral(" / "), 1.7, y, s.pair_size);
      Glyphs(G(Point_Glyphs[l]), 2.8, y, s.pair_size);
    } else {
      Glyphs(b + QStringLiteral(" /"), 1.7, y, s.pair_size);
      // Row 32 takes Cusp_Labels[1], so cusp labels are indexed 1..12.
      Text(Q(Cusp_Labels[l - 31]), s.cusp_x, y, s.cusp_size);
    }
    // No midpoint with a point that was not cast.
    const std::optional<double> m = Cast_Midpoint(return_points[l - 1], return_points[point - 1]);
    if (!m) continue;
    Glyphs(Lon_Text(*m), s.position_x, y, s.position_size);
    Glyphs(Midpoint_Aspect_Line(*m, return_points, natal_points, orb, s.return_mark, s.natal_mark), 7.3, y,
           s.aspect_size);
  }
  return End_Return_Page();
}

bool Print_Return_Lots_Page(const TPageHeader& header, const TLotsPageStyle& s, const TLots& lots,
                            const TLotAspects& lot_aspects) {
  TWaitCursor wait;
  if (!Begin_Return_Page(header)) return false;
  // Eighteen columns at a pitch of 0.57 put column 18 at 18.19, inside the right rule at 18.76.
  const auto column_x = [](int m) { return 8.5 + 0.57 * (m - 1); };
  const auto row_y = [](int n) { return 3.8 + 0.57 * (n - 1); };
  Title(s.title, 6.3, 2.4, 12, s.title_style);
  Text(QStringLiteral("Важнейшие жребии"), 2.1, 3.2, 10);
  Text(QStringLiteral("Эфемерида"), 6.2, 3.2, 10);
  for (double y : {3.0, 3.75}) Rule(1, 1.5, y, 18.76, y);
  Rule(2, 1.5, 20.53, 18.76, 20.53);
  for (double x : {1.5, 6.0, 8.4, 18.76}) Rule(1, x, 3, x, 20.53);
  for (int m = 1; m <= 18; ++m) Glyphs(G(Point_Glyphs[m]), column_x(m), 3.2, 13);
  for (int n = 1; n <= kLotCount; ++n) {
    Text(Q(Lot_Names[n]), 2, row_y(n) + 0.15, 10);
    if (Is_Cast(lots[n])) Glyphs(Lon_Text(lots[n].Longitude), s.position_x, row_y(n) + 0.15, 11);
    for (int m = 1; m <= 18; ++m) {
      // A code is an aspect angle that indexes Aspect_Glyphs directly; 255 (no aspect) and
      // anything above 180 print nothing.
      const int code = lot_aspects[n][m - 1];
      if (code != 255 && code <= 180) Glyphs(G(Aspect_Glyphs[code]), column_x(m), row_y(n), 16);
    }
  }
  // Each grid line lies just below the next row's y, which separates row i from row i+1.
  for (int i = 1; i <= 28; ++i) Rule(1, 1.5, row_y(i + 1) + 0.05, 18.76, row_y(i + 1) + 0.05, s.grid_colour);
  // Vertical lines stand 0.1 left of columns 2..18, so each separates a column from the one before
  // it.
  for (int i = 1; i <= 17; ++i) Rule(1, column_x(i + 1) - 0.1, 3, column_x(i + 1) - 0.1, 20.53, s.grid_colour);
  return End_Return_Page();
}

bool Print_Return_Lot_Formulas_Page(const TPageHeader& header) {
  if (!Begin_Return_Page(header)) return false;
  // A formula is five glyph codes printed as one glyph-font string.
  const auto formula = [](const std::array<unsigned char, 5>& f) {
    QString text;
    for (unsigned char c : f) text += G(c);
    return text;
  };
  Title(QStringLiteral("Формулы жребиев гороскопа"), 6.8, 2.4);
  Text(QStringLiteral("Важнейшие жребии"), 3.9, 3.2, 10);
  Text(QStringLiteral("Дневное рождение"), 8.9, 3.2, 10);
  Text(QStringLiteral("Ночное рождение"), 12.9, 3.2, 10);
  for (double y : {3.0, 3.8}) Rule(1, 3.5, y, 16.5, y);
  Rule(2, 3.5, 21.3, 16.5, 21.3);
  for (double x : {3.5, 8.5, 12.5, 16.5}) Rule(1, x, 3.0, x, 21.3);
  for (int i = 1; i <= kLotCount; ++i) {
    // The pitch here is 0.6 from 3.9, wider than the lots page's 0.57.
    const double y = 3.9 + 0.6 * (i - 1);
    Text(Q(Lot_Names[i]), 4.0, y + 0.2, 10);
    Glyphs(formula(Lot_Formulas_Day[i]), 9.5, y + 0.1, 11);
    Glyphs(formula(Lot_Formulas_Night[i]), 13.5, y + 0.1, 11);
  }
  return End_Return_Page();
}

bool Print_Return_House_Strength_Page(const TPageHeader& header, const THouseStrengthPageStyle& s,
                                      const THouseScores& scores) {
  TWaitCursor wait;
  if (!Begin_Return_Page(header)) return false;
  Title(s.title, 6.5, 2.3);
  Text(QStringLiteral("Показатель"), 4.2, 3.3, 10);
  for (int j = 1; j <= 12; ++j) Text(Q(Cusp_Labels[j]), 8.1 + 0.9 * (j - 1), 3.3, 10);
  for (double y : {3.0, 4.0, 15.3, 16.1}) Rule(1, 1.5, y, 18.8, y);
  for (double x : {1.5, 8.0}) Rule(1, x, 3, x, 16.1);
  // The rule for j sits at the right edge of house column j; j = 12 gives 18.8, which is the
  // frame's right edge.
  for (int j = 1; j <= 12; ++j) Rule(1, 8 + 0.9 * j, 3, 8 + 0.9 * j, 16.1);
  for (int i = 1; i <= 17; ++i) {
    const double y = 4.3 + 0.7 * (i - 1);
    Text(Q(House_Strength_Labels[i]), 2, y, 10);
    for (int j = 1; j <= 12; ++j) {
      const int score = scores[i - 1][j - 1];
      // A zero score is left blank rather than printed as 0.
      if (score != 0) Text(QString::number(score), 8.3 + 0.9 * (j - 1), y, 11);
    }
  }
  return End_Return_Page();
}

bool Print_Return_Ephemeris_Page(const TPageHeader& header, const TEphemerisPageStyle& s,
                                 const TChartPoints& return_points, const TChartPoints& natal_points,
                                 const THouseNumbers& houses, const TStarTable& stars) {
  {
    TWaitCursor wait;
    if (!Begin_Return_Page(header)) return false;
    Title(s.title, 4.9, 1.8, 11, s.title_style);
    for (double y : {2.4, 3.6, 25.6}) Rule(2, 1.4, y, 19, y);
    for (double x : {1.4, 4.9, 6.0, 8.0, 9.4, 10.6, 11.7, 14.4, 15.8, 17.0, 18.0, 19.0}) Rule(1, x, 2.4, x, 25.6);
    // Captions: single ones, then the upper and lower lines of the others.
    Text(QStringLiteral("Планета"), 2.7, 2.9, 9);
    Text(QStringLiteral("Симв."), 5.0, 2.9, 9);
    struct TCaption {
      const char* upper;
      double x_upper;
      QString lower;
      double x_lower;
    };
    const QString natal = QStringLiteral(" рад.");
    const TCaption captions[] = {
        {"Эфемер.", 6.25, natal, 6.6},     {"Гр/сут", 8.2, natal, 8.3},
        {"Склон.", 9.5, natal, 9.55},      {"Дом", 10.75, QStringLiteral("рад"), 10.75},
        {"Эфемер.", 12.2, s.return_word, 12.5}, {"Гр/сут", 14.6, s.return_word, 14.7},
        {"Склон.", 15.9, s.return_word, 15.95}, {"Дом", 17.15, s.return_house_word, 17.15},
        {"Дом", 18.15, QStringLiteral("рад."), 18.15}};
    for (const TCaption& c : captions) {
      Text(QString::fromUtf8(c.upper), c.x_upper, 2.7, 9);
      Text(c.lower, c.x_lower, 3.1, 9);
    }
    // R marks negative speed; a blank keeps the column's width otherwise.
    const auto retro = [](const TChartPoint& p) { return p.Speed < 0 ? QStringLiteral("R") : QStringLiteral(" "); };
    // Fixed width of seven characters with three decimals, so 1.5 prints as "  1.500" and the
    // digits line up.
    const auto speed = [](const TChartPoint& p) { return QString::asprintf("%7.3f", p.Speed); };
    // A house number at (x, y); none where the chart has no houses (0).
    const auto house = [](int h, double x, double y) {
      if (const QString text = House_Number_Text(h); !text.isEmpty()) Text(text, x, y, 10);
    };
    // All 43 rows get a name and the natal-cusp house column. Only points 1..31 get a glyph and
    // houses, only 1..30 get speeds, and only 1..10 get declinations.
    for (int m = 1; m <= 43; ++m) {
      const double y = 3.9 + 0.5 * (m - 1);
      const TChartPoint& n = natal_points[m - 1];
      const TChartPoint& r = return_points[m - 1];
      Text(Q(Point_Names[m - 1]), 1.7, y, 10);
      if (m <= 31) {
        Glyphs(G(Point_Glyphs[m]), 5.1, y, 12, Font_Bold);
        // The natal R mark follows the speed field even when the natal point was not cast.
        Text(retro(n), 5.6, y + 0.1, 10);
      }
      if (Is_Cast(n)) Glyphs(Lon_Text(n.Longitude), 6.2, y, 10);
      if (m <= 30 && Is_Cast(n)) Text(speed(n), 8.1, y, 10);
      if (m <= 10) Text(Q(Decl_To_Text(n.Declination)), 9.5, y, 10);
      if (m <= 31) house(n.House, 10.9, y);
      if (Is_Cast(r)) Glyphs(Lon_Text(r.Longitude), 12.0, y, 10);
      if (m <= 30 && Is_Cast(r)) {
        Text(retro(r), 13.9, y + 0.1, 10);
        Text(speed(r), 14.5, y, 10);
      }
      if (m <= 10) Text(Q(Decl_To_Text(r.Declination)), 15.9, y, 10);
      if (m <= 31) house(r.House, 17.3, y);
      // houses is indexed from 0, unlike the 1-based point numbers.
      house(houses[static_cast<std::size_t>(m - 1)], 18.3, y);
    }
    // When the ephemeris job fails, the star page is not offered.
    if (!End_Return_Page()) return false;
  }
  if (!s.offer_stars) return true;
  if (!Ask_Yes_No(QStringLiteral("  Эфемериды неподвижных звезд печатать?  "))) return true;
  return Print_Return_Stars_Page(header, stars);
}

bool Print_Return_Stars_Page(const TPageHeader& header, const TStarTable& stars, const QString& title,
                             double title_x) {
  TWaitCursor wait;
  // The filled rows come first; a row never filled (empty) counts as blank.
  int n = 0;
  // Only rows 1..n are printed later, so filled rows must come first. A row holding one blank
  // counts as empty, the same as an empty one.
  for (int i = 1; i <= 20; ++i)
    if (!stars[i][1].empty() && stars[i][1] != " ") ++n;
  if (!Begin_Return_Page(header)) return false;
  // The frame fits the count; for example n = 3 gives a bottom of 5.6, below the last row's y of
  // 4.9.
  const double bottom = 3.6 + 0.5 * (n + 1);
  Title(title, title_x, 1.8, 11);
  for (double y : {2.4, 3.6, bottom}) Rule(2, 1, y, 19.5, y);
  for (double x : {1.0, 4.5, 6.5, 8.5, 11.5, 15.0, 16.0, 19.5}) Rule(1, x, 2.4, x, bottom);
  struct TCaption {
    const char* text;
    double x, y;
  } const captions[] = {{"Планета", 2.2, 2.9},    {"Эфемерида", 4.6, 2.7}, {"планеты", 4.8, 3.1},
                        {"Эфемерида", 6.6, 2.7},  {"звезды", 6.9, 3.1},    {"Звезда", 9.3, 2.9},
                        {"Созвездие", 12.3, 2.9}, {"Зв.", 15.25, 2.7},     {"вел.", 15.2, 3.1},
                        {"Проводники", 16.6, 2.7}, {"влияния", 16.7, 3.1}};
  for (const TCaption& c : captions) Text(QString::fromUtf8(c.text), c.x, c.y, 9);
  for (int i = 1; i <= n; ++i) {
    const double y = 3.9 + 0.5 * (i - 1);
    // Row fields 1..7 fill the seven columns in order; the planet and star positions use the glyph
    // font.
    const TStarRow& row = stars[i];
    Text(Q(row[1]), 1.2, y, 10);
    Glyphs(Q(row[2]), 4.7, y, 10);
    Glyphs(Q(row[3]), 6.7, y, 10);
    Text(Q(row[4]), 8.6, y, 10);
    Text(Q(row[5]), 11.6, y, 10);
    Text(Q(row[6]), 15.35, y, 10);
    Text(Q(row[7]), 16.1, y, 10);
  }
  return End_Return_Page();
}
