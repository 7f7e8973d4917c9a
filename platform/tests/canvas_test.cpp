#include "canvas.h"

#include "qt_test_app.h"

#include <gtest/gtest.h>

namespace {

bool Is_White(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; }
bool Is_Dark(QRgb c) { return qGray(c) < 128; }

// The bounding box of the dark pixels (the faint smoothing fringe of a letter
// that reaches a pixel past its origin is not counted).
QRect Ink_Box(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Is_Dark(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { Test_App(); }
};

TEST_F(CanvasTest, FontSizesArePointsAtNinetySixPixelsPerInch) {
  const int cases[][2] = {{8, 11}, {9, 12}, {10, 13}, {11, 15}, {12, 16}, {15, 20}, {16, 21}, {18, 24}};
  for (const auto& c : cases) EXPECT_EQ(Font_Pixel_Size(c[0]), c[1]) << c[0];
}

TEST_F(CanvasTest, TextIsAnchoredAtItsTopLeftCorner) {
  QImage image = New_Bitmap(200, 100);
  int height = 0;
  {
    TCanvas canvas(image);
    canvas.brush.style = TBrushStyle::Clear;
    canvas.font = TFontChoice{"Arial", 20, Font_Regular, Color_Black};
    height = canvas.Text_Height("ЖH");
    canvas.Text_Out(40, 30, "ЖH");
  }
  const QRect ink = Ink_Box(image);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GE(ink.left(), 40);
  EXPECT_LE(ink.left(), 44);
  EXPECT_GE(ink.top(), 30);
  EXPECT_LE(ink.top(), 40);  // the cell's internal leading is above the capitals
  EXPECT_LE(ink.bottom(), 30 + height);
}

TEST_F(CanvasTest, SolidBrushFillsTheTextBoxClearBrushDoesNot) {
  for (const bool solid : {true, false}) {
    QImage image = New_Bitmap(200, 100);
    int width = 0;
    int height = 0;
    {
      TCanvas canvas(image);
      canvas.brush = TBrush{Color_Yellow, solid ? TBrushStyle::Solid : TBrushStyle::Clear};
      canvas.font.size = 12;
      width = canvas.Text_Width("Дом");
      height = canvas.Text_Height("Дом");
      canvas.Text_Out(10, 10, "Дом");
    }
    const QColor corner = image.pixelColor(10, 10);
    const QColor inside_far = image.pixelColor(10 + width - 1, 10 + height - 1);
    if (solid) {
      EXPECT_EQ(corner, QColor(255, 255, 0));
      EXPECT_EQ(inside_far, QColor(255, 255, 0));
    } else {
      EXPECT_EQ(corner, QColor(Qt::white));
    }
    EXPECT_EQ(image.pixelColor(10 + width + 1, 10), QColor(Qt::white));
  }
}

TEST_F(CanvasTest, AndBlitKeepsLinesUnderWhiteCopyReplacesThem) {
  // A bitmap white on its left half and black on its right half, put over a
  // red horizontal line.
  QImage bitmap = New_Bitmap(20, 20);
  for (int y = 0; y < 20; ++y) {
    for (int x = 10; x < 20; ++x) bitmap.setPixel(x, y, qRgb(0, 0, 0));
  }
  for (const TCopyMode mode : {TCopyMode::And, TCopyMode::Copy}) {
    QImage image = New_Bitmap(60, 60);
    TCanvas canvas(image);
    canvas.pen = TPen{Color_Red, 1, TPenStyle::Solid};
    canvas.Line(0, 30, 60, 30);
    canvas.copy_mode = mode;
    canvas.Draw(20, 20, bitmap);
    canvas.Painter().end();
    const QColor under_white = image.pixelColor(25, 30);
    const QColor under_black = image.pixelColor(35, 30);
    EXPECT_EQ(under_black, QColor(Qt::black));
    if (mode == TCopyMode::And) EXPECT_EQ(under_white, QColor(Qt::red));
    else EXPECT_EQ(under_white, QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(5, 30), QColor(Qt::red));  // outside the bitmap
  }
}

TEST_F(CanvasTest, AndBlitWorksOnImagesOfOtherFormats) {
  QImage image(40, 40, QImage::Format_RGB888);
  image.fill(Qt::blue);
  QImage bitmap = New_Bitmap(10, 10);
  {
    TCanvas canvas(image);
    canvas.copy_mode = TCopyMode::And;
    canvas.Draw(5, 5, bitmap);
  }
  EXPECT_EQ(image.pixelColor(7, 7), QColor(Qt::blue));
}

TEST_F(CanvasTest, SettingTheBrushColourMakesAClearBrushSolid) {
  QImage image = New_Bitmap(10, 10);
  TCanvas canvas(image);
  canvas.brush.style = TBrushStyle::Clear;
  canvas.Set_Brush_Color(Color_Blue);
  EXPECT_EQ(canvas.brush.style, TBrushStyle::Solid);
  EXPECT_EQ(canvas.brush.color, Color_Blue);
}

TEST_F(CanvasTest, EllipseIsFilledWithTheBrushAndOutlinedWithThePen) {
  QImage image = New_Bitmap(100, 100);
  {
    TCanvas canvas(image);
    canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
    canvas.Set_Brush_Color(Color_Blue);
    canvas.Ellipse(20, 20, 81, 81);
  }
  EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::blue));
  EXPECT_TRUE(Is_Dark(image.pixel(20, 50)));
  EXPECT_TRUE(Is_White(image.pixel(19, 50)));
  EXPECT_TRUE(Is_White(image.pixel(21, 21)));  // outside the curve, inside the box
}

TEST_F(CanvasTest, LinesUseThePenAndMoveThePenPosition) {
  QImage image = New_Bitmap(50, 50);
  TCanvas canvas(image);
  canvas.pen = TPen{Color_Green, 3, TPenStyle::Solid};
  canvas.Move_To(10, 10);
  canvas.Line_To(40, 10);
  EXPECT_EQ(canvas.Pen_Pos(), QPoint(40, 10));
  canvas.Line_To(40, 40);
  canvas.Painter().end();
  EXPECT_EQ(image.pixelColor(25, 10), QColor(0, 128, 0));
  EXPECT_EQ(image.pixelColor(25, 11), QColor(0, 128, 0));  // width 3
  EXPECT_EQ(image.pixelColor(40, 25), QColor(0, 128, 0));
  EXPECT_TRUE(Is_White(image.pixel(25, 25)));
}

TEST_F(CanvasTest, WindowsColourValuesAreBlueGreenRed) {
  EXPECT_EQ(To_QColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(To_QColor(0xF2EDAA), QColor(0xAA, 0xED, 0xF2));
  EXPECT_EQ(From_QColor(QColor(0xAA, 0xED, 0xF2)), 0xF2EDAAu);
  EXPECT_EQ(Rgb_Color(252, 228, 180), 0xB4E4FCu);
}

}  // namespace
