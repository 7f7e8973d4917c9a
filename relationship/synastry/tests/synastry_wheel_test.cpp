// The synastry bi-wheel's record against its description: the bands' radii,
// the two boxes, the sign glyphs, the cusps' lines and numerals, the points'
// glyph sizes, dots and marks, and the chords inside the aspect circle.
#include "synastry_wheel.h"

#include <gtest/gtest.h>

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

}  // namespace
