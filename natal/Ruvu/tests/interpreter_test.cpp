// The marriage interpreter's pickers, menu and settings window: the keys and
// files of each picker, the choices every report text needs, missing choices,
// editing and the report switches.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include "ruvu_fixture.h"
#include "ruvu_interpreter.h"
#include "layout_folder.h"
#include "picker_cases.h"
#include "settings_file.h"

using namespace ruvu_test;

TEST(RuvuPickers, KeysAndFilesOfTheReportTexts) {
  Test_App();
  picker_test::Expect_Keys_And_Files(Ruvu_Table, "T_RUVU\\", {
      // Mars left, the Sun right, square: the lower point first, the aspect's code.
      {6, {{0, 4}, {2, 0}, {1, 2}}, {0, 0, 1, 90, 0, 0, 5}, "A_P1.DOC"},
      {6, {{0, 0}, {2, 4}, {1, 0}}, {0, 0, 1, 0, 0, 0, 5}, "A_P1.DOC"},  // a conjunction is a choice too
      {12, {{0, 9}, {2, 2}, {1, 3}}, {0, 0, 3, 150, 0, 0, 10}, "MA_P3.DOC"},
      {13, {{0, 17}, {2, 13}, {1, 1}}, {0, 0, 14, 72, 0, 0, 18}, "TA_P14.DOC"},
      {14, {{0, 1}, {2, 2}, {1, 3}}, {0, 0, 2, 100, 0, 0, 3}, "KA_P2.DOC"},
      // Houses III and VII of the almuten; the report's variant can be chosen.
      {4, {{0, 2}, {1, 6}}, {3, 0, 0, 0, 7, 0, 0}, "AL3.DOC"},
      {4, {{0, 2}, {1, 6}, {2, 1}}, {3, 0, 0, 50, 7, 0, 0}, "AL3.DOC"},
      // The south node stays point 14, in its own house and sign, as the report reads it.
      {2, {{0, 13}, {1, 4}}, {5, 0, 14, 0, 0, 0, 0}, "14_D.DOC"},
      {3, {{0, 13}, {1, 5}}, {0, 6, 14, 0, 0, 0, 0}, "14_Z.DOC"},
      // The Sun in the signs, which the report reads from 1_Z.DOC.
      {3, {{0, 0}, {1, 1}}, {0, 2, 1, 0, 0, 0, 0}, "1_Z.DOC"},
      {2, {{0, 0}, {1, 6}}, {7, 0, 1, 0, 0, 0, 0}, "1_D.DOC"},
      {1, {{0, 9}, {1, 4}}, {10, 5, 0, 0, 0, 0, 0}, "KU10.DOC"},
      // Venus and the star of line 12.
      {7, {{0, 3}, {1, 11}}, {0, 0, 12, 0, 0, 0, 4}, "P4_Star.DOC"},
      {7, {{1, 0}, {0, 17}}, {0, 0, 1, 0, 0, 0, 18}, "P18_Star.DOC"},
  });
}

// A choice missing or the same point twice: no record, and no message.
TEST(RuvuPickers, AMissingChoiceLeadsNowhere) {
  Test_App();
  picker_test::Expect_Refused(Ruvu_Table, {
      {1, {{1, 4}}},  // the report reads no KU0.DOC
      {1, {{0, 4}}},
      {2, {{0, 4}}},
      {3, {{1, 4}}},
      {4, {{0, 4}}},
      {6, {{0, 4}, {2, 2}}},
      {12, {{0, 4}, {2, 4}, {1, 0}}},
      {13, {{0, 2}, {2, 2}, {1, 0}}},
      {14, {{1, 1}}},
      {7, {{0, 4}}},
  });
}

TEST(RuvuPickers, ListsAndCaptions) {
  Test_App();
  for (int n : {1, 2, 3, 4, 6, 7, 12, 13, 14}) {
    const TTextPickerTable t = Ruvu_Table(n);
    EXPECT_FALSE(t.caption.isEmpty()) << n;
    // The keys stay when a picker is closed and shown again.
    EXPECT_FALSE(t.clear_on_show) << n;
    EXPECT_FALSE(t.keep_keys_after_edit) << n;
    EXPECT_EQ(t.folder, "T_RUVU\\") << n;
  }
  EXPECT_EQ(Ruvu_Table(2).lists[0].items[12], QStringLiteral("  Сев Лунный узел"));
  EXPECT_EQ(Ruvu_Table(3).lists[0].items[13], QStringLiteral("  Южный Лунный узел"));
  EXPECT_EQ(Ruvu_Table(6).lists[2].items[13], QStringLiteral("  Южн. лун. узел"));
  EXPECT_EQ(Ruvu_Table(7).lists[0].items.size(), 18);
  EXPECT_EQ(Ruvu_Table(6).edit_caption, QStringLiteral("Редактировать"));
  EXPECT_EQ(Ruvu_Table(13).exit_caption, QStringLiteral("Выйти"));
  EXPECT_EQ(Ruvu_Table(14).edit_caption, QStringLiteral("  Редактировать"));
}

