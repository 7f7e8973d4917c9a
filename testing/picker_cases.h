// Tables of cases for an interpreter's text pickers (header only): the
// clicks made in a picker's lists and the keys and file they lead to, or the
// choices that lead nowhere (and the window's own message, where it has one);
// where the lists of a shown picker stand, and the words of its heading.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLabel>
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

// The list of the picker that sets key `key` (0..6); -1 when none does.
inline int List_Of_Key(const TTextPickerTable& table, int key) {
  for (std::size_t i = 0; i < table.lists.size(); ++i)
    if (table.lists[i].kind == TPickKind::Value && table.lists[i].key == key) return static_cast<int>(i);
  return -1;
}

// Where list `list` stands on the picker: left and right edges, in the
// picker's coordinates.
inline std::pair<int, int> List_Span(TTextPickerForm& picker, int list) {
  const QListWidget* l = picker.List(list);
  const int left = l->mapTo(&picker, QPoint(0, 0)).x();
  return {left, left + l->width()};
}

// Where `word` is drawn in the label of the picker's heading that holds it:
// left and right edges in the picker's coordinates ({0, 0} when no label
// holds it). A label holds one piece of the heading, or the pieces from one
// to the last together where the heading has more pieces than lists.
inline std::pair<int, int> Heading_Word_Span(TTextPickerForm& picker, const QString& word) {
  const QStringList& heading = picker.Table().heading;
  QStringList texts = heading;
  for (int k = 0; k < heading.size(); ++k) texts << heading.mid(k).join(QString());
  for (const QString& text : texts) {
    const int at = text.indexOf(word);
    if (at < 0) continue;
    for (const QLabel* label : picker.findChildren<QLabel*>()) {
      if (label->text() != text) continue;
      const QFontMetrics metrics = label->fontMetrics();
      const int left = label->mapTo(&picker, label->contentsRect().topLeft()).x() +
                       metrics.horizontalAdvance(text.left(at));
      return {left, left + metrics.horizontalAdvance(word)};
    }
  }
  return {0, 0};
}

struct THeadingWord {
  const char* word;
  int key;  // the key of the list the word names
};

// Each word of `words` stands in the shown picker's heading over the list of
// its key.
inline void Expect_Heading_Words_Over_Lists(TTextPickerForm& picker, const std::vector<THeadingWord>& words) {
  for (const THeadingWord& w : words) {
    const int list = List_Of_Key(picker.Table(), w.key);
    ASSERT_GE(list, 0) << w.word;
    const auto [w0, w1] = Heading_Word_Span(picker, QString::fromUtf8(w.word));
    const auto [x0, x1] = List_Span(picker, list);
    EXPECT_LT(w0, w1) << w.word;
    EXPECT_GE(w0, x0) << w.word;
    EXPECT_LE(w1, x1) << w.word;
  }
}

// The picker shown, at its own size and then at its minimum size: the
// aspect list (the one that sets K4) stands between the point lists that
// set K3 (left) and K7 (right), and each word of `words` stands in the
// heading over the list of its key. ORVALIS_SCREENSHOTS=<folder> keeps the
// pictures of both sizes to look at, named after `name`.
inline void Expect_Aspect_List_Between_Points(TTextPickerForm& picker, const char* name,
                                              const std::vector<THeadingWord>& words = {}) {
  SCOPED_TRACE(name);
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  const TTextPickerTable& t = picker.Table();
  const int left = List_Of_Key(t, 2), aspects = List_Of_Key(t, 3), right = List_Of_Key(t, 6);
  ASSERT_GE(left, 0);
  ASSERT_GE(aspects, 0);
  ASSERT_GE(right, 0);
  picker.show();
  QApplication::processEvents();
  for (const bool minimum : {false, true}) {
    if (minimum) {
      picker.resize(1, 1);  // held at the minimum the layout allows
      QApplication::processEvents();
    }
    const char* size = minimum ? "min" : "own";
    SCOPED_TRACE(std::string(size) + " size " + std::to_string(picker.width()) + "x" + std::to_string(picker.height()));
    if (!shots.isEmpty())
      picker.grab().save(shots + QStringLiteral("/%1_%2.png").arg(QString::fromUtf8(name), QString::fromLatin1(size)));
    const auto [l0, l1] = List_Span(picker, left);
    const auto [a0, a1] = List_Span(picker, aspects);
    const auto [r0, r1] = List_Span(picker, right);
    EXPECT_LE(l1, a0) << picker.windowTitle().toStdString();
    EXPECT_LE(a1, r0) << picker.windowTitle().toStdString();
    Expect_Heading_Words_Over_Lists(picker, words);
  }
  picker.hide();
}

}  // namespace picker_test
