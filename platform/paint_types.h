// Colours, pens, brushes and fonts as the drawing code of the system states
// them: colours are Windows colour values (0x00BBGGRR, black 0, white
// 0xFFFFFF), font sizes are in points, pen widths in device pixels.
#pragma once
#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <cstdint>

using TColor = std::uint32_t;

constexpr TColor Color_Black = 0x000000;
constexpr TColor Color_White = 0xFFFFFF;
constexpr TColor Color_Red = 0x0000FF;
constexpr TColor Color_Blue = 0xFF0000;
constexpr TColor Color_Green = 0x008000;
constexpr TColor Color_Yellow = 0x00FFFF;
constexpr TColor Color_Aqua = 0xFFFF00;
constexpr TColor Color_Silver = 0xC0C0C0;
constexpr TColor Color_Gray = 0x808080;
constexpr TColor Color_Button_Face = 0xF0F0F0;

// The colour of red, green and blue parts (0..255 each).
constexpr TColor Rgb_Color(int red, int green, int blue) {
  return static_cast<TColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
QColor To_QColor(TColor color);
TColor From_QColor(const QColor& color);

// Numbered as the files and settings number them: 0 is solid.
enum class TPenStyle { Solid = 0, Dash = 1, Dot = 2, Dash_Dot = 3, Dash_Dot_Dot = 4, Clear = 5 };
enum class TBrushStyle { Solid = 0, Clear = 1 };

enum TFontStyle : unsigned {
  Font_Regular = 0,
  Font_Bold = 1,
  Font_Italic = 2,
  Font_Underline = 4,
  Font_Strike_Out = 8
};
using TFontStyles = unsigned;

struct TPen {
  TColor color = Color_Black;
  int width = 1;
  TPenStyle style = TPenStyle::Solid;
  bool operator==(const TPen&) const = default;
};

struct TBrush {
  TColor color = Color_White;
  TBrushStyle style = TBrushStyle::Solid;
  bool operator==(const TBrush&) const = default;
};

struct TFontChoice {
  QString name = QStringLiteral("Arial");
  int size = 10;  // points
  TFontStyles style = Font_Regular;
  TColor color = Color_Black;
  bool operator==(const TFontChoice&) const = default;
};

// A QFont of the face and style; the size is left to the caller (points on
// a printer, pixels on a screen canvas).
QFont Make_QFont(const TFontChoice& face);
// A text in the face at its point size as a printer lays it out at any
// resolution: its advance and its line height, in points.
QSizeF Text_Size_Points(const TFontChoice& face, const QString& text);
Qt::PenStyle To_Qt_Pen_Style(TPenStyle style);
