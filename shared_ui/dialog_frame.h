// Frames of the small modal windows of the person and place choices: a
// dialog border without border icons, a background colour, Arial, and a size
// that fits the screen.
#pragma once
#include <QColor>
#include <QFont>

class QWidget;

// Dialog border with a title and no border icons (no close box).
void Set_Dialog_Frame(QWidget* window);
// Background colour of the window's client area.
void Set_Background(QWidget* window, const QColor& colour);
// Arial (Cyrillic glyphs come from the font or its substitute).
void Set_Arial_Font(QWidget* window);
// "Courier New", fixed pitch, at `points` (the lists of person lines).
QFont Fixed_Pitch_Font(int points = 9);
// Resizes the window to the wished size, widened to show the whole of its
// title (Fit_Width_To_Title), cut to the screen's available area, and
// centres it there.
void Fit_And_Center(QWidget* window, int width, int height);
// The height of a title bar and the frame's lower edge that the window
// system adds to a window: a window as tall as the screen allows, centred,
// keeps this much above and below itself.
inline constexpr int kTitleBarRoom = 40;
// Widens the window (within the screen's available area, centred again) so
// that its title bar shows the whole of its title; a window wide enough
// already stays as it is.
void Fit_Width_To_Title(QWidget* window);
