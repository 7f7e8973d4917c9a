#include "chart_wheel.h"

#include "chart_fixture.h"

#include <QDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace chart_fixture;

namespace {

QImage Render(const TChart& chart, const TChartSettings& settings, int width, int height, bool draw = true) {
  Load_Glyph_Font();
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    TCanvas canvas(image);
    Draw_Chart_Wheel(canvas, width, height, chart.points, chart.cusps, chart.aspects, 15, draw, settings);
  }
  return image;
}

QPoint Polar(const TWheelGeometry& g, double r, double angle) {
  const double t = angle * 0.0174533;
  return QPoint(static_cast<int>(std::lround(g.cx + r * std::cos(t))),
                static_cast<int>(std::lround(g.cy + r * std::sin(t))));
}

QRgb Rgb(TColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool Near_Colour(QRgb pixel, QRgb wanted, int tolerance = 40) {
  return std::abs(qRed(pixel) - qRed(wanted)) <= tolerance && std::abs(qGreen(pixel) - qGreen(wanted)) <= tolerance &&
         std::abs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
}

// Whether some pixel within `radius` of p has the colour.
bool Colour_Near(const QImage& image, QPoint p, QRgb colour, int radius = 1) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint q = p + QPoint(dx, dy);
      if (image.rect().contains(q) && Near_Colour(image.pixel(q), colour)) return true;
    }
  }
  return false;
}

// Centre of the pixels of a strong colour inside the box of half-size h about
// p, and how many there are.
struct TBlob {
  double x = 0, y = 0;
  int count = 0;
};
TBlob Blob(const QImage& image, QPoint p, int h, bool (*is_ink)(QRgb)) {
  TBlob blob;
  for (int y = p.y() - h; y <= p.y() + h; ++y) {
    for (int x = p.x() - h; x <= p.x() + h; ++x) {
      if (!image.rect().contains(x, y) || !is_ink(image.pixel(x, y))) continue;
      blob.x += x;
      blob.y += y;
      ++blob.count;
    }
  }
  if (blob.count > 0) {
    blob.x /= blob.count;
    blob.y /= blob.count;
  }
  return blob;
}
bool Blue_Ink(QRgb c) { return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 110; }
bool Red_Ink(QRgb c) { return qRed(c) > 150 && qBlue(c) < 110 && qGreen(c) < 110; }

double Sector_Middle(double angle) { return 7.2 * std::floor(angle / 7.2) + 3.6; }

// ------------------------------------------------------------ geometry

TEST(WheelGeometry, FollowsTheHeightAndCentresOnTheCanvas) {
  struct TCase {
    int width, height;
    TWheelGeometry want;
  };
  const TCase cases[] = {
      {600, 600, {300, 300, 12, 150, 267, 297}},
      {1000, 600, {500, 300, 12, 150, 267, 297}},  // wider than high: white space left and right
      {1000, 1000, {500, 500, 20, 250, 445, 495}},
      {601, 601, {300, 300, 12, 150, 267, 297}},  // 300.5 rounds to even
      {300, 200, {150, 100, 4, 50, 89, 99}},
  };
  for (const TCase& c : cases) {
    const TWheelGeometry g = Wheel_Geometry(c.width, c.height);
    EXPECT_EQ(g.cx, c.want.cx) << c.width << "x" << c.height;
    EXPECT_EQ(g.cy, c.want.cy) << c.width << "x" << c.height;
    EXPECT_EQ(g.r04, c.want.r04);
    EXPECT_EQ(g.r50, c.want.r50);
    EXPECT_EQ(g.r89, c.want.r89);
    EXPECT_EQ(g.r99, c.want.r99);
  }
}

