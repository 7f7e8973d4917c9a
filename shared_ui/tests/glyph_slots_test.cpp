// The one glyph-slot allocator of the wheels: sectors, slots, the spill into
// the next sector, the two slot orders, the screen's whole pixels and the
// printed wheel's exact radii, and the aspect-line rule.
#include <gtest/gtest.h>

#include <memory>

#include "glyph_slots.h"

namespace {

struct TSlot {
  double angle;
  double radius;
};

}  // namespace

// Worked cases of the screen allocators (50 sectors of 7.2 degrees, 2 slots,
// the angle nudged by 0.02 degree before its sector is found).
TEST(GlyphSlots, ScreenAllocatorSectorsAndNudge) {
  const struct {
    double angle;
    double sector_centre;
  } cases[] = {
      {359.99, 3.6},   // nudged past 360: sector 1
      {7.19, 10.8},    // nudged into sector 2
      {7.17, 3.6},     // stays in sector 1
      {0.0, 3.6},
      {180.0, 183.6},  // sector 26
      {359.0, 356.4},  // sector 50
  };
  for (const auto& c : cases) {
    TGlyphSlotTable table = New_Glyph_Slot_Table(50, 2);
    double angle = -1;
    int radius = -1;
    ASSERT_TRUE(Find_Slot_From_Inner(100, 151, 50, c.angle, 2, table, angle, radius)) << c.angle;
    EXPECT_NEAR(angle, c.sector_centre, 1e-9) << c.angle;
  }
}

// A band 51 pixels deep, 2 slots: the step is 25 whole pixels; from the inner
// edge the slots lie at +12 and +37, from the outer edge at -13 and -38.
TEST(GlyphSlots, ScreenRadiiInWholePixels) {
  TGlyphSlotTable inner = New_Glyph_Slot_Table(50, 2), outer = New_Glyph_Slot_Table(50, 2);
  double a = 0;
  int r = 0;
  std::vector<int> from_inner, from_outer;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Find_Slot_From_Inner(100, 151, 50, 20.0, 2, inner, a, r));
    from_inner.push_back(r);
    ASSERT_TRUE(Find_Slot_From_Outer(100, 151, 50, 20.0, 2, outer, a, r));
    from_outer.push_back(r);
  }
  EXPECT_EQ(from_inner, (std::vector<int>{112, 137}));
  EXPECT_EQ(from_outer, (std::vector<int>{138, 113}));
}

// Six-degree sectors of the printed wheel, a band of 6.4 .. 8.15 cm: step
// 0.875, slots at 6.8375 and 7.7125 (from the outer edge the other way round).
TEST(GlyphSlots, PrintedAllocatorExactRadii) {
  const struct {
    double angle;
    double centre;
  } sectors[] = {{59.99, 63}, {59.97, 57}, {359.995, 3}};
  for (const auto& c : sectors) {
    TPrintSlotTable table = New_Glyph_Slot_Table(60, 2);
    double angle = -1, radius = -1;
    ASSERT_TRUE(Find_Print_Slot_From_Inner(60, 2, table, c.angle, 6.4, 8.15, angle, radius));
    EXPECT_NEAR(angle, c.centre, 1e-9) << c.angle;
    EXPECT_NEAR(radius, 6.8375, 1e-12);
  }
  TPrintSlotTable inner = New_Glyph_Slot_Table(60, 2), outer = New_Glyph_Slot_Table(60, 2);
  std::vector<double> from_inner, from_outer;
  for (int i = 0; i < 2; ++i) {
    double a = 0, r = 0;
    ASSERT_TRUE(Find_Print_Slot_From_Inner(60, 2, inner, 100.0, 6.4, 8.15, a, r));
    from_inner.push_back(r);
    ASSERT_TRUE(Find_Print_Slot_From_Outer(60, 2, outer, 100.0, 6.4, 8.15, a, r));
    from_outer.push_back(r);
  }
  EXPECT_NEAR(from_inner[0], 6.8375, 1e-12);
  EXPECT_NEAR(from_inner[1], 7.7125, 1e-12);
  EXPECT_NEAR(from_outer[0], 7.7125, 1e-12);
  EXPECT_NEAR(from_outer[1], 6.8375, 1e-12);
}

