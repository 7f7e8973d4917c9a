// The switch window of an interpreter: which switches its boxes stand for,
// when it reads and writes the settings file, and what it leaves alone.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include "qt_test_app.h"
#include "mainvar7.h"
#include "message_box.h"
#include "notifier.h"
#include "settings_file.h"
#include "switch_window.h"
#include "test_files.h"

namespace {

class SwitchWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(dir_.isValid());
    sys_ = dir_.path().toStdString() + "/";
    test_files::Copy_File(ORVALIS_SOURCE_DIR "/data/System/Set_Rezu.dat", sys_ + "Set_Test.dat");
    Reset_Mainvar7();
    Mainvar7().Sys_Dir = sys_;
    // Switches 1..18 in the file: 1 for the odd ones, 0 for the even ones.
    TChartSettings s;
    ASSERT_TRUE(Read_Settings(sys_ + "Set_Test.dat", s));
    for (int n = 1; n <= 18; ++n) s.Interp_Options[static_cast<std::size_t>(n)] = n % 2;
    ASSERT_TRUE(Write_Settings(sys_ + "Set_Test.dat", s));
  }
  TChartSettings File() const {
    TChartSettings s;
    EXPECT_TRUE(Read_Settings(sys_ + "Set_Test.dat", s));
    return s;
  }
  // Boxes for some of the switches only, as a return interpreter has them.
  static TSwitchWindowConfig Config(bool set_writes, bool exit_writes) {
    TSwitchWindowConfig c;
    c.caption = QStringLiteral("   Настройка");
    c.heading = QStringLiteral(" ЭЛЕМЕНТЫ");
    c.boxes = {{QStringLiteral("первый"), 1, true}, {QStringLiteral("второй"), 2, true},
               {QStringLiteral("девятый"), 9, false}, {QStringLiteral("двенадцатый"), 12, false}};
    c.settings_file = "Set_Test.dat";
    c.set_writes = set_writes;
    c.exit_writes = exit_writes;
    return c;
  }

  QTemporaryDir dir_;
  std::string sys_;
  TMessageRecorder messages_;
};

}  // namespace

TEST_F(SwitchWindowTest, BoxesStandForTheirSwitchNumbers) {
  TInterpreterSwitchForm form(Config(true, false));
  form.show();
  EXPECT_TRUE(form.Box(1)->isChecked());
  EXPECT_FALSE(form.Box(2)->isChecked());
  EXPECT_TRUE(form.Box(9)->isChecked());
  EXPECT_FALSE(form.Box(12)->isChecked());
  EXPECT_EQ(form.Box(3), nullptr);
  EXPECT_EQ(form.Box(12)->text(), QStringLiteral("двенадцатый"));
  // " Установить" writes the boxes' switches and leaves every other one.
  form.Box(1)->setChecked(false);
  form.Box(12)->setChecked(true);
  form.BitBtn2Click();
  const TChartSettings s = File();
  for (int n = 1; n <= 18; ++n) {
    const int expected = n == 1 ? 0 : n == 12 ? 1 : n % 2;
    EXPECT_EQ(s.Interp_Options[static_cast<std::size_t>(n)], expected) << n;
  }
  // "Выйти" of such a window writes nothing.
  form.Box(9)->setChecked(false);
  form.Exit_Click();
  EXPECT_EQ(File().Interp_Options[9], 1);
}

// A window whose " Установить" only takes the boxes and whose "Выйти"
// writes: a box changed after the last " Установить" is not stored.
TEST_F(SwitchWindowTest, WindowThatWritesOnExit) {
  TInterpreterSwitchForm form(Config(false, true));
  form.show();
  form.Box(2)->setChecked(true);
  form.BitBtn2Click();
  EXPECT_EQ(File().Interp_Options[2], 0);
  EXPECT_EQ(Mainvar7().Settings.Interp_Options[2], 1);
  form.Box(1)->setChecked(false);
  form.Exit_Click();
  const TChartSettings s = File();
  EXPECT_EQ(s.Interp_Options[2], 1);
  EXPECT_EQ(s.Interp_Options[1], 1);
}

// Another instance of the program wrote the file after this window read it:
// leaving writes only what was changed here and keeps the rest of the
// other instance's values, and says so.
TEST_F(SwitchWindowTest, LeavingKeepsWhatAnotherInstanceWroteMeanwhile) {
  TInterpreterSwitchForm form(Config(false, true));
  form.show();
  TChartSettings other = File();
  other.House_System = 7;
  other.Interp_Options[2] = 1;
  other.Interp_Options[9] = 0;
  ASSERT_TRUE(Write_Settings(sys_ + "Set_Test.dat", other));

  form.Box(1)->setChecked(false);
  form.BitBtn2Click();
  TNoticeRecorder notices;
  form.Exit_Click();
  const TChartSettings s = File();
  EXPECT_EQ(s.House_System, 7);
  EXPECT_EQ(s.Interp_Options[1], 0);  // changed here
  EXPECT_EQ(s.Interp_Options[2], 1);  // changed there
  EXPECT_EQ(s.Interp_Options[9], 0);
  for (int n = 3; n <= 18; ++n)
    if (n != 9) EXPECT_EQ(s.Interp_Options[static_cast<std::size_t>(n)], n % 2) << n;
  EXPECT_TRUE(notices.Contains("изменен другой программой"));
  EXPECT_EQ(Mainvar7().Settings.House_System, 7);  // the program now works with what the file holds
}

// Shown again, the window shows the file, not the switches in memory.
TEST_F(SwitchWindowTest, ShownAgainReadsTheFile) {
  TInterpreterSwitchForm form(Config(true, false));
  form.show();
  form.hide();
  Mainvar7().Settings.Interp_Options[2] = 1;
  form.show();
  EXPECT_FALSE(form.Box(2)->isChecked());
  EXPECT_EQ(Mainvar7().Settings.Interp_Options[2], 0);
}

// Another instance changed switches after this window read the file: the
// first " Установить" takes them from the file, the boxes show them, and a
// second " Установить" keeps them instead of writing back what the boxes
// showed before.
TEST_F(SwitchWindowTest, AfterAMergeTheBoxesShowWhatTheFileHolds) {
  TInterpreterSwitchForm form(Config(true, false));
  form.show();
  TChartSettings other = File();
  other.Interp_Options[2] = 1;
  other.Interp_Options[9] = 0;
  ASSERT_TRUE(Write_Settings(sys_ + "Set_Test.dat", other));

  TNoticeRecorder notices;
  form.Box(1)->setChecked(false);
  form.BitBtn2Click();
  EXPECT_TRUE(notices.Contains("изменен другой программой"));
  EXPECT_FALSE(form.Box(1)->isChecked());
  EXPECT_TRUE(form.Box(2)->isChecked());
  EXPECT_FALSE(form.Box(9)->isChecked());
  EXPECT_FALSE(form.Box(12)->isChecked());

  form.Box(12)->setChecked(true);
  form.BitBtn2Click();
  const TChartSettings s = File();
  EXPECT_EQ(s.Interp_Options[1], 0);
  EXPECT_EQ(s.Interp_Options[2], 1);
  EXPECT_EQ(s.Interp_Options[9], 0);
  EXPECT_EQ(s.Interp_Options[12], 1);
}
