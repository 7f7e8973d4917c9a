#include "chart_pages.h"

#include "chart_fixture.h"
#include "chart_info.h"
#include "message_box.h"
#include "pdf_check.h"
#include "print_prims.h"
#include "printer.h"
#include "qt_text.h"

#include <QFontDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace chart_fixture;

namespace {

constexpr double kTol = 0.006;  // a little over one pixel of the test printer (240 per cm)
QString G(unsigned char code) { return Glyph_Char(code); }

class PagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    TMainvar7& s = Mainvar7();
    const TChart chart = Fixed_Chart();
    s.Points_1 = chart.points;
    s.Cusps_1 = chart.cusps;
    s.Aspects_1 = chart.aspects;
    s.Settings = Fixed_Settings(0);
    s.Person_1.PersonName = "Петров Пётр";
    s.Person_1.DateText = "01.02.1990";
    s.Person_1.TimeText = "10:20:30";
    s.Person_1.DateText2 = "01.02.1990";
    s.Person_1.TimeText2 = "07:20:30";
    s.Person_1.PlaceName = "Москва";
    s.Person_1.Coords = " 37°37’ВД  55°45’СШ";
    for (int r = 1; r <= kStarRows; ++r) s.Star_Table_1[r].fill(" ");
  }
  void TearDown() override { Reset_Mainvar7(); }

  std::vector<TPrintRecord> Texts() const { return printer_.Of(TPrintOp::Text); }
  // The text record whose top-left corner is at (x, y), or null.
  const TPrintRecord* Text_At(double x, double y, int page = 0) const {
    for (const TPrintRecord& r : printer_.records) {
      if (r.op == TPrintOp::Text && std::fabs(r.x1 - x) < kTol && std::fabs(r.y1 - y) < kTol &&
          (page == 0 || r.page == page)) {
        return &r;
      }
    }
    return nullptr;
  }
  // Whether `text` is printed with its top-left corner at (x, y).
  ::testing::AssertionResult Printed(const QString& text, double x, double y, int page = 0) const {
    for (const TPrintRecord& r : printer_.records) {
      if (r.op == TPrintOp::Text && r.text == text && (page == 0 || r.page == page) && std::fabs(r.x1 - x) < kTol &&
          std::fabs(r.y1 - y) < kTol) {
        return ::testing::AssertionSuccess();
      }
    }
    const TPrintRecord* other = Text_At(x, y, page);
    return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" not at (" << x << ", " << y << ")"
                                         << (other ? ", found \"" + other->text.toStdString() + "\"" : "");
  }
  // Whether a line from (x1, y1) to (x2, y2) is drawn (either direction).
  const TPrintRecord* Line(double x1, double y1, double x2, double y2) const {
    for (const TPrintRecord& r : printer_.records) {
      if (r.op != TPrintOp::Line) continue;
      const bool same = std::fabs(r.x1 - x1) < kTol && std::fabs(r.y1 - y1) < kTol && std::fabs(r.x2 - x2) < kTol &&
                        std::fabs(r.y2 - y2) < kTol;
      const bool reversed = std::fabs(r.x1 - x2) < kTol && std::fabs(r.y1 - y2) < kTol &&
                            std::fabs(r.x2 - x1) < kTol && std::fabs(r.y2 - y1) < kTol;
      if (same || reversed) return &r;
    }
    return nullptr;
  }
  int Pages() const {
    int pages = 0;
    for (const TPrintRecord& r : printer_.records) pages = std::max(pages, r.page);
    return pages;
  }

  TRecordingPrinter printer_;  // 20 x 29 cm at 240 pixels per cm
  TMessageRecorder messages_;
};

// Printer polar point of (R, A) about (cx, cy).
QPointF Polar(double cx, double cy, double r, double a) {
  const double t = (180 - a) * 0.0174533;
  return {cx + r * std::cos(t), cy + r * std::sin(t)};
}

// ------------------------------------------------------------ every page

// Every page kind of the kit, printed from the program state.
struct TPageCase {
  QString title;
  std::function<bool()> print;
};
std::vector<TPageCase> Page_Cases() {
  TMainvar7& s = Mainvar7();
  return {
      {"ЖРЕБИИ", [&] { return Print_Lots_Page(s.Points_1, s.Lots_1, s.Lot_Aspects_1); }},
      {"ЖРЕБИИ", [&] { return Print_Lot_Cusp_Aspects_Page(s.Points_1, s.Lots_1, s.Lot_Aspects_1); }},
      {"ФОРМУЛЫ ЖРЕБИЕВ", [] { return Print_Lot_Formulas_Page(); }},
      {"МИДПОЙНТЫ", [&] { return Print_Midpoints_Page(s.Points_1, 1, 1.0); }},
      {"ВЫРАЖЕННОСТЬ ДОМОВ", [&] { return Print_House_Strength_Page(s.Points_1, s.House_Scores_1); }},
      {"АСПЕКТЫ", [&] { return Print_Aspects_Page(s.Points_1, s.Aspects_1); }},
      {"АСПЕКТЫ - ЦИФРЫ", [&] { return Print_Aspect_Numbers_Page(s.Points_1); }},
      {"НАТАЛЬНЫЙ ГОРОСКОП",
       [&] { return Print_Chart_Page(s.Points_1, s.Person_1, s.Aspects_1, s.Cusps_1, "НАТАЛЬНЫЙ ГОРОСКОП", 17); }},
      {"ЭФЕМЕРИДЫ", [&] { return Print_Ephemeris_Page(s.Points_1); }},
      {"ИНФОРМАЦИЯ", [] { return Print_Info_Page(); }},
  };
}

