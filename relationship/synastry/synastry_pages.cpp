/*
 * Prints the synastry's pages through the shared print primitives, each page one job opened with
 * Begin_Return_Page under Synastry_Header and closed with End_Return_Page, with a wait cursor
 * shown for the whole job. The two grid pages only fill a TGridPageLayout and hand it, with both
 * point sets and the cross-aspect matrix, to Print_Grid_Page. The ephemeris and chart pages draw
 * their frames, texts and wheel directly from the points, cusps and house numbers passed in.
 * Settings such as the shown points, shown aspects, chart orientation, printer kind and house
 * system are read from Mainvar7().
 */
#include "synastry_pages.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>

#include "chart_pages.h"
#include "chart_wheel.h"
#include "glyph_slots.h"
#include "point_texts.h"
#include "print_prims.h"
#include "printer.h"
#include "qt_text.h"
#include "time_angles.h"

namespace {

// Prints with a solid brush, so each text blanks what lies behind it; the defaults give black
// Arial on white.
void Text(const QString& text, double x, double y, int size, TFontStyles style = Font_Regular,
          const QString& font = QStringLiteral("Arial"), TColor colour = Color_Black,
          TColor brush = Color_White) {
  Print_Text(text, font, size, x, y, style, colour, brush, TBrushStyle::Solid);
}

void Rule(int width, double x1, double y1, double x2, double y2) {
  Print_Line(width, Color_Black, TPenStyle::Solid, x1, y1, x2, y2);
}

QString G(unsigned char code) { return Glyph_Char(code); }

// A role's name over its column from x to the column's right edge, at 9
// points or smaller where a long genitive would cross the edge.
void Role_Head(const QString& text, double x, double right, double y) {
  Text(text, x, y, Print_Fitting_Size({text}, QStringLiteral("Arial"), 9, 6, right - x - 0.05));
}

// Gives an empty string for an unavailable point, so its cell stays blank; only the short zodiac
// text is used.
QString Lon_Text(const TChartPoint& p) {
  if (p.Unavailable) return {};
  std::string short_text, long_text;
  Lon_To_Zodiac_Text(p.Longitude, short_text, long_text);
  return To_QString(short_text);
}

QString Lon_Text(double lon) {
  std::string short_text, long_text;
  Lon_To_Zodiac_Text(lon, short_text, long_text);
  return To_QString(short_text);
}

QString Caption(const TSynastryType& type) {
  return QStringLiteral("По вертикали - планеты ") + To_QString(type.Genitive_A) +
         QStringLiteral(", по горизонтали - планеты ") + To_QString(type.Genitive_B);
}

// The two grid pages: A's entries down the page, B's points across.
TGridPageLayout Grid_Layout(bool glyphs, const TSynastryType& type, const QString& title) {
  TGridPageLayout l;
  // The same layout serves both grid pages; only the kind, the title, its x and the bottom edge
  // differ between them.
  l.kind = glyphs ? TGridPageKind::Mutual_Aspects : TGridPageKind::Mutual_Distances;
  l.title = glyphs ? QStringLiteral("Взаимные аспекты планет и точек синастрии")
                   : QStringLiteral("Угловые расстояния между планетами синастрии");
  l.title_x = glyphs ? 5.0 : 4.0;
  l.title_y = 1.8;
  l.caption = Caption(type);
  l.caption_x = 3.5;
  l.caption_y = 2.4;
  l.caption_size = 11;
  l.caption_style = Font_Italic;
  l.top = 3.0;
  l.bottom = glyphs ? 26.56 : 26.26;
  l.heads_y = 3.2;
  l.first_row = 3.8;
  l.numeral_dy = 0.15;
  l.glyph_colour = Color_Blue;  // every glyph blue on a colour printer, whatever its phase
  // One header gives both the drawing run on the page and the title of the print job.
  const TPageHeader header = Synastry_Header(title);
  l.header = header.print;
  l.job_title = header.job;
  return l;
}

// Slot table of a printed band: 60 sectors of 6 degrees, two slots each.
TPrintSlotTable Print_Slots() { return New_Glyph_Slot_Table(60, 2); }

}  // namespace

