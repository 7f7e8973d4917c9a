/*
 * Draws the wheels of the forecast windows and answers clicks on the direction wheel. The
 * progression bi-wheel, the direction wheel and the profection wheel all start from one inner-band
 * geometry with the natal chart outside. Each then changes sectors, offsets, boxes and chord rules
 * and hands the result to the shared double wheel, with the moved chart as the inner pair and the
 * natal chart as the outer pair. Draw_Direction_Wheel records where each glyph landed, and
 * Glyph_At later searches those recorded centres, so a click can only be answered after a drawing
 * that was given a centres record.
 */
#include "forecast_wheels.h"

#include <cmath>
#include <cstdlib>

#include "chart_wheel.h"
#include "glyph_slots.h"
#include "print_prims.h"
#include "time_angles.h"

namespace {

int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Black regular text unless the caller asks otherwise.
TFontChoice Font(const QString& name, int size, TColor colour = Color_Black, TFontStyles style = Font_Regular) {
  return TFontChoice{name, size, style, colour};
}

// A white box with a one-pixel black frame, drawn over whatever lies beneath it.
void Box(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.pen = TPen{Color_Black, 1, TPenStyle::Solid};
  canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  canvas.Rectangle(x1, y1, x2, y2);
}

// The arc and age box at the top right and the date box at the top left.
std::vector<TWheelBox> Progression_Boxes(const TProgressionTexts& t) {
  const TFontChoice arial = Font(QStringLiteral("Arial"), 10);
  TWheelBox arc;
  // The right-hand box's left corner has the larger x. With from_right, both values are read
  // against the picture's right edge.
  arc.rect = QRect(QPoint(150, 10), QPoint(5, 90));
  arc.from_right = true;
  arc.font = arial;
  arc.texts = {{QPoint(140, 15), QStringLiteral("Прогрессивная дуга")},
               {QPoint(140, 30), Q(t.arc)},
               {QPoint(140, 50), QStringLiteral("Возраст")},
               {QPoint(140, 65), Q(t.age)}};
  TWheelBox date;
  date.rect = QRect(QPoint(10, 10), QPoint(190, 55));
  date.font = arial;
  date.texts = {{QPoint(20, 15), QStringLiteral("Прогрессивная дата")}, {QPoint(20, 30), Q(t.date)}};
  return {arc, date};
}


// Radii are fractions of the wheel's half side. For a half side of 300, the zodiac band's inner
// edge lies at 267 px, the natal cusp band ends at 186 px, the moved band starts at 162 px and the
// aspect circle is 90 px.
TDoubleWheelGeometry Inner_Band_Geometry() {
  TDoubleWheelGeometry g;
  g.zodiac_inner = 0.89;
  g.outer_inner = 0.62;
  g.inner_outer = 0.54;
  g.aspect_circle = 0.30;
  g.sign_inset = 12;
  g.outer_dot = 2;
  g.inner_slot_start = 3;
  g.outer_numeral_offset = 4;
  g.outer_degree_offset = 9;
  g.inner_degree_offset = 10;
  return g;
}

// The progression, profection and direction wheels: natal dots black, the
// cusps' numerals and degrees in Arial 9, the sign glyphs 17 px inside the
// band's outer edge, a chord of no colour group in the colour of the one
// before it, and the natal chart drawn first, then the moved chart's cusps
// and its points over them.
TDoubleWheelGeometry Natal_Outside_Geometry() {
  // Starts from the inner-band values and overrides only the drawing order, the dot colour, the
  // degree font, the sign inset (12 becomes 17) and how ungrouped chords are coloured.
  TDoubleWheelGeometry g = Inner_Band_Geometry();
  g.order = {TWheelPart::Outer_Cusps, TWheelPart::Outer_Points, TWheelPart::Inner_Cusps, TWheelPart::Inner_Points};
  g.outer_dot_colour = Color_Black;
  g.cusp_degree_font = Font(QStringLiteral("Arial"), 9);
  g.sign_inset = 17;
  g.ungrouped_keeps_colour = true;
  return g;
}

// The moved chart's cusp numerals and degrees copied onto the picture in
// every chart style.
constexpr std::array<int, 4> kCuspTextsByCopy{2, 2, 2, 2};

}  // namespace

