// The natal interpreter's pickers and settings window: the keys and files of
// each picker, missing choices, clearing, editing and the report switches.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "raziz_fixture.h"
#include "natal_report.h"
#include "raziz_interpreter.h"
#include "layout_folder.h"
#include "picker_cases.h"
#include "settings_file.h"

using namespace raziz_test;

TEST(NatalPickers, KeysAndFilesOfTheExamples) {
  Test_App();
  picker_test::Expect_Keys_And_Files(Natw_Table, "T_RAZIZ\\", {
      // Mars left, Sun right, square.
      {6, {{0, 4}, {2, 0}, {1, 2}}, {0, 0, 1, 90, 0, 0, 5}, "A_P1.DOC"},
      {6, {{0, 0}, {2, 4}, {1, 0}}, {0, 0, 1, 0, 0, 0, 5}, "A_P1.DOC"},  // a conjunction is a choice too
      {12, {{0, 9}, {2, 2}, {1, 3}}, {0, 0, 3, 150, 0, 0, 10}, "MA_P3.DOC"},
      {13, {{0, 1}, {2, 2}, {1, 1}}, {0, 0, 2, 72, 0, 0, 3}, "TA_P2.DOC"},
      {14, {{0, 1}, {2, 2}, {1, 3}}, {0, 0, 2, 100, 0, 0, 3}, "KA_P2.DOC"},
      // South node in house 6 edits the north node in house 12, and back.
      {2, {{0, 13}, {1, 5}}, {12, 0, 13, 0, 0, 0, 0}, "P13_D.DOC"},
      {2, {{0, 13}, {1, 11}, {2, 1}}, {6, 0, 13, 50, 0, 0, 0}, "P13_D.DOC"},
      {2, {{0, 6}, {1, 9}}, {10, 0, 7, 0, 0, 0, 0}, "P7_D.DOC"},
      // South node in Virgo edits the north node in Pisces (the list starts at the Moon).
      {3, {{0, 12}, {1, 5}}, {0, 12, 13, 0, 0, 0, 0}, "P13_Z.DOC"},
      {1, {{0, 2}, {1, 4}, {2, 1}}, {3, 5, 0, 0, 0, 0, 0}, "KU3F.DOC"},
      {4, {{0, 2}, {1, 6}, {2, 1}}, {3, 0, 0, 50, 7, 0, 0}, "AL3.DOC"},
      {5, {{0, 11}}, {0, 12, 0, 0, 0, 0, 0}, "PREAMBUL.DOC"},
      {11, {{0, 0}, {1, 1}}, {0, 1, 1, 0, 0, 0, 1}, "P1_Z.DOC"},
      {15, {{0, 4}, {1, 3}, {2, 1}}, {0, 0, 5, 120, 2, 0, 0}, "A_P5_K.DOC"},
      // Stars: Venus and the star of line 12; the ascendant too.
      {7, {{0, 3}, {1, 11}}, {0, 0, 12, 0, 0, 0, 4}, "P4_Star.DOC"},
      {7, {{0, 18}, {1, 0}}, {0, 0, 1, 0, 0, 0, 32}, "P32_Star.DOC"},
      {8, {{0, 19}, {1, 26}}, {0, 0, 41, 0, 0, 0, 27}, "P41_Naks.DOC"},
      // Asteroids and Uranian points: a house, or a sign.
      {9, {{0, 1}, {1, 3}}, {4, 0, 20, 0, 0, 0, 0}, "P20.DOC"},
      {10, {{0, 7}, {1, 14}}, {0, 3, 30, 0, 0, 0, 0}, "P30.DOC"},
      // Only the point is required there: no house and no sign keep K1, K2 at 0.
      {9, {{0, 3}}, {0, 0, 22, 0, 0, 0, 0}, "P22.DOC"},
      {10, {{0, 0}}, {0, 0, 23, 0, 0, 0, 0}, "P23.DOC"},
      // The Sun in the signs needs only the sign: a man's record (K7 = 0).
      {11, {{0, 3}}, {0, 4, 1, 0, 0, 0, 0}, "P1_Z.DOC"},
      // The cusp-sign picker requires nothing: no sex, no letter; no house, K1 = 0.
      {1, {{0, 2}, {1, 4}}, {3, 5, 0, 0, 0, 0, 0}, "KU3.DOC"},
      {1, {{1, 4}, {2, 0}}, {0, 5, 0, 0, 0, 0, 0}, "KU0M.DOC"},
      {1, {}, {0, 0, 0, 0, 0, 0, 0}, "KU0.DOC"},
  });
}

// A required choice missing, or the same point on both sides: no record,
// and no message.
TEST(NatalPickers, MissingChoicesLeadNowhere) {
  Test_App();
  picker_test::Expect_Refused(Natw_Table, {
      {2, {{0, 1}}},
      {3, {{1, 1}}},
      {6, {{0, 4}, {2, 4}, {1, 2}}},
      {6, {{0, 4}, {2, 3}}},
      {9, {{1, 3}}},
      {10, {{1, 14}}},
      {11, {{1, 1}}},
      {15, {{0, 1}, {1, 1}}},
      // The stars picker: a point click clears the star chosen before it.
      {7, {{1, 5}, {0, 2}}},
  });
}

