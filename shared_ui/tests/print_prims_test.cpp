#include "print_prims.h"

#include "qt_test_app.h"
#include "mainvar7.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kCm = 1.0 / 240;  // one printer pixel of the test printer

class PrintPrimsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Get_Printer_Scale(width_, height_, dots_x_, dots_y_);
    ASSERT_TRUE(Printer().Begin_Doc("test"));
  }
  void TearDown() override { Printer().End_Doc(); }
  TRecordingPrinter printer_;  // 200 x 290 mm, 4800 x 6960 pixels
  double width_ = 0, height_ = 0, dots_x_ = 0, dots_y_ = 0;
};

TEST(PrinterScale, IsTheAreaInCmAndThePixelsPerCm) {
  struct TCase {
    double width_mm, height_mm;
    int width_px, height_px;
    double width_cm, height_cm, dots_x, dots_y;
  };
  const TCase cases[] = {
      {200, 290, 4800, 6960, 20, 29, 240, 240},
      {203.2, 266.7, 4800, 6300, 20.32, 26.67, 4800 / 20.32, 6300 / 26.67},
      {210, 297, 2480, 3508, 21, 29.7, 2480 / 21.0, 3508 / 29.7},
  };
  for (const auto& c : cases) {
    TRecordingPrinter printer(c.width_mm, c.height_mm, c.width_px, c.height_px);
    double w = -1, h = -1, dx = -1, dy = -1;
    Get_Printer_Scale(w, h, dx, dy);
    EXPECT_DOUBLE_EQ(w, c.width_cm);
    EXPECT_DOUBLE_EQ(h, c.height_cm);
    EXPECT_DOUBLE_EQ(dx, c.dots_x);
    EXPECT_DOUBLE_EQ(dy, c.dots_y);
    EXPECT_DOUBLE_EQ(Printer_Scale().dots_y, c.dots_y);
  }
}

TEST(PrinterScale, PrinterWithoutSizeGivesZerosNotInfinities) {
  struct TCase {
    double width_mm, height_mm;
    int width_px, height_px;
  };
  const TCase cases[] = {{0, 0, 0, 0}, {0, 290, 4800, 6960}, {200, 290, 0, 6960}, {200, 0, 4800, 6960}};
  for (const auto& c : cases) {
    TRecordingPrinter printer(c.width_mm, c.height_mm, c.width_px, c.height_px);
    double w = -1, h = -1, dx = -1, dy = -1;
    Get_Printer_Scale(w, h, dx, dy);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(h, 0.0);
    EXPECT_EQ(dx, 0.0);
    EXPECT_EQ(dy, 0.0);
    // The primitives still work and draw at the origin.
    ASSERT_TRUE(Printer().Begin_Doc());
    Print_Polar_Text("x", "Arial", 10, 10, 10, 5, 45, Font_Regular, Color_Black, Color_White, TBrushStyle::Solid);
    Print_Circle(Color_White, TBrushStyle::Solid, 10, 10.5, 8.7);
    Printer().End_Doc();
    for (const auto& r : printer.records) {
      EXPECT_TRUE(std::isfinite(r.x1) && std::isfinite(r.y1) && std::isfinite(r.x2) && std::isfinite(r.y2));
      EXPECT_EQ(r.p1, QPoint(0, 0));
    }
  }
}

TEST_F(PrintPrimsTest, TextIsPlacedAtItsTopLeftInCentimetres) {
  Print_Text("Жребии гороскопа и их аспекты", "Arial", 12, 6.3, 2.4, Font_Bold | Font_Italic, Color_Black, Color_White,
             TBrushStyle::Solid);
  Print_Text("", "Arial", 12, 1, 1, Font_Regular, Color_Black, Color_White, TBrushStyle::Solid);
  const auto texts = printer_.Of(TPrintOp::Text);
  ASSERT_EQ(texts.size(), 1u) << "empty text draws nothing";
  EXPECT_EQ(texts[0].p1, QPoint(1512, 576));
  EXPECT_NEAR(texts[0].x1, 6.3, 1e-9);
  EXPECT_NEAR(texts[0].y1, 2.4, 1e-9);
  EXPECT_EQ(texts[0].font, (TFontChoice{"Arial", 12, Font_Bold | Font_Italic, Color_Black}));
  EXPECT_EQ(texts[0].brush, (TBrush{Color_White, TBrushStyle::Solid}));
}

TEST_F(PrintPrimsTest, CentimetresRoundToTheNearestPixel) {
  // 1.234 cm = 296.16 px -> 296; 0.0021 cm = 0.504 px -> 1; 0.0625 cm = 15 px.
  Print_Line(1, Color_Black, TPenStyle::Solid, 1.234, 0.0021, 0.0625, 1.0 / 480);  // 0.5 px -> 0 (half to even)
  const auto lines = printer_.Of(TPrintOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].p1, QPoint(296, 1));
  EXPECT_EQ(lines[0].p2, QPoint(15, 0));
}

