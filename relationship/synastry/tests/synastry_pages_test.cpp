// The synastry's printed pages on the recording printer: the header lines,
// the cells of the glyph and distance pages by A's row and B's column, what
// the ephemeris page prints for which rows, and the chart page's rings,
// glyph colours and tables.
#include "synastry_pages.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <cmath>

#include "chart.h"
#include "chart_test_support.h"
#include "message_box.h"
#include "notifier.h"
#include "positions.h"
#include "print_prims.h"
#include "printed_text.h"
#include "printer.h"
#include "qt_text.h"
#include "qt_test_app.h"
#include "settings_file.h"
#include "synastry_calc.h"

namespace {

// Positions come back from the recording printer's pixels (240 per cm):
// one pixel is the tolerance.
constexpr double kPixel = 1.0 / 240 + 1e-9;

class SynastryPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Settings = Default_Settings("SynChief");
    v.Person_2 = chart_test::Moscow_1990_Person();
    v.Person_3 = chart_test::Moscow_1990_Person("F");
    v.Person_3.PersonName = "Петров Сергей";
    v.Person_3.PlaceName = "Санкт-Петербург";
    v.Person_3.DateText = "03.09.1975";
    v.Person_3.TimeText = "17:30:00";
    v.Person_3.Coords = chart_test::Place(30, 19, true, 59, 57, true);
    v.Person_3.DayNumber = chart_test::Day_Number(3, 9, 1975, 14.5);
    Compute_Synastry_Charts(v);
  }

  // The text printed with its corner at (x, y), or null.
  const TPrintRecord* Text_At(double x, double y) const {
    for (const TPrintRecord& r : printer.records)
      if (r.op == TPrintOp::Text && std::fabs(r.x1 - x) < kPixel && std::fabs(r.y1 - y) < kPixel) return &r;
    return nullptr;
  }
  int Count_Text(const QString& text) const {
    int n = 0;
    for (const TPrintRecord& r : printer.Of(TPrintOp::Text)) n += r.text == text;
    return n;
  }

  static double Col_X(int l) { return 2.0 + 0.55 * (l - 1); }
  static double Row_Y(int m) { return 3.8 + 0.52 * (m - 1); }

  const TSynastryType& chief = *Find_Synastry_Type("NP");
  TNoticeRecorder notices;
  TRecordingPrinter printer;
};

TEST_F(SynastryPagesTest, HeaderNamesBothPersonsInTheirColumns) {
  const TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Print_Synastry_Glyph_Page(v.Points_2, v.Points_3, v.Aspects_4, chief, QStringLiteral("АСПЕКТЫ СИНАСТРИИ")));
  EXPECT_EQ(printer.jobs_begun, 1);
  EXPECT_EQ(printer.jobs_ended, 1);
  const TPrintRecord* title = printer.Find_Text(QStringLiteral("АСПЕКТЫ СИНАСТРИИ"));
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->x1, 19.2 - 0.245 * 17, kPixel);
  EXPECT_NEAR(title->y1, 0.0, kPixel);
  const TPrintRecord* a = Text_At(1, 0.7);
  const TPrintRecord* b = Text_At(1, 1.1);
  ASSERT_TRUE(a && b);
  // Name from column 1, date from 39, time from 51, place from 61.
  EXPECT_EQ(a->text, QStringLiteral("Иванова Анна").leftJustified(38) + QStringLiteral("15.06.1990  12:30:00  Москва"));
  EXPECT_EQ(b->text.mid(38, 10), QStringLiteral("03.09.1975"));
  EXPECT_EQ(b->text.mid(60), QStringLiteral("Санкт-Петербург"));
  EXPECT_TRUE(a->font.style & Font_Bold);
}