TEST_F(PagesTest, EveryPageIsOneJobWithThePersonHeader) {
  messages_.default_answer = TMsgAnswer::No;
  for (const TPageCase& c : Page_Cases()) {
    printer_.Clear();
    printer_.jobs_begun = printer_.jobs_ended = 0;
    ASSERT_TRUE(c.print()) << c.title.toStdString();
    EXPECT_EQ(printer_.jobs_begun, 1) << c.title.toStdString();
    EXPECT_EQ(printer_.jobs_ended, 1) << c.title.toStdString();
    EXPECT_EQ(Pages(), 1) << c.title.toStdString();
    EXPECT_TRUE(Printed(c.title, 19.5 - 0.26 * c.title.size(), 0.4));
    EXPECT_TRUE(Printed("Петров Пётр     01.02.1990   10:20:30   (01.02.1990  07:20:30 GMT)", 1, 1.0));
    EXPECT_TRUE(Printed(QStringLiteral("Москва  Координаты:   37°37’ВД  55°45’СШ"), 1, 1.4));
    EXPECT_TRUE(Line(1, 0.85, 19, 0.85));
    EXPECT_TRUE(Line(1, 0.9, 19, 0.9));
  }
}

// The universal date and time of the header: the texts the program filled,
// else the UT fields the person reader derived from the day number; never
// an empty "( GMT)".
TEST(PageHeader, UniversalTimeOfTheChart) {
  TInData read;  // as the person reader leaves a record: UT fields, no texts
  read.PersonName = "Анна";
  read.DateText = "05.03.1990";
  read.TimeText = "07:04:09";
  read.UtDay = 5;
  read.UtMonth = 3;
  read.UtYear = 1990;
  read.UtHour = 4;
  read.UtMinute = 4;
  read.UtSecond = 9;
  TInData filled = read;  // a program that filled the texts (a moved moment)
  filled.DateText2 = "04.03.1990";
  filled.TimeText2 = "23:59:00";
  TInData early = read;  // a year below 1000 keeps four digits
  early.UtYear = 812;
  early.UtDay = 1;
  const struct {
    const TInData* record;
    const char* line;
  } cases[] = {
      {&read, "Анна     05.03.1990   07:04:09   (05.03.1990  04:04:09 GMT)"},
      {&filled, "Анна     05.03.1990   07:04:09   (04.03.1990  23:59:00 GMT)"},
      {&early, "Анна     05.03.1990   07:04:09   (01.03.0812  04:04:09 GMT)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Page_Header_Person_Line(*c.record), c.line);
}

// Each page kind written as a PDF file opens in a PDF reader without a
// complaint.
TEST_F(PagesTest, EveryPageOpensInAPdfReaderWithoutComplaint) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  QTemporaryDir folder;
  messages_.default_answer = TMsgAnswer::No;
  for (const TPageCase& c : Page_Cases()) {
    const QString file = pdf_check::Print_To_Pdf(folder, c.print);
    ASSERT_FALSE(file.isEmpty()) << c.title.toStdString();
    EXPECT_EQ(pdf_check::Reader_Complaints(file).toStdString(), "") << c.title.toStdString();
  }
}

TEST_F(PagesTest, HeaderFontsAndRulesFollowThePageWidth) {
  TRecordingPrinter wide(210, 297, 2480, 3508);  // 21 cm wide
  ASSERT_TRUE(Print_Lot_Formulas_Page());
  const TPrintRecord* title = wide.Find_Text("ФОРМУЛЫ ЖРЕБИЕВ");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->font.name, "Arial");
  EXPECT_EQ(title->font.size, 10);
  const TPrintRecord* person = wide.Find_Text("Петров Пётр     01.02.1990   10:20:30   (01.02.1990  07:20:30 GMT)");
  ASSERT_TRUE(person);
  EXPECT_EQ(person->font.style, Font_Italic);
  bool rule = false;
  for (const TPrintRecord& r : wide.Of(TPrintOp::Line)) {
    if (std::fabs(r.y1 - 0.9) < 0.01 && std::fabs(r.x2 - 20) < 0.01) rule = true;
  }
  EXPECT_TRUE(rule);
}

TEST_F(PagesTest, NoJobNoPage) {
  printer_.fail_begin = true;
  EXPECT_FALSE(Print_Info_Page());
  EXPECT_FALSE(Print_Chart_Page(Mainvar7().Points_1, Mainvar7().Person_1, Mainvar7().Aspects_1, Mainvar7().Cusps_1,
                                "НАТАЛЬНЫЙ ГОРОСКОП"));
  EXPECT_TRUE(Texts().empty());
}

// ------------------------------------------------------------ lots

TEST_F(PagesTest, LotsPageRowsAndAspectGrid) {
  TMainvar7& s = Mainvar7();
  for (auto& row : s.Lot_Aspects_1) row.fill(255);
  for (int l = 1; l <= kLotCount; ++l) s.Lots_1[l] = TLot{12.0 * l, false};
  s.Lot_Aspects_1[1][0] = 120;   // lot 1 trine the Sun
  s.Lot_Aspects_1[29][17] = 90;  // lot 29 square the cross of fate (column 18)
  ASSERT_TRUE(Print_Lots_Page(s.Points_1, s.Lots_1, s.Lot_Aspects_1));
  EXPECT_TRUE(Printed("Жребии гороскопа и их аспекты", 6.3, 2.4));
  EXPECT_TRUE(Printed("Важнейшие жребии", 1.9, 3.2));
  EXPECT_TRUE(Printed(G(Point_Glyphs[18]), 8.5 + 0.57 * 17, 3.15));
  EXPECT_TRUE(Printed("Колесо Фортуны", 2.0, 3.85));
  EXPECT_TRUE(Printed("Убийства", 2.0, 3.8 + 0.57 * 28 + 0.05));
  EXPECT_TRUE(Printed(G(Aspect_Glyphs[120]), 8.5, 3.8));
  EXPECT_TRUE(Printed(" ", 8.5 + 0.57, 3.8));  // no aspect: a blank
  EXPECT_TRUE(Printed(G(Aspect_Glyphs[90]), 8.5 + 0.57 * 17, 3.8 + 0.57 * 28));
  const TPrintRecord* lon = Text_At(6.3, 3.9);
  ASSERT_TRUE(lon);
  EXPECT_EQ(lon->font.name, Glyph_Font_Name);
  EXPECT_TRUE(Line(1.5, 20.43, 18.76, 20.43));
  EXPECT_TRUE(Line(8.4, 3.0, 8.4, 20.43));
}

