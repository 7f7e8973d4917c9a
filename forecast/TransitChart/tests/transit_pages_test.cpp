// The printed pages of the transit program on the recording printer: the
// header, the aspect and distance pages in both modes, the ephemeris page
// with its star page, and the chart page of the transits inside the natal
// wheel. The charts are fixed by hand, so the pages do not depend on the
// ephemeris.
#include <gtest/gtest.h>

#include <cmath>

#include "chart_fixture.h"
#include "message_box.h"
#include "print_prims.h"
#include "printed_text.h"
#include "printer.h"
#include "transit_pages.h"

namespace {

using chart_fixture::Fixed_Chart;
using chart_fixture::Fixed_Settings;

class TransitPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart_fixture::Load_Glyph_Font();
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    const chart_fixture::TChart natal = Fixed_Chart();
    chart_fixture::TChart transit = Fixed_Chart();
    // The transits: every point 40 degrees on, the cusps 25 on.
    for (int e = 0; e <= 42; ++e) chart_fixture::Set_Longitude(transit.points[e], std::fmod(natal.points[e].Longitude + 40, 360.0), natal.points[e].Speed);
    for (int k = 1; k <= 12; ++k) {
      transit.cusps[k] = std::fmod(natal.cusps[k] + 25, 360.0);
      chart_fixture::Set_Longitude(transit.points[kVertexEntry + k], transit.cusps[k], 0);
    }
    for (int e = 0; e < 44; ++e) transit.points[e].House = chart_fixture::House_Of(transit.cusps, transit.points[e].Longitude);
    v.Points_1 = transit.points;
    v.Cusps_1 = transit.cusps;
    v.Points_2 = natal.points;
    v.Cusps_2 = natal.cusps;
    // Own aspects: a square Sun-Moon, applying. Cross: transit Sun trine
    // natal Mars, separating; transit Moon conjunct natal Venus.
    v.Aspects_1 = TAspectMatrix{};
    chart_fixture::Set_Aspect(v.Aspects_1, 1, 2, 90, kPhaseApplying);
    v.Aspects_3 = TAspectMatrix{};
    v.Aspects_3[0][4] = TAspectCell{120, kPhaseSeparating};
    v.Aspects_3[1][3] = TAspectCell{0, kPhaseApplying};
    for (int e = 0; e <= 42; ++e) v.Return_Natal_Houses[e] = chart_fixture::House_Of(v.Cusps_2, v.Points_1[e].Longitude);
    v.Settings = Fixed_Settings(0);
    v.Settings.Print_Kind = 2;
    v.Settings.House_System = 0;
    v.Person_2.PersonName = "Иванова Анна";
    v.Person_2.DateText = "15.06.1990";
    v.Person_2.TimeText = "12:30:00";
    v.Person_2.PlaceName = "Москва";
    v.Person_1.PersonName = "ТРАНЗИТЫ на:        ";
    v.Person_1.DateText = "13.12.2026";
    v.Person_1.TimeText = "21:40:00";
    v.Person_1.PlaceName = "Новосибирск";
  }

  // The text printed at (x, y), or null / empty.
  const TPrintRecord* At(double x, double y) const { return printed_text::Text_At(printer, x, y); }
  QString Text_At(double x, double y) const { return printed_text::Text_Or_Empty(printer, x, y); }

  TRecordingPrinter printer;
  TMessageRecorder messages;
};

TEST_F(TransitPagesTest, HeaderNamesTheNatalAndTheTransitRecords) {
  ASSERT_TRUE(Print_Transit_Aspects_Page(0, Mainvar7().Aspects_3));
  const QString title = QStringLiteral("ТРАНЗИТНЫЕ АСПЕКТЫ");
  EXPECT_EQ(Text_At(19.2 - 0.24 * title.size(), 0), title);
  EXPECT_EQ(Text_At(1, 0.7), QStringLiteral("Иванова Анна"));
  EXPECT_EQ(Text_At(7, 0.7), QStringLiteral("15.06.1990   12:30:00  Москва"));
  EXPECT_EQ(Text_At(1, 1.1), QStringLiteral("ТРАНЗИТЫ на:"));
  EXPECT_EQ(Text_At(7, 1.1), QStringLiteral("13.12.2026   21:40:00  Новосибирск"));
  EXPECT_TRUE(At(7, 1.1)->font.style & Font_Italic);
  int rules = 0;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Line))
    if ((std::fabs(r.y1 - 0.45) < 0.01 || std::fabs(r.y1 - 0.5) < 0.01) && std::fabs(r.x2 - 19.0) < 0.01) ++rules;
  EXPECT_EQ(rules, 2);
}