// Glyph page: the cell of A's row m and B's column l is cross[m - 1][l - 1];
// a conjunction prints, no aspect stays empty; the rows of the cusps carry
// Roman numerals.
TEST_F(SynastryPagesTest, GlyphPageCellsByAsRowAndBsColumn) {
  TAspectMatrix cross{};
  cross[0][1].AspectIndex = 90;   // A's Sun square B's Moon
  cross[1][0].AspectIndex = 0;    // A's Moon conjunct B's Sun
  cross[31][4].AspectIndex = 120; // A's cusp I trine B's Mars
  const TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Print_Synastry_Glyph_Page(v.Points_2, v.Points_3, cross, chief, QStringLiteral("T")));
  const struct {
    int row, col;
    std::uint32_t code;
  } cells[] = {{1, 2, 90}, {2, 1, 0}, {32, 5, 120}};
  for (const auto& c : cells) {
    const TPrintRecord* r = Text_At(Col_X(c.col), Row_Y(c.row));
    ASSERT_NE(r, nullptr) << c.row << "," << c.col;
    EXPECT_EQ(r->text, Glyph_Char(Aspect_Glyphs[c.code]));
    EXPECT_EQ(r->font.size, 15);
  }
  EXPECT_EQ(Text_At(Col_X(1), Row_Y(1)), nullptr);  // 255: empty
  ASSERT_NE(Text_At(1.2, Row_Y(32) + 0.15), nullptr);
  EXPECT_EQ(Text_At(1.2, Row_Y(32) + 0.15)->text, QStringLiteral("   I"));
  EXPECT_EQ(Text_At(1.2, Row_Y(43) + 0.15)->text, QStringLiteral(" XII"));
  EXPECT_NE(printer.Find_Text(QStringLiteral("Взаимные аспекты планет и точек синастрии")), nullptr);
  EXPECT_NE(printer.Find_Text(QStringLiteral("По вертикали - планеты начальника, по горизонтали - планеты подчиненного")),
            nullptr);
}

// Glyph page colours: every glyph blue on a colour printer whatever its
// phase, black on a black-and-white one.
TEST_F(SynastryPagesTest, GlyphPageIsBlueInColourAndBlackOtherwise) {
  TAspectMatrix cross{};
  cross[0][1] = {90, kPhaseApplying};
  cross[1][0] = {120, kPhaseSeparating};
  cross[2][2] = {0, kPhaseExact};
  const TMainvar7& v = Mainvar7();
  for (int kind : {1, 2, 0}) {
    Mainvar7().Settings.Print_Kind = kind;
    printer.Clear();
    ASSERT_TRUE(Print_Synastry_Glyph_Page(v.Points_2, v.Points_3, cross, chief, QStringLiteral("T")));
    for (const auto& [row, col] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{3, 3}}) {
      const TPrintRecord* r = Text_At(Col_X(col), Row_Y(row));
      ASSERT_NE(r, nullptr) << kind << ": " << row << "," << col;
      EXPECT_EQ(r->font.color, kind == 0 ? Color_Black : Color_Blue) << kind << ": " << row << "," << col;
    }
  }
}

// Distance page of two identical persons: 0.0 down the diagonal of the 31
// point columns.
TEST_F(SynastryPagesTest, DistancePageOfOnePersonTwiceHasAZeroDiagonal) {
  TMainvar7& v = Mainvar7();
  v.Person_3 = v.Person_2;
  Compute_Synastry_Charts(v);
  ASSERT_TRUE(Print_Synastry_Distance_Page(v.Points_2, v.Points_3, v.Aspects_4, chief, QStringLiteral("T")));
  for (int m = 1; m <= 31; ++m) {
    const TPrintRecord* r = Text_At(Col_X(m) - 0.1, Row_Y(m) + 0.2);
    ASSERT_NE(r, nullptr) << m;
    EXPECT_EQ(r->text, QStringLiteral("  0.0")) << m;
  }
  const double d = chart_test::Arc_Diff(v.Points_2[0].Longitude, v.Points_3[1].Longitude);
  EXPECT_EQ(Text_At(Col_X(2) - 0.1, Row_Y(1) + 0.2)->text, QString::asprintf("%5.1f", d));
  EXPECT_NE(printer.Find_Text(QStringLiteral("Угловые расстояния между планетами синастрии")), nullptr);
}

