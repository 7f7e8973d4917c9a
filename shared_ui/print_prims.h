// Drawing primitives of the printed pages and the chart wheels.
//
// Printer primitives (Print_...) draw on Printer() in centimetres from the
// top-left corner of the printable area, so page layouts come out the same
// size on any printer. Get_Printer_Scale reads the scale of the printer in
// force; every page calls it after starting its job and before drawing. The
// primitives neither start nor end a job.
//
// Canvas primitives (Canvas_...) draw on any canvas in pixels. Texts and
// glyphs go through a temporary white bitmap that is put on the canvas with
// the chosen copy mode: 1 ANDs it (glyphs laid over lines keep the lines),
// 2 copies it opaquely, anything else uses the canvas's own copy mode.
//
// Polar points: on the printer, angle A lies at 180 - A (0 to the left of the
// centre, 90 below, growing counterclockwise as longitudes do on a chart); on
// a canvas the angle is taken as it is (0 to the right, 90 below).
#pragma once
#include "canvas.h"
#include "mainvar7.h"
#include "paint_types.h"
#include "printer.h"

#include <QString>
#include <functional>
#include <vector>
#include <iterator>
#include <string>

// Degrees to radians as every drawing primitive converts them (the rounded
// factor the pages are laid out with).
constexpr double Print_Deg_To_Rad = 0.0174533;

// The face of the glyph font.
inline const QString Glyph_Font_Name = QStringLiteral("Sigilla v.3.0");
// The character of the glyph font at a code of the font's code page (the
// code page 1251 byte `code`, e.g. 178 for the retrograde mark).
QString Glyph_Char(int code);
constexpr int Retrograde_Mark_Code = 178;

// ------------------------------------------------------- printer scale

struct TPrinterScale {
  double width_cm = 0;
  double height_cm = 0;
  double dots_x = 0;  // printer pixels per cm across
  double dots_y = 0;  // and down
};

// WidthCm and HeightCm: the printable area in cm; DotsX and DotsY: pixels per
// cm. A printer that reports no size (none usable) gives 0 for all four and
// the primitives then draw at the origin of a device that prints nothing.
void Get_Printer_Scale(double& WidthCm, double& HeightCm, double& DotsX, double& DotsY);
// The scale of the last Get_Printer_Scale, read by the primitives.
const TPrinterScale& Printer_Scale();

// cm to printer pixels (rounded to the nearest, halves to even).
int Cm_To_Dots_X(double cm);
int Cm_To_Dots_Y(double cm);

// ------------------------------------------------------- printer primitives

// Sets the brush colour and style, the font name, size, style and colour, then
// writes Text with its top-left corner at (X, Y).
void Print_Text(const QString& Text, const QString& FontName, int Size, double X, double Y, TFontStyles Style,
                TColor FontColor, TColor BrushColor, TBrushStyle BrushStyle);

// The printed width in cm of a text in a font of Size points.
double Print_Text_Width_Cm(const QString& Text, const QString& FontName, int Size, TFontStyles Style = Font_Regular);

// Where a text that follows Before on its line begins: at X, or one blank
// (of Before's font) after Before's end when Before, printed from BeforeX,
// ends less than a blank before X. A column of dates after names then never
// runs into a long name.
double Print_Column_After(const QString& Before, const QString& FontName, int Size, TFontStyles Style, double BeforeX,
                          double X);

// A line of a page's header band in Arial: Name at x = 1, then Rest at
// ColumnX, or one blank after a name that reaches further (a line of one
// text leaves Rest empty). Each text is measured and printed up to its last
// visible character: the blanks that pad a field of a person line (a place
// to its 25 characters) take no room. The line is printed in 10 points when
// it ends inside the printable area and, where a caption stands further
// right on the line (ClearOfX above 0, the caption's x), one blank before
// the caption; a longer line (a long name with a long place) is printed,
// name and rest alike, in the largest size down from 10 at which it does:
// on white boxes, or on the page as it stands with Brush Clear.
void Print_Header_Line(const QString& Name, const QString& Rest, double Y, double ColumnX, TFontStyles Style,
                       double ClearOfX = 0, TBrushStyle Brush = TBrushStyle::Solid);

