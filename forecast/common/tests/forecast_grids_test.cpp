// The grids of the progression and direction windows, cell by cell: empty
// bodies before a computation, the rows of points and of cusps of the
// ephemeris, which aspects are drawn and in which colour, and the folded
// distances.
#include "forecast_grids.h"

#include <gtest/gtest.h>

#include "chart_test_support.h"
#include "glyph_font.h"

namespace {

using chart_test::Points_At;

// Every text of a cell, joined.
QString Texts(const TCellContent& c) {
  QString s;
  for (const TCellText& t : c.texts) s += t.text;
  return s;
}

struct TGridFixture {
  TChartPoints moved = Points_At({{0, 100.0}, {1, 350.0}, {4, 10.0}, {31, 200.0}});
  TChartPoints natal = Points_At({{0, 190.0}, {1, 10.0}, {31, 15.0}});
  TAspectMatrix own{};
  TAspectMatrix cross{};
  THouseNumbers moved_houses{};
  THouseNumbers natal_houses{};
  TGridFixture() {
    moved[1].Speed = -0.5;  // retrograde
    moved[1].Declination = kNoDeclination;
    moved[0].Declination = 12.5;
    moved_houses.fill(4);
    natal_houses.fill(7);
  }
  TForecastGridCharts Charts(bool ready) const {
    return TForecastGridCharts{moved, natal, own, cross, moved_houses, natal_houses, ready};
  }
};

}  // namespace

TEST(ForecastGrids, BodiesStayEmptyBeforeAComputation) {
  TGridFixture f;
  // A matrix of zeros would read as conjunctions everywhere.
  for (auto& row : f.cross)
    for (auto& cell : row) cell.AspectIndex = 0;
  const TForecastGridCharts charts = f.Charts(false);
  for (const bool progression : {true, false}) {
    const TForecastSquareStyles squares = progression ? Progression_Square_Styles() : Direction_Square_Styles();
    const TForecastEphemerisStyle ephemeris = progression ? Progression_Ephemeris_Style() : Direction_Ephemeris_Style();
    EXPECT_TRUE(Cross_Glyph_Cell(squares, 3, 5, charts).texts.empty());
    EXPECT_TRUE(Cross_Number_Cell(squares, 3, 5, charts).texts.empty());
    EXPECT_TRUE(Moved_Aspect_Cell(squares, 3, 5, charts).texts.empty());
    EXPECT_TRUE(Moved_Distance_Cell(squares, 3, 5, charts).texts.empty());
    EXPECT_TRUE(Forecast_Ephemeris_Cell(ephemeris, 2, 2, charts).texts.empty());
    EXPECT_TRUE(Forecast_Ephemeris_Cell(ephemeris, 6, 2, charts).texts.empty());
    // Heads and names are there all the same.
    EXPECT_FALSE(Forecast_Ephemeris_Cell(ephemeris, 0, 2, charts).texts.empty());
    EXPECT_FALSE(Cross_Glyph_Cell(squares, 0, 5, charts).texts.empty());
  }
}

TEST(ForecastGrids, EphemerisRowsOfPointsAndCusps) {
  TGridFixture f;
  const TForecastGridCharts charts = f.Charts(true);
  const TForecastEphemerisStyle progressed = Progression_Ephemeris_Style();
  const TForecastEphemerisStyle directed = Direction_Ephemeris_Style();
  // Progression: 11 columns; a point row has every column, a point without
  // declination a blank declination cell.
  EXPECT_EQ(Forecast_Ephemeris_Geometry(progressed).cols, 11);
  EXPECT_EQ(Forecast_Ephemeris_Geometry(directed).cols, 9);
  EXPECT_FALSE(Texts(Forecast_Ephemeris_Cell(progressed, 8, 2, charts)).isEmpty());
  EXPECT_TRUE(Texts(Forecast_Ephemeris_Cell(progressed, 8, 3, charts)).isEmpty());
  EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(progressed, 9, 2, charts)), QStringLiteral(" 4"));
  EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(progressed, 10, 2, charts)), QStringLiteral(" 7"));
  // A cusp row (cusp 1, row 33): both positions and the house among the
  // natal cusps, no speed, declination or own house.
  for (int col : {3, 4, 5, 7, 8, 9})
    EXPECT_TRUE(Forecast_Ephemeris_Cell(progressed, col, 33, charts).texts.empty()) << col;
  for (int col : {2, 6, 10})
    EXPECT_FALSE(Forecast_Ephemeris_Cell(progressed, col, 33, charts).texts.empty()) << col;
  // Direction: the house columns move to 7 and 8; the cusp row keeps the
  // house among the natal cusps only.
  EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(directed, 7, 2, charts)), QStringLiteral(" 4"));
  EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(directed, 8, 2, charts)), QStringLiteral(" 7"));
  EXPECT_TRUE(Forecast_Ephemeris_Cell(directed, 7, 33, charts).texts.empty());
  EXPECT_FALSE(Forecast_Ephemeris_Cell(directed, 8, 33, charts).texts.empty());
  // The retrograde mark follows the progressed position, not the directed.
  EXPECT_EQ(Forecast_Ephemeris_Cell(progressed, 6, 3, charts).texts.size(), 2u);
  EXPECT_EQ(Forecast_Ephemeris_Cell(directed, 6, 3, charts).texts.size(), 1u);
  // The moved chart's columns are coloured apart.
  EXPECT_EQ(Forecast_Ephemeris_Cell(directed, 6, 0, charts).background, kMovedHeaderColor);
  EXPECT_EQ(Forecast_Ephemeris_Cell(directed, 8, 10, charts).background, kMovedBodyColor);
  EXPECT_EQ(Forecast_Ephemeris_Cell(directed, 5, 10, charts).background, Color_White);
}

