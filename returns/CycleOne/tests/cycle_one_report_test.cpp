// The fast-body return report and its interpreter files: the lookups of each
// return house, the header, a report written from a folder of texts, the
// body handed over in Set_cikl_N.dat and the pickers leading to the records
// the report reads.
#include "cycle_one_report.h"

#include <gtest/gtest.h>

#include "cycle_one_interpreter.h"
#include "picker_cases.h"
#include "qt_test_app.h"
#include "program_fixture.h"
#include "report_test_support.h"

namespace {

using namespace program_test;

// Return cusp h in natal house (h + 2) mod 12; the Sun and Moon in return
// house 1, Mercury in 5, Chiron (11) and Ceres (19) in 1, the node in 12,
// the other points in 7.
std::unique_ptr<TMainvar7> Chart() {
  auto v = std::make_unique<TMainvar7>();
  for (int h = 1; h <= 12; ++h) v->Return_Natal_Houses[static_cast<std::size_t>(30 + h)] = 1 + (h + 1) % 12;
  for (int e = 0; e < 43; ++e) v->Return_Houses[static_cast<std::size_t>(e)] = 7;
  v->Return_Houses[0] = v->Return_Houses[1] = 1;
  v->Return_Houses[2] = 5;
  v->Return_Houses[10] = 1;
  v->Return_Houses[18] = 1;
  v->Return_Houses[12] = 12;
  return v;
}

TEST(CycleReport, LookupsOfEachHouse) {
  const auto v = Chart();
  struct Case {
    int body, house;
    std::vector<TReportLookup> expected;
  } const cases[] = {
      {3, 1, {{"T_Mercur\\KU1_nd.doc", {1, 0, 0, 0, 3, 0, 0}},
              {"T_Mercur\\P1_DO.doc", {1, 0, 1, 0, 0, 0, 0}},
              {"T_Mercur\\P2_DO.doc", {1, 0, 2, 0, 0, 0, 0}}}},
      {4, 5, {{"T_Venera\\KU5_nd.doc", {5, 0, 0, 0, 7, 0, 0}}, {"T_Venera\\P3_DO.doc", {5, 0, 3, 0, 0, 0, 0}}}},
      // Venus .. Pluto, not Chiron nor the asteroids.
      {5, 7, {{"T_Mars\\KU7_nd.doc", {7, 0, 0, 0, 9, 0, 0}},
              {"T_Mars\\P4_DO.doc", {7, 0, 4, 0, 0, 0, 0}},
              {"T_Mars\\P5_DO.doc", {7, 0, 5, 0, 0, 0, 0}},
              {"T_Mars\\P6_DO.doc", {7, 0, 6, 0, 0, 0, 0}},
              {"T_Mars\\P7_DO.doc", {7, 0, 7, 0, 0, 0, 0}},
              {"T_Mars\\P8_DO.doc", {7, 0, 8, 0, 0, 0, 0}},
              {"T_Mars\\P9_DO.doc", {7, 0, 9, 0, 0, 0, 0}},
              {"T_Mars\\P10_DO.doc", {7, 0, 10, 0, 0, 0, 0}}}},
      // The node; the cusp in natal house 1 after XII.
      {3, 12, {{"T_Mercur\\KU12_nd.doc", {12, 0, 0, 0, 2, 0, 0}}, {"T_Mercur\\P13_DO.doc", {12, 0, 13, 0, 0, 0, 0}}}},
      {3, 11, {{"T_Mercur\\KU11_nd.doc", {11, 0, 0, 0, 1, 0, 0}}}},
      // The asteroids have no texts.
      {19, 1, {}},
  };
  for (const Case& c : cases) {
    const std::vector<TReportLookup> got = Cycle_House_Lookups(c.body, c.house, *v);
    ASSERT_EQ(got.size(), c.expected.size()) << c.body << " house " << c.house;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].file, c.expected[i].file);
      EXPECT_EQ(got[i].keys, c.expected[i].keys) << got[i].file;
    }
  }
}

