#include "print_prims.h"

#include "mainvar7.h"
#include "text_codec.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace {
TPrinterScale g_scale;

// Round to the nearest integer, halves to even, kept within the int range.
int Round_Int(double value) {
  if (!std::isfinite(value)) return 0;
  const double r = std::nearbyint(value);
  if (r > 1e9) return 1000000000;
  if (r < -1e9) return -1000000000;
  return static_cast<int>(r);
}

// The polar point on the printer, in cm.
void Printer_Polar(double cx, double cy, double r, double a, double& x, double& y) {
  const double t = (180.0 - a) * Print_Deg_To_Rad;
  x = cx + r * std::cos(t);
  y = cy + r * std::sin(t);
}

void Set_Pen(int width, TColor color, TPenStyle style) {
  TPrinter& p = Printer();
  p.pen.color = color;
  p.pen.style = style;
  p.pen.width = width;
}

void Set_Text_State(const QString& font_name, int size, TFontStyles style, TColor font_color, TColor brush_color,
                    TBrushStyle brush_style) {
  TPrinter& p = Printer();
  p.brush.color = brush_color;
  p.brush.style = brush_style;
  p.font.name = font_name;
  p.font.size = size;
  p.font.style = style;
  p.font.color = font_color;
}

// Draws a text through a temporary white bitmap centred on `anchor`.
void Bitmap_Text(TCanvas& canvas, QPoint anchor, const QString& text, const TFontChoice& font, int mode,
                 bool restore_mode) {
  if (text.isEmpty()) return;
  const QFontMetrics metrics(Screen_Font(font));
  const int width = metrics.horizontalAdvance(text);
  const int height = metrics.height();
  if (width <= 0 || height <= 0) return;
  QImage bitmap = New_Bitmap(width, height);
  {
    TCanvas bitmap_canvas(bitmap);
    bitmap_canvas.font = font;
    bitmap_canvas.Text_Out(0, 0, text);
  }
  const int w2 = Round_Int(width / 2.0);
  const int h2 = Round_Int(height / 2.0);
  const TCopyMode saved = canvas.copy_mode;
  if (mode == 1) canvas.copy_mode = TCopyMode::And;
  else if (mode == 2) canvas.copy_mode = TCopyMode::Copy;
  canvas.Draw(anchor.x() - w2, anchor.y() - h2, bitmap);
  if (restore_mode) canvas.copy_mode = saved;
}
}  // namespace

QString Glyph_Char(int code) { return QString(QChar(static_cast<char16_t>(Cp1251_Code_Point(static_cast<unsigned char>(code))))); }

// ------------------------------------------------------- printer scale

void Get_Printer_Scale(double& WidthCm, double& HeightCm, double& DotsX, double& DotsY) {
  const TPrinter& p = Printer();
  TPrinterScale s;
  const double width_mm = p.Page_Width_Mm();
  const double height_mm = p.Page_Height_Mm();
  const int width_px = p.Page_Width_Px();
  const int height_px = p.Page_Height_Px();
  // A printer that reports no size gives no scale rather than a division by
  // zero: everything then lands at the origin of a device that prints nothing.
  if (width_mm > 0 && height_mm > 0 && width_px > 0 && height_px > 0) {
    s.width_cm = width_mm / 10.0;
    s.height_cm = height_mm / 10.0;
    s.dots_x = width_px / s.width_cm;
    s.dots_y = height_px / s.height_cm;
  }
  g_scale = s;
  WidthCm = s.width_cm;
  HeightCm = s.height_cm;
  DotsX = s.dots_x;
  DotsY = s.dots_y;
}

const TPrinterScale& Printer_Scale() { return g_scale; }

int Cm_To_Dots_X(double cm) { return Round_Int(cm * g_scale.dots_x); }
int Cm_To_Dots_Y(double cm) { return Round_Int(cm * g_scale.dots_y); }

// ------------------------------------------------------- printer primitives

void Print_Text(const QString& Text, const QString& FontName, int Size, double X, double Y, TFontStyles Style,
                TColor FontColor, TColor BrushColor, TBrushStyle BrushStyle) {
  Set_Text_State(FontName, Size, Style, FontColor, BrushColor, BrushStyle);
  Printer().Text_Out(Cm_To_Dots_X(X), Cm_To_Dots_Y(Y), Text);
}