// The last rows of each part keep their houses: the Vertex (row 32) its
// natal house and its houses among the moved and the natal cusps, the moved
// cusp XII (row 44) its house among the natal cusps.
TEST(ForecastGrids, EphemerisLastRowsKeepTheirHouses) {
  TGridFixture f;
  f.natal[kVertexEntry].House = 9;
  f.moved_houses[kVertexEntry] = 2;
  f.natal_houses[kVertexEntry] = 11;
  f.natal_houses[kVertexEntry + 12] = 6;
  const TForecastGridCharts charts = f.Charts(true);
  const struct {
    const char* grid;
    TForecastEphemerisStyle style;
    int row, col;
    const char* text;
  } cases[] = {
      {"progression", Progression_Ephemeris_Style(), 32, 5, " 9"},
      {"progression", Progression_Ephemeris_Style(), 32, 9, " 2"},
      {"progression", Progression_Ephemeris_Style(), 32, 10, "11"},
      {"progression", Progression_Ephemeris_Style(), 44, 10, " 6"},
      {"direction", Direction_Ephemeris_Style(), 32, 5, " 9"},
      {"direction", Direction_Ephemeris_Style(), 32, 7, " 2"},
      {"direction", Direction_Ephemeris_Style(), 32, 8, "11"},
      {"direction", Direction_Ephemeris_Style(), 44, 8, " 6"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(c.style, c.col, c.row, charts)), QString::fromLatin1(c.text))
        << c.grid << " row " << c.row << " column " << c.col;
}

