// Tables of cases for an interpreter's text pickers (header only): the
// clicks made in a picker's lists and the keys and file they lead to, or the
// missing choices the picker names.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "text_picker.h"

namespace picker_test {

using TClicks = std::vector<std::pair<int, int>>;  // (list, item) in order
using TTableOf = std::function<TTextPickerTable(int picker)>;

struct TPickCase {
  int picker;
  TClicks clicks;
  TTextKeys keys;
  const char* file;  // below the table's folder
};

struct TMissingCase {
  int picker;
  TClicks clicks;
  const char* missing;
};

// The result of the clicks in `table`; a list of numbered lines read from a
// file gets forty lines "01 строка".. in place of the file.
inline TPickResult Pick_In(TTextPickerTable table, const TClicks& clicks) {
  for (auto& l : table.lists)
    if (l.kind == TPickKind::Line_Number && l.items.isEmpty())
      for (int i = 1; i <= 40; ++i) l.items << QStringLiteral("%1 строка").arg(i, 2, 10, QLatin1Char('0'));
  TPickState state;
  state.Clear(table.lists.size());
  for (const auto& [list, item] : clicks) Pick_Item(table, state, list, item);
  return Pick_Result(table, state);
}

// Every case picks its keys and its file in `folder`.
inline void Expect_Keys_And_Files(const TTableOf& table, const std::string& folder,
                                  const std::vector<TPickCase>& cases) {
  for (const TPickCase& c : cases) {
    const TPickResult r = Pick_In(table(c.picker), c.clicks);
    ASSERT_TRUE(r.ok) << c.picker << ": " << r.missing.toStdString();
    EXPECT_EQ(r.keys, c.keys) << c.picker << " " << c.file;
    EXPECT_EQ(r.file, folder + c.file) << c.picker;
  }
}

// Every case fails, naming what is missing: the whole message when `exact`,
// otherwise a part of it.
inline void Expect_Missing(const TTableOf& table, const std::vector<TMissingCase>& cases, bool exact) {
  for (const TMissingCase& c : cases) {
    const TPickResult r = Pick_In(table(c.picker), c.clicks);
    EXPECT_FALSE(r.ok) << c.picker;
    if (exact)
      EXPECT_EQ(r.missing.toStdString(), c.missing) << c.picker;
    else
      EXPECT_TRUE(r.missing.contains(QString::fromUtf8(c.missing))) << c.picker << ": " << r.missing.toStdString();
  }
}

}  // namespace picker_test
