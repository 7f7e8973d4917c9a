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
struct TChart : TChartSlot {
  // Hands the object itself to Compute_Chart as the output slot, so every TChartSlot field the
  // driver writes lands in this TChart, and returns the driver's success flag.
  bool Compute(const TInData& person, int system, const TChartSettings& settings) {
    return Compute_Chart(person, system, settings, *this);
  }
};

// Compares every entry field by field with exact equality, not a tolerance, so two charts match
// only when recomputation gives identical bits; Spare1 is not among the compared fields.
bool Same_Points(const TChartPoints& a, const TChartPoints& b) {
  for (int e = 0; e < kChartEntries; ++e) {
    const TChartPoint &p = a[e], &q = b[e];
    if (p.Longitude != q.Longitude || p.Declination != q.Declination || p.Speed != q.Speed ||
        p.House != q.House || p.LonDeg != q.LonDeg || p.LonMin != q.LonMin ||
        p.LonSec != q.LonSec || p.Sign != q.Sign || p.SignDeg != q.SignDeg ||
        p.SignDeg1 != q.SignDeg1 || p.AspectScore != q.AspectScore ||
        p.Unavailable != q.Unavailable)
      return false;
  }
  return true;
}

// Only AspectIndex and Phase of each cell of the kMatrixSize square are compared; any other cell
// field may differ without failing.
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
  // Fills a person by hand, writes it as a person line and parses it back, so the chart tests run
  // on the values as the parser yields them rather than on this struct.
  TInData p;
  p.PersonName = "Пример Клиента";
  p.DateText = "12.04.1961";
  p.TimeText = "09:07:00";
  p.PlaceName = "Санкт-Петербург";
  p.ZoneText = "3";
  p.SeasonFlag = "З";
  p.Coords = Place(30, 19, true, 59, 57, true);
  p.Sex = "M";
  // The moment in UT: 09:07 local in zone 3 less 3 hours is 06:07, that is 6.0 + 7/60 = 6.1167
  // hours.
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
  // Each test sets the ephemeris path and resets the Mainvar7 state, so slots filled by an earlier
  // test cannot leak in; the untouched-slot checks further down rely on this.
  void SetUp() override {
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    Reset_Mainvar7();
  }
  // Collects the notices raised while the fixture lives; tests expect it empty or holding a given
  // message.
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

  // Day numbers count from Julian day 2415020, so adding it gives the Julian day the library calls
  // take.
  const double jd = person.DayNumber + 2415020.0;
  // Chart types 1..30 sit in entries t - 1; types for which Ephemeris_Body gives a negative body,
  // and type 14, are skipped.
  for (int t = 1; t <= 30; ++t) {
    const int body = Ephemeris_Body(t);
    if (body < 0 || t == 14) continue;
    double xx[6], eq[6];
    char serr[AS_MAXCH];
    ASSERT_GE(swe_calc_ut(jd, body, SEFLG_SPEED, xx, serr), 0) << serr;
    ASSERT_GE(swe_calc_ut(jd, body, SEFLG_EQUATORIAL, eq, serr), 0) << serr;
    const TChartPoint& p = c.Points[t - 1];
    EXPECT_NEAR(Arc_Diff(p.Longitude, xx[0]), 0.0, 1e-7) << t;
    EXPECT_NEAR(p.Speed, xx[3], 1e-7) << t;
    // The declination is checked only where the chart has one; entries holding kNoDeclination are
    // left out.
    if (p.Declination != kNoDeclination) EXPECT_NEAR(p.Declination, eq[1], 1e-7) << t;
    // The house must agree both with the separate House_Numbers array and with a fresh
    // House_Of_Lon on the chart's own cusps.
    EXPECT_EQ(p.House, c.House_Numbers[t - 1]);
    EXPECT_EQ(p.House, House_Of_Lon(c.Cusps, p.Longitude));
  }
  double cusps[13], ascmc[10];
  swe_houses(jd, 59.0 + 57.0 / 60.0, 30.0 + 19.0 / 60.0, 'P', cusps, ascmc);
  // A tolerance of 0.02 degrees, about 72 arc seconds, allows for the library's nutation in
  // sidereal time and obliquity.
  for (int k = 1; k <= 12; ++k) EXPECT_NEAR(Arc_Diff(c.Cusps[k], cusps[k]), 0.0, 0.02) << k;
  double koch[13];
  TChart k;
  // System 1 is checked against the library's 'K' houses, as system 0 was against 'P'.
  ASSERT_TRUE(k.Compute(person, 1, settings));
  swe_houses(jd, 59.0 + 57.0 / 60.0, 30.0 + 19.0 / 60.0, 'K', koch, ascmc);
  for (int i = 1; i <= 12; ++i) EXPECT_NEAR(Arc_Diff(k.Cusps[i], koch[i]), 0.0, 0.02) << i;

  // The parts agree with each other: the aspects are those of the chart's
  // points, the lots those of its houses, the strength that of its
  // aspects and person.
  TAspectMatrix aspects{};
  // Rebuilding the matrix from the stored points with the same settings must give the stored
  // matrix, so the driver forms aspects from the final points.
  Aspect_Matrix(c.Points, settings, aspects);
  EXPECT_TRUE(Same_Aspects(aspects, c.Aspects));
  EXPECT_EQ(c.Aspects[0][0].AspectIndex, kNoAspect);
  // The aspect scores are those of the chart's own matrix: a favourable
  // aspect (trine Sun-Jupiter, say) moves both points up.
  TChartPoints scored = c.Points;
  // Scores are zeroed first so that the comparison shows the stored scores come from Aspect_Scores
  // on the chart's own matrix and nothing else.
  for (auto& point : scored) point.AspectScore = 0;
  Aspect_Scores(c.Aspects, scored);
  int scored_points = 0;
  for (int e = 0; e < kChartEntries; ++e) {
    EXPECT_EQ(c.Points[e].AspectScore, scored[e].AspectScore) << e;
    scored_points += c.Points[e].AspectScore != 0;
  }
  // At least one nonzero score keeps an all-zero chart from passing the comparison trivially.
  EXPECT_GT(scored_points, 0);
  TLots lots{};
  TLotAspects lot_aspects{};
  Compute_Lots(c.Points, c.House_Rulers, lots, lot_aspects);
  EXPECT_EQ(lots, c.Lots);
  // Lots are indexed from 1; lot 1 shares its longitude with entry 16.
  EXPECT_EQ(c.Lots[1].Longitude, c.Points[16].Longitude);
  THouseScores scores{};
  House_Strength(c.Points, c.Cusp_Signs, c.Aspects, person, scores);
  EXPECT_EQ(scores, c.House_Scores);
  int total = 0;
  // Summing row 16 over the twelve houses must give a positive total, so the compared scores are
  // not all zero.
  for (int h = 0; h < 12; ++h) total += c.House_Scores[16][h];
  EXPECT_GT(total, 0);
  TStarTable stars{};
  Star_Conjunctions(c.Points, person, stars);
  EXPECT_EQ(stars, c.Star_Table);
}