TEST_F(PagesTest, LotCuspPageFillsTwelveColumnsOfTheFullFrame) {
  TMainvar7& s = Mainvar7();
  for (auto& row : s.Lot_Aspects_1) row.fill(255);
  s.Lot_Aspects_1[2][kFirstCuspEntry] = 0;       // lot 2 conjunct cusp 1
  s.Lot_Aspects_1[2][kFirstCuspEntry + 11] = 60; // and sextile cusp 12
  s.Lot_Aspects_1[2][0] = 180;                   // the Sun is not on this page
  ASSERT_TRUE(Print_Lot_Cusp_Aspects_Page(s.Points_1, s.Lots_1, s.Lot_Aspects_1));
  const double y = 3.8 + 0.57;
  EXPECT_TRUE(Printed(G(Point_Glyphs[32]), 8.5, 3.15));
  EXPECT_TRUE(Printed(G(Point_Glyphs[43]), 8.5 + 0.57 * 11, 3.15));
  EXPECT_TRUE(Printed(G(Aspect_Glyphs[0]), 8.5, y));
  EXPECT_TRUE(Printed(G(Aspect_Glyphs[60]), 8.5 + 0.57 * 11, y));
  EXPECT_FALSE(printer_.Find_Text(G(Aspect_Glyphs[180])));
  for (const TPrintRecord& r : Texts()) {
    if (r.y1 > 3.0) EXPECT_LT(r.x1, 8.5 + 0.57 * 12 - kTol) << r.text.toStdString();
  }
  EXPECT_TRUE(Line(1.5, 3.0, 18.76, 3.0));
  EXPECT_TRUE(Line(18.76, 3.0, 18.76, 20.43));
}

TEST_F(PagesTest, LotFormulasPagePrintsTwentyNineRows) {
  ASSERT_TRUE(Print_Lot_Formulas_Page());
  const QString asc = G(0x8D);
  EXPECT_TRUE(Printed("Формулы жребиев гороскопа", 6.8, 2.4));
  EXPECT_TRUE(Printed("Ночное рождение", 12.9, 3.2));
  EXPECT_TRUE(Printed("Колесо Фортуны", 4.0, 4.0));
  EXPECT_TRUE(Printed(asc + "+" + G(Point_Glyphs[2]) + "-" + G(Point_Glyphs[1]), 9.5, 3.9));
  EXPECT_TRUE(Printed(asc + "-" + G(Point_Glyphs[2]) + "+" + G(Point_Glyphs[1]), 13.5, 3.9));
  // Lot 20 by night: Asc - Venus + cusp 2; the last row at y = 20.6.
  EXPECT_TRUE(Printed(asc + "-" + G(Point_Glyphs[4]) + "+2", 13.5, 3.8 + 0.6 * 19 + 0.1));
  EXPECT_TRUE(Printed("Убийства", 4.0, 20.6 + 0.2));
  EXPECT_TRUE(Printed(G(Point_Glyphs[3]) + "-" + G(Point_Glyphs[5]) + "+" + G(Point_Glyphs[7]), 9.5, 20.6 + 0.1));
  EXPECT_TRUE(Printed(G(Point_Glyphs[3]) + "+" + G(Point_Glyphs[5]) + "-" + G(Point_Glyphs[7]), 13.5, 20.6 + 0.1));
  int formulas = 0;
  for (const TPrintRecord& r : Texts()) {
    if (std::fabs(r.x1 - 9.5) < kTol) ++formulas;
  }
  EXPECT_EQ(formulas, 29);
  EXPECT_TRUE(Line(3.5, 21.3, 16.5, 21.3));
}

// ------------------------------------------------------------ midpoints

TEST_F(PagesTest, MidpointsOfTheSunWithEveryPointAndCusp) {
  TMainvar7& s = Mainvar7();
  ASSERT_TRUE(Print_Midpoints_Page(s.Points_1, 1, 1.0));
  const QString sun = G(Point_Glyphs[1]);
  EXPECT_TRUE(Printed("Мидпойнты планеты (точки):    Солнце", 5, 2.2));
  EXPECT_TRUE(Printed(sun + " / ", 1.7, 4.3));
  EXPECT_TRUE(Printed(sun, 2.8, 4.3));  // the Sun against itself
  // Sun 15.5 and Moon 100.2: midpoint 57.85, conjunct Vesta (57.0) within 1.
  const TPrintRecord* moon_row = Text_At(7.3, 4.8);
  ASSERT_TRUE(moon_row);
  EXPECT_EQ(moon_row->text, G(Aspect_Glyphs[0]) + G(Point_Glyphs[22]) + "  ");
  // Cusp rows: the numeral in Arial.
  EXPECT_TRUE(Printed(sun + " /", 1.7, 4.3 + 0.5 * 42));
  const TPrintRecord* xii = Text_At(2.7, 4.3 + 0.5 * 42);
  ASSERT_TRUE(xii);
  EXPECT_EQ(xii->text, To_QString(House_Numerals[12]));
  EXPECT_EQ(xii->font.name, "Arial");
  // Sun and Pluto (275.3): midpoint 325.4 squares Kronos (235) and is
  // sextile Apollon (265), listed in point order.
  const TPrintRecord* pluto_row = Text_At(7.3, 4.3 + 0.5 * 9);
  ASSERT_TRUE(pluto_row);
  EXPECT_EQ(pluto_row->text, G(Aspect_Glyphs[90]) + G(Point_Glyphs[26]) + "  " + G(Aspect_Glyphs[60]) +
                                 G(Point_Glyphs[27]) + "  ");
  // Sun and Venus (350.3): midpoint 2.9 has no major aspect within 1.
  EXPECT_FALSE(Text_At(7.3, 4.3 + 0.5 * 3));
  EXPECT_TRUE(Line(7, 3, 7, 26));
  EXPECT_FALSE(Print_Midpoints_Page(s.Points_1, 32, 1.0));
}

