// A window test on the smallest screen the system supports, 1024 x 768: the
// offscreen platform is told to make that screen before the test
// application exists (include this header in a test program of its own and
// use Expect_Fits_The_Screen), and a window is checked to lie inside the
// screen's free area with no button cut off or too narrow for its caption.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QScreen>
#include <QWidget>

#include "files.h"

namespace screen_fit {

// The offscreen platform takes its screen from a file named in the platform
// argument; set before the test application is made.
inline const bool kSmallScreen = [] {
  const QString file = QDir::tempPath() + QStringLiteral("/orvalis_screen_1024x768.json");
  Write_File_Atomic(file.toStdString(),
                    R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768, "dpi": 96, "dpr": 1}]})");
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toUtf8());
  return true;
}();

inline void Expect_Fits_The_Screen(QWidget& w, const char* what) {
  ASSERT_TRUE(kSmallScreen);
  const QScreen* screen = w.screen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->geometry().size(), QSize(1024, 768));
  const QRect area = screen->availableGeometry();
  EXPECT_TRUE(area.contains(w.frameGeometry())) << what << ": window " << w.frameGeometry().width() << "x"
                                                << w.frameGeometry().height() << " at " << w.frameGeometry().x()
                                                << "," << w.frameGeometry().y();
  // The window cannot be forced larger than the screen by its contents.
  EXPECT_LE(w.minimumSizeHint().width(), area.width()) << what;
  EXPECT_LE(w.minimumSizeHint().height(), area.height()) << what;
  for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(&w) || b->text().isEmpty()) continue;
    const QRect r(b->mapTo(&w, QPoint(0, 0)), b->size());
    EXPECT_TRUE(w.rect().contains(r)) << what << ": \"" << b->text().toStdString() << "\" lies outside the window";
    // A plain caption must fit between the button's edges.
    const int need = b->fontMetrics().horizontalAdvance(b->text().remove(u'&'));
    EXPECT_LE(need, b->width() - 2) << what << ": \"" << b->text().toStdString() << "\" is cut";
  }
}

}  // namespace screen_fit
