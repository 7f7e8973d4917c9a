// The whole-chart driver on a person read from a person line, against the
// ephemeris library; repeated and refused charts; the chart copy.
#include "chart.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include "aspects.h"
#include "chart_houses.h"
#include "chart_test_support.h"
#include "house_strength.h"
#include "lots.h"
#include "notifier.h"
#include "person_line.h"
#include "positions.h"
#include "settings_file.h"
#include "stars.h"
#include "text_codec.h"

using namespace chart_test;

namespace {

// All outputs of one chart.
struct TChart {
  TChartPoints points{};
  TAspectMatrix aspects{};
  TCusps cusps{};
  TStarTable stars{};
  TLots lots{};
  TLotAspects lot_aspects{};
  TCuspSigns cusp_signs{};
  THouseScores scores{};
  THouseRulers rulers{};
  THouseNumbers houses{};
  bool Compute(const TInData& person, int system, const TChartSettings& settings) {
    return Compute_Chart(person, system, settings, points, aspects, cusps, stars, lots,
                         lot_aspects, cusp_signs, scores, rulers, houses);
  }
};

bool Same_Points(const TChartPoints& a, const TChartPoints& b) {
  for (int e = 0; e < kChartEntries; ++e) {
    const TChartPoint &p = a[e], &q = b[e];
    if (p.Longitude != q.Longitude || p.Declination != q.Declination || p.Speed != q.Speed ||
        p.House != q.House || p.LonDeg != q.LonDeg || p.LonMin != q.LonMin ||
        p.LonSec != q.LonSec || p.Sign != q.Sign || p.SignDeg != q.SignDeg ||
        p.SignDeg1 != q.SignDeg1 || p.Unavailable != q.Unavailable)
      return false;
  }
  return true;
}

bool Same_Aspects(const TAspectMatrix& a, const TAspectMatrix& b) {
  for (int r = 0; r < kMatrixSize; ++r)
    for (int c = 0; c < kMatrixSize; ++c)
      if (a[r][c].AspectIndex != b[r][c].AspectIndex || a[r][c].Phase != b[r][c].Phase)
        return false;
  return true;
}

// A person as the companion program files it: Saint Petersburg,
// 12 April 1961 09:07 local time (zone 3, standard time).
TInData Known_Person() {
  TInData p;
  p.PersonName = "Пример Клиента";
  p.DateText = "12.04.1961";
  p.TimeText = "09:07:00";
  p.PlaceName = "Санкт-Петербург";
  p.ZoneText = "3";
  p.SeasonFlag = "З";
  p.Coords = Place(30, 19, true, 59, 57, true);
  p.Sex = "M";
  p.DayNumber = Day_Number(12, 4, 1961, 6.0 + 7.0 / 60.0);
  std::string line;
  EXPECT_TRUE(Make_Person_Line(p, true, line));
  TInData read;
  std::string error;
  EXPECT_TRUE(Parse_Person_Line(line, read, TSummerHour::Added, &error)) << error;
  return read;
}

class ChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    Reset_Mainvar7();
  }
  TNoticeRecorder notices;
  const TChartSettings settings = Default_Settings("Raziz");
};

}  // namespace