// Each aspect picker on screen: the aspects between the two point lists.
TEST(NatalPickers, AspectListStandsBetweenThePointLists) {
  Test_App();
  TNatal2Form menu;
  const std::pair<int, const char*> pickers[] = {
      {6, "natal_major"}, {12, "natal_minor"}, {13, "natal_creative"}, {14, "natal_karmic"}};
  for (const auto& [n, name] : pickers) picker_test::Expect_Aspect_List_Between_Points(*menu.Picker(n), name);
}

class PickerWindowTest : public TMainFolder {
 protected:
  void SetUp() override {
    TMainFolder::SetUp();
    Mainvar7().Main_Dir = main_;
    Mainvar7().Sys_Dir = sys_;
    Mainvar7().Edit_File = sys_ + "ReEditR.tmp";
    TTextPickerForm::Set_Editor_Runner([this] {
      ++editor_shown_;
      edited_ = Read_Bytes(sys_ + "ReEditR.tmp");
      keys_ = Mainvar7().Text_Keys;
    });
  }
  void TearDown() override {
    TTextPickerForm::Set_Editor_Runner({});
    TMainFolder::TearDown();
  }
  int editor_shown_ = 0;
  std::string edited_;
  TTextKeys keys_{};
};

TEST_F(PickerWindowTest, EditExtractsTheRecordAndStartsFromClearedKeys) {
  Write_Bytes(main_ + "T_Raziz/A_P1.doc", Record({0, 0, 1, 90, 0, 0, 5}, "Солнце квадрат Марс\r\nвторая\r\n"));
  TNatal2Form menu;
  TTextPickerForm* picker = menu.Picker(6);
  picker->show();
  picker->Click(0, 4);
  picker->Click(1, 2);
  picker->Click(2, 0);
  EXPECT_TRUE(picker->Edit());
  EXPECT_EQ(editor_shown_, 1);
  EXPECT_EQ(keys_, (TTextKeys{0, 0, 1, 90, 0, 0, 5}));
  EXPECT_EQ(Mainvar7().Edit_Source_File, main_ + "T_RAZIZ\\A_P1.DOC");
  EXPECT_EQ(Cp1251_To_Utf8(edited_), "Солнце квадрат Марс\r вторая\r ");
  // The keys are cleared after the edit.
  EXPECT_EQ(picker->State().keys, TTextKeys{});
  // A choice left behind survives closing and showing the picker again,
  // from the menu too.
  picker->Click(0, 3);
  picker->hide();
  picker->show();
  EXPECT_EQ(menu.Picker(6), picker);
  EXPECT_EQ(picker->State().keys, (TTextKeys{0, 0, 4, 0, 0, 0, 0}));
  EXPECT_EQ(picker->List(0)->currentRow(), 3);
  // Without an aspect "Редактировать" does nothing and says nothing.
  picker->Click(2, 1);
  messages_->Clear();
  EXPECT_FALSE(picker->Edit());
  EXPECT_EQ(editor_shown_, 1);
  EXPECT_TRUE(messages_->messages.empty());
}