// Ephemeris page: declinations for the first ten points, speeds and the
// retrograde mark for the 30 point types, own houses to the Vertex, the
// houses in the other's chart on all 43 rows.
TEST_F(SynastryPagesTest, EphemerisPagePrintsEachColumnForItsRows) {
  TMainvar7& v = Mainvar7();
  v.Houses_A_In_B[42] = 7;
  v.Houses_B_In_A[42] = 11;
  ASSERT_TRUE(Print_Synastry_Ephemeris_Page(v.Points_2, v.Points_3, v.Houses_A_In_B, v.Houses_B_In_A, chief,
                                            QStringLiteral("ЭФЕМЕРИДЫ СИНАСТРИИ")));
  const auto row_y = [](int m) { return 4.1 + 0.5 * (m - 1); };
  // Declination columns: A 8.5, B 15.6.
  for (int m : {1, 10}) EXPECT_NE(Text_At(8.5, row_y(m)), nullptr) << m;
  for (int m : {11, 31}) EXPECT_EQ(Text_At(8.5, row_y(m)), nullptr) << m;
  // Speed columns: A 6.85.
  EXPECT_NE(Text_At(6.85, row_y(30)), nullptr);
  EXPECT_EQ(Text_At(6.85, row_y(31)), nullptr);
  // Own house: A at 9.8 + 0.33 up to the Vertex; in the other's chart on every row.
  EXPECT_NE(Text_At(10.13, row_y(31)), nullptr);
  EXPECT_EQ(Text_At(10.13, row_y(32)), nullptr);
  ASSERT_NE(Text_At(11.15, row_y(43)), nullptr);
  EXPECT_EQ(Text_At(11.15, row_y(43))->text, QStringLiteral(" 7"));
  EXPECT_EQ(Text_At(18.25, row_y(43))->text, QStringLiteral("11"));
  EXPECT_NE(printer.Find_Text(QStringLiteral("Эфемериды начальника")), nullptr);
  EXPECT_NE(printer.Find_Text(QStringLiteral("Эфемериды подчиненного")), nullptr);
  EXPECT_EQ(Count_Text(QStringLiteral("партн.")), 2);
  // A retrograde point of A has its mark after the longitude.
  for (int m = 1; m <= 30; ++m) {
    const bool retro = v.Points_2[static_cast<std::size_t>(m - 1)].Speed < 0;
    EXPECT_EQ(Text_At(4.7 + 1.65, row_y(m)) != nullptr, retro) << m;
  }
}

// Chart page: the band, both persons' glyphs (B's red on a colour printer,
// black on a black-and-white one), chords by the printer kind, the legend
// by the type, the ephemeris boxes and the cusps.
TEST_F(SynastryPagesTest, ChartPageByPrinterKind) {
  TMainvar7& v = Mainvar7();
  for (int kind : {0, 1, -1}) {
    printer.Clear();
    v.Settings.Print_Kind = kind;
    ASSERT_TRUE(Print_Synastry_Chart_Page(v.Points_2, v.Points_3, v.Cusps_2, v.Cusps_3, v.Aspects_4, chief,
                                          QStringLiteral("СИНАСТРИЧЕСКИЙ ГОРОСКОП")));
    int red = 0, dotted = 0;
    for (const TPrintRecord& r : printer.Of(TPrintOp::Text)) red += r.font.color == Color_Red;
    for (const TPrintRecord& r : printer.Of(TPrintOp::Line)) dotted += r.pen.style == TPenStyle::Dot;
    // One red glyph per shown point of B.
    int shown_b = 0;
    for (int p = 1; p <= 31; ++p) shown_b += v.Settings.Shown_Point_Set.test(static_cast<std::size_t>(p));
    ASSERT_GT(shown_b, 10);
    EXPECT_EQ(red, kind > 0 ? shown_b : 0) << kind;
    if (kind == 0) EXPECT_GT(dotted, 0);
    if (kind < 0) EXPECT_EQ(dotted, 0);
    EXPECT_NE(printer.Find_Text(QStringLiteral("Внешнее кольцо - ")), nullptr);
    EXPECT_EQ(Count_Text(QStringLiteral("начальника")), 4);  // legend, both tables' heads, cusp table
    EXPECT_NE(printer.Find_Text(QStringLiteral("Дома: Плацидуса")), nullptr);
  }
}

// The four pages as PDF files to look at (ORVALIS_SCREENSHOTS=<folder>);
// without the variable nothing is printed.
TEST_F(SynastryPagesTest, PagesAsPdfFilesToLookAt) {
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  if (shots.isEmpty()) GTEST_SKIP() << "ORVALIS_SCREENSHOTS not set";
  ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf")), 0);
  TMessageRecorder boxes;  // each PDF file is announced in a box
  TQtPrinter pdf(TQtPrinter::TTarget::Pdf);
  TPrinterOverride use(pdf);
  Set_Print_Output_Folder(shots);
  TMainvar7& v = Mainvar7();
  v.Settings.Print_Kind = 1;
  EXPECT_TRUE(Print_Synastry_Chart_Page(v.Points_2, v.Points_3, v.Cusps_2, v.Cusps_3, v.Aspects_4, chief,
                                        QStringLiteral("СИНАСТРИЧЕСКИЙ ГОРОСКОП")));
  EXPECT_TRUE(Print_Synastry_Glyph_Page(v.Points_2, v.Points_3, v.Aspects_4, chief, QStringLiteral("АСПЕКТЫ СИНАСТРИИ")));
  EXPECT_TRUE(Print_Synastry_Distance_Page(v.Points_2, v.Points_3, v.Aspects_4, chief, QStringLiteral("АСПЕКТЫ СИНАСТРИИ")));
  EXPECT_TRUE(Print_Synastry_Ephemeris_Page(v.Points_2, v.Points_3, v.Houses_A_In_B, v.Houses_B_In_A, chief,
                                            QStringLiteral("ЭФЕМЕРИДЫ СИНАСТРИИ")));
}


