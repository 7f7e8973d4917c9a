// The double wheel with the transit geometry against the return geometry:
// the narrower zodiac band, the wider aspect circle on which the chords end,
// the three-line legend, and the white image before a computation.
#include <gtest/gtest.h>

#include <cmath>

#include "chart_fixture.h"
#include "double_wheel.h"

namespace {

struct TCharts {
  chart_fixture::TChart inner = chart_fixture::Fixed_Chart();
  chart_fixture::TChart outer = chart_fixture::Fixed_Chart();
  TAspectMatrix cross{};
};

QImage Draw(const TDoubleWheelGeometry& g, TCharts& c, bool draw = true) {
  chart_fixture::Load_Glyph_Font();
  TChartSettings s = chart_fixture::Fixed_Settings(0);
  TDoubleWheelCharts charts;
  charts.inner_points = &c.inner.points;
  charts.outer_points = &c.outer.points;
  charts.inner_cusps = &c.inner.cusps;
  charts.outer_cusps = &c.outer.cusps;
  charts.inner_aspects = &c.inner.aspects;
  charts.cross_aspects = &c.cross;
  QImage image(800, 700, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    TCanvas canvas(image);
    Draw_Double_Wheel(canvas, 800, 700, g, charts, false, true, 15, draw, s);
  }
  return image;
}

QPoint Polar(double r, double a) {
  const double t = a * 0.0174533;
  return QPoint(static_cast<int>(std::lround(400 + r * std::cos(t))), static_cast<int>(std::lround(350 + r * std::sin(t))));
}

bool Coloured(QRgb p, TColor c) {
  return std::abs(qRed(p) - static_cast<int>(c & 0xFF)) < 40 && std::abs(qGreen(p) - static_cast<int>((c >> 8) & 0xFF)) < 40 &&
         std::abs(qBlue(p) - static_cast<int>((c >> 16) & 0xFF)) < 40;
}

TEST(TransitWheel, WithoutATransitChartOnlyWhite) {
  TCharts c;
  const QImage image = Draw(Transit_Wheel_Geometry(), c, false);
  for (int y = 0; y < image.height(); y += 7)
    for (int x = 0; x < image.width(); x += 7) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
}

TEST(TransitWheel, BandAndAspectCircleDifferFromTheReturnWheel) {
  TCharts c;
  // One cross trine: the inner Sun against the outer Saturn.
  c.cross[0][6] = TAspectCell{120, kPhaseApplying};
  const QImage transit = Draw(Transit_Wheel_Geometry(), c);
  const QImage ret = Draw(Return_Wheel_Geometry(), c);
  const int cy = 350;
  // Between 0.89 and 0.90 of cy: zodiac band in the transit wheel, natal
  // band (white) in the return wheel. Probe at an angle free of lines.
  int band_transit = 0, band_return = 0;
  for (double a = 0; a < 360; a += 1) {
    band_transit += transit.pixel(Polar(0.894 * cy, a)) == qRgb(0xAA, 0xED, 0xF2);
    band_return += ret.pixel(Polar(0.894 * cy, a)) == qRgb(0xAA, 0xED, 0xF2);
  }
  EXPECT_GT(band_transit, 200);
  EXPECT_LT(band_return, 20);
  // The chord of the trine ends on the aspect circle: 0.30 cy here, 0.25
  // cy in the return wheel. The chord's colour (group 1) near its end.
  const TColor colour = chart_fixture::Fixed_Settings(0).Aspect_Colours[1];
  const auto chord_near = [&](const QImage& image, double r) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const double d = std::hypot(x - 400.0, y - 350.0);
        if (std::fabs(d - r) < 2 && Coloured(image.pixel(x, y), colour)) ++n;
      }
    return n;
  };
  // A chord runs inside its circle, never outside it.
  EXPECT_GT(chord_near(transit, 0.30 * cy), 0);
  EXPECT_EQ(chord_near(transit, 0.33 * cy), 0);
  EXPECT_GT(chord_near(ret, 0.25 * cy), 0);
  EXPECT_EQ(chord_near(ret, 0.28 * cy), 0);
}

TEST(TransitWheel, ThreeLineLegendInItsBox) {
  TCharts c;
  const QImage transit = Draw(Transit_Wheel_Geometry(), c);
  const QImage ret = Draw(Return_Wheel_Geometry(), c);
  // The transit box spans (5, 5)-(140, 67); the return box (10, 10)-(180, 55).
  const auto dark = [](QRgb p) { return qGray(p) < 100; };
  EXPECT_TRUE(dark(transit.pixel(5, 40)));
  EXPECT_TRUE(dark(transit.pixel(70, 66)));
  EXPECT_FALSE(dark(ret.pixel(5, 40)));
  EXPECT_TRUE(dark(ret.pixel(10, 40)));
  // Text on the third line (y 46..60) in the transit legend only.
  int third = 0;
  for (int y = 48; y < 62; ++y)
    for (int x = 10; x < 120; ++x) third += dark(transit.pixel(x, y));
  EXPECT_GT(third, 10);
}

}  // namespace