TEST(WheelGeometry, AnglesOfTheFourOrientations) {
  struct TCase {
    int style;
    double lon, c1, angle, offset_angle;  // offset_angle: angle moved 3 degrees toward increasing longitude
  };
  const TCase cases[] = {
      {0, 10, 10, 180, 177},  // ascendant at the left, counterclockwise
      {0, 100, 10, 90, 87},
      {1, 0, 10, 180, 177},   // 0 Aries at the left
      {1, 90, 10, 90, 87},
      {2, 10, 10, 0, 3},      // ascendant at the right, clockwise
      {2, 5, 10, 355, 358},
      {3, 0, 10, 0, 3},       // 0 Aries at the right
      {3, 270, 10, 270, 273},
      {7, 10, 10, 180, 177},  // unknown orientation draws as 0
  };
  for (const TCase& c : cases) {
    const double a = Wheel_Angle(c.style, c.lon, c.c1);
    EXPECT_NEAR(a, c.angle, 1e-9) << "style " << c.style << " lon " << c.lon;
    EXPECT_NEAR(Wheel_Offset(c.style, a, 3), c.offset_angle, 1e-9);
  }
  for (double lon = 0; lon < 360; lon += 17.3) EXPECT_DOUBLE_EQ(Wheel_Angle(0, lon, 0), Wheel_Angle(1, lon, 0));
}

// ------------------------------------------------------------ glyph slots

TEST(GlyphSlots, ThreePointsOfOneSectorTakeInnerOuterThenTheNextSector) {
  // 600 x 600 wheel: R1 = 150, R2 = 267 - 30, step 43, slots at 171 and 214.
  TGlyphSlotTable table = New_Glyph_Slot_Table(50, 2);
  double angle = -1;
  int radius = -1;
  struct TWant {
    double x, angle;
    int radius;
  };
  // 101..103 lie in sector 15 (100.8 to 108), middle 104.4.
  const TWant wants[] = {{101.0, 104.4, 171}, {103.0, 104.4, 214}, {102.0, 111.6, 171}, {107.9, 111.6, 214}};
  for (const TWant& w : wants) {
    EXPECT_TRUE(Find_Glyph_Slot(150, 237, 50, w.x, 2, table, angle, radius));
    EXPECT_NEAR(angle, w.angle, 1e-9) << w.x;
    EXPECT_EQ(radius, w.radius) << w.x;
  }
}

TEST(GlyphSlots, AFullClusterLeavesTheGlyphAtItsOwnAngleNotOverAnother) {
  TGlyphSlotTable table = New_Glyph_Slot_Table(50, 2);
  double angle = 0;
  int radius = 0;
  // Four points in sector 15 (100.8 to 108) fill it and sector 16.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Find_Glyph_Slot(150, 237, 50, 101.0 + i * 0.5, 2, table, angle, radius));
  const double fourth_angle = angle;
  const int fourth_radius = radius;
  EXPECT_FALSE(Find_Glyph_Slot(150, 237, 50, 102.5, 2, table, angle, radius));
  EXPECT_NEAR(angle, 102.5, 1e-9);
  EXPECT_EQ(radius, 171);
  EXPECT_FALSE(angle == fourth_angle && radius == fourth_radius);
}

TEST(GlyphSlots, TheLastSectorOverflowsIntoTheFirst) {
  TGlyphSlotTable table = New_Glyph_Slot_Table(50, 2);
  double angle = 0;
  int radius = 0;
  EXPECT_EQ(Glyph_Sector(table, 359.0), 50);
  EXPECT_EQ(Glyph_Sector(table, 0.0), 1);
  EXPECT_EQ(Glyph_Sector(table, 7.2), 2);
  for (int i = 0; i < 2; ++i) Find_Glyph_Slot(150, 237, 50, 359.0, 2, table, angle, radius);
  EXPECT_NEAR(angle, 356.4, 1e-9);
  EXPECT_TRUE(Find_Glyph_Slot(150, 237, 50, 359.0, 2, table, angle, radius));
  EXPECT_NEAR(angle, 3.6, 1e-9);
  EXPECT_EQ(radius, 171);
}

// ------------------------------------------------------------ pictures

