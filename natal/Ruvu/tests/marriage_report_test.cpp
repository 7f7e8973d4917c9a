// The marriage report: which records of the T_Ruvu keyed text files it asks
// for, in which order, with the one bare CR closing every record.
#include <gtest/gtest.h>

#include <QDir>

#include "marriage_report.h"
#include "report_test_support.h"
#include "ruvu_fixture.h"
#include "settings_file.h"

using namespace ruvu_test;

namespace {

using namespace report_test;

// What the record adds to the report, closed by the one CR of this program.
std::string Added(const std::string& text) { return Added_Body(Body(text), TRecordClosing::One_Cr); }

class MarriageReportTest : public TMainFolder {
 protected:
  void SetUp() override {
    TMainFolder::SetUp();
    if (HasFatalFailure()) return;
    TMainvar7& v = Mainvar7();
    Set_Report_Program(v, main_, sys_, main_ + "TEXTS\\Ruvu.txt", "Set_Ruvu.dat");
    v.Person_1 = Known_Person();
    v.Person_1.PersonName = "Свадьба";
    // A hand-made chart: cusp k at 30 (k - 1) degrees, so the house of a
    // point is its sign; every point at 345 degrees (house and sign 12)
    // unless placed.
    for (int k = 1; k <= 12; ++k) {
      v.Cusps_1[static_cast<std::size_t>(k)] = 30.0 * (k - 1);
      v.Points_1[static_cast<std::size_t>(30 + k)].Longitude = 30.0 * (k - 1);
      v.Points_1[static_cast<std::size_t>(30 + k)].Sign = k;
    }
    for (int p = 1; p <= 30; ++p) Place_Point(p, 345.0);
    for (auto& row : v.Aspects_1)
      for (auto& cell : row) cell = TAspectCell{};
  }
  static void Place_Point(int p, double longitude) { report_test::Place_Point(Mainvar7().Points_1, p, longitude); }
  static void Switches_Only(std::initializer_list<int> on) { report_test::Switches_Only(Mainvar7().Settings, on); }
  static void Aspect(int a, int b, std::uint32_t code) { Set_Aspect(Mainvar7().Aspects_1, a, b, code); }
  void Text_File(const std::string& name, const std::string& records) { Write_Bytes(main_ + "T_Ruvu/" + name, records); }
  // Every file the report may ask for, without records.
  void Empty_Text_Files() {
    for (int n = 1; n <= 12; ++n) {
      Text_File("Ku" + std::to_string(n) + ".doc", "");
      Text_File("Al" + std::to_string(n) + ".doc", "");
    }
    for (int p = 1; p <= 18; ++p)
      for (const char* f : {"_d.doc", "_z.doc"}) Text_File(std::to_string(p) + f, "");
  }
  std::string Run() {
    EXPECT_TRUE(Marriage_Report());
    return Read_Bytes(main_ + "TEXTS/Ruvu.txt");
  }
  std::string Header() const {
    const TInData& p = Mainvar7().Person_1;
    return Cp1251(p.PersonName + "   " + p.DateText + "г.   " + p.TimeText + "   " + p.PlaceName +
                  "\r\r                      АНАЛИЗ ГОРОСКОПА БРАКА\r\r");
  }
  const std::string rule_ = std::string(42, ' ') + "-----\r";
};

}  // namespace

TEST_F(MarriageReportTest, AllSwitchesOffLeavesHeaderTitleAndRule) {
  Switches_Only({});
  EXPECT_EQ(Run(), Header() + rule_);
}

// A chart whose houses were refused: no cusps, cusp signs 0, no house of a
// point; no cusp text is looked up with sign 0.
TEST_F(MarriageReportTest, AChartWithoutHousesAsksNoCuspText) {
  TMainvar7& v = Mainvar7();
  Switches_Only({3, 6});
  Empty_Text_Files();
  for (int k = 1; k <= 12; ++k) {
    v.Cusps_1[static_cast<std::size_t>(k)] = 0.0;
    TChartPoint& cusp = v.Points_1[static_cast<std::size_t>(30 + k)];
    cusp = TChartPoint{};
    cusp.Unavailable = true;
    Text_File("Ku" + std::to_string(k) + ".doc", Record({k, 0, 0, 0, 0, 0, 0}, Body("куспид без знака")));
  }
  EXPECT_EQ(Run(), Header() + rule_);
}

