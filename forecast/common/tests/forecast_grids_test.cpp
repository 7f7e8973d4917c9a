// The grids of the progression and direction windows, cell by cell: empty
// bodies before a computation, the rows of points and of cusps of the
// ephemeris, which aspects are drawn and in which colour, and the folded
// distances.
#include "forecast_grids.h"

#include <gtest/gtest.h>

#include "chart_test_support.h"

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
  for (TMovedChart kind : {TMovedChart::Progressed, TMovedChart::Directed, TMovedChart::Profected}) {
    EXPECT_TRUE(Cross_Glyph_Cell(kind, 3, 5, charts).texts.empty());
    EXPECT_TRUE(Cross_Number_Cell(kind, 3, 5, charts).texts.empty());
    EXPECT_TRUE(Forecast_Ephemeris_Cell(kind, 2, 2, charts).texts.empty());
    EXPECT_TRUE(Forecast_Ephemeris_Cell(kind, 6, 2, charts).texts.empty());
    // Heads and names are there all the same.
    EXPECT_FALSE(Forecast_Ephemeris_Cell(kind, 0, 2, charts).texts.empty());
    EXPECT_FALSE(Cross_Glyph_Cell(kind, 0, 5, charts).texts.empty());
  }
  EXPECT_TRUE(Moved_Aspect_Cell(3, 5, charts).texts.empty());
  EXPECT_TRUE(Moved_Distance_Cell(3, 5, charts).texts.empty());
}

TEST(ForecastGrids, EphemerisRowsOfPointsAndCusps) {
  TGridFixture f;
  const TForecastGridCharts charts = f.Charts(true);
  // Progression: 11 columns; a point row has every column, a point without
  // declination a blank declination cell.
  EXPECT_EQ(Forecast_Ephemeris_Geometry(TMovedChart::Progressed).cols, 11);
  EXPECT_EQ(Forecast_Ephemeris_Geometry(TMovedChart::Directed).cols, 9);
  EXPECT_FALSE(Texts(Forecast_Ephemeris_Cell(TMovedChart::Progressed, 8, 2, charts)).isEmpty());
  EXPECT_TRUE(Texts(Forecast_Ephemeris_Cell(TMovedChart::Progressed, 8, 3, charts)).isEmpty());
  EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(TMovedChart::Progressed, 9, 2, charts)), QStringLiteral(" 4"));
  EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(TMovedChart::Progressed, 10, 2, charts)), QStringLiteral(" 7"));
  // A cusp row (cusp 1, row 33): both positions and the house among the
  // natal cusps, no speed, declination or own house.
  for (int col : {3, 4, 5, 7, 8, 9})
    EXPECT_TRUE(Forecast_Ephemeris_Cell(TMovedChart::Progressed, col, 33, charts).texts.empty()) << col;
  for (int col : {2, 6, 10})
    EXPECT_FALSE(Forecast_Ephemeris_Cell(TMovedChart::Progressed, col, 33, charts).texts.empty()) << col;
  // Direction: the house columns move to 7 and 8; the cusp row keeps the
  // house among the natal cusps only.
  EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(TMovedChart::Directed, 7, 2, charts)), QStringLiteral(" 4"));
  EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(TMovedChart::Directed, 8, 2, charts)), QStringLiteral(" 7"));
  EXPECT_TRUE(Forecast_Ephemeris_Cell(TMovedChart::Directed, 7, 33, charts).texts.empty());
  EXPECT_FALSE(Forecast_Ephemeris_Cell(TMovedChart::Directed, 8, 33, charts).texts.empty());
  // The retrograde mark follows the progressed position, not the directed.
  EXPECT_EQ(Forecast_Ephemeris_Cell(TMovedChart::Progressed, 6, 3, charts).texts.size(), 2u);
  EXPECT_EQ(Forecast_Ephemeris_Cell(TMovedChart::Directed, 6, 3, charts).texts.size(), 1u);
  // The moved chart's columns are coloured apart.
  EXPECT_EQ(Forecast_Ephemeris_Cell(TMovedChart::Directed, 6, 0, charts).background, kMovedHeaderColor);
  EXPECT_EQ(Forecast_Ephemeris_Cell(TMovedChart::Directed, 8, 10, charts).background, kMovedBodyColor);
  EXPECT_EQ(Forecast_Ephemeris_Cell(TMovedChart::Directed, 5, 10, charts).background, Color_White);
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
    EXPECT_EQ(!Moved_Aspect_Cell(5, 1, charts).texts.empty(), c.own_glyph);
    const TCellContent own_distance = Moved_Distance_Cell(5, 1, charts);
    ASSERT_EQ(own_distance.texts.size(), 1u);
    EXPECT_EQ(own_distance.texts[0].font.color, c.own_red ? Color_Red : Color_Black);
    const TCellContent glyph = Cross_Glyph_Cell(TMovedChart::Progressed, 2, 1, charts);
    ASSERT_EQ(glyph.texts.size(), 1u);
    EXPECT_EQ(glyph.texts[0].font.color, c.cross_glyph_progressed);
    EXPECT_EQ(Cross_Glyph_Cell(TMovedChart::Directed, 2, 1, charts).texts[0].font.color, Color_Black);
    EXPECT_EQ(Cross_Number_Cell(TMovedChart::Progressed, 2, 1, charts).texts[0].font.color,
              c.cross_red_progressed ? Color_Red : Color_Black);
    EXPECT_EQ(Cross_Number_Cell(TMovedChart::Directed, 2, 1, charts).texts[0].font.color,
              c.cross_red_directed ? Color_Red : Color_Black);
  }
}

