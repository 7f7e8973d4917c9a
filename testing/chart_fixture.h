// A fixed chart for the wheel, statistics and page tests: longitudes, speeds,
// cusps and a few aspects chosen by hand, so the pictures and pages do not
// depend on the ephemeris.
#pragma once

#include "qt_test_app.h"
#include "mainvar7.h"

#include <QFontDatabase>
#include <QString>
#include <cmath>

namespace chart_fixture {

// Loads the glyph font built beside the programs, when it is there; the
// geometry checks hold with a substitute font too.
inline void Load_Glyph_Font() {
  static const bool loaded = [] {
    Test_App();
    return QFontDatabase::addApplicationFont(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf")) >= 0;
  }();
  (void)loaded;
}

// Fills the degree, sign and minute fields of an entry from its longitude.
inline void Set_Longitude(TChartPoint& p, double lon, double speed = 1.0) {
  p.Longitude = lon;
  p.Speed = speed;
  p.LonDeg = static_cast<int>(lon);
  p.LonMin = static_cast<int>((lon - p.LonDeg) * 60);
  p.LonSec = static_cast<int>((lon - p.LonDeg - p.LonMin / 60.0) * 3600);
  p.Sign = p.LonDeg / 30 + 1;
  p.SignDeg = p.LonDeg % 30;
  p.SignDeg1 = p.SignDeg + 1;
}

// Longitudes of point numbers 1..31.
inline constexpr double kLongitudes[32] = {
    0,
    15.5,   // Sun
    100.2,  // Moon
    28.0,   // Mercury (retrograde)
    350.3,  // Venus
    200.7,  // Mars
    250.1,  // Jupiter
    310.4,  // Saturn
    45.9,   // Uranus
    130.6,  // Neptune
    275.3,  // Pluto
    17.0,   // Chiron
    160.0,  // Proserpina
    70.0,   // north node
    250.0,  // south node
    190.0,  // Selena
    222.0,  // Lilith
    143.0,  // lot of fortune
    300.0,  // cross of fate
    5.0,    21.0,  33.0, 57.0,  // Ceres, Pallas, Juno, Vesta
    80.0,   110.0, 170.0, 235.0, 265.0, 290.0, 320.0, 340.0,  // Cupido .. Poseidon
    185.0,  // Vertex
};

inline constexpr double kCusps[13] = {0, 10.0, 40.0, 68.0, 95.0, 125.0, 155.0, 190.0, 220.0, 248.0, 275.0, 305.0, 335.0};

inline int House_Of(const TCusps& cusps, double lon) {
  int house = 0;
  for (int i = 1; i <= 12; ++i) {
    const double a = cusps[i], b = cusps[i == 12 ? 1 : i + 1];
    if (b > a ? (lon >= a && lon < b) : (lon >= a || lon < b)) house = i;
  }
  return house;
}

struct TChart {
  TChartPoints points{};
  TCusps cusps{};
  TAspectMatrix aspects{};
};

// Sets the cell of two point numbers and its mirror.
inline void Set_Aspect(TAspectMatrix& m, int a, int b, int code, int phase) {
  m[a - 1][b - 1] = TAspectCell{static_cast<std::uint32_t>(code), static_cast<std::uint32_t>(phase)};
  m[b - 1][a - 1] = m[a - 1][b - 1];
}

// The chart, with the aspects of every pair of point numbers 1..43 that lies
// within 6 degrees of 0, 60, 90, 120, 180 or within 1.5 degrees of 30, 45,
// 135, 150 (phase: applying when the faster point is behind, else
// separating; exact within 0.05 degrees).
inline TChart Fixed_Chart() {
  TChart c;
  for (int i = 1; i <= 12; ++i) c.cusps[i] = kCusps[i];
  for (int p = 1; p <= 31; ++p) Set_Longitude(c.points[p - 1], kLongitudes[p], p == 3 ? -0.5 : 1.0 / p);
  for (int k = 1; k <= 12; ++k) Set_Longitude(c.points[kVertexEntry + k], kCusps[k], 0.0);
  for (int e = 0; e < 44; ++e) c.points[e].House = House_Of(c.cusps, c.points[e].Longitude);
  for (int e = 12; e <= 30; ++e) c.points[e].Declination = kNoDeclination;
  c.points[0].Declination = 6.2;
  c.points[1].Declination = -23.5;
  struct TTry {
    int code;
    double orb;
  };
  constexpr TTry tries[] = {{0, 6}, {30, 1.5}, {45, 1.5}, {60, 6}, {90, 6}, {120, 6}, {135, 1.5}, {150, 1.5}, {180, 6}};
  for (int a = 1; a <= 42; ++a) {
    for (int b = a + 1; b <= 43; ++b) {
      double s = std::fabs(c.points[a - 1].Longitude - c.points[b - 1].Longitude);
      if (s > 180) s = 360 - s;
      for (const TTry& t : tries) {
        const double d = std::fabs(s - t.code);
        if (d > t.orb) continue;
        const int phase = d < 0.05 ? kPhaseExact : (c.points[a - 1].Speed > c.points[b - 1].Speed ? 0 : 3);
        Set_Aspect(c.aspects, a, b, t.code, phase);
        break;
      }
    }
  }
  return c;
}

// Settings with the ten planets, Chiron, Proserpina, the north node, Lilith,
// the lot of fortune and the ascendant and MC shown, aspect kinds 1 and 2,
// and four distinct aspect colours.
inline TChartSettings Fixed_Settings(int chart_style = 0) {
  TChartSettings s;
  s.Chart_Style = chart_style;
  s.Aspect_Kinds = {0, 1, 1, 0, 0};
  for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 32, 41}) {
    s.Shown_Points[p] = 1;
    s.Shown_Point_Set.set(p);
  }
  for (int code : {0, 60, 90, 120, 180, 30, 45, 135, 150}) s.Shown_Aspect_Set.set(code);
  s.Aspect_Colours = {0, 0x008000, 0x0000FF, 0xFF0000, 0xFF00FF};
  s.Show_Degrees = 0;
  return s;
}

}  // namespace chart_fixture
