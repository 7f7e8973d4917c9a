// The synastry report and the interpreter's pickers on a fixture folder of
// keyed text files whose records name their own keys: which records the
// report asks for, in which order and with which keys; the file and keys
// each picker gives; and that a text written through a picker is the one
// the report finds.
#include "synastry_report.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "picker_cases.h"
#include "program_fixture.h"
#include "settings_file.h"
#include "synastry_interpreter.h"

namespace {

using namespace program_test;

class SynastryReportTest : public TProgramFolderTest {
 protected:
  SynastryReportTest() : TProgramFolderTest({"T_s_NP", "T_s_DP", "T_s_mf"}, {"Set_sNP.dat", "Set_sDP.dat"}) {}

  void SetUp() override {
    TProgramFolderTest::SetUp();
    if (HasFatalFailure()) return;
    Set_Record_Closing(TRecordClosing::One_Cr);
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Main_Dir = main_;
    v.Sys_Dir = sys_;
    v.Texts_File = main_ + "TEXTS\\Sinast.txt";
    Put_Pair_Persons(v);
    // No entry in a house of the other chart and no aspect unless a case
    // puts one there.
    v.Houses_A_In_B.fill(0);
    v.Houses_B_In_A.fill(0);
  }

  // A keyed text file of the folder whose every record reads
  // "<file> k1 .. k7" on its first line.
  void Put_Texts(const std::string& folder, const std::string& file, const std::vector<TTextKeys>& keys) {
    Write_Bytes(main_ + folder + "/" + file, Tagged_Records(file, keys));
  }

  // The report's lines (split at the bare CRs) that name a record.
  std::vector<std::string> Records() { return Tagged_Lines(Read_Bytes(Resolve_Path(Mainvar7().Texts_File))); }

  static void Switch_On(std::initializer_list<int> switches) {
    for (int s : switches) Mainvar7().Settings.Interp_Options[static_cast<std::size_t>(s)] = 1;
  }

  static void Set_Aspect(int a, int b, std::uint32_t code) {
    Mainvar7().Aspects_4[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)].AspectIndex = code;
  }

  // The file and keys the picker gives for clicks on items of its lists.
  static TPickResult Pick(const TSynastryType& type, int picker, std::initializer_list<std::pair<int, int>> clicks) {
    const TTextPickerTable table = Synastry_Picker_Table(type, picker);
    TPickState state;
    state.Clear(table.lists.size());
    for (const auto& [list, item] : clicks) Pick_Item(table, state, list, item);
    return Pick_Result(table, state);
  }

  const TSynastryType& np = *Find_Synastry_Type("NP");
  const TSynastryType& dp = *Find_Synastry_Type("DP");
};

// All switches off: the person lines, the title, the aspect heading and the
// closing rule, each ended by a bare CR.
TEST_F(SynastryReportTest, HeaderHeadingAndClosingOnly) {
  ASSERT_TRUE(Synastry_Report(np, Mainvar7()));
  const std::string text = Cp1251_To_Utf8(Read_Bytes(Resolve_Path(Mainvar7().Texts_File)));
  EXPECT_EQ(text,
            "Иванов  01.02.1970  10:00:00  Москва\r"
            "Петрова  03.04.1975  11:30:00  Казань\r"
            "\r"
            "                          АНАЛИЗ  СИНАСТРИИ\r"
            "\r"
            "\r"
            "\r"
            "                         СИНАСТРИЧЕСКИЕ АСПЕКТЫ\r"
            "\r"
            "\r"
            "                               ------\r"
            "\r");
}