TEST_F(MarriageReportTest, SectionsHouseByHouseInTheirOrderEachClosedByOneCr) {
  Switches_Only({3, 4, 5, 6, 7, 8, 9, 10});
  Empty_Text_Files();
  // Venus rules Libra; Mars, in house 12, every other sign.
  for (int s = 1; s <= 12; ++s) Mainvar7().Settings.Sign_Rulers[static_cast<std::size_t>(s)] = s == 7 ? 4 : 5;
  // The Sun in house 7 in Libra, the Moon there too, sextile between them;
  // Venus (the ruler of Libra, the cusp of house 7) in house 7 as well, in a
  // quintile to the Moon. Everything else stands in house 12.
  Place_Point(1, 185.0);
  Place_Point(2, 190.0);
  Place_Point(4, 200.0);
  Aspect(1, 2, 60);
  Aspect(2, 4, 72);
  Aspect(1, 3, 90);  // asked from the Sun's house, wherever Mercury stands
  Text_File("Ku7.doc", Record({7, 7, 0, 0, 0, 0, 0}, Body("Куспид VII в Весах")));
  Text_File("Al7.doc", Record({7, 0, 0, 50, 7, 0, 0}, Body("Альмутен VII в VII")) +
                           Record({7, 0, 0, 0, 7, 0, 0}, Body("Альмутен VII в VII, благоприятно")));
  Text_File("1_d.doc", Record({7, 0, 1, 0, 0, 0, 0}, Body("Солнце в VII")));
  Text_File("1_z.doc", Record({0, 7, 1, 0, 0, 0, 0}, Body("Солнце в Весах")));
  Text_File("A_P1.doc", Record({0, 0, 1, 60, 0, 0, 2}, Body("Солнце секстиль Луна")) +
                            Record({0, 0, 1, 90, 0, 0, 3}, Body("Солнце квадрат Меркурий")));
  Text_File("2_d.doc", Record({7, 0, 2, 0, 0, 0, 0}, Body("Луна в VII")));
  Text_File("TA_P2.doc", Record({0, 0, 2, 72, 0, 0, 4}, Body("Луна квинтиль Венера")));
  Text_File("4_z.doc", Record({0, 7, 4, 0, 0, 0, 0}, Body("Венера в Весах")));
  Mainvar7().Points_1[3].AspectScore = 0;  // the almuten's variant: 50 unless favourable
  const std::string report = Run();
  const std::string house7 = Added("Куспид VII в Весах") + Added("Альмутен VII в VII") + Added("Солнце в VII") +
                             Added("Солнце в Весах") + Added("Солнце секстиль Луна") +
                             Added("Солнце квадрат Меркурий") + Added("Луна в VII") +
                             Added("Луна квинтиль Венера") + Added("Венера в Весах");
  EXPECT_EQ(report, Header() + house7 + rule_);
  // The houses of the points are refreshed into the chart.
  EXPECT_EQ(Mainvar7().Points_1[0].House, 7);
  EXPECT_EQ(Mainvar7().Points_1[2].House, 12);
  EXPECT_EQ(Mainvar7().Cusp_Signs_1[7], 7);
  EXPECT_EQ(Mainvar7().House_Rulers_1[7], 4);
}

TEST_F(MarriageReportTest, TheSunAndTheSouthNodeHaveHouseAndSignTexts) {
  Switches_Only({4, 5});
  Empty_Text_Files();
  Place_Point(1, 40.0);   // the Sun in Taurus, house 2
  Place_Point(14, 40.0);  // the south node beside it
  Text_File("1_d.doc", Record({2, 0, 1, 0, 0, 0, 0}, Body("Солнце во II")));
  Text_File("1_z.doc", Record({0, 2, 1, 0, 0, 0, 0}, Body("Солнце в Тельце")));
  Text_File("14_d.doc", Record({2, 0, 14, 0, 0, 0, 0}, Body("Южный узел во II")));
  Text_File("14_z.doc", Record({0, 2, 14, 0, 0, 0, 0}, Body("Южный узел в Тельце")));
  const std::string report = Run();
  EXPECT_EQ(report, Header() + Added("Солнце во II") + Added("Солнце в Тельце") + Added("Южный узел во II") +
                        Added("Южный узел в Тельце") + rule_);
}

TEST_F(MarriageReportTest, AMissingTextFileAddsNothingAMissingReportFolderIsReported) {
  Switches_Only({3});
  EXPECT_TRUE(Marriage_Report());  // no Ku*.doc at all
  EXPECT_EQ(Read_Bytes(main_ + "TEXTS/Ruvu.txt"), Header() + rule_);
  QDir(QString::fromStdString(main_ + "TEXTS")).removeRecursively();
  EXPECT_FALSE(Marriage_Report());
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Невозможно записать файл отчета")));
}
