/*
 * Prints the header band and the 43-row tables of aspects or angular distances that the return,
 * cycle, solar and forecast pages share. Begin_Return_Page starts a print job, refreshes the page
 * size from the printer and prints the page header through its callback; End_Return_Page closes
 * the job. Grid_Page_Layout gives each table kind's default placement, which callers may change
 * before Print_Grid_Page draws the title, frame, heads, cells and grid lines. The header callbacks
 * read Person_1 and Person_3 when the page prints, not when the header is built.
 */
#include "grid_pages.h"

#include <cmath>

#include "chart_pages.h"
#include "point_texts.h"
#include "print_prims.h"
#include "printer.h"
#include "time_angles.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Text(const QString& text, double x, double y, int size, TFontStyles style = Font_Regular,
          const QString& font = QStringLiteral("Arial"), TColor colour = Color_Black) {
  Print_Text(text, font, size, x, y, style, colour, Color_White, TBrushStyle::Solid);
}

void Rule(int width, TColor colour, double x1, double y1, double x2, double y2) {
  Print_Line(width, colour, TPenStyle::Solid, x1, y1, x2, y2);
}

// Indexed by body number 1 to 31; entry 0 is empty.
const char* const kBodyGenitive[32] = {
    "",         "СОЛНЦА",   "ЛУНЫ",     "МЕРКУРИЯ", "ВЕНЕРЫ",         "МАРСА",         "ЮПИТЕРА",
    "САТУРНА",  "УРАНА",    "НЕПТУНА",  "ПЛУТОНА",  "ХИРОНА",         "ПРОЗЕРПИНЫ",    "СЕВ. ЛУН. УЗЛА",
    "ЮЖ. ЛУН. УЗЛА", "БЕЛОЙ ЛУНЫ", "ЧЕРНОЙ ЛУНЫ", "КОЛЕСА ФОРТУНЫ", "КРЕСТА СУДЬБЫ", "ЦЕРЕРЫ",
    "ПАЛЛАДЫ",  "ЮНОНЫ",    "ВЕСТЫ",    "КУПИДОНА", "ГАДЕСА",         "ЗЕВСА",         "КРОНОСА",
    "АПОЛЛОНА", "АДМЕТОСА", "ВУЛКАНА",  "ПОСЕЙДОНА", "ВЕРТЕКСА"};

// Column k's x in cm: column 1 at 2 and column 31 at 18.5, inside the frame's right edge at 19.05.
double Column_X(int k) { return 2 + 0.55 * (k - 1); }

}  // namespace

// The word depends on the angle's absolute value, so -90 and 90 give the same word; it is followed
// by the body's genitive. Any other angle gives no word, and a body outside 1 to 31 gives no name,
// so angle 45 with body 40 gives an empty title.
QString Cycle_Page_Title(int body, int angle) {
  QString word;
  switch (std::abs(angle)) {
    case 0: word = QStringLiteral("ОБРАЩЕНИЕ "); break;
    case 60: word = QStringLiteral("СЕКСТИЛЬ "); break;
    case 90: word = QStringLiteral("КВАДРАТУРА "); break;
    case 120: word = QStringLiteral("ТРИГОН "); break;
    case 180: word = QStringLiteral("ОППОЗИЦИЯ "); break;
    default: break;
  }
  return word + (body >= 1 && body <= 31 ? QString::fromUtf8(kBodyGenitive[body]) : QString());
}

void Print_Two_Chart_Header(const QString& page_name, const TInData& natal_record, const QString& chart_line,
                            const TInData& chart_record, double captions_x) {
  const TMainvar7& v = Mainvar7();
  Text(Q(v.Page_Title), 1, 0, 10);
  // Places the name by assuming 0.25 cm per character from 19.2: a 12-character name starts at
  // 16.2.
  Text(page_name, 19.2 - 0.25 * page_name.size(), 0, 10);
  // Two close rules at 0.45 and 0.5 span the page between 1 cm margins, under the title line at y
  // 0.
  Rule(1, Color_Black, 1, 0.45, v.Page_Width_Cm - 1, 0.45);
  Rule(1, Color_Black, 1, 0.5, v.Page_Width_Cm - 1, 0.5);
  // The natal line at y 0.7 and the chart line at 1.1, both italic; captions_x keeps them clear of
  // captions at the top right.
  Print_Header_Lines({{Q(natal_record.PersonName), Header_Moment_Text(natal_record), 0.7, Font_Italic},
                      {chart_line, Header_Moment_Text(chart_record), 1.1, Font_Italic}},
                     7, captions_x);
}

void Print_Cycle_Header(const TInData& return_record, const TInData& natal_record, int body, int angle) {
  // The return's line is named by the page's title.
  const QString title = Cycle_Page_Title(body, angle);
  Print_Two_Chart_Header(title, natal_record, title, return_record);
}