TEST(WheelDrawing, DrawFalseOnlyClearsTheCanvas) {
  const QImage image = Render(Fixed_Chart(), Fixed_Settings(), 200, 150, false);
  ASSERT_EQ(image.size(), QSize(200, 150));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

// One picture per orientation: a few pixels and glyph positions that move
// when the geometry breaks.
class WheelGolden : public ::testing::TestWithParam<int> {};

TEST_P(WheelGolden, RingCuspsDotsGlyphsAndLinesSitWhereTheGeometryPutsThem) {
  const int style = GetParam();
  const TChart chart = Fixed_Chart();
  const TChartSettings settings = Fixed_Settings(style);
  const QImage image = Render(chart, settings, 600, 600);
  QDir().mkpath(QStringLiteral(ORVALIS_BINARY_DIR "/test_output"));
  image.save(QStringLiteral(ORVALIS_BINARY_DIR "/test_output/wheel_%1.png").arg(style));

  const TWheelGeometry g = Wheel_Geometry(600, 600);
  const auto angle_of = [&](double lon) { return Wheel_Angle(style, lon, chart.cusps[1]); };
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);

  // Outside the wheel white; the ring light turquoise between the cusps; the
  // centre disc white inside a black outline.
  EXPECT_EQ(image.pixel(3, 3), white);
  for (int i = 1; i <= 12; ++i) {
    const double middle = chart.cusps[i] + 15;  // every house of the chart is 25 degrees or wider
    EXPECT_TRUE(Near_Colour(image.pixel(Polar(g, 292, angle_of(middle))), Rgb(Wheel_Ring_Color), 8)) << "house " << i;
  }
  EXPECT_EQ(image.pixel(300, 300), white);
  EXPECT_TRUE(Colour_Near(image, QPoint(300 + 12, 300), black, 1));
  // Inside the inner circle and outside the ring, away from lines: white.
  EXPECT_EQ(image.pixel(Polar(g, 210, angle_of(chart.cusps[1] + 12.5))), white);

  // The ascendant's heavy cusp mark across the ring and its numeral.
  const double asc = angle_of(chart.cusps[1]);
  for (int r : {270, 280, 290}) EXPECT_TRUE(Colour_Near(image, Polar(g, r, asc), black, 1)) << r;
  const TBlob numeral = Blob(image, Polar(g, 282, Wheel_Offset(style, asc, 3)), 6,
                             [](QRgb c) { return qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90; });
  EXPECT_GT(numeral.count, 5);

  // Sign glyphs in red just inside the ring, 4 degrees into their sign.
  for (int j : {1, 4, 7, 10}) {
    const QPoint at = Polar(g, 267 - 13, Wheel_Offset(style, angle_of(30.0 * (j - 1)), 4));
    const TBlob sign = Blob(image, at, 9, Red_Ink);
    EXPECT_GT(sign.count, 5) << "sign " << j;
    EXPECT_NEAR(sign.x, at.x(), 4) << "sign " << j;
    EXPECT_NEAR(sign.y, at.y(), 4) << "sign " << j;
  }

  // Dots on the inner circle at the points' own angles; glyphs in slots at
  // sector middles: the Sun inner, Chiron (1.5 degrees on) outer.
  for (int p : {1, 2, 10, 11}) {
    EXPECT_TRUE(Colour_Near(image, Polar(g, 150, angle_of(chart.points[p - 1].Longitude)), Rgb(Color_Blue), 1))
        << "dot " << p;
  }
  const double sun = angle_of(chart.points[0].Longitude);
  const double chiron = angle_of(chart.points[10].Longitude);
  ASSERT_EQ(std::floor(sun / 7.2), std::floor(chiron / 7.2)) << "the fixture puts both in one sector";
  const QPoint sun_slot = Polar(g, 171, Sector_Middle(sun));
  const QPoint chiron_slot = Polar(g, 214, Sector_Middle(sun));
  for (QPoint slot : {sun_slot, chiron_slot}) {
    const TBlob glyph = Blob(image, slot, 8, Blue_Ink);
    EXPECT_GT(glyph.count, 10);
    EXPECT_NEAR(glyph.x, slot.x(), 3.5);
    EXPECT_NEAR(glyph.y, slot.y(), 3.5);
  }
  // The Sun's degree (16) beside its glyph, further out.
  EXPECT_GT(Blob(image, Polar(g, 171 + 20, Sector_Middle(sun)), 5, Blue_Ink).count, 3);

  // The Sun-Moon square (84.7 degrees) in the tense colour along its chord.
  const QPoint a = Polar(g, 150, sun), b = Polar(g, 150, angle_of(chart.points[1].Longitude));
  const QPoint on_chord = a + (b - a) * 0.3;
  EXPECT_TRUE(Colour_Near(image, on_chord, Rgb(settings.Aspect_Colours[2]), 1));
}

