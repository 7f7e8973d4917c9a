// The composite interpreter's pickers lead to the records the report asks
// for; the settings window of each type keeps to the type's file and
// writes it on " Установить" only where the type says so.
#include "composite_interpreter.h"
#include "qt_text.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "picker_cases.h"
#include "qt_test_app.h"

namespace {

struct TPickCase {
  const char* name;
  int picker;
  std::vector<std::pair<int, int>> clicks;  // (list, item) in order
  TTextKeys keys;
  std::string file;
};

TEST(CompositePickers, ChoicesGiveTheReportsKeysAndFiles) {
  const TRelationType& np = *Find_Relation_Type("NP");
  const TPickCase cases[] = {
      // Крест Судьбы (item 17 of the first list, point 18), Луна, Тригон.
      {"aspects", 5, {{0, 16}, {2, 0}, {1, 3}}, {0, 0, 2, 120, 0, 0, 18}, "T_C_NP\\A2.doc"},
      // The Moon and the north node, the first after the second: the lower
      // point first, the node keeps its number.
      {"aspects, node", 5, {{0, 12}, {2, 0}, {1, 0}}, {0, 0, 2, 0, 0, 0, 13}, "T_C_NP\\A2.doc"},
      // Past the node the numbers skip the south node: Белая Луна is 15.
      {"aspects, after the node", 5, {{0, 13}, {2, 11}, {1, 4}}, {0, 0, 13, 180, 0, 0, 15}, "T_C_NP\\A13.doc"},
      // The partner's Sun in house V (left list), the composite's in IX (right).
      {"sun of B", 0, {{0, 4}, {1, 8}, {2, 1}}, {9, 0, 1, 0, 5, 0, 1}, "T_C_NP\\1_D_F.doc"},
      {"sun of A", 0, {{0, 4}, {1, 8}}, {9, 0, 1, 0, 5, 0, 1}, "T_C_NP\\1_D_M.doc"},
      {"almuten", 13, {{0, 2}, {1, 6}}, {3, 0, 0, 0, 7, 0, 0}, "T_C_NP\\AL3_D.doc"},
      // A house after a sign: the house record.
      {"asteroid", 10, {{0, 0}, {1, 14}, {1, 4}}, {5, 0, 19, 0, 0, 0, 0}, "T_C_NP\\19_D.doc"},
      {"asteroid sign", 10, {{0, 3}, {1, 4}, {1, 14}}, {0, 3, 22, 0, 0, 0, 0}, "T_C_NP\\22_Z.doc"},
      {"points in houses", 1, {{0, 0}, {1, 11}}, {12, 0, 2, 0, 0, 0, 0}, "T_C_NP\\2_d.doc"},
      {"cusps", 3, {{0, 0}, {1, 1}}, {1, 2, 0, 0, 0, 0, 0}, "T_C_NP\\Ku1.doc"},
      {"A's points", 9, {{0, 3}, {1, 6}}, {0, 0, 4, 0, 7, 0, 0}, "T_C_NP\\4M_D.doc"},
      {"cross with B", 7, {{0, 0}, {2, 0}, {1, 0}}, {0, 0, 1, 0, 0, 0, 1}, "T_C_NP\\A1_F.doc"},
      {"among B's cusps", 8, {{0, 10}, {1, 1}}, {0, 0, 11, 0, 2, 0, 0}, "T_C_NP\\11_DF.doc"},
  };
  for (const TPickCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TTextPickerTable table = Composite_Picker_Table(np, c.picker);
    TPickState state;
    state.Clear(table.lists.size());
    for (const auto& [list, item] : c.clicks) Pick_Item(table, state, list, item);
    const TPickResult r = Pick_Result(table, state);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.keys, c.keys);
    EXPECT_EQ(r.file, c.file);
  }
}

TEST(CompositePickers, MissingChoicesAndOnePointTwice) {
  const TRelationType& mf = *Find_Relation_Type("MF");
  const TTextPickerTable aspects = Composite_Picker_Table(mf, 5);
  TPickState state;
  state.Clear(aspects.lists.size());
  Pick_Item(aspects, state, 0, 1);  // Луна
  EXPECT_FALSE(Pick_Result(aspects, state).ok);
  Pick_Item(aspects, state, 2, 0);  // Луна again
  Pick_Item(aspects, state, 1, 0);
  const TPickResult same = Pick_Result(aspects, state);
  EXPECT_FALSE(same.ok);
  EXPECT_TRUE(same.message.isEmpty());  // "Редактировать" does nothing, silently
}

