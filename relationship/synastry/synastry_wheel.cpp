#include "synastry_wheel.h"

#include "qt_text.h"

namespace {
constexpr TColor kColourA = 0x008000;  // green
constexpr TColor kColourB = 0xFF00FF;  // fuchsia
}  // namespace

TDoubleWheelGeometry Synastry_Wheel_Geometry(int Mode, const TSynastryType& Type) {
  TDoubleWheelGeometry g;
  g.zodiac_outer = 0.99;
  g.zodiac_inner = 0.92;
  g.outer_inner = 0.65;
  g.inner_outer = 0.57;
  g.aspect_circle = 0.38;
  g.centre_disc = 0.03;
  g.legend_1 = QStringLiteral("Внешний круг -");
  g.legend_2 = QStringLiteral("дома и планеты");
  g.legend_3 = To_QString(Type.Genitive_A);
  g.legend_box = QRect(QPoint(10, 10), QPoint(180, 74));
  g.legend_right = {QStringLiteral("Внутренний круг -"), QStringLiteral("дома и планеты"), To_QString(Type.Genitive_B)};
  g.outer_colour = kColourA;
  g.inner_colour = kColourB;
  // Septiles and other codes outside the groups keep the chord colour
  // before them; no choice of applying or separating aspects.
  g.ungrouped_keeps_colour = true;
  g.phase_filter = false;
  // Style of the one-chart wheel and whose ascendant turns it.
  switch (Mode) {
    case 1: g.style = 0; g.orient_by_outer = false; break;
    case 2: g.style = 1; break;
    case 3: g.style = 2; g.orient_by_outer = true; break;
    case 4: g.style = 2; g.orient_by_outer = false; break;
    case 5: g.style = 3; break;
    default: g.style = 0; g.orient_by_outer = true; break;
  }
  return g;
}

void Draw_Synastry_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& Points_A,
                         const TChartPoints& Points_B, const TCusps& Cusps_A, const TCusps& Cusps_B,
                         const TAspectMatrix& Cross, int Mode, const TSynastryType& Type, bool Draw,
                         const TChartSettings& Settings) {
  // The double wheel reads its cross aspects with the inner chart's entries
  // as rows.
  TAspectMatrix b_by_a;
  for (std::size_t i = 0; i < b_by_a.size(); ++i)
    for (std::size_t j = 0; j < b_by_a.size(); ++j) b_by_a[i][j] = Cross[j][i];
  TDoubleWheelCharts charts;
  charts.outer_points = &Points_A;
  charts.outer_cusps = &Cusps_A;
  charts.inner_points = &Points_B;
  charts.inner_cusps = &Cusps_B;
  charts.cross_aspects = &b_by_a;
  Draw_Double_Wheel(Canvas, Width, Height, Synastry_Wheel_Geometry(Mode, Type), charts, false, true, 15, Draw,
                    Settings);
}
