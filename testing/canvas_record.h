// A picture that keeps what was drawn on it, in order: every line, ellipse,
// rectangle, bitmap and text with the pen and the brush it was drawn with.
// A canvas over it (TCanvas on the record's painter) draws as on a window,
// so a test can ask in which order a routine drew its parts and with which
// pens, where the finished pixels would hide it.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cmath>
#include <memory>
#include <vector>

#include "canvas.h"

enum class TDrawKind { Line, Ellipse, Rect, Bitmap, Text, Other };

struct TDrawOp {
  TDrawKind kind = TDrawKind::Other;
  QLineF line;         // a line: from p1 to p2
  QRectF rect;         // an ellipse's or a rectangle's box, a bitmap's place
  QColor pen;          // the pen's colour (Qt::transparent for no pen)
  int pen_width = 0;
  QColor brush;        // the brush's colour (Qt::transparent for no brush)
  bool and_mode = false;  // a bitmap combined by AND rather than copied
  QColor ink;          // a bitmap's darkest colour (its text's colour)
  QImage image;        // a bitmap's pixels
  QString text;        // a text drawn directly
};

class TCanvasRecord : public QPaintDevice {
 public:
  TCanvasRecord(int width, int height) : width_(width), height_(height), engine_(new Engine(this)) {
    painter_ = std::make_unique<QPainter>(this);
    canvas_ = std::make_unique<TCanvas>(*painter_);
  }
  ~TCanvasRecord() override {
    canvas_.reset();
    if (painter_) painter_->end();
  }

  TCanvas& Canvas() { return *canvas_; }
  const std::vector<TDrawOp>& Ops() const { return ops_; }

  QPaintEngine* paintEngine() const override { return engine_.get(); }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return width_;
      case PdmHeight: return height_;
      case PdmWidthMM: return width_ * 254 / 960;
      case PdmHeightMM: return height_ * 254 / 960;
      case PdmNumColors: return 1 << 24;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    explicit Engine(TCanvasRecord* record) : QPaintEngine(AllFeatures), record_(record) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& state) override {
      const QPen p = state.pen();
      pen_ = p.style() == Qt::NoPen ? QColor(Qt::transparent) : p.color();
      pen_width_ = p.width();
      const QBrush b = state.brush();
      brush_ = b.style() == Qt::NoBrush ? QColor(Qt::transparent) : b.color();
      and_mode_ = state.compositionMode() == QPainter::RasterOp_SourceAndDestination;
    }
    void drawLines(const QLineF* lines, int count) override {
      for (int i = 0; i < count; ++i) {
        TDrawOp op = Base(TDrawKind::Line);
        op.line = lines[i];
        record_->ops_.push_back(op);
      }
    }
    void drawEllipse(const QRectF& r) override {
      TDrawOp op = Base(TDrawKind::Ellipse);
      op.rect = r;
      record_->ops_.push_back(op);
    }
    void drawRects(const QRectF* rects, int count) override {
      for (int i = 0; i < count; ++i) {
        TDrawOp op = Base(TDrawKind::Rect);
        op.rect = rects[i];
        record_->ops_.push_back(op);
      }
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { record_->ops_.push_back(Base(TDrawKind::Other)); }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override {
      TDrawOp op = Base(TDrawKind::Bitmap);
      op.rect = r;
      record_->ops_.push_back(op);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override {
      TDrawOp op = Base(TDrawKind::Bitmap);
      op.rect = r;
      op.image = image;
      int darkest = 3 * 255 + 1;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QRgb c = image.pixel(x, y);
          const int sum = qRed(c) + qGreen(c) + qBlue(c);
          if (sum < darkest) {
            darkest = sum;
            op.ink = QColor(c);
          }
        }
      record_->ops_.push_back(op);
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
      TDrawOp op = Base(TDrawKind::Text);
      op.rect = QRectF(p, QSizeF());
      op.text = item.text();
      record_->ops_.push_back(op);
    }

   private:
    TDrawOp Base(TDrawKind kind) const {
      TDrawOp op;
      op.kind = kind;
      op.pen = pen_;
      op.pen_width = pen_width_;
      op.brush = brush_;
      op.and_mode = and_mode_;
      return op;
    }
    TCanvasRecord* record_;
    QColor pen_, brush_;
    int pen_width_ = 1;
    bool and_mode_ = false;
  };

  int width_, height_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<TCanvas> canvas_;
  std::vector<TDrawOp> ops_;
};

// The polar place of a point about (cx, cy): its distance and its wheel
// angle in degrees 0..360 (y downwards, as the wheels draw).
struct TPolar {
  double r, a;
};
inline TPolar Polar_Of(QPointF p, double cx, double cy) {
  double a = std::atan2(p.y() - cy, p.x() - cx) * 180.0 / M_PI;
  if (a < 0) a += 360;
  return {std::hypot(p.x() - cx, p.y() - cy), a};
}
// Two wheel angles within `tolerance` degrees of each other, across 0.
inline bool Same_Angle(double a, double b, double tolerance = 1.0) {
  const double d = std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
  return d <= tolerance;
}
