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

}  // namespace