TEST_F(PrintPrimsTest, RectangleUsesThePenAndBrushLeftByEarlierPrimitives) {
  Print_Text("Дома: Плацидус", "Arial", 11, 15.7, 19.4, Font_Regular, Color_Black, Color_Yellow, TBrushStyle::Solid);
  Print_Line(3, Color_Red, TPenStyle::Dot, 1, 1, 2, 2);
  Print_Rectangle(15.6, 20.0, 19.1, 25.4);
  const auto rects = printer_.Of(TPrintOp::Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].pen, (TPen{Color_Red, 3, TPenStyle::Dot}));
  EXPECT_EQ(rects[0].brush, (TBrush{Color_Yellow, TBrushStyle::Solid}));
  EXPECT_NEAR(rects[0].x1, 15.6, kCm / 2);
  EXPECT_NEAR(rects[0].y1, 20.0, kCm / 2);
  EXPECT_NEAR(rects[0].x2, 19.1, kCm / 2);
  EXPECT_NEAR(rects[0].y2, 25.4, kCm / 2);
}

TEST_F(PrintPrimsTest, PolarLinesGrowCounterclockwiseFromTheLeft) {
  struct TCase {
    double angle;
    double x1, y1, x2, y2;  // expected ends for R1 = 2, R2 = 4 about (10, 10.5)
  };
  const TCase cases[] = {
      {0, 8, 10.5, 6, 10.5},      // left of the centre
      {90, 10, 12.5, 10, 14.5},   // below
      {180, 12, 10.5, 14, 10.5},  // right
      {270, 10, 8.5, 10, 6.5},    // above
      {45, 10 - std::sqrt(2.0), 10.5 + std::sqrt(2.0), 10 - 2 * std::sqrt(2.0), 10.5 + 2 * std::sqrt(2.0)},
  };
  for (const auto& c : cases) {
    printer_.Clear();
    Print_Polar_Line(10, Color_Black, TPenStyle::Solid, 10, 10.5, 2, c.angle, 4, c.angle);
    const auto lines = printer_.Of(TPrintOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, c.x1, kCm) << c.angle;
    EXPECT_NEAR(lines[0].y1, c.y1, kCm) << c.angle;
    EXPECT_NEAR(lines[0].x2, c.x2, kCm) << c.angle;
    EXPECT_NEAR(lines[0].y2, c.y2, kCm) << c.angle;
    EXPECT_EQ(lines[0].pen.width, 10);
  }
}

TEST_F(PrintPrimsTest, CirclesNeedAPositiveRadiusAndACentreOnThePage) {
  struct TCase {
    double cx, cy, r;
    bool drawn;
  };
  const TCase cases[] = {
      {10, 10.5, 8.7, true}, {10, 10.5, 0, false}, {10, 10.5, -1, false},
      {-0.1, 10.5, 1, false}, {10, -0.1, 1, false}, {0, 0, 0.5, true},
  };
  for (const auto& c : cases) {
    printer_.Clear();
    Print_Circle(Color_Yellow, TBrushStyle::Solid, c.cx, c.cy, c.r);
    const auto ellipses = printer_.Of(TPrintOp::Ellipse);
    ASSERT_EQ(ellipses.size(), c.drawn ? 1u : 0u) << c.cx << " " << c.cy << " " << c.r;
    if (!c.drawn) continue;
    EXPECT_NEAR(ellipses[0].x1, c.cx - c.r, kCm / 2);
    EXPECT_NEAR(ellipses[0].y1, c.cy - c.r, kCm / 2);
    EXPECT_NEAR(ellipses[0].x2, c.cx + c.r, kCm / 2);
    EXPECT_NEAR(ellipses[0].y2, c.cy + c.r, kCm / 2);
    EXPECT_EQ(ellipses[0].brush, (TBrush{Color_Yellow, TBrushStyle::Solid}));
  }
}

TEST_F(PrintPrimsTest, PolarDotIsACircleAboutThePolarPoint) {
  Print_Line(2, Color_Red, TPenStyle::Solid, 1, 1, 2, 2);
  Print_Polar_Dot(Color_Aqua, TBrushStyle::Clear, 10, 10.5, 4.4, 0, 0.05);
  Print_Polar_Dot(Color_Black, TBrushStyle::Solid, 10, 10.5, 0, 0, 0.05);   // at the centre: never drawn
  Print_Polar_Dot(Color_Black, TBrushStyle::Solid, -1, 10.5, 4.4, 0, 0.05);
  const auto dots = printer_.Of(TPrintOp::Ellipse);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_NEAR((dots[0].x1 + dots[0].x2) / 2, 5.6, kCm);
  EXPECT_NEAR((dots[0].y1 + dots[0].y2) / 2, 10.5, kCm);
  EXPECT_NEAR(dots[0].x2 - dots[0].x1, 0.1, kCm);
  // Its own brush, outlined with the pen the previous primitive left.
  EXPECT_EQ(dots[0].brush, (TBrush{Color_Aqua, TBrushStyle::Clear}));
  EXPECT_EQ(dots[0].pen, (TPen{Color_Red, 2, TPenStyle::Solid}));
}

