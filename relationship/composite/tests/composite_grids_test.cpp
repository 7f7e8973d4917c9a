// The composite's number grid: the distance of every composite entry from
// every entry of the chart of the tab, the diagonal of the composite's own
// tab included (0.0, as the printed page has it); the ephemeris grid's
// house columns.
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

// The ephemeris grid's house columns, each from its own list: "Д.1" the
// composite among A's cusps, "Д.2" among B's, each person's "Д.К." that
// person's points among the composite's cusps; a point row and a cusp row.
TEST(CompositeGrids, EphemerisHouseColumnsReadTheirOwnLists) {
  auto comp = std::make_unique<TChartSlot>(), a = std::make_unique<TChartSlot>(), b = std::make_unique<TChartSlot>();
  const auto matrix = std::make_unique<TAspectMatrix>();
  THouseNumbers comp_in_a{}, comp_in_b{}, a_in_comp{}, b_in_comp{};
  comp_in_a.fill(3);
  comp_in_b.fill(8);
  a_in_comp.fill(5);
  b_in_comp.fill(11);
  const TCompositeGridData d{*comp, *a, *b, *matrix, *matrix, comp_in_a, comp_in_b, a_in_comp, b_in_comp, true};
  const struct {
    int col;
    const char* text;
  } cases[] = {{4, "3"}, {5, "8"}, {9, "5"}, {13, "11"}};
  for (int row : {1, 43})
    for (const auto& c : cases)
      EXPECT_EQ(Text_Of(Composite_Cell(TCompositeGrid::Ephemeris, c.col, row, 0, d, Relation_Types[0])),
                QString::fromLatin1(c.text))
          << "row " << row << " column " << c.col;
}

}  // namespace