// Five points in one sector: two slots there, two in the next sector, the
// fifth none, with its results left as they were. The last sector spills
// into the first.
TEST(GlyphSlots, CrowdedSectorsSpillOnceIntoTheNext) {
  TPrintSlotTable table = New_Glyph_Slot_Table(60, 2);
  std::vector<TSlot> got;
  for (int i = 0; i < 5; ++i) {
    double a = -7, r = -7;
    const bool found = Find_Print_Slot_From_Inner(60, 2, table, 121.0 + 0.5 * i, 6.4, 8.15, a, r);
    EXPECT_EQ(found, i < 4) << i;
    got.push_back({a, r});
  }
  EXPECT_NEAR(got[0].angle, 123, 1e-9);
  EXPECT_NEAR(got[1].angle, 123, 1e-9);
  EXPECT_NEAR(got[2].angle, 129, 1e-9);
  EXPECT_NEAR(got[3].angle, 129, 1e-9);
  EXPECT_NEAR(got[2].radius, 6.8375, 1e-12);
  EXPECT_EQ(got[4].angle, -7);
  EXPECT_EQ(got[4].radius, -7);

  TGlyphSlotTable wheel = New_Glyph_Slot_Table(50, 2);
  double a = 0;
  int r = 0;
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(Find_Slot_From_Inner(100, 151, 50, 355.0, 2, wheel, a, r));
  ASSERT_TRUE(Find_Slot_From_Inner(100, 151, 50, 355.0, 2, wheel, a, r));
  EXPECT_NEAR(a, 3.6, 1e-9);  // sector 1 follows sector 50
}

TEST(AspectLines, ShownPointsCodesAndPhases) {
  auto points = std::make_unique<TChartPoints>();
  auto aspects = std::make_unique<TAspectMatrix>();
  TChartSettings s;
  for (int p = 1; p <= 43; ++p) s.Shown_Point_Set.set(static_cast<std::size_t>(p));
  for (int code : {0, 60, 90, 120, 180}) s.Shown_Aspect_Set.set(static_cast<std::size_t>(code));
  auto set = [&](int l, int m, std::uint32_t code, std::uint32_t phase) {
    (*aspects)[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(m - 1)] = TAspectCell{};
    (*aspects)[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(m - 1)].AspectIndex = code;
    (*aspects)[static_cast<std::size_t>(l - 1)][static_cast<std::size_t>(m - 1)].Phase = phase;
  };
  set(1, 2, 90, kPhaseApplying);
  set(1, 3, 120, kPhaseSeparating);
  set(1, 4, 45, kPhaseApplying);  // a code not shown
  set(13, 14, 180, kPhaseApplying);  // the nodes
  set(2, 3, 60, 1);  // exact
  set(5, 6, kNoAspect, kPhaseApplying);
  const struct {
    int group;
    int l, m;
    bool shown;
  } cases[] = {
      {0, 1, 2, true},   {0, 1, 3, true},   {0, 1, 4, false},  {0, 13, 14, false}, {0, 2, 3, true},
      {0, 5, 6, false},  {1, 1, 2, true},   {1, 1, 3, false},  {1, 2, 3, false},   {2, 1, 2, false},
      {2, 1, 3, true},   {3, 1, 2, false},
  };
  for (const auto& c : cases) {
    s.Aspect_Group = c.group;
    EXPECT_EQ(Aspect_Line_Shown(s, *points, *aspects, c.l, c.m), c.shown) << c.group << ": " << c.l << "-" << c.m;
  }
  s.Aspect_Group = 0;
  // A hidden or unavailable point draws no line.
  s.Shown_Point_Set.reset(2);
  EXPECT_FALSE(Aspect_Line_Shown(s, *points, *aspects, 1, 2));
  (*points)[2].Unavailable = true;
  EXPECT_FALSE(Aspect_Line_Shown(s, *points, *aspects, 1, 3));
}
