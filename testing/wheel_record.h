// Reading a double wheel back from the record of its drawing: which part of
// the wheel each line and dot belongs to (either chart's cusps or points, or
// the chords), the order in which the parts were drawn, what was drawn for
// each point, and the chords with their colours.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "canvas_record.h"
#include "chart_houses.h"
#include "double_wheel.h"
#include "paint_types.h"

// A fixture of the wheels' tests: two charts 80 degrees apart, Mars
// retrograde in both, one cross trine (inner Sun - outer Mars) and no aspect
// within the inner chart.
struct TWheelCharts {
  TChartPoints inner{}, outer{};
  TCusps inner_cusps{}, outer_cusps{};
  TAspectMatrix own{}, cross{};
  TWheelCharts() {
    const auto place = [](TChartPoint& p, double lon) {
      p.Longitude = lon;
      Set_Degree_Fields(p);
    };
    for (int k = 1; k <= 12; ++k) {
      inner_cusps[k] = std::fmod(100.0 + 30 * (k - 1), 360.0);
      outer_cusps[k] = std::fmod(180.0 + 30 * (k - 1), 360.0);
      place(inner[kVertexEntry + k], inner_cusps[k]);
      place(outer[kVertexEntry + k], outer_cusps[k]);
    }
    for (int p = 0; p < 31; ++p) {
      place(inner[p], std::fmod(5.0 + 11.3 * p, 360.0));
      place(outer[p], std::fmod(85.0 + 11.3 * p, 360.0));
    }
    inner[4].Speed = outer[4].Speed = -0.2;
    for (auto& row : own)
      for (auto& cell : row) cell.AspectIndex = kNoAspect;
    cross = own;
    cross[0][4].AspectIndex = 120;
  }
};

// The radii of a double wheel on a picture, as the wheel computes them.
struct TWheelRadii {
  double cx = 0, cy = 0;
  int zodiac_inner = 0, outer_inner = 0, inner_outer = 0, cusp_from = 0, chord = 0;
};

inline TWheelRadii Wheel_Radii(const TDoubleWheelGeometry& g, int width, int height) {
  const auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  TWheelRadii r;
  r.cx = round(width / 2.0);
  r.cy = round(height / 2.0);
  const int half = round(std::min(width, height) / 2.0);  // radii from half the smaller side
  r.zodiac_inner = round(g.zodiac_inner * half);
  r.outer_inner = round(g.outer_inner * half);
  r.inner_outer = round(g.inner_outer * half);
  r.cusp_from = round((g.inner_cusp_from < 0 ? g.inner_outer : g.inner_cusp_from) * half);
  r.chord = round(g.aspect_circle * half) - g.chord_inset;
  return r;
}

inline constexpr const char* kOuterCusps = "outer cusps";
inline constexpr const char* kInnerCusps = "inner cusps";
inline constexpr const char* kOuterPoints = "outer points";
inline constexpr const char* kInnerPoints = "inner points";
inline constexpr const char* kChords = "chords";

// The part an op belongs to: a cusp line of either chart, a point's dot of
// either chart, a chord; empty for anything else (signs, numerals, glyphs,
// marks).
inline std::string Wheel_Part_Of(const TDrawOp& op, const TDoubleWheelGeometry& g, const TWheelRadii& r) {
  const auto near = [](double a, double b) { return std::fabs(a - b) <= 1.6; };
  if (op.kind == TDrawKind::Line) {
    const TPolar p1 = Polar_Of(op.line.p1(), r.cx, r.cy), p2 = Polar_Of(op.line.p2(), r.cx, r.cy);
    const bool radial = Same_Angle(p1.a, p2.a) && std::fabs(p1.r - p2.r) > 2;
    const auto spans = [&](int a, int b) {
      return (near(p1.r, a) && near(p2.r, b)) || (near(p1.r, b) && near(p2.r, a));
    };
    if (radial && op.pen == To_QColor(g.cusp_line_colour)) {
      if (spans(r.outer_inner, r.zodiac_inner)) return kOuterCusps;
      if (spans(r.cusp_from, r.outer_inner) || spans(r.zodiac_inner, r.zodiac_inner + 8)) return kInnerCusps;
    }
    if (!radial && near(p1.r, r.chord) && near(p2.r, r.chord)) return kChords;
    return {};
  }
  if (op.kind == TDrawKind::Ellipse) {
    // The canvas draws a dot of radius d in a box 2d - 1 pixels wide.
    const double at = Polar_Of(op.rect.center(), r.cx, r.cy).r;
    const auto dot = [&](int d, TColor colour, int radius) {
      return std::lround(op.rect.width()) == 2 * d - 1 && op.brush == To_QColor(colour) && near(at, radius);
    };
    if (dot(g.outer_dot, g.outer_dot_colour.value_or(g.outer_colour), r.outer_inner + g.outer_dot_shift))
      return kOuterPoints;
    if (dot(g.inner_dot, g.inner_dot_colour.value_or(g.inner_colour), r.inner_outer + g.inner_dot_shift))
      return kInnerPoints;
  }
  return {};
}

