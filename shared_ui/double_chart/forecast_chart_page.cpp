/*
 * Prints one page that sets a forecast chart inside the natal wheel, with a legend, an ephemeris
 * table of both charts and a table of both charts' cusps. Print_Forecast_Chart_Page begins the job
 * through Begin_Return_Page, which also prints the style's header. It then draws in a fixed order:
 * filled rings, sign glyphs, natal cusps and points, forecast cusps and points, aspect chords, the
 * centre disc and the text blocks. It ends with End_Return_Page. The small helpers wrap the print
 * primitives with this page's default font, colours and brush, and each chart gets its own slot
 * table from Slot_Table.
 */
#include "forecast_chart_page.h"

#include "chart_pages.h"
#include "chart_wheel.h"
#include "glyph_slots.h"
#include "print_prims.h"
#include "printer.h"
#include "grid_pages.h"
#include "double_wheel.h"
#include "time_angles.h"
#include "wait_cursor.h"

namespace {

// Passes the length explicitly, so the view need not be null-terminated; the bytes are read as
// UTF-8.
QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Defaults to Arial in black and always draws with a white solid brush, unlike Polar_Text below.
void Text(const QString& text, double x, double y, int size, TFontStyles style = Font_Regular,
          const QString& font = QStringLiteral("Arial"), TColor colour = Color_Black) {
  Print_Text(text, font, size, x, y, style, colour, Color_White, TBrushStyle::Solid);
}

void Rule(double x1, double y1, double x2, double y2) {
  Print_Line(1, Color_Black, TPenStyle::Solid, x1, y1, x2, y2);
}

// Defaults to a clear brush; the sign glyphs pass a solid brush in the ring colour instead.
void Polar_Text(const QString& text, const QString& font, int size, double cx, double cy, double r, double a,
                TFontStyles style = Font_Regular, TColor colour = Color_Black, TColor brush = Color_White,
                TBrushStyle brush_style = TBrushStyle::Clear) {
  Print_Polar_Text(text, font, size, cx, cy, r, a, style, colour, brush, brush_style);
}

// 60 sectors of 6 degrees, two slots, the last sector closing at 360.
TPrintSlotTable Slot_Table() {
  TPrintSlotTable t = New_Glyph_Slot_Table(60, 2);
  t.starts[static_cast<std::size_t>(t.count + 1)] = 360.0;
  return t;
}

// Solid, dotted or unchanged line style of an aspect code on a
// black-and-white printer.
void Black_Style(int code, TPenStyle& style) {
  // Codes listed in neither case leave the caller's style as it was.
  switch (code) {
    case 30: case 36: case 60: case 72: case 108: case 120: case 144: style = TPenStyle::Solid; break;
    case 20: case 40: case 45: case 80: case 90: case 100: case 135: case 150: case 180: style = TPenStyle::Dot; break;
    default: break;
  }
}

}  // namespace