// No printed point name runs into the glyph or the position printed after
// it on its line.
TEST_F(SynastryPagesTest, PointNamesKeepClearOfWhatFollowsThem) {
  ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf")), 0);
  TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Print_Synastry_Chart_Page(v.Points_2, v.Points_3, v.Cusps_2, v.Cusps_3, v.Aspects_4, chief,
                                        QStringLiteral("T")));
  EXPECT_EQ(printed_text::Names_Running_Into_Neighbours(printer), std::vector<std::string>{}) << "chart page";
  printer.records.clear();
  ASSERT_TRUE(Print_Synastry_Ephemeris_Page(v.Points_2, v.Points_3, v.Houses_A_In_B, v.Houses_B_In_A, chief,
                                            QStringLiteral("T")));
  EXPECT_EQ(printed_text::Names_Running_Into_Neighbours(printer), std::vector<std::string>{}) << "ephemeris page";
}

}  // namespace

// The chart page draws every cross aspect whose points and kind are shown,
// applying, exact and separating alike: the page has no phase filter (the
// choice of applying or separating aspects is not asked for here, as on the
// screen bi-wheel).
TEST_F(SynastryPagesTest, ChartPageChordsIgnoreThePhaseChoice) {
  TMainvar7& v = Mainvar7();
  TAspectMatrix cross{};
  cross[0][1] = {90, kPhaseApplying};     // A's Sun square B's Moon
  cross[1][0] = {120, kPhaseSeparating};  // A's Moon trine B's Sun
  cross[2][3] = {60, kPhaseExact};        // A's Mercury sextile B's Venus
  for (std::size_t p : {1, 2, 3, 4}) ASSERT_TRUE(v.Settings.Shown_Point_Set.test(p)) << p;
  for (std::size_t code : {60, 90, 120}) ASSERT_TRUE(v.Settings.Shown_Aspect_Set.test(code)) << code;
  for (int kind : {0, 1}) {
    for (int group : {0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << "print kind " << kind << ", aspect choice " << group);
      v.Settings.Print_Kind = kind;
      v.Settings.Aspect_Group = group;
      printer.Clear();
      ASSERT_TRUE(Print_Synastry_Chart_Page(v.Points_2, v.Points_3, v.Cusps_2, v.Cusps_3, cross, chief,
                                            QStringLiteral("СИНАСТРИЧЕСКИЙ ГОРОСКОП")));
      // Chords join two points of the circle 7 cm inside the page's half
      // width, around the wheel's centre.
      const double w = v.Page_Width_Cm, cx = w / 2, cy = w / 2 + 0.7, r4 = w / 2 - 7;
      const auto on_r4 = [&](double x, double y) { return std::fabs(std::hypot(x - cx, y - cy) - r4) < 3 * kPixel; };
      int chords = 0;
      for (const TPrintRecord& r : printer.Of(TPrintOp::Line))
        chords += on_r4(r.x1, r.y1) && on_r4(r.x2, r.y2) && std::hypot(r.x2 - r.x1, r.y2 - r.y1) > 0.1;
      EXPECT_EQ(chords, 3);
    }
  }
}

// The legend's lines stand closer than a 9-point line is high; none blanks
// the descenders of the line above it (the "у" and "р" of "Внутреннее").
TEST_F(SynastryPagesTest, ChartPageLegendLinesKeepTheLinesAboveThemWhole) {
  TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Print_Synastry_Chart_Page(v.Points_2, v.Points_3, v.Cusps_2, v.Cusps_3, v.Aspects_4, chief,
                                        QStringLiteral("СИНАСТРИЧЕСКИЙ ГОРОСКОП")));
  EXPECT_EQ(printed_text::Lines_Blanking_Lines_Above(printer, 1, 17.5, 20.5), std::vector<std::string>{});
}