INSTANTIATE_TEST_SUITE_P(Orientations, WheelGolden, ::testing::Values(0, 1, 2, 3));

// A small chart of chosen points for the line tests.
struct TLineCase {
  TChart chart;
  TChartSettings settings;
};
TLineCase Three_Points() {
  TLineCase c;
  for (int i = 1; i <= 12; ++i) c.chart.cusps[i] = 30.0 * (i - 1);
  for (int k = 1; k <= 12; ++k) Set_Longitude(c.chart.points[kVertexEntry + k], c.chart.cusps[k], 0);
  Set_Longitude(c.chart.points[0], 0.0);    // Sun
  Set_Longitude(c.chart.points[1], 90.0);   // Moon: square to the Sun
  Set_Longitude(c.chart.points[2], 210.0);  // Mercury: quincunx (150) to the Sun
  Set_Aspect(c.chart.aspects, 1, 2, 90, kPhaseApplying);
  Set_Aspect(c.chart.aspects, 1, 3, 150, kPhaseSeparating);
  c.settings.Chart_Style = 1;
  for (int p : {1, 2, 3}) c.settings.Shown_Point_Set.set(p);
  c.settings.Aspect_Colours = {0, 0x008000, 0x0000FF, 0xFF0000, 0xFF00FF};
  c.settings.Show_Degrees = 1;
  return c;
}

// The colour a line between the dots of two longitudes leaves 35 % along its
// chord: the first pixel within one pixel of that spot that is not white, or
// white when there is none.
QRgb Chord_Pixel(const QImage& image, double lon_a, double lon_b, int style = 1) {
  const TWheelGeometry g = Wheel_Geometry(image.width(), image.height());
  const QPoint a = Polar(g, g.r50, Wheel_Angle(style, lon_a, 0)), b = Polar(g, g.r50, Wheel_Angle(style, lon_b, 0));
  const QPoint at = a + (b - a) * 0.35;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.pixel(at + QPoint(dx, dy)) != qRgb(255, 255, 255)) return image.pixel(at + QPoint(dx, dy));
  return qRgb(255, 255, 255);
}

TEST(WheelLines, KindsSwitchLinesOnAndColourGroupsColourThem) {
  struct TCase {
    int kind1, kind2;
    bool square, quincunx;
  };
  const TCase cases[] = {{1, 1, true, true}, {0, 1, false, true}, {1, 0, true, false}, {0, 0, false, false}};
  for (const TCase& c : cases) {
    TLineCase lc = Three_Points();
    if (c.kind1) for (int code : {0, 60, 90, 120, 180}) lc.settings.Shown_Aspect_Set.set(code);
    if (c.kind2) for (int code : {30, 45, 135, 150}) lc.settings.Shown_Aspect_Set.set(code);
    const QImage image = Render(lc.chart, lc.settings, 400, 400);
    const QRgb tense = Rgb(lc.settings.Aspect_Colours[2]);
    EXPECT_EQ(Near_Colour(Chord_Pixel(image, 0, 90), tense, 10), c.square) << c.kind1 << c.kind2;
    EXPECT_EQ(Near_Colour(Chord_Pixel(image, 0, 210), tense, 10), c.quincunx) << c.kind1 << c.kind2;
  }
}