// The parts in the order they were drawn, each run of ops of one part once.
inline std::vector<std::string> Wheel_Parts_In_Order(const std::vector<TDrawOp>& ops, const TDoubleWheelGeometry& g,
                                                     const TWheelRadii& r) {
  std::vector<std::string> order;
  for (const TDrawOp& op : ops) {
    const std::string part = Wheel_Part_Of(op, g, r);
    if (!part.empty() && (order.empty() || order.back() != part)) order.push_back(part);
  }
  return order;
}

// What was drawn for each point of a chart (`part`: kOuterPoints or
// kInnerPoints), in order: its dot and the bitmaps (glyph, degree,
// retrograde mark) that follow the dot before the next dot or part.
struct TPointDrawing {
  TDrawOp dot;
  std::vector<TDrawOp> bitmaps;
};
inline std::vector<TPointDrawing> Point_Drawings(const std::vector<TDrawOp>& ops, const TDoubleWheelGeometry& g,
                                                 const TWheelRadii& r, const std::string& part) {
  std::vector<TPointDrawing> points;
  bool open = false;
  for (const TDrawOp& op : ops) {
    const std::string of = Wheel_Part_Of(op, g, r);
    if (of == part) {
      points.push_back({op, {}});
      open = true;
    } else if (!of.empty()) {
      open = false;
    } else if (open && op.kind == TDrawKind::Bitmap) {
      points.back().bitmaps.push_back(op);
    }
  }
  return points;
}

// The bitmaps (numerals, degrees, glyphs) drawn within a part: those that
// follow an op of `part` before an op of any other part.
inline std::vector<TDrawOp> Part_Bitmaps(const std::vector<TDrawOp>& ops, const TDoubleWheelGeometry& g,
                                         const TWheelRadii& r, const std::string& part) {
  std::vector<TDrawOp> bitmaps;
  bool open = false;
  for (const TDrawOp& op : ops) {
    const std::string of = Wheel_Part_Of(op, g, r);
    if (!of.empty()) open = of == part;
    else if (open && op.kind == TDrawKind::Bitmap) bitmaps.push_back(op);
  }
  return bitmaps;
}

// A bitmap's text in the given colour: its darkest pixel within a few
// steps of the colour in every channel (the smoothing of a thin glyph may
// keep even its darkest pixel a little off the colour).
inline bool Ink_Is(const TDrawOp& bitmap, TColor colour) {
  const QColor want = To_QColor(colour);
  return std::abs(bitmap.ink.red() - want.red()) <= 40 && std::abs(bitmap.ink.green() - want.green()) <= 40 &&
         std::abs(bitmap.ink.blue() - want.blue()) <= 40;
}

// The chords in drawn order.
inline std::vector<TDrawOp> Wheel_Chords(const std::vector<TDrawOp>& ops, const TDoubleWheelGeometry& g,
                                         const TWheelRadii& r) {
  std::vector<TDrawOp> chords;
  for (const TDrawOp& op : ops)
    if (Wheel_Part_Of(op, g, r) == kChords) chords.push_back(op);
  return chords;
}
