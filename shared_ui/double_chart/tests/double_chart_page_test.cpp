// The printed chart page of a return on the recording printer: which aspect
// chords it draws and with which pen, the points it leaves out, the legend
// of the aspect kind, the retrograde marks of the ephemeris block.
#include "double_chart_page.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart_fixture.h"
#include "print_prims.h"
#include "printed_text.h"
#include "printer.h"
#include "qt_test_app.h"

namespace {

class ReturnChartPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    TChartSettings& s = Mainvar7().Settings;
    for (int p = 1; p <= 43; ++p) s.Shown_Point_Set.set(p);
    for (int code : {0, 30, 45, 60, 90, 120, 135, 150, 180}) s.Shown_Aspect_Set.set(code);
    s.Aspect_Colours = {0, 0x0000FF, 0x00FF00, 0xFF0000, 0x808080};
    s.Print_Kind = 1;
    for (int e = 0; e < 43; ++e) {
      ret[e].Longitude = e * 8.3;
      nat[e].Longitude = 3 + e * 8.1;
      ret[e].Speed = nat[e].Speed = 1;
    }
    for (int h = 1; h <= 12; ++h) rc[h] = nc[h] = (h - 1) * 30.0;
  }

  bool Print(bool own, bool cross) {
    return Print_Return_Chart_Page(Cycle_Header(1, 0), ret, nat, rc, nc, own, cross, own_m, cross_m);
  }

  // Lines whose two ends lie on the chord circle (radius W / 2 - 6.6).
  std::vector<TPrintRecord> Chords() const {
    const TMainvar7& v = Mainvar7();
    const double cx = v.Page_Width_Cm / 2, cy = cx + 0.7, r5 = cx - 6.6;
    std::vector<TPrintRecord> out;
    for (const TPrintRecord& r : printer.Of(TPrintOp::Line)) {
      const double d1 = std::hypot(r.x1 - cx, r.y1 - cy), d2 = std::hypot(r.x2 - cx, r.y2 - cy);
      const double len = std::hypot(r.x2 - r.x1, r.y2 - r.y1);
      if (std::fabs(d1 - r5) < 0.01 && std::fabs(d2 - r5) < 0.01 && len > 0.05) out.push_back(r);
    }
    return out;
  }

  TRecordingPrinter printer;
  TChartPoints ret{}, nat{};
  TCusps rc{}, nc{};
  TAspectMatrix own_m{}, cross_m{};
};

TEST_F(ReturnChartPageTest, ChordsFollowTheFilterAndThePrinterKind) {
  TChartSettings& s = Mainvar7().Settings;
  struct Case {
    const char* what;
    std::uint32_t code, phase;
    int group, print_kind;
    bool hide_moon;
    std::size_t chords;
    TPen pen;
  } const cases[] = {
      {"square, colour printer", 90, kPhaseApplying, 0, 2, false, 1, {0x00FF00, 2, TPenStyle::Solid}},
      {"square, black and white", 90, kPhaseApplying, 0, 0, false, 1, {Color_Black, 1, TPenStyle::Dot}},
      {"trine, black and white", 120, kPhaseApplying, 0, 0, false, 1, {Color_Black, 1, TPenStyle::Solid}},
      {"applying only, separating cell", 90, kPhaseSeparating, 1, 1, false, 0, {}},
      {"separating only", 90, kPhaseSeparating, 2, 1, false, 1, {0x00FF00, 1, TPenStyle::Solid}},
      {"conjunction", 0, kPhaseApplying, 0, 1, false, 0, {}},
      {"point not shown", 90, kPhaseApplying, 0, 1, true, 0, {}},
  };
  for (const Case& c : cases) {
    printer.Clear();
    own_m[0][1] = TAspectCell{c.code, c.phase};
    s.Aspect_Group = c.group;
    s.Print_Kind = c.print_kind;
    s.Shown_Point_Set.set(2, !c.hide_moon);
    ASSERT_TRUE(Print(true, false)) << c.what;
    const std::vector<TPrintRecord> chords = Chords();
    ASSERT_EQ(chords.size(), c.chords) << c.what;
    if (!chords.empty()) EXPECT_EQ(chords[0].pen, c.pen) << c.what;
    // A hidden point has no glyph in either band (only its ephemeris row).
    int moon_glyphs = 0;
    for (const TPrintRecord& r : printer.Of(TPrintOp::Text))
      if (r.text == Glyph_Char(Point_Glyphs[2]) && r.font.size == 15) ++moon_glyphs;
    EXPECT_EQ(moon_glyphs, c.hide_moon ? 0 : 2) << c.what;
  }
}

