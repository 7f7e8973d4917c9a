// Helpers of the tests of the natal-type windows (header only): a window
// shown and activated, the ephemeris's own longitude of a body, whether a
// wheel was drawn, and the print buttons pressed one by one.
#pragma once

#include <gtest/gtest.h>
#include <swephexp.h>

#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <memory>
#include <vector>

#include "chart_test_support.h"
#include "natal_window.h"
#include "printer.h"

namespace natal_window_test {

// The window made and shown (activation runs at the first show).
template <class TWindow>
std::unique_ptr<TWindow> Open_Window() {
  auto w = std::make_unique<TWindow>();
  w->show();
  return w;
}

// The ecliptic longitude of a body by the ephemeris library.
using chart_test::Swe_Longitude;

// Whether a picture holds anything but white (every third pixel looked at).
inline bool Picture_Drawn(const QImage& image) {
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

// The nine print buttons in the order of the window: chart, aspects,
// numbers, ephemeris, midpoints, lots, formulas, strength, information.
inline const std::vector<void (TNatalMainWindow::*)()>& Print_Buttons() {
  static const std::vector<void (TNatalMainWindow::*)()> buttons = {
      &TNatalMainWindow::BitBtn39Click, &TNatalMainWindow::BitBtn36Click, &TNatalMainWindow::BitBtn17Click,
      &TNatalMainWindow::BitBtn15Click, &TNatalMainWindow::BitBtn26Click, &TNatalMainWindow::BitBtn20Click,
      &TNatalMainWindow::BitBtn24Click, &TNatalMainWindow::BitBtn21Click, &TNatalMainWindow::BitBtn16Click};
  return buttons;
}

// Each print button pressed in turn: the print jobs each ended, in the
// order of Print_Buttons; every page carries text.
inline std::vector<int> Print_Jobs_Of_Each_Button(TNatalMainWindow& w, TRecordingPrinter& printer) {
  std::vector<int> jobs;
  for (auto click : Print_Buttons()) {
    const int before = printer.jobs_ended;
    printer.Clear();
    (w.*click)();
    jobs.push_back(printer.jobs_ended - before);
    EXPECT_GT(printer.Of(TPrintOp::Text).size(), 5u) << "button " << jobs.size();
  }
  return jobs;
}

// The captions of the buttons on the tabs "Жребии", "Формулы жребиев" and
// "Выраженность домов" of the minor page, tab by tab.
inline std::vector<QStringList> Minor_Tab_Buttons(const TNatalMainWindow& w) {
  std::vector<QStringList> tabs;
  for (int t = 1; t <= 3; ++t) {
    QStringList texts;
    for (const QPushButton* b : w.TabbedNotebook1->widget(t)->findChildren<QPushButton*>()) texts << b->text();
    tabs.push_back(texts);
  }
  return tabs;
}

}  // namespace natal_window_test
