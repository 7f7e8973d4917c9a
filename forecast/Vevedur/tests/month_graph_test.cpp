// The score curve: heights by hand for a short month, the segments' end
// points for months of 31, 30, 29 and 28 days, the day labels, and the
// pixels the curve leaves on the picture.
#include <gtest/gtest.h>

#include <QImage>

#include "qt_test_app.h"
#include "month_graph.h"

namespace {

TEST(Vevedur_Curve, Heights_Smooth_Each_Sample_With_Half_Its_Neighbours_Rounded_Up) {
  // S = 2.2 x3, -4.4 x3, 0 x3, then 0 x3; N = 12.
  const std::vector<int> h = Curve_Heights({2.2, -4.4, 0.0});
  const std::vector<int> expected = {0, 3, 5, 2, -5, -8, -6, -2, 0, 0, 0, 0, 0};
  EXPECT_EQ(h, expected);
  // 2.2 x 5 = 11 and twice that is 22: whole numbers are not pushed up by
  // the arithmetic's error.
  const std::vector<int> whole = Curve_Heights({11.0, 11.0});
  EXPECT_EQ(whole[2], 22);
  EXPECT_EQ(whole[1], 11);
  const std::vector<int> five = Curve_Heights({2.2 * 5, 2.2 * 10, 2.2 * 25});
  EXPECT_EQ(five[5], 44);
  EXPECT_EQ(five[8], 110);
}

TEST(Vevedur_Curve, Segments_And_Labels_Span_The_Month) {
  struct Case {
    int days;
    int segments;
    int last_x;
    int labels;
  };
  const Case cases[] = {{31, 93, 555, 15}, {30, 90, 540, 15}, {29, 87, 525, 14}, {28, 84, 510, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    const std::vector<double> scores(c.days, 0.0);
    const std::vector<TCurveSegment> segments = Curve_Segments(Curve_Heights(scores));
    ASSERT_EQ(static_cast<int>(segments.size()), c.segments);
    EXPECT_EQ(segments.front(), (TCurveSegment{90, 92, 95, 92}));
    EXPECT_EQ(segments.back().x2, c.last_x);
    for (const TCurveSegment& s : segments) {
      EXPECT_EQ(s.y1, 92);  // no aspects: flat on the base line
      EXPECT_EQ(s.x2 - s.x1, 5);
    }
    const std::vector<TCurveLabel> labels = Curve_Labels(c.days, 2024, 2);
    ASSERT_EQ(static_cast<int>(labels.size()), c.labels + 1);
    for (int i = 0; i < c.labels; ++i) {
      EXPECT_EQ(labels[i].text, QString::number(2 * (i + 1)));
      EXPECT_EQ(labels[i].x, 106 + 30 * i);
      EXPECT_EQ(labels[i].y, 154);
    }
    EXPECT_EQ(labels.back().text, QStringLiteral("Февраль 2024"));
    EXPECT_EQ(labels.back().x, 105);
    EXPECT_EQ(labels.back().y, 172);
  }
}

TEST(Vevedur_Curve, Month_Curve_Ends_Where_It_Should_On_The_Picture) {
  Test_App();
  // A 31-day month: +5 every day (score 11, height 22) but the last, -3.
  std::vector<double> scores(31, 11.0);
  scores.back() = -6.6;
  const std::vector<int> h = Curve_Heights(scores);
  const std::vector<TCurveSegment> segments = Curve_Segments(h);
  EXPECT_EQ(segments.back().x2, 555);
  EXPECT_EQ(segments.back().y2, 92 - h[94]);

  QImage picture(626, 205, QImage::Format_RGB32);
  picture.fill(Qt::white);
  Make_Month_Graph(picture, scores, 2026, 1);
  const QRgb blue = qRgb(0, 0, 255);
  EXPECT_EQ(picture.pixel(300, 92 - 22), blue);      // the plateau of +5 days
  EXPECT_EQ(picture.pixel(300, 92 - 22 - 1), blue);  // drawn a pixel thick each way
  EXPECT_EQ(picture.pixel(300, 92 - 22 + 1), blue);
  EXPECT_EQ(picture.pixel(300, 92 - 22 - 3), qRgb(255, 255, 255));
  // Nothing right of the end of the month (plus the shifted copy).
  for (int y = 0; y < 150; ++y) EXPECT_NE(picture.pixel(560, y), blue) << y;
  // The labels' brush behind the texts.
  int brush_pixels = 0;
  for (int x = 100; x < 200; ++x)
    for (int y = 170; y < 190; ++y) brush_pixels += picture.pixel(x, y) == qRgb(111, 145, 190);
  EXPECT_GT(brush_pixels, 100);

  std::string jpeg;
  ASSERT_TRUE(Jpeg_Bytes(picture, jpeg));
  ASSERT_GT(jpeg.size(), 4u);
  EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(reinterpret_cast<const uchar*>(jpeg.data()), static_cast<int>(jpeg.size())));
  EXPECT_EQ(decoded.size(), QSize(626, 205));
}

TEST(Vevedur_Curve, Shipped_Pictures_Decode_With_Their_Colours) {
  Test_App();
  const QString dir = QStringLiteral(ORVALIS_SOURCE_DIR "/data/System/");
  const QImage background(dir + QStringLiteral("month.bmp"));
  ASSERT_FALSE(background.isNull());
  EXPECT_EQ(background.size(), QSize(626, 205));
  EXPECT_EQ(background.pixel(300, 175), qRgb(111, 145, 190));
  struct Bar {
    const char* colour;
    QRgb border;
  };
  for (const Bar bar : {Bar{"blu", qRgb(0x1F, 0x4E, 0xA8)}, Bar{"red", qRgb(0xA8, 0x1F, 0x1F)}}) {
    for (int n = 1; n <= 5; ++n) {
      const QString name = QStringLiteral("b_%1%2.gif").arg(QString::fromLatin1(bar.colour)).arg(n);
      const QImage image(dir + name);
      ASSERT_FALSE(image.isNull()) << name.toStdString();
      EXPECT_EQ(image.size(), QSize(8 * n + 2, 10)) << name.toStdString();
      EXPECT_EQ(image.pixel(0, 5), bar.border) << name.toStdString();
      EXPECT_EQ(image.pixel(8 * n + 1, 5), qRgb(255, 255, 255)) << name.toStdString();
    }
  }
}

}  // namespace
