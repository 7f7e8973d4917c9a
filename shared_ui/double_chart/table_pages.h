// The printed table pages of a return chart: the midpoints of one point,
// the lots, the lot formulas, the house strength, and the ephemeris of the
// natal and the return points with, on request, the page of the return
// chart's star conjunctions. Each page is one print job that begins with
// the header it is given; the style records carry what the solar, lunar
// and cycle variants of a page change. Every routine returns false when the
// job could not begin or the printer failed.
#pragma once

#include <QString>
#include <string>

#include "mainvar7.h"
#include "grid_pages.h"

// The aspect line of a midpoint: for each point k = 1..31, the angles 0,
// 60, 90, 120 and 180 that the midpoint makes with the return point k
// within `orb` (glyph of the angle, glyph of k, `return_mark`, two blanks),
// then those with the natal point k (`natal_mark`). Glyph-font text.
QString Midpoint_Aspect_Line(double midpoint, const TChartPoints& return_points, const TChartPoints& natal_points,
                             double orb, const QString& return_mark, const QString& natal_mark);

// The subtitle under a page's header is Arial 12 (the ephemeris page's 11)
// in `title_style`.
struct TMidpointPageStyle {
  QString title_start = QStringLiteral("Мидпойнты планеты (точки):    ");
  int title_limit = 46;  // the title with the point's name cut to this
  double title_x = 5;
  TFontStyles title_style = Font_Bold | Font_Italic;
  int pair_size = 11;          // glyph font of the pair
  int cusp_size = 11;          // Arial of the cusp label
  double cusp_x = 2.7;
  int position_size = 11;
  double position_x = 4.3;
  int aspect_size = 11;
  QString return_mark = QStringLiteral("о"), natal_mark = QStringLiteral("р");
};
// Midpoints of `point` (1..31) with the return points and cusps 1..43.
bool Print_Return_Midpoints_Page(const TPageHeader& header, const TMidpointPageStyle& style,
                                 const TChartPoints& return_points, const TChartPoints& natal_points, int point,
                                 double orb);

struct TLotsPageStyle {
  QString title = QStringLiteral("Жребии обращения и их аспекты");
  TFontStyles title_style = Font_Bold | Font_Italic;
  double position_x = 6.3;
  TColor grid_colour = Color_Aqua;
};
bool Print_Return_Lots_Page(const TPageHeader& header, const TLotsPageStyle& style, const TLots& lots,
                            const TLotAspects& lot_aspects);

// The day and night formulas of the 29 lots.
bool Print_Return_Lot_Formulas_Page(const TPageHeader& header);

struct THouseStrengthPageStyle {
  QString title = QStringLiteral("Выраженность домов обращения");
};
bool Print_Return_House_Strength_Page(const TPageHeader& header, const THouseStrengthPageStyle& style,
                                      const THouseScores& scores);

struct TEphemerisPageStyle {
  QString title = QStringLiteral("Эфемериды планет и точек обращения и радикса");
  TFontStyles title_style = Font_Bold | Font_Italic;
  QString return_word = QStringLiteral(" обр.");  // under the return columns
  QString return_house_word = QStringLiteral("обр.");
  // Whether the star page is offered after the ephemeris page.
  bool offer_stars = true;
};
// The ephemeris page; then, when the style offers it and the user says
// yes, the star page as a second job. `houses` are the houses of the return
// points among the natal cusps.
bool Print_Return_Ephemeris_Page(const TPageHeader& header, const TEphemerisPageStyle& style,
                                 const TChartPoints& return_points, const TChartPoints& natal_points,
                                 const THouseNumbers& houses, const TStarTable& stars);
// The star conjunctions of the return chart (the filled rows among the
// first 20), under a title that another program may word its own way.
bool Print_Return_Stars_Page(const TPageHeader& header, const TStarTable& stars,
                             const QString& title = QStringLiteral("Соединения планет и точек со звездами"),
                             double title_x = 4.5);