// Header lines whose rests stand in one column, one under another, each
// in its own style (an italic line over bold ones): one size for all, the
// largest at which every line ends in its room, and their rests at one x,
// ColumnX or one blank after the furthest name, each name measured in its
// line's style. Lines of one text (Rest empty) take the one size and leave
// the column alone.
struct THeaderLine {
  QString Name, Rest;
  double Y = 0;
  TFontStyles Style = Font_Regular;
};
// A record's date, time and place as a header line prints them after its
// name: "15.06.1990   12:30:00  Москва".
QString Header_Moment_Text(const TInData& Record);
int Header_Lines_Size(const std::vector<THeaderLine>& Lines, double ColumnX, double ClearOfX = 0);
void Print_Header_Lines(const std::vector<THeaderLine>& Lines, double ColumnX, double ClearOfX = 0,
                        TBrushStyle Brush = TBrushStyle::Solid);

// The largest size from Size down to MinSize at which every one of Texts is at
// most WidthCm wide (MinSize when none fits): a column of names keeps one size
// and never runs into what is printed after it.
int Print_Fitting_Size(const std::vector<QString>& Texts, const QString& FontName, int Size, int MinSize,
                       double WidthCm, TFontStyles Style = Font_Regular);
// The largest size from Size down to MinSize for which Fits holds (MinSize
// when it holds for none).
int Print_Fitting_Size(int Size, int MinSize, const std::function<bool(int)>& Fits);

// The size, from 9 points down to 6, at which the names of chart points
// First..Last printed in the glyph font from NameX all end 1 mm before
// GlyphX, where a column of an ephemeris block puts their glyphs.
int Point_Name_Size(int First, int Last, double NameX, double GlyphX);

// Sets the pen and draws a line from (X1, Y1) to (X2, Y2).
void Print_Line(int Width, TColor Color, TPenStyle Style, double X1, double Y1, double X2, double Y2);

// A line from the polar point (R1, A1) to (R2, A2) about (CX, CY).
void Print_Polar_Line(int Width, TColor Color, TPenStyle Style, double CX, double CY, double R1, double A1, double R2,
                      double A2);

// A rectangle with the pen and brush the previous primitive left.
void Print_Rectangle(double X1, double Y1, double X2, double Y2);

// A circle of radius R about (CX, CY), filled with the brush and outlined with
// the current pen. Draws nothing unless R > 0, CX >= 0 and CY >= 0.
void Print_Circle(TColor BrushColor, TBrushStyle BrushStyle, double CX, double CY, double R);

// A circle of radius D about the polar point (R, A) of (CX, CY). Draws nothing
// unless R > 0, CX >= 0 and CY >= 0.
void Print_Polar_Dot(TColor BrushColor, TBrushStyle BrushStyle, double CX, double CY, double R, double A, double D);

// Text at the polar point (R, A) of (CX, CY), moved up and left by
// Size x DotsY x 0.01764 pixels so that it sits about centred on the point.
void Print_Polar_Text(const QString& Text, const QString& FontName, int Size, double CX, double CY, double R,
                      double A, TFontStyles Style, TColor FontColor, TColor BrushColor, TBrushStyle BrushStyle);

// The texts of a return page's header (the record fields as shown).
struct TReturnHeaderData {
  QString PersonName;
  QString DateText;
  QString TimeText;
  QString DateText2;  // universal date
  QString TimeText2;  // universal time
  QString PlaceName;
};

// The page header of a return-chart page: the title ending near x = 19.5, two
// rules, the person's line and the return's line.
void Print_Return_Header(const TReturnHeaderData& ReturnData, const TReturnHeaderData& PersonData,
                         const QString& Title);

