// The settings dialog driven offscreen: values shown from the program's
// settings file, changed, applied, and read back from the file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>

#include "canvas.h"
#include "files.h"
#include "help.h"
#include "mainvar7.h"
#include "message_box.h"
#include "notifier.h"
#include "print_prims.h"
#include "settings_dialog.h"
#include "settings_file.h"
#include "test_files.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "settings_dialog_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class SettingsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    Reset_Mainvar7();
    path = dir.path().toStdString() + "/System/Set_Rezu.dat";
    std::filesystem::create_directories(dir.path().toStdString() + "/System");
    Mainvar7().Main_Dir = dir.path().toStdString() + "/";
    Mainvar7().Settings_File = path;
    Store(Default_Settings("Raziz"));
  }

  void Store(const TChartSettings& s) { ASSERT_TRUE(Write_Settings(path, s)); }
  TChartSettings File_Values() {
    TChartSettings s;
    EXPECT_TRUE(Read_Settings(path, s));
    return s;
  }
  std::string File_Bytes() {
    std::string bytes;
    EXPECT_TRUE(Read_File_Bytes(path, bytes));
    return bytes;
  }
  // Opens the dialog as the program does, so it reads the file.
  void Open() {
    form.hide();
    form.show();
  }
  const TSetRazizForm::TControls& C() { return form.Controls(); }

  QApplication& app = App();  // before any widget
  QTemporaryDir dir;
  std::string path;
  TMessageRecorder messages;
  TNoticeRecorder notices;
  TSetRazizForm form;
};

TEST_F(SettingsDialog, OpensOnTheFileValues) {
  TChartSettings s = Default_Settings("Raziz");
  s.House_System = 28;
  s.Orb_Mode = 3;
  s.Orbs[1][0] = 12.5;
  s.Orbs[43][17] = 0.5;
  s.Chart_Style = 3;
  s.Syn_Chart_Style = 5;
  s.Comp_Chart_Style = 7;
  s.Show_Degrees = 1;
  s.Aspect_Kinds = {0, 0, 1, 0, 1};
  s.Aspect_Group = 2;
  for (int c = 1; c <= 12; ++c) s.Shown_Points[31 + c] = 1;
  s.Shown_Points[31] = 1;
  s.Shown_Points[1] = 0;
  s.Sign_Rulers[9] = 11;
  s.Affliction_Rules[1] = 2;
  s.Affliction_Rules[2] = 3;
  s.Affliction_Rules[29] = 1;
  s.Comp_Kind_1 = 1;
  s.Print_Kind = 4;
  Store(s);
  form.Show_Page(4);
  Open();

  EXPECT_EQ(form.Current_Page(), 0);
  EXPECT_EQ(form.Settings_Tab(), 1);
  EXPECT_EQ(C().house_system->Item_Index(), 28);
  EXPECT_EQ(C().orb_mode->Item_Index(), 3);
  EXPECT_EQ(C().orbs->item(0, 0)->text(), QStringLiteral(" 12.5"));
  EXPECT_EQ(C().orbs->item(42, 17)->text(), QStringLiteral("  0.5"));
  EXPECT_EQ(C().chart_style->Item_Index(), 3);
  EXPECT_EQ(C().syn_chart_style->Item_Index(), 5);
  EXPECT_EQ(C().comp_chart_style->Item_Index(), 7);
  EXPECT_EQ(C().show_degrees->Item_Index(), 1);
  EXPECT_FALSE(C().aspect_kinds[1]->isChecked());
  EXPECT_TRUE(C().aspect_kinds[2]->isChecked());
  EXPECT_TRUE(C().aspect_kinds[4]->isChecked());
  EXPECT_EQ(C().aspect_group->Item_Index(), 2);
  EXPECT_TRUE(C().all_cusps->isChecked());
  EXPECT_FALSE(C().angular_cusps->isChecked());
  EXPECT_FALSE(C().shown_points[1]->isChecked());
  EXPECT_TRUE(C().shown_points[31]->isChecked());
  EXPECT_EQ(C().sign_rulers[9]->Item_Index(), 2);  // Хирон
  EXPECT_EQ(C().status->Group1()->Item_Index(), 2);
  EXPECT_EQ(C().status->Group2()->Item_Index(), 3);
  EXPECT_TRUE(C().status->Check(25)->isChecked());
  EXPECT_EQ(C().comp_kind_1->Item_Index(), 1);
  EXPECT_EQ(C().print_kind->Item_Index(), 4);
  EXPECT_TRUE(notices.notices.empty());
  // The composite tab's caption over its two method choices.
  QStringList labels;
  for (const QLabel* l : C().comp_kind_1->parentWidget()->findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("Способ расчета планет и куспидов домов для композита")))
      << labels.join(u'|').toStdString();
}