TPageHeader Cycle_Header(int body, int angle) {
  // The title is fixed now, but the callback reads the records only when the page begins printing,
  // so it shows whichever are current then.
  return {Cycle_Page_Title(body, angle), [body, angle] {
            const TMainvar7& v = Mainvar7();
            Print_Cycle_Header(v.Person_1, v.Person_3, body, angle);
          }};
}

TPageHeader Solar_Header(const QString& title) {
  return {title, [title] {
            const TMainvar7& v = Mainvar7();
            // The return named by its local date and time, with its universal
            // time (the record's own texts) in the GMT brackets.
            const TInData& r = v.Person_1;
            // Local date and time are rebuilt from the record's local fields, while its own
            // DateText and TimeText fill the second slots.
            std::string local_date, local_time;
            Date_To_Text(r.LocalDay, r.LocalMonth, r.LocalYear, r.LocalHour, r.LocalMinute, r.LocalSecond,
                         local_date, local_time);
            TReturnHeaderData moment = Return_Header_Data(r);
            moment.DateText = Q(local_date);
            moment.TimeText = Q(local_time);
            moment.DateText2 = Q(r.DateText);
            moment.TimeText2 = Q(r.TimeText);
            // The natal line with the birth's universal date and time, as
            // the other printed person headers give it.
            TReturnHeaderData natal = Return_Header_Data(v.Person_3);
            std::string natal_date, natal_time;
            Universal_Date_Time_Texts(v.Person_3, natal_date, natal_time);
            natal.DateText2 = Q(natal_date);
            natal.TimeText2 = Q(natal_time);
            Print_Return_Header(moment, natal, title);
          }};
}

bool Begin_Return_Page(const TPageHeader& header) {
  // Nothing prints if the document can't begin. Page width, height and dots per cm are refreshed
  // before the header prints, since the header and the body are laid out against these values.
  if (!Printer().Begin_Doc(header.job)) return false;
  TMainvar7& v = Mainvar7();
  Get_Printer_Scale(v.Page_Width_Cm, v.Page_Height_Cm, v.Dots_Per_Cm_X, v.Dots_Per_Cm_Y);
  // A header without a callback only names the job.
  if (header.print) header.print();
  return true;
}

bool End_Return_Page() { return Printer().End_Doc(); }

TGridPageLayout Grid_Page_Layout(TGridPageKind kind) {
  // Title, its corner, caption, caption y and frame bottom of each kind.
  // Every title stands at y = 1.9, under the header band, whose last line
  // (at 1.1 on a cycle page, 1.4 on a solar one) reaches about 0.4 lower.
  struct TRow {
    TGridPageKind kind;
    const char* title;
    double title_x, title_y;
    const char* caption;
    double caption_y, bottom;
  };
  static const TRow rows[] = {
      {TGridPageKind::Return_Aspects, "Аспекты планет и точек обращения", 5.5, 1.9,
       "По горизонтали и по вертикали - планеты обращения", 26.16, 26.06},
      {TGridPageKind::Mutual_Aspects, "Взаимные аспекты планет и точек обращения", 5.5, 1.9,
       "По горизонтали - планеты радикса, по вертикали - обращения", 26.16, 26.06},
      {TGridPageKind::Return_Distances, "Угловые расстояния между планетами", 5.5, 1.9,
       "По горизонтали и вертикали - планеты обращения", 26.06, 25.76},
      {TGridPageKind::Mutual_Distances, "Угловые расстояния между планетами обращения и радикса", 4, 1.9,
       "По горизонтали - планеты радикса, по вертикали - обращения", 26.06, 25.76}};
  // A kind matching no row leaves the layout at TGridPageLayout's defaults.
  TGridPageLayout l;
  for (const TRow& r : rows) {
    if (r.kind != kind) continue;
    l.kind = kind;
    l.title = QString::fromUtf8(r.title);
    l.title_x = r.title_x, l.title_y = r.title_y;
    l.caption = QString::fromUtf8(r.caption);
    l.caption_y = r.caption_y;
    l.bottom = r.bottom;
  }
  return l;
}