TEST_F(ChartTest, SameInputsSameOutputs) {
  const TInData person = Known_Person();
  TChart a, b;
  ASSERT_TRUE(a.Compute(person, 0, settings));
  // b first holds another chart.
  TInData other = person;
  // Moves the moment by 1234.567 days and the year by 3 so that b first holds clearly different
  // values, with system 4.
  other.DayNumber += 1234.567;
  other.LocalYear += 3;
  ASSERT_TRUE(b.Compute(other, 4, settings));
  // Recomputing into b must overwrite everything the other chart left; every output is then
  // compared exactly with a.
  ASSERT_TRUE(b.Compute(person, 0, settings));
  EXPECT_TRUE(Same_Points(a.Points, b.Points));
  EXPECT_TRUE(Same_Aspects(a.Aspects, b.Aspects));
  EXPECT_EQ(a.Cusps, b.Cusps);
  EXPECT_EQ(a.Star_Table, b.Star_Table);
  EXPECT_EQ(a.Lots, b.Lots);
  EXPECT_EQ(a.Lot_Aspects, b.Lot_Aspects);
  EXPECT_EQ(a.Cusp_Signs, b.Cusp_Signs);
  EXPECT_EQ(a.House_Scores, b.House_Scores);
  EXPECT_EQ(a.House_Rulers, b.House_Rulers);
  EXPECT_EQ(a.House_Numbers, b.House_Numbers);
}