TEST(WheelLines, PhaseFilterByAspectGroup) {
  struct TCase {
    int group;
    bool applying_square, separating_quincunx;
  };
  const TCase cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}};
  for (const TCase& c : cases) {
    TLineCase lc = Three_Points();
    for (int code : {0, 60, 90, 120, 180, 30, 45, 135, 150}) lc.settings.Shown_Aspect_Set.set(code);
    lc.settings.Aspect_Group = c.group;
    const QImage image = Render(lc.chart, lc.settings, 400, 400);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(Chord_Pixel(image, 0, 90) != white, c.applying_square) << "group " << c.group;
    EXPECT_EQ(Chord_Pixel(image, 0, 210) != white, c.separating_quincunx) << "group " << c.group;
  }
}

TEST(WheelLines, HarmoniousAndOtherGroupsTakeTheirColours) {
  struct TCase {
    int code;
    double lon;
    int colour;
  };
  const TCase cases[] = {{120, 120, 1}, {60, 60, 1}, {180, 180.5, 2}, {144, 144, 3}, {72, 72, 3}, {40, 40, 4}};
  for (const TCase& c : cases) {
    TLineCase lc = Three_Points();
    lc.chart.aspects = TAspectMatrix{};
    Set_Longitude(lc.chart.points[1], c.lon);
    Set_Aspect(lc.chart.aspects, 1, 2, c.code, kPhaseExact);
    for (int code : {0, 60, 90, 120, 180, 30, 45, 135, 150, 36, 72, 108, 144, 20, 40, 80, 100}) {
      lc.settings.Shown_Aspect_Set.set(code);
    }
    const QImage image = Render(lc.chart, lc.settings, 400, 400);
    EXPECT_TRUE(Near_Colour(Chord_Pixel(image, 0, c.lon), Rgb(lc.settings.Aspect_Colours[c.colour]), 10))
        << "code " << c.code;
  }
}

TEST(WheelLines, NodesSeptilesAndUnshownPointsGetNoLine) {
  TLineCase lc = Three_Points();
  for (int code : {0, 60, 90, 120, 180, 30, 45, 135, 150, 36, 72, 108, 144, 20, 40, 80, 100}) {
    lc.settings.Shown_Aspect_Set.set(code);
  }
  Set_Longitude(lc.chart.points[12], 70.0);   // north node
  Set_Longitude(lc.chart.points[13], 250.0);  // south node
  Set_Aspect(lc.chart.aspects, 13, 14, 180, kPhaseExact);
  lc.settings.Shown_Point_Set.set(13);
  lc.settings.Shown_Point_Set.set(14);
  Set_Longitude(lc.chart.points[3], 51.4);  // Venus: septile to the Sun
  Set_Aspect(lc.chart.aspects, 1, 4, 51, kPhaseExact);
  lc.settings.Shown_Point_Set.set(4);
  lc.settings.Shown_Point_Set.reset(3);  // Mercury hidden: its quincunx goes too
  Set_Longitude(lc.chart.points[5], 20.0);  // Jupiter: conjunction with the Sun
  Set_Aspect(lc.chart.aspects, 1, 6, 0, kPhaseExact);
  lc.settings.Shown_Point_Set.set(6);
  const QImage image = Render(lc.chart, lc.settings, 400, 400);
  const QRgb white = qRgb(255, 255, 255);
  const TWheelGeometry g = Wheel_Geometry(400, 400);
  const QPoint sun = Polar(g, g.r50, Wheel_Angle(1, 0, 0)), jupiter = Polar(g, g.r50, Wheel_Angle(1, 20, 0));
  for (int colour = 1; colour <= 4; ++colour) {
    EXPECT_FALSE(Colour_Near(image, (sun + jupiter) / 2, Rgb(lc.settings.Aspect_Colours[colour]), 2)) << colour;
  }
  EXPECT_EQ(Chord_Pixel(image, 70, 250), white);
  EXPECT_EQ(Chord_Pixel(image, 0, 51.4), white);
  EXPECT_EQ(Chord_Pixel(image, 0, 210), white);
  EXPECT_NE(Chord_Pixel(image, 0, 90), white);  // the square stays
}

