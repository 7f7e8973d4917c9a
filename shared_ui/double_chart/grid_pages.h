// Printed pages of the return programs: the header band of a return or
// cycle page, and the one grid page of 31 point columns and 43 rows (points
// 1..31 and cusps I..XII) that shows the aspects or the angular distances
// within the return chart or between the return and the natal chart. The
// layout record carries what the programs' variants of the page change.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "mainvar7.h"
#include "paint_types.h"

// "ОБРАЩЕНИЕ СОЛНЦА", "КВАДРАТУРА САТУРНА": the word of the aspect angle
// (0, ±60, ±90, ±120, ±180; none for another angle) and the genitive name
// of the body (point 1..31).
QString Cycle_Page_Title(int body, int angle);

// The header band: the program's page title at the left and the title
// right-aligned, two rules, the natal line (the name, then the date, time
// and place texts of the natal record) and the return line (the title, then
// the date, time and place texts of the return record as the program filled
// them).
void Print_Cycle_Header(const TInData& return_record, const TInData& natal_record, int body, int angle);

// The header band of a page of a chart against the natal chart: the
// program's page title at (1, 0), `page_name` right-aligned by its length,
// two rules, the natal line (the natal record's name, then its date, time
// and place) and the chart line (`chart_line`, then the chart record's date,
// time and place). The two lines take one size and their dates one column
// from x = 7 (see Print_Header_Lines); on a page with captions at the top
// right from x = `captions_x` (0: none) they end one blank before them.
void Print_Two_Chart_Header(const QString& page_name, const TInData& natal_record, const QString& chart_line,
                            const TInData& chart_record, double captions_x = 0);

// How a page begins: the title of its print job and the header band drawn
// once the job has begun and the printer's scale is read.
struct TPageHeader {
  QString job;
  std::function<void()> print;
};
// The cycle header of Person_1 against Person_3.
TPageHeader Cycle_Header(int body, int angle);
// The solar header band of Person_1 against Person_3 under `title`: the
// natal line with the birth's local and universal date and time, the return
// line with the return's local date and time and, in the GMT brackets, the
// return record's own date and time texts.
TPageHeader Solar_Header(const QString& title);

// Starts a job, reads the printer's scale into the program's state and
// prints the header; false when no job began.
bool Begin_Return_Page(const TPageHeader& header);
// Ends the job; false when the printer reported a failure.
bool End_Return_Page();

enum class TGridPageKind { Return_Aspects, Mutual_Aspects, Return_Distances, Mutual_Distances };

struct TGridPageLayout {
  TGridPageKind kind = TGridPageKind::Return_Aspects;
  QString title;
  double title_x = 0, title_y = 0;
  QString caption;  // empty: none
  double caption_x = 2, caption_y = 0;
  double top = 2.5;        // frame top
  double bottom = 26.06;   // frame bottom
  double heads_y = 2.7;    // column heads
  double first_row = 3.3;  // y of row 1
  TColor grid_colour = Color_Aqua;  // the lines over the aspect cells
  // A header of the program's own instead of the cycle header, and the
  // print job's name.
  std::function<void()> header;
  QString job_title;
  int caption_size = 9;
  TFontStyles caption_style = Font_Regular;
  // The cusp numerals of the row heads stand this far below the row's y;
  // unset: 0.05 on the aspect pages, 0.15 on the distance pages.
  std::optional<double> numeral_dy;
  // A distance page of one chart leaves a point against itself blank.
  bool blank_diagonal = false;
  // The own aspect page reads its matrix as the mutual page does, the row
  // point first (cell (r, k)); otherwise the column point first (cell
  // (k, r)). The two differ where the matrix holds other phases in its two
  // triangles.
  bool own_by_rows = false;
  // The frame's width; the colour of the distance page's rules under the
  // column heads and beside the row heads.
  int frame_width = 2;
  TColor heads_rule_colour = Color_Blue;
  // The aspect page's lines over the cells from row and column 1 (2: none
  // along the heads), and black rules drawn over them under the column
  // heads, beside the row heads and along the bottom.
  int first_grid_line = 1;
  bool closing_rules = false;
  // On a colour printer the aspect glyphs are coloured by phase (applying
  // red, separating blue), or all in this one colour when it is set.
  std::optional<TColor> glyph_colour;
};

// The layouts of the shared pages.
TGridPageLayout Grid_Page_Layout(TGridPageKind kind);

// One print job: header, title, caption, frame, heads and cells. On the
// aspect pages `matrix` gives the cells (cell (r, k) of the cross matrix on
// the mutual page: r the return point, k the natal point; on the own page
// cell (k, r), or (r, k) by `own_by_rows`), black when `print_kind` is 0,
// otherwise coloured as the layout says. On the distance pages a point that
// was not cast (a cusp or lot of a chart without houses) has no distance.
// False when no job could begin or the printer failed.
bool Print_Grid_Page(const TGridPageLayout& layout, const TChartPoints& return_points,
                     const TChartPoints& natal_points, const TAspectMatrix& matrix, int body, int angle,
                     int print_kind);