// Within a house: B's points in A's house, A's points in B's house, the
// cusps (the business type only), then the asteroids and the
// trans-Neptunian points, B's before A's; the south node never.
TEST_F(SynastryReportTest, HouseSectionsInTheirOrder) {
  TMainvar7& v = Mainvar7();
  v.Houses_B_In_A[2] = 5;   // B's Mercury in A's house 5
  v.Houses_B_In_A[13] = 5;  // B's south node: never reported
  v.Houses_A_In_B[17] = 5;  // A's point 18 in B's house 5
  v.Houses_A_In_B[13] = 5;
  v.Houses_A_In_B[kVertexEntry + 5] = 9;  // A's cusp 5 in B's house 9
  v.Houses_B_In_A[kVertexEntry + 5] = 2;
  v.Houses_B_In_A[19] = 5;  // B's point 20
  v.Houses_A_In_B[21] = 5;  // A's point 22
  v.Houses_B_In_A[29] = 5;  // B's point 30
  v.Houses_A_In_B[22] = 5;  // A's point 23
  v.Houses_A_In_B[0] = 6;   // A's Sun in house 6: after house 5
  Switch_On({1, 2, 3, 4, 9, 10, 11, 12});
  for (const std::string folder : {"T_s_NP", "T_s_DP"}) {
    Put_Texts(folder, "3f_dm.doc", {{0, 0, 3, 0, 5, 0, 0}});
    Put_Texts(folder, "14f_dm.doc", {{0, 0, 14, 0, 5, 0, 0}});
    Put_Texts(folder, "18m_df.doc", {{0, 0, 18, 0, 5, 0, 0}});
    Put_Texts(folder, "14m_df.doc", {{0, 0, 14, 0, 5, 0, 0}});
    Put_Texts(folder, "d5m_df.doc", {{5, 0, 0, 0, 9, 0, 0}});
    Put_Texts(folder, "d5f_dm.doc", {{5, 0, 0, 0, 2, 0, 0}});
    Put_Texts(folder, "20f_dm.doc", {{0, 0, 20, 0, 5, 0, 0}});
    Put_Texts(folder, "22m_df.doc", {{0, 0, 22, 0, 5, 0, 0}});
    Put_Texts(folder, "30f_dm.doc", {{0, 0, 30, 0, 5, 0, 0}});
    Put_Texts(folder, "23m_df.doc", {{0, 0, 23, 0, 5, 0, 0}});
    Put_Texts(folder, "1m_df.doc", {{0, 0, 1, 0, 6, 0, 0}});
  }
  const std::vector<std::string> points = {"3f_dm.doc 0 0 3 0 5 0 0", "18m_df.doc 0 0 18 0 5 0 0"};
  const std::vector<std::string> rest = {"20f_dm.doc 0 0 20 0 5 0 0", "22m_df.doc 0 0 22 0 5 0 0",
                                         "30f_dm.doc 0 0 30 0 5 0 0", "23m_df.doc 0 0 23 0 5 0 0",
                                         "1m_df.doc 0 0 1 0 6 0 0"};
  ASSERT_TRUE(Synastry_Report(np, v));
  std::vector<std::string> expected = points;
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(Records(), expected);

  ASSERT_TRUE(Synastry_Report(dp, v));
  expected = points;
  expected.push_back("d5m_df.doc 5 0 0 0 9 0 0");
  expected.push_back("d5f_dm.doc 5 0 0 0 2 0 0");
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(Records(), expected);
}

// A cusp in no house of the other chart (either chart without houses)
// asks for no cusp text, even where a record keyed with house 0 exists.
TEST_F(SynastryReportTest, CuspInNoHouseAsksForNoText) {
  TMainvar7& v = Mainvar7();
  v.Houses_B_In_A[kVertexEntry + 5] = 2;  // B's cusp 5 in A's house 2; A's cusp 5 in none
  Switch_On({3, 4});
  Put_Texts("T_s_DP", "d5m_df.doc", {{5, 0, 0, 0, 0, 0, 0}});
  Put_Texts("T_s_DP", "d5f_dm.doc", {{5, 0, 0, 0, 2, 0, 0}});
  ASSERT_TRUE(Synastry_Report(dp, v));
  EXPECT_EQ(Records(), (std::vector<std::string>{"d5f_dm.doc 5 0 0 0 2 0 0"}));
}

