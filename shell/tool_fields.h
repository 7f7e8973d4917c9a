// What the shell's reference windows share: the year field, the
// window size by screen, fonts, and reading a CP1251 text file for display.
#pragma once
#include <QString>
#include <string>
#include <vector>

class QColor;
class QFont;
class QSpinBox;
class QWidget;

inline constexpr int kFirstYear = 0, kLastYear = 3000;

// A year field of 0..3000 holding the current year.
QSpinBox* Make_Year_Field(QWidget* parent);
// The year the field holds; false, after a message naming the range, when
// its text is no year of the range (an emptied or half-typed field).
bool Year_From_Field(QSpinBox* field, int& year);

// A strip of a window's design: `height` pixels high, in `colour`, for the
// controls laid out on it.
QWidget* Colour_Strip(QWidget* parent, const QColor& colour, int height);

// A fixed-pitch font of the given pixel size.
QFont Courier_Font(int pixels);
// "Arial" of the given pixel size, bold when asked.
QFont Arial_Font(int pixels, bool bold = false);

// The lines of a text file as its bytes (CR LF, CR or LF ends); false,
// after an error box naming the file and what it is for, when the file is
// missing or cannot be read.
bool Read_Text_Lines(const std::string& path, const QString& what, std::vector<std::string>& lines);