// A cusp in no natal house (a chart without houses) asks for no cusp text;
// the points of the house still ask.
TEST(CycleReport, CuspInNoHouseAsksForNoText) {
  auto v = Chart();
  v->Return_Natal_Houses[static_cast<std::size_t>(kFirstCuspEntry)] = 0;
  const std::vector<TReportLookup> got = Cycle_House_Lookups(3, 1, *v);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].file, "T_Mercur\\P1_DO.doc");
  EXPECT_EQ(got[1].file, "T_Mercur\\P2_DO.doc");
}

class CycleReportFolderTest : public TProgramFolderTest {
 protected:
  CycleReportFolderTest() : TProgramFolderTest({"TEXTS", "T_Mercur"}, {"Set_cikl.dat"}) {}
};

TEST_F(CycleReportFolderTest, ReportFromTheBodysTexts) {
  // The program closes each text with two line ends, not three.
  const TRecordClosing closing = Record_Closing_Of_Program("CycleOne");
  EXPECT_EQ(closing, TRecordClosing::Two_Crlf);
  Set_Record_Closing(closing);
  auto v = Chart();
  v->Main_Dir = main_;
  v->Sys_Dir = sys_;
  v->Texts_File = main_ + "TEXTS\\Cicl.txt";
  v->Person_3.PersonName = "Петров Иван";
  v->Person_3.DateText = "15.06.1990";
  v->Person_3.TimeText = "12:30:00";
  v->Person_3.PlaceName = "Москва";
  v->Person_1 = v->Person_3;
  v->Person_1.DateText = "07.05.2023";
  v->Person_1.TimeText = "03:04:05";
  v->Person_1.PlaceName = "Казань";
  Write_Bytes(main_ + "T_Mercur/KU1_ND.doc",
              Record({1, 0, 0, 0, 4, 0, 0}, "не тот дом\r\n") + Record({1, 0, 0, 0, 3, 0, 0}, "Куспид I в III\r\nдалее\r\n"));
  Write_Bytes(main_ + "T_Mercur/P2_DO.doc", Record({1, 0, 2, 0, 0, 0, 0}, "Луна в I\r\nдалее\r\n"));
  ASSERT_TRUE(Write_Cycle_Report(3, *v));
  const std::string report = Cp1251_To_Utf8(Read_Bytes(main_ + "TEXTS/Cicl.txt"));
  const std::string head = "Петров Иван   15.06.1990 12:30:00  Москва\r\n\r\n"
                           "Обращение Меркурия  07.05.2023 03:04:05  Казань\r\n\r\n\r\n"
                           "            АНАЛИЗ ГОРОСКОПА ОБРАЩЕНИЯ МЕРКУРИЯ\r\n\r\n\r\n";
  EXPECT_EQ(report.substr(0, head.size()), head);
  const std::size_t cusp = report.find("Куспид I в III");
  const std::size_t moon = report.find("Луна в I");
  ASSERT_NE(cusp, std::string::npos) << report;
  ASSERT_NE(moon, std::string::npos);
  EXPECT_LT(cusp, moon);
  EXPECT_EQ(report.find("не тот дом"), std::string::npos);
  const std::string end = "\r\n                                  -----\r\n\r\n";
  ASSERT_GE(report.size(), end.size());
  EXPECT_EQ(report.substr(report.size() - end.size()), end);
  // The whole report, byte for byte: the header and the end in CR LF, each
  // text with its LF as blanks and the program's closing after it.
  EXPECT_EQ(Read_Bytes(main_ + "TEXTS/Cicl.txt"),
            report_test::Cp1251(head) + report_test::Added_Body("Куспид I в III\r\nдалее\r\n", closing) +
                report_test::Added_Body("Луна в I\r\nдалее\r\n", closing) + report_test::Cp1251(end));
  EXPECT_TRUE(messages_->messages.empty());
}

