// The geometry of the composite wheels: the radii of an 800 x 800 picture
// and the places of the glyph slots they give, and the orientation of the
// eight chart styles.
#include "composite_wheel.h"

#include <gtest/gtest.h>

#include "glyph_slots.h"

namespace {

TEST(CompositeWheel, RadiiAndSlotsOfAnEightHundredPixelPicture) {
  const TCompositeRadii g = Composite_Radii(800, 800);
  EXPECT_EQ(g.cx, 400);
  EXPECT_EQ(g.cy, 400);
  const int expected[][2] = {{g.r0, 16},  {g.r6, 120}, {g.r1, 236}, {g.r2, 276}, {g.r3, 316},
                             {g.r4, 356}, {g.r5, 396}, {g.ra, 216}, {g.rb, 248}, {g.rc, 348},
                             {g.rd, 392}};
  for (const auto& [got, want] : expected) EXPECT_EQ(got, want);

  // Glyph slots of the bands as the wheels ask for them: two points in one
  // 10-degree sector take both slots of it.
  struct TBand {
    bool from_outer;
    int inner, outer, first, second;
  } const bands[] = {
      {false, g.r6 + 3, g.r1 - 13, 148, 198},  // composite wheel
      {true, g.r6 + 3, g.ra - 13, 183, 143},   // composite inside the bi-wheel
      {false, g.rb, g.rc - 8, 271, 317},       // person's points of the bi-wheel
  };
  for (const TBand& b : bands) {
    TGlyphSlotTable table = New_Glyph_Slot_Table(36, 2);
    double angle = 0;
    int r1 = 0, r2 = 0, r3 = 0;
    const auto find = [&](double x, int& r) {
      return b.from_outer ? Find_Slot_From_Outer(b.inner, b.outer, 36, x, 2, table, angle, r)
                          : Find_Slot_From_Inner(b.inner, b.outer, 36, x, 2, table, angle, r);
    };
    ASSERT_TRUE(find(41.0, r1));
    EXPECT_DOUBLE_EQ(angle, 45.0);  // the sector's middle, not the point's angle
    ASSERT_TRUE(find(43.0, r2));
    ASSERT_TRUE(find(44.0, r3));    // the third goes to the next sector
    EXPECT_DOUBLE_EQ(angle, 55.0);
    EXPECT_EQ(r1, b.first);
    EXPECT_EQ(r2, b.second);
    EXPECT_EQ(r3, b.first);
  }
}

// A picture taller or wider than square: the radii of a square picture of
// its smaller side, the centre in the picture's middle.
TEST(CompositeWheel, RadiiFromThePicturesSmallerSide) {
  const TCompositeRadii square = Composite_Radii(500, 500);
  for (const QSize size : {QSize(500, 800), QSize(800, 500)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    const TCompositeRadii g = Composite_Radii(size.width(), size.height());
    EXPECT_EQ(g.cx, size.width() / 2);
    EXPECT_EQ(g.cy, size.height() / 2);
    const int radii[][2] = {{g.r0, square.r0}, {g.r6, square.r6}, {g.r1, square.r1}, {g.r5, square.r5},
                            {g.ra, square.ra}, {g.rd, square.rd}, {g.label_comp, square.label_comp},
                            {g.label_bi, square.label_bi}};
    for (const auto& [got, want] : radii) EXPECT_EQ(got, want);
  }
}

// The cusp labels stand half way across their rings; a ring of an odd width
// puts them on the inner pixel of the two middle ones.
TEST(CompositeWheel, CuspLabelRadii) {
  const struct {
    int height;
    int comp, a, b, bi;
  } cases[] = {
      {800, 256, 296, 336, 232},  // rings 40 and 32 pixels wide
      {700, 223, 258, 293, 203},  // rings 35 and 28
      {730, 233, 269, 305, 211},  // rings 36 and 29
  };
  for (const auto& c : cases) {
    const TCompositeRadii g = Composite_Radii(c.height, c.height);
    EXPECT_EQ(g.label_comp, c.comp) << c.height;
    EXPECT_EQ(g.label_a, c.a) << c.height;
    EXPECT_EQ(g.label_b, c.b) << c.height;
    EXPECT_EQ(g.label_bi, c.bi) << c.height;
  }
}

// Whose ascendant stands at the left (wheel angle 180) or the right (0).
TEST(CompositeWheel, StylesPutTheirAscendant) {
  TCusps comp{}, a{}, b{};
  comp[1] = 100.0;
  a[1] = 200.0;
  b[1] = 300.0;
  const struct {
    int style;
    double lon, angle;
  } cases[] = {
      {0, 100.0, 180.0}, {1, 200.0, 180.0}, {2, 300.0, 180.0}, {3, 0.0, 180.0},
      {4, 100.0, 0.0},   {5, 200.0, 0.0},   {6, 300.0, 0.0},   {7, 0.0, 0.0},
      {9, 100.0, 180.0},  // an unknown style draws as style 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    EXPECT_NEAR(Composite_Wheel_Angle(c.style, c.lon, comp, a, b), c.angle, 1e-9);
    // Counterclockwise styles: a later longitude has a smaller wheel angle.
    const double later = Composite_Wheel_Angle(c.style, c.lon + 10.0, comp, a, b);
    EXPECT_NEAR(later, c.style >= 4 && c.style <= 7 ? c.angle + 10.0 : c.angle - 10.0, 1e-9);
    EXPECT_NEAR(Composite_Wheel_Offset(c.style, c.angle, 4.0),
                c.style >= 4 && c.style <= 7 ? c.angle + 4.0 : c.angle - 4.0, 1e-9);
  }
}

}  // namespace
