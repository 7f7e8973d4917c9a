// The cells of the pages and grids of one chart that show what a chart
// without houses does not have: the cusps, the lots, the distances and
// midpoints taken from them, the house numbers and the statistics by house.
// A builder's probes are read on the chart of Murmansk, where every one must
// be empty, and on the chart of Moscow, where every one must be filled (so
// that no check passes by printing nothing).
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "grid_cells.h"
#include "houseless_charts.h"
#include "printed_text.h"

namespace houseless {

// One cell: where it is, and what stands there.
struct TProbe {
  std::string where;
  QString text;
};
using TProbes = std::vector<TProbe>;

// The entries 1..43 (point numbers) whose rows and columns a chart without
// houses leaves empty: the lots of fortune and fate and the twelve cusps.
inline std::vector<int> Houseless_Entries() {
  std::vector<int> out{17, 18};
  for (int n = 32; n <= 43; ++n) out.push_back(n);
  return out;
}

// What a page put at (x, y), empty when nothing.
inline QString Printed_At(const TRecordingPrinter& printer, double x, double y) {
  return printed_text::Text_Or_Empty(printer, x, y);
}

// Every text of a grid cell.
inline QString Cell_Text(const TCellContent& c) {
  QString all;
  for (const TCellText& t : c.texts) all += t.text;
  return all;
}

// Chart 1 and Person_1 of the program's state from `chart`, with every point
// and aspect shown.
inline void Load_Chart_1(const TCastChart& chart) {
  TMainvar7& v = Mainvar7();
  v.Charts[1] = chart.slot;
  v.Person_1 = chart.person;
  v.Settings = Chart_Settings();
  v.Settings.Shown_Point_Set.set();
  v.Settings.Shown_Aspect_Set.set();
}

// Every probe empty (`filled` false) or every probe filled; blanks count as
// empty.
inline void Expect_Probes(const std::string& builder, const TProbes& probes, bool filled) {
  EXPECT_FALSE(probes.empty()) << builder;
  for (const TProbe& p : probes) {
    const bool empty = p.text.trimmed().isEmpty();
    if (filled)
      EXPECT_FALSE(empty) << builder << ", " << p.where << ": nothing for the chart with houses";
    else
      EXPECT_TRUE(empty) << builder << ", " << p.where << ": \"" << p.text.toStdString() << "\"";
  }
}

// One page or grid builder: its name, and its probes read on the chart the
// program's state holds.
struct TBuilderCase {
  const char* name;
  TProbes (*probes)();
};

// Each builder on the chart of Murmansk (every probe empty), then on the
// chart of Moscow (every probe filled); `load` puts a chart into a fresh
// program state.
inline void Expect_Builders(const std::vector<TBuilderCase>& builders, void (*load)(const TCastChart&)) {
  const TCastChart moscow = Moscow_Chart(), murmansk = Murmansk_Chart();
  ASSERT_TRUE(moscow.houses);
  ASSERT_FALSE(murmansk.houses);
  for (const TBuilderCase& c : builders) {
    for (const TCastChart* chart : {&murmansk, &moscow}) {
      Reset_Mainvar7();
      load(*chart);
      Expect_Probes(std::string(c.name) + (chart->houses ? " (Moscow)" : " (Murmansk)"), c.probes(), chart->houses);
    }
  }
  Reset_Mainvar7();
}

}  // namespace houseless