TEST_F(TransitPagesTest, AspectPageModes) {
  const TMainvar7& v = Mainvar7();
  const QString square = Glyph_Char(Aspect_Glyphs[90]), trine = Glyph_Char(Aspect_Glyphs[120]);
  // Mode 0 prints the transit chart's own matrix whatever matrix is passed:
  // the square at column 2 (Moon), row 1 (Sun), red (applying).
  ASSERT_TRUE(Print_Transit_Aspects_Page(0, v.Aspects_3));
  EXPECT_EQ(Text_At(6.0, 1.8), QStringLiteral("Аспекты планет и точек транзитов"));
  EXPECT_EQ(Text_At(4.5, 2.4), QStringLiteral("По горизонтали и по вертикали - планеты транзитов"));
  ASSERT_EQ(Text_At(2.55, 3.8), square);
  EXPECT_EQ(At(2.55, 3.8)->font.color, Color_Red);
  EXPECT_TRUE(Text_At(4.2, 3.8).isEmpty());
  // Row heads: glyphs to 31, then the cusp numerals at y + 0.05.
  EXPECT_EQ(Text_At(1.2, 3.8 + 0.52 * 31 + 0.05), QStringLiteral("   I"));
  printer.Clear();

  // Mode 1: the cross matrix, rows transit, columns natal; the trine blue.
  ASSERT_TRUE(Print_Transit_Aspects_Page(1, v.Aspects_3));
  EXPECT_NE(printer.Find_Text(QStringLiteral("ВЗАИМНЫЕ АСПЕКТЫ")), nullptr);
  EXPECT_EQ(Text_At(6.0, 1.8), QStringLiteral("Взаимные аспекты планет и точек "));
  ASSERT_EQ(Text_At(2.0 + 0.55 * 4, 3.8), trine);
  EXPECT_EQ(At(2.0 + 0.55 * 4, 3.8)->font.color, Color_Blue);
  EXPECT_TRUE(Text_At(2.55, 3.8).isEmpty());
  // The frame closes at 26.56.
  bool bottom = false;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Line))
    if (std::fabs(r.y1 - 26.56) < 0.01 && std::fabs(r.y2 - 26.56) < 0.01 && r.pen.width == 2) bottom = true;
  EXPECT_TRUE(bottom);
  printer.Clear();

  // A black-and-white printer prints every glyph black.
  Mainvar7().Settings.Print_Kind = 0;
  ASSERT_TRUE(Print_Transit_Aspects_Page(1, v.Aspects_3));
  EXPECT_EQ(At(2.0 + 0.55 * 4, 3.8)->font.color, Color_Black);
}