TEST_F(PrintPrimsTest, PolarTextMovesUpAndLeftByTheFontSize) {
  // Size 10 at 240 pixels per cm: 10 x 240 x 0.01764 = 42.336 -> 42 pixels.
  Print_Polar_Text("L", Glyph_Font_Name, 10, 10, 10.5, 5, 0, Font_Regular, Color_Black, Color_White,
                   TBrushStyle::Solid);
  Print_Polar_Text("M", Glyph_Font_Name, 17, 10, 10.5, 5, 90, Font_Bold, Color_Red, Color_White, TBrushStyle::Clear);
  const auto texts = printer_.Of(TPrintOp::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].p1, QPoint(1200 - 42, 2520 - 42));
  EXPECT_EQ(texts[0].font.name, Glyph_Font_Name);
  // Size 17: 71.97 -> 72 pixels; the point is (10, 15.5) cm = (2400, 3720) px.
  EXPECT_EQ(texts[1].p1, QPoint(2400 - 72, 3720 - 72));
  EXPECT_EQ(texts[1].font, (TFontChoice{Glyph_Font_Name, 17, Font_Bold, Color_Red}));
  EXPECT_EQ(texts[1].brush.style, TBrushStyle::Clear);
}

TEST_F(PrintPrimsTest, ReturnHeaderLaysOutTitleRulesAndBothLines) {
  TInData person;
  person.PersonName = "Иванов Иван";
  person.DateText = "01.02.1970";
  person.TimeText = "12:30:00";
  person.DateText2 = "01.02.1970";
  person.TimeText2 = "09:30:00";
  person.PlaceName = "Москва";
  TInData ret = person;
  ret.DateText = "31.01.2024";
  ret.TimeText = "05:10:20";
  ret.DateText2 = "31.01.2024";
  ret.TimeText2 = "02:10:20";
  ret.PlaceName = "Санкт-Петербург";
  const QString title = "СОЛЯР";
  Print_Return_Header(ret, person, title);

  const TPrintRecord* t = printer_.Find_Text(title);
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(t->x1, 19.5 - 0.26 * 5, kCm / 2);
  EXPECT_NEAR(t->y1, 0.4, kCm / 2);
  EXPECT_EQ(t->font, (TFontChoice{Glyph_Font_Name, 10, Font_Regular, Color_Black}));
  EXPECT_EQ(t->brush, (TBrush{Color_White, TBrushStyle::Solid}));

  const auto rules = printer_.Of(TPrintOp::Line);
  ASSERT_EQ(rules.size(), 2u);
  const double ys[] = {0.85, 0.9};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(rules[i].x1, 1, kCm / 2);
    EXPECT_NEAR(rules[i].x2, 19, kCm / 2);  // page width 20 - 1
    EXPECT_NEAR(rules[i].y1, ys[i], kCm / 2);
    EXPECT_NEAR(rules[i].y2, ys[i], kCm / 2);
    EXPECT_EQ(rules[i].pen, (TPen{Color_Black, 1, TPenStyle::Solid}));
  }

  const TPrintRecord* p = printer_.Find_Text(
      "Иванов Иван  01.02.1970   12:30:00    (01.02.1970   09:30:00  GMT )     Москва");
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->x1, 1, kCm / 2);
  EXPECT_NEAR(p->y1, 1.0, kCm / 2);
  EXPECT_EQ(p->font, (TFontChoice{"Arial", 10, Font_Italic, Color_Black}));
  const TPrintRecord* r = printer_.Find_Text(
      "Обращение на 31.01.2024   05:10:20    (31.01.2024   02:10:20  GMT )     Санкт-Петербург");
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->y1, 1.4, kCm / 2);
  EXPECT_EQ(r->font, p->font);
}