// Builds a fixed-column line that ends at 85 characters at most.
QString Synastry_Header_Line(const TInData& p) {
  // Each field starts in its own column, whatever the length of the one
  // before it.
  const auto field = [](const QString& text, int end) { return text.leftJustified(end, QLatin1Char(' '), true); };
  // Truncating leftJustified pads or cuts each part to its column end: a name plus three spaces
  // longer than 38 characters is cut at 38, the date then fills columns 38 to 48, and the time
  // starts at 50.
  QString line = field(To_QString(p.PersonName).trimmed() + QStringLiteral("   "), 38);
  line = field(line + To_QString(p.DateText), 48);
  line = field(line + QStringLiteral("  "), 50);
  line = field(line + To_QString(p.TimeText), 58);
  line = field(line + QStringLiteral("  "), 60);
  // The place starts at column 60, so at most 25 of its characters survive the cut to 85.
  return (line + To_QString(p.PlaceName).trimmed()).left(85);
}

TPageHeader Synastry_Header(const QString& title) {
  // The drawing keeps its own copy of the title and reads the persons and the page width from
  // Mainvar7() only when the header is printed.
  return TPageHeader{title, [title] {
                       const TMainvar7& v = Mainvar7();
                       // Moves the title left by 0.245 cm per character to keep its right end near
                       // 19.2 cm: a 40-character title starts at 9.4 cm.
                       Text(title, 19.2 - 0.245 * title.size(), 0, 10);
                       for (double y : {0.45, 0.5}) Rule(1, 1, y, v.Page_Width_Cm - 1, y);
                       Text(Synastry_Header_Line(v.Person_2), 1, 0.7, 10, Font_Bold);
                       Text(Synastry_Header_Line(v.Person_3), 1, 1.1, 10, Font_Bold);
                     }};
}

bool Print_Synastry_Glyph_Page(const TChartPoints& A, const TChartPoints& B, const TAspectMatrix& Cross,
                               const TSynastryType& Type, const QString& Title) {
  // The cursor is restored on every return path, including a failed job.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = Print_Grid_Page(Grid_Layout(true, Type, Title), A, B, Cross, 0, 0, Mainvar7().Settings.Print_Kind);
  QApplication::restoreOverrideCursor();
  return ok;
}

bool Print_Synastry_Distance_Page(const TChartPoints& A, const TChartPoints& B, const TAspectMatrix& Cross,
                                  const TSynastryType& Type, const QString& Title) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = Print_Grid_Page(Grid_Layout(false, Type, Title), A, B, Cross, 0, 0, Mainvar7().Settings.Print_Kind);
  QApplication::restoreOverrideCursor();
  return ok;
}

