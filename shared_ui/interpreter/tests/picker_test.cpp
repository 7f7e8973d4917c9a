// The picker kit: the adjustments a table holds (the kit's and a program's
// own), the order in which they run, and the kinds of list click.
#include <gtest/gtest.h>

#include "qt_test_app.h"
#include "message_box.h"
#include "text_picker.h"

namespace {

TPickList Value_List(int items, int first_value, int key, bool required) {
  TPickList l;
  for (int i = 0; i < items; ++i) {
    l.items << QStringLiteral("пункт %1").arg(i + 1);
    l.values.push_back(first_value + i);
  }
  l.key = key;
  l.required = required;
  return l;
}

TPickResult Pick_Clicks(const TTextPickerTable& table, std::initializer_list<std::pair<int, int>> clicks) {
  TPickState state;
  state.Clear(table.lists.size());
  for (const auto& [list, item] : clicks) Pick_Item(table, state, list, item);
  return Pick_Result(table, state);
}

// The opposite house or sign, counted round the circle independently of the kit.
int Opposite_Of(int n) { return (n - 1 + 6) % 12 + 1; }

}  // namespace

TEST(PickAdjustments, SouthNodeBecomesTheNorthNodeOfTheOppositeHouseOrSign) {
  for (int mirror : {0, 1}) {
    for (int n = 1; n <= 12; ++n) {
      TTextKeys k{};
      k[2] = 14;
      k[static_cast<std::size_t>(mirror)] = n;
      EXPECT_FALSE(Adjust_South_Node(2, mirror)(k).refused);
      EXPECT_EQ(k[2], 13);
      EXPECT_EQ(k[static_cast<std::size_t>(mirror)], Opposite_Of(n)) << "key " << mirror << " value " << n;
    }
  }
  // Any other point stays as it is, and so does its house.
  TTextKeys k{5, 0, 7, 0, 0, 0, 0};
  Adjust_South_Node(2, 0)(k);
  EXPECT_EQ(k, (TTextKeys{5, 0, 7, 0, 0, 0, 0}));
  // Without a mirror key only the point changes.
  k = {5, 0, 14, 0, 0, 0, 0};
  Adjust_South_Node(2)(k);
  EXPECT_EQ(k, (TTextKeys{5, 0, 13, 0, 0, 0, 0}));
}

TEST(PickAdjustments, PointPairAndCodes) {
  const struct {
    TTextKeys in;
    TTextKeys out;
    bool refused;
  } pairs[] = {
      {{0, 0, 5, 90, 0, 0, 1}, {0, 0, 1, 90, 0, 0, 5}, false},  // exchanged: the lower point first
      {{0, 0, 1, 90, 0, 0, 5}, {0, 0, 1, 90, 0, 0, 5}, false},
      {{0, 0, 4, 90, 0, 0, 4}, {0, 0, 4, 90, 0, 0, 4}, true},   // the same point twice
  };
  for (const auto& c : pairs) {
    TTextKeys k = c.in;
    const TPickVerdict verdict = Adjust_Point_Pair(2, 6)(k);
    EXPECT_EQ(verdict.refused, c.refused);
    EXPECT_TRUE(verdict.message.isEmpty());  // the pickers refuse it silently
    EXPECT_EQ(k, c.out);
  }
  const auto codes = Adjust_Codes(3, {0, 60, 90, 120, 180});
  const int expected[] = {0, 0, 60, 90, 120, 180, 6, -1};  // item numbers 0..5, then values outside 1..5 stay
  const int given[] = {0, 1, 2, 3, 4, 5, 6, -1};
  for (int i = 0; i < 8; ++i) {
    TTextKeys k{};
    k[3] = given[i];
    codes(k);
    EXPECT_EQ(k[3], expected[i]) << given[i];
  }
}

// A relationship picker adds its own adjustment before the kit's: the point
// lists skip the south node (a number above 13 is raised by one), then the
// pair is ordered and the aspect item becomes its code.
TEST(PickAdjustments, AProgramsOwnAdjustmentRunsInTheTablesOrder) {
  Test_App();
  TTextPickerTable table;
  table.lists.push_back(Value_List(17, 1, 2, true));
  table.lists.push_back(Value_List(16, 2, 6, true));
  table.lists.push_back(Value_List(5, 1, 3, true));
  const TPickAdjust skip_south_node = [](TTextKeys& k) {
    for (int key : {2, 6})
      if (k[static_cast<std::size_t>(key)] > 13) ++k[static_cast<std::size_t>(key)];
    return Choice_Stands();
  };
  table.adjust = {skip_south_node, Adjust_Point_Pair(2, 6), Adjust_Codes(3, {0, 60, 90, 120, 180})};
  table.file_name = [](const TTextKeys& k, const std::string&) { return "A" + std::to_string(k[2]) + ".doc"; };
  table.folder = "T_C_MF\\";
  // The cross of fate (item 17, point 18), the Moon and a trine.
  TPickResult r = Pick_Clicks(table, {{0, 16}, {1, 0}, {2, 3}});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.keys, (TTextKeys{0, 0, 2, 120, 0, 0, 18}));
  EXPECT_EQ(r.file, "T_C_MF\\A2.doc");
  // Point 13 on both sides is refused by the pair check after the raise.
  r = Pick_Clicks(table, {{0, 12}, {1, 11}, {2, 0}});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.message.isEmpty());
}