// A name and a place as long as the records hold them: the person's line
// ends on the paper only in a smaller size, and the return's line takes
// that size with it, whichever of the two is the longer.
TEST_F(PrintPrimsTest, ReturnHeaderLinesTakeOneSize) {
  TInData person;
  person.PersonName = "ШЕМЯКИНА-ЖУКОВСКАЯ МАРГАРИТА ИЛЬИНА";
  person.DateText = person.DateText2 = "15.06.1990";
  person.TimeText = "12:30:00";
  person.TimeText2 = "08:30:00";
  person.PlaceName = "МОСКВА";
  TInData ret = person;
  ret.DateText = ret.DateText2 = "15.06.2026";
  ret.TimeText = ret.TimeText2 = "04:02:03";
  for (const bool long_place_returns : {false, true}) {
    SCOPED_TRACE(long_place_returns ? "the return's line is the longer" : "the person's line is the longer");
    printer_.Clear();
    (long_place_returns ? ret : person).PlaceName = "МОСКВА-ШЕРЕМЕТЬЕВСКАЯ-ЖУК" + std::string(long_place_returns ? 40 : 0, 'W');
    Print_Return_Header(ret, person, QStringLiteral("ЖРЕБИИ"));
    const auto texts = printer_.Of(TPrintOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    const TPrintRecord &person_line = texts[1], &return_line = texts[2];
    EXPECT_NEAR(person_line.y1, 1.0, kCm / 2);
    EXPECT_NEAR(return_line.y1, 1.4, kCm / 2);
    EXPECT_LT(person_line.font.size, 10);
    EXPECT_EQ(return_line.font, person_line.font);
    const QString& longer = long_place_returns ? return_line.text : person_line.text;
    EXPECT_LE(1 + Print_Text_Width_Cm(longer, QStringLiteral("Arial"), person_line.font.size, Font_Italic), 20);
  }
}

TEST(PrintColumnAfter, IsTheColumnOrOneBlankAfterALongerName) {
  Test_App();
  const QString arial = QStringLiteral("Arial");
  const double blank = Print_Text_Width_Cm(QStringLiteral(" "), arial, 10, Font_Bold);
  const QString short_name = QStringLiteral("Иванов");
  const QString long_name = QStringLiteral("Шемякина-Жуковская Маргарита Ильина");
  const double long_end = 1 + Print_Text_Width_Cm(long_name, arial, 10, Font_Bold);
  ASSERT_GT(long_end, 6.0);
  ASSERT_GT(blank, 0.05);
  struct Case {
    QString name;
    double column, expected;
  } const cases[] = {
      {short_name, 6, 6},                       // well before the column: the column
      {QString(), 6, 6},                        // no name
      {long_name, 6, long_end + blank},         // past the column: a blank after it
      {long_name, long_end, long_end + blank},  // ending at the column: still a blank
      {long_name, long_end + blank + 1, long_end + blank + 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Print_Column_After(c.name, arial, 10, Font_Bold, 1, c.column), c.expected, 1e-9)
        << c.name.toStdString() << " before " << c.column;
}

// A text padded with blanks to the width of its field of a person line.
QString Padded(const QString& text, int width) { return text + QString(width - text.size(), u' '); }

// A text up to its last visible character.
QString Shown(QString text) {
  while (!text.isEmpty() && text.back() == u' ') text.chop(1);
  return text;
}

// A header line keeps 10 points while it ends inside the paper (20 cm here)
// and, where a caption stands on its line, one blank before the caption; a
// longer one is printed, name and rest alike, in the largest size at which
// it does: the name at x = 1, the rest at its column or one blank after the
// name. Where it ends is where its last visible character ends: the blanks
// that pad a name to 35 characters and a place to 25 take no room and print
// nothing past the paper.
TEST_F(PrintPrimsTest, HeaderLineTakesTheLargestSizeThatEndsInItsRoom) {
  const QString arial = QStringLiteral("Arial");
  const QString long_name = QStringLiteral("Шемякина-Жуковская Маргарита Ильина");
  const QString long_rest = QStringLiteral("15.06.1990   11:30:00  Москва-Шереметьевская-Жук");
  const QString long_line = long_name + QStringLiteral("  15.06.1990   11:30:00    (15.06.1990   08:30:00  GMT )") +
                            QStringLiteral("     Москва-Шереметьевская-Жук");
  // Born at Moscow, the place padded to its 25 characters: the solar
  // return's natal line and a dated line after the name.
  const QString moscow = Padded(QStringLiteral("Москва"), 25);
  const QString moscow_line =
      long_name + QStringLiteral("  15.06.1990   11:30:00    (15.06.1990   08:30:00  GMT )     ") + moscow;
  const QString moscow_rest = QStringLiteral("15.06.1990   11:30:00  ") + moscow;
  // A name whose padding reaches past the column of dates.
  const QString padded_name = Padded(QStringLiteral("Шемякина-Жуковская Маргарита"), 35);
  struct Case {
    QString name, rest;
    double clear_of;
    bool shrinks;
  } const cases[] = {
      {QStringLiteral("Иванова Анна"), QStringLiteral("15.06.1990   11:30:00  Москва"), 15.7, false},
      {long_name, QStringLiteral("15.06.1990   11:30:00  Москва"), 15.7, false},  // a blank after the name, in 10
      {long_name, long_rest, 0, false},      // ends inside the paper
      {long_name, long_rest, 15.7, true},    // would reach the caption
      {long_line, QString(), 0, true},       // one text past the paper's edge
      {long_line.left(60), QString(), 0, false},
      {moscow_line, QString(), 0, false},    // the padding would run past the paper
      {long_name, moscow_rest, 14, false},   // the padding would reach the caption
      {padded_name, long_rest, 0, false},    // the rest one blank after the name's letters
      {padded_name, moscow_rest, 15.7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString() + " | " + c.rest.toStdString());
    printer_.Clear();
    Print_Header_Line(c.name, c.rest, 0.7, 7, Font_Italic, c.clear_of);
    const auto texts = printer_.Of(TPrintOp::Text);
    ASSERT_EQ(texts.size(), c.rest.isEmpty() ? 1u : 2u);
    const int size = texts[0].font.size;
    EXPECT_EQ(size < 10, c.shrinks) << size;
    EXPECT_NEAR(texts[0].x1, 1, kCm / 2);
    const QString name = Shown(c.name), rest = Shown(c.rest);
    // Where the line ends in a size, and whether it has room there.
    const auto end = [&](int points) {
      const double rest_x = Print_Column_After(name, arial, points, Font_Italic, 1, 7);
      return rest.isEmpty() ? 1 + Print_Text_Width_Cm(name, arial, points, Font_Italic)
                            : rest_x + Print_Text_Width_Cm(rest, arial, points, Font_Italic);
    };
    const auto room = [&](int points) {
      const double blank = Print_Text_Width_Cm(QStringLiteral(" "), arial, points, Font_Italic);
      return end(points) <= 20 && (c.clear_of == 0 || end(points) + blank <= c.clear_of);
    };
    EXPECT_TRUE(room(size));
    if (size < 10) EXPECT_FALSE(room(size + 1));
    // Nothing printed, a padding blank's white box included, runs past the
    // paper or into the caption.
    for (const TPrintRecord& t : texts) {
      const double right = t.x1 + Print_Text_Width_Cm(t.text, arial, size, Font_Italic);
      EXPECT_LE(right, 20 + kCm) << t.text.toStdString();
      if (c.clear_of > 0) EXPECT_LT(right, c.clear_of) << t.text.toStdString();
    }
    if (c.rest.isEmpty()) continue;
    EXPECT_EQ(texts[1].font, (TFontChoice{arial, size, Font_Italic, Color_Black}));
    EXPECT_NEAR(texts[1].x1, Print_Column_After(name, arial, size, Font_Italic, 1, 7), kCm / 2);
  }
  // A line ending less than a blank before the caption is too close to it;
  // a blank is enough.
  const QString rest = QStringLiteral("15.06.1990   11:30:00  Москва");
  const double end = Print_Column_After(long_name, arial, 10, Font_Italic, 1, 7) +
                     Print_Text_Width_Cm(rest, arial, 10, Font_Italic);
  const double blank = Print_Text_Width_Cm(QStringLiteral(" "), arial, 10, Font_Italic);
  for (const auto& [gap, size] : {std::pair{0.9 * blank, 9}, std::pair{blank + 1e-9, 10}}) {
    printer_.Clear();
    Print_Header_Line(long_name, rest, 0.7, 7, Font_Italic, end + gap);
    EXPECT_EQ(printer_.Of(TPrintOp::Text).at(0).font.size, size) << gap;
  }
}

// Two header lines one under the other (a forecast page's natal line and
// its chart line) are printed in one size, the largest at which both end in
// their room, and their rests start at one x, the column or one blank after
// the longer of the two names: whichever line is the longer decides, the
// second as well as the first.
TEST_F(PrintPrimsTest, HeaderLinesTakeOneSizeAndOneColumnWhicheverLineDecides) {
  const QString arial = QStringLiteral("Arial");
  const QString short_name = QStringLiteral("Иванова Анна");
  const QString long_name = QStringLiteral("ШЕМЯКИНА-ЖУКОВСКАЯ МАРГАРИТА ИЛЬИНА");
  const QString chart_line = QStringLiteral("Лунар на:");
  const QString moscow = Padded(QStringLiteral("15.06.1990   11:30:00  Москва"), 48);
  const QString long_rest = QStringLiteral("15.06.2026   04:02:03  МОСКВА-ШЕРЕМЕТЬЕВСКАЯ-ЖУК");
  struct Case {
    const char* what;
    QString name_1, rest_1, name_2, rest_2;
    double clear_of;
    bool shrinks, pushed;  // smaller than 10 points; rests after a name
  } const cases[] = {
      {"both fit at the column", short_name, moscow, chart_line, moscow, 0, false, false},
      {"the first line's name pushes both rests", long_name, moscow, chart_line, moscow, 0, false, true},
      {"the second line's name pushes both rests", chart_line, moscow, long_name, moscow, 0, false, true},
      {"the first line reaches the caption", long_name, long_rest, chart_line, moscow, 15.7, true, true},
      {"the second line reaches the caption", short_name, moscow, chart_line, long_rest, 15.7, true, false},
      {"the second line runs past the paper", chart_line, moscow, long_name, long_rest + long_rest.left(8), 0, true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer_.Clear();
    Print_Header_Lines({{c.name_1, c.rest_1, 0.7, Font_Italic}, {c.name_2, c.rest_2, 1.1, Font_Italic}}, 7, c.clear_of);
    const auto texts = printer_.Of(TPrintOp::Text);
    ASSERT_EQ(texts.size(), 4u);
    const int size = texts[0].font.size;
    EXPECT_EQ(size < 10, c.shrinks) << size;
    const QString names[2] = {Shown(c.name_1), Shown(c.name_2)};
    const QString rests[2] = {Shown(c.rest_1), Shown(c.rest_2)};
    // The column of both rests in a size, and whether both lines have room.
    const auto column = [&](int points) {
      return std::max(Print_Column_After(names[0], arial, points, Font_Italic, 1, 7),
                      Print_Column_After(names[1], arial, points, Font_Italic, 1, 7));
    };
    const auto room = [&](int points) {
      const double blank = Print_Text_Width_Cm(QStringLiteral(" "), arial, points, Font_Italic);
      for (const QString& rest : rests) {
        const double end = column(points) + Print_Text_Width_Cm(rest, arial, points, Font_Italic);
        if (end > 20 || (c.clear_of > 0 && end + blank > c.clear_of)) return false;
      }
      return true;
    };
    EXPECT_TRUE(room(size));
    if (size < 10) EXPECT_FALSE(room(size + 1));
    EXPECT_EQ(column(size) > 7, c.pushed);
    for (int i = 0; i < 2; ++i) {
      const TPrintRecord& name = texts[static_cast<std::size_t>(2 * i)];
      const TPrintRecord& rest = texts[static_cast<std::size_t>(2 * i + 1)];
      EXPECT_EQ(name.text, names[i]);
      EXPECT_EQ(rest.text, rests[i]);
      EXPECT_EQ(name.font, (TFontChoice{arial, size, Font_Italic, Color_Black}));
      EXPECT_EQ(rest.font, name.font);
      EXPECT_NEAR(name.x1, 1, kCm / 2);
      EXPECT_NEAR(rest.x1, column(size), kCm / 2);
      EXPECT_NEAR(name.y1, i == 0 ? 0.7 : 1.1, kCm / 2);
    }
  }
}

// Lines of their own styles (the composite's italic line over two bold
// ones) take one size and one column all the same: each name is measured in
// its line's style, so the column stands one blank after the widest of
// them, and a bold line too long for the paper makes the italic one smaller
// too.
TEST_F(PrintPrimsTest, HeaderLinesOfTheirOwnStylesTakeOneSizeAndOneColumn) {
  const QString arial = QStringLiteral("Arial");
  const QString name = QStringLiteral("ШЕМЯКИНА-ЖУКОВСКАЯ МАРГАРИТА ИЛЬИНА");
  const QString place = QStringLiteral("МОСКВА-ШЕРЕМЕТЬЕВСКАЯ-ЖУК   37°37’ВД  55°45’СШ");
  const QString birth = QStringLiteral("15.06.1990   12:30:00  МОСКВА-ШЕРЕМЕТЬЕВСКАЯ-ЖУК");
  // The same name is wider in bold than in italic.
  ASSERT_GT(Print_Text_Width_Cm(name, arial, 10, Font_Bold), Print_Text_Width_Cm(name, arial, 10, Font_Italic));
  struct Case {
    const char* what;
    QString bold_rest;
    bool shrinks;
  } const cases[] = {
      {"every line fits in 10 points", birth, false},
      {"a bold line runs past the paper", birth + QStringLiteral("  ") + birth.left(20), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer_.Clear();
    const std::vector<THeaderLine> lines = {
        {name, place, 0.7, Font_Italic}, {name, c.bold_rest, 1.1, Font_Bold}, {name, birth, 1.5, Font_Bold}};
    Print_Header_Lines(lines, 6);
    const auto texts = printer_.Of(TPrintOp::Text);
    ASSERT_EQ(texts.size(), 6u);
    const int size = texts[0].font.size;
    EXPECT_EQ(size < 10, c.shrinks) << size;
    const double column = Print_Column_After(name, arial, size, Font_Bold, 1, 6);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const TPrintRecord &n = texts[2 * i], &r = texts[2 * i + 1];
      EXPECT_EQ(n.font, (TFontChoice{arial, size, lines[i].Style, Color_Black})) << i;
      EXPECT_EQ(r.font, n.font) << i;
      EXPECT_NEAR(n.x1, 1, kCm / 2) << i;
      EXPECT_NEAR(r.x1, column, kCm / 2) << i;
      EXPECT_LE(r.x1 + Print_Text_Width_Cm(r.text, arial, size, lines[i].Style), 20) << i;
    }
    // One size larger, the long bold line would not end on the paper.
    if (c.shrinks)
      EXPECT_GT(Print_Column_After(name, arial, size + 1, Font_Bold, 1, 6) +
                    Print_Text_Width_Cm(c.bold_rest, arial, size + 1, Font_Bold),
                20);
  }
}

// ----------------------------------------------------------------- canvas

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

QRect Ink_Box(const QImage& image, int threshold = 200) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < threshold) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

class CanvasPrimsTest : public ::testing::Test {
 protected:
  void SetUp() override { Test_App(); }
};

TEST_F(CanvasPrimsTest, PolarAnglesGrowClockwiseFromTheRight) {
  EXPECT_EQ(Canvas_Polar_Point(300, 300, 150, 0), QPoint(450, 300));
  EXPECT_EQ(Canvas_Polar_Point(300, 300, 150, 90), QPoint(300, 450));
  EXPECT_EQ(Canvas_Polar_Point(300, 300, 150, 180), QPoint(150, 300));
  EXPECT_EQ(Canvas_Polar_Point(300, 300, 150, 270), QPoint(300, 150));
  EXPECT_EQ(Canvas_Polar_Point(300, 300, 100, 30), QPoint(387, 350));

  for (const double angle : {0.0, 90.0}) {
    QImage image = New_Bitmap(200, 200);
    {
      TCanvas canvas(image);
      Canvas_Polar_Line(100, 100, 20, angle, 80, angle, 1, Color_Black, TPenStyle::Solid, canvas);
      EXPECT_EQ(canvas.pen, (TPen{Color_Black, 1, TPenStyle::Solid}));
    }
    if (angle == 0) {
      EXPECT_TRUE(Dark(image, 150, 100));
      EXPECT_FALSE(Dark(image, 50, 100));
      EXPECT_FALSE(Dark(image, 100, 150));
    } else {
      EXPECT_TRUE(Dark(image, 100, 150));
      EXPECT_FALSE(Dark(image, 100, 50));
      EXPECT_FALSE(Dark(image, 150, 100));
    }
    EXPECT_FALSE(Dark(image, 100, 100)) << "the line starts at radius 20";
  }
}

TEST_F(CanvasPrimsTest, PolarDotIsFilledWithTheColourAboutThePoint) {
  QImage image = New_Bitmap(200, 200);
  {
    TCanvas canvas(image);
    canvas.pen = TPen{Color_Blue, 1, TPenStyle::Solid};
    Canvas_Polar_Dot(100, 100, 50, 3, 90, Color_Blue, canvas);
    EXPECT_EQ(canvas.brush.color, Color_Blue);
  }
  EXPECT_EQ(image.pixelColor(100, 150), QColor(Qt::blue));
  // The box (97, 147)-(103, 153), right and bottom exclusive.
  EXPECT_EQ(Ink_Box(image, 250), QRect(97, 147, 6, 6));
}

// The white box of a text copied opaquely onto black shows exactly where the
// temporary bitmap went.
TEST_F(CanvasPrimsTest, CentredTextBitmapSitsOnItsAnchor) {
  const TFontChoice font{"Arial", 12, Font_Bold, Color_Black};
  for (const QString text : {QString("XII"), QString("25"), QString("Ж")}) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    int w = 0, h = 0;
    {
      TCanvas canvas(image);
      canvas.font = font;
      w = canvas.Text_Width(text);
      h = canvas.Text_Height(text);
      Canvas_Centred_Text(100, 50, text, font, canvas, 2);
      EXPECT_EQ(canvas.copy_mode, TCopyMode::Copy);
    }
    QRect white;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 200; ++x) {
        if (qGray(image.pixel(x, y)) > 250) white |= QRect(x, y, 1, 1);
      }
    }
    const int w2 = static_cast<int>(std::nearbyint(w / 2.0));
    const int h2 = static_cast<int>(std::nearbyint(h / 2.0));
    EXPECT_EQ(white, QRect(100 - w2, 50 - h2, w, h)) << text.toStdString();
  }
}

