/*
 * Checks the shared chart state returned by Mainvar7() and the fixed tables declared beside it.
 * Reset_Mainvar7 must clear values written through the accessor: every cell of the six aspect
 * matrices goes back to kNoAspect with kPhaseExact, and points, settings and the person record go
 * back to zero or empty. Each numbered member name such as Points_2 or Lots_3 must be the same
 * object as the matching member of Charts[n], in the original and in copies and assignments.
 * Glyph, name and lot formula tables are checked entry by entry, and the last test checks nested
 * notice recorders.
 */
#include "mainvar7.h"

#include <gtest/gtest.h>

#include <memory>

#include "notifier.h"

TEST(Mainvar7Test, FreshInstanceHasNoAspectsAndZeroSlots) {
  // Three unrelated parts of the state are set before the reset, so the checks below show that the
  // reset clears each kind of member.
  Mainvar7().Aspects_3[4][5].AspectIndex = 90;
  Mainvar7().Points_2[7].Longitude = 12.5;
  Mainvar7().Settings.House_System = 7;
  Reset_Mainvar7();
  const TMainvar7& g = Mainvar7();
  // A braced list of pointers lets one loop visit the six aspect matrices, even if their declared
  // types differ.
  for (const auto* m : {&g.Aspects_1, &g.Aspects_2, &g.Aspects_3, &g.Aspects_4, &g.Aspects_5,
                        &g.Aspects_6})
    for (const auto& row : *m)
      for (const auto& cell : row) {
        ASSERT_EQ(cell.AspectIndex, kNoAspect);
        ASSERT_EQ(cell.Phase, kPhaseExact);
      }
  EXPECT_EQ(g.Points_2[7].Longitude, 0.0);
  EXPECT_EQ(g.Settings.House_System, 0);
  EXPECT_TRUE(g.Person_1.PersonName.empty());
}

// Each old name must read the member of its own slot: a name bound to the
// wrong slot, or a copy whose names still point into the original, would
// show one chart's values under another chart's name.
TEST(Mainvar7Test, SlotNamesReferToTheirOwnSlots) {
  // Each array keeps nullptr at index 0 so that it can be indexed by slot number. Only slots 1 to
  // kChartSlots are compared, and Charts[0] is not checked.
  auto check = [](const TMainvar7& g) {
    const std::array<const TChartPoints*, 7> points = {
        nullptr, &g.Points_1, &g.Points_2, &g.Points_3, &g.Points_4, &g.Points_5, &g.Points_6};
    const std::array<const TCusps*, 7> cusps = {
        nullptr, &g.Cusps_1, &g.Cusps_2, &g.Cusps_3, &g.Cusps_4, &g.Cusps_5, &g.Cusps_6};
    const std::array<const TAspectMatrix*, 7> aspects = {
        nullptr, &g.Aspects_1, &g.Aspects_2, &g.Aspects_3, &g.Aspects_4, &g.Aspects_5, &g.Aspects_6};
    const std::array<const TStarTable*, 7> stars = {
        nullptr,         &g.Star_Table_1, &g.Star_Table_2, &g.Star_Table_3,
        &g.Star_Table_4, &g.Star_Table_5, &g.Star_Table_6};
    for (int n = 1; n <= kChartSlots; ++n) {
      const TChartSlot& slot = g.Charts[static_cast<std::size_t>(n)];
      EXPECT_EQ(points[n], &slot.Points) << n;
      EXPECT_EQ(cusps[n], &slot.Cusps) << n;
      EXPECT_EQ(aspects[n], &slot.Aspects) << n;
      EXPECT_EQ(stars[n], &slot.Star_Table) << n;
    }
    const std::array<const TLots*, 4> lots = {nullptr, &g.Lots_1, &g.Lots_2, &g.Lots_3};
    const std::array<const TLotAspects*, 4> lot_aspects = {nullptr, &g.Lot_Aspects_1,
                                                           &g.Lot_Aspects_2, &g.Lot_Aspects_3};
    const std::array<const TCuspSigns*, 4> signs = {nullptr, &g.Cusp_Signs_1, &g.Cusp_Signs_2,
                                                    &g.Cusp_Signs_3};
    const std::array<const THouseScores*, 4> scores = {nullptr, &g.House_Scores_1,
                                                       &g.House_Scores_2, &g.House_Scores_3};
    const std::array<const THouseRulers*, 4> rulers = {nullptr, &g.House_Rulers_1,
                                                       &g.House_Rulers_2, &g.House_Rulers_3};
    // Lots, lot aspects, cusp signs, house scores and house rulers have numbered names only for
    // slots 1 to 3, so this loop stops at 3.
    for (int n = 1; n <= 3; ++n) {
      const TChartSlot& slot = g.Charts[static_cast<std::size_t>(n)];
      EXPECT_EQ(lots[n], &slot.Lots) << n;
      EXPECT_EQ(lot_aspects[n], &slot.Lot_Aspects) << n;
      EXPECT_EQ(signs[n], &slot.Cusp_Signs) << n;
      EXPECT_EQ(scores[n], &slot.House_Scores) << n;
      EXPECT_EQ(rulers[n], &slot.House_Rulers) << n;
    }
  };
  auto original = std::make_unique<TMainvar7>();
  check(*original);
  original->Points_2[3].Longitude = 42.0;
  original->Star_Table_4[1][1] = "звезда";

  // A copy and an assignment take the values and keep their own names.
  auto copy = std::make_unique<TMainvar7>(*original);
  check(*copy);
  EXPECT_EQ(copy->Points_2[3].Longitude, 42.0);
  EXPECT_EQ(copy->Star_Table_4[1][1], "звезда");
  auto assigned = std::make_unique<TMainvar7>();
  *assigned = *original;
  check(*assigned);
  // Reading through Charts[2] shows that the value assigned under the name Points_2 sits in the
  // assigned object's own slot 2.
  EXPECT_EQ(assigned->Charts[2].Points[3].Longitude, 42.0);
  // Changing the original after copying shows that the copy and the assigned object keep separate
  // storage. If their names pointed into the original, they would now read 7.0.
  original->Points_2[3].Longitude = 7.0;
  EXPECT_EQ(copy->Points_2[3].Longitude, 42.0);
  EXPECT_EQ(assigned->Points_2[3].Longitude, 42.0);
}

