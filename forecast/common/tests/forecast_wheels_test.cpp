// The double wheels of the progression, profection and direction windows:
// each window's record against its own description of the wheel, the order
// in which each double wheel draws its parts and the pens of its dots, and
// the progression wheels' boxes drawn before the wheel, and every wheel as
// large as its picture's smaller side.
#include "forecast_wheels.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

#include <functional>

#include "chart_wheel.h"
#include "qt_test_app.h"
#include "settings_file.h"
#include "wheel_extent.h"
#include "wheel_record.h"

namespace {

// The application with the glyph font, and settings that show every point
// and the trine in every phase, the wheel turned by the moved chart's
// Ascendant (style 0).
TChartSettings Wheel_Settings() {
  Test_App();
  QFontDatabase::addApplicationFont(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf"));
  TChartSettings s = Default_Settings("Set_sola.dat");
  s.Chart_Style = 0;
  s.Aspect_Group = 0;
  for (int p = 1; p <= 43; ++p) s.Shown_Point_Set.set(static_cast<std::size_t>(p));
  s.Shown_Aspect_Set.set(120);
  return s;
}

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

// On a square picture the zodiac band reaches the date box's corner:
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
    QImage image(300, 300, QImage::Format_RGB32);
    {
      TCanvas canvas(image);
      if (biwheel)
        Draw_Progression_Biwheel(canvas, 300, 300, points, points, true, texts, true, 15, cross, cusps, cusps, s);
      else
        Draw_Progressed_Wheel(canvas, 300, 300, true, texts, 15, cross, cusps, points, s);
    }
    // (50, 50): 141 px from the centre (150, 150), within the zodiac band
    // of 134..148 px, and inside the date box (10, 10)-(190, 55).
    EXPECT_NE(image.pixel(50, 50), qRgb(255, 255, 255));
  }
}

// Every wheel of the return and forecast windows on pictures wider than
// tall, taller than wide and near square: centred, as large as the smaller
// side, the direction wheel's life point mark within the zodiac band.
TEST(DoubleWheels, EachFillsItsPicturesSmallerSide) {
  const TChartSettings s = Wheel_Settings();
  const TWheelCharts c;
  const TDoubleWheelCharts charts =
      Double_Wheel_Charts(c.inner, c.inner_cusps, c.outer, c.outer_cusps, &c.own, &c.cross);
  const struct {
    const char* what;
    std::function<void(TCanvas&, int, int)> draw;
  } wheels[] = {
      {"return",
       [&](TCanvas& canvas, int W, int H) {
         Draw_Return_Wheel(canvas, W, H, c.inner, c.outer, c.inner_cusps, c.outer_cusps, false, true, c.own, c.cross,
                           15, true, s);
       }},
      {"transit",
       [&](TCanvas& canvas, int W, int H) {
         Draw_Double_Wheel(canvas, W, H, Transit_Wheel_Geometry(), charts, false, true, 15, true, s);
       }},
      {"progression",
       [&](TCanvas& canvas, int W, int H) {
         Draw_Progression_Biwheel(canvas, W, H, c.inner, c.outer, true, TProgressionTexts{"a", "b", "c"}, true, 15,
                                  c.cross, c.outer_cusps, c.inner_cusps, s);
       }},
      {"progressed",
       [&](TCanvas& canvas, int W, int H) {
         Draw_Progressed_Wheel(canvas, W, H, true, TProgressionTexts{"a", "b", "c"}, 15, c.own, c.inner_cusps, c.inner,
                               s);
       }},
      {"profection",
       [&](TCanvas& canvas, int W, int H) {
         Draw_Double_Wheel(canvas, W, H, Profection_Wheel_Geometry(QStringLiteral("1зн")), charts, false, true, 15,
                           true, s);
       }},
      {"direction",
       [&](TCanvas& canvas, int W, int H) {
         // The life point at 10 degrees stands straight up, on the middle
         // column, within the zodiac band.
         Draw_Direction_Wheel(canvas, W, H, c.inner, c.outer, true, 10.0, true, "1", 15, c.cross, c.outer_cusps,
                              c.inner_cusps, s);
       }},
  };
  for (const QSize size : wheel_extent::kPageShapes) {
    for (const auto& w : wheels) {
      QImage image(size, QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        TCanvas canvas(image);
        w.draw(canvas, size.width(), size.height());
      }
      wheel_extent::Expect_Fills_The_Smaller_Side(image, w.what);
    }
  }
}