TEST_F(TransitPagesTest, DistancePageModes) {
  const TMainvar7& v = Mainvar7();
  const auto cell = [](int j, int k) { return std::pair{2.0 + 0.55 * (j - 1) - 0.1, 4.3 + 0.52 * (k - 1) + 0.2}; };
  const auto distance = [](double a, double b) {
    double d = std::fabs(a - b);
    return QString::asprintf("%5.1f", d > 180 ? 360 - d : d);
  };
  // Mode 0: transit against transit, the diagonal blank.
  ASSERT_TRUE(Print_Transit_Distances_Page(v.Points_1, v.Points_2, 0));
  EXPECT_NE(printer.Find_Text(QStringLiteral("АСПЕКТЫ ТРАНЗИТОВ")), nullptr);
  EXPECT_EQ(Text_At(5.2, 2.9), QStringLiteral("По горизонтали и по вертикали - планеты транзитов"));
  auto [x, y] = cell(1, 1);
  EXPECT_TRUE(Text_At(x, y).isEmpty());
  std::tie(x, y) = cell(1, 2);
  EXPECT_EQ(Text_At(x, y), distance(v.Points_1[1].Longitude, v.Points_1[0].Longitude));
  EXPECT_EQ(At(x, y)->font.size, 6);
  // The cusp numerals of the rows at y + 0.1.
  EXPECT_EQ(Text_At(1.2, 4.3 + 0.52 * 31 + 0.1), QStringLiteral("   I"));
  printer.Clear();

  // Mode 1: transit rows against natal columns; the diagonal filled.
  ASSERT_TRUE(Print_Transit_Distances_Page(v.Points_1, v.Points_2, 1));
  EXPECT_EQ(Text_At(4.5, 2.9), QStringLiteral("По горизонтали - планеты радикса, по вертикали - транзитов"));
  std::tie(x, y) = cell(1, 1);
  EXPECT_EQ(Text_At(x, y), QStringLiteral(" 40.0"));
  std::tie(x, y) = cell(5, 2);
  EXPECT_EQ(Text_At(x, y), distance(v.Points_1[1].Longitude, v.Points_2[4].Longitude));
}

TEST_F(TransitPagesTest, EphemerisPageOfBothChartsAndTheStarPage) {
  TMainvar7& v = Mainvar7();
  v.Return_Natal_Houses[0] = 12;
  v.Points_1[0].Declination = 12.5;
  v.Points_1[10].Declination = 3.0;  // Chiron: the printed declinations stop at Pluto
  v.Points_2[10].Declination = 3.0;
  v.Star_Table_1 = TStarTable{};
  for (auto& row : v.Star_Table_1) row[1] = " ";
  v.Star_Table_1[1] = {"", "Солнце", "15@30", "16@00", "Алголь", "Персей", "2", "Сатурн", "", ""};
  v.Star_Table_1[2] = {"", "Луна", "10A02", "10A10", "Альциона", "Телец", "3", "Луна", "", ""};
  messages.Answer_Next(TMsgAnswer::No);
  ASSERT_TRUE(Print_Transit_Ephemeris_Page(v.Points_1, v.Points_2));
  EXPECT_EQ(printer.Of(TPrintOp::Begin).size(), 1u);
  EXPECT_TRUE(messages.Contains(QStringLiteral("  Эфемериды неподвижных звезд печатать?  ")));
  EXPECT_EQ(Text_At(4.9, 2.2), QStringLiteral("Эфемериды планет и точек транзитов и радикса"));
  for (int l : {1, 31, 32, 43}) EXPECT_EQ(Text_At(1.7, 4.3 + 0.5 * (l - 1)), QString::fromUtf8(Point_Names[l - 1].data(), static_cast<int>(Point_Names[l - 1].size()))) << l;
  // A transit point in natal house 12: "12" in the last column; the cusp
  // rows give the houses of the transit cusps among the natal cusps.
  EXPECT_EQ(Text_At(18.4, 4.3), QStringLiteral("12"));
  EXPECT_EQ(Text_At(18.4, 4.3 + 0.5 * 31), QString::asprintf("%2d", v.Return_Natal_Houses[31]));
  // Mercury is retrograde in both charts.
  EXPECT_EQ(Text_At(7.9, 4.3 + 0.5 * 2 + 0.1), QStringLiteral("R"));
  EXPECT_EQ(Text_At(14.0, 4.3 + 0.5 * 2 + 0.1), QStringLiteral("R"));
  EXPECT_EQ(Text_At(14.0, 4.3 + 0.1), QStringLiteral(" "));
  // Declinations of rows 1..10 only.
  EXPECT_FALSE(Text_At(16.0, 4.3).isEmpty());
  EXPECT_TRUE(Text_At(16.0, 4.3 + 0.5 * 10).isEmpty());
  EXPECT_TRUE(Text_At(9.9, 4.3 + 0.5 * 10).isEmpty());

  // "Yes": the star page as a second job with the two filled rows.
  printer.Clear();
  messages.Clear();
  ASSERT_TRUE(Print_Transit_Ephemeris_Page(v.Points_1, v.Points_2));
  ASSERT_EQ(printer.Of(TPrintOp::Begin).size(), 2u);
  EXPECT_EQ(Text_At(8.6, 3.9), QStringLiteral("Алголь"));
  EXPECT_EQ(Text_At(8.6, 4.4), QStringLiteral("Альциона"));
  EXPECT_TRUE(Text_At(8.6, 4.9).isEmpty());
  // The frame closes under the last row: 3.6 + 0.5 (n + 1).
  bool bottom = false;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Line))
    if (r.page == printer.Of(TPrintOp::Line).back().page && std::fabs(r.y1 - 5.1) < 0.01 && r.pen.width == 2) bottom = true;
  EXPECT_TRUE(bottom);
}

