#include "composite_grids.h"
#include "qt_text.h"

#include "cross_grids.h"
#include "point_texts.h"
#include "time_angles.h"
#include "natal_grids.h"

namespace {


const TChartSlot& Column_Chart(int tab, const TCompositeGridData& d) {
  return tab == 1 ? d.a : tab == 2 ? d.b : d.comp;
}

const TAspectMatrix& Matrix(int tab, const TCompositeGridData& d) {
  return tab == 1 ? d.cross_a : tab == 2 ? d.cross_b : d.comp.Aspects;
}

QString Zodiac(const TChartPoint& p) {
  std::string short_text, long_text;
  Lon_To_Zodiac_Text(p.Longitude, short_text, long_text);
  return To_QString(short_text);
}

TCellContent Ephemeris_Cell(int col, int row, const TCompositeGridData& d) {
  TCellContent c;
  if (row == 0 || col == 0 || col == 1 || col == 6 || col == 10) c.background = kHeaderColor;
  if (row == 0) {
    static const char* heads[14] = {"Планета", "",    "Эфемериды", "Дом", "Д.1", "Д.2", "",
                                    "Эфемериды", "Дом", "Д.К.", "",  "Эфемериды", "Дом", "Д.К."};
    if (col < 14) Add_Text(c, 4, 5, To_QString(heads[col]), Arial_Font(9));
    return c;
  }
  if (row > 43) return c;
  if (Pair_Ephemeris_Head_Cell(c, col, row)) return c;
  if (!d.ready) return c;
  const int e = row - 1;
  const TChartPoint& comp = d.comp.Points[e];
  const TChartPoint& a = d.a.Points[e];
  const TChartPoint& b = d.b.Points[e];
  const auto zodiac = [&](const TChartPoint& p, bool mark_retrograde) {
    if (p.Unavailable) return;
    QString t = Zodiac(p);
    Add_Text(c, 6, 5, t, Glyph_Cell_Font(11));
    if (mark_retrograde && row <= 31 && p.Speed < 0) Add_Text(c, 80, 5, QStringLiteral("R"), Arial_Font(9));
  };
  switch (col) {
    case 2: zodiac(comp, false); break;
    case 7: zodiac(a, true); break;
    case 11: zodiac(b, true); break;
    case 3: if (row <= 31 && !comp.Unavailable) Add_Text(c, 12, 5, House_Number_Text(comp.House, 1), Arial_Font(9)); break;
    case 8: if (row <= 31 && !a.Unavailable) Add_Text(c, 12, 5, House_Number_Text(a.House, 1), Arial_Font(9)); break;
    case 12: if (row <= 31 && !b.Unavailable) Add_Text(c, 12, 5, House_Number_Text(b.House, 1), Arial_Font(9)); break;
    case 4: Add_Text(c, 12, 5, House_Number_Text(d.comp_in_a[e], 1), Arial_Font(9)); break;
    case 5: Add_Text(c, 12, 5, House_Number_Text(d.comp_in_b[e], 1), Arial_Font(9)); break;
    case 9: Add_Text(c, 12, 5, House_Number_Text(d.a_in_comp[e], 1), Arial_Font(9)); break;
    case 13: Add_Text(c, 12, 5, House_Number_Text(d.b_in_comp[e], 1), Arial_Font(9)); break;
    default: break;
  }
  return c;
}

}  // namespace

QString Composite_Aspect_Caption(int tab, const TRelationType& type) {
  switch (tab) {
    case 1: return To_QString(type.Aspect_Caption_A);
    case 2: return To_QString(type.Aspect_Caption_B);
    default: return QStringLiteral("Аспекты композита. По горизонтали и вертикали - планеты композита");
  }
}

TGridGeometry Composite_Grid_Geometry(TCompositeGrid grid) {
  TGridGeometry g;
  switch (grid) {
    case TCompositeGrid::Aspect_Glyphs:
    case TCompositeGrid::Aspect_Numbers:
      g = Cross_Grid_Geometry(grid == TCompositeGrid::Aspect_Glyphs);
      break;
    case TCompositeGrid::Header:
      g.cols = 6, g.rows = 1, g.fixed_cols = g.fixed_rows = 0;
      g.widths = {125, 260, 5, 175, 5, 178};
      g.row_height = 24;
      break;
    case TCompositeGrid::Ephemeris:
      g.cols = 14, g.rows = 44;
      g.widths = {125, 40, 95, 40, 40, 40, 5, 95, 40, 40, 5, 95, 40, 40};
      g.row_height = 27;
      break;
    case TCompositeGrid::Stars:
      g = Natal_Grid_Geometry(TNatalGrid::Stars);
      g.widths = {125, 95, 95, 140, 140, 40, 140};
      break;
  }
  return g;
}

TCellContent Composite_Cell(TCompositeGrid grid, int col, int row, int tab,
                            const TCompositeGridData& d, const TRelationType& type) {
  TCellContent c;
  switch (grid) {
    case TCompositeGrid::Aspect_Glyphs:
    case TCompositeGrid::Aspect_Numbers:
      return Cross_Grid_Cell(grid == TCompositeGrid::Aspect_Glyphs, col, row,
                             TCrossGrid{d.comp.Points, Column_Chart(tab, d).Points, Matrix(tab, d), d.ready, 18});
    case TCompositeGrid::Header:
      c.background = kHeaderColor;
      if (col == 1) Add_Text(c, 60, 4, QStringLiteral("Эфемериды композита"), Arial_Font(9, Font_Bold));
      if (col == 3) Add_Text(c, 20, 4, To_QString(type.Ephemeris_A), Arial_Font(9, Font_Bold));
      if (col == 5) Add_Text(c, 20, 4, To_QString(type.Ephemeris_B), Arial_Font(9, Font_Bold));
      return c;
    case TCompositeGrid::Ephemeris:
      return Ephemeris_Cell(col, row, d);
    case TCompositeGrid::Stars: {
      static const TMainvar7 empty{};
      TNatalGridState s;
      s.chart_ready = d.ready;
      const TGridChart chart{d.comp.Points, d.comp.Aspects, d.comp.Star_Table, d.comp.Lots,
                             d.comp.Lot_Aspects, d.comp.House_Scores, empty.Info_Texts};
      return Natal_Cell(TNatalGrid::Stars, col, row, chart, s);
    }
  }
  return c;
}
