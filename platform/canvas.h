// A drawing surface in pixels with the state a window canvas keeps between
// calls: pen, brush, font and copy mode. It draws on a QImage (a picture, a
// temporary bitmap) or through a QPainter the caller holds (a paint event).
//
// Texts are anchored at their top-left corner; with a solid brush the text's
// box is filled with the brush colour first, with a clear brush only the
// characters are drawn. Font sizes are points at 96 pixels per inch.
#pragma once
#include "paint_types.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <memory>
#include <vector>

// How Draw puts a bitmap on the canvas: Copy replaces the pixels; And keeps
// the darker of each pair (white parts of the bitmap leave the canvas as it
// was, dark parts darken it).
enum class TCopyMode { Copy, And };

// A white bitmap of the given size (RGB32, the format AND blits need).
QImage New_Bitmap(int width, int height);

// The pixel size of a font of `points` at 96 pixels per inch.
int Font_Pixel_Size(int points);
// The QFont of a screen font (pixel-sized).
QFont Screen_Font(const TFontChoice& face);

class TCanvas {
 public:
  // Draws on an image. The image is converted to RGB32 first when its format
  // cannot take raster operations.
  explicit TCanvas(QImage& image);
  // Draws through a painter that the caller keeps open.
  explicit TCanvas(QPainter& painter);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen pen;
  TBrush brush;
  TFontChoice font;
  TCopyMode copy_mode = TCopyMode::Copy;

  // Sets the brush colour; a clear brush becomes solid, as it does on a
  // window canvas.
  void Set_Brush_Color(TColor color);

  int Text_Width(const QString& text) const;
  int Text_Height(const QString& text) const;
  void Text_Out(int x, int y, const QString& text);

  void Move_To(int x, int y);
  void Line_To(int x, int y);
  void Line(int x1, int y1, int x2, int y2);
  void Polyline(const std::vector<QPoint>& points);
  // The ellipse in the box (x1, y1)-(x2, y2), right and bottom exclusive,
  // filled with the brush and outlined with the pen.
  void Ellipse(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  // Fills with the brush, no outline.
  void Fill_Rect(const QRect& rect);
  // Puts a bitmap with its top-left corner at (x, y) in the current copy mode.
  void Draw(int x, int y, const QImage& bitmap);

  // The area drawing can reach (the whole image, or the painter's clip).
  QRect Clip_Rect() const;
  QPoint Pen_Pos() const { return pen_pos_; }
  QPainter& Painter() { return *painter_; }

 private:
  void Apply_Pen();
  void Apply_Brush();

  std::unique_ptr<QPainter> own_painter_;
  QPainter* painter_ = nullptr;
  QRect bounds_;
  QPoint pen_pos_;
};
