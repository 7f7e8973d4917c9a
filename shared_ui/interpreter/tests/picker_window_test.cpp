// The picker and menu windows of the kit: when a picker forgets its choices,
// and the order and captions of a menu's closing buttons.
#include <gtest/gtest.h>

#include <QPushButton>

#include "qt_test_app.h"
#include "message_box.h"
#include "picker_menu.h"
#include "text_picker.h"

namespace {

TTextPickerTable Two_Lists(bool clear_on_show) {
  TTextPickerTable t;
  t.caption = QStringLiteral("   Проба");
  for (int key : {0, 2}) {
    TPickList l;
    l.items << QStringLiteral("один") << QStringLiteral("два");
    l.values = {1, 2};
    l.key = key;
    l.required = true;
    l.missing_name = QStringLiteral("пункт");
    t.lists.push_back(l);
  }
  t.clear_on_show = clear_on_show;
  t.file_name = [](const TTextKeys&, const std::string&) { return std::string("F.DOC"); };
  return t;
}

}  // namespace

TEST(PickerWindow, ChoicesSurviveReopeningOnlyWhenTheTableSaysSo) {
  Test_App();
  for (bool clear : {true, false}) {
    TTextPickerForm picker(Two_Lists(clear));
    picker.show();
    picker.Click(0, 1);
    picker.Click(1, 0);
    picker.hide();
    picker.show();
    const TPickResult r = Pick_Result(picker.Table(), picker.State());
    EXPECT_EQ(r.ok, !clear) << clear;
    EXPECT_EQ(picker.State().keys, clear ? TTextKeys{} : (TTextKeys{2, 0, 1, 0, 0, 0, 0})) << clear;
  }
}

TEST(PickerMenu, ClosingButtonsInTheProgramsOrder) {
  Test_App();
  TMessageRecorder messages;
  int shown = 0;
  std::vector<TMenuEntry> entries = {{QStringLiteral("Первый"), [&shown] { ++shown; }, false, {}}};
  TPickerMenuForm natal(QStringLiteral("Меню"), entries, 790);
  EXPECT_EQ(natal.Button(1)->text(), QStringLiteral("  Выйти"));
  EXPECT_EQ(natal.Button(2)->text(), QStringLiteral("  Помощь"));
  TPickerMenuForm other(QStringLiteral("Меню"), entries, 610, nullptr,
                        TMenuFooter{QStringLiteral("  Выйти"), QStringLiteral(" Помощь"), true});
  EXPECT_EQ(other.Button(1)->text(), QStringLiteral(" Помощь"));
  EXPECT_EQ(other.Button(2)->text(), QStringLiteral("  Выйти"));
  other.show();
  other.Button(0)->click();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(other.isVisible());
  other.Button(2)->click();
  EXPECT_FALSE(other.isVisible());
}
