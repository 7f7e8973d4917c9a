// The cells of the pages and grids of one chart that show what a chart
// without houses does not have: the cusps, the lots, the distances and
// midpoints taken from them, the house numbers and the statistics by house.
// A builder's probes are read on the chart of Murmansk, where every one must
// be empty, and on the chart of Moscow, where every one must be filled (so
// that no check passes by printing nothing).
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "grid_cells.h"
#include "houseless_charts.h"
#include "message_box.h"
#include "printed_text.h"
#include "printer.h"

namespace houseless {

// One cell: where it is, and what stands there.
struct TProbe {
  std::string where;
  QString text;
};
using TProbes = std::vector<TProbe>;

// "what n", to name a probe by its row or column.
inline std::string Row(const char* what, int n) { return std::string(what) + " " + std::to_string(n); }

// A page printed on a recording printer (questions answered "No").
struct TPrinted {
  TRecordingPrinter printer;
  explicit TPrinted(const std::function<bool()>& print) {
    TMessageRecorder messages;
    messages.default_answer = TMsgAnswer::No;
    EXPECT_TRUE(print());
  }
  // What the page put at (x, y), empty when nothing.
  QString At(double x, double y) const { return printed_text::Text_Or_Empty(printer, x, y); }
};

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

// Every probe empty (`filled` false) or every probe filled.
inline void Expect_Probes(const std::string& builder, const TProbes& probes, bool filled) {
  EXPECT_FALSE(probes.empty()) << builder;
  for (const TProbe& p : probes) Expect_Cell(p.text, filled, builder + ", " + p.where);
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