// Every double wheel draws its parts in the order its description gives:
// the return and transit wheels (and the direction wheel) the natal cusps
// and points, then the moved chart's points and its cusps over them; the
// progression and profection bi-wheels the moved chart's cusps before its
// points, so its glyphs stand over its cusp lines. Each point's dot and
// glyph with its degree and retrograde mark (the settings show degrees);
// the profection wheel outlines the natal dots with a pen of 2.
TEST(DoubleWheels, PartsInTheirOrderAndThePensOfTheDots) {
  TChartSettings s = Wheel_Settings();
  const TWheelCharts c;
  const int saved_degrees = Mainvar7().Settings.Show_Degrees;
  Mainvar7().Settings.Show_Degrees = 0;
  const int W = 800, H = 700;
  const TDoubleWheelCharts charts =
      Double_Wheel_Charts(c.inner, c.inner_cusps, c.outer, c.outer_cusps, &c.own, &c.cross);
  const auto kit = [&](const TDoubleWheelGeometry& g) {
    return [&, g](TCanvas& canvas) { Draw_Double_Wheel(canvas, W, H, g, charts, false, true, 15, true, s); };
  };
  const std::vector<std::string> natal_then_moved_points = {kOuterCusps, kOuterPoints, kInnerPoints, kInnerCusps,
                                                            kChords};
  const std::vector<std::string> moved_cusps_first = {kOuterCusps, kOuterPoints, kInnerCusps, kInnerPoints, kChords};
  const struct {
    const char* what;
    TDoubleWheelGeometry g;
    std::function<void(TCanvas&)> draw;
    std::vector<std::string> order;
    int outer_pen, inner_pen;
  } wheels[] = {
      {"return", Return_Wheel_Geometry(),
       [&](TCanvas& canvas) {
         Draw_Return_Wheel(canvas, W, H, c.inner, c.outer, c.inner_cusps, c.outer_cusps, false, true, c.own, c.cross,
                           15, true, s);
       },
       natal_then_moved_points, 1, 1},
      {"transit", Transit_Wheel_Geometry(), kit(Transit_Wheel_Geometry()), natal_then_moved_points, 1, 1},
      {"progression", Progression_Wheel_Geometry(H, TProgressionTexts{}),
       [&](TCanvas& canvas) {
         Draw_Progression_Biwheel(canvas, W, H, c.inner, c.outer, true, TProgressionTexts{}, true, 15, c.cross,
                                  c.outer_cusps, c.inner_cusps, s);
       },
       moved_cusps_first, 1, 1},
      {"profection", Profection_Wheel_Geometry(QStringLiteral("1зн")), kit(Profection_Wheel_Geometry(QStringLiteral("1зн"))),
       moved_cusps_first, 2, 1},
      {"direction", Direction_Wheel_Geometry(),
       [&](TCanvas& canvas) {
         Draw_Direction_Wheel(canvas, W, H, c.inner, c.outer, true, 10.0, true, "1", 15, c.cross, c.outer_cusps,
                              c.inner_cusps, s);
       },
       natal_then_moved_points, 1, 1},
  };
  for (const auto& w : wheels) {
    SCOPED_TRACE(w.what);
    TCanvasRecord record(W, H);
    w.draw(record.Canvas());
    const TWheelRadii r = Wheel_Radii(w.g, W, H);
    EXPECT_EQ(Wheel_Parts_In_Order(record.Ops(), w.g, r), w.order);
    for (const auto& [part, pen, colour] : {std::tuple{kOuterPoints, w.outer_pen, w.g.outer_colour},
                                            std::tuple{kInnerPoints, w.inner_pen, w.g.inner_colour}}) {
      SCOPED_TRACE(part);
      const std::vector<TPointDrawing> points = Point_Drawings(record.Ops(), w.g, r, part);
      ASSERT_EQ(points.size(), 31u);
      for (std::size_t p = 0; p < points.size(); ++p) {
        EXPECT_EQ(points[p].dot.pen_width, pen) << p + 1;
        // The glyph and its degree, and for Mars the retrograde mark, in
        // the chart's colour.
        ASSERT_EQ(points[p].bitmaps.size(), p == 4 ? 3u : 2u) << p + 1;
        EXPECT_TRUE(Ink_Is(points[p].bitmaps[0], colour)) << points[p].bitmaps[0].ink.name().toStdString() << " " << p + 1;
      }
    }
  }
  Mainvar7().Settings.Show_Degrees = saved_degrees;
}

}  // namespace

