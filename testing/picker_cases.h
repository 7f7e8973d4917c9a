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

#include <QListWidget>

#include "numbers.h"
#include "stars.h"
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

// A star picker whose list `list` holds the shipped star list: it lists the
// 73 stars, and for every star the line of the star a conjunction table row
// names (in characters 4-18 of the line) sets K`key` + 1 to the number the report reads from that row.
inline void Expect_Star_Lines_Give_Report_Numbers(TTextPickerForm& picker, int list, int key) {
  QListWidget* lines = picker.List(list);
  ASSERT_EQ(lines->count(), kStarCount);
  TInData person{};
  person.LocalYear = 2000;
  for (int s = 1; s <= kStarCount; ++s) {
    TChartPoints points{};
    points[0].Longitude = Star_Longitude(s, person.LocalYear);  // the Sun on the star
    TStarTable table{};
    Star_Conjunctions(points, person, table);
    int rows = 0;
    for (int r = 1; r <= kStarRows && table[r][9] == "1"; ++r, ++rows) {
      const QString name = QString::fromStdString(table[r][4]).trimmed();
      int line = -1;
      for (int i = 0; i < lines->count() && line < 0; ++i)
        if (lines->item(i)->text().mid(3, 15).trimmed() == name) line = i;  // the name's columns
      ASSERT_GE(line, 0) << "no line names " << name.toStdString();
      picker.Click(list, line);
      EXPECT_EQ(picker.State().keys[static_cast<std::size_t>(key)], Str_To_Int(table[r][8]))
          << name.toStdString();
    }
    EXPECT_GE(rows, 1) << "star " << s;
  }
}

}  // namespace picker_test
