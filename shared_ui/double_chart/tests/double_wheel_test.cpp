// The return double wheel: the cleared image, the orientation by the return
// Ascendant, the two bands' colours and the two aspect modes.
#include "double_wheel.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

#include <cmath>

#include "qt_test_app.h"
#include "chart_houses.h"
#include "settings_file.h"

namespace {

void Load_Font() {
  static const bool loaded = [] {
    Test_App();
    return QFontDatabase::addApplicationFont(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf")) >= 0;
  }();
  (void)loaded;
}

struct Charts {
  TChartPoints ret{}, nat{};
  TCusps ret_cusps{}, nat_cusps{};
  TAspectMatrix ret_aspects{}, cross{};
};

void Place(TChartPoint& p, double lon) {
  p.Longitude = lon;
  Set_Degree_Fields(p);
}

// Return Ascendant at 100 degrees, natal Ascendant at 250; one return
// square (Sun-Moon) and one cross trine (return Sun - natal Mars).
Charts Make_Charts() {
  Charts c;
  for (int k = 1; k <= 12; ++k) {
    c.ret_cusps[k] = std::fmod(100.0 + 30 * (k - 1), 360.0);
    c.nat_cusps[k] = std::fmod(250.0 + 30 * (k - 1), 360.0);
    Place(c.ret[kVertexEntry + k], c.ret_cusps[k]);
    Place(c.nat[kVertexEntry + k], c.nat_cusps[k]);
  }
  for (int p = 0; p < 31; ++p) {
    Place(c.ret[p], std::fmod(5.0 + 11.3 * p, 360.0));
    Place(c.nat[p], std::fmod(200.0 + 11.3 * p, 360.0));
  }
  Place(c.ret[1], 95.0);  // the Moon square the Sun at 5
  for (auto& row : c.ret_aspects)
    for (auto& cell : row) cell.AspectIndex = 255;
  c.cross = c.ret_aspects;
  c.ret_aspects[0][1].AspectIndex = 90;
  c.ret_aspects[1][0].AspectIndex = 90;
  c.cross[0][4].AspectIndex = 120;
  return c;
}

QImage Render(const Charts& c, bool inner, bool cross, bool draw, int style = 0) {
  Load_Font();
  TChartSettings s = Default_Settings("Set_sola.dat");
  s.Chart_Style = style;
  s.Aspect_Colours = {0, 0x00FF00, 0xFF00FF, 0xFF0000, 0x00FFFF};
  QImage image(800, 700, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    TCanvas canvas(image);
    Draw_Return_Wheel(canvas, 800, 700, c.ret, c.nat, c.ret_cusps, c.nat_cusps, inner, cross,
                      c.ret_aspects, c.cross, 15, draw, s);
  }
  return image;
}

QPoint Polar(double r, double a) {
  const double t = a * 0.0174533;
  return QPoint(static_cast<int>(std::lround(400 + r * std::cos(t))),
                static_cast<int>(std::lround(350 + r * std::sin(t))));
}

int Count(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) ++n;
  return n;
}

TEST(ReturnWheel, WithoutAChartOnlyClears) {
  const QImage image = Render(Make_Charts(), true, false, false);
  EXPECT_EQ(Count(image, qRgb(255, 255, 255)), 800 * 700);
}

TEST(ReturnWheel, ReturnAscendantOnTheLeftAndTheBandsInTheirColours) {
  const QImage image = Render(Make_Charts(), true, false, true);
  // Cusp 1 of the return: a black line at 180 degrees from R53 to R61.
  const int cy = 350;
  const double r57 = 0.57 * cy;
  const QRgb at_asc = image.pixel(Polar(r57, 180.0));
  EXPECT_LT(qRed(at_asc) + qGreen(at_asc) + qBlue(at_asc), 200);
  // The zodiac band is coloured, the inside white.
  EXPECT_EQ(image.pixel(Polar(0.945 * cy, 92.0)), qRgb(0xAA, 0xED, 0xF2));
  // Red return ticks and blue natal dots exist.
  int red = 0, blue = 0;
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 800; ++x) {
      const QRgb p = image.pixel(x, y);
      if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) ++red;
      if (qBlue(p) > 200 && qGreen(p) < 60 && qRed(p) < 60) ++blue;
    }
  EXPECT_GT(red, 100);
  EXPECT_GT(blue, 100);
}