// The aspects of a midpoint name every point up to the Vertex: the Vertex
// moved opposite the Sun/Venus midpoint (2.9) is that row's only aspect.
TEST_F(PagesTest, MidpointAspectsNameTheVertex) {
  TMainvar7& s = Mainvar7();
  Set_Longitude(s.Points_1[kVertexEntry], 182.9, 0.0);
  ASSERT_TRUE(Print_Midpoints_Page(s.Points_1, 1, 1.0));
  const TPrintRecord* venus_row = Text_At(7.3, 4.3 + 0.5 * 3);
  ASSERT_TRUE(venus_row);
  EXPECT_EQ(venus_row->text, G(Aspect_Glyphs[180]) + G(Point_Glyphs[31]) + "  ");
}

// ------------------------------------------------------------ house strength

TEST_F(PagesTest, HouseStrengthLeavesZerosBlankAndPrintsTheTotalRow) {
  TMainvar7& s = Mainvar7();
  s.House_Scores_1[0][0] = 3;     // row 1, house I
  s.House_Scores_1[16][11] = 300; // the total of house XII, beyond a byte
  s.House_Scores_1[17][0] = 77;   // rows 18..20 are not printed
  ASSERT_TRUE(Print_House_Strength_Page(s.Points_1, s.House_Scores_1));
  EXPECT_TRUE(Printed("Выраженность домов гороскопа", 6, 2.3));
  EXPECT_TRUE(Printed(To_QString(House_Numerals[1]), 8.1, 3.3));
  EXPECT_TRUE(Printed("3", 8.3, 4.3));
  EXPECT_TRUE(Printed("300", 8.3 + 0.9 * 11, 4.3 + 0.7 * 16));
  EXPECT_TRUE(Printed(To_QString(House_Strength_Labels[17]), 2.0, 15.5));
  EXPECT_FALSE(printer_.Find_Text("77"));
  EXPECT_FALSE(printer_.Find_Text("0"));
  EXPECT_TRUE(Line(1.5, 15.3, 18.8, 15.3));
  EXPECT_TRUE(Line(8 + 0.9 * 12, 3, 8 + 0.9 * 12, 16.1));
}

// ------------------------------------------------------------ aspect grids

TEST_F(PagesTest, AspectGridColoursByPhaseAndPrintsExactAspectsBlack) {
  TMainvar7& s = Mainvar7();
  s.Aspects_1 = TAspectMatrix{};
  Set_Aspect(s.Aspects_1, 1, 2, 90, kPhaseApplying);   // column 1, row 2
  Set_Aspect(s.Aspects_1, 1, 3, 120, kPhaseExact);     // column 1, row 3: after an applying one
  Set_Aspect(s.Aspects_1, 1, 4, 60, kPhaseSeparating); // column 1, row 4
  Set_Aspect(s.Aspects_1, 1, 32, 0, kPhaseExact);      // column 1, row of cusp 1
  struct TCase {
    int print_kind;
    TColor applying, exact, separating;
  };
  const TCase cases[] = {{0, Color_Black, Color_Black, Color_Black}, {2, Color_Red, Color_Black, Color_Blue}};
  for (const TCase& c : cases) {
    s.Settings.Print_Kind = c.print_kind;
    printer_.Clear();
    ASSERT_TRUE(Print_Aspects_Page(s.Points_1, s.Aspects_1));
    const TPrintRecord* applying = Text_At(2, 3.3 + 0.52);
    const TPrintRecord* exact = Text_At(2, 3.3 + 0.52 * 2);
    const TPrintRecord* separating = Text_At(2, 3.3 + 0.52 * 3);
    ASSERT_TRUE(applying && exact && separating);
    EXPECT_EQ(applying->text, G(Aspect_Glyphs[90]));
    EXPECT_EQ(applying->font.color, c.applying) << c.print_kind;
    EXPECT_EQ(exact->font.color, c.exact) << c.print_kind;
    EXPECT_EQ(separating->font.color, c.separating) << c.print_kind;
    EXPECT_EQ(exact->font.size, 15);
    // The mirror cell: column 2, row 1.
    EXPECT_TRUE(Printed(G(Aspect_Glyphs[90]), 2 + 0.55, 3.3));
    EXPECT_TRUE(Printed(G(Aspect_Glyphs[0]), 2, 3.3 + 0.52 * 31));
  }
  EXPECT_TRUE(Printed("Аспекты планет и точек гороскопа", 5.8, 1.9));
  EXPECT_TRUE(Printed(G(Point_Glyphs[31]), 2 + 0.55 * 30, 2.7));
  EXPECT_TRUE(Printed(To_QString(Cusp_Labels_Print[12]), 1.2, 3.35 + 0.52 * 42));
  int aqua = 0;
  for (const TPrintRecord& r : printer_.Of(TPrintOp::Line)) aqua += r.pen.color == Color_Aqua ? 1 : 0;
  EXPECT_EQ(aqua, 43 + 31);
  const TPrintRecord* rule = Line(1.9 + 0.55 * 30, 2.5, 1.9 + 0.55 * 30, 25.86);
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->pen.color, Color_Aqua);
}