TEST_F(ChartTest, RefusedHousesLeaveNoStaleValues) {
  TInData person = Known_Person();
  TChart c;
  ASSERT_TRUE(c.Compute(person, 0, settings));
  for (int l = 1; l <= kLotCount; ++l) ASSERT_FALSE(c.Lots[l].Unavailable) << l;
  // The same moment north of 65 degrees with Placidus.
  person.Coords = Place(33, 5, true, 68, 58, true);
  // Placidus north of 65 degrees is refused: the driver returns false, yet keeps filling what does
  // not need houses.
  EXPECT_FALSE(c.Compute(person, 0, settings));
  EXPECT_TRUE(notices.Contains("В высоких широтах"));
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(c.Cusps[k], 0.0);
    EXPECT_EQ(c.Cusp_Signs[k], 0);
  }
  for (int e = 0; e <= 43; ++e) {
    EXPECT_EQ(c.House_Numbers[e], 0) << e;
    EXPECT_EQ(c.Points[e].House, 0) << e;
  }
  // Rows from the first cusp entry to 42 carry no aspect at all once the cusps are refused.
  for (int e = kFirstCuspEntry; e <= 42; ++e)
    for (int o = 0; o <= 42; ++o) ASSERT_EQ(c.Aspects[e][o].AspectIndex, kNoAspect);
  for (int l = 1; l <= kLotCount; ++l) {
    EXPECT_EQ(c.Lots[l].Longitude, 0.0);
    EXPECT_TRUE(c.Lots[l].Unavailable) << l;
    // 255 in a lot-aspect cell marks no aspect for that entry.
    for (int e = 0; e <= 43; ++e) ASSERT_EQ(c.Lot_Aspects[l][e], 255);
  }
  for (const auto& row : c.House_Scores)
    for (int v : row) ASSERT_EQ(v, 0);
  // Column 9 holds an entry number as text, or " " on an empty row; numbers above 31 would be rows
  // of cusps, which the refused houses must not leave.
  for (int row = 1; row <= kStarRows; ++row) {
    const std::string& point = c.Star_Table[row][9];
    if (point == " ") continue;
    EXPECT_LE(std::stoi(point), 31) << "a star row of a cusp";
  }
  // The planets and their aspects are computed all the same.
  EXPECT_FALSE(c.Points[0].Unavailable);
  int found = 0;
  // Aspects among the first 30 entries survive, since they need no houses.
  for (int r = 0; r < 30; ++r)
    for (int col = 0; col < 30; ++col) found += c.Aspects[r][col].AspectIndex != kNoAspect;
  EXPECT_GT(found, 0);
}