bool Print_Grid_Page(const TGridPageLayout& l, const TChartPoints& return_points,
                     const TChartPoints& natal_points, const TAspectMatrix& matrix, int body, int angle,
                     int print_kind) {
  // The layout's own header callback takes precedence; only without one does the page print a
  // cycle header from body and angle.
  const TPageHeader header = l.header ? TPageHeader{l.job_title, l.header} : Cycle_Header(body, angle);
  if (!Begin_Return_Page(header)) return false;

  const bool aspects = l.kind == TGridPageKind::Return_Aspects || l.kind == TGridPageKind::Mutual_Aspects;
  const bool mutual = l.kind == TGridPageKind::Mutual_Aspects || l.kind == TGridPageKind::Mutual_Distances;
  // Mutual tables put the natal points across and the return points down; own tables use the
  // return points on both axes.
  const TChartPoints& columns = mutual ? natal_points : return_points;
  // Rows step 0.52 cm: with first_row 3.8, row 43 sits at 25.64, above a bottom of 26.56.
  const auto row_y = [&](int r) { return l.first_row + 0.52 * (r - 1); };

  Text(l.title, l.title_x, l.title_y, 12, Font_Bold | Font_Italic);
  if (!l.caption.isEmpty()) Text(l.caption, l.caption_x, l.caption_y, l.caption_size, l.caption_style);
  // Frame.
  Rule(l.frame_width, Color_Black, 1, l.top, 19.05, l.top);
  Rule(l.frame_width, Color_Black, 1, l.bottom, 19.05, l.bottom);
  Rule(l.frame_width, Color_Black, 1, l.top, 1, l.bottom);
  Rule(l.frame_width, Color_Black, 19.05, l.top, 19.05, l.bottom);
  // Distance tables get a rule under the heads and one left of the first column; aspect tables
  // draw their grid after the cells.
  if (!aspects) {
    Rule(1, l.heads_rule_colour, 1, l.heads_y + 0.65, 19.05, l.heads_y + 0.65);
    Rule(1, l.heads_rule_colour, 1.8, l.top, 1.8, l.bottom);
  }
  // Heads.
  for (int k = 1; k <= 31; ++k) Text(Glyph_Char(Point_Glyphs[k]), Column_X(k), l.heads_y, 12, Font_Regular, Glyph_Font_Name);
  // Rows 1 to 31 show point glyphs and rows 32 to 43 the twelve cusp labels
  // Cusp_Labels_Print[1..12]. A set numeral_dy replaces the default nudge of 0.05 for aspects or
  // 0.15 for distances.
  for (int r = 1; r <= 43; ++r) {
    if (r <= 31)
      Text(Glyph_Char(Point_Glyphs[r]), 1.3, row_y(r) + 0.05, 12, Font_Regular, Glyph_Font_Name);
    else
      Text(Q(std::string(Cusp_Labels_Print[r - 31])), 1.2, row_y(r) + l.numeral_dy.value_or(aspects ? 0.05 : 0.15),
           10);
  }
  // Cells.
  for (int r = 1; r <= 43; ++r) {
    for (int k = 1; k <= 31; ++k) {
      if (aspects) {
        // Mutual tables and layouts with own_by_rows read the row point first; otherwise the own
        // matrix is read transposed, column point first.
        const TAspectCell& cell = mutual || l.own_by_rows ? matrix[r - 1][k - 1] : matrix[k - 1][r - 1];
        // Cells with no aspect or an index above 180 print nothing.
        if (cell.AspectIndex == kNoAspect || cell.AspectIndex > 180) continue;
        TColor colour = Color_Black;
        // On a colour printer a layout's glyph_colour overrides the phase colours; a
        // black-and-white printer gets black throughout.
        if (print_kind != 0) colour = l.glyph_colour                    ? *l.glyph_colour
                                      : cell.Phase == kPhaseApplying     ? Color_Red
                                      : cell.Phase == kPhaseSeparating ? Color_Blue
                                                                       : Color_Black;
        Text(Glyph_Char(Aspect_Glyphs[cell.AspectIndex]), Column_X(k), row_y(r), 15, Font_Regular, Glyph_Font_Name,
             colour);
      } else {
        // blank_diagonal skips every cell whose row and column share an index.
        if (l.blank_diagonal && k == r) continue;
        // A distance to a point that was not cast is left blank.
        const QString distance = Distance_Text(columns[k - 1], return_points[r - 1]);
        if (!distance.isEmpty()) Text(distance, Column_X(k) - 0.1, row_y(r) + 0.2, 6);
      }
    }
  }
  if (aspects) {
    // Grid lines start at first_grid_line and lie 0.05 cm below each row's y and 0.1 cm left of
    // each column's x.
    for (int r = l.first_grid_line; r <= 43; ++r) Rule(1, l.grid_colour, 1, row_y(r) + 0.05, 19.05, row_y(r) + 0.05);
    for (int k = l.first_grid_line; k <= 31; ++k)
      Rule(1, l.grid_colour, Column_X(k) - 0.1, l.top, Column_X(k) - 0.1, l.bottom);
    // closing_rules redraws the head rule, the first column's left rule and the bottom in black
    // over the grid colour.
    if (l.closing_rules) {
      Rule(1, Color_Black, 1, l.heads_y + 0.65, 19.05, l.heads_y + 0.65);
      Rule(1, Color_Black, Column_X(1) - 0.1, l.top, Column_X(1) - 0.1, l.bottom);
      Rule(1, Color_Black, 1, l.bottom, 19.05, l.bottom);
    }
  }
  return End_Return_Page();
}
