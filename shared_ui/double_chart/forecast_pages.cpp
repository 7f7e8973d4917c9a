/*
 * Builds the words, headers and table layouts that the profection and lunar return programs use,
 * and prints their aspect and distance tables through Print_Grid_Page. Each page's header is a
 * callback that prints the two-chart header band once the job has begun. Header_Of captures the
 * records it is given, while Forecast_Header reads the current Person_1 and Person_3 at print
 * time. The layout functions start from Grid_Page_Layout's row for the same kind, and Print_Table
 * stores the header in the layout before printing.
 */
#include "forecast_pages.h"

#include <QApplication>

#include "print_prims.h"

namespace {

TPageHeader Header_Of(const TInData& forecast_record, const TInData& natal_record, const TForecastWords& words,
                      const QString& page_name) {
  // Records, words and name are captured by value, so the callback doesn't depend on the caller's
  // objects once built.
  return {page_name, [forecast_record, natal_record, words, page_name] {
            Print_Forecast_Header(forecast_record, natal_record, words, page_name);
          }};
}

bool Print_Table(TGridPageLayout layout, const TPageHeader& header, const TChartPoints& forecast_points,
                 const TChartPoints& natal_points, const TAspectMatrix& matrix) {
  // Since layout.header is set, Print_Grid_Page prints this header, and the body and angle passed
  // as 0 are not used for one.
  layout.header = header.print;
  layout.job_title = header.job;
  // The wait cursor covers the whole print job and is restored on both the success and the failure
  // return.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok =
      Print_Grid_Page(layout, forecast_points, natal_points, matrix, 0, 0, Mainvar7().Settings.Print_Kind);
  QApplication::restoreOverrideCursor();
  return ok;
}

}  // namespace

namespace {
// The words of one program: the chart line, the page and title of the
// tables of one chart, and the genitive that ends the subtitles.
TForecastWords Forecast_Words(const QString& chart_line, const QString& own_page, const QString& own_title,
                              const QString& genitive) {
  TForecastWords w;
  w.chart_line = chart_line;
  w.own_page = own_page;
  w.own_title = own_title;
  // The genitive ends both subtitles: the own table names the forecast chart on both axes, the
  // mutual one on the vertical axis.
  w.own_subtitle = QStringLiteral("По горизонтали и по вертикали - планеты ") + genitive;
  w.mutual_subtitle = QStringLiteral("По горизонтали - планеты радикса, по вертикали - ") + genitive;
  return w;
}
}  // namespace

TForecastWords Profection_Words() {
  return Forecast_Words(QStringLiteral("Профекции на:"), QStringLiteral("АСПЕКТЫ ПРОФЕКЦИЙ"),
                        QStringLiteral("Аспекты профекционных планет и точек"), QStringLiteral("профекций"));
}

TForecastWords Lunar_Words() {
  return Forecast_Words(QStringLiteral("Лунар на:"), QStringLiteral("АСПЕКТЫ ЛУНАРА"),
                        QStringLiteral("Аспекты планет и точек лунара"), QStringLiteral("лунара"));
}

void Print_Forecast_Header(const TInData& forecast_record, const TInData& natal_record, const TForecastWords& words,
                           const QString& page_name, double captions_x) {
  Print_Two_Chart_Header(page_name, natal_record, words.chart_line, forecast_record, captions_x);
}

TPageHeader Forecast_Header(const TForecastWords& words, const QString& page_name, double captions_x) {
  return {page_name, [words, page_name, captions_x] {
            const TMainvar7& v = Mainvar7();
            Print_Forecast_Header(v.Person_1, v.Person_3, words, page_name, captions_x);
          }};
}

TGridPageLayout Forecast_Aspects_Layout(const TForecastWords& words, bool mutual) {
  // Title, caption and job name come from words; the placement overrides the base row: title at
  // (6, 1.8), caption at (4.5, 2.4), frame from 3 to 26.56 cm.
  TGridPageLayout l = Grid_Page_Layout(mutual ? TGridPageKind::Mutual_Aspects : TGridPageKind::Return_Aspects);
  l.title = mutual ? words.mutual_title : words.own_title;
  l.title_x = 6, l.title_y = 1.8;
  l.caption = mutual ? words.mutual_subtitle : words.own_subtitle;
  l.caption_x = 4.5, l.caption_y = 2.4;
  l.caption_size = 11;
  l.caption_style = Font_Italic;
  l.top = 3, l.heads_y = 3.2, l.first_row = 3.8, l.bottom = 26.56;
  l.numeral_dy = 0.05;
  l.grid_colour = Color_Aqua;
  l.job_title = mutual ? words.mutual_page : words.own_page;
  // Row point first in both tables: the own matrix of a profection holds
  // opposite phases in its two triangles.
  l.own_by_rows = true;
  return l;
}

// Both distance kinds share one title. Only the own table blanks its diagonal, where a point would
// meet itself.
TGridPageLayout Forecast_Distances_Layout(const TForecastWords& words, bool mutual) {
  TGridPageLayout l = Grid_Page_Layout(mutual ? TGridPageKind::Mutual_Distances : TGridPageKind::Return_Distances);
  l.title = words.distance_title;
  l.title_x = 6, l.title_y = 2.3;
  l.caption = mutual ? words.mutual_subtitle : words.own_subtitle;
  l.caption_x = mutual ? 4.5 : 5.2, l.caption_y = 2.9;
  l.caption_size = 11;
  l.caption_style = Font_Italic;
  l.top = 3.5, l.heads_y = 3.7, l.first_row = 4.3, l.bottom = 26.76;
  l.numeral_dy = 0.15;
  l.blank_diagonal = !mutual;
  l.job_title = mutual ? words.mutual_page : words.own_page;
  return l;
}

bool Print_Forecast_Aspects_Page(const TChartPoints& forecast_points, const TChartPoints& natal_points,
                                 const TInData& forecast_record, const TInData& natal_record,
                                 const TAspectMatrix& own, const TAspectMatrix& mutual_matrix, bool mutual,
                                 const TForecastWords& words) {
  const TGridPageLayout l = Forecast_Aspects_Layout(words, mutual);
  // The mutual matrix is passed when mutual is set, else the forecast chart's own.
  return Print_Table(l, Header_Of(forecast_record, natal_record, words, l.job_title), forecast_points, natal_points,
                     mutual ? mutual_matrix : own);
}

bool Print_Forecast_Distances_Page(const TChartPoints& forecast_points, const TChartPoints& natal_points,
                                   const TInData& forecast_record, const TInData& natal_record, bool mutual,
                                   const TForecastWords& words) {
  const TGridPageLayout l = Forecast_Distances_Layout(words, mutual);
  // Distance pages never read the matrix, so one static empty matrix fills the parameter.
  static const TAspectMatrix unused{};
  return Print_Table(l, Header_Of(forecast_record, natal_record, words, l.job_title), forecast_points, natal_points,
                     unused);
}
