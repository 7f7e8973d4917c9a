// The composite screen wheels: the composite with three house rings (its
// own houses, person A's and person B's) and its aspects; and the composite
// inside one person's chart with the cross aspects. Orientation by the
// composite chart style (0..7: whose ascendant, or 0 Aries, left or right).
#pragma once

#include <QString>

#include "canvas.h"
#include "mainvar7.h"

// Wheel angle (0 to the right, growing clockwise) of longitude L in style
// 0..7; styles 0..3 put the zodiac counterclockwise, 4..7 clockwise; an
// unknown style draws as 0.
double Composite_Wheel_Angle(int Style, double L, const TCusps& Comp, const TCusps& A,
                             const TCusps& B);
// The angle moved by Offset degrees toward increasing longitude.
double Composite_Wheel_Offset(int Style, double Angle, double Offset);

// Radii in pixels of the two wheels on a canvas (fractions of half its
// smaller side, Wheel_Half_Side, rounded) and the centre.
struct TCompositeRadii {
  int cx = 0, cy = 0;
  int r0 = 0, r6 = 0;            // centre disc, circle of the aspect line ends
  int r1 = 0, r2 = 0, r3 = 0, r4 = 0, r5 = 0;  // composite wheel: houses, A, B, zodiac
  int ra = 0, rb = 0, rc = 0, rd = 0;          // bi-wheel: composite houses, person, zodiac
  // Radii of the cusp numerals and degrees, half way across their ring
  // (the half taken exactly, the radius then truncated): the composite's,
  // A's and B's rings of the wheel, the composite's ring of the bi-wheel.
  int label_comp = 0, label_a = 0, label_b = 0, label_bi = 0;
};
TCompositeRadii Composite_Radii(int Width, int Height);

struct TCompositeCharts {
  const TChartPoints* comp = nullptr;
  const TCusps* comp_cusps = nullptr;
  const TChartPoints* a = nullptr;
  const TCusps* a_cusps = nullptr;
  const TChartPoints* b = nullptr;
  const TCusps* b_cusps = nullptr;
  const TAspectMatrix* comp_aspects = nullptr;  // within the composite
  const TAspectMatrix* cross_a = nullptr;       // rows composite, columns A
  const TAspectMatrix* cross_b = nullptr;       // rows composite, columns B
};

// The role names of the legends: "Дома " + Genitive_A, ...
struct TCompositeLegend {
  QString genitive_a, genitive_b;
};

// The composite wheel (Draw false only clears the canvas).
void Draw_Composite_Wheel(TCanvas& Canvas, int Width, int Height, const TCompositeCharts& Charts,
                          const TCompositeLegend& Legend, int GlyphSize, int Style, bool Draw,
                          const TChartSettings& Settings);
// The composite inside person A's chart (PersonIsA) or person B's.
void Draw_Composite_Bi_Wheel(TCanvas& Canvas, int Width, int Height, const TCompositeCharts& Charts,
                             const TCompositeLegend& Legend, bool PersonIsA, int GlyphSize, int Style,
                             bool Draw, const TChartSettings& Settings);