TEST(Mainvar7Test, GlyphTables) {
  EXPECT_EQ(Point_Glyphs[0], 0x20);
  EXPECT_EQ(Point_Glyphs[1], 0x4C);
  EXPECT_EQ(Point_Glyphs[31], 0x6A);
  EXPECT_EQ(Point_Glyphs[32], 0xB4);
  EXPECT_EQ(Point_Glyphs[43], 0xBF);
  EXPECT_EQ(Point_Glyphs[53], 0x26);
  EXPECT_EQ(Aspect_Glyphs[120], 0x82);
  EXPECT_EQ(Aspect_Glyphs[5], 0);
  EXPECT_EQ(Sign_Glyphs[12], 0x4B);
  // Glyph characters live on the CP1251 code points: 0xB4 is U+0491.
  EXPECT_EQ(Glyph_Text(0xB4), "ґ");
  EXPECT_EQ(Glyph_Text(0x4C), "L");
}

TEST(Mainvar7Test, NameTables) {
  EXPECT_EQ(Point_Names[0], "Солнце");
  EXPECT_EQ(Point_Names[30], "Вертекс");
  EXPECT_EQ(Point_Names[47], "IC");
  EXPECT_EQ(House_System_Names[0], "Плацидуса");
  EXPECT_EQ(House_System_Names[28], "Равная от Лилит");
  EXPECT_EQ(Cusp_Labels[8], " VIII");
  EXPECT_EQ(Aspect_Names[17], "Оппозиция");
  EXPECT_EQ(Role_Genitives[12], "клиента");
  EXPECT_EQ(Lot_Names[29], "Убийства");
  EXPECT_EQ(Default_Sign_Rulers[8], 10);
}

TEST(Mainvar7Test, LotFormulasSpellGlyphs) {
  // Day lot 1: Asc + Moon - Sun.
  const std::array<unsigned char, 5> lot1 = {0x8D, '+', 0x4D, '-', 0x4C};
  EXPECT_EQ(Lot_Day_Formulas[1], lot1);
  // Night lot 20: Asc - Venus + cusp 2.
  const std::array<unsigned char, 5> lot20 = {0x8D, '-', 0x4F, '+', '2'};
  EXPECT_EQ(Lot_Night_Formulas[20], lot20);
  // Lot 26 uses the lot of fortune (point 17).
  EXPECT_EQ(Lot_Day_Formulas[26][2], Point_Glyphs[17]);
}

TEST(NotifierTest, RecorderCapturesAndRestores) {
  {
    TNoticeRecorder outer;
    {
      TNoticeRecorder inner;
      Notify(TNoticeKind::Error, "inner text");
      // While inner exists it takes the notice, and the outer recorder does not get it.
      EXPECT_TRUE(inner.Contains("inner"));
    }
    Notify(TNoticeKind::Warning, "outer text");
    // After inner is destroyed the warning reaches outer. A count of 1 shows that outer is the
    // receiver again and never saw the error sent while inner was alive.
    ASSERT_EQ(outer.notices.size(), 1u);
    EXPECT_EQ(outer.notices[0].kind, TNoticeKind::Warning);
  }
}