TEST_F(ReturnChartPageTest, CrossChordsAndTheLegendOfTheKindDrawn) {
  // Return cusp I (row 32) against the natal Mars (column 5).
  cross_m[31][4] = TAspectCell{60, kPhaseApplying};
  own_m[0][1] = TAspectCell{90, kPhaseApplying};
  struct Case {
    bool own, cross;
    std::size_t chords;
    bool own_legend, cross_legend;
  } const cases[] = {{true, false, 1, true, false}, {false, true, 1, false, true}, {false, false, 0, false, false}};
  for (const Case& c : cases) {
    printer.Clear();
    ASSERT_TRUE(Print(c.own, c.cross));
    EXPECT_EQ(Chords().size(), c.chords);
    EXPECT_EQ(printer.Find_Text(QStringLiteral("Аспекты обращения")) != nullptr, c.own_legend);
    EXPECT_EQ(printer.Find_Text(QStringLiteral("Аспекты обращения и радикса.")) != nullptr, c.cross_legend);
  }
}

TEST_F(ReturnChartPageTest, RetrogradeMarksByEachRowsOwnSpeed) {
  ret[20].Speed = -0.1;  // Juno
  ret[30].Speed = -1;    // the Vertex never gets the mark
  nat[3].Speed = -1;     // natal points are not in the block
  ASSERT_TRUE(Print(true, false));
  std::vector<TPrintRecord> marks;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Text))
    if (r.text == Glyph_Char(Retrograde_Mark_Code)) marks.push_back(r);
  ASSERT_EQ(marks.size(), 1u);
  const double y0 = Mainvar7().Page_Width_Cm + 0.7;
  EXPECT_NEAR(marks[0].x1, 12.35, 0.005);
  EXPECT_NEAR(marks[0].y1, y0 + 0.1, 0.005);
  EXPECT_NE(printer.Find_Text(QStringLiteral("ОБРАЩЕНИЕ СОЛНЦА")), nullptr);
  EXPECT_EQ(printer.jobs_ended, 1);
}


// No printed point name runs into the glyph printed after it on its line.
TEST_F(ReturnChartPageTest, PointNamesKeepClearOfWhatFollowsThem) {
  chart_fixture::Load_Glyph_Font();
  ASSERT_TRUE(Print(true, true));
  EXPECT_EQ(printed_text::Names_Running_Into_Neighbours(printer), std::vector<std::string>{});
}

// The legend's last line keeps clear of the ephemeris block's title on every
// page width: on a narrow page (A4 with 5 mm margins gives 20 cm) the second
// pair of lines is lifted; on a wide one everything stands where it always did
// (places read back to the printer's dot, 1/240 cm).
TEST_F(ReturnChartPageTest, LegendKeepsClearOfTheEphemerisTitle) {
  const struct {
    double width_mm;
    double inner_y;  // "Внутреннее кольцо - " as printed
  } cases[] = {{200, 19.3 - 0.22}, {202.2, 19.3}, {210, 19.3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width_mm);
    TRecordingPrinter page(c.width_mm, 290, static_cast<int>(c.width_mm * 24), 6960);
    ASSERT_TRUE(Print(true, true));
    const TPrintRecord* title = page.Find_Text(QStringLiteral("Э ф е м е р и д ы   п л а н е т"));
    const TPrintRecord* last = page.Find_Text(QStringLiteral("дома и планеты обращения"));
    const TPrintRecord* inner = page.Find_Text(QStringLiteral("Внутреннее кольцо - "));
    const TPrintRecord* outer = page.Find_Text(QStringLiteral("дома и планеты радикса"));
    ASSERT_TRUE(title && last && inner && outer);
    EXPECT_LE(last->y1 + kLegendLineCm, title->y1 + 0.005);
    EXPECT_NEAR(inner->y1, c.inner_y, 0.005);
    EXPECT_NEAR(last->y1 - inner->y1, 0.4, 0.005);
    EXPECT_NEAR(outer->y1, 18.5, 0.005);  // the first pair never moves
  }
}

}  // namespace