// A choice missing is no choice: the adjustments do not run and nothing is
// said. A refusal carries the program's own message, or none.
TEST(PickAdjustments, MissingChoicesComeFirstAndStopTheAdjustments) {
  Test_App();
  int runs = 0;
  TTextPickerTable table;
  table.lists.push_back(Value_List(3, 1, 0, true));
  table.lists.push_back(Value_List(3, 1, 1, false));
  table.adjust = {[&runs](TTextKeys& k) {
                    ++runs;
                    return k[0] == 1 ? Refuse_Choice(QStringLiteral("  Свой отказ!  ")) : Refuse_Choice();
                  },
                  [&runs](TTextKeys&) {
                    runs += 100;  // never reached after a refusal
                    return Choice_Stands();
                  }};
  TPickResult r = Pick_Clicks(table, {{1, 2}});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.message.isEmpty());
  EXPECT_EQ(runs, 0);
  r = Pick_Clicks(table, {{0, 0}});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, QStringLiteral("  Свой отказ!  "));
  EXPECT_EQ(runs, 1);
  r = Pick_Clicks(table, {{0, 1}});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.message.isEmpty());
  EXPECT_EQ(runs, 2);
}

// A heading is cut before each group of its words, the blanks staying with
// the group before them; blanks inside a group do not cut it.
TEST(HeadingPieces, EachGroupOfWordsAPiece) {
  const struct {
    const char* heading;
    std::vector<const char*> pieces;
  } cases[] = {
      {"  Планеты соляра                        в аспекте                   с планетами радикса ",
       {"  Планеты соляра                        ", "в аспекте                   ", "с планетами радикса "}},
      {"Планеты композита                     в аспекте", {"Планеты композита                     ", "в аспекте"}},
      {"с планетами мужчины", {"с планетами мужчины"}},
      {"   Дома ", {"   Дома "}},
  };
  for (const auto& c : cases) {
    QStringList pieces;
    for (const char* p : c.pieces) pieces << QString::fromUtf8(p);
    EXPECT_EQ(Heading_Pieces(QString::fromUtf8(c.heading)), pieces) << c.heading;
  }
}

TEST(PickClicks, HouseOrSignLineNumberAndClearingLists) {
  Test_App();
  TMessageRecorder messages;
  TTextPickerTable table;
  TPickList where;
  for (int i = 0; i < 24; ++i) where.items << QStringLiteral("%1").arg(i);
  where.kind = TPickKind::House_Or_Sign;
  table.lists.push_back(where);
  TPickList lines;
  lines.items << QStringLiteral("07 седьмая") << QStringLiteral("без номера");
  lines.kind = TPickKind::Line_Number;
  lines.key = 6;
  lines.required = true;
  table.lists.push_back(lines);
  TPickList reset = Value_List(2, 1, 4, false);
  reset.clears_keys = true;
  table.lists.push_back(reset);
  table.file_name = [](const TTextKeys&, const std::string&) { return std::string("F.DOC"); };

  // A sign after a house clears the house, and a house after a sign the sign.
  TPickResult r = Pick_Clicks(table, {{0, 3}, {0, 14}, {1, 0}});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.keys, (TTextKeys{0, 3, 0, 0, 0, 0, 7}));
  r = Pick_Clicks(table, {{0, 14}, {0, 11}, {1, 0}});
  EXPECT_EQ(r.keys, (TTextKeys{12, 0, 0, 0, 0, 0, 7}));
  // A line without a number is no choice, and the user is told.
  r = Pick_Clicks(table, {{1, 1}});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(messages.Contains(QStringLiteral("без номера")));
  // A list that clears the keys forgets the choices made before it.
  r = Pick_Clicks(table, {{0, 3}, {1, 0}, {2, 1}});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.keys, (TTextKeys{0, 0, 0, 0, 2, 0, 0}));
}
