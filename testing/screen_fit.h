// A window test on the smallest screen the system supports, 1024 x 768: the
// offscreen platform is told to make that screen before the test
// application exists (include this header in a test program of its own and
// use Expect_Fits_The_Screen), and a window is checked to lie inside the
// screen's free area with no button cut off or too narrow for its caption,
// and, made as small as it lets itself be made, still to show every button
// and field whole and every wheel page's picture wide enough for its wheel
// (Expect_Whole_At_Its_Smallest).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "offscreen_screen.h"
#include "panel_widgets.h"

namespace screen_fit {

// The screen is made before the test application is.
inline const bool kSmallScreen = offscreen_screen::Make(1024, 768);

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

// True when `w` is seen whole: no ancestor up to the window (a scroll
// area's viewport, a squeezed panel) cuts any of it off.
inline bool Seen_Whole(const QWidget* w) {
  const QWidget* top = w->window();
  const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    const QRect shown(p->mapTo(top, QPoint(0, 0)), p->size());
    if (!shown.contains(r)) return false;
    if (p == top) break;
  }
  return true;
}

// The window made as small as it lets itself be made (and then as narrow at
// the screen's full height): within the screen's free area, every button and
// field of the window's shown pages seen whole, every wheel page's picture
// wide enough for its wheel and its legends.
inline void Expect_Whole_At_Its_Smallest(QWidget& w, const char* what) {
  ASSERT_TRUE(w.isVisible()) << what;
  const QRect area = w.screen()->availableGeometry();
  for (const QSize asked : {QSize(1, 1), QSize(1, area.height() - 40)}) {
    // One step: the window's smallest size does not follow its present one.
    w.resize(asked);
    QApplication::processEvents();
    const std::string at = std::string(what) + " at " + std::to_string(w.width()) + "x" + std::to_string(w.height());
    EXPECT_LE(w.width(), area.width()) << at;
    EXPECT_LE(w.height(), area.height() - 40) << at;
    int seen = 0;
    for (const QWidget* c : w.findChildren<QWidget*>()) {
      if (!c->isVisible()) continue;
      const auto* button = qobject_cast<const QAbstractButton*>(c);
      const bool field = qobject_cast<const QAbstractSpinBox*>(c) != nullptr;
      if (button && !button->text().isEmpty()) {
        ++seen;
        EXPECT_TRUE(Seen_Whole(c)) << at << ": \"" << button->text().toStdString() << "\" is cut off";
      } else if (field) {
        ++seen;
        EXPECT_TRUE(Seen_Whole(c)) << at << ": a field is cut off";
      }
      if (const auto* page = qobject_cast<const TImagePage*>(c))
        EXPECT_TRUE(page->Wheel_Fits()) << at << ": the wheel page " << page->width() << "x" << page->height()
                                        << " cuts its wheel or lays a legend over it";
    }
    EXPECT_GT(seen, 0) << at;
  }
}

}  // namespace screen_fit
