// The pages and grids of two charts with a chart without houses on either
// side. Each page names the cells that show the cusps and lots of its first
// chart and those of its second (a distance between the two belongs to
// both): a cell of a chart without houses stays empty, every other cell is
// filled, so that no check passes by printing nothing.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "houseless_charts.h"
#include "message_box.h"
#include "printed_text.h"
#include "printer.h"
#include "qt_test_app.h"

namespace two_chart_houseless {

struct TPair {
  std::string name;
  houseless::TCastChart first, second;
};

// Both charts cast at Moscow, the first at Murmansk, the second at Murmansk.
inline std::vector<TPair> Pairs() {
  const houseless::TCastChart moscow = houseless::Moscow_Chart(), murmansk = houseless::Murmansk_Chart();
  return {{"Moscow/Moscow", moscow, moscow}, {"Murmansk/Moscow", murmansk, moscow}, {"Moscow/Murmansk", moscow, murmansk}};
}

// Where a cell's text begins, in cm on a page or in pixels in a grid.
struct TAnchor {
  double x, y;
  friend bool operator<(const TAnchor& a, const TAnchor& b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
};

struct TCells {
  std::vector<TAnchor> first, second;
};

// The distance cells of a printed grid page of 43 rows and 31 columns whose
// first row stands at `first_row`: the rows of the cusps and lots of the
// second chart, and the lot columns of the first chart when the page sets
// the second against the first (`mutual`), else of the second. A page of
// one chart may leave a point against itself blank.
inline TCells Grid_Distance_Cells(double first_row, bool mutual, bool blank_diagonal) {
  const auto at = [&](int r, int k) { return TAnchor{2 + 0.55 * (k - 1) - 0.1, first_row + 0.52 * (r - 1) + 0.2}; };
  TCells cells;
  std::vector<TAnchor>& column_chart = mutual ? cells.first : cells.second;
  for (int r : houseless::Houseless_Entries())
    for (int k = 1; k <= 31; ++k)
      if (!blank_diagonal || r != k) cells.second.push_back(at(r, k));
  for (int r = 1; r <= 43; ++r)
    for (int k : {17, 18})
      if (!blank_diagonal || r != k) column_chart.push_back(at(r, k));
  return cells;
}

// Whether each cell must stay empty for the pair: the cells of a chart
// without houses.
inline std::map<TAnchor, bool> Expected_Empty(const TCells& cells, const TPair& pair) {
  std::map<TAnchor, bool> empty;
  for (const TAnchor& a : cells.first) empty[a] = empty[a] || !pair.first.houses;
  for (const TAnchor& a : cells.second) empty[a] = empty[a] || !pair.second.houses;
  return empty;
}

// The check: nothing but blanks in an empty cell, a text in a filled one.
// `text_at` gives a cell's text.
inline void Expect_Cells(const std::function<QString(const TAnchor&)>& text_at, const TCells& cells,
                         const TPair& pair) {
  for (const auto& [a, empty] : Expected_Empty(cells, pair))
    houseless::Expect_Cell(text_at(a), !empty,
                           pair.name + " at (" + std::to_string(a.x) + ", " + std::to_string(a.y) + ")");
}

// On a printed page, the text at a cell's corner.
inline void Expect_Printed_Cells(const TRecordingPrinter& printer, const TCells& cells, const TPair& pair) {
  Expect_Cells([&](const TAnchor& a) { return printed_text::Text_Or_Empty(printer, a.x, a.y); }, cells, pair);
}

// One printed page of two charts: how it prints for a pair, and its cells.
struct TPageCase {
  std::string name;
  std::function<bool(const TPair&)> print;
  std::function<TCells()> cells;
};

// Every page printed for every pair, each checked on its cells.
inline void Expect_Pages(TRecordingPrinter& printer, const std::vector<TPageCase>& cases) {
  const std::vector<TPair> pairs = Pairs();
  EXPECT_TRUE(pairs[0].first.houses);
  EXPECT_FALSE(pairs[1].first.houses);
  for (const TPageCase& c : cases) {
    for (const TPair& pair : pairs) {
      SCOPED_TRACE(c.name + ", " + pair.name);
      printer.Clear();
      ASSERT_TRUE(c.print(pair));
      Expect_Printed_Cells(printer, c.cells(), pair);
    }
  }
}

// The pages' tests: a fresh program state whose settings show every point
// and aspect, the recording printer, and "No" to every question (the star
// page after an ephemeris page).
class TPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    TChartSettings& s = Mainvar7().Settings;
    for (int p = 1; p <= 43; ++p) s.Shown_Point_Set.set(static_cast<std::size_t>(p));
    for (int code : {0, 30, 45, 60, 90, 120, 135, 150, 180}) s.Shown_Aspect_Set.set(static_cast<std::size_t>(code));
    messages.default_answer = TMsgAnswer::No;
  }

  TRecordingPrinter printer;
  TMessageRecorder messages;
};

}  // namespace two_chart_houseless
