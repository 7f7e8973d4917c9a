#include "synastry_calc.h"

#include "aspects.h"
#include "chart.h"
#include "chart_houses.h"

namespace {

// Cusps 1..12 from a chart's own cusp entries (0 where unavailable).
TCusps Own_Cusps(const TChartPoints& points) {
  TCusps cusps{};
  for (int k = 1; k <= 12; ++k) {
    const TChartPoint& e = points[static_cast<std::size_t>(kVertexEntry + k)];
    cusps[static_cast<std::size_t>(k)] = e.Unavailable ? 0.0 : e.Longitude;
  }
  return cusps;
}

}  // namespace

void Compute_Synastry(const TChartPoints& Points_A, const TChartPoints& Points_B, const TChartSettings& Settings,
                      TAspectMatrix& Cross_Aspects, THouseNumbers& Houses_A_In_B, THouseNumbers& Houses_B_In_A) {
  const TChartPoints a = Points_A;
  const TChartPoints b = Points_B;
  Cross_Aspects = TAspectMatrix{};
  Cross_Aspect_Matrix(a, b, Settings, Cross_Aspects);
  Houses_Of_Points(a, Own_Cusps(b), Houses_A_In_B);
  Houses_Of_Points(b, Own_Cusps(a), Houses_B_In_A);
}

void Compute_Synastry_Charts(TMainvar7& v) {
  const int system = v.Settings.House_System;
  Compute_Chart(v.Person_2, system, v.Settings, v.Charts[2]);
  Compute_Chart(v.Person_3, system, v.Settings, v.Charts[3]);
  Compute_Synastry(v.Points_2, v.Points_3, v.Settings, v.Aspects_4, v.Houses_A_In_B, v.Houses_B_In_A);
}

void Clear_Synastry(TMainvar7& v) {
  v.Aspects_4 = TAspectMatrix{};
  v.Houses_A_In_B.fill(0);
  v.Houses_B_In_A.fill(0);
}