namespace {

// The moved chart's cusp numerals and degrees, in each chart style: the
// progression and direction wheels copy them onto the picture in every
// style; the return and transit wheels combine them by AND in the mirrored
// styles 2 and 3 and copy them in 0 and 1.
TEST(DoubleWheels, MovedCuspTextsCopiedOrCombinedAsEachWheelSays) {
  TChartSettings s = Wheel_Settings();  // the trine's chord closes the last part
  const TWheelCharts c;
  const int W = 800, H = 700;
  const struct {
    const char* what;
    TDoubleWheelGeometry g;
    std::function<void(TCanvas&)> draw;
    bool and_when_mirrored;
  } wheels[] = {
      {"return", Return_Wheel_Geometry(),
       [&](TCanvas& canvas) {
         Draw_Return_Wheel(canvas, W, H, c.inner, c.outer, c.inner_cusps, c.outer_cusps, false, true, c.own, c.cross,
                           15, true, s);
       },
       true},
      {"transit", Transit_Wheel_Geometry(),
       [&](TCanvas& canvas) {
         Draw_Double_Wheel(canvas, W, H, Transit_Wheel_Geometry(),
                           Double_Wheel_Charts(c.inner, c.inner_cusps, c.outer, c.outer_cusps, nullptr, &c.cross),
                           false, true, 15, true, s);
       },
       true},
      {"progression", Progression_Wheel_Geometry(H, TProgressionTexts{}),
       [&](TCanvas& canvas) {
         Draw_Progression_Biwheel(canvas, W, H, c.inner, c.outer, true, TProgressionTexts{}, true, 15, c.cross,
                                  c.outer_cusps, c.inner_cusps, s);
       },
       false},
      {"direction", Direction_Wheel_Geometry(),
       [&](TCanvas& canvas) {
         Draw_Direction_Wheel(canvas, W, H, c.inner, c.outer, true, 10.0, true, "1", 15, c.cross, c.outer_cusps,
                              c.inner_cusps, s);
       },
       false},
  };
  for (const auto& w : wheels) {
    for (int style = 0; style <= 3; ++style) {
      SCOPED_TRACE(std::string(w.what) + " style " + std::to_string(style));
      s.Chart_Style = style;
      TCanvasRecord record(W, H);
      w.draw(record.Canvas());
      const std::vector<TDrawOp> texts = Part_Bitmaps(record.Ops(), w.g, Wheel_Radii(w.g, W, H), kInnerCusps);
      ASSERT_EQ(texts.size(), 24u);  // twelve numerals, twelve degrees
      for (const TDrawOp& text : texts) EXPECT_EQ(text.and_mode, w.and_when_mirrored && style >= 2);
    }
  }
}

}  // namespace

namespace {

// The direction wheel's cross chords leave out the whole row of the
// directed north node and the whole column of the natal south node; the
// directed south node's row and the natal north node's column are drawn.
// One trine at a time, every point shown.
TEST(DirectionWheel, ChordsLeaveOutTheDirectedNorthNodeAndTheNatalSouthNode) {
  const TChartSettings s = Wheel_Settings();
  const TWheelCharts c;
  const int W = 800, H = 700;
  const TDoubleWheelGeometry g = Direction_Wheel_Geometry();
  const TWheelRadii r = Wheel_Radii(g, W, H);
  const struct {
    const char* what;
    int directed, natal;
    bool drawn;
  } cases[] = {
      {"directed north node - natal Sun", 13, 1, false},
      {"directed Sun - natal south node", 1, 14, false},
      {"directed north node - natal south node", 13, 14, false},
      {"directed south node - natal Sun", 14, 1, true},
      {"directed Sun - natal north node", 1, 13, true},
      {"directed south node - natal north node", 14, 13, true},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    TAspectMatrix cross = c.own;  // no aspect anywhere
    cross[static_cast<std::size_t>(t.directed - 1)][static_cast<std::size_t>(t.natal - 1)].AspectIndex = 120;
    TCanvasRecord record(W, H);
    Draw_Direction_Wheel(record.Canvas(), W, H, c.inner, c.outer, true, 10.0, true, "1", 15, cross, c.outer_cusps,
                         c.inner_cusps, s);
    const std::vector<TDrawOp> chords = Wheel_Chords(record.Ops(), g, r);
    EXPECT_EQ(chords.size(), t.drawn ? 1u : 0u);
    if (!t.drawn || chords.size() != 1) continue;
    // The directed Ascendant on the left: a longitude l at 180 - l + Asc.
    const auto angle = [&](double l) { return Wheel_Angle(0, l, c.inner_cusps[1]); };
    EXPECT_TRUE(Same_Angle(Polar_Of(chords[0].line.p1(), r.cx, r.cy).a,
                           angle(c.inner[static_cast<std::size_t>(t.directed - 1)].Longitude)));
    EXPECT_TRUE(Same_Angle(Polar_Of(chords[0].line.p2(), r.cx, r.cy).a,
                           angle(c.outer[static_cast<std::size_t>(t.natal - 1)].Longitude)));
  }
}

}  // namespace