bool Print_Synastry_Ephemeris_Page(const TChartPoints& A, const TChartPoints& B, const THouseNumbers& A_In_B,
                                   const THouseNumbers& B_In_A, const TSynastryType& Type, const QString& Title) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // When the job cannot begin, nothing is drawn and the cursor is put back before returning false.
  if (!Begin_Return_Page(Synastry_Header(Title))) {
    QApplication::restoreOverrideCursor();
    return false;
  }
  // Column x of each half: longitude, speed, declination, house, house in
  // the other's chart.
  struct THalf {
    const TChartPoints& points;
    const THouseNumbers& other;
    double lon, speed, decl, house, in_other, house_dx;
    QString genitive;
    double heading_x;
  } const halves[2] = {{A, A_In_B, 4.7, 6.7, 8.25, 9.8, 10.8, 0.33, To_QString(Type.Genitive_A), 6.1},
                       {B, B_In_A, 11.8, 13.8, 15.35, 16.9, 17.9, 0.35, To_QString(Type.Genitive_B), 13.2}};
  // Page coordinates in centimetres: the frame runs from 1.8 down to 25.8, the heading band ends
  // at 2.8 and the column heads at 3.6.
  const double top = 1.8, band = 2.8, heads = 3.6, bottom = 25.8, left = 1.0, right = 18.9;
  // Frame, the heading band and the halves.
  Rule(3, left, top, right, top);
  Rule(3, left, band, left, bottom);
  Rule(3, 4.7, band, right, band);
  Rule(3, left, bottom, right, bottom);
  // The thick verticals split off the name column and the two halves.
  for (double x : {4.7, 11.8, right}) Rule(3, x, top, x, bottom);
  Rule(1, left, heads, right, heads);
  for (const THalf& h : halves)
    for (double x : {h.speed, h.decl, h.house, h.in_other}) Rule(1, x, band, x, bottom);
  Text(QStringLiteral("Планета"), 2.0, 2.5, 12);
  for (const THalf& h : halves) {
    Text(QStringLiteral("Эфемериды ") + h.genitive, h.heading_x, 2.05, 12, Font_Italic);
    Text(QStringLiteral("Эфемериды"), h.lon + 0.1, 3.1, 9);
    Text(QStringLiteral("Град/сут."), h.speed + 0.1, 3.1, 9);
    Text(QStringLiteral("Склон."), h.decl + 0.25, 3.1, 9);
    Text(QStringLiteral("Дом"), h.house + 0.2, 3.1, 9);
    Text(QStringLiteral("Дом"), h.in_other + 0.25, 3.0, 7);
    Text(QStringLiteral("партн."), h.in_other + 0.1, 3.3, 7);
  }
  // Each of the 43 entries gets a row 0.5 cm below the last: entry 43 sits at 4.1 + 0.5 * 42 =
  // 25.1, inside the bottom rule.
  for (int m = 1; m <= 43; ++m) {
    const double y = 4.1 + 0.5 * (m - 1);
    const std::size_t e = static_cast<std::size_t>(m - 1);
    // Point_Names and the points are indexed from 0 while Point_Glyphs is indexed from 1, hence e
    // for the former and m for the latter.
    Text(To_QString(Point_Names[e]), 1.2, y, 10);
    if (m <= 31) Text(G(Point_Glyphs[static_cast<std::size_t>(m)]), 4.1, y, 11, Font_Bold, Glyph_Font_Name);
    for (const THalf& h : halves) {
      const TChartPoint& p = h.points[e];
      // The house in the other's chart is printed before the availability check, so it appears
      // even for an unavailable entry.
      Text(House_Number_Text(h.other[e]), h.in_other + 0.35, y, 10);
      if (p.Unavailable) continue;
      Text(Lon_Text(p), h.lon + 0.1, y, 9, Font_Regular, Glyph_Font_Name);
      if (m <= 30) {
        // Only the first 30 entries get a speed; a negative speed also puts an R after the
        // longitude.
        if (p.Speed < 0) Text(QStringLiteral("R"), h.lon + 1.65, y, 9);
        char speed[32];
        // The fixed width keeps the decimal points in line: a speed of -0.5 prints as " -0.500".
        std::snprintf(speed, sizeof speed, "%7.3f", p.Speed);
        Text(QString::fromLatin1(speed), h.speed + 0.15, y, 9);
      }
      // Only the first ten entries show a declination, and only when it is below 90.
      if (m <= 10 && p.Declination < 90) Text(To_QString(Decl_To_Text(p.Declination)), h.decl + 0.25, y, 9);
      if (m <= 31) Text(House_Number_Text(p.House), h.house + h.house_dx, y, 10);
    }
  }
  const bool ok = End_Return_Page();
  QApplication::restoreOverrideCursor();
  return ok;
}