TEST_F(TransitPagesTest, EmptyStarTableGivesTheFrameAndHeadingsOnly) {
  TMainvar7& v = Mainvar7();
  for (auto& row : v.Star_Table_1) row[1] = " ";
  ASSERT_TRUE(Print_Transit_Ephemeris_Page(v.Points_1, v.Points_2));
  ASSERT_EQ(printer.Of(TPrintOp::Begin).size(), 2u);
  EXPECT_EQ(Text_At(9.3, 2.9), QStringLiteral("Звезда"));
  EXPECT_TRUE(Text_At(1.2, 3.9).isEmpty());
}

class TransitChartPageTest : public TransitPagesTest {
 protected:
  bool Print() {
    const TMainvar7& v = Mainvar7();
    return Print_Transit_Chart_Page(v.Points_1, v.Points_2, v.Person_1, v.Person_2, v.Cusps_1, v.Cusps_2, v.Aspects_3,
                                    v.Settings);
  }
  // Lines drawn between two points of the circle R5 (the chords).
  std::vector<TPrintRecord> Chords() const {
    const double w = 20.0, cx = w / 2, cy = w / 2 + 1.3;
    const double r5 = w / 2 - 0.8 - 0.8 - 2.3 - 0.8 - 2.3;
    return printed_text::Chords_On_Circle(printer, cx, cy, r5);
  }
};

TEST_F(TransitChartPageTest, ColourPrinterDrawsColouredChordsAndNoConjunction) {
  ASSERT_TRUE(Print());
  EXPECT_NE(printer.Find_Text(QStringLiteral("ТРАНЗИТНАЯ КАРТА + РАДИКС")), nullptr);
  // The ring of a colour printer.
  const auto ellipses = printer.Of(TPrintOp::Ellipse);
  ASSERT_FALSE(ellipses.empty());
  EXPECT_EQ(ellipses.front().brush.color, TColor{15920554});
  // One chord: the trine, in the colour of its group and Print_Kind wide;
  // the conjunction draws none.
  const auto chords = Chords();
  ASSERT_EQ(chords.size(), 1u);
  EXPECT_EQ(chords[0].pen.color, static_cast<TColor>(Mainvar7().Settings.Aspect_Colours[1]));
  EXPECT_EQ(chords[0].pen.width, 2);
  // The legend and the ephemeris block.
  EXPECT_EQ(Text_At(1, 19.75), QStringLiteral("дома и планеты транзитов"));
  EXPECT_EQ(Text_At(15.3, 19.7), QStringLiteral("Взаимные аспекты"));
}

TEST_F(TransitChartPageTest, BlackAndWhitePrinterYellowRingBlackLines) {
  TMainvar7& v = Mainvar7();
  v.Settings.Print_Kind = 0;
  v.Aspects_3[2][5] = TAspectCell{90, kPhaseApplying};
  ASSERT_TRUE(Print());
  EXPECT_EQ(printer.Of(TPrintOp::Ellipse).front().brush.color, TColor{65535});
  const auto chords = Chords();
  ASSERT_EQ(chords.size(), 2u);
  for (const auto& c : chords) {
    EXPECT_EQ(c.pen.color, Color_Black);
    EXPECT_EQ(c.pen.width, 1);
  }
  // The trine solid, the square dotted.
  EXPECT_EQ(chords[0].pen.style, TPenStyle::Solid);
  EXPECT_EQ(chords[1].pen.style, TPenStyle::Dot);
  // Every transit glyph black too.
  for (const TPrintRecord& r : printer.Of(TPrintOp::Text)) EXPECT_NE(r.font.color, Color_Red) << r.text.toStdString();
}