TEST_F(CanvasPrimsTest, AndModeKeepsLinesUnderTextCopyModeHidesThem) {
  const TFontChoice font{"Arial", 14, Font_Regular, Color_Black};
  for (const int mode : {1, 2, 0}) {
    QImage image = New_Bitmap(200, 200);
    TCanvas canvas(image);
    canvas.copy_mode = TCopyMode::Copy;
    canvas.pen = TPen{Color_Red, 1, TPenStyle::Solid};
    canvas.Line(0, 100, 200, 100);  // runs through the text's box
    if (mode == 0) canvas.copy_mode = TCopyMode::And;
    Canvas_Polar_Text(100, 100, 0, 0, "I    I", font, canvas, mode);
    // The copy mode of the canvas comes back as it was.
    EXPECT_EQ(canvas.copy_mode, mode == 0 ? TCopyMode::And : TCopyMode::Copy);
    canvas.Painter().end();
    // Between the letters, inside the text's box, the line shows or not.
    const QColor beside = image.pixelColor(100, 100);
    if (mode == 2) EXPECT_EQ(beside, QColor(Qt::white)) << mode;
    else EXPECT_EQ(beside, QColor(Qt::red)) << mode;
  }
}

TEST_F(CanvasPrimsTest, EmptyTextDrawsNothing) {
  QImage image(50, 50, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    TCanvas canvas(image);
    Canvas_Centred_Text(25, 25, "", TFontChoice{}, canvas, 2);
    Canvas_Polar_Text(25, 25, 5, 0, "", TFontChoice{}, canvas, 2);
  }
  EXPECT_TRUE(Ink_Box(image, 1) == image.rect());
  EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::black));
}

