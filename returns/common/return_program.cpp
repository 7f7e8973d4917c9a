/*
 * Empties the return chart's slots: points, cusps, both aspect matrices and the two house arrays.
 */
#include "return_program.h"

void Clear_Return_Slots(TMainvar7& v) {
  v.Points_1 = TChartPoints{};
  v.Cusps_1 = TCusps{};
  for (TAspectMatrix* m : {&v.Aspects_1, &v.Aspects_3})
    for (auto& row : *m)
      for (auto& cell : row) cell = TAspectCell{};
  v.Return_Houses.fill(0);
  v.Return_Natal_Houses.fill(0);
}
