// The synastry bi-wheel's record against its description: the bands' radii,
// the two boxes, the sign glyphs, the cusps' lines and numerals, the points'
// glyph sizes, dots and marks, and the chords inside the aspect circle;
// the order in which the bi-wheel draws its parts, its glyphs alone in the
// regular face, and the colour of a chord of no colour group.
#include "synastry_wheel.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

#include <tuple>

#include "qt_test_app.h"
#include "settings_file.h"
#include "wheel_record.h"

namespace {

TEST(SynastryWheel, RecordOfTheBiwheel) {
  const TSynastryType& type = Synastry_Types[0];
  const TDoubleWheelGeometry g = Synastry_Wheel_Geometry(0, type);
  // Radii: the zodiac band 0.92..0.99, A's band from 0.65, B's from the
  // aspect circle at 0.38 to 0.65, the centre disc 0.03.
  const struct {
    const char* what;
    double value, expected;
  } radii[] = {{"zodiac inner", g.zodiac_inner, 0.92}, {"A's inner edge", g.outer_inner, 0.65},
               {"B's outer edge", g.inner_outer, 0.65}, {"aspect circle", g.aspect_circle, 0.38},
               {"innermost disc", g.inner_disc, 0.38},  {"B's cusp lines from", g.inner_cusp_from, 0.38},
               {"centre disc", g.centre_disc, 0.03}};
  for (const auto& r : radii) EXPECT_DOUBLE_EQ(r.value, r.expected) << r.what;
  // Boxes of Arial 9 at the top left and the top right, 135 x 62.
  ASSERT_EQ(g.boxes.size(), 2u);
  for (const TWheelBox& box : g.boxes) {
    EXPECT_EQ(box.font.name, QStringLiteral("Arial"));
    EXPECT_EQ(box.font.size, 9);
    EXPECT_EQ(std::abs(box.rect.right() - box.rect.left()), 135);
    EXPECT_EQ(box.rect.top(), 5);
    EXPECT_EQ(box.rect.bottom(), 67);
    ASSERT_EQ(box.texts.size(), 3u);
    EXPECT_EQ(box.texts[1].first.y(), 29);
  }
  EXPECT_EQ(g.boxes[0].texts[0].first, QPoint(15, 12));
  EXPECT_TRUE(g.boxes[1].from_right);
  EXPECT_EQ(g.boxes[1].texts[0].first.x(), 136);
  EXPECT_EQ(g.boxes[1].texts[0].second, QStringLiteral("Внутренний круг -"));
  // Signs: glyph font 11 at R99 - 15. Cusps: grey lines, numerals Arial 9
  // bold, green 4 degrees after A's cusps, fuchsia 16 px outside the aspect
  // circle 5 degrees after B's, no degrees.
  EXPECT_EQ(g.sign_font.size, 11);
  EXPECT_EQ(g.sign_inset, 15);
  EXPECT_EQ(g.cusp_line_colour, Color_Gray);
  EXPECT_EQ(g.outer_numeral_font.style, Font_Bold);
  EXPECT_EQ(g.outer_numeral_font.color, g.outer_colour);
  EXPECT_EQ(g.inner_numeral_font.style, Font_Bold);
  EXPECT_EQ(g.inner_numeral_font.color, g.inner_colour);
  EXPECT_DOUBLE_EQ(g.outer_numeral_offset, 4);
  EXPECT_DOUBLE_EQ(g.inner_numeral_offset, 5);
  EXPECT_EQ(g.inner_numeral_above_aspect, 16);
  EXPECT_FALSE(g.outer_degrees);
  EXPECT_FALSE(g.inner_degrees);
  // Points: A's glyphs 15, B's 14; dots of 3 px 3 px either side of 0.65 h;
  // A's mark a line 6 px outward from the aspect circle, B's 6 px inward,
  // both 2 px wide, no dots there; chords 8 px inside the circle.
  EXPECT_EQ(g.outer_glyph_size, 15);
  EXPECT_EQ(g.inner_glyph_size, 14);
  EXPECT_EQ(g.outer_dot_shift, 3);
  EXPECT_EQ(g.inner_dot_shift, -3);
  EXPECT_EQ(g.outer_slot_in, 8);
  EXPECT_EQ(g.outer_slot_out, 5);
  EXPECT_EQ(g.inner_slot_start, 10);
  EXPECT_EQ(g.inner_slot_end, 10);
  EXPECT_EQ(g.outer_mark.out, 6);
  EXPECT_EQ(g.outer_mark.dot, 0);
  EXPECT_EQ(g.inner_mark.in, 6);
  EXPECT_EQ(g.inner_mark.out, 0);
  EXPECT_EQ(g.outer_mark.width, 2);
  EXPECT_FALSE(g.inner_band_tick);
  EXPECT_EQ(g.chord_inset, 8);
  EXPECT_TRUE(g.ungrouped_keeps_colour);
  EXPECT_FALSE(g.phase_filter);
}

// A synastry chart: A outside, B inside, Mars retrograde in both; with
// rows A and columns B: A1-B3 a square, A2-B1 a septile, A3-B2 a trine.
struct TSynastryDrawing {
  TWheelCharts c;
  TAspectMatrix a_by_b{};
  TChartSettings s = Default_Settings("Set_sola.dat");
  TSynastryDrawing() {
    Test_App();
    QFontDatabase::addApplicationFont(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf"));
    for (auto& row : a_by_b)
      for (auto& cell : row) cell.AspectIndex = kNoAspect;
    a_by_b[0][2].AspectIndex = 90;
    a_by_b[1][0].AspectIndex = 51;
    a_by_b[2][1].AspectIndex = 120;
    for (int p = 1; p <= 43; ++p) s.Shown_Point_Set.set(static_cast<std::size_t>(p));
    for (int code : {51, 90, 120}) s.Shown_Aspect_Set.set(static_cast<std::size_t>(code));
    s.Aspect_Colours = {0, 0x00FF00, 0xFF00FF, 0xFF0000, 0x00FFFF};
  }
  void Draw(TCanvasRecord& record) {
    Draw_Synastry_Wheel(record.Canvas(), 800, 700, c.outer, c.inner, c.outer_cusps, c.inner_cusps, a_by_b, 0,
                        Synastry_Types[0], true, s);
  }
};

// Both charts' cusps before the points, so every glyph stands over the cusp
// lines; each point's glyph alone (no degree, no retrograde mark, though the
// settings show degrees), opaque, in the person's colour; the dots of both
// outlined with a pen of 2.
TEST(SynastryWheel, CuspsThenPointsAndTheGlyphsAlone) {
  TSynastryDrawing d;
  const int saved_degrees = Mainvar7().Settings.Show_Degrees;
  Mainvar7().Settings.Show_Degrees = 0;
  TCanvasRecord record(800, 700);
  d.Draw(record);
  Mainvar7().Settings.Show_Degrees = saved_degrees;
  const TDoubleWheelGeometry g = Synastry_Wheel_Geometry(0, Synastry_Types[0]);
  const TWheelRadii r = Wheel_Radii(g, 800, 700);
  EXPECT_EQ(Wheel_Parts_In_Order(record.Ops(), g, r),
            (std::vector<std::string>{kOuterCusps, kInnerCusps, kOuterPoints, kInnerPoints, kChords}));
  for (const auto& [part, colour] : {std::pair{kOuterPoints, g.outer_colour}, std::pair{kInnerPoints, g.inner_colour}}) {
    SCOPED_TRACE(part);
    const std::vector<TPointDrawing> points = Point_Drawings(record.Ops(), g, r, part);
    ASSERT_EQ(points.size(), 31u);
    for (std::size_t p = 0; p < points.size(); ++p) {
      EXPECT_EQ(points[p].dot.pen_width, 2) << p + 1;
      ASSERT_EQ(points[p].bitmaps.size(), 1u) << p + 1;
      EXPECT_TRUE(Ink_Is(points[p].bitmaps[0], colour)) << points[p].bitmaps[0].ink.name().toStdString() << " " << p + 1;
      EXPECT_FALSE(points[p].bitmaps[0].and_mode) << p + 1;
    }
  }
}

// Each person's glyphs in the regular face of the glyph font, at the
// person's size and in the person's colour: every glyph's bitmap is the
// one the regular face gives, which the bold face's does not match.
TEST(SynastryWheel, GlyphsInTheRegularFace) {
  TSynastryDrawing d;
  TCanvasRecord record(800, 700);
  d.Draw(record);
  const TDoubleWheelGeometry g = Synastry_Wheel_Geometry(0, Synastry_Types[0]);
  const TWheelRadii r = Wheel_Radii(g, 800, 700);
  // The bitmap the glyph of point p is drawn through in the given face.
  const auto bitmap = [](int p, int size, TColor colour, TFontStyles face) {
    TCanvasRecord one(100, 100);
    Canvas_Polar_Text(50, 50, 0, 0, Glyph_Char(Point_Glyphs[static_cast<std::size_t>(p)]),
                      TFontChoice{Glyph_Font_Name, size, face, colour}, one.Canvas(), 2);
    return one.Ops().empty() ? QImage() : one.Ops().back().image;
  };
  for (const auto& [part, size, colour] : {std::tuple{kOuterPoints, g.outer_glyph_size, g.outer_colour},
                                           std::tuple{kInnerPoints, g.inner_glyph_size, g.inner_colour}}) {
    SCOPED_TRACE(part);
    const std::vector<TPointDrawing> points = Point_Drawings(record.Ops(), g, r, part);
    ASSERT_EQ(points.size(), 31u);
    int unlike_bold = 0;
    for (int p = 1; p <= 31; ++p) {
      const TPointDrawing& point = points[static_cast<std::size_t>(p - 1)];
      ASSERT_EQ(point.bitmaps.size(), 1u) << p;
      const QImage drawn = point.bitmaps[0].image;
      EXPECT_EQ(drawn, bitmap(p, size, colour, Font_Regular)) << p;
      if (drawn != bitmap(p, size, colour, Font_Bold)) ++unlike_bold;
    }
    EXPECT_GT(unlike_bold, 20);
  }
}

// The chords take A's entries one by one with each of B's: the square
// (A1-B3), the septile (A2-B1), the trine (A3-B2); the septile, in no
// colour group, takes the square's colour before it. Each chord runs from
// A's point to B's.
TEST(SynastryWheel, ChordOfNoGroupTakesTheColourOfTheChordBeforeItAlongA) {
  TSynastryDrawing d;
  TCanvasRecord record(800, 700);
  d.Draw(record);
  const TDoubleWheelGeometry g = Synastry_Wheel_Geometry(0, Synastry_Types[0]);
  const TWheelRadii r = Wheel_Radii(g, 800, 700);
  const std::vector<TDrawOp> chords = Wheel_Chords(record.Ops(), g, r);
  ASSERT_EQ(chords.size(), 3u);
  const QColor square(0xFF, 0x00, 0xFF), trine(0x00, 0xFF, 0x00);
  const struct {
    int a, b;
    QColor colour;
  } want[] = {{1, 3, square}, {2, 1, square}, {3, 2, trine}};
  // A's ascendant on the left: a longitude l stands at 180 - l + AscA.
  const auto angle = [&](double l) { return std::fmod(180.0 - l + d.c.outer_cusps[1] + 720.0, 360.0); };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(chords[i].pen.name().toStdString(), want[i].colour.name().toStdString());
    EXPECT_TRUE(Same_Angle(Polar_Of(chords[i].line.p1(), r.cx, r.cy).a, angle(d.c.outer[want[i].a - 1].Longitude)));
    EXPECT_TRUE(Same_Angle(Polar_Of(chords[i].line.p2(), r.cx, r.cy).a, angle(d.c.inner[want[i].b - 1].Longitude)));
  }
}

}  // namespace