TDoubleWheelGeometry Progression_Wheel_Geometry(int Height, const TProgressionTexts& Texts) {
  TDoubleWheelGeometry g = Natal_Outside_Geometry();
  // Sixty glyph sectors, where the direction and profection wheels use 50.
  g.sectors = 60;
  g.inner_cusp_text_mode = kCuspTextsByCopy;
  g.boxes = Progression_Boxes(Texts);
  // The legend's rectangle and first line are placed from Height, so the geometry must be built
  // again for each picture size. For Height 600, the box spans y 530..590 and its text starts at y
  // 534.
  g.boxes.push_back(Wheel_Box(QRect(QPoint(10, Height - 70), QPoint(135, Height - 10)), QPoint(15, Height - 66), 17,
                              {QStringLiteral("Внутренний круг -"), QStringLiteral("дома и планеты"),
                               QStringLiteral("прогрессий")},
                              Font(QStringLiteral("Arial"), 10)));
  return g;
}

TDoubleWheelGeometry Direction_Wheel_Geometry() {
  TDoubleWheelGeometry g = Natal_Outside_Geometry();
  g.sectors = 50;
  // Each of these three values overrides the one taken from Natal_Outside_Geometry.
  g.sign_inset = 13;
  g.inner_cusp_text_mode = kCuspTextsByCopy;
  g.outer_degree_offset = 7;
  g.inner_degree_offset = 9;
  g.boxes = {Wheel_Box(QRect(QPoint(10, 10), QPoint(160, 72)),  // wide enough for its first line
                       QPoint(15, 17), 17,
                       {QStringLiteral("Внутренний круг -"), QStringLiteral("дома и планеты"),
                        QStringLiteral("дирекций")},
                       Font(QStringLiteral("System"), 10))};
  // The directed points before the directed cusps.
  g.order = {TWheelPart::Outer_Cusps, TWheelPart::Outer_Points, TWheelPart::Inner_Points, TWheelPart::Inner_Cusps};
  // These three settings are what set the direction wheel's chords apart from the other wheels'.
  g.cross_conjunctions = true;
  g.skip_inner_row = 13;     // the directed north node
  g.skip_outer_column = 14;  // the natal south node
  return g;
}

TDoubleWheelGeometry Profection_Wheel_Geometry(const QString& ArcText) {
  TDoubleWheelGeometry g = Natal_Outside_Geometry();
  // Its x offsets differ from the base only for the degrees. outer_numeral_offset keeps the value
  // 4 it already had.
  g.sectors = 50;
  g.outer_numeral_offset = 4;
  g.outer_degree_offset = 8;
  g.inner_degree_offset = 8;
  const TFontChoice system = Font(QStringLiteral("System"), 10);
  // The legend and the arc box share the same y range and the System font. The arc box's last line
  // is the caller's arc text.
  g.boxes = {Wheel_Box(QRect(QPoint(10, 10), QPoint(160, 72)),  // wide enough for its first line
                       QPoint(15, 17), 17,
                       {QStringLiteral("Внутренний круг -"), QStringLiteral("дома и планеты"),
                        QStringLiteral("профекций")},
                       system),
             Wheel_Box(QRect(QPoint(135, 10), QPoint(10, 72)), QPoint(130, 17), 17,
                       {QStringLiteral("Профекционная"), QStringLiteral("дуга"), ArcText}, system, true)};
  // The profection chart's own chords leave out the pairs that are always opposite.
  g.skip_opposite_pairs = true;
  g.outer_point_pen_width = 2;  // the natal dots
  return g;
}

void Draw_Progressed_Wheel(TCanvas& Canvas, int Width, int Height, bool DrawChart, const TProgressionTexts& Texts,
                           int GlyphSize, const TAspectMatrix& Aspects, const TCusps& Cusps,
                           const TChartPoints& Points, const TChartSettings& Settings) {
  // The whole clip rectangle is filled white first. With DrawChart false the picture is therefore
  // blank, not left as it was.
  Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
  Canvas.Fill_Rect(Canvas.Clip_Rect());
  if (!DrawChart) return;
  // The two boxes are drawn before the wheel, so the wheel is painted over them where they meet.
  for (const TWheelBox& box : Progression_Boxes(Texts)) Draw_Wheel_Box(Canvas, Width, box);
  Draw_Chart_Wheel_Over(Canvas, Width, Height, Points, Cusps, Aspects, GlyphSize, Settings);
}