TEST(WheelLines, ShownCuspsTakePartInAspectLines) {
  TLineCase lc = Three_Points();
  for (int code : {0, 60, 90, 120, 180}) lc.settings.Shown_Aspect_Set.set(code);
  // MC (cusp 10, point 41) at 270: trine from Mercury at 210? 60 apart: sextile.
  Set_Aspect(lc.chart.aspects, 3, 41, 60, kPhaseExact);
  QImage image = Render(lc.chart, lc.settings, 400, 400);
  EXPECT_EQ(Chord_Pixel(image, 210, 270), qRgb(255, 255, 255));
  lc.settings.Shown_Point_Set.set(41);
  image = Render(lc.chart, lc.settings, 400, 400);
  EXPECT_TRUE(Near_Colour(Chord_Pixel(image, 210, 270), Rgb(lc.settings.Aspect_Colours[1]), 10));
}

TEST(WheelDrawing, AscendantAtAriesZeroDrawsStyleZeroAsStyleOne) {
  TChart chart = Fixed_Chart();
  for (int i = 1; i <= 12; ++i) chart.cusps[i] = 30.0 * (i - 1);
  EXPECT_EQ(Render(chart, Fixed_Settings(0), 500, 500), Render(chart, Fixed_Settings(1), 500, 500));
}

TEST(WheelDrawing, AnUnavailablePointHasNoDotAndNoGlyph) {
  TLineCase lc = Three_Points();
  lc.chart.points[1].Unavailable = true;
  const QImage image = Render(lc.chart, lc.settings, 400, 400);
  const TWheelGeometry g = Wheel_Geometry(400, 400);
  EXPECT_FALSE(Colour_Near(image, Polar(g, g.r50, Wheel_Angle(1, 90, 0)), Rgb(Color_Blue), 2));
  EXPECT_TRUE(Colour_Near(image, Polar(g, g.r50, Wheel_Angle(1, 0, 0)), Rgb(Color_Blue), 1));
}

TEST(WheelDrawing, UnavailableCuspsAreNotDrawn) {
  TChart chart = Fixed_Chart();
  for (int k = 1; k <= 12; ++k) chart.points[kVertexEntry + k].Unavailable = true;
  chart.cusps = TCusps{};
  const QImage image = Render(chart, Fixed_Settings(1), 600, 600);
  const TWheelGeometry g = Wheel_Geometry(600, 600);
  // With the cusps at 0 each would have drawn its mark at the left.
  for (int r : {270, 280, 290}) EXPECT_FALSE(Colour_Near(image, Polar(g, r, 180), qRgb(0, 0, 0), 0)) << r;
  EXPECT_TRUE(Colour_Near(image, Polar(g, 150, Wheel_Angle(1, chart.points[0].Longitude, 0)), Rgb(Color_Blue), 1));
}

TEST(WheelDrawing, RedrawsAtAnySizeWithTheWheelFollowingTheHeight) {
  const TChart chart = Fixed_Chart();
  for (const QSize size : {QSize(300, 300), QSize(1000, 600), QSize(640, 900), QSize(1000, 1000)}) {
    const QImage image = Render(chart, Fixed_Settings(0), size.width(), size.height());
    const TWheelGeometry g = Wheel_Geometry(size.width(), size.height());
    const QRgb ring = Rgb(Wheel_Ring_Color);
    // The ring at the left and right of the centre (midway through houses
    // 1 and 7 would hold text; sample 15 degrees into house 2 and 8).
    const double r = (g.r89 + g.r99) / 2.0 + (g.r99 - g.r89) / 3.0;
    for (double lon : {chart.cusps[2] + 15, chart.cusps[8] + 15}) {
      EXPECT_TRUE(Near_Colour(image.pixel(Polar(g, r, Wheel_Angle(0, lon, chart.cusps[1]))), ring, 8))
          << size.width() << "x" << size.height();
    }
    // Beyond the ring the canvas stays white.
    EXPECT_EQ(image.pixel(g.cx, std::max(0, g.cy - g.r99 - 2)), qRgb(255, 255, 255));
    if (size.width() > size.height()) EXPECT_EQ(image.pixel(5, g.cy), qRgb(255, 255, 255));
  }
}

}  // namespace