// Draws the point glyph at angle 0 (to the right) about (200, 200), R 120.
QImage Glyph_Image(double speed, int show_degrees, int mode = 1, TCopyMode* left_mode = nullptr) {
  QImage image = New_Bitmap(400, 400);
  TCanvas canvas(image);
  Canvas_Point_Glyph(TGlyphPoint{"L", 17, speed}, 200, 200, 120, 0, canvas, 20, Color_Blue, mode, show_degrees);
  if (left_mode) *left_mode = canvas.copy_mode;
  canvas.Painter().end();
  return image;
}

// The mean x of the pixels that differ between two images; -1 when none do.
double Difference_X(const QImage& a, const QImage& b) {
  double sum = 0;
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) {
        sum += x;
        ++n;
      }
    }
  }
  return n ? sum / n : -1;
}

TEST_F(CanvasPrimsTest, PointGlyphAddsDegreeOutsideAndRetrogradeMarkInside) {
  // Just the glyph, as a bold centred text at the polar point.
  QImage glyph_only = New_Bitmap(400, 400);
  {
    TCanvas canvas(glyph_only);
    Canvas_Polar_Text(200, 200, 120, 0, "L", TFontChoice{Glyph_Font_Name, 20, Font_Bold, Color_Blue}, canvas, 1);
  }
  const QImage retro_hidden = Glyph_Image(-0.5, 1);
  const QImage direct_shown = Glyph_Image(0.5, 0);
  const QImage retro_shown = Glyph_Image(-0.5, 0);
  EXPECT_EQ(retro_hidden, glyph_only) << "Show_Degrees 1 draws only the glyph";
  EXPECT_EQ(Glyph_Image(0.5, 1), glyph_only);
  // The degree goes outside: at radius 120 + 26 = 146, i.e. x = 346.
  const double degree_x = Difference_X(direct_shown, glyph_only);
  EXPECT_GT(degree_x, 330);
  EXPECT_LT(degree_x, 362);
  // The retrograde mark goes inside: at radius 120 - 20 = 100, i.e. x = 300.
  const double mark_x = Difference_X(retro_shown, direct_shown);
  EXPECT_GT(mark_x, 285);
  EXPECT_LT(mark_x, 315);
}

