// The return interpreters: the lookups of each report block under its
// switch, the solar and lunar differences, the header naming the return's
// local and universal time, a report written from a fixture folder, and the
// pickers leading to the same records as the report.
#include "return_report.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include "interpreter_menu.h"
#include "program_fixture.h"
#include "return_interpreter.h"
#include "text_codec.h"

namespace {

using namespace program_test;

// A return chart made by hand: every point in house 12 but those placed,
// no aspects but those set; every point shown, every switch on.
class ReturnReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Settings.Interp_Options.fill(1);
    v.Settings.Shown_Point_Set.set();
    v.Return_Houses.fill(12);
    v.Return_Natal_Houses.fill(7);
    for (auto* m : {&v.Aspects_1, &v.Aspects_3})
      for (auto& row : *m)
        for (auto& cell : row) cell = TAspectCell{};
  }

  static void Aspect(TAspectMatrix& m, int a, int b, int code) {
    m[a - 1][b - 1].AspectIndex = code;
    m[b - 1][a - 1].AspectIndex = code;
  }

  static bool Has(const std::vector<TReportLookup>& l, const std::string& file, TTextKeys keys) {
    return std::any_of(l.begin(), l.end(), [&](const TReportLookup& x) { return x.file == file && x.keys == keys; });
  }
};