TEST_F(PagesTest, AngularDistancesTakeTheShorterArcAndSkipTheDiagonal) {
  TMainvar7& s = Mainvar7();
  Set_Longitude(s.Points_1[0], 10.0);
  Set_Longitude(s.Points_1[1], 350.0);
  ASSERT_TRUE(Print_Aspect_Numbers_Page(s.Points_1));
  EXPECT_TRUE(Printed("Угловые расстояния между планетами и точками гороскопа", 3, 2.1));
  EXPECT_TRUE(Printed(" 20.0", 1.9, 3.7 + 0.52));  // column Sun, row Moon
  EXPECT_TRUE(Printed(" 20.0", 1.9 + 0.55, 3.7));
  EXPECT_FALSE(Text_At(1.9, 3.7));                  // diagonal
  EXPECT_FALSE(Text_At(1.9 + 0.55 * 30, 3.7 + 0.52 * 30));
  // Sun (10) against cusp 7 (190): 180.0.
  EXPECT_TRUE(Printed("180.0", 1.9, 3.7 + 0.52 * 37));
  EXPECT_TRUE(Printed(To_QString(Cusp_Labels_Print[1]), 1.2, 3.65 + 0.52 * 31));
  const TPrintRecord* cell = Text_At(1.9, 3.7 + 0.52);
  EXPECT_EQ(cell->font.size, 6);
  EXPECT_TRUE(Line(1, 3.55, 19.05, 3.55));
  EXPECT_TRUE(Line(1.8, 2.7, 1.8, 25.96));
}

// ------------------------------------------------------------ chart page

TEST(PrintGlyphSlots, ThreeInOneSectorThenTheNextAndAFullClusterAtItsOwnAngle) {
  // 20 cm page: slots between R2 + 0.1 = 4.5 and R1 - 0.6 = 7.3, depth 1.4.
  TGlyphSlotTable table = New_Glyph_Slot_Table(50, 2);
  double angle = -1, radius = -1;
  struct TWant {
    double x, angle, radius;
  };
  const TWant wants[] = {{15.0, 18.0, 5.2}, {16.0, 18.0, 6.6}, {14.5, 25.2, 5.2}, {15.5, 25.2, 6.6}};
  for (const TWant& w : wants) {
    EXPECT_TRUE(Find_Print_Glyph_Slot(50, 2, table, w.x, 4.5, 7.3, angle, radius));
    EXPECT_NEAR(angle, w.angle, 1e-9);
    EXPECT_NEAR(radius, w.radius, 1e-9);
  }
  EXPECT_FALSE(Find_Print_Glyph_Slot(50, 2, table, 17.0, 4.5, 7.3, angle, radius));
  EXPECT_NEAR(angle, 17.0, 1e-9);
  EXPECT_NEAR(radius, 5.2, 1e-9);
}

TEST(PrintWheel, GeometryAndAngles) {
  const TPrintWheelGeometry g = Print_Wheel_Geometry(20);
  EXPECT_DOUBLE_EQ(g.cx, 10);
  EXPECT_DOUBLE_EQ(g.cy, 10.5);
  EXPECT_DOUBLE_EQ(g.r0, 8.7);
  EXPECT_NEAR(g.r1, 7.9, 1e-12);
  EXPECT_NEAR(g.r2, 4.4, 1e-12);
  EXPECT_NEAR(Print_Wheel_Angle(0, 100, 10), 90, 1e-9);
  EXPECT_NEAR(Print_Wheel_Angle(1, 100, 10), 100, 1e-9);
  EXPECT_NEAR(Print_Wheel_Angle(2, 100, 10), 90, 1e-9);
  EXPECT_NEAR(Print_Wheel_Angle(2, 10, 10), 180, 1e-9);
  EXPECT_NEAR(Print_Wheel_Angle(3, 100, 10), 80, 1e-9);
}

class ChartPageTest : public PagesTest {
 protected:
  bool Print() {
    TMainvar7& s = Mainvar7();
    return Print_Chart_Page(s.Points_1, s.Person_1, s.Aspects_1, s.Cusps_1, "НАТАЛЬНЫЙ ГОРОСКОП", 17);
  }
  // The line between the dots of two point numbers on the inner circle.
  const TPrintRecord* Aspect_Line(int a, int b) const {
    const TMainvar7& s = Mainvar7();
    const double c1 = s.Cusps_1[1];
    const int style = s.Settings.Chart_Style;
    const QPointF pa = Polar(10, 10.5, 4.4, Print_Wheel_Angle(style, s.Points_1[a - 1].Longitude, c1));
    const QPointF pb = Polar(10, 10.5, 4.4, Print_Wheel_Angle(style, s.Points_1[b - 1].Longitude, c1));
    return Line(pa.x(), pa.y(), pb.x(), pb.y());
  }
  const TPrintRecord* Ellipse_Of(double cx, double cy, double r) const {
    for (const TPrintRecord& e : printer_.records) {
      if (e.op == TPrintOp::Ellipse && std::fabs(e.x1 - (cx - r)) < kTol && std::fabs(e.y1 - (cy - r)) < kTol &&
          std::fabs(e.x2 - (cx + r)) < kTol && std::fabs(e.y2 - (cy + r)) < kTol) {
        return &e;
      }
    }
    return nullptr;
  }
};