// The three parts of a point glyph in their own fonts: the glyph bold at the
// full size on the point, the degree regular at 0.7 of it (14) on radius R + 26, the
// retrograde mark regular at 0.6 of it (12) on radius R - 20, all at the same
// angle.
TEST_F(CanvasPrimsTest, PointGlyphPartsHaveTheirOwnSizesStylesAndRadii) {
  const double angle = 200;
  QImage drawn = New_Bitmap(400, 400);
  {
    TCanvas canvas(drawn);
    Canvas_Point_Glyph(TGlyphPoint{"L", 17, -0.5}, 200, 200, 120, angle, canvas, 20, Color_Blue, 1, 0);
  }
  QImage separate = New_Bitmap(400, 400);
  {
    TCanvas canvas(separate);
    Canvas_Polar_Text(200, 200, 120, angle, "L", TFontChoice{Glyph_Font_Name, 20, Font_Bold, Color_Blue}, canvas, 1);
    Canvas_Polar_Text(200, 200, 146, angle, "17", TFontChoice{Glyph_Font_Name, 14, Font_Regular, Color_Blue}, canvas,
                      1);
    Canvas_Polar_Text(200, 200, 100, angle, Glyph_Char(Retrograde_Mark_Code),
                      TFontChoice{Glyph_Font_Name, 12, Font_Regular, Color_Blue}, canvas, 1);
  }
  EXPECT_EQ(drawn, separate);
}