bool Print_Forecast_Chart_Page(const TForecastChartPageStyle& st, const TChartPoints& forecast,
                               const TChartPoints& natal, const TCusps& forecast_cusps, const TCusps& natal_cusps,
                               const TAspectMatrix& own, const TAspectMatrix& cross, const TChartSettings& s) {
  const TMainvar7& v = Mainvar7();
  TWaitCursor wait;
  // Nothing is drawn and false is returned when the print job can't begin.
  if (!Begin_Return_Page(st.header)) return false;

  // Read only after Begin_Return_Page, which refreshes Page_Width_Cm from the printer's scale, so
  // the wheel follows the current printer.
  const double w = v.Page_Width_Cm;
  // With a 21 cm page and the default band of 2.3: cx = 10.5, cy = 11.8, r1 = 9.7, r2 = 8.9, r3 =
  // 6.6, r4 = 5.8, r5 = 3.5. The signs fill r1 to r2, the natal glyphs r2 to r3, the forecast cusp
  // labels r3 to r4 and the forecast glyphs r4 to r5.
  const double cx = w / 2, cy = w / 2 + 1.3;
  const double r1 = w / 2 - 0.8, r2 = r1 - 0.8, r3 = r2 - st.band, r4 = r3 - 0.8, r5 = r4 - st.band;
  const int style = s.Chart_Style;
  // Natal longitudes are also placed relative to the forecast chart's first cusp, so both charts
  // share one orientation.
  const double asc = forecast_cusps[1];
  const auto angle = [&](double lon) { return Print_Wheel_Angle(style, lon, asc); };
  // The offset in degrees is added on styles 0 and 1 and subtracted on the others; for example, a
  // = 100 with offset 4 gives 104 or 96.
  const auto beside = [&](double a, double offset) { return style <= 1 ? a + offset : a - offset; };
  const bool colour = s.Print_Kind != 0;
  const TColor ring = colour ? 15920554 : 65535;
  // A point is drawn only if its bit p in Shown_Point_Set is set and the chart's entry p - 1 is
  // available; the same test gates the chords.
  const auto shown = [&](int p, const TChartPoints& pts) {
    return s.Shown_Point_Set.test(static_cast<std::size_t>(p)) && !pts[static_cast<std::size_t>(p - 1)].Unavailable;
  };
  // Cusps 1, 4, 7 and 10 get a pen four units wide, the others one.
  const auto wide = [](int k) { return k == 1 || k == 4 || k == 7 || k == 10 ? 4 : 1; };
  const auto degree = [](const TChartPoint& p) { return QString::number(p.SignDeg1); };
  const auto numeral = [&](int k) {
    const QString label = U(Cusp_Labels[static_cast<std::size_t>(k)]);
    return st.trimmed_cusp_numerals ? label.trimmed() : label;
  };
  // A point's degree beside its glyph at (sr, sa).
  const auto point_degree = [&](const TChartPoint& pt, double sr, double sa) {
    const double r = sr + st.degree_out;
    // With retrograde_mark off, a retrograde point shows only its degree, like a direct one.
    if (st.retrograde_mark && pt.Speed < 0) {
      Polar_Text(degree(pt), Glyph_Font_Name, 7, cx, cy, r, sa + 1.5);
      Polar_Text(QStringLiteral("R"), QStringLiteral("Arial"), 7, cx, cy, r, sa - 1.5);
    } else {
      Polar_Text(degree(pt), Glyph_Font_Name, 7, cx, cy, r, sa);
    }
  };

  // Rings.
  Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
  // Each white disc painted over the ring-coloured one leaves only the band r1 to r2 in the ring
  // colour; drawing outermost first keeps later, larger discs from covering smaller ones.
  Print_Circle(ring, TBrushStyle::Solid, cx, cy, r1);
  for (double r : {r2, r3, r4}) Print_Circle(Color_White, TBrushStyle::Solid, cx, cy, r);

  // Signs.
  for (int j = 1; j <= 12; ++j) {
    // Sign j starts at 30 * (j - 1): sign 1 at 0 and sign 12 at 330.
    const double a = angle(30.0 * (j - 1));
    Print_Polar_Line(1, Color_Black, TPenStyle::Solid, cx, cy, r1, a, r2, a);
    Polar_Text(Glyph_Char(Sign_Glyphs[static_cast<std::size_t>(j)]), Glyph_Font_Name, 13, cx, cy, r1 - 0.4,
               beside(a, 4), Font_Regular, Color_Black, ring, TBrushStyle::Solid);
  }

  // Natal cusps and points.
  for (int k = 1; k <= 12; ++k) {
    // Availability comes from the entry kVertexEntry + k, while the longitude comes from
    // natal_cusps[k]; an unavailable entry skips the line, the numeral and the degree.
    const TChartPoint& cusp = natal[static_cast<std::size_t>(kVertexEntry + k)];
    if (cusp.Unavailable) continue;
    const double a = angle(natal_cusps[static_cast<std::size_t>(k)]);
    Print_Polar_Line(wide(k), Color_Black, TPenStyle::Solid, cx, cy, r2, a, r3, a);
    Polar_Text(numeral(k), QStringLiteral("Arial"), 11, cx, cy, r2 - 0.3,
               beside(a, 4));
    Polar_Text(degree(cusp), Glyph_Font_Name, 8, cx, cy, r2 - 0.3, beside(a, 7));
  }
  TPrintSlotTable natal_table = Slot_Table();
  for (int p = 1; p <= 31; ++p) {
    if (!shown(p, natal)) continue;
    const TChartPoint& pt = natal[static_cast<std::size_t>(p - 1)];
    const double a = angle(pt.Longitude);
    // A dot on r3 and another on the innermost circle r5, where the chords end, both at the exact
    // longitude.
    Print_Polar_Dot(Color_Black, TBrushStyle::Solid, cx, cy, r3, a, 0.05);
    Print_Polar_Dot(Color_Black, TBrushStyle::Solid, cx, cy, r5, a, 0.05);
    double sa = a, sr = r3;
    // The slot search is bounded by r3 and r2 - 0.2 and writes the glyph's angle and radius into
    // sa and sr.
    Find_Print_Slot_From_Inner(60, 2, natal_table, a, r3, r2 - 0.2, sa, sr);
    Polar_Text(Glyph_Char(Point_Glyphs[static_cast<std::size_t>(p)]), Glyph_Font_Name, 15, cx, cy, sr, sa);
    point_degree(pt, sr, sa);
  }

  // Forecast cusps and points.
  for (int k = 1; k <= 12; ++k) {
    const TChartPoint& cusp = forecast[static_cast<std::size_t>(kVertexEntry + k)];
    if (cusp.Unavailable) continue;
    const double a = angle(forecast_cusps[static_cast<std::size_t>(k)]);
    Print_Polar_Line(wide(k), Color_Black, TPenStyle::Solid, cx, cy, r3, a, r4, a);
    // The forecast cusp also gets a tick on the natal cusps' outer circle; with the defaults it
    // runs from 0.2 inside r2 to r2 itself.
    Print_Polar_Line(2, Color_Black, TPenStyle::Solid, cx, cy, r2 - st.cusp_tick_in, a, r2 + st.cusp_tick_out, a);
    Polar_Text(numeral(k), QStringLiteral("Arial"), 11, cx, cy, r3 - 0.4,
               beside(a, 4));
    Polar_Text(degree(cusp), Glyph_Font_Name, 8, cx, cy, r3 - 0.4, beside(a, 8));
  }
  const TColor forecast_colour = colour ? Color_Red : Color_Black;
  TPrintSlotTable forecast_table = Slot_Table();
  for (int p = 1; p <= 31; ++p) {
    if (!shown(p, forecast)) continue;
    const TChartPoint& pt = forecast[static_cast<std::size_t>(p - 1)];
    const double a = angle(pt.Longitude);
    double sa = a, sr = r4;
    // Slots lie between r5 + 0.1 and r4 - inner_slot_inset (3.6 to 5.4 in the example above); the
    // pointer line and the tick across r5 below use the exact angle a, not the slot's.
    Find_Print_Slot_From_Outer(60, 2, forecast_table, a, r5 + 0.1, r4 - st.inner_slot_inset, sa, sr);
    Polar_Text(Glyph_Char(Point_Glyphs[static_cast<std::size_t>(p)]), Glyph_Font_Name, 15, cx, cy, sr, sa,
               Font_Regular, forecast_colour);
    Print_Polar_Line(1, forecast_colour, TPenStyle::Solid, cx, cy, r3 + 0.1, a, r4 - 0.1, a);
    Print_Polar_Line(2, forecast_colour, TPenStyle::Solid, cx, cy, r5 + 0.1, a, r5 - 0.1, a);
    point_degree(pt, sr, sa);
  }

  // Aspect chords (no conjunctions): within the forecast chart, or between
  // it and the natal chart.
  TPenStyle pen_style = TPenStyle::Solid;
  TColor pen_colour = Color_Black;
  const auto chord = [&](const TAspectCell& cell, double a1, double a2) {
    const int code = static_cast<int>(cell.AspectIndex);
    // Cells with code 0, with kNoAspect or rejected by Aspect_Passes for these settings draw
    // nothing.
    if (code == 0 || cell.AspectIndex == kNoAspect || !Aspect_Passes(s, cell)) return;
    int width = 1;
    if (colour) {
      // In colour mode the printer kind value doubles as the chord width.
      width = s.Print_Kind;
      pen_style = TPenStyle::Solid;
      const int group = Aspect_Colour_Group(code);
      if (group > 0) pen_colour = static_cast<TColor>(s.Aspect_Colours[static_cast<std::size_t>(group)]);
    } else {
      pen_colour = Color_Black;
      Black_Style(code, pen_style);
    }
    // Both ends lie on r5, so each chord joins two dots on the innermost circle.
    Print_Polar_Line(width, pen_colour, pen_style, cx, cy, r5, a1, r5, a2);
  };
  // Points run to 43 here, past the 31 drawn as glyphs. Own pairs are visited once each (j > i),
  // leaving out the pairs Always_Opposite_Pair names, while cross rows visit every shown natal
  // point.
  for (int i = 1; i <= 43; ++i) {
    if (!shown(i, forecast)) continue;
    const double a = angle(forecast[static_cast<std::size_t>(i - 1)].Longitude);
    if (st.own_aspects) {
      for (int j = i + 1; j <= 43; ++j) {
        if (!shown(j, forecast) || Always_Opposite_Pair(i, j)) continue;
        chord(own[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)], a,
              angle(forecast[static_cast<std::size_t>(j - 1)].Longitude));
      }
    } else {
      for (int j = 1; j <= 43; ++j) {
        if (!shown(j, natal)) continue;
        chord(cross[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)], a,
              angle(natal[static_cast<std::size_t>(j - 1)].Longitude));
      }
    }
  }
  Printer().pen = TPen{Color_Black, 1, TPenStyle::Solid};
  // Painted after the chords, so it lies over them within centre_disc of the centre.
  Print_Circle(Color_White, TBrushStyle::Solid, cx, cy, st.centre_disc);

  // Legend.
  Text(QStringLiteral("Внутренний круг - "), 1, 19.4, 9);
  Text(st.legend_inner, 1, 19.75, 9);
  Text(QStringLiteral("Внешний круг -"), 1, 20.2, 9);
  Text(QStringLiteral("дома и планеты радикса"), 1, 20.55, 9);
  Text(st.aspect_caption, 15.3, 19.7, 9);
  // The top_right lines stack 0.4 cm apart from y = 0.7.
  for (int i = 0; i < st.top_right.size(); ++i) Text(st.top_right[i], Top_Right_X, 0.7 + 0.4 * i, 10);

  // The ephemeris block.
  const double y0 = cy + r1 + 1;
  const double x0 = 1.0, x1 = 3.0, x2 = 5.2, x3 = 7.5, x4 = 10.4, x5 = 12.55, x6 = 14.7, x7 = 14.8, x8 = 19.5;
  Text(QStringLiteral("Э ф е м е р и д ы   п л а н е т"), 4.8, y0 - 0.8, 12, Font_Regular, Glyph_Font_Name);
  // Frames one table from y0 - 0.2 to y0 + 5.2, with a rule under the heads at y0 + 0.3 and a
  // vertical rule at each x in columns.
  const auto box = [&](double left, double right, std::initializer_list<double> columns) {
    Rule(left, y0 - 0.2, right, y0 - 0.2);
    Rule(left, y0 + 5.2, right, y0 + 5.2);
    Rule(left, y0 - 0.2, left, y0 + 5.2);
    Rule(right, y0 - 0.2, right, y0 + 5.2);
    Rule(left, y0 + 0.3, right, y0 + 0.3);
    for (double x : columns) Rule(x, y0 - 0.2, x, y0 + 5.2);
  };
  box(x0, x3 - 0.1, {x1, x2});
  box(x3, x6, {x4, x5});
  const struct {
    const char* text;
    double x;
  } heads[] = {{"Планеты", x0 + 0.3}, {nullptr, x1 + 0.3}, {"радикса", x2 + 0.3},
               {"Планеты", x3 + 0.6}, {nullptr, x4 + 0.3}, {"радикса", x5 + 0.3}};
  // Null head texts take the style's inner_word, so the forecast columns are named in each
  // program's words.
  for (const auto& h : heads) Text(h.text ? QString::fromUtf8(h.text) : st.inner_word, h.x, y0 - 0.15, 9);
  const auto longitude = [&](const TChartPoint& p, double x, double y) {
    // An unavailable point leaves its cell empty; a negative speed adds a glyph 1.7 cm right of
    // the longitude.
    if (p.Unavailable) return;
    Text(U(Lon_To_Zodiac_Long_Text(p.Longitude)), x, y, 9, Font_Regular, Glyph_Font_Name);
    if (p.Speed < 0) Text(Glyph_Char(178), x + 1.7, y, 9, Font_Regular, Glyph_Font_Name);
  };
  // Row f holds point f in the left table and point f + 9 in the right, so 18 points fit nine rows
  // 0.5 cm apart; for example, f = 3 prints points 3 and 12 at y0 + 1.5.
  for (int f = 1; f <= 9; ++f) {
    const double y = y0 + 0.5 * f;
    const struct {
      int type;
      double name, glyph, lon_t, lon_n;
    } halves[2] = {{f, x0 + 0.1, x0 + 1.6, x1 + 0.1, x2 + 0.1}, {f + 9, x3 + 0.1, x3 + 2.55, x4, x5}};
    for (const auto& h : halves) {
      const std::size_t e = static_cast<std::size_t>(h.type - 1);
      // Each half's names get smaller where the longest would reach its glyphs.
      const int name_size = h.type <= 9 ? Point_Name_Size(1, 9, h.name, h.glyph) : Point_Name_Size(10, 18, h.name, h.glyph);
      Text(U(Point_Names[e]), h.name, y, name_size, Font_Regular, Glyph_Font_Name);
      Text(Glyph_Char(Point_Glyphs[e + 1]), h.glyph, y, 11, Font_Bold, Glyph_Font_Name);
      longitude(forecast[e], h.lon_t, y);
      longitude(natal[e], h.lon_n, y);
    }
  }
  // The cusps of both charts.
  const QString houses = (QStringLiteral("Дома: ") +
                          U(House_System_Names[static_cast<std::size_t>(
                              std::clamp(s.House_System, 0, kHouseSystemCount - 1))]))
                             .left(28);
  Text(houses, x7 + 0.1, y0 - 0.8, 11, Font_Regular, Glyph_Font_Name);
  box(x7, x8, {x7 + 0.85});
  Rule(x7 + 2.78, y0 - 0.2, x7 + 2.85, y0 + 5.2);
  Text(QStringLiteral("Дом"), x7 + 0.1, y0 - 0.15, 9);
  Text(st.inner_word, x7 + 0.9, y0 - 0.15, 9);
  Text(QStringLiteral("радикса"), x7 + 2.9, y0 - 0.15, 9);
  // Rows are 0.38 cm apart, so cusp 12 sits at y0 + 4.58, inside the frame's bottom at y0 + 5.2;
  // each longitude prints only if its chart's kVertexEntry + g entry is available.
  for (int g = 1; g <= 12; ++g) {
    const double y = y0 + 0.4 + 0.38 * (g - 1);
    Text(U(Cusp_Labels[static_cast<std::size_t>(g)]), x7 + 0.05, y, 9);
    if (!forecast[static_cast<std::size_t>(kVertexEntry + g)].Unavailable)
      Text(U(Lon_To_Zodiac_Long_Text(forecast_cusps[static_cast<std::size_t>(g)])), x7 + 1.0, y, 9, Font_Regular,
           Glyph_Font_Name);
    if (!natal[static_cast<std::size_t>(kVertexEntry + g)].Unavailable)
      Text(U(Lon_To_Zodiac_Long_Text(natal_cusps[static_cast<std::size_t>(g)])), x7 + 3.0, y, 9, Font_Regular,
           Glyph_Font_Name);
  }
  // A printer failure while ending the document still makes the page return false.
  return End_Return_Page();
}