TEST_F(ChartTest, KnownPersonAgreesWithTheEphemeris) {
  const TInData person = Known_Person();
  ASSERT_EQ(person.TimeText, "09:07:00");
  TChart c;
  ASSERT_TRUE(c.Compute(person, 0, settings));
  EXPECT_TRUE(notices.notices.empty());

  const double jd = person.DayNumber + 2415020.0;
  for (int t = 1; t <= 30; ++t) {
    const int body = Ephemeris_Body(t);
    if (body < 0 || t == 14) continue;
    double xx[6], eq[6];
    char serr[AS_MAXCH];
    ASSERT_GE(swe_calc_ut(jd, body, SEFLG_SPEED, xx, serr), 0) << serr;
    ASSERT_GE(swe_calc_ut(jd, body, SEFLG_EQUATORIAL, eq, serr), 0) << serr;
    const TChartPoint& p = c.points[t - 1];
    EXPECT_NEAR(Arc_Diff(p.Longitude, xx[0]), 0.0, 1e-7) << t;
    EXPECT_NEAR(p.Speed, xx[3], 1e-7) << t;
    if (p.Declination != kNoDeclination) EXPECT_NEAR(p.Declination, eq[1], 1e-7) << t;
    EXPECT_EQ(p.House, c.houses[t - 1]);
    EXPECT_EQ(p.House, House_Of_Lon(c.cusps, p.Longitude));
  }
  double cusps[13], ascmc[10];
  swe_houses(jd, 59.0 + 57.0 / 60.0, 30.0 + 19.0 / 60.0, 'P', cusps, ascmc);
  for (int k = 1; k <= 12; ++k) EXPECT_NEAR(Arc_Diff(c.cusps[k], cusps[k]), 0.0, 0.02) << k;
  double koch[13];
  TChart k;
  ASSERT_TRUE(k.Compute(person, 1, settings));
  swe_houses(jd, 59.0 + 57.0 / 60.0, 30.0 + 19.0 / 60.0, 'K', koch, ascmc);
  for (int i = 1; i <= 12; ++i) EXPECT_NEAR(Arc_Diff(k.cusps[i], koch[i]), 0.0, 0.02) << i;

  // The parts agree with each other: the aspects are those of the chart's
  // points, the lots those of its houses, the strength that of its
  // aspects and person.
  TAspectMatrix aspects{};
  Aspect_Matrix(c.points, settings, aspects);
  EXPECT_TRUE(Same_Aspects(aspects, c.aspects));
  EXPECT_EQ(c.aspects[0][0].AspectIndex, kNoAspect);
  TLots lots{};
  TLotAspects lot_aspects{};
  Compute_Lots(c.points, c.rulers, lots, lot_aspects);
  EXPECT_EQ(lots, c.lots);
  EXPECT_EQ(c.lots[1], c.points[16].Longitude);
  THouseScores scores{};
  House_Strength(c.points, c.cusp_signs, c.aspects, person, scores);
  EXPECT_EQ(scores, c.scores);
  int total = 0;
  for (int h = 0; h < 12; ++h) total += c.scores[16][h];
  EXPECT_GT(total, 0);
  TStarTable stars{};
  Star_Conjunctions(c.points, person, stars);
  EXPECT_EQ(stars, c.stars);
}

TEST_F(ChartTest, SameInputsSameOutputs) {
  const TInData person = Known_Person();
  TChart a, b;
  ASSERT_TRUE(a.Compute(person, 0, settings));
  // b first holds another chart.
  TInData other = person;
  other.DayNumber += 1234.567;
  other.LocalYear += 3;
  ASSERT_TRUE(b.Compute(other, 4, settings));
  ASSERT_TRUE(b.Compute(person, 0, settings));
  EXPECT_TRUE(Same_Points(a.points, b.points));
  EXPECT_TRUE(Same_Aspects(a.aspects, b.aspects));
  EXPECT_EQ(a.cusps, b.cusps);
  EXPECT_EQ(a.stars, b.stars);
  EXPECT_EQ(a.lots, b.lots);
  EXPECT_EQ(a.lot_aspects, b.lot_aspects);
  EXPECT_EQ(a.cusp_signs, b.cusp_signs);
  EXPECT_EQ(a.scores, b.scores);
  EXPECT_EQ(a.rulers, b.rulers);
  EXPECT_EQ(a.houses, b.houses);
}