TEST(ForecastGrids, FoldedDistances) {
  TGridFixture f;
  const TForecastGridCharts charts = f.Charts(true);
  // Moved entries 1 (350) and 4 (10): 20 degrees across 0 Aries.
  EXPECT_EQ(Texts(Moved_Distance_Cell(5, 2, charts)), QStringLiteral(" 20.0"));
  // The own grid blanks its diagonal, the cross grid does not.
  EXPECT_TRUE(Moved_Distance_Cell(3, 3, charts).texts.empty());
  EXPECT_EQ(Texts(Cross_Number_Cell(TMovedChart::Progressed, 2, 2, charts)), QStringLiteral(" 20.0"));
  // Moved Sun 100, natal Sun 190.
  EXPECT_EQ(Texts(Cross_Number_Cell(TMovedChart::Directed, 1, 1, charts)), QStringLiteral(" 90.0"));
  // Cusp 1 (entry 31, row and column 32): moved 200, natal 15.
  EXPECT_EQ(Texts(Cross_Number_Cell(TMovedChart::Directed, 32, 32, charts)), QStringLiteral("175.0"));
}

// The profection layout is the direction one under its own heads.
TEST(ForecastGrids, ProfectionEphemerisHasItsOwnHeads) {
  TGridFixture f;
  const TForecastGridCharts charts = f.Charts(true);
  EXPECT_EQ(Forecast_Ephemeris_Geometry(TMovedChart::Profected).cols, 9);
  const struct {
    int col, row;
    const char* directed;
    const char* profected;
  } heads[] = {{6, 1, " дирекций", " профекций"}, {7, 1, "дир.", "проф"}, {8, 1, "рад.", "рад."}, {2, 1, "  радикса", "  радикса"}};
  for (const auto& h : heads) {
    EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(TMovedChart::Directed, h.col, h.row, charts)), QString::fromUtf8(h.directed));
    EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(TMovedChart::Profected, h.col, h.row, charts)), QString::fromUtf8(h.profected));
  }
  // The bodies read the same arrays: houses among the moved and the natal cusps.
  EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(TMovedChart::Profected, 7, 2, charts)), QStringLiteral(" 4"));
  EXPECT_EQ(Texts(Forecast_Ephemeris_Cell(TMovedChart::Profected, 8, 2, charts)), QStringLiteral(" 7"));
}
