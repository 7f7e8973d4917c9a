// The wheels of the progression and the direction windows: the progressed
// chart alone with its arc, age and date boxes; the progressed chart inside
// the natal chart (the bi-wheel); the directed chart inside the natal chart
// with the direction arc, the life point, its mark and its aspects to the
// natal points. Both double wheels are the shared double wheel with their
// own geometry.
#pragma once

#include <QPoint>
#include <array>
#include <string>

#include "canvas.h"
#include "mainvar7.h"
#include "double_wheel.h"

// The texts of a progression that its wheels show.
struct TProgressionTexts {
  std::string arc, age, date;
};

// The double wheel geometry of the bi-wheel (60 glyph sectors, its boxes
// drawn before the wheel, the legend at the bottom of a picture of the given
// height) and of the direction wheel (50 sectors, conjunction chords, the
// directed north node's row and the natal south node's column without
// chords).
TDoubleWheelGeometry Progression_Wheel_Geometry(int Height, const TProgressionTexts& Texts);
TDoubleWheelGeometry Direction_Wheel_Geometry();
// The profection chart inside the natal chart (50 sectors), the legend at
// the top left and the profection arc in a box at the top right; the
// profection chart's own chords leave out the pairs always opposite.
TDoubleWheelGeometry Profection_Wheel_Geometry(const QString& ArcText);

// The progressed chart alone: the chart wheel with the two boxes. With
// DrawChart false only the white fill.
void Draw_Progressed_Wheel(TCanvas& Canvas, int Width, int Height, bool DrawChart, const TProgressionTexts& Texts,
                           int GlyphSize, const TAspectMatrix& Aspects, const TCusps& Cusps,
                           const TChartPoints& Points, const TChartSettings& Settings);

// The progressed chart inside the natal chart with the cross aspect chords.
void Draw_Progression_Biwheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& ProgressedPoints,
                              const TChartPoints& NatalPoints, bool DrawChart, const TProgressionTexts& Texts,
                              bool DrawCross, int GlyphSize, const TAspectMatrix& CrossAspects,
                              const TCusps& NatalCusps, const TCusps& ProgressedCusps,
                              const TChartSettings& Settings);

// Where the direction wheel placed each glyph, for the click display.
struct TWheelGlyphCentres {
  std::array<QPoint, 44> natal{};
  std::array<QPoint, 44> directed{};
};

// The directed chart inside the natal chart. With DrawChart false nothing
// at all is drawn (the picture keeps what it holds).
void Draw_Direction_Wheel(TCanvas& Canvas, int Width, int Height, const TChartPoints& DirectedPoints,
                          const TChartPoints& NatalPoints, bool DrawChart, double LifePoint, bool DrawAspects,
                          const std::string& ArcText, int GlyphSize, const TAspectMatrix& CrossAspects,
                          const TCusps& NatalCusps, const TCusps& DirectedCusps, const TChartSettings& Settings,
                          TWheelGlyphCentres* Centres = nullptr);

// The click display: the glyph and position of the point whose glyph lies
// within 7 pixels of (x, y) in both directions, natal ring first, the
// directed ring after (the last hit wins). False when no glyph is there.
bool Glyph_At(const TWheelGlyphCentres& Centres, const TChartPoints& NatalPoints,
              const TChartPoints& DirectedPoints, const TChartSettings& Settings, int x, int y, int& point,
              double& longitude);
// Draws the display box of a hit in the top left corner.
void Draw_Glyph_Box(TCanvas& Canvas, int point, double longitude);
