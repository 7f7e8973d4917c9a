// The double wheels of the progression, profection and direction windows:
// each window's record against its own description of the wheel, and the
// progression wheels' boxes drawn before the wheel.
#include "forecast_wheels.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "settings_file.h"

namespace {

TEST(ForecastWheels, EachWindowsRecord) {
  const TDoubleWheelGeometry progression = Progression_Wheel_Geometry(700, TProgressionTexts{});
  const TDoubleWheelGeometry profection = Profection_Wheel_Geometry(QStringLiteral("1зн"));
  const TDoubleWheelGeometry direction = Direction_Wheel_Geometry();
  const struct {
    const char* what;
    const TDoubleWheelGeometry& g;
    int sectors, sign_inset, degree_size;
    double outer_degree_offset, inner_degree_offset;
    bool natal_dots_black, ungrouped_keeps_colour;
    std::size_t boxes;
  } cases[] = {
      {"progression", progression, 60, 17, 9, 9, 10, true, true, 3},
      {"profection", profection, 50, 17, 9, 8, 8, true, true, 2},
      {"direction", direction, 50, 13, 9, 7, 9, true, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.g.sectors, c.sectors);
    EXPECT_EQ(c.g.sign_inset, c.sign_inset);
    EXPECT_EQ(c.g.sign_font.size, 14);
    EXPECT_EQ(c.g.cusp_degree_font.size, c.degree_size);
    EXPECT_EQ(c.g.outer_numeral_font.size, 9);
    EXPECT_EQ(c.g.inner_numeral_font.size, 9);
    EXPECT_DOUBLE_EQ(c.g.outer_numeral_offset, 4);
    EXPECT_DOUBLE_EQ(c.g.outer_degree_offset, c.outer_degree_offset);
    EXPECT_DOUBLE_EQ(c.g.inner_degree_offset, c.inner_degree_offset);
    EXPECT_EQ(c.g.outer_dot_colour == std::optional<TColor>(Color_Black), c.natal_dots_black);
    EXPECT_EQ(c.g.ungrouped_keeps_colour, c.ungrouped_keeps_colour);
    EXPECT_DOUBLE_EQ(c.g.zodiac_inner, 0.89);
    EXPECT_DOUBLE_EQ(c.g.outer_inner, 0.62);
    EXPECT_DOUBLE_EQ(c.g.inner_outer, 0.54);
    EXPECT_DOUBLE_EQ(c.g.aspect_circle, 0.30);
    EXPECT_EQ(c.g.boxes.size(), c.boxes);
  }
  // The profection arc's box at the top right, 125 px wide.
  const TWheelBox& arc = profection.boxes.at(1);
  EXPECT_TRUE(arc.from_right);
  EXPECT_EQ(arc.rect.left(), 135);
  EXPECT_EQ(arc.rect.right(), 10);
  EXPECT_EQ(arc.texts.at(2).second, QStringLiteral("1зн"));
}

// On a tall narrow picture the zodiac band reaches the date box's corner:
// the boxes are drawn first, so the band covers them, in the bi-wheel and in
// the progressed wheel alone.
TEST(ForecastWheels, BoxesLieUnderTheWheel) {
  Test_App();
  QFontDatabase::addApplicationFont(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf"));
  TChartPoints points{};
  TCusps cusps{};
  for (int k = 1; k <= 12; ++k) cusps[k] = 30.0 * (k - 1);
  TAspectMatrix cross{};
  for (auto& row : cross)
    for (auto& cell : row) cell.AspectIndex = kNoAspect;
  const TChartSettings s = Default_Settings("Set_sola.dat");
  const TProgressionTexts texts{"a", "b", "c"};
  for (const bool biwheel : {true, false}) {
    SCOPED_TRACE(biwheel ? "bi-wheel" : "progressed wheel");
    QImage image(300, 800, QImage::Format_RGB32);
    {
      TCanvas canvas(image);
      if (biwheel)
        Draw_Progression_Biwheel(canvas, 300, 800, points, points, true, texts, true, 15, cross, cusps, cusps, s);
      else
        Draw_Progressed_Wheel(canvas, 300, 800, true, texts, 15, cross, cusps, points, s);
    }
    // (60, 50): 361 px from the centre (150, 400), within the zodiac band
    // of 356..396 px, and inside the date box (10, 10)-(190, 55).
    EXPECT_NE(image.pixel(60, 50), qRgb(255, 255, 255));
  }
}

}  // namespace
