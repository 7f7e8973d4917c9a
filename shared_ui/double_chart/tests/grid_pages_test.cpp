// The return pages on the recording printer: the cycle header's title and
// return line, and the 31 x 43 grid page in its four kinds.
#include "grid_pages.h"

#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "chart_houses.h"
#include "message_box.h"
#include "print_prims.h"
#include "printed_text.h"
#include "printer.h"
#include "time_angles.h"

namespace {

class ReturnPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Person_3.PersonName = "Иванова Анна";
    v.Person_3.DateText = "15.06.1990";
    v.Person_3.TimeText = "12:30:00";
    v.Person_3.PlaceName = "Москва";
    v.Person_1 = v.Person_3;
    v.Person_1.DateText = "15.06.2026";
    v.Person_1.TimeText = "01:02:03";
    v.Person_1.LocalDay = 15, v.Person_1.LocalMonth = 6, v.Person_1.LocalYear = 2026;
    v.Person_1.LocalHour = 4, v.Person_1.LocalMinute = 2, v.Person_1.LocalSecond = 3;
    for (int e = 0; e < 43; ++e) {
      ret[e].Longitude = e * 7.0;
      nat[e].Longitude = 350.0 - e;
    }
    ret[0].Longitude = 350.0;
    ret[1].Longitude = 10.0;
    for (auto& row : matrix)
      for (auto& cell : row) cell = TAspectCell{};
  }

  double Row_Y(int r) const { return 3.3 + 0.52 * (r - 1); }
  double Col_X(int k) const { return 2 + 0.55 * (k - 1); }

  // The text printed with its corner at (x, y), or null.
  const TPrintRecord* Text_At(double x, double y) const { return printed_text::Text_At(printer, x, y); }

  TRecordingPrinter printer;
  TChartPoints ret{}, nat{};
  TAspectMatrix matrix{};
};

TEST(CyclePageTitle, WordOfTheAngleAndTheBody) {
  struct Case {
    int body, angle;
    const char* title;
  } const cases[] = {{1, 0, "ОБРАЩЕНИЕ СОЛНЦА"}, {2, 0, "ОБРАЩЕНИЕ ЛУНЫ"},  {7, -90, "КВАДРАТУРА САТУРНА"},
                     {6, 120, "ТРИГОН ЮПИТЕРА"},  {3, 45, "МЕРКУРИЯ"},        {31, 180, "ОППОЗИЦИЯ ВЕРТЕКСА"},
                     {13, 60, "СЕКСТИЛЬ СЕВ. ЛУН. УЗЛА"}, {0, 0, "ОБРАЩЕНИЕ "}};
  for (const Case& c : cases) EXPECT_EQ(Cycle_Page_Title(c.body, c.angle), QString::fromUtf8(c.title));
}

TEST_F(ReturnPagesTest, HeaderPlacesTheTitleAndPrintsTheReturnRecordsTexts) {
  TMainvar7& v = Mainvar7();
  ASSERT_TRUE(Print_Grid_Page(Grid_Page_Layout(TGridPageKind::Return_Aspects), ret, nat, matrix, 1, 0, 1));
  EXPECT_EQ(printer.jobs_begun, 1);
  EXPECT_EQ(printer.jobs_ended, 1);
  const TPrintRecord* title = printer.Find_Text(QStringLiteral("ОБРАЩЕНИЕ СОЛНЦА"));
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->x1, 19.2 - 0.25 * 16, 1e-9);  // 15.2
  EXPECT_NEAR(title->y1, 0.0, 1e-9);
  const TPrintRecord* line = Text_At(7, 1.1);
  ASSERT_NE(line, nullptr);
  // The record's own date and time texts (the return's universal time), not
  // the local time it also holds.
  EXPECT_EQ(line->text, QStringLiteral("15.06.2026   01:02:03  Москва"));
  ASSERT_NE(Text_At(1, 0.7), nullptr);
  EXPECT_EQ(Text_At(1, 0.7)->text, QStringLiteral("Иванова Анна"));
  ASSERT_NE(Text_At(7, 0.7), nullptr);
  EXPECT_EQ(Text_At(7, 0.7)->text, QStringLiteral("15.06.1990   12:30:00  Москва"));
  (void)v;
}

