// Two charts of one moment for the tests of what a chart without houses
// shows: one cast at Moscow (55°45′ N), with houses, and one at Murmansk
// (68°58′ N), above the latitude where the quadrant systems are refused, so
// its Placidus houses are never cast. A page or grid checked on both shows
// its cusp and lot cells filled for the first and empty for the second.
#pragma once

#include <string>

#include "chart.h"
#include "chart_test_support.h"
#include "mainvar7.h"
#include "notifier.h"

namespace houseless {

inline constexpr int kPlacidus = 0;

// The person of chart_test::Moscow_1990_Person born at the same moment at
// Murmansk.
inline TInData Murmansk_1990_Person(const std::string& sex = "M") {
  TInData p = chart_test::Moscow_1990_Person(sex);
  p.PlaceName = "Мурманск";
  p.Coords = chart_test::Place(33, 5, true, 68, 58, true);
  return p;
}

// Settings with one orb of 6 degrees for every point and aspect, so that
// both charts have aspects to draw.
inline TChartSettings Chart_Settings() { return chart_test::Uniform_Orbs(6.0); }

// A chart of `person` in Placidus; `houses` tells whether its houses were
// cast. The refusal's message is recorded, not shown.
struct TCastChart {
  TInData person;
  TChartSlot slot;
  bool houses = false;
};

inline TCastChart Cast(const TInData& person, int system = kPlacidus) {
  TCastChart c;
  c.person = person;
  TNoticeRecorder quiet;
  c.houses = Compute_Chart(person, system, Chart_Settings(), c.slot);
  return c;
}

inline TCastChart Moscow_Chart() { return Cast(chart_test::Moscow_1990_Person()); }
inline TCastChart Murmansk_Chart() { return Cast(Murmansk_1990_Person()); }

}  // namespace houseless