TEST_F(ChartPageTest, RingCirclesAndCuspsOnATwentyCentimetrePage) {
  struct TCase {
    int print_kind;
    TColor ring;
  };
  for (const TCase c : {TCase{0, Color_Yellow}, TCase{3, 0xFFFFBD}}) {
    Mainvar7().Settings.Print_Kind = c.print_kind;
    printer_.Clear();
    ASSERT_TRUE(Print());
    const TPrintRecord* ring = Ellipse_Of(10, 10.5, 8.7);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->brush.color, c.ring);
    EXPECT_EQ(ring->pen.color, Color_Black);
    ASSERT_TRUE(Ellipse_Of(10, 10.5, 7.9));
    ASSERT_TRUE(Ellipse_Of(10, 10.5, 4.4));
    const TPrintRecord* centre = Ellipse_Of(10, 10.5, 0.5);
    ASSERT_TRUE(centre);
    EXPECT_EQ(centre->brush.color, Color_White);
  }
  // Style 0: the ascendant at the left, its mark across the ring 10 wide.
  const TPrintRecord* asc = Line(10 - 8.7, 10.5, 10 - 7.9, 10.5);
  ASSERT_TRUE(asc);
  EXPECT_EQ(asc->pen.width, 10);
  const QPointF c2a = Polar(10, 10.5, 8.7, 30), c2b = Polar(10, 10.5, 7.9, 30);  // cusp 2 at 40
  const TPrintRecord* cusp2 = Line(c2a.x(), c2a.y(), c2b.x(), c2b.y());
  ASSERT_TRUE(cusp2);
  EXPECT_EQ(cusp2->pen.width, 3);
  EXPECT_TRUE(Line(10 - 4.4, 10.5, 10 - 4.7, 10.5));
  // Numeral I 4 degrees on, degree "11" (cusp 1 at 10 Aries) 7 degrees on,
  // both moved up-left by 12 x 240 x 0.01764 and 9 x 240 x 0.01764 pixels.
  const QPointF one = Polar(10, 10.5, 8.3, 4);
  EXPECT_TRUE(Printed("I", one.x() - 51 / 240.0, one.y() - 51 / 240.0));
  const QPointF deg = Polar(10, 10.5, 8.3, 7);
  EXPECT_TRUE(Printed("11", deg.x() - 38 / 240.0, deg.y() - 38 / 240.0));
  // Sign glyphs: Aries starts at printer angle 350 (0 - 10), glyph at 354.
  const QPointF aries = Polar(10, 10.5, 7.4, 354);
  EXPECT_TRUE(Printed(G(Sign_Glyphs[1]), aries.x() - 64 / 240.0, aries.y() - 64 / 240.0));
  const TPrintRecord* sign = printer_.Find_Text(G(Sign_Glyphs[1]));
  EXPECT_EQ(sign->font.color, Color_Red);
  EXPECT_EQ(sign->font.style, Font_Bold);
}

TEST_F(ChartPageTest, PointGlyphsInSlotsWithDegreesAndRetrogradeMarks) {
  Mainvar7().Settings.Show_Degrees = 1;  // the page prints degrees and marks anyway
  ASSERT_TRUE(Print());
  // Style 0, C1 = 10: the Sun (15.5) and Chiron (17.0) fall in sector 1
  // (printer angles 5.5 and 7.0), so their glyphs sit at 3.6 degrees, the Sun
  // on the inner slot (5.2), Chiron on the outer (6.6). 17 points: shift 72.
  const double shift = 72 / 240.0;
  const QPointF sun = Polar(10, 10.5, 5.2, 3.6), chiron = Polar(10, 10.5, 6.6, 3.6);
  EXPECT_TRUE(Printed(G(Point_Glyphs[1]), sun.x() - shift, sun.y() - shift));
  EXPECT_TRUE(Printed(G(Point_Glyphs[11]), chiron.x() - shift, chiron.y() - shift));
  const QPointF sun_deg = Polar(10, 10.5, 5.7, 3.6);
  EXPECT_TRUE(Printed("16", sun_deg.x() - 34 / 240.0, sun_deg.y() - 34 / 240.0));
  // Mercury (28, retrograde): printer angle 18, sector 3, middle 18.0.
  const QPointF mark = Polar(10, 10.5, 5.2 - 0.45, 18.0);
  EXPECT_TRUE(Printed(G(Retrograde_Mark_Code), mark.x() - 38 / 240.0, mark.y() - 38 / 240.0));
  // Dots at the points' own angles on the inner circle.
  const QPointF dot = Polar(10, 10.5, 4.4, 5.5);
  EXPECT_TRUE(Ellipse_Of(dot.x(), dot.y(), 0.05));
  // Points not shown have no glyph on the wheel (the ephemeris block lists
  // every point in size 12).
  for (const TPrintRecord& r : Texts()) {
    if (r.font.size == 17) EXPECT_NE(r.text, G(Point_Glyphs[20]));
  }
}

TEST_F(ChartPageTest, AspectLinesByGroupAndPrinterKind) {
  TMainvar7& s = Mainvar7();
  s.Settings.Shown_Point_Set.set(38);  // the descendant: cusps 1 and 7 are opposite
  struct TCase {
    int print_kind;
    TPen square, sextile, conjunction;
  };
  const TColor c1 = s.Settings.Aspect_Colours[1], c2 = s.Settings.Aspect_Colours[2];
  const TCase cases[] = {
      {0, {Color_Black, 1, TPenStyle::Dot}, {Color_Black, 1, TPenStyle::Solid}, {c1, 1, TPenStyle::Solid}},
      {3, {c2, 3, TPenStyle::Dot}, {c1, 3, TPenStyle::Solid}, {c1, 3, TPenStyle::Solid}},
  };
  for (const TCase& c : cases) {
    s.Settings.Print_Kind = c.print_kind;
    printer_.Clear();
    ASSERT_TRUE(Print());
    const TPrintRecord* square = Aspect_Line(1, 2);       // Sun-Moon 84.7
    const TPrintRecord* sextile = Aspect_Line(2, 12);     // Moon-Proserpina 59.8
    const TPrintRecord* conjunction = Aspect_Line(1, 11); // Sun-Chiron 1.5
    ASSERT_TRUE(square && sextile && conjunction) << c.print_kind;
    EXPECT_EQ(square->pen, c.square) << c.print_kind;
    EXPECT_EQ(sextile->pen, c.sextile) << c.print_kind;
    EXPECT_EQ(conjunction->pen, c.conjunction) << c.print_kind;
    EXPECT_TRUE(Aspect_Line(32, 38)) << "cusps 1 and 7";
  }
  // The nodes are never joined, though opposite and both shown.
  s.Settings.Shown_Point_Set.set(14);
  printer_.Clear();
  ASSERT_TRUE(Print());
  EXPECT_FALSE(Aspect_Line(13, 14));
  // Phase filter: only applying aspects.
  s.Settings.Aspect_Group = 1;
  s.Aspects_1[0][1].Phase = kPhaseSeparating;
  s.Aspects_1[1][0].Phase = kPhaseSeparating;
  printer_.Clear();
  ASSERT_TRUE(Print());
  EXPECT_FALSE(Aspect_Line(1, 2));
}