// Each aspect picker on screen: the aspects between the two point lists.
TEST(RuvuPickers, AspectListStandsBetweenThePointLists) {
  Test_App();
  TRuvu2Form menu;
  const std::pair<int, const char*> pickers[] = {
      {6, "marriage_major"}, {12, "marriage_minor"}, {13, "marriage_creative"}, {14, "marriage_karmic"}};
  for (const auto& [n, name] : pickers) picker_test::Expect_Aspect_List_Between_Points(*menu.Picker(n), name);
}

class RuvuInterpreterTest : public TMainFolder {
 protected:
  void SetUp() override {
    TMainFolder::SetUp();
    if (HasFatalFailure()) return;
    Mainvar7().Main_Dir = main_;
    Mainvar7().Sys_Dir = sys_;
    Mainvar7().Edit_File = sys_ + "ReEditR.tmp";
  }
};

TEST_F(RuvuInterpreterTest, EditExtractsTheChosenRecordAndClearsTheKeys) {
  Write_Bytes(main_ + "T_Ruvu/A_P1.DOC", Record({0, 0, 1, 90, 0, 0, 5}, "Марс в квадрате к Солнцу\r\nвторая строка\r\n"));
  Write_Bytes(main_ + "T_Raziz/Stars2.doc", "01 Алголь\r\n12 Регул\r\n");
  TRuvu2Form menu;
  std::string seen;
  TTextPickerForm::Set_Editor_Runner([&] { seen = Read_Bytes(sys_ + "ReEditR.tmp"); });
  TTextPickerForm* picker = menu.Picker(6);
  picker->Click(0, 4);
  picker->Click(1, 2);
  picker->Click(2, 0);
  EXPECT_TRUE(picker->Edit());
  std::string body;
  ASSERT_TRUE(Utf8_To_Cp1251("Марс в квадрате к Солнцу", body));
  EXPECT_NE(seen.find(body), std::string::npos);
  EXPECT_EQ(picker->State().keys, TTextKeys{});
  // Nothing chosen: nothing edited, nothing said.
  seen.clear();
  messages_->Clear();
  EXPECT_FALSE(picker->Edit());
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(messages_->messages.empty());
  // The star picker reads the natal star list.
  TTextPickerForm* stars = menu.Picker(7);
  stars->show();
  EXPECT_EQ(stars->List(1)->count(), 2);
  stars->hide();
  TTextPickerForm::Set_Editor_Runner({});
}

// A laid-out main folder ships the natal star list the star picker reads:
// every line sets the number the report reads for its star.
TEST_F(RuvuInterpreterTest, StarListOfALaidOutFolderGivesTheReportsNumbers) {
  ASSERT_TRUE(Lay_Out_Main_Folder(Folder()));
  TRuvu2Form menu;
  TTextPickerForm* stars = menu.Picker(7);
  stars->show();
  picker_test::Expect_Star_Lines_Give_Report_Numbers(*stars, 1, 2);
  // The headings over the lists, each word over its column of the lines.
  const TTextPickerTable t = Ruvu_Table(7);
  EXPECT_EQ(t.lists[0].heading, QStringLiteral("Планеты"));
  const QString heading = t.lists[1].heading;
  const QString line = stars->List(1)->item(48)->text();  // Спика
  const struct {
    const char* word;
    const char* under;
  } columns[] = {{"Звезды", "Спика"}, {"Созвездие", "альфа Девы"}, {"Зв. вел.", "   1"}, {"Характер влияния", "Венера-Марс"}};
  for (const auto& c : columns) {
    const int at = heading.indexOf(QString::fromUtf8(c.word));
    ASSERT_GE(at, 0) << c.word;
    EXPECT_EQ(line.mid(at, QString::fromUtf8(c.under).size()), QString::fromUtf8(c.under)) << c.word << ": " << line.toStdString();
  }
}

TEST_F(RuvuInterpreterTest, SwitchWindowShowsAndWritesTheNineSwitches) {
  TElementsRuvuForm form;
  form.Form_Activate();
  for (int n : {3, 4, 5, 6, 7, 8, 9, 10, 12}) ASSERT_NE(form.Box(n), nullptr) << n;
  for (int n : {1, 2, 11, 13, 14, 15}) EXPECT_EQ(form.Box(n), nullptr) << n;
  form.Box(3)->setChecked(false);
  form.Box(12)->setChecked(true);
  form.BitBtn2Click();
  TChartSettings s;
  ASSERT_TRUE(Read_Settings(sys_ + "Set_Ruvu.dat", s));
  EXPECT_EQ(s.Interp_Options[3], 0);
  EXPECT_EQ(s.Interp_Options[12], 1);
}
