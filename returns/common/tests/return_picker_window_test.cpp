// The return interpreters' aspect pickers as they stand on screen: the
// aspect list between the two point lists, under the words of the heading
// that name them.
#include <gtest/gtest.h>

#include "interpreter_menu.h"
#include "picker_cases.h"
#include "qt_test_app.h"
#include "return_interpreter.h"

namespace {

TEST(ReturnPickerWindows, AspectListStandsBetweenThePointLists) {
  Test_App();
  const struct {
    TReturnKind kind;
    int picker;
    const char* name;
  } cases[] = {
      {TReturnKind::Solar, 5, "solar_aspects_natal"},
      {TReturnKind::Solar, 8, "solar_aspects"},
      {TReturnKind::Lunar, 5, "lunar_aspects_natal"},
      {TReturnKind::Lunar, 8, "lunar_aspects"},
  };
  for (const auto& c : cases) {
    QWidget window;
    TTextPickerForm* picker = Return_Interpreter_Menu(c.kind, &window)->Picker(c.picker);
    picker_test::Expect_Aspect_List_Between_Points(*picker, c.name, {{"Планеты", 2}, {"в аспекте", 3}, {"с планетами", 6}});
  }
}

// The pickers of two lists: the words of the heading that name the right
// list stand over it, and the first words over the left one, at the
// picker's own size and at its minimum size.
TEST(ReturnPickerWindows, HeadingWordsStandOverTheListsTheyName) {
  Test_App();
  const struct {
    TReturnKind kind;
    std::size_t picker;
    std::vector<picker_test::THeadingWord> words;
  } cases[] = {
      {TReturnKind::Solar, 0, {{"Куспид дома соляра", 0}, {"в доме радикса", 4}}},
      {TReturnKind::Lunar, 1, {{"Планеты лунара", 2}, {"в домах лунара", 0}}},
      {TReturnKind::Solar, 2, {{"Планеты соляра", 2}, {"в соединении", 6}, {"с планетами соляра", 6}}},
      {TReturnKind::Lunar, 3, {{"Планеты лунара", 2}, {"в соединении", 6}, {"с планетами радикса", 6}}},
      {TReturnKind::Solar, 4, {{"Планеты соляра", 2}, {"в домах радикса", 4}}},
      {TReturnKind::Lunar, 6, {{"Астероиды лунара", 2}, {"в домах лунара", 0}}},
      {TReturnKind::Solar, 7, {{"Транснептуновые", 2}, {"в домах соляра", 0}}},
  };
  for (const auto& c : cases) {
    TTextPickerForm picker(Return_Picker_Tables(c.kind)[c.picker]);
    SCOPED_TRACE(picker.windowTitle().toStdString());
    picker.show();
    QApplication::processEvents();
    picker_test::Expect_Heading_Words_Over_Lists(picker, c.words);
    picker.resize(1, 1);
    QApplication::processEvents();
    picker_test::Expect_Heading_Words_Over_Lists(picker, c.words);
  }
}

}  // namespace