TEST_F(ChartTest, ProgramSlotIsReadUnderTheGlobalNames) {
  // Fills slot 1 of the global state; the names Points_1, Cusps_1 and the rest are then read to
  // show they give slot 1's values.
  TMainvar7& g = Mainvar7();
  g.Settings = settings;
  g.Person_1 = Known_Person();
  ASSERT_TRUE(Compute_Chart(g.Person_1, g.Settings.House_System, g.Settings, g.Charts[1]));
  TChart c;
  ASSERT_TRUE(c.Compute(g.Person_1, 0, settings));
  EXPECT_TRUE(Same_Points(g.Points_1, c.Points));
  EXPECT_TRUE(Same_Aspects(g.Aspects_1, c.Aspects));
  EXPECT_EQ(g.Cusps_1, c.Cusps);
  EXPECT_EQ(g.Star_Table_1, c.Star_Table);
  EXPECT_EQ(g.Lots_1, c.Lots);
  EXPECT_EQ(g.Lot_Aspects_1, c.Lot_Aspects);
  EXPECT_EQ(g.Cusp_Signs_1, c.Cusp_Signs);
  EXPECT_EQ(g.House_Scores_1, c.House_Scores);
  EXPECT_EQ(g.House_Rulers_1, c.House_Rulers);
  EXPECT_EQ(g.Charts[1].House_Numbers, c.House_Numbers);
  // The other slots are untouched.
  EXPECT_TRUE(Same_Points(g.Points_2, TChartPoints{}));
  EXPECT_EQ(g.Cusps_2, TCusps{});
  // Wider orbs in the settings passed give more aspects.
  ASSERT_TRUE(Compute_Chart(g.Person_1, 0, Uniform_Orbs(12.0), g.Charts[1]));
  EXPECT_FALSE(Same_Aspects(g.Aspects_1, c.Aspects));
}

TEST_F(ChartTest, CopyKeepsTheTargetsNoteAndLifePoint) {
  const TInData person = Known_Person();
  TChart source;
  ASSERT_TRUE(source.Compute(person, 0, settings));
  // Source and target Spare1 differ, 7 against 3, so a copy that carried Spare1 would fail the
  // check below.
  source.Points[5].Spare1 = 7.0;
  TChartSlot target_slot;
  TChartPoints& target = target_slot.Points;
  target[kLifePointEntry].Longitude = 77.0;
  target[5].Spare1 = 3.0;
  TInData target_person;
  target_person.Note = "своя заметка";
  target_person.Spare10 = "свое";
  target_person.InfoText = "old";
  TCusps& target_cusps = target_slot.Cusps;
  // Index 0 lies outside cusps 1..12 and must keep its 5.0 through every copy.
  target_cusps[0] = 5.0;
  // What the copy leaves alone keeps the target's own values.
  target_slot.Lots[3].Longitude = 33.0;
  target_slot.Aspects[1][2].AspectIndex = 90;
  target_slot.Star_Table[1][1] = "своя звезда";
  target_slot.House_Scores[16][0] = 9;
  // Each of the five copy functions runs on the same pair: entries 0..42, cusps 1..12 and the
  // person except Note and Spare10 come from the source, while lots, aspects, star table, house
  // scores and the life point keep the target's values.
  for (auto copy : {&Copy_Chart_1_To_2, &Copy_Chart_2_To_1, &Copy_Chart_1_To_3, &Copy_Chart_2_To_3,
                    &Copy_Chart_3_To_2}) {
    copy(source, target_slot, person, target_person);
    EXPECT_EQ(target_slot.Lots[3].Longitude, 33.0);
    EXPECT_EQ(target_slot.Aspects[1][2].AspectIndex, 90u);
    EXPECT_EQ(target_slot.Star_Table[1][1], "своя звезда");
    EXPECT_EQ(target_slot.House_Scores[16][0], 9);
    EXPECT_EQ(target_person.Note, "своя заметка");
    EXPECT_EQ(target_person.Spare10, "свое");
    EXPECT_EQ(target_person.PersonName, person.PersonName);
    EXPECT_EQ(target_person.DayNumber, person.DayNumber);
    EXPECT_EQ(target_person.LocalHour, person.LocalHour);
    // InfoText, "old" before, must now be the source's, unlike Note and Spare10.
    EXPECT_EQ(target_person.InfoText, person.InfoText);
    EXPECT_EQ(target[kLifePointEntry].Longitude, 77.0);
    EXPECT_EQ(target[5].Spare1, 3.0);
    for (int e = 0; e <= 42; ++e) {
      EXPECT_EQ(target[e].Longitude, source.Points[e].Longitude);
      EXPECT_EQ(target[e].House, source.Points[e].House);
      EXPECT_EQ(target[e].SignDeg1, source.Points[e].SignDeg1);
    }
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(target_cusps[k], source.Cusps[k]);
    EXPECT_EQ(target_cusps[0], 5.0);
  }
}