double Print_Text_Width_Cm(const QString& Text, const QString& FontName, int Size, TFontStyles Style) {
  // 72 points to the inch.
  return Text_Size_Points({FontName, Size, Style, Color_Black}, Text).width() * 2.54 / 72.0;
}

double Print_Column_After(const QString& Before, const QString& FontName, int Size, TFontStyles Style, double BeforeX,
                          double X) {
  if (Before.isEmpty()) return X;
  const double end = BeforeX + Print_Text_Width_Cm(Before, FontName, Size, Style);
  return std::max(X, end + Print_Text_Width_Cm(QStringLiteral(" "), FontName, Size, Style));
}

namespace {
const QString kHeaderFont = QStringLiteral("Arial");
constexpr double kHeaderX = 1;

// A text up to its last visible character: the blanks that pad a field of a
// person line (a place to its 25 characters) show nothing and take no room.
QString Shown_Text(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  return text.left(end);
}

// Where the rests of header lines sharing a column begin in `size` points:
// at ColumnX, or one blank after the furthest name that has a rest after it.
double Header_Rest_X(const std::vector<THeaderLine>& Lines, double ColumnX, int size) {
  double x = ColumnX;
  for (const THeaderLine& line : Lines) {
    if (Shown_Text(line.Rest).isEmpty()) continue;
    x = std::max(x, Print_Column_After(Shown_Text(line.Name), kHeaderFont, size, line.Style, kHeaderX, ColumnX));
  }
  return x;
}
}  // namespace

QString Header_Moment_Text(const TInData& Record) {
  return QString::fromStdString(Record.DateText + "   " + Record.TimeText + "  " + Record.PlaceName);
}

int Header_Lines_Size(const std::vector<THeaderLine>& Lines, double ColumnX, double ClearOfX) {
  const double page_right = g_scale.width_cm;
  return Print_Fitting_Size(10, 6, [&](int size) {
    const double rest_x = Header_Rest_X(Lines, ColumnX, size);
    return std::all_of(Lines.begin(), Lines.end(), [&](const THeaderLine& line) {
      const auto width = [&](const QString& text) { return Print_Text_Width_Cm(text, kHeaderFont, size, line.Style); };
      const QString rest = Shown_Text(line.Rest);
      const double end = rest.isEmpty() ? kHeaderX + width(Shown_Text(line.Name)) : rest_x + width(rest);
      // A printer that reports no size has no edge to keep inside.
      if (page_right > 0 && end > page_right) return false;
      return ClearOfX <= 0 || end + width(QStringLiteral(" ")) <= ClearOfX;
    });
  });
}

void Print_Header_Lines(const std::vector<THeaderLine>& Lines, double ColumnX, double ClearOfX, TBrushStyle Brush) {
  const int size = Header_Lines_Size(Lines, ColumnX, ClearOfX);
  const double rest_x = Header_Rest_X(Lines, ColumnX, size);
  for (const THeaderLine& line : Lines) {
    Print_Text(Shown_Text(line.Name), kHeaderFont, size, kHeaderX, line.Y, line.Style, Color_Black, Color_White,
               Brush);
    Print_Text(Shown_Text(line.Rest), kHeaderFont, size, rest_x, line.Y, line.Style, Color_Black, Color_White, Brush);
  }
}

void Print_Header_Line(const QString& Name, const QString& Rest, double Y, double ColumnX, TFontStyles Style,
                       double ClearOfX, TBrushStyle Brush) {
  Print_Header_Lines({{Name, Rest, Y, Style}}, ColumnX, ClearOfX, Brush);
}

int Point_Name_Size(int First, int Last, double NameX, double GlyphX) {
  std::vector<QString> names;
  for (int point = First; point <= Last; ++point)
    names.push_back(QString::fromUtf8(Point_Names[static_cast<std::size_t>(point - 1)].data(),
                                      static_cast<qsizetype>(Point_Names[static_cast<std::size_t>(point - 1)].size())));
  return Print_Fitting_Size(names, Glyph_Font_Name, 9, 6, GlyphX - NameX - 0.1);
}