TEST_F(ChartTest, RefusedHousesLeaveNoStaleValues) {
  TInData person = Known_Person();
  TChart c;
  ASSERT_TRUE(c.Compute(person, 0, settings));
  // The same moment north of 65 degrees with Placidus.
  person.Coords = Place(33, 5, true, 68, 58, true);
  EXPECT_FALSE(c.Compute(person, 0, settings));
  EXPECT_TRUE(notices.Contains("В высоких широтах"));
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(c.cusps[k], 0.0);
    EXPECT_EQ(c.cusp_signs[k], 0);
  }
  for (int e = 0; e <= 43; ++e) {
    EXPECT_EQ(c.houses[e], 0) << e;
    EXPECT_EQ(c.points[e].House, 0) << e;
  }
  for (int e = kFirstCuspEntry; e <= 42; ++e)
    for (int o = 0; o <= 42; ++o) ASSERT_EQ(c.aspects[e][o].AspectIndex, kNoAspect);
  for (int l = 1; l <= kLotCount; ++l) {
    EXPECT_EQ(c.lots[l], 0.0);
    for (int e = 0; e <= 43; ++e) ASSERT_EQ(c.lot_aspects[l][e], 255);
  }
  for (const auto& row : c.scores)
    for (int v : row) ASSERT_EQ(v, 0);
  for (int row = 1; row <= kStarRows; ++row) {
    const std::string& point = c.stars[row][9];
    if (point == " ") continue;
    EXPECT_LE(std::stoi(point), 31) << "a star row of a cusp";
  }
  // The planets and their aspects are computed all the same.
  EXPECT_FALSE(c.points[0].Unavailable);
  int found = 0;
  for (int r = 0; r < 30; ++r)
    for (int col = 0; col < 30; ++col) found += c.aspects[r][col].AspectIndex != kNoAspect;
  EXPECT_GT(found, 0);
}

TEST_F(ChartTest, GlobalSettingsAndHouseNumbers) {
  TMainvar7& g = Mainvar7();
  g.Settings = settings;
  g.Person_1 = Known_Person();
  ASSERT_TRUE(Compute_Chart(g.Person_1, g.Settings.House_System, g.Points_1, g.Aspects_1,
                            g.Cusps_1, g.Star_Table_1, g.Lots_1, g.Lot_Aspects_1, g.Cusp_Signs_1,
                            g.House_Scores_1, g.House_Rulers_1));
  TChart c;
  ASSERT_TRUE(c.Compute(g.Person_1, 0, settings));
  EXPECT_EQ(g.House_Numbers_2, c.houses);
  EXPECT_TRUE(Same_Aspects(g.Aspects_1, c.aspects));
  // Wider orbs in the program's settings give more aspects.
  g.Settings = Uniform_Orbs(12.0);
  Compute_Chart(g.Person_1, 0, g.Points_1, g.Aspects_1, g.Cusps_1, g.Star_Table_1, g.Lots_1,
                g.Lot_Aspects_1, g.Cusp_Signs_1, g.House_Scores_1, g.House_Rulers_1);
  EXPECT_FALSE(Same_Aspects(g.Aspects_1, c.aspects));
}

TEST_F(ChartTest, CopyKeepsTheTargetsNoteAndLifePoint) {
  const TInData person = Known_Person();
  TChart source;
  ASSERT_TRUE(source.Compute(person, 0, settings));
  source.points[5].Spare1 = 7.0;
  TChartPoints target{};
  target[kLifePointEntry].Longitude = 77.0;
  target[5].Spare1 = 3.0;
  TInData target_person;
  target_person.Note = "своя заметка";
  target_person.Spare10 = "свое";
  target_person.InfoText = "old";
  TCusps target_cusps{};
  target_cusps[0] = 5.0;
  for (auto copy : {&Copy_Chart_1_To_2, &Copy_Chart_2_To_1, &Copy_Chart_1_To_3, &Copy_Chart_2_To_3,
                    &Copy_Chart_3_To_2}) {
    copy(source.points, target, person, target_person, source.cusps, target_cusps);
    EXPECT_EQ(target_person.Note, "своя заметка");
    EXPECT_EQ(target_person.Spare10, "свое");
    EXPECT_EQ(target_person.PersonName, person.PersonName);
    EXPECT_EQ(target_person.DayNumber, person.DayNumber);
    EXPECT_EQ(target_person.LocalHour, person.LocalHour);
    EXPECT_EQ(target_person.InfoText, person.InfoText);
    EXPECT_EQ(target[kLifePointEntry].Longitude, 77.0);
    EXPECT_EQ(target[5].Spare1, 3.0);
    for (int e = 0; e <= 42; ++e) {
      EXPECT_EQ(target[e].Longitude, source.points[e].Longitude);
      EXPECT_EQ(target[e].House, source.points[e].House);
      EXPECT_EQ(target[e].SignDeg1, source.points[e].SignDeg1);
    }
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(target_cusps[k], source.cusps[k]);
    EXPECT_EQ(target_cusps[0], 5.0);
  }
}