bool Print_Synastry_Chart_Page(const TChartPoints& A, const TChartPoints& B, const TCusps& Cusps_A,
                               const TCusps& Cusps_B, const TAspectMatrix& Cross, const TSynastryType& Type,
                               const QString& Title) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!Begin_Return_Page(Synastry_Header(Title))) {
    QApplication::restoreOverrideCursor();
    return false;
  }
  const TMainvar7& v = Mainvar7();
  const TChartSettings& s = v.Settings;
  const double w = v.Page_Width_Cm;
  // The wheel is centred across the page and its centre is 0.7 cm below the half-width mark, which
  // leaves room for the header.
  const double cx = w / 2, cy = w / 2 + 0.7;
  // Four rings from the outside in: signs between r0 and r1, A's band down to r2, B's band down to
  // r3, and aspect chords ending at r4; on a 21 cm page that gives 9.5, 8.7, 6.2, 3.7 and 3.5.
  const double r0 = w / 2 - 1, r1 = r0 - 0.8, r2 = r1 - 2.5, r3 = r2 - 2.5, r4 = r3 - 0.2;
  // Orientation: A's or B's ascendant or 0 Aries, left (counterclockwise)
  // or right (clockwise); on paper an angle a stands at 180 - a.
  const int mode = s.Syn_Chart_Style >= 0 && s.Syn_Chart_Style <= 5 ? s.Syn_Chart_Style : 0;
  // Modes 1 and 4 take B's ascendant and the rest take A's; modes 3 to 5 run clockwise, and a
  // style outside 0..5 acts as mode 0.
  const double asc = (mode == 1 || mode == 4) ? Cusps_B[1] : Cusps_A[1];
  const bool clockwise = mode >= 3;
  // Modes 2 and 5 measure from 0 Aries. In mode 0 with the ascendant at 100, longitude 130 gives
  // 30; in mode 3 it gives 180 - 130 + 100 = 150.
  const auto angle_of = [&](double lon) {
    const double from = (mode == 2 || mode == 5) ? 0.0 : asc;
    return Norm_Angle(clockwise ? 180.0 - lon + from : lon - from);
  };
  // Gives the paper angle of a longitude d degrees further on, whichever way the wheel turns, so
  // labels sit on the same side of their lines in every mode.
  const auto past = [&](double a, double d) { return clockwise ? a - d : a + d; };
  // Point numbers are 1-based in Shown_Point_Set and 0-based in the point array.
  const auto shown = [&](int p, const TChartPoints& pts) {
    return s.Shown_Point_Set.test(static_cast<std::size_t>(p)) && !pts[static_cast<std::size_t>(p - 1)].Unavailable;
  };
  // The sign ring's fill depends on the printer kind: yellow when the kind is zero or negative, a
  // fixed colour otherwise.
  const TColor band = s.Print_Kind <= 0 ? Color_Yellow : static_cast<TColor>(0xFFFFBD);
  const auto polar = [&](const QString& text, const QString& font, int size, double r, double a,
                         TFontStyles style = Font_Regular, TColor colour = Color_Black, TColor brush = Color_White) {
    Print_Polar_Text(text, font, size, cx, cy, r, a, style, colour, brush, TBrushStyle::Solid);
  };
  const QString arial = QStringLiteral("Arial");
  // The angular cusps 1, 4, 7 and 10 are drawn four times as wide as the rest.
  const auto wide = [](int k) { return k == 1 || k == 4 || k == 7 || k == 10 ? 4 : 1; };

  Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
  // The circles are filled from the outside in, so each white one covers the inner part of the one
  // before it and only the sign ring keeps the band colour.
  Print_Circle(band, TBrushStyle::Solid, cx, cy, r0);
  for (double r : {r1, r2, r3}) Print_Circle(Color_White, TBrushStyle::Solid, cx, cy, r);
  for (int j = 1; j <= 12; ++j) {
    const double a = angle_of(30.0 * (j - 1));
    Print_Polar_Line(1, Color_Black, TPenStyle::Solid, cx, cy, r1, a, r0, a);
    // Each sign's glyph sits 3 degrees past its cusp, on the band colour so it does not blank the
    // ring.
    polar(G(Sign_Glyphs[static_cast<std::size_t>(j)]), Glyph_Font_Name, 13, r0 - 0.4, past(a, 3), Font_Regular,
          Color_Black, band);
  }
  static const char* const numerals[13] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  const auto degree = [](const TChartPoints& pts, int entry) { return QString::number(pts[static_cast<std::size_t>(entry)].SignDeg1); };

  // A's cusps and points in the outer band.
  for (int k = 1; k <= 12; ++k) {
    // A cusp's availability is read from the point entry after kVertexEntry, while its longitude
    // comes from Cusps_A.
    if (A[static_cast<std::size_t>(kVertexEntry + k)].Unavailable) continue;
    const double a = angle_of(Cusps_A[static_cast<std::size_t>(k)]);
    Print_Polar_Line(wide(k), Color_Black, TPenStyle::Solid, cx, cy, r2, a, r1, a);
    polar(QString::fromLatin1(numerals[k]), arial, 11, r1 - 0.3, past(a, 3));
    polar(degree(A, kVertexEntry + k), arial, 7, r1 - 0.3, past(a, 7));
  }
  // Each person has a slot table of its own, so A's glyphs never push B's aside.
  TPrintSlotTable slots_a = Print_Slots(), slots_b = Print_Slots();
  // These start values are used if the first glyph finds no free slot.
  double slot_angle = 0, slot_radius = r2;
  for (int p = 1; p <= 31; ++p) {
    if (!shown(p, A)) continue;
    const double a = angle_of(A[static_cast<std::size_t>(p - 1)].Longitude);
    Print_Polar_Dot(Color_Black, TBrushStyle::Solid, cx, cy, r2 + 0.05, a, 0.05);
    Print_Polar_Line(2, Color_Black, TPenStyle::Solid, cx, cy, r3, a, r3 + 0.1, a);
    // A glyph that finds no free slot goes where the one before it went.
    Find_Print_Slot_From_Inner(60, 2, slots_a, a, r2, r1 - 0.3, slot_angle, slot_radius);
    polar(G(Point_Glyphs[static_cast<std::size_t>(p)]), Glyph_Font_Name, 15, slot_radius, slot_angle);
    polar(degree(A, p - 1), Glyph_Font_Name, 7, slot_radius + 0.45, slot_angle);
  }
  // B's cusps and points in the inner band.
  for (int k = 1; k <= 12; ++k) {
    if (B[static_cast<std::size_t>(kVertexEntry + k)].Unavailable) continue;
    const double a = angle_of(Cusps_B[static_cast<std::size_t>(k)]);
    Print_Polar_Line(wide(k), Color_Black, TPenStyle::Solid, cx, cy, r3, a, r2, a);
    // B's cusps also get a short tick on the outside of A's band.
    Print_Polar_Line(wide(k), Color_Black, TPenStyle::Solid, cx, cy, r1, a, r1 + 0.2, a);
    polar(QString::fromLatin1(numerals[k]), arial, 10, r3 + 0.4, past(a, 5));
    polar(degree(B, kVertexEntry + k), arial, 7, r3 + 0.4, past(a, 11));
  }
  // On a colour printer B's glyphs are red and A's stay black.
  const TColor colour_b = s.Print_Kind > 0 ? Color_Red : Color_Black;
  // Reset so that B's first glyph falls back to B's band, not to the last place A's glyphs used.
  slot_angle = 0, slot_radius = r3 + 0.3;
  for (int p = 1; p <= 31; ++p) {
    if (!shown(p, B)) continue;
    const double a = angle_of(B[static_cast<std::size_t>(p - 1)].Longitude);
    Print_Polar_Dot(Color_Black, TBrushStyle::Solid, cx, cy, r2 - 0.05, a, 0.05);
    Find_Print_Slot_From_Outer(60, 2, slots_b, a, r3 + 0.3, r2 - 0.3, slot_angle, slot_radius);
    polar(G(Point_Glyphs[static_cast<std::size_t>(p)]), Glyph_Font_Name, 15, slot_radius, slot_angle, Font_Regular,
          colour_b);
    Print_Polar_Line(2, Color_Black, TPenStyle::Solid, cx, cy, r3 - 0.1, a, r3, a);
    polar(degree(B, p - 1), Glyph_Font_Name, 7, slot_radius + 0.45, slot_angle);
  }
  // Cross aspects: solid or dotted black on a black-and-white printer,
  // the group's colour on a colour printer, none when the kind is negative.
  // Every shown kind is drawn, applying or separating alike, as on the
  // screen's bi-wheel.
  if (s.Print_Kind >= 0) {
    TPen pen{Color_Black, 1, TPenStyle::Solid};
    // The aspect loops go up to entry 43, although the bands above show glyphs only for entries 1
    // to 31.
    for (int i = 1; i <= 43; ++i) {
      if (!shown(i, A)) continue;
      for (int j = 1; j <= 43; ++j) {
        if (!shown(j, B)) continue;
        const TAspectCell& cell = Cross[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
        const std::uint32_t code = cell.AspectIndex;
        // Codes outside 1..180 and kinds cleared in Shown_Aspect_Set draw nothing.
        if (code == 0 || code > 180 || !s.Shown_Aspect_Set.test(code)) continue;
        const int group = Aspect_Colour_Group(static_cast<int>(code));
        // Kind 0 tells the groups apart by dots; a positive kind becomes the pen width and picks
        // the group's colour from Aspect_Colours.
        if (s.Print_Kind == 0) {
          if (group == 1 || group == 3) pen.style = TPenStyle::Solid;
          if (group == 2 || group == 4) pen.style = TPenStyle::Dot;
        } else {
          pen.width = s.Print_Kind;
          if (group > 0) pen.color = static_cast<TColor>(s.Aspect_Colours[static_cast<std::size_t>(group)]);
        }
        // Each aspect is a chord across the inner circle from A's point to B's, both at radius r4.
        Print_Polar_Line(pen.width, pen.color, pen.style, cx, cy, r4,
                         angle_of(A[static_cast<std::size_t>(i - 1)].Longitude), r4,
                         angle_of(B[static_cast<std::size_t>(j - 1)].Longitude));
      }
    }
  }
  // The shared printer pen is set again because circles and rectangles take no pen of their own.
  Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Print_Circle(Color_White, TBrushStyle::Solid, cx, cy, 0.35);

  // Legend.
  const QString a_name = To_QString(Type.Genitive_A), b_name = To_QString(Type.Genitive_B);
  // Each line of text is paired with its y in centimetres; the two person names take lines of
  // their own.
  const std::pair<QString, double> legend[] = {
      {QStringLiteral("Внешнее кольцо - "), 18.0},    {QStringLiteral("дома и планеты "), 18.3}, {a_name, 18.6},
      {QStringLiteral("Внутреннее кольцо - "), 19.1}, {QStringLiteral("дома и планеты"), 19.4},  {b_name, 19.7}};
  // The lines stand closer than a 9-point line is high: printed without a
  // background, so that none blanks the descenders of the line above it.
  for (const auto& [text, y] : legend)
    Print_Text(text, QStringLiteral("Arial"), 9, 1, y, Font_Regular, Color_Black, Color_White, TBrushStyle::Clear);

  // Both persons' ephemeris of points 1..18 in two boxes, and the cusps.
  const double y0 = cy + r0 + 1, x0 = 1;
  // The ephemeris boxes start 1 cm below the outer ring of the wheel.
  Text(QStringLiteral("Э ф е м е р и д ы   п л а н е т"), x0 + 3.8, y0 - 0.8, 12, Font_Regular, Glyph_Font_Name);
  struct TBox {
    double left, right, col_a, col_b, glyph_dx;
    int first;
  } const boxes[2] = {{x0, 7.4, 3.0, 5.2, 1.55, 1}, {7.5, 14.7, 10.4, 12.55, 2.55, 10}};
  // The first box holds points 1 to 9 and the second 10 to 18, each with a column for A and one
  // for B.
  for (const TBox& b : boxes) {
    Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
    Printer().brush = TBrush{Color_White, TBrushStyle::Clear};
    Print_Rectangle(b.left, y0 - 0.2, b.right, y0 + 5.2);
    Rule(1, b.left, y0 + 0.3, b.right, y0 + 0.3);
    for (double x : {b.col_a, b.col_b}) Rule(1, x, y0 - 0.2, x, y0 + 5.2);
    // The heading moves 0.6 cm in for the second box and 0.3 cm for the first.
    Text(QStringLiteral("Планеты"), b.left + (b.first == 1 ? 0.3 : 0.6), y0 - 0.15, 9);
    Role_Head(a_name, b.col_a + 0.3, b.col_b, y0 - 0.15);
    Role_Head(b_name, b.col_b + 0.3, b.right, y0 - 0.15);
    // The box's names get smaller where the longest would reach its glyphs.
    const int name_size = Point_Name_Size(b.first, b.first + 8, b.left + 0.1, b.left + b.glyph_dx);
    // Nine rows 0.5 cm apart fill the box down to y0 + 4.5, under its bottom edge at y0 + 5.2.
    for (int r = 1; r <= 9; ++r) {
      const int p = b.first + r - 1;
      const double y = y0 + 0.5 * r;
      Text(To_QString(Point_Names[static_cast<std::size_t>(p - 1)]), b.left + 0.1, y, name_size, Font_Regular,
           Glyph_Font_Name);
      Text(G(Point_Glyphs[static_cast<std::size_t>(p)]), b.left + b.glyph_dx, y, 11, Font_Bold, Glyph_Font_Name);
      // The same row prints A's point in A's column and B's in B's, with a retrograde mark 1.8 cm
      // to the right of a negative speed.
      for (const auto& [points, x] : {std::pair<const TChartPoints*, double>{&A, b.col_a}, {&B, b.col_b}}) {
        const TChartPoint& pt = (*points)[static_cast<std::size_t>(p - 1)];
        Text(Lon_Text(pt), x + 0.1, y, 9, Font_Regular, Glyph_Font_Name);
        if (!pt.Unavailable && pt.Speed < 0) Text(G(Retrograde_Mark_Code), x + 1.8, y, 9, Font_Regular, Glyph_Font_Name);
      }
    }
  }
  // An out-of-range house system still names a valid entry, and the text is cut to 28 characters
  // to fit above the cusp box.
  const int system = std::clamp(s.House_System, 0, kHouseSystemCount - 1);
  Text((QStringLiteral("Дома: ") + To_QString(House_System_Names[static_cast<std::size_t>(system)])).left(28), 14.9,
       y0 - 0.8, 11, Font_Regular, Glyph_Font_Name);
  Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
  Printer().brush = TBrush{Color_White, TBrushStyle::Clear};
  // The cusp box stands to the right of the two ephemeris boxes at the same height.
  Print_Rectangle(14.8, y0 - 0.2, 19.5, y0 + 5.2);
  Rule(1, 14.8, y0 + 0.3, 19.5, y0 + 0.3);
  for (double x : {15.65, 17.65}) Rule(1, x, y0 - 0.2, x, y0 + 5.2);
  Text(QStringLiteral("Дом"), 14.9, y0 - 0.15, 9);
  Role_Head(a_name, 15.7, 17.65, y0 - 0.15);
  Role_Head(b_name, 17.7, 19.5, y0 - 0.15);
  for (int k = 1; k <= 12; ++k) {
    // Cusp rows are 0.38 cm apart, so cusp 12 sits at y0 + 4.58, inside the box.
    const double y = y0 + 0.4 + 0.38 * (k - 1);
    Text(To_QString(Cusp_Labels[static_cast<std::size_t>(k)]), 14.9, y, 9);
    if (!A[static_cast<std::size_t>(kVertexEntry + k)].Unavailable)
      Text(Lon_Text(Cusps_A[static_cast<std::size_t>(k)]), 15.75, y, 9, Font_Regular, Glyph_Font_Name);
    if (!B[static_cast<std::size_t>(kVertexEntry + k)].Unavailable)
      Text(Lon_Text(Cusps_B[static_cast<std::size_t>(k)]), 17.75, y, 9, Font_Regular, Glyph_Font_Name);
  }
  // The page's result is that of End_Return_Page, so a printer failure at the end still returns
  // false.
  const bool ok = End_Return_Page();
  QApplication::restoreOverrideCursor();
  return ok;
}