// The aspect groups: a pair is filed under A's point when B's point is not
// lower, else under B's point; every pair of the points 1..18 but the south
// node, also those beyond the tenth point.
TEST_F(SynastryReportTest, AspectGroupsCoverEveryPairOnceFromTheLowerSide) {
  Set_Aspect(1, 1, 0);      // A's Sun - B's Sun: A's side only
  Set_Aspect(4, 1, 0);      // A's Venus - B's Sun: B's side
  Set_Aspect(12, 3, 90);    // beyond the tenth point on B's side
  Set_Aspect(2, 15, 45);    // minor, beyond the tenth point on A's side
  Set_Aspect(16, 11, 40);   // karmic, both beyond the tenth point
  Set_Aspect(5, 6, 72);     // creative
  Set_Aspect(14, 2, 0);     // the south node: never
  Set_Aspect(3, 14, 60);
  Set_Aspect(2, 2, 51);     // a code of no group
  Switch_On({5, 6, 7, 8});
  Put_Texts("T_s_NP", "1m_ma_f.doc", {{0, 0, 1, 0, 0, 0, 1}});
  Put_Texts("T_s_NP", "1f_ma_m.doc", {{0, 0, 1, 0, 0, 0, 1}, {0, 0, 1, 0, 0, 0, 4}});
  Put_Texts("T_s_NP", "3f_ma_m.doc", {{0, 0, 3, 90, 0, 0, 12}});
  Put_Texts("T_s_NP", "2m_mi_f.doc", {{0, 0, 2, 45, 0, 0, 15}});
  Put_Texts("T_s_NP", "11f_k_m.doc", {{0, 0, 11, 40, 0, 0, 16}});
  Put_Texts("T_s_NP", "5m_tv_f.doc", {{0, 0, 5, 72, 0, 0, 6}});
  Put_Texts("T_s_NP", "2f_ma_m.doc", {{0, 0, 2, 0, 0, 0, 14}});
  Put_Texts("T_s_NP", "3m_ma_f.doc", {{0, 0, 3, 60, 0, 0, 14}});
  ASSERT_TRUE(Synastry_Report(np, Mainvar7()));
  EXPECT_EQ(Records(), (std::vector<std::string>{"1m_ma_f.doc 0 0 1 0 0 0 1", "1f_ma_m.doc 0 0 1 0 0 0 4",
                                                 "3f_ma_m.doc 0 0 3 90 0 0 12", "2m_mi_f.doc 0 0 2 45 0 0 15",
                                                 "11f_k_m.doc 0 0 11 40 0 0 16", "5m_tv_f.doc 0 0 5 72 0 0 6"}));
}

// The major aspects go side by side, A's side first; the other groups pair
// by pair, each pair's A's side before its B's side.
TEST_F(SynastryReportTest, AspectOrderBySideAndByPair) {
  for (std::uint32_t code : {90u, 45u, 40u, 72u}) {
    SCOPED_TRACE(code);
    Mainvar7().Aspects_4 = TAspectMatrix{};
    Set_Aspect(2, 3, code);  // A's side of the pair (2, 3)
    Set_Aspect(3, 2, code);  // its B's side
    Set_Aspect(2, 5, code);  // the pair (2, 5), A's side
    Set_Aspect(5, 2, code);  // and B's side
    Set_Aspect(3, 4, code);  // A's side of (3, 4)
    const std::string group = Synastry_Aspect_Group(code);
    const std::string a_file = "2m_" + group + "_f.doc", b_file = "2f_" + group + "_m.doc";
    const std::string c = std::to_string(code);
    Put_Texts("T_s_NP", a_file, {{0, 0, 2, static_cast<int>(code), 0, 0, 3}, {0, 0, 2, static_cast<int>(code), 0, 0, 5}});
    Put_Texts("T_s_NP", b_file, {{0, 0, 2, static_cast<int>(code), 0, 0, 3}, {0, 0, 2, static_cast<int>(code), 0, 0, 5}});
    Put_Texts("T_s_NP", "3m_" + group + "_f.doc", {{0, 0, 3, static_cast<int>(code), 0, 0, 4}});
    Switch_On({5, 6, 7, 8});
    ASSERT_TRUE(Synastry_Report(np, Mainvar7()));
    const std::string a3 = a_file + " 0 0 2 " + c + " 0 0 3", a5 = a_file + " 0 0 2 " + c + " 0 0 5";
    const std::string b3 = b_file + " 0 0 2 " + c + " 0 0 3", b5 = b_file + " 0 0 2 " + c + " 0 0 5";
    const std::string a34 = "3m_" + group + "_f.doc 0 0 3 " + c + " 0 0 4";
    if (group == "ma")
      EXPECT_EQ(Records(), (std::vector<std::string>{a3, a5, a34, b3, b5}));
    else
      EXPECT_EQ(Records(), (std::vector<std::string>{a3, b3, a5, b5, a34}));
  }
}

