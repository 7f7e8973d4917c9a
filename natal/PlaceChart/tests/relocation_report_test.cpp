// The relocation report: what changed between the natal chart (slot 2) and
// the relocated chart (slot 1), house by house, from the T_RELOC texts.
#include <gtest/gtest.h>

#include <cmath>

#include "reloc_fixture.h"
#include "relocation_report.h"
#include "report_test_support.h"
#include "settings_file.h"

using namespace reloc_test;

namespace {

using namespace report_test;

// A record's addition, closed by three CR LF.
std::string Added(const std::string& text) { return Added_Body(Body(text), TRecordClosing::Three_Crlf); }

class RelocationReportTest : public TMainFolder {
 protected:
  void SetUp() override {
    TMainFolder::SetUp();
    if (HasFatalFailure()) return;
    TMainvar7& v = Mainvar7();
    Set_Report_Program(v, main_, sys_, main_ + "Texts\\Reloc.txt", "Set_Relo.dat");
    v.Person_3 = Known_Person();
    v.Person_1 = Known_Person();
    v.Person_1.PlaceName = "Омск";
    // Both charts: cusp k at 30 (k - 1) degrees (house = sign); the
    // relocated chart may have its cusps turned by `shift` degrees.
    Cusps(1, 0.0);
    Cusps(2, 0.0);
    for (int p = 1; p <= 30; ++p) Place_Point(p, 345.0);
    for (auto& row : v.Aspects_1)
      for (auto& cell : row) cell = TAspectCell{};
    for (int s = 1; s <= 12; ++s) v.Settings.Sign_Rulers[static_cast<std::size_t>(s)] = 5;  // Mars rules all
  }
  static void Cusps(int slot, double shift) {
    TChartSlot& c = Mainvar7().Charts[static_cast<std::size_t>(slot)];
    for (int k = 1; k <= 12; ++k) {
      const double lon = std::fmod(30.0 * (k - 1) + shift + 360.0, 360.0);
      c.Cusps[static_cast<std::size_t>(k)] = lon;
      c.Points[static_cast<std::size_t>(30 + k)].Longitude = lon;
      c.Points[static_cast<std::size_t>(30 + k)].Sign = static_cast<int>(lon / 30.0) + 1;
    }
  }
  static void Place_Point(int p, double lon) {
    for (int slot : {1, 2}) report_test::Place_Point(Mainvar7().Charts[static_cast<std::size_t>(slot)].Points, p, lon);
  }
  static void Switches_Only(std::initializer_list<int> on) { report_test::Switches_Only(Mainvar7().Settings, on); }
  void Text_File(const std::string& name, const std::string& records) { Write_Bytes(main_ + "T_RELOC/" + name, records); }
  std::string Run() {
    EXPECT_TRUE(Relocation_Report());
    return Read_Bytes(main_ + "Texts/Reloc.txt");
  }
  std::string Header() const {
    const TInData& p = Mainvar7().Person_3;
    const auto trimmed = [](const std::string& s) { return QString::fromStdString(s).trimmed().toStdString(); };
    return Cp1251(trimmed(p.PersonName + "  " + p.DateText + "г.   " + p.TimeText + "   " + p.PlaceName + "  " +
                          p.Coords) +
                  "\r\n" + trimmed("Новое место:  Омск  " + Mainvar7().Person_1.Coords) +
                  "\r\n \r\n                         ГОРОСКОП РЕЛОКАЦИИ\r\n \r\n");
  }
  const std::string rule_ = "                                    -----\r\n\r\n";
};

}  // namespace

TEST_F(RelocationReportTest, NoPlanetMovedGivesTheThreeFixedLinesWhateverTheSwitches) {
  Switches_Only({1, 2, 3, 4, 5, 6, 7});
  // The cusps turn by 10 degrees: cusp signs change, the planets at 345 stay in house 12.
  Cusps(1, -10.0);
  EXPECT_EQ(Run(), Header() + Cp1251("        Поскольку расстояние до выбранного пункта невелико\r\n"
                                     "        и гороскоп не претерпевает существенных изменений,\r\n"
                                     "        обстоятельства Вашей жизни практически не изменятся.\r\n\r\n"));
}

