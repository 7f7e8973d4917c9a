// Two charts of one moment for the tests of what a chart without houses
// shows: one cast at Moscow (55°45′ N), with houses, and one at Murmansk
// (68°58′ N), above the latitude where the quadrant systems are refused, so
// its Placidus houses are never cast. A page or grid checked on both shows
// its cusp and lot cells filled for the first and empty for the second
// (Expect_Cell).
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "chart.h"
#include "chart_test_support.h"
#include "mainvar7.h"
#include "notifier.h"

namespace houseless {

inline constexpr int kPlacidus = 0;

// The entries 1..43 (point numbers) whose rows and columns a chart without
// houses leaves empty: the lots of fortune and fate and the twelve cusps.
inline std::vector<int> Houseless_Entries() {
  std::vector<int> out{17, 18};
  for (int n = 32; n <= 43; ++n) out.push_back(n);
  return out;
}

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

// A cell's text: some where the chart it shows has houses (`filled`), else
// nothing but blanks.
inline void Expect_Cell(const QString& text, bool filled, const std::string& where) {
  if (filled)
    EXPECT_FALSE(text.trimmed().isEmpty()) << where << ": nothing for a chart with houses";
  else
    EXPECT_TRUE(text.trimmed().isEmpty()) << where << ": \"" << text.toStdString() << "\"";
}

}  // namespace houseless