void Draw_Progression_Biwheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& ProgressedPoints,
                              const TChartPoints& NatalPoints, bool DrawChart, const TProgressionTexts& Texts,
                              bool DrawCross, int GlyphSize, const TAspectMatrix& CrossAspects,
                              const TCusps& NatalCusps, const TCusps& ProgressedCusps,
                              const TChartSettings& Settings) {
  // The progressed chart is the inner pair. nullptr means no own aspects of the progressed chart
  // are passed, only the cross aspects, and DrawCross decides whether their chords appear.
  Draw_Double_Wheel(Canvas, Width, Height, Progression_Wheel_Geometry(Height, Texts),
                    Double_Wheel_Charts(ProgressedPoints, ProgressedCusps, NatalPoints, NatalCusps, nullptr,
                                        &CrossAspects),
                    false, DrawCross, GlyphSize, DrawChart, Settings);
}

void Draw_Direction_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& DirectedPoints,
                          const TChartPoints& NatalPoints, bool DrawChart, double LifePoint, bool DrawAspects,
                          const std::string& ArcText, int GlyphSize, const TAspectMatrix& CrossAspects,
                          const TCusps& NatalCusps, const TCusps& DirectedCusps, const TChartSettings& Settings,
                          TWheelGlyphCentres* Centres) {
  // Returning before anything is drawn also leaves *Centres untouched.
  if (!DrawChart) return;
  // The centres are gathered into a local record and copied out only after the wheel is drawn, so
  // the caller never holds a half-filled record.
  TWheelGlyphCentres placed;
  TDoubleWheelCharts charts =
      Double_Wheel_Charts(DirectedPoints, DirectedCusps, NatalPoints, NatalCusps, nullptr, &CrossAspects);
  charts.inner_glyph_centres = &placed.directed;
  charts.outer_glyph_centres = &placed.natal;
  Draw_Double_Wheel(Canvas, Width, Height, Direction_Wheel_Geometry(), charts, false, DrawAspects, GlyphSize, true,
                    Settings);
  if (Centres) *Centres = placed;

  // The arc box and the life point's position.
  Canvas.font = Font(QStringLiteral("System"), 10);
  Box(Canvas, Width - 135, 10, Width - 10, 90);
  Canvas.Text_Out(Width - 130, 17, QStringLiteral("Дирекционная"));
  Canvas.Text_Out(Width - 130, 34, QStringLiteral("дуга"));
  Canvas.Text_Out(Width - 130, 51, Q(ArcText));
  const TFontChoice glyphs = Font(Glyph_Font_Name, 11);
  Canvas.font = glyphs;
  // A clear brush stops the glyph text from painting a background over the box.
  Canvas.brush = TBrush{Color_White, TBrushStyle::Clear};
  Canvas.Text_Out(Width - 130, 68, QStringLiteral("Тж ") + Q(Lon_To_Zodiac_Long_Text(LifePoint)));

  // The life point's aspects down the right side.
  int n = 0;
  // Tests every natal entry 0..42 against each of five angles with an orb of 2.66. Each match adds
  // one line, so one point may give several lines. The first match writes its text at y 94, the
  // second at y 110.
  for (int e = 0; e <= 42; ++e) {
    const TChartPoint& p = NatalPoints[static_cast<std::size_t>(e)];
    if (p.Unavailable) continue;
    for (int angle : {0, 60, 90, 120, 180}) {
      // The angle counts as found only when Test_Aspect_Angle returns that same angle.
      if (Test_Aspect_Angle(angle, p.Longitude, LifePoint, 2.66) != angle) continue;
      ++n;
      Canvas.pen = TPen{Color_White, 1, TPenStyle::Solid};
      Canvas.brush = TBrush{Color_White, TBrushStyle::Solid};
      // A white rectangle is painted behind each line to blank whatever was drawn there before.
      Canvas.Rectangle(Width - 70, 77 + 17 * n, Width + 1, 95 + 18 * n);
      Canvas.brush = TBrush{Color_White, TBrushStyle::Clear};
      Canvas.font = glyphs;
      Canvas.Text_Out(Width - 65, 78 + 16 * n,
                      QStringLiteral(" Тж ") + Glyph_Char(Aspect_Glyphs[static_cast<std::size_t>(angle)]) +
                          QStringLiteral(" ") + Glyph_Char(Point_Glyphs[static_cast<std::size_t>(e + 1)]));
    }
  }

  // The life point's mark on the zodiac band.
  const int cx = Round(Width / 2.0), cy = Round(Height / 2.0), half = Wheel_Half_Side(Width, Height);
  // The geometry is built again only to read its radii. It is the same geometry the wheel was
  // drawn with.
  const TDoubleWheelGeometry g = Direction_Wheel_Geometry();
  const int r99 = Round(g.zodiac_outer * half), r89 = Round(g.zodiac_inner * half);
  const int r54 = Round(g.inner_outer * half);
  // The angle is measured against the directed first cusp, so the mark turns with the directed
  // chart.
  const double a = Wheel_Angle(Settings.Chart_Style, LifePoint, DirectedCusps[1]);
  // A red radial line from 5 px inside the moved band's outer edge to 5 px inside the zodiac
  // band's outer edge. For a half side of 300 it starts 157 px from the centre.
  Canvas_Polar_Line(cx, cy, r54 - 5, a, r99 - 5, a, 1, Color_Red, TPenStyle::Solid, Canvas);
  // The yellow dot and its label sit halfway across the zodiac band.
  const int rd = Round(r89 + (r99 - r89) / 2.0);
  Canvas_Polar_Dot(cx, cy, rd, 12, a, Color_Yellow, Canvas);
  Canvas_Polar_Text(cx, cy, rd, a, QStringLiteral("Тж"), Font(QStringLiteral("System"), 8), Canvas, 1);
}