TEST_F(CanvasPrimsTest, PointGlyphLeavesTheCopyModeItSet) {
  TCopyMode left = TCopyMode::Copy;
  Glyph_Image(0.5, 0, 1, &left);
  EXPECT_EQ(left, TCopyMode::And);
  Glyph_Image(0.5, 0, 2, &left);
  EXPECT_EQ(left, TCopyMode::Copy);
}

TEST_F(CanvasPrimsTest, PointGlyphOfAChartReadsItsPointAndTheDegreeSwitch) {
  Reset_Mainvar7();
  TChartPoints points{};
  points[4].SignDeg1 = 17;  // point 5, Mars
  points[4].Speed = -0.3;
  auto draw = [&points](int p) {
    QImage image = New_Bitmap(400, 400);
    TCanvas canvas(image);
    Canvas_Point_Glyph(points, 200, 200, 120, 0, p, canvas, 20, Color_Blue, 1);
    canvas.Painter().end();
    return image;
  };
  auto reference = [](int show_degrees) {
    QImage image = New_Bitmap(400, 400);
    TCanvas canvas(image);
    Canvas_Point_Glyph(TGlyphPoint{Glyph_Char(Point_Glyphs[5]), 17, -0.3}, 200, 200, 120, 0, canvas, 20, Color_Blue,
                       1, show_degrees);
    canvas.Painter().end();
    return image;
  };
  Mainvar7().Settings.Show_Degrees = 0;
  EXPECT_EQ(draw(5), reference(0));
  Mainvar7().Settings.Show_Degrees = 1;
  EXPECT_EQ(draw(5), reference(1));
  EXPECT_EQ(draw(0), New_Bitmap(400, 400)) << "no point 0";
  EXPECT_EQ(draw(54), New_Bitmap(400, 400));
  Reset_Mainvar7();
}

TEST(GlyphChar, IsTheCodePageCharacter) {
  EXPECT_EQ(Glyph_Char(Retrograde_Mark_Code), QString(QChar(0x0406)));
  EXPECT_EQ(Glyph_Char(0x4C), QString("L"));
  EXPECT_EQ(Glyph_Char(0xB4), QString(QChar(0x0491)));
}

}  // namespace
