#include "canvas.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>

QImage New_Bitmap(int width, int height) {
  QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

int Font_Pixel_Size(int points) {
  // points * 96 / 72, rounded half away from zero.
  const long long n = static_cast<long long>(points) * 96;
  const long long q = (n >= 0 ? n + 36 : n - 36) / 72;
  return static_cast<int>(q);
}

QFont Screen_Font(const TFontChoice& face) {
  QFont font = Make_QFont(face);
  font.setPixelSize(std::max(1, Font_Pixel_Size(face.size)));
  return font;
}

namespace {
bool Takes_Raster_Ops(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied ||
         format == QImage::Format_ARGB32;
}
}  // namespace

TCanvas::TCanvas(QImage& image) {
  if (!image.isNull() && !Takes_Raster_Ops(image.format())) {
    image = image.convertToFormat(QImage::Format_RGB32);
  }
  bounds_ = image.rect();
  if (!image.isNull()) {
    own_painter_ = std::make_unique<QPainter>(&image);
    painter_ = own_painter_.get();
  }
}

TCanvas::TCanvas(QPainter& painter) : painter_(&painter) {
  if (painter.device()) bounds_ = QRect(0, 0, painter.device()->width(), painter.device()->height());
}

TCanvas::~TCanvas() {
  if (own_painter_) own_painter_->end();
}

void TCanvas::Set_Brush_Color(TColor color) {
  brush.color = color;
  if (brush.style == TBrushStyle::Clear) brush.style = TBrushStyle::Solid;
}

void TCanvas::Apply_Pen() {
  if (!painter_) return;
  if (pen.style == TPenStyle::Clear) {
    painter_->setPen(Qt::NoPen);
    return;
  }
  QPen p(To_QColor(pen.color));
  p.setWidth(std::max(pen.width, 1));
  p.setStyle(To_Qt_Pen_Style(pen.style));
  p.setCapStyle(Qt::FlatCap);
  painter_->setPen(p);
}

void TCanvas::Apply_Brush() {
  if (!painter_) return;
  if (brush.style == TBrushStyle::Clear) painter_->setBrush(Qt::NoBrush);
  else painter_->setBrush(To_QColor(brush.color));
}

int TCanvas::Text_Width(const QString& text) const {
  return QFontMetrics(Screen_Font(font)).horizontalAdvance(text);
}

int TCanvas::Text_Height(const QString& text) const {
  (void)text;
  return QFontMetrics(Screen_Font(font)).height();
}

void TCanvas::Text_Out(int x, int y, const QString& text) {
  if (!painter_ || text.isEmpty()) return;
  const QFont qfont = Screen_Font(font);
  const QFontMetrics metrics(qfont);
  painter_->save();
  painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (brush.style == TBrushStyle::Solid) {
    painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), To_QColor(brush.color));
  }
  painter_->setFont(qfont);
  painter_->setPen(To_QColor(font.color));
  painter_->drawText(QPoint(x, y + metrics.ascent()), text);
  painter_->restore();
  pen_pos_ = QPoint(x + metrics.horizontalAdvance(text), y);
}

void TCanvas::Move_To(int x, int y) { pen_pos_ = QPoint(x, y); }

void TCanvas::Line_To(int x, int y) {
  if (painter_) {
    Apply_Pen();
    painter_->drawLine(pen_pos_, QPoint(x, y));
  }
  pen_pos_ = QPoint(x, y);
}

void TCanvas::Line(int x1, int y1, int x2, int y2) {
  Move_To(x1, y1);
  Line_To(x2, y2);
}

void TCanvas::Polyline(const std::vector<QPoint>& points) {
  if (!painter_ || points.size() < 2) return;
  Apply_Pen();
  painter_->drawPolyline(points.data(), static_cast<int>(points.size()));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!painter_) return;
  Apply_Pen();
  Apply_Brush();
  painter_->drawEllipse(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (!painter_) return;
  Apply_Pen();
  Apply_Brush();
  painter_->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::Fill_Rect(const QRect& rect) {
  if (!painter_ || brush.style == TBrushStyle::Clear) return;
  painter_->fillRect(rect, To_QColor(brush.color));
}

void TCanvas::Draw(int x, int y, const QImage& bitmap) {
  if (!painter_ || bitmap.isNull()) return;
  const QPainter::CompositionMode previous = painter_->compositionMode();
  painter_->setCompositionMode(copy_mode == TCopyMode::And ? QPainter::RasterOp_SourceAndDestination
                                                           : QPainter::CompositionMode_SourceOver);
  painter_->drawImage(QPoint(x, y), bitmap);
  painter_->setCompositionMode(previous);
}

QRect TCanvas::Clip_Rect() const {
  if (painter_ && painter_->hasClipping()) return painter_->clipBoundingRect().toAlignedRect();
  return bounds_;
}
