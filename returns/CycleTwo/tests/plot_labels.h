// The year labels in the date strip under a cycle plot, as they stand on the
// drawn picture: the ink of the rightmost one, and the ink of a label drawn
// alone, so that a test sees whether a label was cut off.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include "canvas.h"
#include "cycle_graph.h"
#include "print_prims.h"

namespace plot_labels {

inline bool Ink(QRgb p) { return qGray(p) < 128; }

// The ink of the rightmost text in the date strip (the bottom kGraphMargin
// rows, inside the strip's frame lines): texts are told apart by more than
// six blank columns.
inline QRect Last_Label(const QImage& plot) {
  const int top = plot.height() - kGraphMargin + 3, bottom = plot.height() - 4;
  const int left = 3, right = plot.width() - 4;
  const auto inked = [&](int x) {
    for (int y = top; y <= bottom; ++y)
      if (Ink(plot.pixel(x, y))) return true;
    return false;
  };
  QRect label;
  int blank = 0;
  for (int x = right; x >= left; --x) {
    if (!inked(x)) {
      if (!label.isNull() && ++blank > 6) break;
      continue;
    }
    blank = 0;
    for (int y = top; y <= bottom; ++y)
      if (Ink(plot.pixel(x, y))) label |= QRect(x, y, 1, 1);
  }
  return label;
}

// The ink of `text` in the plots' year font, drawn alone.
inline QRect Label_Alone(const QString& text) {
  QImage image(200, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  TCanvas c(image);
  Canvas_Centred_Text(100, 30, text, TFontChoice{QStringLiteral("System"), 12, Font_Regular, Color_Black}, c, 1);
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (Ink(image.pixel(x, y))) ink |= QRect(x, y, 1, 1);
  return ink;
}

}  // namespace plot_labels