TEST(ReturnWheel, AspectModesDrawTheirOwnChords) {
  const Charts c = Make_Charts();
  // Colours: the square (group 2) magenta, the trine (group 1) green. Return aspects draw the square only, cross aspects
  // the trine only.
  const QRgb green = qRgb(0, 255, 0);
  const QImage inner = Render(c, true, false, true);
  const QImage cross = Render(c, false, true, true);
  const QImage none = Render(c, false, false, true);
  EXPECT_EQ(Count(none, green), 0);
  EXPECT_EQ(Count(inner, green), 0);
  EXPECT_GT(Count(cross, green), 20);
  const QRgb magenta = qRgb(255, 0, 255);
  EXPECT_EQ(Count(none, magenta), 0);
  EXPECT_EQ(Count(cross, magenta), 0);
  EXPECT_GT(Count(inner, magenta), 20);
}

// The pairs that stand opposite in every chart (the two nodes, cusps six
// houses apart) draw no chord when the geometry leaves them out; any other
// opposition still does.
TEST(ReturnWheel, PairsAlwaysOppositeCanBeLeftOut) {
  Load_Font();
  Charts c = Make_Charts();
  c.ret_aspects[0][1].AspectIndex = 255;
  const struct {
    const char* what;
    int w, k;
    bool drawn_when_left_out;
  } cases[] = {{"the nodes", 13, 14, false}, {"cusps I and VII", 32, 38, false}, {"cusps VI and XII", 37, 43, false},
               {"the Sun and the Moon", 1, 2, true}, {"cusps I and VIII", 32, 39, true}};
  TChartSettings s = Default_Settings("Set_sola.dat");
  s.Aspect_Colours = {0, 0x00FF00, 0xFF00FF, 0xFF0000, 0x00FFFF};
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    for (int p : {t.w, t.k}) s.Shown_Point_Set.set(static_cast<std::size_t>(p));
    Charts e = c;
    Place(e.ret[static_cast<std::size_t>(t.w - 1)], 10.0);
    Place(e.ret[static_cast<std::size_t>(t.k - 1)], 190.0);
    e.ret_aspects[static_cast<std::size_t>(t.w - 1)][static_cast<std::size_t>(t.k - 1)].AspectIndex = 180;
    for (bool leave_out : {false, true}) {
      TDoubleWheelGeometry g = Return_Wheel_Geometry();
      g.skip_opposite_pairs = leave_out;
      TDoubleWheelCharts charts;
      charts.inner_points = &e.ret;
      charts.outer_points = &e.nat;
      charts.inner_cusps = &e.ret_cusps;
      charts.outer_cusps = &e.nat_cusps;
      charts.inner_aspects = &e.ret_aspects;
      charts.cross_aspects = &e.cross;
      QImage image(800, 700, QImage::Format_RGB32);
      {
        TCanvas canvas(image);
        Draw_Double_Wheel(canvas, 800, 700, g, charts, true, false, 15, true, s);
      }
      EXPECT_EQ(Count(image, qRgb(255, 0, 255)) > 20, !leave_out || t.drawn_when_left_out) << leave_out;
    }
    EXPECT_EQ(Always_Opposite_Pair(t.w, t.k), !t.drawn_when_left_out);
  }
}