// The file and keys of each picker (clicks: list, item).
TEST_F(SynastryReportTest, PickersGiveTheFilesAndKeysTheReportReads) {
  const struct {
    const char* code;
    int picker;
    std::vector<std::pair<int, int>> clicks;
    std::string file;
    TTextKeys keys;
  } cases[] = {
      // The south node in a house is the north node in the opposite house.
      {"NP", Picker_A_In_B, {{0, 13}, {1, 5}}, "T_s_NP\\13m_df.doc", {0, 0, 13, 0, 12, 0, 0}},
      {"NP", Picker_A_In_B, {{0, 13}, {1, 0}}, "T_s_NP\\13m_df.doc", {0, 0, 13, 0, 7, 0, 0}},
      {"MF", Picker_B_In_A, {{0, 17}, {1, 11}}, "T_s_mf\\18f_dm.doc", {0, 0, 18, 0, 12, 0, 0}},
      // A's Venus conjunct B's Sun: filed under B's Sun.
      {"MF", Picker_Major, {{0, 3}, {2, 0}, {1, 0}}, "T_s_mf\\1f_ma_m.doc", {0, 0, 1, 0, 0, 0, 4}},
      {"NP", Picker_Major, {{0, 0}, {2, 0}, {1, 4}}, "T_s_NP\\1m_ma_f.doc", {0, 0, 1, 180, 0, 0, 1}},
      {"NP", Picker_Minor, {{0, 1}, {2, 14}, {1, 1}}, "T_s_NP\\2m_mi_f.doc", {0, 0, 2, 45, 0, 0, 15}},
      {"NP", Picker_Karmic, {{0, 15}, {2, 10}, {1, 1}}, "T_s_NP\\11f_k_m.doc", {0, 0, 11, 40, 0, 0, 16}},
      {"NP", Picker_Creative, {{0, 4}, {2, 5}, {1, 3}}, "T_s_NP\\5m_tv_f.doc", {0, 0, 5, 144, 0, 0, 6}},
      {"NP", Picker_Asteroids_A_In_B, {{0, 3}, {1, 11}}, "T_s_NP\\22m_df.doc", {0, 0, 22, 0, 12, 0, 0}},
      {"NP", Picker_Asteroids_B_In_A, {{0, 0}, {1, 0}}, "T_s_NP\\19f_dm.doc", {0, 0, 19, 0, 1, 0, 0}},
      {"NP", Picker_Outer_A_In_B, {{0, 0}, {1, 2}}, "T_s_NP\\23m_df.doc", {0, 0, 23, 0, 3, 0, 0}},
      {"NP", Picker_Outer_B_In_A, {{0, 7}, {1, 2}}, "T_s_NP\\30f_dm.doc", {0, 0, 30, 0, 3, 0, 0}},
      {"DP", Picker_Cusps_A_In_B, {{0, 4}, {1, 8}}, "T_s_DP\\d5m_df.doc", {5, 0, 0, 0, 9, 0, 0}},
      {"DP", Picker_Cusps_B_In_A, {{0, 4}, {1, 1}}, "T_s_DP\\d5f_dm.doc", {5, 0, 0, 0, 2, 0, 0}},
  };
  for (const auto& c : cases) {
    const TPickResult r = Pick(*Find_Synastry_Type(c.code), c.picker, {});
    EXPECT_FALSE(r.ok) << c.picker;  // nothing chosen yet
    const TTextPickerTable table = Synastry_Picker_Table(*Find_Synastry_Type(c.code), c.picker);
    TPickState state;
    state.Clear(table.lists.size());
    for (const auto& [list, item] : c.clicks) Pick_Item(table, state, list, item);
    const TPickResult chosen = Pick_Result(table, state);
    ASSERT_TRUE(chosen.ok) << c.picker;
    EXPECT_EQ(chosen.file, c.file) << c.picker;
    EXPECT_EQ(chosen.keys, c.keys) << c.file;
  }
  // Aspects of the south node, on either side, are refused with the
  // window's own message; a list left out leads nowhere, silently.
  for (const auto& clicks : {std::initializer_list<std::pair<int, int>>{{0, 13}, {1, 0}, {2, 0}},
                             std::initializer_list<std::pair<int, int>>{{0, 2}, {2, 13}, {1, 1}}}) {
    const TPickResult south = Pick(np, Picker_Major, clicks);
    EXPECT_FALSE(south.ok);
    EXPECT_EQ(south.message, QStringLiteral("  Аспекты Южного Лунного узла отдельно не рассматриваются!  "));
  }
  const TPickResult no_aspect = Pick(np, Picker_Minor, {{0, 0}, {2, 1}});
  EXPECT_FALSE(no_aspect.ok);
  EXPECT_TRUE(no_aspect.message.isEmpty());
}