// The cusp numerals of both rings are the labels with their leading
// blanks, as the ephemeris block's cusp column prints them.
TEST_F(TransitChartPageTest, CuspNumeralsKeepTheirLeadingBlanks) {
  ASSERT_TRUE(Print());
  int padded = 0, bare = 0;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Text)) {
    if (r.font.name != QStringLiteral("Arial") || r.font.size != 11) continue;
    if (r.text == QStringLiteral("  XII")) ++padded;
    if (r.text == QStringLiteral("XII")) ++bare;
  }
  EXPECT_EQ(padded, 2);  // the natal and the transit cusp XII
  EXPECT_EQ(bare, 0);
}

TEST_F(TransitChartPageTest, HiddenPointsLoseGlyphsAndChordsButKeepTheirRows) {
  TMainvar7& v = Mainvar7();
  v.Settings.Shown_Point_Set.reset(1);  // the Sun: the trine's transit point
  ASSERT_TRUE(Print());
  EXPECT_TRUE(Chords().empty());
  int sun_glyphs = 0;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Text))
    if (r.text == Glyph_Char(Point_Glyphs[1]) && r.font.size == 15) ++sun_glyphs;
  EXPECT_EQ(sun_glyphs, 0);
  // The ephemeris block keeps the Sun's row; points 19.. have none.
  EXPECT_NE(printer.Find_Text(QStringLiteral("Солнце")), nullptr);
  EXPECT_NE(printer.Find_Text(QStringLiteral("Крест Судьбы")), nullptr);
  EXPECT_EQ(printer.Find_Text(QStringLiteral("Церера")), nullptr);
  EXPECT_EQ(printer.Find_Text(QStringLiteral("Вертекс")), nullptr);
}

TEST_F(TransitChartPageTest, MirroredStylesMirrorTheWheel) {
  // The Aries glyph stands 4 degrees beside its line, toward increasing
  // longitude: styles 0 and 2 draw the same wheel mirrored about the
  // vertical through the centre, the glyph on the same height.
  const auto aries = [&](int style) {
    printer.Clear();
    Mainvar7().Settings.Chart_Style = style;
    EXPECT_TRUE(Print());
    for (const TPrintRecord& r : printer.Of(TPrintOp::Text))
      if (r.text == Glyph_Char(Sign_Glyphs[1]) && r.font.size == 13) return QPointF(r.x1, r.y1);
    return QPointF();
  };
  const QPointF direct = aries(0), mirrored = aries(2);
  // The text's corner lies up and left of its centre by the same amount.
  const double shift = 13 * 0.01764;
  EXPECT_NEAR(direct.y(), mirrored.y(), 0.01);
  EXPECT_NEAR((direct.x() + shift - 10.0) + (mirrored.x() + shift - 10.0), 0.0, 0.01);
  EXPECT_GT(std::fabs(direct.x() + shift - 10.0), 1.0);
}


// No printed point name runs into the glyph or the position printed after
// it on its line.
TEST_F(TransitChartPageTest, PointNamesKeepClearOfWhatFollowsThem) {
  const TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Print());
  EXPECT_EQ(printed_text::Names_Running_Into_Neighbours(printer), std::vector<std::string>{}) << "chart page";
  printer.records.clear();
  ASSERT_TRUE(Print_Transit_Ephemeris_Page(v.Points_1, v.Points_2));
  EXPECT_EQ(printed_text::Names_Running_Into_Neighbours(printer), std::vector<std::string>{}) << "ephemeris page";
}

}  // namespace
