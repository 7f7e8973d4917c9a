// Tables of cases for an interpreter's text pickers (header only): the
// clicks made in a picker's lists and the keys and file they lead to, or the
// choices that lead nowhere (and the window's own message, where it has one).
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

struct TRefusedCase {
  int picker;
  TClicks clicks;
  const char* message = "";  // what the window says; most say nothing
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
    ASSERT_TRUE(r.ok) << c.picker << " " << c.file;
    EXPECT_EQ(r.keys, c.keys) << c.picker << " " << c.file;
    EXPECT_EQ(r.file, folder + c.file) << c.picker;
  }
}

// Every case leads to no record: "Редактировать" does nothing, and says
// only the window's own message, byte for byte.
inline void Expect_Refused(const TTableOf& table, const std::vector<TRefusedCase>& cases) {
  for (const TRefusedCase& c : cases) {
    const TPickResult r = Pick_In(table(c.picker), c.clicks);
    EXPECT_FALSE(r.ok) << c.picker;
    EXPECT_EQ(r.message.toStdString(), c.message) << c.picker;
  }
}

}  // namespace picker_test