// Pickers 0, 4 and 6..11 forget their choices each time they are shown, the
// others keep them until an edit; the lists show their items without blanks
// before them, and the pickers with labels over their lists show them.
TEST(CompositePickers, ClearingItemsAndHeadings) {
  const TRelationType& np = *Find_Relation_Type("NP");
  for (int n = 0; n <= 13; ++n) {
    const TTextPickerTable t = Composite_Picker_Table(np, n);
    EXPECT_EQ(t.clear_on_show, n == 0 || n == 4 || (n >= 6 && n <= 11)) << n;
    EXPECT_FALSE(t.keep_keys_after_edit) << n;
    for (const TPickList& l : t.lists)
      for (const QString& item : l.items)
        if (l.kind != TPickKind::Sex_Letter) EXPECT_FALSE(item.startsWith(QLatin1Char(' '))) << n << " " << item.toStdString();
  }
  EXPECT_EQ(Composite_Picker_Table(np, 13).lists[0].items[2], QStringLiteral("III дома"));
  EXPECT_EQ(Composite_Picker_Table(np, 13).lists[1].items[11], QStringLiteral("XII дом"));
  // Each group of words over the list it names.
  EXPECT_EQ(Composite_Picker_Table(np, 4).heading,
            (QStringList{QStringLiteral("Планеты композита                                       "),
                         QStringLiteral("в домах начальника")}));
  EXPECT_EQ(Composite_Picker_Table(np, 8).heading,
            (QStringList{QStringLiteral("Планеты композита                                       "),
                         QStringLiteral("в домах подчиненного")}));
  EXPECT_EQ(Composite_Picker_Table(np, 11).heading,
            (QStringList{QStringLiteral("Планеты подчиненного"), QStringLiteral("в домах композита")}));
  EXPECT_EQ(Composite_Picker_Table(np, 0).lists[2].items[1], QStringLiteral(" Солнце подчиненного"));
}

// The aspect pickers on screen: the aspects between the two point lists,
// and in the pickers with the person's points each word of their labels
// over its list.
TEST(CompositePickers, AspectListStandsBetweenThePointLists) {
  Test_App();
  TCompositeMenuForm menu(*Find_Relation_Type("MF"));
  picker_test::Expect_Aspect_List_Between_Points(*menu.Picker(5), "composite_aspects");
  for (const auto& [n, name] : {std::pair<int, const char*>{6, "composite_aspects_a"}, {7, "composite_aspects_b"}})
    picker_test::Expect_Aspect_List_Between_Points(*menu.Picker(n), name,
                                                   {{"Планеты композита", 2}, {"в аспекте", 3}, {"с планетами", 6}});
}

// The pickers of the composite's points in a person's houses: "в домах"
// with the person stands over the houses list, the first words over the
// points, at the picker's own size and at its minimum size.
TEST(CompositePickers, HeadingWordsStandOverTheListsTheyName) {
  Test_App();
  TCompositeMenuForm menu(*Find_Relation_Type("MF"));
  for (const int n : {4, 8}) {
    TTextPickerForm& picker = *menu.Picker(n);
    SCOPED_TRACE(picker.windowTitle().toStdString());
    const std::vector<picker_test::THeadingWord> words = {{"Планеты композита", 2},
                                                          {n == 4 ? "в домах мужчины" : "в домах женщины", 4}};
    picker.show();
    QApplication::processEvents();
    picker_test::Expect_Heading_Words_Over_Lists(picker, words);
    picker.resize(1, 1);
    QApplication::processEvents();
    picker_test::Expect_Heading_Words_Over_Lists(picker, words);
    picker.hide();
  }
}

// Captions name the type's persons; the settings file is the type's own;
// only the couple program writes it on " Установить".
TEST(CompositeSwitches, EachTypeItsFileAndWording) {
  Test_App();
  for (const TRelationType& t : Relation_Types) {
    SCOPED_TRACE(std::string(t.Program));
    const TSwitchWindowConfig c = Composite_Switch_Config(t);
    EXPECT_EQ(c.settings_file, std::string(t.Settings_File));
    EXPECT_EQ(c.set_writes, t.Code == "MF");
    EXPECT_TRUE(c.exit_writes);
    ASSERT_EQ(c.boxes.size(), 14u);
    EXPECT_EQ(c.boxes[5].caption,
              QStringLiteral("Планеты композита в домах ") + To_QString(t.Genitive_A));
    TCompositeMenuForm menu(t);
    EXPECT_TRUE(menu.windowTitle().startsWith(QStringLiteral("   Редактирование элементов интерпретатора композита \"")));
    EXPECT_EQ(menu.Picker(13)->windowTitle(), QStringLiteral("   Альмутены домов композита в домах композита"));
  }
  EXPECT_EQ(Composite_Switch_Config(*Find_Relation_Type("NP")).caption,
            QStringLiteral("   Интерпретатор композита начальник-подчиненный - настройка"));
  EXPECT_EQ(Composite_Switch_Config(*Find_Relation_Type("UU")).caption,
            QStringLiteral("   Интерпретатор композита \"Учитель-ученик\" - настройка"));
}

// The menu, the switch window and the widest picker grab whole
// (ORVALIS_SCREENSHOTS=<folder> keeps the pictures to look at).
TEST(CompositeSwitches, WindowsGrab) {
  Test_App();
  TCompositeMenuForm menu(*Find_Relation_Type("NP"));
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  const std::pair<QWidget*, const char*> windows[] = {
      {&menu, "menu"}, {menu.Switches(), "switches"}, {menu.Picker(5), "aspects"}, {menu.Picker(0), "sun"}};
  for (const auto& [w, name] : windows) {
    w->adjustSize();
    const QImage image = w->grab().toImage();
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_LE(image.height(), 740) << name;
    if (!shots.isEmpty()) image.save(shots + QStringLiteral("/composite_%1.png").arg(QString::fromLatin1(name)));
  }
}

}  // namespace
