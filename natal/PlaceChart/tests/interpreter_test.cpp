// The relocation interpreter's pickers and settings window: the keys and
// files each picker leads to, every text the report reads, missing choices,
// when the pickers forget their choices.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "reloc_fixture.h"
#include "reloc_interpreter.h"
#include "picker_cases.h"
#include "settings_file.h"

using namespace reloc_test;

TEST(RelocPickers, KeysAndFilesOfTheReportTexts) {
  Test_App();
  picker_test::Expect_Keys_And_Files(Rel_Table, "T_RELOC\\", {
      {2, {{0, 0}, {1, 9}}, {10, 0, 1, 0, 0, 0, 0}, "P1_D.DOC"},
      {2, {{0, 10}, {1, 0}}, {1, 0, 11, 0, 0, 0, 0}, "P11_D.DOC"},
      // The south node in house V edits the north node's text of house XI,
      // leaving the north node's own text of house V alone.
      {3, {{0, 3}, {1, 4}}, {11, 0, 13, 0, 0, 0, 0}, "P13_D.DOC"},
      {3, {{0, 2}, {1, 4}}, {5, 0, 13, 0, 0, 0, 0}, "P13_D.DOC"},
      {3, {{0, 7}, {1, 0}}, {1, 0, 18, 0, 0, 0, 0}, "P18_D.DOC"},
      {4, {{0, 8}, {1, 8}}, {9, 9, 0, 0, 0, 0, 0}, "D9_Z.DOC"},
      {5, {{0, 0}, {1, 3}}, {1, 0, 0, 0, 4, 0, 0}, "A1_D.DOC"},
      // Cusp aspects: every cusp, VII to XII too; the conjunction is a choice.
      {6, {{0, 0}, {1, 0}, {2, 9}}, {0, 0, 1, 0, 10, 0, 0}, "P1_K.DOC"},
      {6, {{0, 17}, {1, 4}, {2, 11}}, {0, 0, 18, 180, 12, 0, 0}, "P18_K.DOC"},
      {6, {{0, 4}, {1, 1}, {2, 1}}, {0, 0, 5, 60, 2, 0, 0}, "P5_K.DOC"},
      {7, {{0, 3}, {1, 6}}, {7, 0, 22, 0, 0, 0, 0}, "P22_D.DOC"},
      {8, {{0, 0}, {1, 11}}, {12, 0, 23, 0, 0, 0, 0}, "P23_D.DOC"},
  });
  EXPECT_EQ(Rel_Table(6).lists[2].items.size(), 12);
}

// A needed choice missing: no record, and no message. The aspect to a cusp
// needs no aspect chosen: without one it is the conjunction.
TEST(RelocPickers, AMissingChoiceLeadsNowhere) {
  Test_App();
  picker_test::Expect_Refused(Rel_Table, {
      {2, {{0, 0}}},
      {3, {{1, 0}}},
      {4, {{1, 3}}},
      {5, {{1, 3}}},
      {6, {{0, 0}, {1, 3}}},
      {6, {{1, 2}, {2, 3}}},
      {7, {}},
  });
  picker_test::Expect_Keys_And_Files(Rel_Table, "T_RELOC\\", {
      {6, {{0, 0}, {2, 3}}, {0, 0, 1, 0, 4, 0, 0}, "P1_K.DOC"},
  });
}

// Which pickers forget their choices when shown again: only the asteroid
// and the trans-Neptunian ones; an edit clears every one of them.
TEST(RelocPickers, WhenThePickersForgetTheirChoices) {
  Test_App();
  for (int n = 2; n <= 8; ++n) {
    const TTextPickerTable t = Rel_Table(n);
    EXPECT_EQ(t.clear_on_show, n >= 7) << n;
    EXPECT_FALSE(t.keep_keys_after_edit) << n;
  }
}

class RelocSettingsTest : public TMainFolder {};

TEST_F(RelocSettingsTest, SwitchWindowWritesTheSevenSwitches) {
  Mainvar7().Sys_Dir = sys_;
  TElementsRelocForm form;
  form.Form_Activate();
  for (int n = 1; n <= 7; ++n) ASSERT_NE(form.Box(n), nullptr) << n;
  EXPECT_EQ(form.Box(8), nullptr);
  form.Box(5)->setChecked(true);
  form.Box(1)->setChecked(false);
  form.BitBtn2Click();
  TChartSettings s;
  ASSERT_TRUE(Read_Settings(sys_ + "Set_Relo.dat", s));
  EXPECT_EQ(s.Interp_Options[5], 1);
  EXPECT_EQ(s.Interp_Options[1], 0);
}
