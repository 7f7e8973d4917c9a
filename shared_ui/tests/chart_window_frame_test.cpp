// The panel buttons of the chart windows: a coloured caption while the
// button can be pressed, the style's grey one while it cannot.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "chart_window_frame.h"
#include "qt_test_app.h"

namespace {

// Pixels of the button's picture that are clearly of the colour (a
// saturated red or blue).
int Pixels_Of(QPushButton& button, Qt::GlobalColor colour) {
  const QImage image = button.grab().toImage();
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      const bool red = c.red() > 170 && c.green() < 90 && c.blue() < 90;
      const bool blue = c.blue() > 170 && c.red() < 90 && c.green() < 90;
      n += (colour == Qt::red ? red : blue) ? 1 : 0;
    }
  return n;
}

TEST(PanelButton, ColouredCaptionOnlyWhileEnabled) {
  Test_App();
  for (const Qt::GlobalColor colour : {Qt::red, Qt::blue}) {
    SCOPED_TRACE(colour);
    QPushButton* button = Panel_Button(QStringLiteral("Рассчитать !"), nullptr);
    Colour_Button_Text(button, colour);
    button->resize(160, 26);
    EXPECT_GT(Pixels_Of(*button, colour), 0);
    button->setEnabled(false);
    EXPECT_EQ(Pixels_Of(*button, colour), 0);
    button->setEnabled(true);
    EXPECT_GT(Pixels_Of(*button, colour), 0);
    delete button;
  }
}

}  // namespace