TEST_F(RelocationReportTest, MovedPointsRulerAndCuspSignsHouseByHouse) {
  Switches_Only({1, 2, 3, 4});
  // The relocated cusps 20 degrees on: cusp k at 30 (k - 1) + 20. A point at
  // 285 (natal house 10) falls in relocated house 9; Chiron at 15 (natal 1)
  // in relocated house 12; Mars at 345 stays in 12 natal and relocated.
  Cusps(1, 20.0);
  Place_Point(1, 285.0);
  Place_Point(11, 15.0);
  for (int h = 1; h <= 12; ++h) Text_File("D" + std::to_string(h) + "_z.doc", "");
  for (int h = 1; h <= 12; ++h) Text_File("A" + std::to_string(h) + "_d.doc", "");
  for (int p = 1; p <= 18; ++p) Text_File("P" + std::to_string(p) + "_d.doc", "");
  Text_File("P1_d.doc", Record({9, 0, 1, 0, 0, 0, 0}, Body("Солнце в IX")));
  Text_File("P11_d.doc", Record({12, 0, 11, 0, 0, 0, 0}, Body("Хирон в XII")));
  Text_File("D9_z.doc", Record({9, 9, 0, 0, 0, 0, 0}, Body("Куспид IX в Стрельце")));
  const std::string report = Run();
  // Cusp 9 at 260 (Sagittarius) instead of 240 (Sagittarius): the same sign;
  // every cusp keeps its sign with a 20-degree turn, so no cusp text.
  EXPECT_EQ(report, Header() + Added("Солнце в IX") + Added("Хирон в XII") + rule_);
  // Mars, ruling every house, did not move: no almuten text.
}

TEST_F(RelocationReportTest, AlmutenAndCuspAspects) {
  Switches_Only({4, 5});
  Cusps(1, 20.0);
  Place_Point(1, 285.0);  // the Sun moves (house 10 -> 9)
  Place_Point(5, 15.0);   // Mars, ruler of all, natal house 1, relocated house 12
  Mainvar7().Aspects_1[0][30 + 10].AspectIndex = 0;    // the Sun conjunct cusp X
  Mainvar7().Aspects_1[0][30 + 4].AspectIndex = 180;   // and opposite cusp IV
  Mainvar7().Aspects_1[4][30 + 7].AspectIndex = 45;    // a minor aspect is not read
  for (auto& row : Mainvar7().Aspects_1)
    for (auto& cell : row)
      if (&cell != &Mainvar7().Aspects_1[0][40] && &cell != &Mainvar7().Aspects_1[0][34] &&
          &cell != &Mainvar7().Aspects_1[4][37])
        cell.AspectIndex = kNoAspect;
  for (int h = 1; h <= 12; ++h) Text_File("A" + std::to_string(h) + "_d.doc", "");
  Text_File("A1_d.doc", Record({1, 0, 0, 0, 12, 0, 0}, Body("Альмутен I в XII")));
  Text_File("P1_k.doc", Record({0, 0, 1, 180, 4, 0, 0}, Body("Солнце оппозиция IV")) +
                            Record({0, 0, 1, 0, 10, 0, 0}, Body("Солнце соединение X")));
  Text_File("P5_k.doc", "");
  const std::string report = Run();
  // House 1 reads its almuten; house 9 the Sun's cusp aspects in cusp order.
  EXPECT_EQ(report, Header() + Added("Альмутен I в XII") + Added("Солнце оппозиция IV") +
                        Added("Солнце соединение X") + rule_);
  EXPECT_EQ(Mainvar7().House_Rulers_1[1], 5);
}

// A new place where the houses were refused: its cusps have sign 0, unlike
// those of the birth place; no cusp text is looked up with sign 0. Where the
// birth place has no houses either, no point changed its house, yet the
// report does not say that the chart hardly changed.
TEST_F(RelocationReportTest, ANewPlaceWithoutHousesAsksNoCuspText) {
  for (const bool birth_place_too : {false, true}) {
    SCOPED_TRACE(birth_place_too ? "both places without houses" : "the new place without houses");
    Switches_Only({3});
    for (int slot : {1, 2}) {
      if (slot == 2 && !birth_place_too) continue;
      TChartSlot& chart = Mainvar7().Charts[static_cast<std::size_t>(slot)];
      for (int k = 1; k <= 12; ++k) {
        chart.Cusps[static_cast<std::size_t>(k)] = 0.0;
        TChartPoint& cusp = chart.Points[static_cast<std::size_t>(30 + k)];
        cusp = TChartPoint{};
        cusp.Unavailable = true;
      }
    }
    for (int k = 1; k <= 12; ++k)
      Text_File("D" + std::to_string(k) + "_z.doc", Record({k, 0, 0, 0, 0, 0, 0}, Body("куспид без знака")));
    EXPECT_EQ(Run(), Header() + rule_);
  }
}