TEST(ForecastGrids, WhichAspectsShowAndTheirColours) {
  TGridFixture f;
  const struct {
    const char* what;
    std::uint32_t code;
    std::uint32_t phase;
    bool own_glyph;         // the progressed own-aspect grid draws a glyph
    bool own_red;           // its distance is red
    TColor cross_glyph_progressed;
    bool cross_red_progressed;
    bool cross_red_directed;
  } cases[] = {
      {"quintile", 72, kPhaseApplying, false, false, Color_Red, false, false},
      {"semisquare", 45, kPhaseSeparating, true, true, Color_Blue, false, true},
      {"trine", 120, kPhaseExact, true, true, Color_Black, true, true},
      {"sesquisquare", 135, kPhaseApplying, true, true, Color_Red, false, true},
      {"conjunction", 0, kPhaseSeparating, true, true, Color_Blue, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    f.own[0][4] = TAspectCell{c.code, c.phase};
    f.cross[0][1] = TAspectCell{c.code, c.phase};
    const TForecastGridCharts charts = f.Charts(true);
    const TForecastSquareStyles progressed = Progression_Square_Styles();
    const TForecastSquareStyles directed = Direction_Square_Styles();
    EXPECT_EQ(!Moved_Aspect_Cell(progressed, 5, 1, charts).texts.empty(), c.own_glyph);
    const TCellContent own_distance = Moved_Distance_Cell(progressed, 5, 1, charts);
    ASSERT_EQ(own_distance.texts.size(), 1u);
    EXPECT_EQ(own_distance.texts[0].font.color, c.own_red ? Color_Red : Color_Black);
    const TCellContent glyph = Cross_Glyph_Cell(progressed, 2, 1, charts);
    ASSERT_EQ(glyph.texts.size(), 1u);
    EXPECT_EQ(glyph.texts[0].font.color, c.cross_glyph_progressed);
    EXPECT_EQ(Cross_Glyph_Cell(directed, 2, 1, charts).texts[0].font.color, Color_Black);
    EXPECT_EQ(Cross_Number_Cell(progressed, 2, 1, charts).texts[0].font.color,
              c.cross_red_progressed ? Color_Red : Color_Black);
    EXPECT_EQ(Cross_Number_Cell(directed, 2, 1, charts).texts[0].font.color,
              c.cross_red_directed ? Color_Red : Color_Black);
  }
}

TEST(ForecastGrids, FoldedDistances) {
  TGridFixture f;
  const TForecastGridCharts charts = f.Charts(true);
  const TForecastSquareStyles progressed = Progression_Square_Styles();
  const TForecastSquareStyles directed = Direction_Square_Styles();
  // Moved entries 1 (350) and 4 (10): 20 degrees across 0 Aries.
  EXPECT_EQ(Texts(Moved_Distance_Cell(progressed, 5, 2, charts)), QStringLiteral(" 20.0"));
  // The own grid blanks its diagonal, the cross grid does not.
  EXPECT_TRUE(Moved_Distance_Cell(progressed, 3, 3, charts).texts.empty());
  EXPECT_EQ(Texts(Cross_Number_Cell(progressed, 2, 2, charts)), QStringLiteral(" 20.0"));
  // Moved Sun 100, natal Sun 190.
  EXPECT_EQ(Texts(Cross_Number_Cell(directed, 1, 1, charts)), QStringLiteral(" 90.0"));
  // Cusp 1 (entry 31, row and column 32): moved 200, natal 15.
  EXPECT_EQ(Texts(Cross_Number_Cell(directed, 32, 32, charts)), QStringLiteral("175.0"));
}

// Each window's record against its own description: a few cells' places,
// fonts and sizes of the progression and the direction grids.
TEST(ForecastGrids, EachWindowsStyle) {
  TGridFixture f;
  f.own[0][1] = TAspectCell{90, kPhaseApplying};
  f.cross[0][1] = TAspectCell{90, kPhaseApplying};
  const TForecastGridCharts charts = f.Charts(true);
  const TForecastSquareStyles progression = Progression_Square_Styles();
  const TForecastSquareStyles direction = Direction_Square_Styles();
  const struct {
    const char* what;
    TCellContent cell;
    int x, y, size;
    TColor colour;
  } cases[] = {
      {"progression own glyph", Moved_Aspect_Cell(progression, 2, 1, charts), 10, 0, 22, Color_Red},
      {"progression cross glyph", Cross_Glyph_Cell(progression, 2, 1, charts), 5, 0, 22, Color_Red},
      {"progression glyph head", Cross_Glyph_Cell(progression, 3, 0, charts), 10, 3, 18, Color_Black},
      {"progression cusp head", Cross_Glyph_Cell(progression, 0, 33, charts), 2, 8, 12, Color_Black},
      {"progression distance side head", Cross_Number_Cell(progression, 0, 3, charts), 15, 3, 18, Color_Black},
      {"progression distance cusp head", Cross_Number_Cell(progression, 33, 0, charts), 6, 6, 12, Color_Black},
      {"direction cross glyph", Cross_Glyph_Cell(direction, 2, 1, charts), 7, 2, 22, Color_Black},
      {"direction glyph head", Cross_Glyph_Cell(direction, 0, 3, charts), 5, 3, 18, Color_Black},
      {"direction cusp head", Cross_Glyph_Cell(direction, 33, 0, charts), 0, 4, 12, Color_Black},
      {"direction distance", Cross_Number_Cell(direction, 2, 1, charts), 5, 5, 10, Color_Red},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.cell.texts.size(), 1u);
    EXPECT_EQ(c.cell.texts[0].x, c.x);
    EXPECT_EQ(c.cell.texts[0].y, c.y);
    EXPECT_EQ(c.cell.texts[0].font.size, c.size);
    EXPECT_EQ(c.cell.texts[0].font.color, c.colour);
  }
  EXPECT_EQ(Square_Grid_Geometry(progression.cross_distances).row_height, 30);
  EXPECT_EQ(Square_Grid_Geometry(direction.cross_glyphs).widths.at(7), 36);
  // The progression's speeds in the glyph font, its heads 5 px down, the
  // direction's 2 px down.
  const TCellContent speed = Forecast_Ephemeris_Cell(Progression_Ephemeris_Style(), 7, 2, charts);
  ASSERT_EQ(speed.texts.size(), 1u);
  EXPECT_EQ(speed.texts[0].font.name, Glyph_Font_Face);
  EXPECT_EQ(Forecast_Ephemeris_Cell(Progression_Ephemeris_Style(), 3, 0, charts).texts.at(0).y, 5);
  EXPECT_EQ(Forecast_Ephemeris_Cell(Direction_Ephemeris_Style(), 3, 0, charts).texts.at(0).y, 2);
}