TEST_F(ChartPageTest, EphemerisAndHouseBlocksUnderTheWheel) {
  TMainvar7& s = Mainvar7();
  s.Points_1[30].Speed = -1;  // the Vertex row never shows a mark
  ASSERT_TRUE(Print());
  const double y0 = 20.2;
  EXPECT_TRUE(Printed("Э ф е м е р и д ы   п л а н е т", 5.5, y0 - 0.8));
  EXPECT_TRUE(Printed("Дома: Плацидуса", 15.7, y0 - 0.8));
  bool block = false, houses = false;
  for (const TPrintRecord& r : printer_.Of(TPrintOp::Rectangle)) {
    block |= std::fabs(r.x1 - 1.7) < kTol && std::fabs(r.y1 - 20.0) < kTol && std::fabs(r.x2 - 15.5) < kTol &&
             std::fabs(r.y2 - 25.4) < kTol && r.brush.color == Color_White && r.pen.color == Color_Black;
    houses |= std::fabs(r.x1 - 15.6) < kTol && std::fabs(r.x2 - 19.1) < kTol;
  }
  EXPECT_TRUE(block);
  EXPECT_TRUE(houses);
  EXPECT_TRUE(Printed("Солнце", 1.8, y0 + 0.1));
  EXPECT_TRUE(Printed(G(Point_Glyphs[1]), 3.25, y0));
  EXPECT_TRUE(Printed(G(Retrograde_Mark_Code), 3.65, y0 + 1.0));  // Mercury, row 3
  EXPECT_TRUE(Printed("Хирон", 6.1, y0 + 0.1));
  EXPECT_TRUE(Printed("Вертекс", 11.1, y0 + 0.437 * 10 + 0.1));
  EXPECT_FALSE(Text_At(13.05, y0 + 0.437 * 10 + 0.1));
  EXPECT_TRUE(Text_At(13.5, y0 + 0.437 * 10 + 0.1));
  const TPrintRecord* xii = Text_At(15.75, y0 + 4.4 + 0.15);
  ASSERT_TRUE(xii);
  EXPECT_EQ(xii->text, To_QString(House_Numerals[12]));
  EXPECT_EQ(xii->font.style, Font_Bold);
  EXPECT_TRUE(Text_At(17.0, y0 + 4.4 + 0.1));
}

