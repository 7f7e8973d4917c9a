#include "forecast_grids.h"

#include <cstdio>

#include "time_angles.h"

namespace {

QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString Format(const char* fmt, double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, fmt, value);
  return QString::fromLatin1(buf);
}

// Headings of the two ephemeris layouts, rows 0 and 1.
const char* const kProgressedHeads[2][11] = {
    {"Планета", "Симв.", "Эфемерида", "Град/сутки", "Склон.", " Дом", " Эфемерида", "Град/сутки", "Склонение",
     "Дом", "Дом"},
    {"", "", "  радикса", "  радикса", "  радикса", " рад.", " прогресс.", "прогресс.", "прогресс.", "прог.",
     "рад."}};
const char* const kDirectedHeads[2][9] = {
    {"Планета", "Симв.", "Эфемерида", "Град/сутки", "Склон.", " Дом", " Эфемерида", "Дом", "Дом"},
    {"", "", "  радикса", "  радикса", "  радикса", " рад.", " дирекций", "дир.", "рад."}};
const char* const kProfectedHeads[2][9] = {
    {"Планета", "Симв.", "Эфемерида", "Град/сутки", "Склон.", " Дом", " Эфемерида", "Дом", "Дом"},
    {"", "", "  радикса", "  радикса", "  радикса", " рад.", " профекций", "проф", "рад."}};

void Add_Position(TCellContent& c, const TChartPoint& p, bool retrograde_mark) {
  Add_Text(c, 4, 4, QString::fromStdString(Lon_To_Zodiac_Long_Text(p.Longitude)), Glyph_Cell_Font(11));
  if (retrograde_mark && p.Speed < 0) Add_Text(c, 85, 4, Glyph(0xB2), Glyph_Cell_Font(11));
}

void Add_Speed(TCellContent& c, const TChartPoint& p, int row) {
  if (row <= 31) Add_Text(c, 4, 4, Format("%7.3f", p.Speed), Glyph_Cell_Font(11));
}

void Add_Declination(TCellContent& c, const TChartPoint& p, int row) {
  if (row <= 31 && p.Declination < 90)
    Add_Text(c, 4, 3, QString::fromStdString(Decl_To_Text(p.Declination)), Arial_Font(11));
}

void Add_House(TCellContent& c, int house, int row, int last_row) {
  if (row <= last_row && house > 0) Add_Text(c, 12, 3, QString::asprintf("%2d", house), Arial_Font(11));
}

// Row and column heads of the 44 x 44 grids: the point glyph (glyph font
// 18) for 1..31, the cusp label (Arial 12) for 32..43.
void Add_Head(TCellContent& c, int n, bool top_row, bool numbers) {
  c.background = kHeaderColor;
  const int glyph_x = numbers ? (top_row ? 5 : 15) : 10;
  Add_Entry_Head(c, n, {glyph_x, 3, Glyph_Cell_Font(18)}, {numbers ? 6 : 2, numbers ? 6 : 8, Arial_Font(12)});
}

bool Head(TCellContent& c, int col, int row, bool numbers) {
  if (row == 0) {
    Add_Head(c, col, true, numbers);
    return true;
  }
  if (col == 0) {
    Add_Head(c, row, false, numbers);
    return true;
  }
  return false;
}

bool Cross_Red(TMovedChart kind, std::uint32_t code) {
  if (!Main_Aspect_Code(code)) return false;
  return kind == TMovedChart::Directed || (code != 45 && code != 135);
}

void Add_Folded_Distance(TCellContent& c, const TChartPoint& a, const TChartPoint& b, bool red) {
  Add_Distance(c, a, b, 5, 5, Cell_Font(QStringLiteral("System"), 10, Font_Bold, red ? Color_Red : Color_Black));
}

}  // namespace

bool Main_Aspect_Code(std::uint32_t code) {
  switch (code) {
    case 0: case 30: case 45: case 60: case 90: case 120: case 135: case 150: case 180: return true;
    default: return false;
  }
}

TGridGeometry Forecast_Ephemeris_Geometry(TMovedChart kind) {
  TGridGeometry g;
  g.rows = 45;
  g.row_height = 27;
  if (kind == TMovedChart::Progressed) {
    g.cols = 11;
    g.widths = {110, 40, 100, 70, 70, 40, 100, 70, 70, 40, 40};
  } else if (kind == TMovedChart::Directed) {
    g.cols = 9;
    g.widths = {130, 60, 100, 80, 80, 50, 100, 50, 50};
  } else {
    g.cols = 9;
    g.widths = {130, 40, 100, 70, 60, 40, 100, 40, 40};
  }
  return g;
}

