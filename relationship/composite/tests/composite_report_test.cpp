// The composite report on a fixture folder of keyed text files whose
// records name their own keys: which records are asked for, in which order,
// with which keys, for the cases that decide the sections.
#include "composite_report.h"

#include <gtest/gtest.h>

#include "composite_people.h"
#include "program_fixture.h"

namespace {

using namespace program_test;

class CompositeReportTest : public TProgramFolderTest {
 protected:
  CompositeReportTest() : TProgramFolderTest({"T_c_NP", "T_c_MF"}, {}) {}

  void SetUp() override {
    TProgramFolderTest::SetUp();
    if (HasFatalFailure()) return;
    Set_Record_Closing(TRecordClosing::One_Cr);
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Main_Dir = main_;
    v.Sys_Dir = sys_;
    v.Texts_File = main_ + "Texts\\Composit.txt";
    composite_test::Put_Two_Persons(v);
    // Every composite entry in house 12 unless a case moves it; no aspects.
    v.House_Numbers.fill(12);
    v.House_Numbers_3.fill(0);
    v.House_Numbers_4.fill(0);
    v.House_Numbers_5.fill(0);
    v.House_Numbers_7.fill(0);
    for (int e = 0; e < kChartEntries; ++e) v.Points_1[static_cast<std::size_t>(e)].Sign = 1;
    v.Settings.Sign_Rulers = {0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9};
  }

  // A keyed text file of the type's folder whose every record reads
  // "<file> k1 .. k7" on its first line.
  void Put_Texts(const std::string& code, const std::string& file, const std::vector<TTextKeys>& keys) {
    Write_Bytes(main_ + "T_c_" + code + "/" + file, Tagged_Records(file, keys));
  }

  // The report's lines (split at the bare CRs) that name a record.
  std::vector<std::string> Records() { return Tagged_Lines(Read_Bytes(Resolve_Path(Mainvar7().Texts_File))); }

  void Switch_On(std::initializer_list<int> switches) {
    for (int s : switches) Mainvar7().Settings.Interp_Options[static_cast<std::size_t>(s)] = 1;
  }

  static void Set_Aspect(TAspectMatrix& m, int p, int q, std::uint32_t code) {
    m[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(q - 1)].AspectIndex = code;
  }