TEST_F(ReturnReportTest, SwitchesChooseTheBlocks) {
  TMainvar7& v = Mainvar7();
  v.Return_Houses[0] = 3;   // Sun in house 3
  v.Return_Houses[4] = 3;   // Mars in house 3
  v.Return_Natal_Houses[4] = 9;
  v.Return_Natal_Houses[30 + 3] = 5;  // cusp III in natal house 5
  Aspect(v.Aspects_1, 1, 5, 90);
  const TReturnReportStyle s = Solar_Report_Style();
  std::vector<TReportLookup> l = Return_House_Lookups(s, 3, v);
  EXPECT_EQ(l.front().file, "T_SOLAR\\Ku3_nd.doc");
  EXPECT_EQ(l.front().keys, (TTextKeys{3, 0, 0, 0, 5, 0, 0}));
  EXPECT_TRUE(Has(l, "T_SOLAR\\P1_DS.doc", {3, 0, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(Has(l, "T_SOLAR\\P5_DN.doc", {0, 0, 5, 0, 9, 0, 0}));
  EXPECT_TRUE(Has(l, "T_SOLAR\\P1_AS.doc", {0, 0, 1, 90, 0, 0, 5}));
  // Each switch off removes its block only.
  struct Case {
    int sw;
    std::string file;
  } const cases[] = {{1, "T_SOLAR\\Ku3_nd.doc"}, {2, "T_SOLAR\\P1_DS.doc"}, {5, "T_SOLAR\\P5_DN.doc"},
                     {12, "T_SOLAR\\P1_AS.doc"}};
  for (const Case& c : cases) {
    v.Settings.Interp_Options.fill(1);
    v.Settings.Interp_Options[c.sw] = 0;
    l = Return_House_Lookups(s, 3, v);
    EXPECT_FALSE(std::any_of(l.begin(), l.end(), [&](const TReportLookup& x) { return x.file == c.file; })) << c.sw;
    EXPECT_GT(l.size(), 0u);
  }
  v.Settings.Interp_Options.fill(0);
  for (int h = 1; h <= 12; ++h) EXPECT_TRUE(Return_House_Lookups(s, h, v).empty()) << h;
}

// A house 0 (no house: the natal chart, or the return chart, has none)
// never becomes a key: the cusp and natal-house blocks ask for nothing.
TEST_F(ReturnReportTest, NoHouseAsksForNoText) {
  TMainvar7& v = Mainvar7();
  v.Return_Houses[4] = 3;  // Mars in house 3
  v.Return_Natal_Houses.fill(0);
  for (const TReturnReportStyle& s : {Solar_Report_Style(), Lunar_Report_Style()}) {
    for (int h = 1; h <= 12; ++h)
      for (const TReportLookup& l : Return_House_Lookups(s, h, v)) {
        const bool house_keyed = l.file.find("_nd.doc") != std::string::npos || l.file.find("_DN.doc") != std::string::npos;
        EXPECT_FALSE(house_keyed) << l.file;
      }
    // The blocks that need no natal house still ask.
    EXPECT_TRUE(Has(Return_House_Lookups(s, 3, v), s.folder + "P5_DS.doc", {3, 0, 5, 0, 0, 0, 0}));
  }
}

TEST_F(ReturnReportTest, NodesPointsNotShownAndTheAngles) {
  TMainvar7& v = Mainvar7();
  const TReturnReportStyle s = Solar_Report_Style();
  // Nodes in house 4, in opposition: no record for the south node in house,
  // no aspect record for the pair.
  v.Return_Houses[12] = v.Return_Houses[13] = 4;
  Aspect(v.Aspects_1, 13, 14, 180);
  std::vector<TReportLookup> l = Return_House_Lookups(s, 4, v);
  EXPECT_TRUE(Has(l, "T_SOLAR\\P13_DS.doc", {4, 0, 13, 0, 0, 0, 0}));
  EXPECT_FALSE(Has(l, "T_SOLAR\\P14_DS.doc", {4, 0, 14, 0, 0, 0, 0}));
  EXPECT_FALSE(Has(l, "T_SOLAR\\P13_AS.doc", {0, 0, 13, 180, 0, 0, 14}));
  // The Ascendant (32) lies in house 1 and meets the natal MC (41) in a trine.
  v.Return_Houses[31] = 1;
  v.Aspects_3[31][40].AspectIndex = 120;
  l = Return_House_Lookups(s, 1, v);
  EXPECT_TRUE(Has(l, "T_SOLAR\\P32_AN.doc", {0, 0, 32, 120, 0, 0, 41}));
  // A point left out of the shown points is no partner either.
  v.Settings.Shown_Point_Set.reset(41);
  l = Return_House_Lookups(s, 1, v);
  EXPECT_FALSE(Has(l, "T_SOLAR\\P32_AN.doc", {0, 0, 32, 120, 0, 0, 41}));
}

TEST_F(ReturnReportTest, SolarAndLunarConjunctionsWithTheNatalChart) {
  TMainvar7& v = Mainvar7();
  v.Return_Houses[0] = v.Return_Houses[1] = 6;  // Sun and Moon in house 6
  v.Aspects_3[0][0].AspectIndex = 0;  // return Sun on the natal Sun
  v.Aspects_3[1][1].AspectIndex = 0;  // return Moon on the natal Moon
  v.Aspects_3[1][0].AspectIndex = 0;  // return Moon on the natal Sun
  struct Case {
    TReturnReportStyle style;
    const char* file;
    int n, i;
    bool expected;
  } const cases[] = {
      {Solar_Report_Style(), "T_SOLAR\\P1_N0.doc", 1, 1, false},  // the Sun is no element of the solar block
      {Solar_Report_Style(), "T_SOLAR\\P2_N0.doc", 2, 2, true},
      {Solar_Report_Style(), "T_SOLAR\\P2_N0.doc", 2, 1, false},  // nor a partner there
      {Lunar_Report_Style(), "T_LUNAR\\P1_N0.doc", 1, 1, true},
      {Lunar_Report_Style(), "T_LUNAR\\P2_N0.doc", 2, 2, false},  // the Moon always meets its natal place
  };
  for (const Case& c : cases)
    EXPECT_EQ(Has(Return_House_Lookups(c.style, 6, v), c.file, {0, 0, c.n, 0, 0, 0, c.i}), c.expected)
        << c.file << " " << c.i;
}

// The solar header names the return's local time with the universal time in
// brackets, the lunar one the record's universal date and time alone.
TEST_F(ReturnReportTest, HeaderLineOfTheReturnBySolarAndLunarStyle) {
  TMainvar7& v = Mainvar7();
  v.Person_3 = Known_Person("F");
  v.Person_1 = v.Person_3;
  v.Person_1.DateText = "14.06.2026";
  v.Person_1.TimeText = "22:10:05";
  v.Person_1.PlaceName = "Новосибирск";
  v.Person_1.LocalDay = 15, v.Person_1.LocalMonth = 6, v.Person_1.LocalYear = 2026;
  v.Person_1.LocalHour = 5, v.Person_1.LocalMinute = 10, v.Person_1.LocalSecond = 5;
  struct Case {
    TReturnReportStyle style;
    std::string line;
  } const cases[] = {
      {Solar_Report_Style(), "Солнечное возвращение: 15.06.2026 05:10:05 (14.06.2026 22:10:05 GMT) Новосибирск"},
      {Lunar_Report_Style(), "Лунное возвращение: 14.06.2026 22:10:05  Новосибирск"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> header = Return_Report_Header(c.style, v);
    ASSERT_GE(header.size(), 3u);
    EXPECT_EQ(header[0], v.Person_3.PersonName + "   " + v.Person_3.DateText + " " + v.Person_3.TimeText + "  " +
                             v.Person_3.PlaceName);
    EXPECT_EQ(header[2], c.line);
  }
}

class ReturnReportFileTest : public TProgramFolderTest {
 protected:
  ReturnReportFileTest() : TProgramFolderTest({"TEXTS"}, {}) {}
};

TEST_F(ReturnReportFileTest, ReportFromAFixtureFolderWithTheReturnsTimes) {
  TMainvar7& v = Mainvar7();
  v.Main_Dir = main_;
  v.Texts_File = main_ + "TEXTS\\Dazuv.txt";
  v.Settings.Interp_Options.fill(0);
  v.Settings.Interp_Options[2] = 1;
  v.Settings.Shown_Point_Set.set();
  v.Return_Houses.fill(0);
  v.Return_Houses[0] = 5;
  v.Person_3 = Known_Person("F");
  v.Person_1 = v.Person_3;
  v.Person_1.DateText = "14.06.2026";
  v.Person_1.TimeText = "22:10:05";
  v.Person_1.LocalDay = 15, v.Person_1.LocalMonth = 6, v.Person_1.LocalYear = 2026;
  v.Person_1.LocalHour = 2, v.Person_1.LocalMinute = 10, v.Person_1.LocalSecond = 5;
  Write_Bytes(main_ + "T_SOLAR/P1_DS.doc",
              Record({5, 0, 1, 0, 0, 0, 0}, "Солнце в пятом доме соляра.\r\nВторая строка.\r\n") +
                  Record({6, 0, 1, 0, 0, 0, 0}, "Солнце в шестом.\r\nЕще.\r\n"));
  ASSERT_TRUE(Write_Return_Report(Solar_Report_Style(), v));
  std::string text = Cp1251_To_Utf8(Read_Bytes(main_ + "TEXTS/Dazuv.txt"));
  EXPECT_NE(text.find("Солнечное возвращение: 15.06.2026 02:10:05 (14.06.2026 22:10:05 GMT) Москва"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("АНАЛИЗ СОЛЯРНОГО ГОРОСКОПА"), std::string::npos);
  EXPECT_NE(text.find("Солнце в пятом доме соляра."), std::string::npos);
  EXPECT_EQ(text.find("Солнце в шестом."), std::string::npos);
  EXPECT_NE(text.find("-----"), std::string::npos);
  // With every switch off: the header and the closing only.
  v.Settings.Interp_Options.fill(0);
  ASSERT_TRUE(Write_Return_Report(Solar_Report_Style(), v));
  text = Cp1251_To_Utf8(Read_Bytes(main_ + "TEXTS/Dazuv.txt"));
  EXPECT_EQ(text.find("Солнце в пятом"), std::string::npos);
  EXPECT_NE(text.find("-----"), std::string::npos);
}

// The picker's result for clicks on (list, item) pairs.
TPickResult Pick(const TTextPickerTable& t, std::initializer_list<std::pair<int, int>> clicks) {
  TPickState s;
  s.Clear(t.lists.size());
  for (auto [list, item] : clicks) Pick_Item(t, s, list, item);
  return Pick_Result(t, s);
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

TEST(ReturnPickers, KeysAndFilesAsTheReportAsks) {
  const std::vector<TTextPickerTable> solar = Return_Picker_Tables(TReturnKind::Solar);
  const std::vector<TTextPickerTable> lunar = Return_Picker_Tables(TReturnKind::Lunar);
  ASSERT_EQ(solar.size(), 9u);
  struct Case {
    const std::vector<TTextPickerTable>* tables;
    int picker;
    std::vector<std::pair<int, int>> clicks;
    bool ok;
    std::string file;
    TTextKeys keys;
  } const cases[] = {
      {&solar, 0, {{0, 2}, {1, 4}}, true, "KU3_ND.DOC", {3, 0, 0, 0, 5, 0, 0}},
      {&solar, 1, {{0, 4}, {1, 0}}, true, "P5_DS.DOC", {1, 0, 5, 0, 0, 0, 0}},
      {&solar, 1, {{0, 13}, {1, 0}}, false, "", {}},                           // the south node
      {&lunar, 1, {{0, 13}, {1, 0}}, true, "P14_DS.DOC", {1, 0, 14, 0, 0, 0, 0}},
      {&solar, 2, {{0, 18}, {1, 19}}, true, "P32_0.DOC", {0, 0, 32, 0, 0, 0, 41}},  // Asc with MC
      {&solar, 2, {{0, 5}, {1, 5}}, false, "", {}},                            // itself
      {&solar, 2, {{0, 6}, {1, 2}}, false, "", {}},                            // descending
      {&solar, 3, {{0, 0}, {1, 3}}, false, "", {}},                            // the solar Sun
      {&lunar, 3, {{0, 0}, {1, 3}}, true, "P1_N0.DOC", {0, 0, 1, 0, 0, 0, 4}},
      {&lunar, 3, {{0, 1}, {1, 3}}, false, "", {}},                            // the lunar Moon
      {&solar, 5, {{0, 2}, {2, 19}, {1, 1}}, true, "P3_AN.DOC", {0, 0, 3, 90, 0, 0, 41}},
      {&lunar, 5, {{0, 1}, {2, 1}, {1, 3}}, false, "", {}},                   // Moon with Moon
      {&solar, 6, {{0, 3}, {1, 11}}, true, "P22_DS.DOC", {12, 0, 22, 0, 0, 0, 0}},
      {&solar, 7, {{0, 0}, {1, 0}}, true, "P23_DS.DOC", {1, 0, 23, 0, 0, 0, 0}},
      {&solar, 8, {{0, 0}, {2, 4}, {1, 2}}, true, "P1_AS.DOC", {0, 0, 1, 120, 0, 0, 5}},
      {&solar, 8, {{0, 12}, {2, 13}, {1, 3}}, false, "", {}},                 // the two nodes
      {&solar, 8, {{0, 4}, {2, 4}, {1, 0}}, false, "", {}},                   // itself
  };
  for (const Case& c : cases) {
    const TTextPickerTable& t = (*c.tables)[static_cast<std::size_t>(c.picker)];
    TPickState s;
    s.Clear(t.lists.size());
    for (auto [list, item] : c.clicks) Pick_Item(t, s, list, item);
    const TPickResult r = Pick_Result(t, s);
    EXPECT_EQ(r.ok, c.ok) << c.picker << " " << c.file;
    if (!c.ok) {
      EXPECT_TRUE(r.message.isEmpty());  // "Редактировать" does nothing, silently
      continue;
    }
    EXPECT_EQ(Upper(r.file), Upper(t.folder + c.file));
    EXPECT_EQ(r.keys, c.keys) << c.file;
  }
}

// Each picker's caption with its blanks, its heading over the lists, and
// when it forgets its choices: the house cusps by a click on the window,
// the points in the return houses and the asteroids each time they are
// shown, the others only by an edit.
TEST(ReturnPickers, CaptionsHeadingsAndClearing) {
  const struct {
    TReturnKind kind;
    int picker;
    const char* caption;
    const char* heading;
  } cases[] = {
      {TReturnKind::Solar, 0, "Куспиды солярных домов в домах радикса",
       "Куспид дома соляра                                     в доме радикса "},
      {TReturnKind::Lunar, 0, "   Куспиды лунарных домов в домах радикса",
       "Куспид дома лунара                                     в доме радикса "},
      {TReturnKind::Solar, 1, "   Планеты в домах соляра ",
       "  Планеты соляра                                           в домах соляра "},
      {TReturnKind::Lunar, 1, "    Планеты в домах лунара ",
       "  Планеты лунара                                           в домах лунара "},
      {TReturnKind::Lunar, 2, "   Взаимные соединения  элементов  лунара",
       "Планеты лунара                 в соединении        с планетами лунара"},
      {TReturnKind::Lunar, 3, "   Соединения  планет и др. элементов лунара с планетами радикса",
       " Планеты лунара               в соединении         с планетами радикса"},
      {TReturnKind::Solar, 4, " Планеты и другие элементы соляра в домах радикса ",
       "Планеты соляра                                 в домах радикса "},
      {TReturnKind::Lunar, 4, "   Планеты и другие элементы лунара в домах радикса ",
       "Планеты лунара                                 в домах радикса "},
      {TReturnKind::Lunar, 5, "   Взаимные аспекты  планет  и  др.  элементов лунара и радикса",
       "  Планеты лунара                        в аспекте                   с планетами радикса "},
      {TReturnKind::Solar, 6, " Астероиды  в домах соляра ", " Астероиды соляра                      в домах соляра "},
      {TReturnKind::Lunar, 6, "    Астероиды  в домах лунара", " Астероиды лунара                      в домах лунара "},
      {TReturnKind::Lunar, 7, "   Транснептуновые (Уранианские) планеты  в домах лунара ",
       " Транснептуновые                                         в домах лунара "},
      {TReturnKind::Solar, 8, "Взаимные аспекты  других  элементов соляра ",
       "  Планеты соляра                        в аспекте                       с планетами соляра"},
      {TReturnKind::Lunar, 8, "   Взаимные аспекты элементов лунара",
       "  Планеты лунара                        в аспекте                       с планетами лунара"},
  };
  for (const auto& c : cases) {
    const TTextPickerTable t = Return_Picker_Tables(c.kind)[static_cast<std::size_t>(c.picker)];
    EXPECT_EQ(t.caption, QString::fromUtf8(c.caption)) << c.picker;
    EXPECT_EQ(t.heading.join(QString()), QString::fromUtf8(c.heading)) << c.picker;
    for (const TPickList& l : t.lists) EXPECT_TRUE(l.heading.isEmpty()) << c.picker;
  }
  for (TReturnKind kind : {TReturnKind::Solar, TReturnKind::Lunar}) {
    const std::vector<TTextPickerTable> t = Return_Picker_Tables(kind);
    for (std::size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i].clear_on_window_click, i == 0) << i;
      EXPECT_EQ(t[i].clear_on_show, i == 1 || i == 6) << i;
      EXPECT_FALSE(t[i].keep_keys_after_edit) << i;
    }
    const TSwitchWindowConfig switches = Return_Switch_Config(kind);
    EXPECT_EQ(switches.exit_caption, QStringLiteral("   Выйти"));
    // The hint's first line ends without a blank.
    EXPECT_EQ(switches.hint, (QStringList{QStringLiteral("Щелчком мышки в левом списке укажите элементы, которые Вы хотите"),
                                          QStringLiteral("включить в итоговый текст  - они будут отмечены птичкой")}));
  }
}

// The menu is made once per window and keeps its pickers, so a choice not
// yet forgotten is there when the picker is shown again; its closing
// buttons read "  Выйти" and " Помощь".
TEST_F(ReturnReportTest, MenuKeepsItsPickersAndTheirChoices) {
  QWidget window;
  TInterpreterMenuForm* menu = Return_Interpreter_Menu(TReturnKind::Lunar, &window);
  EXPECT_EQ(Return_Interpreter_Menu(TReturnKind::Lunar, &window), menu);
  EXPECT_EQ(menu->Button(10)->text(), QStringLiteral("  Выйти"));
  EXPECT_EQ(menu->Button(11)->text(), QStringLiteral(" Помощь"));
  TTextPickerForm* conjunctions = menu->Picker(2);
  conjunctions->show();
  conjunctions->Click(0, 1);
  conjunctions->Click(1, 4);
  conjunctions->hide();
  conjunctions->show();
  EXPECT_EQ(menu->Picker(2), conjunctions);
  EXPECT_EQ(conjunctions->State().keys, (TTextKeys{0, 0, 2, 0, 0, 0, 5}));
  conjunctions->hide();
  TTextPickerForm* points = menu->Picker(1);
  points->show();
  points->Click(0, 1);
  points->hide();
  points->show();
  EXPECT_EQ(points->State().keys, TTextKeys{});
}

TEST_F(ReturnReportTest, PickersOpenTheRecordTheReportCopies) {
  // Return Venus in house 8 trine the natal Ascendant: the report's AN
  // lookup and the picker's record agree key for key.
  TMainvar7& v = Mainvar7();
  v.Return_Houses[3] = 8;
  v.Aspects_3[3][31].AspectIndex = 120;
  const std::vector<TReportLookup> l = Return_House_Lookups(Solar_Report_Style(), 8, v);
  const auto it = std::find_if(l.begin(), l.end(), [](const TReportLookup& x) { return x.file.find("_AN") != std::string::npos; });
  ASSERT_NE(it, l.end());
  const TTextPickerTable t = Return_Picker_Tables(TReturnKind::Solar)[5];
  const TPickResult r = Pick(t, {{0, 3}, {1, 2}, {2, 18}});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(Upper(r.file), Upper(it->file));
  EXPECT_EQ(r.keys, it->keys);
}

}  // namespace