TEST_F(CycleReportFolderTest, BodyFileAndPickers) {
  // The body handed to the menu, and what a broken file gives.
  for (int body : {3, 4, 5}) {
    ASSERT_TRUE(Write_Cycle_Body_File(sys_, body));
    EXPECT_EQ(Read_Cycle_Body_File(sys_), body);
    EXPECT_EQ(Read_Bytes(sys_ + "Set_cikl_N.dat"), std::to_string(body) + "\r\n");
  }
  for (const char* bad : {"", "x3\r\n", "-4\r\n", "12345\r\n"}) {
    Write_Bytes(sys_ + "Set_cikl_N.dat", bad);
    EXPECT_EQ(Read_Cycle_Body_File(sys_), 0) << bad;
  }
  EXPECT_EQ(Cycle_Menu_Caption(4), QStringLiteral("   Редактирование элементов интерпретатора обращения Венеры"));
  EXPECT_EQ(Cycle_Menu_Caption(19), QStringLiteral("   Редактирование элементов интерпретатора обращения"));
  // The house lists name the houses as the window shows them.
  const TTextPickerTable houses = Cycle_Picker_Tables(3)[1];
  EXPECT_EQ(houses.lists[0].items.front(), QStringLiteral("     I  дом"));
  EXPECT_EQ(houses.lists[1].items.back(), QStringLiteral("   XII  дом"));
  // Each picker's choice leads to the record the report reads.
  struct Case {
    int body, picker;
    std::vector<std::pair<int, int>> clicks;  // list, item
    std::string file;
    TTextKeys keys;
  } const cases[] = {
      {3, 0, {{0, 1}, {1, 0}}, "P2_DO.DOC", {1, 0, 2, 0, 0, 0, 0}},
      {5, 0, {{0, 10}, {1, 11}}, "P13_DO.DOC", {12, 0, 13, 0, 0, 0, 0}},
      {4, 1, {{0, 4}, {1, 8}}, "KU5_ND.DOC", {5, 0, 0, 0, 9, 0, 0}},
  };
  for (const Case& c : cases) {
    const TTextPickerTable table = Cycle_Picker_Tables(c.body)[static_cast<std::size_t>(c.picker)];
    EXPECT_EQ(table.folder, Cycle_Text_Folder(c.body));
    TPickState state;
    state.Clear(table.lists.size());
    // One choice missing: nothing to edit.
    Pick_Item(table, state, c.clicks[0].first, c.clicks[0].second);
    EXPECT_FALSE(Pick_Result(table, state).ok) << c.file;
    Pick_Item(table, state, c.clicks[1].first, c.clicks[1].second);
    const TPickResult r = Pick_Result(table, state);
    ASSERT_TRUE(r.ok) << c.file;
    EXPECT_NE(r.file.find(c.file), std::string::npos) << r.file;
    EXPECT_EQ(r.keys, c.keys) << c.file;
  }
}

// Both pickers forget their choices each time they are shown, and name
// their lists with one heading each.
TEST(CyclePickers, ClearedWhenShownAndTheirHeadings) {
  const std::vector<TTextPickerTable> t = Cycle_Picker_Tables(4);
  ASSERT_EQ(t.size(), 2u);
  for (const TTextPickerTable& table : t) {
    EXPECT_TRUE(table.clear_on_show);
    for (const TPickList& l : table.lists) EXPECT_TRUE(l.heading.isEmpty());
  }
  EXPECT_EQ(t[0].heading.join(QString()), QStringLiteral("Планеты                                            в домах обращения"));
  EXPECT_EQ(t[1].heading.join(QString()),
            QStringLiteral("Куспид дома обращения                                в доме радикса "));
  // On screen the words that name the right list stand over it.
  Test_App();
  const std::vector<std::vector<picker_test::THeadingWord>> words = {
      {{"Планеты", 2}, {"в домах обращения", 0}}, {{"Куспид дома обращения", 0}, {"в доме радикса", 4}}};
  for (std::size_t i = 0; i < t.size(); ++i) {
    TTextPickerForm picker(t[i]);
    picker.show();
    QApplication::processEvents();
    picker_test::Expect_Heading_Words_Over_Lists(picker, words[i]);
  }
}

}  // namespace