int Print_Fitting_Size(int Size, int MinSize, const std::function<bool(int)>& Fits) {
  for (int size = Size; size > MinSize; --size)
    if (Fits(size)) return size;
  return MinSize;
}

int Print_Fitting_Size(const std::vector<QString>& Texts, const QString& FontName, int Size, int MinSize,
                       double WidthCm, TFontStyles Style) {
  return Print_Fitting_Size(Size, MinSize, [&](int size) {
    return std::all_of(Texts.begin(), Texts.end(), [&](const QString& text) {
      return Print_Text_Width_Cm(text, FontName, size, Style) <= WidthCm;
    });
  });
}

void Print_Line(int Width, TColor Color, TPenStyle Style, double X1, double Y1, double X2, double Y2) {
  Set_Pen(Width, Color, Style);
  TPrinter& p = Printer();
  p.Move_To(Cm_To_Dots_X(X1), Cm_To_Dots_Y(Y1));
  p.Line_To(Cm_To_Dots_X(X2), Cm_To_Dots_Y(Y2));
}

void Print_Polar_Line(int Width, TColor Color, TPenStyle Style, double CX, double CY, double R1, double A1, double R2,
                      double A2) {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Printer_Polar(CX, CY, R1, A1, x1, y1);
  Printer_Polar(CX, CY, R2, A2, x2, y2);
  Print_Line(Width, Color, Style, x1, y1, x2, y2);
}

void Print_Rectangle(double X1, double Y1, double X2, double Y2) {
  Printer().Rectangle(Cm_To_Dots_X(X1), Cm_To_Dots_Y(Y1), Cm_To_Dots_X(X2), Cm_To_Dots_Y(Y2));
}

void Print_Circle(TColor BrushColor, TBrushStyle BrushStyle, double CX, double CY, double R) {
  if (!(R > 0 && CX >= 0 && CY >= 0)) return;
  TPrinter& p = Printer();
  p.brush.color = BrushColor;
  p.brush.style = BrushStyle;
  p.Ellipse(Cm_To_Dots_X(CX - R), Cm_To_Dots_Y(CY - R), Cm_To_Dots_X(CX + R), Cm_To_Dots_Y(CY + R));
}

void Print_Polar_Dot(TColor BrushColor, TBrushStyle BrushStyle, double CX, double CY, double R, double A, double D) {
  if (!(R > 0 && CX >= 0 && CY >= 0)) return;
  double x = 0, y = 0;
  Printer_Polar(CX, CY, R, A, x, y);
  TPrinter& p = Printer();
  p.brush.color = BrushColor;
  p.brush.style = BrushStyle;
  p.Ellipse(Cm_To_Dots_X(x - D), Cm_To_Dots_Y(y - D), Cm_To_Dots_X(x + D), Cm_To_Dots_Y(y + D));
}

void Print_Polar_Text(const QString& Text, const QString& FontName, int Size, double CX, double CY, double R,
                      double A, TFontStyles Style, TColor FontColor, TColor BrushColor, TBrushStyle BrushStyle) {
  double x = 0, y = 0;
  Printer_Polar(CX, CY, R, A, x, y);
  const int shift = Round_Int(Size * g_scale.dots_y * 0.01764);
  Set_Text_State(FontName, Size, Style, FontColor, BrushColor, BrushStyle);
  Printer().Text_Out(Cm_To_Dots_X(x) - shift, Cm_To_Dots_Y(y) - shift, Text);
}

void Print_Return_Header(const TReturnHeaderData& ReturnData, const TReturnHeaderData& PersonData,
                         const QString& Title) {
  Print_Text(Title, Glyph_Font_Name, 10, 19.5 - 0.26 * Title.size(), 0.4, Font_Regular, Color_Black, Color_White,
             TBrushStyle::Solid);
  const double right = g_scale.width_cm - 1;
  Print_Line(1, Color_Black, TPenStyle::Solid, 1, 0.85, right, 0.85);
  Print_Line(1, Color_Black, TPenStyle::Solid, 1, 0.9, right, 0.9);
  const QString person = PersonData.PersonName + QStringLiteral("  ") + PersonData.DateText + QStringLiteral("   ") +
                         PersonData.TimeText + QStringLiteral("    (") + PersonData.DateText2 +
                         QStringLiteral("   ") + PersonData.TimeText2 + QStringLiteral("  GMT )     ") +
                         PersonData.PlaceName;
  const QString ret = QStringLiteral("Обращение на ") + ReturnData.DateText + QStringLiteral("   ") +
                      ReturnData.TimeText + QStringLiteral("    (") + ReturnData.DateText2 + QStringLiteral("   ") +
                      ReturnData.TimeText2 + QStringLiteral("  GMT )     ") + ReturnData.PlaceName;
  // Both lines in one size, the largest at which the longer one fits.
  Print_Header_Lines({{person, QString(), 1.0, Font_Italic}, {ret, QString(), 1.4, Font_Italic}}, 0);
}

