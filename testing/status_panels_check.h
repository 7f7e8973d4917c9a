// The four status panels of a chart window checked where they stand on the
// shown window, at the window sizes of a 1024 x 768 and of a 1280 x 1024
// screen: with a long notice in the fourth panel (the printer's word about a
// page saved to a file) the first three keep their widths and their places
// side by side from the bar's left edge, and the fourth begins after them,
// ends inside the window and shows its text cut with an ellipsis.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <array>
#include <string>

#include "chart_window_frame.h"
#include "panel_widgets.h"
#include "window_size.h"

namespace status_panels {

// The notice the printer leaves when no printer is found, with a long
// path to the page's file.
inline QString Long_Notice() {
  return QStringLiteral(" Принтер недоступен. Страница сохранена в файл /home/astrolog/Orvalis/Output/Print/") +
         QString(40, QLatin1Char('x')) + QStringLiteral(".pdf");
}

// The left edge of each panel on the window.
inline std::array<int, 4> Places(QMainWindow& w, const std::array<QLabel*, 4>& panels) {
  std::array<int, 4> x{};
  for (std::size_t i = 0; i < 4; ++i) x[i] = panels[i]->mapTo(&w, QPoint(0, 0)).x();
  return x;
}

inline void Expect_Panels_In_Place(QMainWindow& w, const std::array<QLabel*, 4>& panels, const char* what) {
  for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
    const TWindowSize size = Screen_Window_Size(screen.width(), screen.height());
    SCOPED_TRACE(std::string(what) + " on a " + std::to_string(screen.width()) + " x " +
                 std::to_string(screen.height()) + " screen");
    w.resize(size.width, size.height);
    w.show();
    panels[3]->clear();
    QApplication::processEvents();
    ASSERT_EQ(w.width(), size.width);
    const std::array<int, 4> empty = Places(w, panels);
    Show_Status_Notice(panels[3], Long_Notice());
    QApplication::processEvents();
    const std::array<int, 4> x = Places(w, panels);
    // The first three panels never move, at their own widths side by side.
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(x[i], empty[i]) << "panel " << i + 1;
      EXPECT_EQ(panels[i]->width(), kStatusPanelWidths[i]) << "panel " << i + 1;
      EXPECT_GE(x[i + 1], x[i] + panels[i]->width()) << "panel " << i + 2 << " over panel " << i + 1;
    }
    EXPECT_LE(x[0], 4);
    // The fourth takes the room left, inside the window.
    EXPECT_EQ(x[3], empty[3]);
    EXPECT_LE(x[3] + panels[3]->width(), w.width());
    EXPECT_GT(panels[3]->width(), 100);
    const auto* elided = dynamic_cast<const TElidedPanel*>(panels[3]);
    ASSERT_NE(elided, nullptr);
    const QString shown = elided->Shown_Text();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(panels[3]->fontMetrics().horizontalAdvance(shown), panels[3]->contentsRect().width());
    EXPECT_EQ(panels[3]->text(), Long_Notice());
    EXPECT_EQ(panels[3]->toolTip(), Long_Notice());
  }
}

}  // namespace status_panels