// The pickers keep their choices when shown again, but for the couple
// program's major-aspect picker, which starts again from the first item of
// each list; the lists show their items without blanks before them.
TEST_F(SynastryReportTest, PickersClearingAndItems) {
  for (const TSynastryType& type : Synastry_Types) {
    for (int n : {1, 2, 5, 6, 7, 8, 9, 10, 11, 12}) {
      const TTextPickerTable t = Synastry_Picker_Table(type, n);
      const bool resets = type.Code == "MF" && n == Picker_Major;
      EXPECT_EQ(t.clear_on_show, resets) << type.Program << " " << n;
      EXPECT_EQ(t.first_items_after_clear, resets) << type.Program << " " << n;
      for (const TPickList& l : t.lists)
        for (const QString& item : l.items) EXPECT_FALSE(item.startsWith(QLatin1Char(' '))) << item.toStdString();
    }
  }
  const TSynastryType& mf = *Find_Synastry_Type("MF");
  EXPECT_EQ(Synastry_Picker_Table(mf, Picker_A_In_B).lists[0].items[12], QStringLiteral("Сев. Лунный узел"));
  EXPECT_EQ(Synastry_Picker_Table(mf, Picker_Major).lists[2].items[13], QStringLiteral("Южн. лун. узел"));
  EXPECT_EQ(Synastry_Picker_Table(mf, Picker_Asteroids_A_In_B).lists[0].items[3], QStringLiteral("Веста"));
}

// Texts written under the keys the pickers give are the ones the report
// reads; among them a pair (A's twelfth point square B's third) that a
// report stopping at the tenth point would never ask for.
TEST_F(SynastryReportTest, APickedTextIsReported) {
  TMainvar7& v = Mainvar7();
  Set_Aspect(12, 3, 90);
  // The south node in house VI is picked as the north node in house XII,
  // where the report finds A's north node.
  v.Houses_A_In_B[12] = 12;
  Switch_On({2, 5});
  for (const TPickResult& r : {Pick(np, Picker_Major, {{0, 11}, {2, 2}, {1, 2}}),
                               Pick(np, Picker_A_In_B, {{0, 13}, {1, 5}})}) {
    ASSERT_TRUE(r.ok);
    const std::string name = r.file.substr(r.file.find('\\') + 1);
    Put_Texts("T_s_NP", name, {r.keys});
  }
  ASSERT_TRUE(Synastry_Report(np, v));
  EXPECT_EQ(Records(), (std::vector<std::string>{"13m_df.doc 0 0 13 0 12 0 0", "3f_ma_m.doc 0 0 3 90 0 0 12"}));
}

