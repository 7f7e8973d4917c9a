// The grid layouts of the return and cycle windows: each window kind's
// geometry, the headings and data places of the two-chart ephemeris grid,
// what waits for a return, the marker of the midpoint aspects and the places
// of the 44 x 44 grids, checked cell by cell on a small hand-made chart.
#include "return_grids.h"

#include <gtest/gtest.h>

#include <memory>

#include "qt_test_app.h"

namespace {

using V = TReturnGridVariant;
using G = TReturnGrid;

const char* Name(V v) {
  switch (v) {
    case V::Solar: return "solar";
    case V::Lunar: return "lunar";
    case V::Cycle_One: return "cycle one";
    case V::Cycle_Two: return "cycle two";
  }
  return "?";
}

// A return chart with a retrograde Mercury, the Sun and Moon in a square
// (applying), and a natal chart; houses set by hand.
std::unique_ptr<TMainvar7> Make_State() {
  auto v = std::make_unique<TMainvar7>();
  for (auto& row : v->Aspects_1)
    for (TAspectCell& c : row) c.AspectIndex = kNoAspect;
  for (auto& row : v->Aspects_3)
    for (TAspectCell& c : row) c.AspectIndex = kNoAspect;
  for (int e = 0; e < 43; ++e) {
    v->Points_1[e].Longitude = 10.0 + 8 * e;
    v->Points_1[e].Speed = 1.0;
    v->Points_1[e].Declination = 5.0;
    v->Points_2[e].Longitude = 20.0 + 8 * e;
    v->Points_2[e].Speed = 0.5;
    v->Points_2[e].Declination = -3.0;
    v->Points_2[e].House = 1 + e % 12;
    v->Return_Houses[e] = 1 + (e + 3) % 12;
    v->Return_Natal_Houses[e] = 1 + (e + 7) % 12;
  }
  v->Points_1[2].Speed = -0.8;  // Mercury
  v->Points_2[2].Speed = -0.3;
  v->Aspects_1[0][1] = {90, kPhaseApplying};
  v->Aspects_3[0][0] = {0, kPhaseSeparating};
  return v;
}

const TCellText* Text_At(const TCellContent& c, int x, int y) {
  for (const TCellText& t : c.texts)
    if (t.x == x && t.y == y) return &t;
  return nullptr;
}

TEST(ReturnGridLayout, GeometryOfEachWindowKind) {
  struct Case {
    V variant;
    G grid;
    int cols, rows, row_height;
    std::vector<int> first_widths;  // from column 0
  };
  const Case cases[] = {
      {V::Cycle_One, G::Ephemeris, 12, 45, 27, {130, 60, 100, 80, 80, 50, 4, 100, 70, 70, 40, 40}},
      {V::Cycle_Two, G::Ephemeris, 12, 45, 27, {130, 60, 100, 70, 70, 50, 4, 100, 70, 70, 50, 50}},
      {V::Solar, G::Ephemeris, 10, 45, 27, {130, 60, 100, 80, 80, 50, 4, 100, 80, 80}},
      {V::Lunar, G::Ephemeris, 10, 45, 27, {130, 60, 100, 80, 80, 50, 4, 100, 50, 50}},
      {V::Solar, G::Aspects, 44, 44, 36, {50, 50, 50}},
      {V::Lunar, G::Cross_Aspects, 44, 44, 36, {50, 50, 50}},
      {V::Lunar, G::Midpoints, 3, 32, 32, {100, 120, 500}},
      {V::Cycle_One, G::Aspects, 44, 44, 36, {50, 50, 50}},
      {V::Cycle_Two, G::Cross_Distances, 44, 44, 36, {50, 50, 50}},
      {V::Cycle_One, G::Stars, 7, 15, 27, {130, 100, 100, 130, 160, 40, 160}},
      {V::Cycle_Two, G::House_Strength, 13, 18, 36, {240, 40, 40}},
      {V::Cycle_One, G::House_Strength, 13, 18, 36, {240, 40, 40}},
      {V::Solar, G::House_Strength, 13, 18, 35, {240, 40, 40}},
      {V::Cycle_One, G::Lots, 45, 30, 32, {180, 100, 34, 34}},
      {V::Cycle_Two, G::Lot_Formulas, 3, 30, 32, {180, 150, 150}},
      {V::Cycle_One, G::Midpoints, 3, 32, 32, {100, 120, 500}},
  };
  for (const Case& c : cases) {
    const TReturnGridLayout l = Return_Grid_Layout(c.variant);
    const TGridGeometry& g = Return_Grid_Geometry(l, c.grid);
    SCOPED_TRACE(std::string(Name(c.variant)) + " grid " + std::to_string(static_cast<int>(c.grid)));
    EXPECT_EQ(g.cols, c.cols);
    EXPECT_EQ(g.rows, c.rows);
    EXPECT_EQ(g.row_height, c.row_height);
    ASSERT_GE(g.widths.size(), c.first_widths.size());
    for (std::size_t i = 0; i < c.first_widths.size(); ++i) EXPECT_EQ(g.widths[i], c.first_widths[i]) << i;
  }
}

TEST(ReturnGridLayout, EphemerisHeadingsStandWhereEachWindowHasThem) {
  Test_App();
  struct Case {
    V variant;
    int col, row;
    const char* text;
    int x, y;
  };
  const Case cases[] = {
      {V::Solar, 7, 1, "    Соляра", 2, 8},
      {V::Solar, 8, 1, " сол.", 2, 8},
      {V::Lunar, 7, 1, "    Лунара", 2, 8},
      {V::Lunar, 8, 1, " лун.", 2, 8},
      {V::Lunar, 9, 0, "Дом", 2, 8},
      {V::Cycle_One, 7, 1, "    обращ.", 2, 3},
      {V::Cycle_One, 8, 1, " обр.", 2, 3},
      {V::Cycle_One, 9, 1, "рад.", 2, 1},
      {V::Cycle_One, 2, 0, "Эфемерида", 10, 3},
      {V::Cycle_Two, 0, 0, "Планета", 20, 5},
      {V::Cycle_Two, 2, 1, " радикса", 7, 5},
      {V::Cycle_Two, 7, 1, " обращения", 2, 5},
      {V::Cycle_Two, 8, 1, "  обращ.", 3, 5},
      {V::Cycle_Two, 9, 0, "Склонение", 2, 5},
      {V::Cycle_Two, 10, 1, "обр.", 6, 5},
      {V::Cycle_Two, 11, 1, "рад.", 6, 5},
  };
  const auto v = Make_State();
  for (const Case& c : cases) {
    const TReturnGridLayout l = Return_Grid_Layout(c.variant);
    const TCellContent cell = Return_Grid_Cell(l, G::Ephemeris, c.col, c.row, *v, {});
    SCOPED_TRACE(std::string(Name(c.variant)) + " " + c.text);
    ASSERT_EQ(cell.texts.size(), 1u);
    EXPECT_EQ(cell.texts[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(cell.texts[0].x, c.x);
    EXPECT_EQ(cell.texts[0].y, c.y);
    EXPECT_EQ(cell.background, kHeaderColor);
  }
}

TEST(ReturnGridLayout, EphemerisDataOfBothChartsAndWhatWaitsForAReturn) {
  Test_App();
  const auto v = Make_State();
  struct Case {
    V variant;
    int col, row;
    bool ready;
    const char* text;  // nullptr: the cell holds no text
    int x, y;
  };
  const QString retro = Glyph(0xB2);
  const Case cases[] = {
      // Before the first return the return columns show the slots as they
      // stand (the empty slots' zeros), beside the natal columns.
      {V::Cycle_One, 3, 2, false, "  0.500", 10, 2},
      {V::Cycle_One, 7, 2, false, "", 3, 2},
      {V::Solar, 8, 3, false, " 5", 10, 4},
      {V::Lunar, 9, 3, false, " 9", 10, 4},
      // The cusps carry their labels.
      {V::Cycle_One, 1, 33, true, "    I", 10, 0},
      {V::Cycle_Two, 1, 44, true, "  XII", 10, 4},
      // Return houses among both sets of cusps (entry 1: the Moon).
      {V::Cycle_One, 8, 3, true, " 5", 10, 4},
      {V::Cycle_One, 9, 3, true, " 9", 10, 4},
      {V::Cycle_Two, 10, 3, true, " 5", 10, 4},
      {V::Cycle_Two, 11, 3, true, " 9", 10, 4},
      // The fast-body window has nothing in its last two columns.
      {V::Cycle_One, 10, 3, true, nullptr, 0, 0},
      {V::Cycle_One, 11, 3, true, nullptr, 0, 0},
      // The slow-body window shows the return's speed; declinations end
      // with Neptune there and with Chiron in the others.
      {V::Cycle_Two, 8, 2, true, "  1.000", 10, 4},
      {V::Cycle_Two, 4, 11, true, nullptr, 0, 0},
      {V::Cycle_One, 4, 12, true, "3S", 10, 4},
      {V::Solar, 4, 13, true, nullptr, 0, 0},
      // The speeds stop before the Vertex; the houses after it.
      {V::Cycle_Two, 3, 32, true, nullptr, 0, 0},
      {V::Cycle_One, 5, 33, true, nullptr, 0, 0},
      {V::Cycle_One, 9, 44, true, " 2", 10, 4},
  };
  for (const Case& c : cases) {
    const TReturnGridLayout l = Return_Grid_Layout(c.variant);
    TReturnGridState s;
    s.ready = c.ready;
    const TCellContent cell = Return_Grid_Cell(l, G::Ephemeris, c.col, c.row, *v, s);
    SCOPED_TRACE(std::string(Name(c.variant)) + " col " + std::to_string(c.col) + " row " + std::to_string(c.row));
    if (!c.text) {
      EXPECT_TRUE(cell.texts.empty());
      continue;
    }
    ASSERT_FALSE(cell.texts.empty());
    EXPECT_TRUE(cell.texts[0].text.startsWith(QString::fromUtf8(c.text))) << cell.texts[0].text.toStdString();
    EXPECT_EQ(cell.texts[0].x, c.x);
    EXPECT_EQ(cell.texts[0].y, c.y);
  }
  // The retrograde glyph of Mercury beside both longitudes, where each
  // window has it.
  struct Retro {
    V variant;
    int col, x, y;
  };
  for (const Retro& r : {Retro{V::Solar, 2, 75, 2}, Retro{V::Solar, 7, 75, 4}, Retro{V::Cycle_One, 2, 75, 2},
                         Retro{V::Cycle_One, 7, 75, 2}, Retro{V::Cycle_Two, 7, 82, 4}}) {
    TReturnGridState s;
    s.ready = true;
    const TCellContent cell = Return_Grid_Cell(Return_Grid_Layout(r.variant), G::Ephemeris, r.col, 4, *v, s);
    const TCellText* t = Text_At(cell, r.x, r.y);
    ASSERT_NE(t, nullptr) << Name(r.variant) << " col " << r.col;
    EXPECT_EQ(t->text, retro);
    // The Sun moves forward: no glyph.
    EXPECT_EQ(Return_Grid_Cell(Return_Grid_Layout(r.variant), G::Ephemeris, r.col, 2, *v, s).texts.size(), 1u);
  }
  // The spacer of the slow-body window is filled like a heading.
  EXPECT_EQ(Return_Grid_Cell(Return_Grid_Layout(V::Cycle_Two), G::Ephemeris, 6, 10, *v, {}).background,
            kHeaderColor);
  EXPECT_EQ(Return_Grid_Cell(Return_Grid_Layout(V::Cycle_One), G::Ephemeris, 6, 10, *v, {}).background,
            Color_White);
}

TEST(ReturnGridLayout, MidpointAspectsToReturnPointsCarryTheWindowsLetter) {
  Test_App();
  const auto v = Make_State();
  TReturnGridState s;
  s.ready = true;
  s.midpoint_point = 1;
  s.midpoint_orb = 1.0;
  for (const auto& [variant, mark] : {std::pair{V::Solar, "с"}, std::pair{V::Cycle_One, "о"},
                                      std::pair{V::Cycle_Two, "о"}}) {
    // Row 1: the Sun with itself, conjunct the return Sun at least.
    const TCellContent cell = Return_Grid_Cell(Return_Grid_Layout(variant), G::Midpoints, 2, 1, *v, s);
    ASSERT_FALSE(cell.texts.empty()) << Name(variant);
    const QString expected = Glyph(Aspect_Glyphs[0]) + Glyph(Point_Glyphs[1]) + QString::fromUtf8(mark) +
                             QStringLiteral("  ");
    EXPECT_TRUE(cell.texts[0].text.startsWith(expected)) << Name(variant);
  }
}

TEST(ReturnGridLayout, SquareGridsPlaceGlyphsAndDistancesByWindowKind) {
  Test_App();
  const auto v = Make_State();
  TReturnGridState s;
  s.ready = true;
  struct Case {
    V variant;
    G grid;
    int col, row;
    int x, y, size;  // size 0: not checked
    TColor colour;
  };
  const Case cases[] = {
      // The Sun-Moon square, applying: red.
      {V::Solar, G::Aspects, 2, 1, 10, 0, 18, Color_Red},
      {V::Lunar, G::Aspects, 2, 1, 10, 0, 19, Color_Red},
      {V::Cycle_One, G::Aspects, 2, 1, 10, 0, 18, Color_Red},
      {V::Cycle_Two, G::Aspects, 2, 1, 5, 0, 19, Color_Red},
      {V::Lunar, G::Cross_Aspects, 1, 1, 10, 0, 19, Color_Blue},
      // Return Sun against natal Sun, separating: blue.
      {V::Cycle_Two, G::Cross_Aspects, 1, 1, 5, 0, 19, Color_Blue},
      {V::Cycle_One, G::Cross_Aspects, 1, 1, 10, 0, 18, Color_Blue},
      {V::Lunar, G::Cross_Aspects, 1, 1, 10, 0, 19, Color_Blue},
      {V::Solar, G::Distances, 2, 1, 5, 8, 10, Color_Red},
      {V::Cycle_One, G::Distances, 2, 1, 5, 8, 0, Color_Red},
      {V::Cycle_Two, G::Distances, 2, 1, 5, 5, 0, Color_Red},
      {V::Cycle_Two, G::Cross_Distances, 1, 1, 5, 5, 0, Color_Blue},
  };
  for (const Case& c : cases) {
    const TCellContent cell = Return_Grid_Cell(Return_Grid_Layout(c.variant), c.grid, c.col, c.row, *v, s);
    SCOPED_TRACE(std::string(Name(c.variant)) + " grid " + std::to_string(static_cast<int>(c.grid)));
    ASSERT_EQ(cell.texts.size(), 1u);
    EXPECT_EQ(cell.texts[0].x, c.x);
    EXPECT_EQ(cell.texts[0].y, c.y);
    if (c.size) EXPECT_EQ(cell.texts[0].font.size, c.size);
    EXPECT_EQ(cell.texts[0].font.color, c.colour);
  }
  // A point against itself: blank within one chart, a distance against the
  // natal chart (here 10 degrees).
  // Before the first return the return slots are empty: the distances
  // within the return chart are 0.0 off the diagonal, those against the
  // natal chart the natal longitudes folded (entry 2: 36 degrees).
  auto empty = Make_State();
  empty->Points_1 = TChartPoints{};
  for (V variant : {V::Solar, V::Lunar, V::Cycle_One, V::Cycle_Two}) {
    const TReturnGridLayout l = Return_Grid_Layout(variant);
    EXPECT_TRUE(Return_Grid_Cell(l, G::Distances, 3, 3, *v, s).texts.empty()) << Name(variant);
    const TCellContent cross = Return_Grid_Cell(l, G::Cross_Distances, 3, 3, *v, s);
    ASSERT_EQ(cross.texts.size(), 1u) << Name(variant);
    EXPECT_EQ(cross.texts[0].text, QStringLiteral(" 10.0"));
    const TCellContent own_before = Return_Grid_Cell(l, G::Distances, 3, 2, *empty, {});
    ASSERT_EQ(own_before.texts.size(), 1u) << Name(variant);
    EXPECT_EQ(own_before.texts[0].text, QStringLiteral("  0.0"));
    const TCellContent cross_before = Return_Grid_Cell(l, G::Cross_Distances, 3, 3, *empty, {});
    ASSERT_EQ(cross_before.texts.size(), 1u) << Name(variant);
    EXPECT_EQ(cross_before.texts[0].text, QStringLiteral(" 36.0"));
  }
  // Cusp heads: Arial 12 (11 in the lunar window), higher in the
  // slow-body window.
  struct Cusp {
    V variant;
    G grid;
    int y, size;
  };
  for (const Cusp& k : {Cusp{V::Solar, G::Aspects, 6, 12}, Cusp{V::Lunar, G::Aspects, 6, 11},
                        Cusp{V::Lunar, G::Cross_Distances, 6, 11}, Cusp{V::Cycle_One, G::Aspects, 6, 12},
                        Cusp{V::Cycle_Two, G::Aspects, 4, 12}}) {
    const TCellContent cusp = Return_Grid_Cell(Return_Grid_Layout(k.variant), k.grid, 32, 0, *v, s);
    ASSERT_EQ(cusp.texts.size(), 1u) << Name(k.variant);
    EXPECT_EQ(cusp.texts[0].text, QStringLiteral("    I"));
    EXPECT_EQ(cusp.texts[0].y, k.y) << Name(k.variant);
    EXPECT_EQ(cusp.texts[0].font.name, QStringLiteral("Arial"));
    EXPECT_EQ(cusp.texts[0].font.size, k.size) << Name(k.variant);
    EXPECT_EQ(cusp.texts[0].font.style, Font_Regular) << Name(k.variant);
  }
  // The star grid's heads in the heading colour of the grids.
  for (V variant : {V::Solar, V::Lunar, V::Cycle_One, V::Cycle_Two}) {
    const TReturnGridLayout l = Return_Grid_Layout(variant);
    EXPECT_EQ(Return_Grid_Cell(l, G::Stars, 0, 3, *v, s).background, kHeaderColor) << Name(variant);
    EXPECT_EQ(Return_Grid_Cell(l, G::Stars, 1, 0, *v, s).background, kHeaderColor) << Name(variant);
  }
}

TEST(ReturnGridLayout, TablesOfTheSlowBodyWindowAreRestyled) {
  Test_App();
  const auto v = Make_State();
  TReturnGridState s;
  s.ready = true;
  // The house strength's sum row: its own colour in the solar and fast-body
  // windows, the heading colour in the slow-body window; the sums bold.
  for (const auto& [variant, colour] : {std::pair{V::Solar, kStrengthTotalColor},
                                        std::pair{V::Cycle_One, kStrengthTotalColor},
                                        std::pair{V::Cycle_Two, kHeaderColor}}) {
    const TCellContent sum = Return_Grid_Cell(Return_Grid_Layout(variant), G::House_Strength, 3, 17, *v, s);
    EXPECT_EQ(sum.background, colour) << Name(variant);
    ASSERT_EQ(sum.texts.size(), 1u);
    EXPECT_EQ(sum.texts[0].y, 10);
    EXPECT_TRUE(sum.texts[0].font.style & Font_Bold);
  }
  // Star headings: +1 down in the solar layout, +5 in the slow-body one.
  EXPECT_EQ(Return_Grid_Cell(Return_Grid_Layout(V::Cycle_One), G::Stars, 3, 0, *v, s).texts.at(0).y, 1);
  EXPECT_EQ(Return_Grid_Cell(Return_Grid_Layout(V::Cycle_Two), G::Stars, 3, 0, *v, s).texts.at(0).y, 5);
  // Lot headings regular in the slow-body window, bold elsewhere.
  const TCellContent lot_two = Return_Grid_Cell(Return_Grid_Layout(V::Cycle_Two), G::Lots, 0, 0, *v, s);
  const TCellContent lot_one = Return_Grid_Cell(Return_Grid_Layout(V::Cycle_One), G::Lots, 0, 0, *v, s);
  EXPECT_FALSE(lot_two.texts.at(0).font.style & Font_Bold);
  EXPECT_TRUE(lot_one.texts.at(0).font.style & Font_Bold);
  EXPECT_EQ(lot_two.texts.at(0).x, 15);
}

}  // namespace