// The cusp-sign picker keeps its sex letter between uses: after an edit
// (which clears the keys) and after closing and showing it again.
TEST_F(PickerWindowTest, CuspSignPickerKeepsTheSexLetter) {
  TNatal2Form menu;
  TTextPickerForm* picker = menu.Picker(1);
  picker->show();
  picker->Click(0, 2);
  picker->Click(1, 4);
  picker->Click(2, 1);
  EXPECT_TRUE(picker->Edit());
  EXPECT_EQ(Mainvar7().Edit_Source_File, main_ + "T_RAZIZ\\KU3F.DOC");
  picker->hide();
  picker->show();
  picker->Click(0, 6);
  EXPECT_TRUE(picker->Edit());
  EXPECT_EQ(Mainvar7().Edit_Source_File, main_ + "T_RAZIZ\\KU7F.DOC");
  EXPECT_EQ(keys_, (TTextKeys{7, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(editor_shown_, 2);
}

TEST_F(PickerWindowTest, StarsPickerReadsItsListAndKeepsItsKeys) {
  std::string lines;
  ASSERT_TRUE(Utf8_To_Cp1251("01 Альферац      альфа Андромеды\r\n12 Альдебаран    альфа Тельца\r\n", lines));
  Write_Bytes(main_ + "T_Raziz/Stars2.doc", lines);
  TNatal2Form menu;
  TTextPickerForm* picker = menu.Picker(7);
  picker->show();
  ASSERT_EQ(picker->List(1)->count(), 2);
  EXPECT_TRUE(picker->List(1)->item(1)->text().startsWith(QStringLiteral("12 Альдебаран")));
  picker->Click(0, 3);
  picker->Click(1, 1);
  EXPECT_TRUE(picker->Edit());  // no such file yet: an empty editor
  EXPECT_EQ(keys_, (TTextKeys{0, 0, 12, 0, 0, 0, 4}));
  EXPECT_EQ(edited_, "");
  EXPECT_EQ(picker->State().keys, (TTextKeys{0, 0, 12, 0, 0, 0, 4}));
  // The mansions picker without its list file says so and stays usable.
  messages_->Clear();
  TTextPickerForm* mansions = menu.Picker(8);
  mansions->show();
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Nakshat1.doc")));
  EXPECT_EQ(mansions->List(1)->count(), 0);
}

// A laid-out main folder ships the star and mansion lists: every line sets
// the number the report reads for its star or mansion.
TEST_F(PickerWindowTest, ListsOfALaidOutFolderGiveTheReportsNumbers) {
  ASSERT_TRUE(Lay_Out_Main_Folder(Folder()));
  TNatal2Form menu;
  TTextPickerForm* stars = menu.Picker(7);
  stars->show();
  picker_test::Expect_Star_Lines_Give_Report_Numbers(*stars, 1, 2);
  TTextPickerForm* mansions = menu.Picker(8);
  mansions->show();
  ASSERT_EQ(mansions->List(1)->count(), 27);
  for (const TMansion& m : Mansions) {
    std::string name;
    const int k = Find_Nakshatra(m.start + 1, &name);  // the mansion of a point a degree into it
    const auto found = mansions->List(1)->findItems(QString::fromStdString(name), Qt::MatchContains);
    ASSERT_EQ(found.size(), 1) << name;
    mansions->Click(1, mansions->List(1)->row(found[0]));
    EXPECT_EQ(mansions->State().keys[6], k) << name;
  }
  // The Sun in Читра: the record the report asks for.
  mansions->Click(0, 0);
  mansions->Click(1, 13);
  EXPECT_TRUE(mansions->Edit());
  EXPECT_EQ(keys_, (TTextKeys{0, 0, 1, 0, 0, 0, Find_Nakshatra(175)}));
  EXPECT_EQ(Mainvar7().Edit_Source_File, main_ + "T_RAZIZ\\P1_Naks.DOC");
}

TEST_F(PickerWindowTest, SettingsWindowWritesTheSwitches) {
  Copy_File(ORVALIS_SOURCE_DIR "/data/System/Set_Rezu.dat", sys_ + "Set_Rezu.dat");
  TElementsNatalForm form;
  form.show();
  for (int n = 1; n <= 15; ++n) EXPECT_TRUE(form.Box(n)->isChecked()) << n;
  form.Box(4)->setChecked(false);
  form.BitBtn2Click();
  TChartSettings read;
  Read_Settings(sys_ + "Set_Rezu.dat", read);
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(read.Interp_Options[n], n == 4 ? 0 : 1) << n;
  // Shown again, the window shows the file.
  form.hide();
  Mainvar7().Settings.Interp_Options[4] = 1;
  form.show();
  EXPECT_FALSE(form.Box(4)->isChecked());
}

// Each menu button shows its picker; the settings window's button closes the
// menu with it.
TEST_F(PickerWindowTest, MenuButtonsShowTheirWindows) {
  const char* const shown_by_button[16] = {
      "   Символы и атрибутика солнечного знака",
      "   Солнце в знаках Зодиака",
      "   Куспиды  домов в знаках Зодиака",
      "   Планеты и другие элементы в домах радикса ",
      "   Планеты  в знаках Зодиака",
      "   Альмутены домов в домах радикса",
      "   Мажорные аспекты  планет  и  других  элементов  радикса",
      "   Минорные аспекты  планет  и  других  элементов  радикса",
      "   Творческие аспекты  планет  и  других  элементов  радикса",
      "   Кармические аспекты  планет  и  других  элементов  радикса",
      "   Аспекты  планет  и  других  элементов  радикса к куспидам домов",
      "   Планеты в соединении с неподвижными звездами",
      "   Лунные стоянки (накшатры)",
      "   Астероиды  в домах и знаках радикса ",
      "   Транснептуновые (Уранианские) планеты  в домах и знаках радикса ",
      "   Интерпретатор радикса - настройка"};
  TNatal2Form menu;
  menu.show();
  for (int i = 0; i < 16; ++i) {
    QString shown;
    QTimer::singleShot(0, [&shown] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        shown = d->windowTitle();
        d->reject();
      }
    });
    menu.Button(i)->click();
    EXPECT_EQ(shown, QString::fromUtf8(shown_by_button[i])) << "button " << i;
    EXPECT_EQ(menu.isVisible(), i < 15) << "button " << i;
  }
  EXPECT_EQ(menu.result(), QDialog::Accepted);
}
