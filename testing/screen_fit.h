// A window test on a small screen, 1024 x 768 unless the test program makes
// another (offscreen_screen::Make, 800 x 600 for the wheel windows): the
// offscreen platform is told to make the screen before the test application
// exists (include this header in a test program of its own and use
// Expect_Fits_The_Screen), and a window is checked to lie inside the
// screen's free area with no button cut off or too narrow for its caption,
// and, made as small as it lets itself be made, still to show every button
// and field whole and every wheel page as wide as its smallest wheel with
// its legends (Expect_Whole_At_Its_Smallest); a wheel window as it opens
// shows its whole panel and wheels as large as their pages' smaller sides
// (Expect_Wheel_Window_Whole, Expect_Each_Wheel_Tab_Whole).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>
#include <iostream>
#include <string>
#include <vector>

#include "offscreen_screen.h"
#include "panel_widgets.h"
#include "wheel_extent.h"

namespace screen_fit {

// The screen is made before the test application is: 1024 x 768 unless the
// test program makes another (offscreen_screen::Make).
inline const bool kSmallScreen = offscreen_screen::Make_Unless_Made(1024, 768);

inline void Expect_Fits_The_Screen(QWidget& w, const char* what) {
  ASSERT_TRUE(kSmallScreen);
  const QScreen* screen = w.screen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->geometry().size(), offscreen_screen::Made_Size());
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

// Every button with a caption and every field of the window's shown pages
// seen whole (none cut off by a scroll area's viewport or a squeezed panel).
inline void Expect_Controls_Seen_Whole(const QWidget& w, const std::string& at) {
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
  }
  EXPECT_GT(seen, 0) << at;
}

// Every button with a caption and every field of the window's shown pages,
// scrolled into view in its side panel, seen whole: none lies under the
// panel's scroll bar or past the panel's edge.
inline void Expect_Controls_Whole_Scrolled_To(QWidget& w, const std::string& at) {
  for (QScrollArea* area : w.findChildren<QScrollArea*>()) {
    if (!dynamic_cast<TPanelScrollArea*>(area) || !area->isVisible() || !area->widget()) continue;
    for (QWidget* c : area->widget()->findChildren<QWidget*>()) {
      if (!c->isVisible()) continue;
      const auto* button = qobject_cast<const QAbstractButton*>(c);
      if (!(button && !button->text().isEmpty()) && !qobject_cast<const QAbstractSpinBox*>(c)) continue;
      area->ensureWidgetVisible(c, 0, 0);
      QApplication::processEvents();
      EXPECT_TRUE(Seen_Whole(c)) << at << ": \"" << (button ? button->text().toStdString() : "a field")
                                 << "\" is cut off, scrolled into view";
    }
  }
}

// No side panel of the window scrolls: each shows all of its panel.
inline void Expect_Panels_Not_Scrolled(const QWidget& w, const std::string& at) {
  for (const QScrollArea* area : w.findChildren<QScrollArea*>()) {
    if (!dynamic_cast<const TPanelScrollArea*>(area) || !area->isVisible() || !area->widget()) continue;
    EXPECT_LE(area->widget()->height(), area->viewport()->height())
        << at << ": the side panel " << area->widget()->height() << " high scrolls in "
        << area->viewport()->height();
  }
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
    Expect_Controls_Seen_Whole(w, at);
    for (const TImagePage* page : w.findChildren<TImagePage*>())
      if (page->isVisible())
        EXPECT_TRUE(page->Wheel_Fits()) << at << ": the wheel page " << page->width() << "x" << page->height()
                                        << " is narrower than its smallest wheel with its legends";
  }
}

// The window as it opens on the screen (the size its screen gives it): it
// fits the screen, every button and field of its shown pages is seen whole,
// and no side panel scrolls.
inline void Expect_Window_Whole(QWidget& w, const std::string& what) {
  Expect_Fits_The_Screen(w, what.c_str());
  Expect_Controls_Seen_Whole(w, what);
  Expect_Panels_Not_Scrolled(w, what);
}

// The wheel window as it opens on the screen, its wheels drawn: whole as by
// Expect_Window_Whole, and each shown wheel, measured on the window as
// shown, as large as its page's smaller side, centred.
// Gives the shown wheel pages' pictures, as shown, for further looks, and
// writes each one's measures to the test's output.
inline std::vector<QImage> Expect_Wheel_Window_Whole(QWidget& w, const std::string& what) {
  QApplication::processEvents();
  Expect_Window_Whole(w, what);
  std::vector<QImage> shown;
  const QImage window = w.grab().toImage();
  for (const TImagePage* page : w.findChildren<TImagePage*>()) {
    if (!page->isVisible()) continue;
    const QImage picture = window.copy(QRect(page->mapTo(&w, QPoint(0, 0)), page->size()));
    wheel_extent::Expect_Fills_The_Smaller_Side(picture, what);
    std::cout << what << ": " << wheel_extent::Describe(picture) << "\n";
    shown.push_back(picture);
  }
  EXPECT_FALSE(shown.empty()) << what << ": no wheel page shown";
  return shown;
}

// Each page of the window's wheel tabs shown in turn and checked as by
// Expect_Wheel_Window_Whole ("what, wheel tab N"); gives the shown wheel
// pages' pictures of each tab, in the tabs' order.
inline std::vector<std::vector<QImage>> Expect_Each_Wheel_Tab_Whole(QWidget& w, QTabWidget& tabs,
                                                                     const std::string& what) {
  std::vector<std::vector<QImage>> shown;
  for (int tab = 0; tab < tabs.count(); ++tab) {
    tabs.setCurrentIndex(tab);
    shown.push_back(Expect_Wheel_Window_Whole(w, what + ", wheel tab " + std::to_string(tab)));
  }
  return shown;
}

}  // namespace screen_fit
