// The forecast pages: the header band of a forecast chart against the
// natal chart, and the 31 x 43 tables of the aspects and of the angular
// distances within the forecast chart or between it and the natal chart.
// The profection program prints them with its words, the lunar return
// program with its own.
#pragma once

#include <QString>

#include "mainvar7.h"
#include "grid_pages.h"

struct TForecastWords {
  QString chart_line;   // the second header line: "Профекции на:"
  QString own_page;     // page name of the tables of one chart
  QString mutual_page = QStringLiteral("ВЗАИМНЫЕ АСПЕКТЫ");
  QString own_title;    // aspect table of one chart
  QString mutual_title = QStringLiteral("Взаимные аспекты планет и точек ");
  QString own_subtitle, mutual_subtitle;
  QString distance_title = QStringLiteral("Угловые расстояния между планетами");
};
TForecastWords Profection_Words();
TForecastWords Lunar_Words();

// The header band on the page already begun (Print_Two_Chart_Header): the
// page title at (1, 0), `page_name` right-aligned by its length, two rules,
// the natal record's name, date, time and place, then the chart line and
// the forecast record's date, time and place, the two lines in one size
// with their dates in one column. On a page with captions at the top right
// from x = `captions_x` (0: none) the two lines end one blank before them.
void Print_Forecast_Header(const TInData& forecast_record, const TInData& natal_record, const TForecastWords& words,
                           const QString& page_name, double captions_x = 0);
// The same as the header of a page of the program's state (Person_1, the
// forecast chart, against Person_3), read when the page prints.
TPageHeader Forecast_Header(const TForecastWords& words, const QString& page_name, double captions_x = 0);

// The layouts of the two tables, `mutual` against the natal chart.
TGridPageLayout Forecast_Aspects_Layout(const TForecastWords& words, bool mutual);
TGridPageLayout Forecast_Distances_Layout(const TForecastWords& words, bool mutual);

// One print job each; false when it could not begin or the printer failed.
// The aspect page prints the mutual matrix when `mutual` is set (rows the
// forecast points and cusps, columns the natal points), else the own one.
bool Print_Forecast_Aspects_Page(const TChartPoints& forecast_points, const TChartPoints& natal_points,
                                 const TInData& forecast_record, const TInData& natal_record,
                                 const TAspectMatrix& own, const TAspectMatrix& mutual_matrix, bool mutual,
                                 const TForecastWords& words);
bool Print_Forecast_Distances_Page(const TChartPoints& forecast_points, const TChartPoints& natal_points,
                                   const TInData& forecast_record, const TInData& natal_record, bool mutual,
                                   const TForecastWords& words);
