#include "mainvar7.h"

#include <gtest/gtest.h>

#include "notifier.h"

TEST(Mainvar7Test, FreshInstanceHasNoAspectsAndZeroSlots) {
  Mainvar7().Aspects_3[4][5].AspectIndex = 90;
  Mainvar7().Points_2[7].Longitude = 12.5;
  Mainvar7().Settings.House_System = 7;
  Reset_Mainvar7();
  const TMainvar7& g = Mainvar7();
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
      EXPECT_TRUE(inner.Contains("inner"));
    }
    Notify(TNoticeKind::Warning, "outer text");
    ASSERT_EQ(outer.notices.size(), 1u);
    EXPECT_EQ(outer.notices[0].kind, TNoticeKind::Warning);
  }
}