// " Установить" takes the boxes and always turns the cusp sections off,
// also for the type that reports them; every type words its boxes.
TEST_F(SynastryReportTest, SwitchWindowTurnsTheCuspSectionsOff) {
  TMainvar7& v = Mainvar7();
  v.Settings_File = sys_ + "Set_sdp.dat";
  TInterpreterSwitchForm form(Synastry_Switch_Config(dp));
  form.Form_Activate();
  v.Settings.Interp_Options[3] = v.Settings.Interp_Options[4] = 1;
  form.Box(5)->setChecked(false);
  form.Box(1)->setChecked(true);
  form.BitBtn2Click();
  TChartSettings written;
  ASSERT_TRUE(Read_Settings(sys_ + "Set_sDP.dat", written));
  EXPECT_EQ(written.Interp_Options[3], 0);
  EXPECT_EQ(written.Interp_Options[4], 0);
  EXPECT_EQ(written.Interp_Options[5], 0);
  EXPECT_EQ(written.Interp_Options[1], 1);
  EXPECT_EQ(form.Box(3), nullptr);
  EXPECT_EQ(form.Box(1)->text(), QStringLiteral(" Планеты второго партнера в домах первого"));

  const TSynastryType& mf = *Find_Synastry_Type("MF");
  const TSwitchWindowConfig couple = Synastry_Switch_Config(mf);
  std::vector<QString> texts;
  for (const TSwitchBox& b : couple.boxes) texts.push_back(b.caption);
  EXPECT_EQ(texts, (std::vector<QString>{
                       QStringLiteral(" Планеты гороскопа женщины в домах мужчины"),
                       QStringLiteral(" Планеты гороскопа мужчины в домах женщины"),
                       QStringLiteral(" Мажорные синастрические аспекты"),
                       QStringLiteral(" Минорные синастрические аспекты"),
                       QStringLiteral(" Кармические синастрические аспекты"),
                       QStringLiteral(" Творческие синастрические аспекты"),
                       QStringLiteral(" Астероиды мужчины в домах женщины"),
                       QStringLiteral(" Астероиды женщины в домах мужчины"),
                       QStringLiteral(" Транснептуновые планеты мужчины в домах женщины"),
                       QStringLiteral(" Транснептуновые планеты женщины в домах мужчины")}));
}

// The menu names each person's pickers by the type's genitives; the
// business type adds the two cusp pickers before the settings.
TEST_F(SynastryReportTest, MenuButtonsByType) {
  TSynastryMenuForm couple(*Find_Synastry_Type("MF"));
  EXPECT_EQ(couple.windowTitle(),
            QStringLiteral("   Редактирование элементов интерпретатора синастрии \"мужчина-женщина\""));
  EXPECT_EQ(couple.Button(0)->text(), QStringLiteral("Планеты гороскопа мужчины в домах женщины"));
  EXPECT_EQ(couple.Button(1)->text(), QStringLiteral("Планеты гороскопа женщины в домах мужчины"));
  EXPECT_EQ(couple.Button(9)->text(), QStringLiteral("Транснептуновые планеты женщины в домах мужчины"));
  EXPECT_EQ(couple.Button(10)->text(), QStringLiteral("Настройка интерпретатора"));
  TSynastryMenuForm business(dp);
  EXPECT_EQ(business.Button(10)->text(), QStringLiteral("Куспиды домов партнера А в домах партнера Б"));
  EXPECT_EQ(business.Button(12)->text(), QStringLiteral("Настройка интерпретатора"));
  EXPECT_EQ(business.Picker(Picker_Major)->Edit_Button()->text(), QStringLiteral("Редактировать"));
  EXPECT_EQ(business.Picker(Picker_Minor)->Edit_Button()->text(), QStringLiteral("  Редактировать"));
}

// Each aspect picker on screen: A's points, the aspects, B's points.
TEST_F(SynastryReportTest, AspectListStandsBetweenThePointLists) {
  for (const char* code : {"MF", "DP"}) {
    TSynastryMenuForm menu(*Find_Synastry_Type(code));
    const std::pair<int, const char*> pickers[] = {{Picker_Major, "synastry_major"},
                                                   {Picker_Minor, "synastry_minor"},
                                                   {Picker_Karmic, "synastry_karmic"},
                                                   {Picker_Creative, "synastry_creative"}};
    for (const auto& [n, name] : pickers)
      picker_test::Expect_Aspect_List_Between_Points(*menu.Picker(n), (std::string(name) + "_" + code).c_str());
  }
}

}  // namespace