  const TRelationType& np = *Find_Relation_Type("NP");
};

// All switches off: the seven header lines and the closing rule, each
// ended by a bare CR; the report's folder is made when missing.
TEST_F(CompositeReportTest, HeaderAndClosingOnly) {
  ASSERT_TRUE(Composite_Report(np, Mainvar7()));
  const std::string text = Cp1251_To_Utf8(Read_Bytes(Resolve_Path(Mainvar7().Texts_File)));
  EXPECT_EQ(text,
            "Иванов  01.02.1970  10:00:00  Москва\r"
            "Петрова  03.04.1975  11:30:00  Казань\r"
            "Иванов + Петрова  Самара\r"
            "\r"
            "                          АНАЛИЗ  КОМПОЗИТА\r"
            "                        НАЧАЛЬНИК-ПОДЧИНЕННЫЙ\r"
            "\r"
            "                               ------\r");
}

// Switch 1: the Sun texts for A and B before the first house; switch 2
// never asks for the composite Sun, only for points 2..11.
TEST_F(CompositeReportTest, SunTextsComeFirstAndTheSunIsNotAPointInHouse) {
  TMainvar7& v = Mainvar7();
  v.House_Numbers[0] = 5;   // composite Sun in house 5
  v.House_Numbers[1] = 1;   // composite Moon in house 1
  v.Points_2[0].House = 9;  // A's Sun in A's house 9
  v.Points_3[0].House = 4;
  Switch_On({1, 2});
  Put_Texts("NP", "1_D_M.doc", {{5, 0, 1, 0, 9, 0, 1}});
  Put_Texts("NP", "1_D_F.doc", {{5, 0, 1, 0, 4, 0, 1}});
  Put_Texts("NP", "1_d.doc", {{5, 0, 1, 0, 0, 0, 0}});
  Put_Texts("NP", "2_d.doc", {{1, 0, 2, 0, 0, 0, 0}});
  ASSERT_TRUE(Composite_Report(np, v));
  EXPECT_EQ(Records(), (std::vector<std::string>{"1_D_M.doc 5 0 1 0 9 0 1", "1_D_F.doc 5 0 1 0 4 0 1",
                                                 "2_d.doc 1 0 2 0 0 0 0"}));
}

// Charts without houses: no text is asked for with a house or a cusp sign
// 0, even where a record keyed so exists.
TEST_F(CompositeReportTest, NoHouseAndNoCuspSignAskForNoText) {
  TMainvar7& v = Mainvar7();
  struct Case {
    const char* name;
    int composite_house, a_house, b_house;
    std::vector<std::string> expected;
  } const cases[] = {{"composite without houses", 0, 9, 4, {}},
                     {"A without houses", 5, 0, 4, {"1_D_F.doc 5 0 1 0 4 0 1"}},
                     {"B without houses", 5, 9, 0, {"1_D_M.doc 5 0 1 0 9 0 1"}}};
  Switch_On({1, 4});
  Put_Texts("NP", "Ku1.doc", {{1, 0, 0, 0, 0, 0, 0}});
  for (const char* file : {"1_D_M.doc", "1_D_F.doc"})
    Put_Texts("NP", file, {{0, 0, 1, 0, 9, 0, 1}, {0, 0, 1, 0, 4, 0, 1}, {5, 0, 1, 0, 0, 0, 1},
                           {5, 0, 1, 0, 9, 0, 1}, {5, 0, 1, 0, 4, 0, 1}});
  for (const Case& c : cases) {
    v.House_Numbers.fill(c.composite_house);
    for (int k = 1; k <= 12; ++k) v.Points_1[static_cast<std::size_t>(kVertexEntry + k)].Sign = c.composite_house ? 1 : 0;
    v.Points_2[0].House = c.a_house;
    v.Points_3[0].House = c.b_house;
    ASSERT_TRUE(Composite_Report(np, v));
    EXPECT_EQ(Records(), c.expected) << c.name;
  }
}

// Switch 10: the composite Sun in house 1 square the Moon, no aspect with
// Mercury; the south node is never the first point of a pair, but it is a
// second one. Switch 11: composite points 1..17 only.
TEST_F(CompositeReportTest, AspectSectionsInTheirOrder) {
  TMainvar7& v = Mainvar7();
  v.House_Numbers[0] = 1;
  v.House_Numbers[13] = 1;   // south node (point 14) in house 1
  v.House_Numbers[17] = 1;   // point 18 in house 1
  Set_Aspect(v.Aspects_1, 1, 2, 90);
  Set_Aspect(v.Aspects_1, 1, 14, 120);
  Set_Aspect(v.Aspects_1, 14, 15, 60);   // first point 14: skipped
  Set_Aspect(v.Aspects_1, 1, 3, 30);     // not a major aspect
  Set_Aspect(v.Aspects_4, 1, 5, 0);
  Set_Aspect(v.Aspects_4, 18, 2, 180);   // composite point 18: beyond the cross section
  Set_Aspect(v.Aspects_5, 1, 7, 60);
  Switch_On({10, 11, 12});
  Put_Texts("NP", "A1.doc", {{0, 0, 1, 90, 0, 0, 2}, {0, 0, 1, 120, 0, 0, 14}, {0, 0, 1, 30, 0, 0, 3}});
  Put_Texts("NP", "A14.doc", {{0, 0, 14, 60, 0, 0, 15}});
  Put_Texts("NP", "A1_M.doc", {{0, 0, 1, 0, 0, 0, 5}});
  Put_Texts("NP", "A18_M.doc", {{0, 0, 18, 180, 0, 0, 2}});
  Put_Texts("NP", "A1_F.doc", {{0, 0, 1, 60, 0, 0, 7}});
  ASSERT_TRUE(Composite_Report(np, v));
  EXPECT_EQ(Records(), (std::vector<std::string>{"A1.doc 0 0 1 90 0 0 2", "A1.doc 0 0 1 120 0 0 14",
                                                 "A1_M.doc 0 0 1 0 0 0 5", "A1_F.doc 0 0 1 60 0 0 7"}));
}

// A house's sections in their order: cusp sign, points in the house, their
// signs, the ruler's house, the points among A's and B's cusps, A's and B's
// points in the house; then the asteroids' signs before their houses.
TEST_F(CompositeReportTest, HouseSectionsInTheirOrder) {
  TMainvar7& v = Mainvar7();
  v.Points_1[31].Sign = 3;      // cusp 1 in Gemini: ruled by point 3
  v.House_Numbers[2] = 1;       // composite Mercury in house 1
  v.Points_1[2].Sign = 2;
  v.House_Numbers[19] = 1;      // point 20 in house 1
  v.Points_1[19].Sign = 6;
  v.House_Numbers_3[2] = 7;
  v.House_Numbers_4[2] = 8;
  v.House_Numbers_5[3] = 1;     // A's Venus in composite house 1
  v.House_Numbers_7[4] = 1;     // B's Mars in composite house 1
  Switch_On({2, 3, 4, 5, 6, 7, 8, 9, 13});
  Put_Texts("NP", "Ku1.doc", {{1, 3, 0, 0, 0, 0, 0}});
  Put_Texts("NP", "3_d.doc", {{1, 0, 3, 0, 0, 0, 0}});
  Put_Texts("NP", "3_z.doc", {{0, 2, 3, 0, 0, 0, 0}});
  Put_Texts("NP", "AL1_d.doc", {{1, 0, 0, 0, 1, 0, 0}});
  Put_Texts("NP", "3_DM.doc", {{0, 0, 3, 0, 7, 0, 0}});
  Put_Texts("NP", "3_DF.doc", {{0, 0, 3, 0, 8, 0, 0}});
  Put_Texts("NP", "4M_D.doc", {{0, 0, 4, 0, 1, 0, 0}});
  Put_Texts("NP", "5F_D.doc", {{0, 0, 5, 0, 1, 0, 0}});
  Put_Texts("NP", "20_z.doc", {{0, 6, 20, 0, 0, 0, 0}});
  Put_Texts("NP", "20_d.doc", {{1, 0, 20, 0, 0, 0, 0}});
  ASSERT_TRUE(Composite_Report(np, v));
  EXPECT_EQ(Records(), (std::vector<std::string>{
                           "Ku1.doc 1 3 0 0 0 0 0", "3_d.doc 1 0 3 0 0 0 0", "3_z.doc 0 2 3 0 0 0 0",
                           "AL1_d.doc 1 0 0 0 1 0 0", "3_DM.doc 0 0 3 0 7 0 0", "3_DF.doc 0 0 3 0 8 0 0",
                           "4M_D.doc 0 0 4 0 1 0 0", "5F_D.doc 0 0 5 0 1 0 0", "20_z.doc 0 6 20 0 0 0 0",
                           "20_d.doc 1 0 20 0 0 0 0"}));
}

// The type decides the text folder and the title: the record of the NP
// folder is not asked for by the MF program, whose folder lacks it.
TEST_F(CompositeReportTest, TheTypesFolderAndTitle) {
  TMainvar7& v = Mainvar7();
  v.House_Numbers[1] = 2;
  Switch_On({2});
  Put_Texts("NP", "2_d.doc", {{2, 0, 2, 0, 0, 0, 0}});
  const TRelationType& mf = *Find_Relation_Type("MF");
  ASSERT_TRUE(Composite_Report(mf, v));
  EXPECT_TRUE(Records().empty());
  const std::string text = Cp1251_To_Utf8(Read_Bytes(Resolve_Path(v.Texts_File)));
  EXPECT_NE(text.find("\r                           МУЖЧИНА-ЖЕНЩИНА\r\r"), std::string::npos);
  ASSERT_TRUE(Composite_Report(np, v));
  EXPECT_EQ(Records(), (std::vector<std::string>{"2_d.doc 2 0 2 0 0 0 0"}));
}

}  // namespace