TCellContent Forecast_Ephemeris_Cell(TMovedChart kind, int col, int row, const TForecastGridCharts& v) {
  const bool progressed = kind == TMovedChart::Progressed;
  const int cols = progressed ? 11 : 9;
  TCellContent c;
  if (col >= cols || row > 44) return c;
  if (col == 0 || row <= 1) c.background = kHeaderColor;
  if (col >= 6) c.background = row <= 1 ? kMovedHeaderColor : kMovedBodyColor;
  if (row <= 1) {
    const char* head = progressed                         ? kProgressedHeads[row][col]
                       : kind == TMovedChart::Directed ? kDirectedHeads[row][col]
                                                       : kProfectedHeads[row][col];
    Add_Text(c, 3, progressed ? 5 : 2, QString::fromUtf8(head), Arial_Font(9));
    return c;
  }
  const int e = row - 2;
  if (col == 0) {
    Add_Text(c, 3, 5, QStringLiteral(" ") + U(Point_Names[static_cast<std::size_t>(e)]), Arial_Font(9));
    return c;
  }
  if (col == 1) {
    if (row <= 32)
      Add_Text(c, 3, 2, QStringLiteral(" ") + Glyph(Point_Glyphs[static_cast<std::size_t>(e + 1)]), Glyph_Cell_Font(13));
    else
      Add_Text(c, 0, 4, U(Cusp_Labels[static_cast<std::size_t>(e - kVertexEntry)]), Arial_Font(10));
    return c;
  }
  if (!v.ready) return c;
  const TChartPoint& n = v.natal[static_cast<std::size_t>(e)];
  const TChartPoint& m = v.moved[static_cast<std::size_t>(e)];
  const TChartPoint& p = col <= 5 ? n : m;
  if (p.Unavailable) return c;
  const int houses_col = progressed ? 9 : 7;  // house among the moved cusps
  if (col == 2 || col == 6) {
    Add_Position(c, p, col == 2 || progressed);
  } else if (col == 3 || (progressed && col == 7)) {
    Add_Speed(c, p, row);
  } else if (col == 4 || (progressed && col == 8)) {
    Add_Declination(c, p, row);
  } else if (col == 5) {
    Add_House(c, n.House, row, 32);
  } else if (col == houses_col) {
    Add_House(c, v.moved_houses[static_cast<std::size_t>(e)], row, 32);
  } else if (col == cols - 1) {
    Add_House(c, v.natal_houses[static_cast<std::size_t>(e)], row, 44);
  }
  return c;
}

TGridGeometry Moved_Aspect_Geometry() {
  TGridGeometry g;
  g.cols = g.rows = 44;
  g.widths.assign(44, 36);
  g.row_height = 36;
  return g;
}

TGridGeometry Moved_Distance_Geometry() {
  TGridGeometry g;
  g.cols = g.rows = 44;
  g.widths.assign(44, 50);
  g.row_height = 30;
  return g;
}

TCellContent Moved_Aspect_Cell(int col, int row, const TForecastGridCharts& v) {
  TCellContent c;
  if (Head(c, col, row, false) || !v.ready || row > 43 || col > 43) return c;
  const std::uint32_t code = v.moved_aspects[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)].AspectIndex;
  if (Main_Aspect_Code(code))
    Add_Text(c, 10, 0, Glyph(Aspect_Glyphs[code]), Glyph_Cell_Font(22, Font_Bold, Color_Red));
  return c;
}

TCellContent Moved_Distance_Cell(int col, int row, const TForecastGridCharts& v) {
  TCellContent c;
  if (Head(c, col, row, true) || !v.ready || row > 43 || col > 43 || row == col) return c;
  const std::uint32_t code = v.moved_aspects[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)].AspectIndex;
  Add_Folded_Distance(c, v.moved[static_cast<std::size_t>(row - 1)], v.moved[static_cast<std::size_t>(col - 1)],
                      Main_Aspect_Code(code));
  return c;
}

TCellContent Cross_Glyph_Cell(TMovedChart kind, int col, int row, const TForecastGridCharts& v) {
  TCellContent c;
  if (Head(c, col, row, false) || !v.ready || row > 43 || col > 43) return c;
  const TAspectCell& cell = v.cross[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
  if (cell.AspectIndex == kNoAspect || cell.AspectIndex > 180) return c;
  if (kind == TMovedChart::Progressed)
    Add_Aspect_Glyph(c, cell, 5, 0, 22);
  else
    Add_Text(c, 7, 2, Glyph(Aspect_Glyphs[cell.AspectIndex]), Glyph_Cell_Font(22, Font_Bold));
  return c;
}

TCellContent Cross_Number_Cell(TMovedChart kind, int col, int row, const TForecastGridCharts& v) {
  TCellContent c;
  if (Head(c, col, row, true) || !v.ready || row > 43 || col > 43) return c;
  const std::uint32_t code = v.cross[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)].AspectIndex;
  Add_Folded_Distance(c, v.moved[static_cast<std::size_t>(row - 1)], v.natal[static_cast<std::size_t>(col - 1)],
                      Cross_Red(kind, code));
  return c;
}
