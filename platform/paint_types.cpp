#include "paint_types.h"

#include <QFontMetricsF>

QColor To_QColor(TColor color) {
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

TColor From_QColor(const QColor& color) { return Rgb_Color(color.red(), color.green(), color.blue()); }

QFont Make_QFont(const TFontChoice& face) {
  QFont font(face.name);
  font.setBold((face.style & Font_Bold) != 0);
  font.setItalic((face.style & Font_Italic) != 0);
  font.setUnderline((face.style & Font_Underline) != 0);
  font.setStrikeOut((face.style & Font_Strike_Out) != 0);
  // The system draws glyph fonts and Cyrillic texts at exact positions;
  // kerning would move characters of fixed-column texts.
  font.setKerning(false);
  return font;
}

QSizeF Text_Size_Points(const TFontChoice& face, const QString& text) {
  // Measured at a large pixel size, where hinting no longer rounds the
  // advances, and scaled to the printed size.
  constexpr int kMeasurePixels = 720;
  QFont font = Make_QFont(face);
  font.setPixelSize(kMeasurePixels);
  const QFontMetricsF metrics(font);
  const double points_per_pixel = static_cast<double>(face.size) / kMeasurePixels;
  return QSizeF(metrics.horizontalAdvance(text) * points_per_pixel, metrics.height() * points_per_pixel);
}

Qt::PenStyle To_Qt_Pen_Style(TPenStyle style) {
  switch (style) {
    case TPenStyle::Solid: return Qt::SolidLine;
    case TPenStyle::Dash: return Qt::DashLine;
    case TPenStyle::Dot: return Qt::DotLine;
    case TPenStyle::Dash_Dot: return Qt::DashDotLine;
    case TPenStyle::Dash_Dot_Dot: return Qt::DashDotDotLine;
    case TPenStyle::Clear: return Qt::NoPen;
  }
  return Qt::SolidLine;
}