// ------------------------------------------------------- canvas primitives

QPoint Canvas_Polar_Point(int CX, int CY, int R, double A) {
  const double t = A * Print_Deg_To_Rad;
  return QPoint(Round_Int(CX + R * std::cos(t)), Round_Int(CY + R * std::sin(t)));
}

void Canvas_Polar_Text(int CX, int CY, int R, double A, const QString& Text, const TFontChoice& Font, TCanvas& Canvas,
                       int Mode) {
  Bitmap_Text(Canvas, Canvas_Polar_Point(CX, CY, R, A), Text, Font, Mode, true);
}

void Canvas_Polar_Line(int CX, int CY, int R1, double A1, int R2, double A2, int Width, TColor Color, TPenStyle Style,
                       TCanvas& Canvas) {
  Canvas.pen.width = Width;
  Canvas.pen.color = Color;
  Canvas.pen.style = Style;
  const QPoint a = Canvas_Polar_Point(CX, CY, R1, A1);
  const QPoint b = Canvas_Polar_Point(CX, CY, R2, A2);
  Canvas.Move_To(a.x(), a.y());
  Canvas.Line_To(b.x(), b.y());
}

void Canvas_Polar_Dot(int CX, int CY, int R, int D, double A, TColor Color, TCanvas& Canvas) {
  Canvas.Set_Brush_Color(Color);
  const QPoint p = Canvas_Polar_Point(CX, CY, R, A);
  Canvas.Ellipse(p.x() - D, p.y() - D, p.x() + D, p.y() + D);
}

void Canvas_Centred_Text(int X, int Y, const QString& Text, const TFontChoice& Font, TCanvas& Canvas, int Mode) {
  Bitmap_Text(Canvas, QPoint(X, Y), Text, Font, Mode, true);
}

void Canvas_Point_Glyph(const TGlyphPoint& Point, int CX, int CY, int R, double A, TCanvas& Canvas, int Size,
                        TColor Color, int Mode, int Show_Degrees) {
  const TFontChoice glyph_font{Glyph_Font_Name, Size, Font_Bold, Color};
  Bitmap_Text(Canvas, Canvas_Polar_Point(CX, CY, R, A), Point.glyph, glyph_font, Mode, false);
  if (Show_Degrees != 0) return;
  const TFontChoice degree_font{Glyph_Font_Name, Round_Int(Size * 0.7), Font_Regular, Color};
  Bitmap_Text(Canvas, Canvas_Polar_Point(CX, CY, R + Round_Int(Size * 1.3), A), QString::number(Point.sign_deg1),
              degree_font, Mode, false);
  if (Point.speed < 0) {
    const TFontChoice mark_font{Glyph_Font_Name, Round_Int(Size * 0.6), Font_Regular, Color};
    Bitmap_Text(Canvas, Canvas_Polar_Point(CX, CY, R - Size, A), Glyph_Char(Retrograde_Mark_Code), mark_font, Mode,
                false);
  }
}

void Canvas_Point_Glyph(const TChartPoints& Points, int CX, int CY, int R, double A, int P, TCanvas& Canvas, int Size,
                        TColor Color, int Mode) {
  if (P < 1 || P > static_cast<int>(Points.size())) return;
  const TChartPoint& point = Points[P - 1];
  Canvas_Point_Glyph(TGlyphPoint{Glyph_Char(Point_Glyphs[P]), point.SignDeg1, point.Speed}, CX, CY, R, A, Canvas, Size,
                     Color, Mode, Mainvar7().Settings.Show_Degrees);
}