// The names of the ephemeris block are printed in the glyph font, each column
// at one size, and end before the glyph column beside them: "Меркурий",
// "Колесо Фортуны" and "Сев.Лун.Узел" ran into their glyphs at 9 points.
TEST_F(ChartPageTest, EphemerisNamesEndBeforeTheirGlyphs) {
  ASSERT_GE(QFontDatabase::addApplicationFont(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf")), 0);
  // The measure itself, against the font's own advances: "Меркурий" is 9331
  // units of 2048 in Liberation Sans (the Arial of this system) and in the
  // glyph font's letters, 41.0 points at 9 points.
  for (const QString& font : {QStringLiteral("Arial"), Glyph_Font_Name}) {
    SCOPED_TRACE(font.toStdString());
    EXPECT_NEAR(Print_Text_Width_Cm(QStringLiteral("Меркурий"), font, 9), 9331.0 / 2048 * 9 * 2.54 / 72, 0.01);
  }
  ASSERT_TRUE(Print());
  const double y0 = 20.2;
  struct TColumn {
    int first, last;
    double name_x, glyph_x, row_step;
  };
  for (const TColumn c : {TColumn{1, 10, 1.8, 3.25, 0.5}, TColumn{11, 20, 6.1, 8.2, 0.5},
                          TColumn{21, 31, 11.1, 12.55, 0.437}}) {
    int size = 0;
    for (int point = c.first; point <= c.last; ++point) {
      const TPrintRecord* name = Text_At(c.name_x, y0 + c.row_step * (point - c.first) + 0.1);
      ASSERT_TRUE(name) << point;
      EXPECT_EQ(name->text, To_QString(Point_Names[point - 1]));
      EXPECT_EQ(name->font.name, Glyph_Font_Name);
      if (size == 0) size = name->font.size;
      EXPECT_EQ(name->font.size, size) << "one size in a column";
      EXPECT_LE(c.name_x + Print_Text_Width_Cm(name->text, Glyph_Font_Name, name->font.size), c.glyph_x - 0.1)
          << name->text.toStdString();
    }
    EXPECT_GE(size, 7) << "names stay readable";
    EXPECT_LE(size, 9);
  }
}

TEST_F(ChartPageTest, ARefusedHouseSystemPrintsNoCusps) {
  TMainvar7& s = Mainvar7();
  for (int k = 1; k <= 12; ++k) s.Points_1[kVertexEntry + k].Unavailable = true;
  s.Cusps_1 = TCusps{};
  ASSERT_TRUE(Print());
  for (const TPrintRecord& r : printer_.Of(TPrintOp::Line)) EXPECT_NE(r.pen.width, 10);
  EXPECT_FALSE(printer_.Find_Text("XII"));
  EXPECT_FALSE(Text_At(17.0, 20.2 + 0.1));               // no cusp longitude in the house block
  EXPECT_TRUE(Text_At(15.75, 20.2 + 0.15));              // the numerals stay
  EXPECT_TRUE(printer_.Find_Text(G(Point_Glyphs[1])));   // the planets stay
}

// ------------------------------------------------------------ ephemeris page

TEST_F(PagesTest, EphemerisRowsAndNoStarPageOnNo) {
  messages_.Answer_Next(TMsgAnswer::No);
  TMainvar7& s = Mainvar7();
  s.Points_1[10].Declination = kNoDeclination;
  ASSERT_TRUE(Print_Ephemeris_Page(s.Points_1));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Question);
  EXPECT_EQ(messages_.messages[0].text, "   Соединения со звездами печатать?   ");
  EXPECT_EQ(Pages(), 1);
  EXPECT_TRUE(Printed("Эфемериды планет и точек гороскопа", 6, 2));
  EXPECT_TRUE(Printed("Градус/сут", 11.6, 3.1));
  EXPECT_TRUE(Printed("Солнце", 3.8, 4.1));
  EXPECT_TRUE(Printed(" ", 8.4, 4.2));
  EXPECT_TRUE(Printed("R", 8.4, 4.1 + 1.0 + 0.1));  // Mercury
  EXPECT_TRUE(Printed("  1.000", 11.9, 4.1));
  EXPECT_TRUE(Printed(" -0.500", 11.9, 5.1));
  EXPECT_TRUE(Printed(" 1", 16, 4.1));
  EXPECT_TRUE(Printed("12", 16, 5.6));   // Venus in house 12
  EXPECT_TRUE(Printed(" ", 13.8, 4.1 + 0.5 * 10));  // Chiron's declination 99
  const TPrintRecord* decl = Text_At(13.8, 4.1);
  ASSERT_TRUE(decl);
  EXPECT_NE(decl->text.trimmed(), "");
  EXPECT_FALSE(Text_At(11.9, 4.1 + 0.5 * 30));  // no speed for the Vertex
  EXPECT_FALSE(Text_At(7.9, 4.1 + 0.5 * 31));   // no glyph for the cusps
  EXPECT_TRUE(Printed("Куспид XII дома", 3.8, 4.1 + 0.5 * 42));
  EXPECT_TRUE(Text_At(9.3, 4.1 + 0.5 * 42));
}

TEST_F(PagesTest, StarPageOnYesPrintsAtMostTwentyRows) {
  TMainvar7& s = Mainvar7();
  struct TCase {
    int filled, printed;
  };
  for (const TCase c : {TCase{0, 0}, TCase{3, 3}, TCase{25, 20}}) {
    for (int r = 1; r <= kStarRows; ++r) s.Star_Table_1[r].fill(" ");
    for (int r = 1; r <= c.filled; ++r) {
      s.Star_Table_1[r] = {"", "Солнце", "15a30", "15a10", "Альферац", "Alp And", "2", "Юпитер Венера", "", ""};
    }
    messages_.Answer_Next(TMsgAnswer::Yes);
    printer_.Clear();
    ASSERT_TRUE(Print_Ephemeris_Page(s.Points_1));
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(printer_.Of(TPrintOp::New_Page).size(), 1u);
    EXPECT_TRUE(Printed("ЭФЕМЕРИДЫ", 19.5 - 0.26 * 9, 0.4, 2));
    EXPECT_TRUE(Printed("Соединения планет и точек гороскопа со звездами", 5, 2.9, 2));
    EXPECT_TRUE(Printed("Проводники", 16.8, 4.0, 2));
    int rows = 0;
    for (const TPrintRecord& r : Texts()) rows += (r.page == 2 && r.text == "Альферац") ? 1 : 0;
    EXPECT_EQ(rows, c.printed);
    if (c.printed > 0) {
      EXPECT_TRUE(Printed("Солнце", 1.2, 4.8, 2));
      EXPECT_TRUE(Printed("Юпитер Венера", 16.1, 4.8 + 0.45 * (c.printed - 1), 2));
    }
    const double bottom = 4.5 + 0.45 * (c.printed + 1);
    EXPECT_TRUE(Line(1, 3.8, 19.5, 3.8));
    EXPECT_TRUE(Line(1, 4.5, 19.5, 4.5));
    EXPECT_TRUE(Line(1, bottom, 19.5, bottom)) << c.filled;
    EXPECT_TRUE(Line(19.5, 3.8, 19.5, bottom));
  }
}

// ------------------------------------------------------------ information page

TEST_F(PagesTest, InformationPagePrintsBothBlocksAndNeverRowTen) {
  TMainvar7& s = Mainvar7();
  for (int i = 0; i < 105; ++i) s.Info_Texts[i] = "t" + std::to_string(i);
  ASSERT_TRUE(Print_Info_Page());
  EXPECT_TRUE(Printed("Сведения о космограмме", 7.6, 2.2));
  EXPECT_TRUE(Printed("Сведения о гороскопе", 7.6, 9.5));
  const double x[5] = {1.3, 5.0, 8.7, 12.4, 16.1};
  // Block 1: pair p at y = 3.0 + 0.95 (p - 1) + 0.55 and + 0.4.
  for (int c = 0; c < 5; ++c) {
    EXPECT_TRUE(Printed(QString("t%1").arg(c), x[c], 3.55));
    EXPECT_TRUE(Printed(QString("t%1").arg(5 + c), x[c], 3.95));
    EXPECT_TRUE(Printed(QString("t%1").arg(45 + c), x[c], 7.75));
    EXPECT_TRUE(Printed(QString("t%1").arg(55 + c), x[c], 10.85));  // row 11
    EXPECT_TRUE(Printed(QString("t%1").arg(100 + c), x[c], 15.05)); // row 20
    EXPECT_FALSE(printer_.Find_Text(QString("t%1").arg(50 + c)));    // row 10
  }
  EXPECT_TRUE(Line(1, 3.3, 19.5, 3.3));
  EXPECT_TRUE(Line(1, 4.45, 19.5, 4.45));
  EXPECT_TRUE(Line(19.5, 3.3, 19.5, 8.3));
  EXPECT_TRUE(Line(1, 10.6, 19.5, 10.6));
  EXPECT_TRUE(Line(4.7, 10.6, 4.7, 15.6));
}

TEST_F(PagesTest, InformationPageOfComputedStatistics) {
  Compute_Chart_Info(10);
  ASSERT_TRUE(Print_Info_Page());
  EXPECT_TRUE(Printed("Огонь", 5.0, 3.55));
  EXPECT_TRUE(Printed("4", 5.0, 3.95));  // four planets in fire signs
  EXPECT_TRUE(Printed("Угловых", 5.0, 10.85));
  EXPECT_TRUE(Printed("5", 5.0, 11.25));
}

}  // namespace
