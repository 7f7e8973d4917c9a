// Where a wheel stands on its picture, read from the pixels: the first and
// the last pixel that is not white along the picture's middle column and
// middle row (the legends stand in the corners, off both lines), and a
// check that the wheel fills the picture's smaller side, centred.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <algorithm>
#include <string>
#include <vector>

namespace wheel_extent {

// Pages of a wheel: wider than tall (as every window opens), taller than
// wide (a window narrowed by hand), near square, and about as narrow as a
// wheel page gets beside its legends.
inline const std::vector<QSize> kPageShapes = {QSize(612, 500), QSize(512, 858), QSize(900, 855), QSize(483, 598)};

struct TExtent {
  int top = -1, bottom = -1, left = -1, right = -1;
  int Height() const { return bottom - top + 1; }
  int Width() const { return right - left + 1; }
};

inline bool White(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }

inline TExtent Measure(const QImage& image) {
  TExtent e;
  const int cx = image.width() / 2, cy = image.height() / 2;
  for (int y = 0; y < image.height(); ++y)
    if (!White(image, cx, y)) {
      if (e.top < 0) e.top = y;
      e.bottom = y;
    }
  for (int x = 0; x < image.width(); ++x)
    if (!White(image, x, cy)) {
      if (e.left < 0) e.left = x;
      e.right = x;
    }
  return e;
}

// "page W x H, wheel W x H at x,y", for a test's report.
inline std::string Describe(const QImage& image) {
  const TExtent e = Measure(image);
  return "page " + std::to_string(image.width()) + "x" + std::to_string(image.height()) + ", wheel " +
         std::to_string(e.Width()) + "x" + std::to_string(e.Height()) + " at " + std::to_string(e.left) + "," +
         std::to_string(e.top);
}

// The wheel on `image` (as shown) is as wide as it is tall, its outer
// circle `margin` (a fraction of half the smaller side, 0.99 for every
// wheel) of the smaller side across, give or take two pixels, and stands
// with as much white above as below and left as right.
inline void Expect_Fills_The_Smaller_Side(const QImage& image, const std::string& what, double margin = 0.99) {
  const TExtent e = Measure(image);
  const std::string at = what + ": " + Describe(image);
  ASSERT_GE(e.top, 0) << at << ": no wheel";
  const double across = margin * std::min(image.width(), image.height());
  EXPECT_NEAR(e.Height(), across, 2.0) << at;
  EXPECT_NEAR(e.Width(), across, 2.0) << at;
  EXPECT_NEAR(e.top, image.height() - 1 - e.bottom, 1.0) << at << ": white above and below";
  EXPECT_NEAR(e.left, image.width() - 1 - e.right, 1.0) << at << ": white left and right";
}

// The legend in the bottom left corner of a wheel's picture stands in the
// picture's bottom 75 pixels: along the column 12 pixels in from the left
// edge (inside the legend, left of the wheel) the lowest quarter of the
// picture is white down to the legend, which lies below the bottom 75
// pixels' top.
inline void Expect_Bottom_Legend_Low(const QImage& image, const std::string& what) {
  const int h = image.height();
  int first = -1;
  for (int y = h * 3 / 4; y < h; ++y)
    if (!White(image, 12, y)) {
      first = y;
      break;
    }
  EXPECT_GE(first, h - 75) << what << ": the bottom legend's top at " << first << " on a page " << h << " high";
}

}  // namespace wheel_extent
