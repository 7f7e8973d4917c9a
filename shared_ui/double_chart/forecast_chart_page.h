// The printed chart page of a forecast chart (transits, profections) inside
// the natal wheel: the natal chart in the outer band, the forecast chart in
// the inner band, the aspect chords on the innermost circle, a legend under
// the wheel, the ephemeris block of both charts and the cusps of both. The
// wheel's size follows the page width; the style record carries what the
// programs' pages change.
#pragma once

#include <QString>
#include <QStringList>

#include "mainvar7.h"
#include "grid_pages.h"

// Where the lines at the top right of the page begin; a header under them
// keeps clear of this x.
constexpr double Top_Right_X = 15.7;

struct TForecastChartPageStyle {
  TPageHeader header;
  // Width of the band of glyphs inside each cusp ring (cm).
  double band = 2.3;
  // The forecast glyphs' slots end this far inside the forecast cusp ring.
  double inner_slot_inset = 0.4;
  double centre_disc = 0.4;
  // The tick of each forecast cusp at the natal cusps' outer circle, from
  // this far inside it to this far outside (cm).
  double cusp_tick_in = 0.2, cusp_tick_out = 0;
  // The cusp numerals as the labels hold them, their leading blanks kept,
  // or trimmed to the bare numeral.
  bool trimmed_cusp_numerals = false;
  // Each point's degree within its sign this far outside its glyph (cm);
  // with retrograde_mark, a retrograde point's degree stands 1.5 degrees
  // to one side and an "R" 1.5 degrees to the other.
  double degree_out = 0.45;
  bool retrograde_mark = true;
  // The forecast chart in the words of the page: the legend's second line
  // ("дома и планеты транзитов") and the heads of the tables ("транзитов").
  QString legend_inner = QStringLiteral("дома и планеты транзитов");
  QString inner_word = QStringLiteral("транзитов");
  QString aspect_caption = QStringLiteral("Взаимные аспекты");
  // Lines at the top right, one under another from (Top_Right_X, 0.7).
  QStringList top_right;
  // The forecast chart's own chords (the pairs always opposite left out)
  // instead of the chords between the forecast and the natal chart.
  bool own_aspects = false;
};

// One print job; false when it could not begin or the printer failed.
// `own` is the forecast chart's own matrix, `cross` rows forecast points,
// columns natal points. Settings: orientation, printer kind, phase filter,
// aspect colours, shown points and aspects, house system.
bool Print_Forecast_Chart_Page(const TForecastChartPageStyle& style, const TChartPoints& forecast,
                               const TChartPoints& natal, const TCusps& forecast_cusps, const TCusps& natal_cusps,
                               const TAspectMatrix& own, const TAspectMatrix& cross, const TChartSettings& settings);
