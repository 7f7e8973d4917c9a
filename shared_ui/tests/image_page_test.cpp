// The image page fitted white: it shows white with no picture made, and the
// picture asked for afterwards is white and of the page's size, so a drawer
// that draws on it or paints a page-sized picture of its own is shown.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>

#include "panel_widgets.h"
#include "qt_test_app.h"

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

}  // namespace
