// The forecast pages on the recording printer: the header band with the
// program's chart line, the aspect table of one chart or against the natal
// chart, and the distance table with its blank diagonal.
#include "forecast_pages.h"

#include <gtest/gtest.h>

#include <cmath>

#include "page_records.h"
#include "print_prims.h"
#include "printed_text.h"
#include "printer.h"
#include "qt_test_app.h"

namespace {

class ForecastPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    natal = Page_Natal_Record();
    forecast = Page_Forecast_Record();
    for (int e = 0; e < 43; ++e) {
      fp[e].Longitude = 10.0 + e * 7.0;
      np[e].Longitude = 10.0 + e * 5.0;
    }
  }

  const TPrintRecord* Text_At(double x, double y) const { return printed_text::Text_At(printer, x, y); }
  QString Text_Or_Empty(double x, double y) const { return printed_text::Text_Or_Empty(printer, x, y); }

  TRecordingPrinter printer;
  TInData natal, forecast;
  TChartPoints fp{}, np{};
  TAspectMatrix own{}, mutual{};
};

TEST_F(ForecastPagesTest, HeaderNamesTheChartKindAndBothMoments) {
  struct Case {
    TForecastWords words;
    const char* line;
  } const cases[] = {{Profection_Words(), "Профекции на:"}, {Lunar_Words(), "Лунар на:"}};
  for (const Case& c : cases) {
    printer.Clear();
    ASSERT_TRUE(Printer().Begin_Doc());
    TMainvar7& v = Mainvar7();
    Get_Printer_Scale(v.Page_Width_Cm, v.Page_Height_Cm, v.Dots_Per_Cm_X, v.Dots_Per_Cm_Y);
    // A page name of 20 characters starts at 19.2 - 5.
    Print_Forecast_Header(forecast, natal, c.words, QStringLiteral("ВЫРАЖЕННОСТЬ ДОМОВ 1"));
    ASSERT_TRUE(Printer().End_Doc());
    EXPECT_EQ(Text_Or_Empty(14.2, 0), QStringLiteral("ВЫРАЖЕННОСТЬ ДОМОВ 1"));
    EXPECT_EQ(Text_Or_Empty(1, 1.1), QString::fromUtf8(c.line));
    EXPECT_EQ(Text_Or_Empty(1, 0.7), QStringLiteral("Петров Иван"));
    EXPECT_EQ(Text_Or_Empty(7, 0.7), QStringLiteral("01.02.1980   10:20:30  Казань"));
    EXPECT_EQ(Text_Or_Empty(7, 1.1), QStringLiteral("05.03.2026   07:08:09  Казань"));
  }
  // No place: the date and time stand alone, without the blanks that
  // would lead to the place.
  printer.Clear();
  forecast.PlaceName.clear();
  ASSERT_TRUE(Print_Forecast_Distances_Page(fp, np, forecast, natal, false, Lunar_Words()));
  EXPECT_EQ(Text_Or_Empty(7, 1.1), QStringLiteral("05.03.2026   07:08:09"));
  EXPECT_NE(printer.Find_Text(QStringLiteral("АСПЕКТЫ ЛУНАРА")), nullptr);
}

TEST_F(ForecastPagesTest, AspectTableTakesTheMatrixOfTheFlag) {
  // The own matrix holds the other phase in its other triangle, as a
  // profection's does: each cell prints where its row point stands.
  own[0][1] = TAspectCell{90, kPhaseApplying};
  own[1][0] = TAspectCell{90, kPhaseSeparating};
  mutual[33][2] = TAspectCell{120, kPhaseSeparating};  // forecast cusp III, natal Mercury
  mutual[2][33] = TAspectCell{60, kPhaseSeparating};   // natal cusps have no column
  const auto cell_x = [](int m) { return (m - 1) * 0.55 + 2; };
  const auto cell_y = [](int k) { return (k - 1) * 0.52 + 3.8; };
  struct Case {
    bool mutual;
    int print_kind;
    int row, col, code;
    TColor colour;
    const char* page;
    const char* title;
  } const cases[] = {
      {false, 1, 1, 2, 90, Color_Red, "АСПЕКТЫ ЛУНАРА", "Аспекты планет и точек лунара"},
      {false, 1, 2, 1, 90, Color_Blue, "АСПЕКТЫ ЛУНАРА", "Аспекты планет и точек лунара"},
      {false, 0, 1, 2, 90, Color_Black, "АСПЕКТЫ ЛУНАРА", "Аспекты планет и точек лунара"},
      {true, 1, 34, 3, 120, Color_Blue, "ВЗАИМНЫЕ АСПЕКТЫ", "Взаимные аспекты планет и точек "},
  };
  for (const Case& c : cases) {
    printer.Clear();
    Mainvar7().Settings.Print_Kind = c.print_kind;
    ASSERT_TRUE(Print_Forecast_Aspects_Page(fp, np, forecast, natal, own, mutual, c.mutual, Lunar_Words()));
    int glyphs = 0;
    for (const TPrintRecord& r : printer.Of(TPrintOp::Text))
      if (r.font.size == 15) ++glyphs;
    EXPECT_EQ(glyphs, c.mutual ? 1 : 2);
    const TPrintRecord* cell = Text_At(cell_x(c.col), cell_y(c.row));
    ASSERT_NE(cell, nullptr) << c.row << " " << c.col;
    EXPECT_EQ(cell->text, Glyph_Char(Aspect_Glyphs[c.code]));
    EXPECT_EQ(cell->font.color, c.colour);
    EXPECT_NE(printer.Find_Text(QString::fromUtf8(c.page)), nullptr);
    ASSERT_NE(Text_At(6, 1.8), nullptr);
    EXPECT_EQ(Text_At(6, 1.8)->text, QString::fromUtf8(c.title));
    EXPECT_TRUE(Text_At(4.5, 2.4)->font.style & Font_Italic);
  }
}

TEST_F(ForecastPagesTest, DistanceTableBlanksOnlyTheOwnDiagonal) {
  // Forecast point 1 at 10 stands exactly on natal point 1.
  const auto cell = [&](int k, int m) { return Text_Or_Empty((m - 1) * 0.55 + 1.9, (k - 1) * 0.52 + 4.5); };
  ASSERT_TRUE(Print_Forecast_Distances_Page(fp, np, forecast, natal, false, Profection_Words()));
  EXPECT_EQ(cell(1, 1), QString());
  EXPECT_EQ(cell(2, 1), QStringLiteral("  7.0"));
  EXPECT_EQ(Text_Or_Empty(5.2, 2.9), QStringLiteral("По горизонтали и по вертикали - планеты профекций"));
  EXPECT_NE(printer.Find_Text(QStringLiteral("АСПЕКТЫ ПРОФЕКЦИЙ")), nullptr);
  printer.Clear();
  ASSERT_TRUE(Print_Forecast_Distances_Page(fp, np, forecast, natal, true, Profection_Words()));
  EXPECT_EQ(cell(1, 1), QStringLiteral("  0.0"));
  EXPECT_EQ(cell(2, 1), QStringLiteral("  7.0"));
  EXPECT_EQ(cell(2, 3), QStringLiteral("  3.0"));  // 17 against 20
  EXPECT_EQ(Text_Or_Empty(4.5, 2.9), QStringLiteral("По горизонтали - планеты радикса, по вертикали - профекций"));
  // A cusp row head in Arial 10 at 0.1 below the glyph heads.
  EXPECT_EQ(Text_Or_Empty(1.2, 31 * 0.52 + 4.35 + 0.1), QStringLiteral("   I"));
}

}  // namespace