TEST_F(ReturnPagesTest, AspectPagesReadTheRightCellAndColourByPhase) {
  // Return page: symmetric matrix, cell (Sun, Moon) square applying.
  matrix[0][1].AspectIndex = 90;
  matrix[1][0].AspectIndex = 90;
  matrix[0][1].Phase = matrix[1][0].Phase = kPhaseApplying;
  // Mutual page: row return cusp I (entry 31), column natal Mars (entry 4).
  TAspectMatrix cross{};
  cross[31][4].AspectIndex = 120;
  cross[31][4].Phase = kPhaseSeparating;
  cross[4][31].AspectIndex = 60;  // natal cusp I has no column: never printed
  struct Case {
    TGridPageKind kind;
    const TAspectMatrix* m;
    int print_kind;
    int row, col, code;
    TColor colour;
  } const cases[] = {
      {TGridPageKind::Return_Aspects, &matrix, 1, 1, 2, 90, Color_Red},
      {TGridPageKind::Return_Aspects, &matrix, 1, 2, 1, 90, Color_Red},
      {TGridPageKind::Return_Aspects, &matrix, 0, 1, 2, 90, Color_Black},
      {TGridPageKind::Mutual_Aspects, &cross, 1, 32, 5, 120, Color_Blue},
  };
  for (const Case& c : cases) {
    printer.Clear();
    ASSERT_TRUE(Print_Grid_Page(Grid_Page_Layout(c.kind), ret, nat, *c.m, 1, 0, c.print_kind));
    int glyphs = 0;
    for (const TPrintRecord& r : printer.records)
      if (r.op == TPrintOp::Text && r.font.size == 15) ++glyphs;
    EXPECT_EQ(glyphs, c.kind == TGridPageKind::Return_Aspects ? 2 : 1);
    const TPrintRecord* cell = Text_At(Col_X(c.col), Row_Y(c.row));
    ASSERT_NE(cell, nullptr) << c.row << " " << c.col;
    EXPECT_EQ(cell->text, Glyph_Char(Aspect_Glyphs[c.code]));
    EXPECT_EQ(cell->font.color, c.colour);
    EXPECT_EQ(cell->font.name, Glyph_Font_Name);
  }
}

TEST_F(ReturnPagesTest, DistancePagesFoldTheSeparation) {
  ASSERT_TRUE(Print_Grid_Page(Grid_Page_Layout(TGridPageKind::Return_Distances), ret, nat, matrix, 2, 0, 1));
  // Sun 350 against Moon 10: 20.0; a point with itself 0.0.
  ASSERT_NE(Text_At(Col_X(2) - 0.1, Row_Y(1) + 0.2), nullptr);
  EXPECT_EQ(Text_At(Col_X(2) - 0.1, Row_Y(1) + 0.2)->text, QStringLiteral(" 20.0"));
  EXPECT_EQ(Text_At(Col_X(1) - 0.1, Row_Y(1) + 0.2)->text, QStringLiteral("  0.0"));
  EXPECT_NE(printer.Find_Text(QStringLiteral("ОБРАЩЕНИЕ ЛУНЫ")), nullptr);
  // The mutual page: columns are natal points (entry 0 at 350).
  printer.Clear();
  ASSERT_TRUE(Print_Grid_Page(Grid_Page_Layout(TGridPageKind::Mutual_Distances), ret, nat, matrix, 2, 0, 1));
  EXPECT_EQ(Text_At(Col_X(1) - 0.1, Row_Y(2) + 0.2)->text, QStringLiteral(" 20.0"));  // return Moon 10, natal Sun 350
  EXPECT_EQ(Text_At(Col_X(1) - 0.1, Row_Y(1) + 0.2)->text, QStringLiteral("  0.0"));
  int cells = 0;
  for (const TPrintRecord& r : printer.records)
    if (r.op == TPrintOp::Text && r.font.size == 6) ++cells;
  EXPECT_EQ(cells, 31 * 43);
}

TEST_F(ReturnPagesTest, RefusedJobPrintsNothing) {
  TMessageRecorder messages;  // the printer's refusal is told in a message box
  printer.fail_begin = true;
  EXPECT_FALSE(Print_Grid_Page(Grid_Page_Layout(TGridPageKind::Mutual_Aspects), ret, nat, matrix, 1, 0, 1));
  EXPECT_TRUE(printer.Of(TPrintOp::Text).empty());
}

}  // namespace
