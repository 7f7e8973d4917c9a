// A wheel page in a window beside a side panel: the window takes the size
// it is given in one step, lower and narrower too, and the page's picture is
// the whole page, with the wheel centred and as large as its smaller side.
//
// The image page fitted white: it shows white with no picture made, and the
// picture asked for afterwards is white and of the page's size, so a drawer
// that draws on it or paints a page-sized picture of its own is shown.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QImage>
#include <QScreen>
#include <functional>
#include <vector>

#include "canvas.h"
#include "chart_fixture.h"
#include "chart_wheel.h"
#include "panel_widgets.h"
#include "qt_test_app.h"
#include "wheel_extent.h"

namespace {

TEST(ImagePage, ShowsWhatWasLastDrawnOrWhiteOnceFitted) {
  Test_App();
  const QRgb white = qRgb(255, 255, 255), red = qRgb(255, 0, 0);
  const struct {
    const char* name;
    std::function<void(TImagePage&)> act;
    QRgb shown;
  } cases[] = {
      {"a drawer's picture, then fitted", [](TImagePage& p) { p.Page_Sized_Bitmap().fill(Qt::red); p.Fit_Bitmap(); },
       white},
      {"fitted, then drawn on", [](TImagePage& p) { p.Fit_Bitmap(); p.Bitmap().fill(Qt::red); }, red},
      {"fitted, then a drawer's picture", [](TImagePage& p) { p.Fit_Bitmap(); p.Page_Sized_Bitmap().fill(Qt::red); },
       red},
      {"drawn on, then fitted again",
       [](TImagePage& p) { p.Fit_Bitmap(); p.Bitmap().fill(Qt::red); p.Fit_Bitmap(); }, white},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TImagePage page;
    page.resize(300, 200);
    c.act(page);
    const QImage shown = page.grab().toImage();
    for (const QPoint at : {QPoint(0, 0), QPoint(150, 100), QPoint(299, 199)}) EXPECT_EQ(shown.pixel(at), c.shown) << at.x();
    // Whatever is shown is what the picture holds.
    EXPECT_EQ(page.Bitmap().size(), QSize(300, 200));
    EXPECT_EQ(page.Bitmap().pixel(150, 100), c.shown);
  }
}

// A page fitted white reuses the memory of its earlier picture of that size
// when the picture is asked for again.
TEST(ImagePage, TheFittedPictureReusesItsMemory) {
  Test_App();
  TImagePage page;
  page.resize(300, 200);
  const uchar* bits = page.Page_Sized_Bitmap().constBits();
  page.Bitmap().fill(Qt::blue);
  page.Fit_Bitmap();
  EXPECT_EQ(page.Bitmap().constBits(), bits);
  EXPECT_EQ(page.Bitmap().pixel(299, 199), qRgb(255, 255, 255));
}

// A window with a wheel page lands on the size it is given, whichever way
// the width and the height change, and the page's picture is the page.
TEST(ImagePage, AWheelWindowTakesTheSizeItIsGiven) {
  Test_App();
  const std::vector<QSize> none, legend = {QSize(140, 67)};
  const struct {
    const char* name;
    const std::vector<QSize>& corners;
    QSize from, to;
  } cases[] = {
      {"lower and narrower", none, QSize(700, 560), QSize(500, 300)},
      {"lower and narrower, with a legend", legend, QSize(760, 560), QSize(620, 300)},
      {"narrower and higher", none, QSize(700, 300), QSize(420, 560)},
      {"narrower and higher, with a legend", legend, QSize(760, 300), QSize(600, 560)},
      {"wider and higher", legend, QSize(600, 300), QSize(760, 560)},
      {"wider and lower", none, QSize(500, 560), QSize(700, 300)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget w;
    auto* h = new QHBoxLayout(&w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    auto* page = new TImagePage(&w);
    page->Keep_Wheel_Whole(c.corners);
    h->addWidget(page, 1);
    auto* panel = new QWidget(&w);
    panel->setFixedWidth(100);
    h->addWidget(panel);
    w.resize(c.from);
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.width(), c.from.width());
    ASSERT_EQ(w.height(), c.from.height());
    w.resize(c.to);
    QApplication::processEvents();
    EXPECT_EQ(w.width(), c.to.width());
    EXPECT_EQ(w.height(), c.to.height());
    EXPECT_EQ(page->width(), c.to.width() - 100);
    EXPECT_EQ(page->height(), c.to.height());
    EXPECT_TRUE(page->Wheel_Fits());

    QImage& picture = page->Page_Sized_Bitmap();
    EXPECT_EQ(picture.size(), page->size());
    picture.fill(Qt::red);
    const QImage shown = page->grab().toImage();
    EXPECT_EQ(shown.pixel(0, page->height() - 1), qRgb(255, 0, 0));
  }
}

// Pages wider than tall (as every window opens), taller than wide (a window
// narrowed by hand) and near square: the picture is the page and the wheel,
// as shown, fills the page's smaller side with as much white above it as
// below.
TEST(ImagePage, TheWheelFillsThePagesSmallerSide) {
  Test_App();
  chart_fixture::Load_Glyph_Font();
  const chart_fixture::TChart chart = chart_fixture::Fixed_Chart();
  const TChartSettings settings = chart_fixture::Fixed_Settings();
  for (const QSize size : wheel_extent::kPageShapes) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    TImagePage page;
    page.Keep_Wheel_Whole({QSize(140, 67)});
    page.resize(size);
    ASSERT_EQ(page.size(), size);
    page.Fit_Bitmap();
    QImage& picture = page.Bitmap();
    EXPECT_EQ(picture.size(), size);
    {
      TCanvas canvas(picture);
      Draw_Chart_Wheel(canvas, picture.width(), picture.height(), chart.points, chart.cusps, chart.aspects, 15, true,
                       settings);
    }
    wheel_extent::Expect_Fills_The_Smaller_Side(page.grab().toImage(), "chart wheel");
  }
}

// A screen too narrow for the smallest wheel beside its legends and the rest
// of the window squeezes the page below that wheel's width: the picture is
// still the page, and the page says it is squeezed.
TEST(ImagePage, ASqueezedWheelPageSaysSo) {
  Test_App();
  const std::vector<QSize> legend = {QSize(140, 67)};
  QWidget w;
  auto* h = new QHBoxLayout(&w);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(0);
  auto* page = new TImagePage(&w);
  page->Keep_Wheel_Whole(legend);
  h->addWidget(page, 1);
  auto* panel = new QWidget(&w);
  const int screen_width = w.screen()->availableGeometry().width();
  panel->setFixedWidth(screen_width - Wheel_Page_Width(200, legend));
  h->addWidget(panel);
  w.show();
  QApplication::processEvents();
  w.resize(1, 500);
  QApplication::processEvents();
  ASSERT_LT(page->width(), Wheel_Page_Width(200, legend));
  EXPECT_EQ(page->Page_Sized_Bitmap().size(), page->size());
  EXPECT_FALSE(page->Wheel_Fits());
}

}  // namespace