bool Glyph_At(const TWheelGlyphCentres& Centres, const TChartPoints& NatalPoints,
              const TChartPoints& DirectedPoints, const TChartSettings& Settings, int x, int y, int& point,
              double& longitude) {
  bool hit = false;
  // Points are numbered 1..31, and their glyph centres and chart entries are stored at p - 1. A
  // point counts only when the settings show it and it is available, so centres of glyphs never
  // drawn are not matched.
  const auto look = [&](const std::array<QPoint, 44>& centres, const TChartPoints& points) {
    for (int p = 1; p <= 31; ++p) {
      const TChartPoint& pt = points[static_cast<std::size_t>(p - 1)];
      if (!Settings.Shown_Point_Set.test(static_cast<std::size_t>(p)) || pt.Unavailable) continue;
      const QPoint& c = centres[static_cast<std::size_t>(p - 1)];
      // The hit area is a 15 x 15 square. With a glyph at (200, 150), a click at (206, 143) hits
      // it, and a click at (208, 150) does not.
      if (std::abs(c.x() - x) <= 7 && std::abs(c.y() - y) <= 7) {
        // There is no break, so a later point overwrites an earlier hit.
        hit = true;
        point = p;
        longitude = pt.Longitude;
      }
    }
  };
  look(Centres.natal, NatalPoints);
  // The directed ring is searched second, so a directed glyph wins over a natal glyph at the same
  // spot.
  look(Centres.directed, DirectedPoints);
  return hit;
}

// A fixed box at the top left, 110 x 25 px: the point's glyph in bold at size 14, then its zodiac
// position at size 12.
void Draw_Glyph_Box(TCanvas& Canvas, int point, double longitude) {
  Canvas.pen = TPen{Color_Gray, 1, TPenStyle::Solid};
  Canvas.brush = TBrush{11855100, TBrushStyle::Solid};  // RGB(252, 228, 180)
  Canvas.Rectangle(10, 10, 120, 35);
  Canvas.brush = TBrush{Color_White, TBrushStyle::Clear};
  Canvas.font = Font(Glyph_Font_Name, 14, Color_Black, Font_Bold);
  Canvas.Text_Out(15, 11, Glyph_Char(Point_Glyphs[static_cast<std::size_t>(point)]));
  Canvas.font = Font(Glyph_Font_Name, 12);
  Canvas.Text_Out(40, 12, Q(Lon_To_Zodiac_Long_Text(longitude)));
}
