// The grids of a natal-type window: the lot grid's aspect marks stand under
// the head of the point or cusp they belong to, and a grid shows the chart
// it is given.
#include <gtest/gtest.h>

#include <memory>

#include "qt_test_app.h"
#include "natal_grids.h"

namespace {

QString All_Text(const TCellContent& c) {
  QString all;
  for (const auto& t : c.texts) all += t.text;
  return all;
}

struct TChartData {
  TChartPoints points{};
  TAspectMatrix aspects{};
  TStarTable stars{};
  TLots lots{};
  TLotAspects lot_aspects{};
  THouseScores house_scores{};
  std::array<std::string, 105> info{};
  TGridChart View() const { return TGridChart{points, aspects, stars, lots, lot_aspects, house_scores, info}; }
};

std::unique_ptr<TChartData> Empty_Chart() {
  auto d = std::make_unique<TChartData>();
  for (auto& row : d->lot_aspects) row.fill(255);
  return d;
}

}  // namespace

// Each lot aspect is set alone; exactly one column of the lot's row shows a
// mark, and that column's head names the point or the cusp of the aspect.
TEST(NatalGrids, LotAspectStandsUnderItsPointOrCusp) {
  Test_App();
  const TNatalGridState ready{true};
  const char* const roman[13] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  const struct {
    int lot;
    int entry;   // 0..29 points 1..30, 30 the further angle, 31..42 cusps I..XII
    int code;
  } cases[] = {
      {1, 0, 90},     // the Sun
      {3, 6, 120},    // Saturn
      {7, 29, 60},    // the last point
      {2, 30, 180},   // the further angle
      {5, 31, 0},     // cusp I
      {29, 40, 90},   // cusp X
      {4, 42, 120},   // cusp XII
  };
  const TGridGeometry g = Natal_Grid_Geometry(TNatalGrid::Lots);
  for (const auto& c : cases) {
    auto chart = Empty_Chart();
    chart->lot_aspects[static_cast<std::size_t>(c.lot)][static_cast<std::size_t>(c.entry)] =
        static_cast<std::uint8_t>(c.code);
    int marked = -1, marks = 0;
    for (int col = 2; col < g.cols; ++col) {
      const TCellContent cell = Natal_Cell(TNatalGrid::Lots, col, c.lot, chart->View(), ready);
      if (cell.texts.empty()) continue;
      ++marks;
      marked = col;
      EXPECT_EQ(All_Text(cell), Glyph(Aspect_Glyphs[c.code]));
    }
    ASSERT_EQ(marks, 1) << "lot " << c.lot << " entry " << c.entry;
    const QString head = All_Text(Natal_Cell(TNatalGrid::Lots, marked, 0, chart->View(), ready)).trimmed();
    if (c.entry <= 30) EXPECT_EQ(head, Glyph(Point_Glyphs[c.entry + 1])) << "entry " << c.entry;
    else EXPECT_EQ(head, QString::fromLatin1(roman[c.entry - 30])) << "entry " << c.entry;
  }
}

// A grid reads the chart it is handed, not chart 1 of the program's state:
// a window of two charts shows the second chart through the same grids.
TEST(NatalGrids, ShowTheChartTheyAreGiven) {
  Test_App();
  auto first = Empty_Chart();
  auto second = Empty_Chart();
  first->points[0].Longitude = 10.0;
  second->points[0].Longitude = 100.0;
  first->points[1].Longitude = 40.0;
  second->points[1].Longitude = 220.0;
  second->aspects[0][1].AspectIndex = 120;
  second->aspects[0][1].Phase = kPhaseApplying;
  second->house_scores[0][2] = 7;
  const TNatalGridState ready{true};
  EXPECT_EQ(All_Text(Natal_Cell(TNatalGrid::Aspect_Numbers, 2, 1, first->View(), ready)), QStringLiteral(" 30.0"));
  EXPECT_EQ(All_Text(Natal_Cell(TNatalGrid::Aspect_Numbers, 2, 1, second->View(), ready)), QStringLiteral("120.0"));
  EXPECT_EQ(All_Text(Natal_Cell(TNatalGrid::Aspect_Glyphs, 2, 1, second->View(), ready)), Glyph(Aspect_Glyphs[120]));
  EXPECT_TRUE(Natal_Cell(TNatalGrid::Aspect_Glyphs, 2, 1, first->View(), ready).texts.empty());
  EXPECT_EQ(All_Text(Natal_Cell(TNatalGrid::House_Strength, 3, 1, second->View(), ready)), QStringLiteral("7"));
  // Before a computation the bodies stay blank.
  EXPECT_TRUE(Natal_Cell(TNatalGrid::Aspect_Numbers, 2, 1, second->View(), TNatalGridState{false}).texts.empty());
}