inline QString To_Header_Text(const QString& text) { return text; }
inline QString To_Header_Text(const std::string& text) { return QString::fromStdString(text); }
inline QString To_Header_Text(const char* text) { return QString::fromUtf8(text); }

// The same from any person record with the fields PersonName, DateText,
// TimeText, DateText2, TimeText2 and PlaceName (UTF-8 or QString).
template <class TData>
TReturnHeaderData Return_Header_Data(const TData& data) {
  return {To_Header_Text(data.PersonName), To_Header_Text(data.DateText),  To_Header_Text(data.TimeText),
          To_Header_Text(data.DateText2),  To_Header_Text(data.TimeText2), To_Header_Text(data.PlaceName)};
}
template <class TData>
void Print_Return_Header(const TData& ReturnData, const TData& PersonData, const QString& Title) {
  Print_Return_Header(Return_Header_Data(ReturnData), Return_Header_Data(PersonData), Title);
}

// ------------------------------------------------------- canvas primitives

// The polar point (R, A) of (CX, CY) on a canvas, each coordinate rounded.
QPoint Canvas_Polar_Point(int CX, int CY, int R, double A);

// Text centred on the polar point through a temporary bitmap; the canvas's
// copy mode is restored afterwards.
void Canvas_Polar_Text(int CX, int CY, int R, double A, const QString& Text, const TFontChoice& Font, TCanvas& Canvas,
                       int Mode);

// Sets the pen's width, colour and style and draws a line between two polar
// points.
void Canvas_Polar_Line(int CX, int CY, int R1, double A1, int R2, double A2, int Width, TColor Color, TPenStyle Style,
                       TCanvas& Canvas);

// Sets the brush colour and draws the circle of radius D about the polar
// point, outlined with the canvas's current pen.
void Canvas_Polar_Dot(int CX, int CY, int R, int D, double A, TColor Color, TCanvas& Canvas);

// Text centred on the pixel (X, Y) through a temporary bitmap; the copy mode is
// restored afterwards.
void Canvas_Centred_Text(int X, int Y, const QString& Text, const TFontChoice& Font, TCanvas& Canvas, int Mode);

// What the point glyph shows of one chart point.
struct TGlyphPoint {
  QString glyph;      // its character of the glyph font
  int sign_deg1 = 1;  // degree within the sign, 1..30
  double speed = 0;   // negative: retrograde
};

// The glyph of a point, bold, centred on the polar point (R, A); when
// Show_Degrees is 0 also its degree in the sign (size x 0.7, at radius
// R + size x 1.3) and, for a retrograde point, the retrograde mark (size x 0.6,
// at radius R - size). Leaves the canvas in the copy mode Mode set.
void Canvas_Point_Glyph(const TGlyphPoint& Point, int CX, int CY, int R, double A, TCanvas& Canvas, int Size,
                        TColor Color, int Mode, int Show_Degrees);

// The same for point number P (entry P - 1) of a chart's points, with the
// point's glyph character and the degree switch given by the caller.
template <class TPoints>
void Canvas_Point_Glyph(const TPoints& Points, int CX, int CY, int R, double A, int P, TCanvas& Canvas, int Size,
                        TColor Color, int Mode, const QString& Glyph, int Show_Degrees) {
  if (P < 1 || P > static_cast<int>(std::size(Points))) return;
  const auto& point = Points[P - 1];
  Canvas_Point_Glyph(TGlyphPoint{Glyph, static_cast<int>(point.SignDeg1), static_cast<double>(point.Speed)}, CX, CY,
                     R, A, Canvas, Size, Color, Mode, Show_Degrees);
}

// The same for point number P (1..53, entry P - 1) of a chart: its glyph from
// Point_Glyphs, the degree switch from the program's Show_Degrees. Another P
// draws nothing.
void Canvas_Point_Glyph(const TChartPoints& Points, int CX, int CY, int R, double A, int P, TCanvas& Canvas, int Size,
                        TColor Color, int Mode);
