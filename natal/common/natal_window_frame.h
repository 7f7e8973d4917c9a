// The frame every natal-type main window shares: its size from the screen,
// its font, the silver right-hand panel and the four status panels.
#pragma once

#include <QString>
#include <array>

#include "chart_window_frame.h"
#include "mainvar7.h"

class QHBoxLayout;
class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;

// Size from the screen, fitted to its free area and centred; the window
// font Arial, 16 pixels.
void Place_Chart_Window(QMainWindow& window);

// The right-hand panel of fixed width, silver, in a scroll area added to
// `row`; font_pixels > 0 gives the panel a smaller text of its own.
QWidget* Add_Side_Panel(QWidget* owner, QHBoxLayout* row, int width, int font_pixels = 0);

// The status panels are the chart windows' (Add_Status_Panels); a window
// that ends calls Clear_Print_Status.
void Clear_Print_Status();

// The start-up texts: the person's name, the archive and the house system.
void Show_Session_Status(const std::array<QLabel*, 4>& panels, const TMainvar7& v);
// The house system's name after the settings dialog, after `prefix`.
QString House_System_Status(const QString& prefix, const TMainvar7& v);