// Chords of aspects outside the four colour groups (a septile) and the
// choice of applying or separating aspects, as each wheel's geometry says.
TEST(ReturnWheel, UngroupedChordsAndThePhaseFilterFollowTheGeometry) {
  Load_Font();
  Charts c = Make_Charts();
  c.cross[0][5].AspectIndex = 51;  // after the trine of the Sun and entry 4
  c.cross[0][5].Phase = kPhaseSeparating;
  c.cross[0][4].Phase = kPhaseSeparating;
  const QRgb green = qRgb(0, 255, 0);  // the first group's colour (the trine)
  const auto render = [&](bool keeps, bool filter, int aspect_group) {
    TChartSettings s = Default_Settings("Set_sola.dat");
    s.Chart_Style = 0;
    s.Aspect_Colours = {0, 0x00FF00, 0xFF00FF, 0xFF0000, 0x00FFFF};
    s.Shown_Aspect_Set.set(51);
    s.Shown_Aspect_Set.set(120);
    s.Aspect_Group = aspect_group;
    TDoubleWheelGeometry g = Return_Wheel_Geometry();
    g.ungrouped_keeps_colour = keeps;
    g.phase_filter = filter;
    QImage image(800, 700, QImage::Format_RGB32);
    TCanvas canvas(image);
    Draw_Double_Wheel(canvas, 800, 700, g,
                      Double_Wheel_Charts(c.ret, c.ret_cusps, c.nat, c.nat_cusps, &c.ret_aspects, &c.cross), false,
                      true, 15, true, s);
    return Count(image, green);
  };
  const int black_septile = render(false, true, 0);
  const int green_septile = render(true, true, 0);
  EXPECT_GT(black_septile, 20);                // the trine alone
  EXPECT_GT(green_septile, black_septile + 20);  // the septile in the trine's colour
  // Applying aspects only: both chords are separating and go, unless the
  // wheel has no phase filter.
  EXPECT_EQ(render(true, true, 1), 0);
  EXPECT_EQ(render(true, false, 1), green_septile);
}

// The record places the inner cusps' lines, the outer points' marks on the
// aspect circle and the chords: the return wheel's record beside one that
// starts the inner cusp lines at the aspect circle in grey, marks the outer
// points with a line outward from the circle and draws the chords 8 px
// inside it.
TEST(DoubleWheel, LinesStandWhereTheRecordPutsThem) {
  Load_Font();
  const Charts c = Make_Charts();
  TChartSettings s = Default_Settings("Set_sola.dat");
  s.Chart_Style = 0;
  s.Aspect_Colours = {0, 0x00FF00, 0xFF00FF, 0xFF0000, 0x00FFFF};
  const auto render = [&](const TDoubleWheelGeometry& g) {
    QImage image(800, 700, QImage::Format_RGB32);
    TCanvas canvas(image);
    Draw_Double_Wheel(canvas, 800, 700, g,
                      Double_Wheel_Charts(c.ret, c.ret_cusps, c.nat, c.nat_cusps, &c.ret_aspects, &c.cross), false,
                      true, 15, true, s);
    return image;
  };
  TDoubleWheelGeometry moved = Return_Wheel_Geometry();
  moved.inner_cusp_from = moved.aspect_circle;
  moved.cusp_line_colour = Color_Gray;
  moved.outer_mark = TAspectMark{0, 6, 2, 0};
  moved.chord_inset = 8;
  const QImage base = render(Return_Wheel_Geometry());
  const QImage shifted = render(moved);
  const int r25 = 88;  // round(0.25 * 350)
  // The outermost pixel of the trine's chord (green).
  const auto chord_reach = [](const QImage& image) {
    double reach = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == qRgb(0, 255, 0)) reach = std::max(reach, std::hypot(x - 400.0, y - 350.0));
    return reach;
  };
  const auto blue = [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60; };
  // The return's cusp I stands at 180 degrees; the natal Sun (200, with the
  // return Ascendant at 100) at 80 degrees.
  const struct {
    const char* what;
    bool in_base, in_moved;
    bool found_base, found_moved;
  } cases[] = {
      {"cusp I line inside the inner band", base.pixel(Polar(0.45 * 350, 180.0)) == qRgb(0x80, 0x80, 0x80),
       shifted.pixel(Polar(0.45 * 350, 180.0)) == qRgb(0x80, 0x80, 0x80), false, true},
      {"natal Sun's mark outside the aspect circle", blue(base.pixel(Polar(r25 + 4, 80.0))),
       blue(shifted.pixel(Polar(r25 + 4, 80.0))), false, true},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    EXPECT_EQ(t.in_base, t.found_base);
    EXPECT_EQ(t.in_moved, t.found_moved);
  }
  EXPECT_NEAR(chord_reach(base), r25, 1.5);
  EXPECT_NEAR(chord_reach(shifted), r25 - 8, 1.5);
}

}  // namespace