TEST_F(SettingsDialog, ApplyWritesEveryPageAndReadsItBack) {
  Open();
  C().house_system->Set_Item_Index(4);
  C().orb_mode->Set_Item_Index(2);
  C().orbs->item(0, 0)->setText(QStringLiteral("11.5"));
  C().orbs->item(31, 9)->setText(QStringLiteral(" 3"));
  C().chart_style->Set_Item_Index(1);
  C().syn_chart_style->Set_Item_Index(4);
  C().comp_chart_style->Set_Item_Index(6);
  C().show_degrees->Set_Item_Index(1);
  C().aspect_kinds[3]->setChecked(true);
  C().aspect_group->Set_Item_Index(1);
  C().angular_cusps->setChecked(false);
  C().all_cusps->setChecked(false);
  C().shown_points[2]->setChecked(false);
  C().shown_points[23]->setChecked(true);
  C().sign_rulers[1]->Set_Item_Index(1);   // Плутон
  C().sign_rulers[12]->Set_Item_Index(1);  // Юпитер
  C().status->Group1()->Set_Item_Index(1);
  C().status->Check(1)->setChecked(false);
  C().status->Check(14)->setChecked(true);
  C().status->Check(25)->setChecked(true);
  C().comp_kind_1->Set_Item_Index(1);
  C().comp_kind_2->Set_Item_Index(1);
  C().print_kind->Set_Item_Index(0);
  C().apply->click();
  EXPECT_TRUE(form.isVisible());  // the dialog stays open

  const TChartSettings f = File_Values();
  EXPECT_EQ(f.House_System, 4);
  EXPECT_EQ(f.Orb_Mode, 2);
  EXPECT_DOUBLE_EQ(f.Orbs[1][0], 11.5);
  EXPECT_DOUBLE_EQ(f.Orbs[32][9], 3.0);
  EXPECT_EQ(f.Chart_Style, 1);
  EXPECT_EQ(f.Syn_Chart_Style, 4);
  EXPECT_EQ(f.Comp_Chart_Style, 6);
  EXPECT_EQ(f.Show_Degrees, 1);
  EXPECT_EQ(f.Aspect_Kinds, (std::array<std::int32_t, 5>{0, 1, 0, 1, 0}));
  EXPECT_EQ(f.Aspect_Group, 1);
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(f.Shown_Points[31 + c], 0) << c;
  EXPECT_EQ(f.Shown_Points[2], 0);
  EXPECT_EQ(f.Shown_Points[23], 1);
  for (int v = 1; v <= 44; ++v) EXPECT_EQ(f.Shown_Points[44 + v], f.Shown_Points[v]) << v;
  EXPECT_EQ(f.Sign_Rulers[1], 10);
  EXPECT_EQ(f.Sign_Rulers[12], 6);
  EXPECT_EQ(f.Sign_Rulers[5], 1);
  EXPECT_EQ(f.Affliction_Rules[1], 1);
  EXPECT_EQ(f.Affliction_Rules[3], 0);
  EXPECT_EQ(f.Affliction_Rules[16], 1);
  EXPECT_EQ(f.Affliction_Rules[29], 1);
  EXPECT_EQ(f.Comp_Kind_1, 1);
  EXPECT_EQ(f.Comp_Kind_2, 1);
  EXPECT_EQ(f.Print_Kind, 0);
  // Values the dialog does not show go back as they were.
  const TChartSettings d = Default_Settings("Raziz");
  EXPECT_EQ(f.Interp_Options, d.Interp_Options);
  EXPECT_DOUBLE_EQ(f.Midpoint_Orb, d.Midpoint_Orb);
  EXPECT_DOUBLE_EQ(f.Last_House_Degree_2, d.Last_House_Degree_2);
  EXPECT_EQ(f.Affliction_Rules[18], d.Affliction_Rules[18]);
  EXPECT_EQ(f.Affliction_Rules[30], d.Affliction_Rules[30]);

  // Memory holds what the file holds, with its sets rebuilt.
  EXPECT_EQ(Settings_File_Text(Mainvar7().Settings), File_Bytes());
  EXPECT_FALSE(Mainvar7().Settings.Shown_Point_Set.test(2));
  EXPECT_TRUE(Mainvar7().Settings.Shown_Aspect_Set.test(72));
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(SettingsDialog, AspectPhaseChoicesStoreTheirIndex) {
  for (int choice : {0, 1, 2}) {
    Open();
    C().aspect_group->Set_Item_Index(choice);
    ASSERT_TRUE(form.Apply());
    EXPECT_EQ(File_Values().Aspect_Group, choice);
  }
}

TEST_F(SettingsDialog, CuspBoxes) {
  struct Case {
    bool angular, all;
    std::array<int, 12> cusps;
  } cases[] = {
      {true, true, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {true, false, {1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0}},
      {false, true, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {false, false, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    Open();
    C().angular_cusps->setChecked(c.angular);
    C().all_cusps->setChecked(c.all);
    ASSERT_TRUE(form.Apply());
    const TChartSettings f = File_Values();
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(f.Shown_Points[31 + k], c.cusps[k - 1]) << c.angular << c.all << k;
    // Reopened: both checked comes back as "all" only.
    Open();
    EXPECT_EQ(C().all_cusps->isChecked(), c.all);
    EXPECT_EQ(C().angular_cusps->isChecked(), c.angular && !c.all);
  }
}

TEST_F(SettingsDialog, PlanetStatusRules) {
  TChartSettings s = Default_Settings("Raziz");
  s.Affliction_Rules[20] = 1;
  s.Affliction_Rules[23] = 1;
  Store(s);
  Open();
  C().status->Group2()->Set_Item_Index(3);  // "под лучами"
  C().status->Check(19)->setChecked(false);
  ASSERT_TRUE(form.Apply());
  TChartSettings f = File_Values();
  EXPECT_EQ(f.Affliction_Rules[2], 3);
  EXPECT_EQ(f.Affliction_Rules[23], 0);
  EXPECT_EQ(f.Affliction_Rules[20], 1);
  Open();
  EXPECT_EQ(C().status->Group2()->Item_Index(), 3);
  EXPECT_TRUE(C().status->Check(16)->isChecked());
  EXPECT_FALSE(C().status->Check(19)->isChecked());

  // The check boxes and the values they switch.
  const int values[26] = {0,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                          15, 16, 17, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  for (int box = 1; box <= 25; ++box) EXPECT_EQ(Status_Check_Value(box), values[box]) << box;

  // The rules read as the page draws them, glyphs between the words.
  EXPECT_EQ(Status_Check_Text(19), QStringLiteral("Имеет  ") + Glyph_Char(0x78) + QStringLiteral(" или ") +
                                       Glyph_Char(0x82) + QStringLiteral(" с ") + Glyph_Char(0x4C));
  EXPECT_EQ(Status_Check_Text(22), QStringLiteral("Имеет  ") + Glyph_Char(0x6E) + QStringLiteral(" , ") +
                                       Glyph_Char(0x78) + QStringLiteral(" или ") + Glyph_Char(0x82) +
                                       QStringLiteral(" с ") + Glyph_Char(0x58) + QStringLiteral(" ") +
                                       Glyph_Char(0x59));
  EXPECT_EQ(Status_Group1_Text(1), QStringLiteral("Имеет две или более ") + Glyph_Char(0x7D) +
                                       QStringLiteral(" или ") + Glyph_Char(0xA8) + QStringLiteral(" к ") +
                                       Glyph_Char(0x50) + QStringLiteral(" ") + Glyph_Char(0x52) +
                                       QStringLiteral(" ") + Glyph_Char(0x53) + QStringLiteral(" ") +
                                       Glyph_Char(0x55));
  EXPECT_EQ(Status_Group2_Text(3), QStringLiteral("Находится \"под лучами\" ") + Glyph_Char(0x4C));
  // Each rule stands 4 pixels right of its control, at its top less 1.
  const auto lines = C().status->Rule_Lines();
  ASSERT_EQ(lines.size(), 32u);
  const QCheckBox* box5 = C().status->Check(5);
  EXPECT_EQ(lines[7 + 4].at, QPoint(box5->geometry().right() + 1 + 4, box5->geometry().top() - 1));
  const QRect g1 = C().status->Group1()->geometry();
  EXPECT_EQ(lines[1].at, QPoint(g1.right() + 1 + 4, g1.top() + 40));
  const QRect g2 = C().status->Group2()->geometry();
  EXPECT_EQ(lines[6].at, QPoint(g2.right() + 1 + 4, g2.top() + 82));
}

TEST_F(SettingsDialog, SignRulerThatNoItemOffersIsKept) {
  TChartSettings s = Default_Settings("Raziz");
  s.Sign_Rulers[3] = 7;  // Gemini offers only Mercury
  Store(s);
  Open();
  EXPECT_EQ(C().sign_rulers[3]->Item_Index(), -1);
  ASSERT_TRUE(form.Apply());
  EXPECT_EQ(File_Values().Sign_Rulers[3], 7);
}

TEST_F(SettingsDialog, BadOrbCellChangesNothing) {
  Open();
  const std::string before = File_Bytes();
  const std::string memory_before = Settings_File_Text(Mainvar7().Settings);
  C().house_system->Set_Item_Index(7);
  C().orb_mode->Set_Item_Index(1);
  C().orbs->item(0, 0)->setText(QStringLiteral("9.5"));  // a good cell before the bad one

  struct Case {
    int row, col;
    QString text;
    QString names;
  } cases[] = {
      {1, 13, QStringLiteral("5,5"), QStringLiteral("Луна, аспект Тригон 120.0")},
      {42, 17, QStringLiteral(""), QStringLiteral("Куспид XII дома, аспект Оппозиция 180.0")},
      {10, 5, QStringLiteral("abc"), QStringLiteral("Хирон, аспект Септиль 51.4")},
      {3, 0, QStringLiteral("120"), QStringLiteral("Венера, аспект Соединение 0.0")},
      {3, 0, QStringLiteral("-1"), QStringLiteral("Венера")},
  };
  for (const auto& c : cases) {
    messages.Clear();
    const QString good = C().orbs->item(c.row, c.col)->text();
    C().orbs->item(c.row, c.col)->setText(c.text);
    form.Show_Page(0);
    EXPECT_FALSE(form.Apply());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
    EXPECT_TRUE(messages.messages[0].text.contains(c.names)) << messages.messages[0].text.toStdString();
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("\"") + c.text + QStringLiteral("\"")));
    EXPECT_EQ(form.Current_Page(), 1);
    EXPECT_EQ(C().orbs->currentRow(), c.row);
    EXPECT_EQ(C().orbs->currentColumn(), c.col);
    EXPECT_EQ(File_Bytes(), before);
    EXPECT_EQ(Settings_File_Text(Mainvar7().Settings), memory_before);
    C().orbs->item(c.row, c.col)->setText(good);
  }
  // "  Выйти" then writes the values as they were.
  form.Exit();
  EXPECT_EQ(File_Bytes(), before);
}

// An orb typed with two decimals is written with one; the cell keeps what
// was typed. When another instance then changes that orb, a second
// "Установить" keeps the other's value (the cell is no change made here)
// and still writes what was changed here.
TEST_F(SettingsDialog, AnOrbTypedWithTwoDecimalsKeepsAnotherInstancesChange) {
  Open();
  C().orbs->item(0, 0)->setText(QStringLiteral("2.25"));
  C().apply->click();
  EXPECT_EQ(File_Values().Orbs[1][0], 2.2);

  TChartSettings other = File_Values();
  other.Orbs[1][0] = 4.0;
  ASSERT_TRUE(Save_Settings(path, other));

  C().orbs->item(0, 1)->setText(QStringLiteral("7.5"));
  C().apply->click();
  const TChartSettings f = File_Values();
  EXPECT_EQ(f.Orbs[1][0], 4.0);
  EXPECT_EQ(f.Orbs[1][1], 7.5);
  EXPECT_EQ(Settings_File_Text(Mainvar7().Settings), File_Bytes());
  EXPECT_TRUE(messages.messages.empty());
}

// "Установить" keeps the controls as they were typed, unless another
// instance changed the file meanwhile: then the notice says that the other
// values were taken from the file, and the controls show what the file
// holds, those values and the ones changed here alike.
TEST_F(SettingsDialog, AfterAMergeTheControlsShowWhatTheFileHolds) {
  Open();
  C().orbs->item(0, 0)->setText(QStringLiteral("2.25"));
  C().apply->click();
  EXPECT_EQ(C().orbs->item(0, 0)->text(), QStringLiteral("2.25"));
  EXPECT_TRUE(notices.notices.empty());

  TChartSettings other = File_Values();
  other.Orbs[1][0] = 4.0;
  other.Print_Kind = 3;
  ASSERT_TRUE(Save_Settings(path, other));

  C().orbs->item(0, 1)->setText(QStringLiteral("7.5"));
  C().house_system->Set_Item_Index(9);
  C().apply->click();
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_TRUE(notices.Contains("остальные взяты из файла"));
  EXPECT_EQ(C().orbs->item(0, 0)->text(), Orb_Cell_Text(4.0));
  EXPECT_EQ(C().orbs->item(0, 1)->text(), Orb_Cell_Text(7.5));
  EXPECT_EQ(C().print_kind->Item_Index(), 3);
  EXPECT_EQ(C().house_system->Item_Index(), 9);
  EXPECT_EQ(Mainvar7().Settings.Orbs[1][0], 4.0);
  EXPECT_EQ(Mainvar7().Settings.Print_Kind, 3);

  // A third "Установить" with nothing typed keeps the other's values.
  C().apply->click();
  const TChartSettings f = File_Values();
  EXPECT_EQ(f.Orbs[1][0], 4.0);
  EXPECT_EQ(f.Print_Kind, 3);
  EXPECT_EQ(f.House_System, 9);
}

TEST_F(SettingsDialog, ExitWritesTheValuesAsTheyStand) {
  Open();
  C().house_system->Set_Item_Index(9);  // not applied
  form.Choose_Colour(2, 0x000000);       // colours take effect at once
  C().colour_buttons[4][0]->click();     // yellow
  C().exit->click();
  EXPECT_FALSE(form.isVisible());
  const TChartSettings f = File_Values();
  EXPECT_EQ(f.House_System, 0);
  EXPECT_EQ(f.Aspect_Colours[2], 0x000000);
  EXPECT_EQ(f.Aspect_Colours[4], 0x00FFFF);
  // The colours offered by the buttons, by group.
  EXPECT_EQ(C().colour_values[1], (std::vector<TColor>{0x0000FF, 0xFF0000, 0x008080}));
  EXPECT_EQ(C().colour_values[2], (std::vector<TColor>{0xFF0000, 0x0000FF, 0x000000}));
  EXPECT_EQ(C().colour_values[3], (std::vector<TColor>{0x00FF00, 0xFF0000}));
  EXPECT_EQ(C().colour_values[4], (std::vector<TColor>{0x00FFFF, 0x000000}));
}

TEST_F(SettingsDialog, LeftOnlyByExit) {
  Open();
  form.reject();  // Escape
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.close());
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
  form.Exit();
  EXPECT_FALSE(form.isVisible());
}

TEST_F(SettingsDialog, FailedWriteLeavesTheOldFileAndSaysSo) {
  Open();
  const std::string before = File_Bytes();
  const std::string memory_before = Settings_File_Text(Mainvar7().Settings);
  C().house_system->Set_Item_Index(5);

  // Files of this process may not grow beyond 100 bytes for a moment.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  rlimit small = old_limit;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool applied = form.Apply();
  setrlimit(RLIMIT_FSIZE, &old_limit);

  EXPECT_FALSE(applied);
  EXPECT_EQ(File_Bytes(), before);
  EXPECT_EQ(Settings_File_Text(Mainvar7().Settings), memory_before);
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_EQ(notices.notices[0].kind, TNoticeKind::Error);
  EXPECT_TRUE(notices.Contains("Set_Rezu.dat"));
  EXPECT_EQ(C().house_system->Item_Index(), 5);  // the choice stays for another try
  const auto leftovers = std::distance(std::filesystem::directory_iterator(dir.path().toStdString() + "/System"),
                                       std::filesystem::directory_iterator());
  EXPECT_EQ(leftovers, 1);
}

TEST_F(SettingsDialog, MissingFileIsNamedAndTheShippedValuesShown) {
  std::filesystem::remove(path);
  Open();
  ASSERT_EQ(notices.notices.size(), 1u);
  EXPECT_TRUE(notices.Contains("Set_Rezu.dat"));
  EXPECT_EQ(C().house_system->Item_Index(), 0);
  EXPECT_EQ(C().print_kind->Item_Index(), Default_Settings("Raziz").Print_Kind);
  // "Установить" creates it.
  ASSERT_TRUE(form.Apply());
  EXPECT_TRUE(File_Exists(path));
}

TEST_F(SettingsDialog, HelpFollowsThePage) {
  const QString help_dir = dir.path() + QStringLiteral("/Help");
  for (int topic : Settings_Page_Topics) test_files::Write_Bytes(help_dir + QStringLiteral("/%1.html").arg(topic), "");
  THelpRecorder help;
  Open();
  C().help->click();
  form.Show_Page(9);
  EXPECT_EQ(form.Settings_Tab(), 10);
  C().help->click();
  form.Show_Page(7);
  C().help->click();
  ASSERT_EQ(help.opened.size(), 3u);
  EXPECT_TRUE(help.opened[0].endsWith(QStringLiteral("/170.html")));
  EXPECT_TRUE(help.opened[1].endsWith(QStringLiteral("/260.html")));
  EXPECT_TRUE(help.opened[2].endsWith(QStringLiteral("/240.html")));
  EXPECT_EQ(QString::fromUtf8(Settings_Page_Captions[9]), QStringLiteral("Статус планеты"));
}

TEST(SettingsDialogParts, OrbCellTexts) {
  struct Case {
    const char* text;
    bool ok;
    double orb;
  } cases[] = {{"  5.0", true, 5.0}, {"10", true, 10.0}, {" 99.9", true, 99.9}, {"0", true, 0.0},
               {"5,5", false, 0},    {"", false, 0},      {"100", false, 0},     {"-0.5", false, 0},
               {"5.0x", false, 0},   {"nan", false, 0}};
  for (const auto& c : cases) {
    double orb = -1;
    EXPECT_EQ(Check_Orb_Text(QString::fromUtf8(c.text), orb), c.ok) << c.text;
    if (c.ok) EXPECT_DOUBLE_EQ(orb, c.orb) << c.text;
  }
  EXPECT_EQ(Orb_Cell_Text(5), QStringLiteral("  5.0"));
  EXPECT_EQ(Orb_Cell_Text(10), QStringLiteral(" 10.0"));
  EXPECT_EQ(Orb_Cell_Text(3.5), QStringLiteral("  3.5"));
}

TEST(SettingsDialogParts, ColourPreviewDrawsEachGroupInItsColour) {
  App();
  QImage image = New_Bitmap(300, 300);
  const std::array<std::int32_t, 5> colours = {0, 0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF};
  {
    TCanvas canvas(image);
    Draw_Aspect_Colour_Preview(canvas, 300, colours);
  }
  // Each group's chords lie on its own side: groups 1 and 2 start at 180
  // degrees (left), 3 and 4 at 0 degrees (right).
  auto count = [&](TColor colour, int x_from, int x_to) {
    int n = 0;
    for (int y = 20; y < 280; ++y)
      for (int x = x_from; x < x_to; ++x) n += image.pixelColor(x, y) == To_QColor(colour);
    return n;
  };
  for (int g = 1; g <= 4; ++g) EXPECT_GT(count(colours[g], 0, 300), 150) << g;
  EXPECT_GT(count(colours[1], 20, 150), count(colours[1], 150, 280));
  EXPECT_GT(count(colours[3], 150, 280), count(colours[3], 20, 150));
  EXPECT_EQ(image.pixelColor(0, 150), QColor(Qt::black));  // the frame
}

}  // namespace
