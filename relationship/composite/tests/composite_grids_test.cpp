// The composite's number grid: the distance of every composite entry from
// every entry of the chart of the tab, the diagonal of the composite's own
// tab included (0.0, as the printed page has it).
#include <gtest/gtest.h>

#include <memory>

#include "composite_grids.h"

namespace {

QString Text_Of(const TCellContent& c) { return c.texts.empty() ? QString() : c.texts.front().text; }

TEST(CompositeGrids, NumberGridShowsEveryDistance) {
  auto comp = std::make_unique<TChartSlot>(), a = std::make_unique<TChartSlot>(), b = std::make_unique<TChartSlot>();
  comp->Points[0].Longitude = 10.0;
  comp->Points[1].Longitude = 30.0;
  a->Points[0].Longitude = 350.0;
  b->Points[1].Longitude = 200.0;
  const auto matrix = std::make_unique<TAspectMatrix>();
  const auto houses = std::make_unique<THouseNumbers>();
  const TCompositeGridData d{*comp, *a, *b, *matrix, *matrix, *houses, *houses, *houses, *houses, true};
  const TRelationType& type = Relation_Types[0];
  const struct {
    int tab, col, row;
    const char* text;
  } cases[] = {
      {0, 1, 1, "  0.0"}, {0, 2, 2, "  0.0"},  // the diagonal of the composite's own tab
      {0, 2, 1, " 20.0"}, {0, 1, 2, " 20.0"},
      {1, 1, 1, " 20.0"},                      // composite Sun against A's Sun across 0 Aries
      {2, 2, 2, "170.0"},
  };
  for (const auto& c : cases) {
    const TCellContent cell = Composite_Cell(TCompositeGrid::Aspect_Numbers, c.col, c.row, c.tab, d, type);
    EXPECT_EQ(Text_Of(cell), QString::fromUtf8(c.text)) << c.tab << " " << c.col << "," << c.row;
  }
  // Nothing before a composite is computed.
  const TCompositeGridData blank{*comp, *a, *b, *matrix, *matrix, *houses, *houses, *houses, *houses, false};
  EXPECT_TRUE(Composite_Cell(TCompositeGrid::Aspect_Numbers, 2, 1, 0, blank, type).texts.empty());
}

}  // namespace
