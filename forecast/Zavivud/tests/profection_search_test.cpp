// The profection aspect search: the bits of Se_Progn.dat, its reading and
// writing, the test of one step, the days of entry, exact aspect and exit
// against a direct scan written out here, the row limit, progress and stop,
// and the refusals before a search.
#include "profection_search.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <atomic>
#include <cmath>

#include "chart.h"
#include "chart_test_support.h"
#include "files.h"
#include "folder_fixture.h"
#include "notifier.h"
#include "profection.h"
#include "profection_fixture.h"
#include "test_files.h"

namespace {

TSearchSet Set_Of(std::initializer_list<int> elements) {
  TSearchSet s;
  for (const int e : elements) s.set(static_cast<std::size_t>(e));
  return s;
}

TSearchSet Range(int first, int last) {
  TSearchSet s;
  for (int e = first; e <= last; ++e) s.set(static_cast<std::size_t>(e));
  return s;
}

// The set of the "Астероиды" box alone.
TSearchSet Asteroid_Box() {
  TPointBoxStates boxes{};
  boxes[18] = true;
  return Point_Set_Of(boxes);
}

TSearchSet All_Aspects() { return Set_Of({0, 30, 45, 60, 90, 120, 135, 150, 180}); }

bool Bit(const std::string& bytes, std::size_t byte, int bit) {
  return (static_cast<unsigned char>(bytes[byte]) >> bit) & 1u;
}

TEST(SearchChoicesFile, ElementsSitAtTheirBitsOfThreeRecordsOf32Bytes) {
  // Each aspect alone: the byte and bit where it is kept.
  const struct {
    int angle;
    std::size_t byte;
    int bit;
  } aspects[] = {{0, 0, 0},    {30, 3, 6},    {45, 5, 5},    {60, 7, 4},   {90, 11, 2},
                 {120, 15, 0}, {135, 16, 7},  {150, 18, 6},  {180, 22, 4}};
  for (const auto& a : aspects) {
    TSearchChoices c;
    c.Aspects = Set_Of({a.angle});
    const std::string bytes = Search_Choices_Bytes(c);
    ASSERT_EQ(bytes.size(), 96u);
    for (std::size_t b = 0; b < 96; ++b)
      for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(Bit(bytes, b, bit), b == 64 + a.byte && bit == a.bit) << a.angle << " byte " << b << " bit " << bit;
  }
  // Points 1..7 in bits 1..7 of byte 0 (bit 0 stays clear), point 43 in bit 3
  // of byte 5, the natal record first and the profected one after it.
  TSearchChoices c;
  c.Natal = Range(1, 7);
  c.Profection = Set_Of({43});
  const std::string bytes = Search_Choices_Bytes(c);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFEu);
  EXPECT_EQ(static_cast<unsigned char>(bytes[32 + 5]), 0x08u);
  for (std::size_t b = 1; b < 96; ++b)
    if (b != 37) EXPECT_EQ(bytes[b], '\0') << b;
}

TEST(SearchChoicesFile, BytesReadAsTheBoxesShowThem) {
  TSearchChoices all;
  all.Natal = all.Profection = Range(1, 43);
  all.Aspects = All_Aspects();
  const struct {
    std::string bytes;
    TSearchChoices want;
    const char* why;
  } cases[] = {
      {Search_Choices_Bytes(all), all, "every box"},
      {Search_Choices_Bytes(all).substr(0, 95), {}, "one byte short: no choice"},
      {std::string(), {}, "empty: no choice"},
      {Search_Choices_Bytes(all) + "trailing", all, "bytes past the records are not read"},
      // A group box reads its first element and stands for the whole group.
      {Search_Choices_Bytes({Set_Of({19}), Set_Of({23}), {}}), {Range(19, 22), Range(23, 30), {}},
       "a group's first element checks the group"},
      {Search_Choices_Bytes({Set_Of({20, 21, 22}), Set_Of({30}), {}}), {},
       "a group without its first element is not checked"},
      // No box stands for point 0 or 44, nor for the aspect 36.
      {Search_Choices_Bytes({Set_Of({0, 44, 200}), {}, Set_Of({36, 72, 90})}), {{}, {}, Set_Of({90})},
       "elements that no box stands for are dropped"},
  };
  for (const auto& c : cases) EXPECT_EQ(Search_Choices_From_Bytes(c.bytes), c.want) << c.why;
}

TEST(SearchChoicesFile, BoxesAndSetsAgree) {
  // Every box of the table, alone, and back.
  for (std::size_t i = 0; i < Search_Point_Boxes.size(); ++i) {
    TPointBoxStates boxes{};
    boxes[i] = true;
    const TSearchSet s = Point_Set_Of(boxes);
    EXPECT_EQ(static_cast<int>(s.count()), Search_Point_Boxes[i].Last - Search_Point_Boxes[i].First + 1);
    EXPECT_EQ(Point_Boxes_Of(s), boxes) << Search_Point_Boxes[i].Caption;
  }
  TPointBoxStates every;
  every.fill(true);
  EXPECT_EQ(Point_Set_Of(every), Range(1, 43));
  TAspectBoxStates boxes;
  boxes.fill(true);
  EXPECT_EQ(Aspect_Set_Of(boxes), All_Aspects());
  EXPECT_EQ(Search_Point_Boxes[18].Caption, "Астероиды");
  EXPECT_EQ(Asteroid_Box(), Range(19, 22));
  EXPECT_EQ(Search_Point_Boxes[19].Caption, "Транснептуновые");
  EXPECT_EQ(Search_Aspect_Boxes[8].Caption, " Оппозиция  180");
}

class SearchChoicesFileTest : public TMainFolderTest {};

TEST_F(SearchChoicesFileTest, MissingFileMeansNoChoiceAndTheFirstWriteCreatesIt) {
  TNoticeRecorder notices;
  const std::string sys = sys_;
  EXPECT_EQ(Read_Search_Choices(sys), TSearchChoices{});
  EXPECT_TRUE(notices.notices.empty()) << "a missing file is no error";
  TSearchChoices c{Set_Of({1, 2, 41}), Range(19, 22), Set_Of({0, 90})};
  ASSERT_TRUE(Write_Search_Choices(sys, c));
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(Search_Choices_Path(sys), bytes));
  EXPECT_EQ(bytes.size(), 96u);
  EXPECT_EQ(Read_Search_Choices(sys), c);
  // A short file, as an interrupted copy leaves it: no choice.
  ASSERT_TRUE(Write_File_Atomic(Search_Choices_Path(sys), bytes.substr(0, 40)));
  EXPECT_EQ(Read_Search_Choices(sys), TSearchChoices{});
  EXPECT_TRUE(notices.notices.empty());
}

TEST_F(SearchChoicesFileTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  const std::string sys = sys_;
  const TSearchChoices old{Set_Of({1}), Set_Of({2}), Set_Of({60})};
  ASSERT_TRUE(Write_Search_Choices(sys, old));
  TNoticeRecorder notices;
  for (const TFileStep step : {TFileStep::Open, TFileStep::Write, TFileStep::Rename}) {
    notices.Clear();
    TFileFaultInjector fail([step](TFileStep s, const std::string&) { return s == step ? 28 : 0; });
    EXPECT_FALSE(Write_Search_Choices(sys, {Range(1, 43), Range(1, 43), All_Aspects()}));
    EXPECT_TRUE(notices.Contains("Выбор точек и аспектов не сохранен")) << static_cast<int>(step);
    EXPECT_EQ(Read_Search_Choices(sys), old) << static_cast<int>(step);
  }
}

TEST(SearchStep, AspectDeviationAndPhase) {
  const struct {
    double p, n;
    TSearchSet aspects;
    std::uint32_t code;
    double deviation;
    std::uint32_t phase;
    const char* why;
  } cases[] = {
      {100.0, 10.5, All_Aspects(), 90, 0.5, kPhaseApplying, "square before its place"},
      {101.0, 10.5, All_Aspects(), 90, 0.5, kPhaseSeparating, "square past its place"},
      {281.0, 10.5, All_Aspects(), 90, 0.5, kPhaseSeparating, "past the square on the other side"},
      {279.5, 10.0, All_Aspects(), 90, 0.5, kPhaseApplying, "before the square on the other side"},
      {359.6, 0.2, All_Aspects(), 0, 0.6, kPhaseApplying, "conjunction across 0 Aries, before"},
      {0.3, 359.9, All_Aspects(), 0, 0.4, kPhaseSeparating, "conjunction across 0 Aries, past"},
      {190.5, 10.0, All_Aspects(), 180, 0.5, kPhaseSeparating, "opposition"},
      {71.0, 10.0, All_Aspects(), 60, 1.0, kPhaseSeparating, "on the orb's edge"},
      {71.01, 10.0, All_Aspects(), kNoAspect, 3.0, kPhaseExact, "just past the edge"},
      {100.0, 10.5, Set_Of({0, 60}), kNoAspect, 3.0, kPhaseExact, "the square is not chosen"},
      {46.0, 10.0, All_Aspects(), kNoAspect, 3.0, kPhaseExact, "36 degrees: no box for it"},
  };
  for (const auto& c : cases) {
    const TSearchTest t = Test_Search_Aspect(c.p, c.n, c.aspects);
    EXPECT_EQ(t.Code, c.code) << c.why;
    EXPECT_NEAR(t.Deviation, c.deviation, 1e-9) << c.why;
    EXPECT_EQ(t.Phase, c.phase) << c.why;
  }
}

TEST(SearchRows, AspectTextsUseGlyphsAndCuspNumbers) {
  EXPECT_EQ(Search_Aspect_Text(1, 90, 2),
            Glyph_Text(Point_Glyphs[1]) + " " + Glyph_Text(Aspect_Glyphs[90]) + " " + Glyph_Text(Point_Glyphs[2]));
  EXPECT_EQ(Search_Aspect_Text(41, 180, 35), "10 " + Glyph_Text(Aspect_Glyphs[180]) + " 4");
  EXPECT_EQ(Search_Aspect_Text(31, 0, 43), Glyph_Text(Point_Glyphs[31]) + " " + Glyph_Text(Aspect_Glyphs[0]) + " 12");
}

TEST(SearchPeriods, EveryPeriodMovesThirtyDegreesAYear) {
  const int steps[] = {100, 300, 1200};
  for (int i = 0; i < kSearchPeriodCount; ++i) {
    const TSearchPeriod p = Search_Period(i);
    EXPECT_EQ(p.Steps, steps[i]);
    EXPECT_NEAR(p.Arc_Step / p.Day_Step, 30.0 / 365.25, 1e-12);
    EXPECT_NEAR(p.Day_Step * p.Steps, 365.25 * steps[i] / 1200, 1e-9);
  }
}

TEST(SearchStart, RefusesWithoutAspectsAndForEqualHouses) {
  const TSearchChoices some{Set_Of({1}), Set_Of({1}), Set_Of({90})};
  EXPECT_EQ(Search_Start_Refusal({Set_Of({1}), Set_Of({1}), {}}, 0), "  Не выбран ни один аспект  ");
  EXPECT_EQ(Search_Start_Refusal(some, 0), "");
  EXPECT_EQ(Search_Start_Refusal(some, 8), "");
  for (const int system : {9, 10, 12, 28})
    EXPECT_EQ(Search_Start_Refusal(some, system),
              "   Расчеты ведутся только для неравнодомных систем домов. Выберите неравнодомную систему домов   ")
        << system;
}

// ---------------------------------------------------------------- oracle

// The date of a day number by the library's calendar routine.
std::string Library_Date(double day_number) {
  int y, m, d;
  double h;
  swe_revjul(day_number + 2415020.0, day_number + 2415020.0 >= 2299160.5 ? SE_GREG_CAL : SE_JUL_CAL, &y, &m, &d,
             &h);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d, m, y);
  return buf;
}

// The search done directly: for every pair, every step from -2 to N - 2;
// the first run of steps within one degree of a chosen aspect. Whether the
// pair applies comes from the signed arc from the aspect's nearer exact
// place; the exact day is the step after the smallest distance in the run.
std::vector<TSearchRow> Direct_Scan(const TChartPoints& profected, const TChartPoints& natal, double t0, int steps,
                                    double arc_step, double day_step, const TSearchChoices& c) {
  std::vector<TSearchRow> rows;
  const int first = -2, last = steps - 2;
  const auto date = [&](int s) { return Library_Date(t0 + s * day_step); };
  for (int m = 1; m <= 43; ++m) {
    if (!c.Profection.test(m)) continue;
    for (int o = 1; o <= 43; ++o) {
      if (!c.Natal.test(o)) continue;
      const double n = natal[o - 1].Longitude;
      // Code and deviation at step s, or -1.
      const auto at = [&](int s, double& dev) {
        const double p = std::fmod(profected[m - 1].Longitude + s * arc_step + 720.0, 360.0);
        const double d = chart_test::Arc_Diff(p, n);
        for (const int code : Aspect_Codes)
          if (c.Aspects.test(code) && std::fabs(d - code) <= 1.0 + 1e-9) {
            dev = std::fabs(d - code);
            return code;
          }
        dev = 3.0;
        return -1;
      };
      double dev = 0;
      int s0 = first, code = -1;
      for (; s0 <= last && (code = at(s0, dev)) < 0; ++s0) {
      }
      if (code < 0) continue;
      int end = s0;  // last step of the run
      double best = dev;
      int best_s = s0;
      for (double d2; end + 1 <= last && at(end + 1, d2) >= 0; ++end)
        if (d2 < best) best = d2, best_s = end + 1;
      const double p0 = std::fmod(profected[m - 1].Longitude + s0 * arc_step + 720.0, 360.0);
      double signed_arc = 999;
      for (const double target : {n + code, n - code}) {
        const double a = std::remainder(p0 - target, 360.0);
        if (std::fabs(a) < std::fabs(signed_arc)) signed_arc = a;
      }
      TSearchRow r;
      r.Aspect_Text = Search_Aspect_Text(m, code, o);
      r.Entry = s0 == first ? "Асп существует" : date(s0);
      const std::string exit = end < last ? date(end + 1) : "";
      if (signed_arc <= 0) {
        if (best_s < end) {
          r.Exact = date(best_s + 1);
          r.Exit = exit;
        } else {
          r.Note = "Сход";
        }
      } else {
        r.Entry = "Асп существует";
        r.Exit = exit;
        r.Note = "Расх";
      }
      rows.push_back(r);
    }
  }
  return rows;
}

class SearchTest : public TProfectionChartTest {
 protected:
  TInData Natal_Record() const override { return chart_test::Person_Born({15, 6, 1990, 12, 30, 0}, 3, false); }
  // The profected chart at the forecast date, as the window computes it.
  double Profect(int day, int month, int year, int method = kProfectionByArc) {
    TMainvar7& v = Mainvar7();
    const double t0 = Forecast_Day_Number(v.Person_2, day, month, year);
    std::string arc;
    EXPECT_TRUE(Compute_Profection(v, method, kProfectionAspectOrb, 0,
                                   Profection_Years(t0, v.Person_2.DayNumber), arc));
    return t0;
  }
};

TEST_F(SearchTest, DaysAgreeWithADirectScanForEveryPeriod) {
  TMainvar7& v = Mainvar7();
  const struct {
    int day, month, year, method, period;
    TSearchChoices choices;
  } cases[] = {
      {1, 3, 2026, kProfectionByArc, 0, {Range(1, 43), Range(1, 43), All_Aspects()}},
      {17, 11, 2019, kProfectionByMc, 1, {Range(1, 43), Range(1, 12), All_Aspects()}},
      {5, 1, 2031, kProfectionByMc, 2, {Range(1, 18), Range(1, 4), All_Aspects()}},
      {29, 8, 2040, kProfectionByArc, 2, {Range(32, 43), Range(1, 43), Set_Of({0, 90, 180})}},
      {2, 2, 1985, kProfectionByArc, 2, {Range(1, 10), Range(1, 10), Set_Of({30, 60, 120, 150})}},
      // The "Астероиды" box on both tabs: the four asteroids on each side.
      {9, 9, 2009, kProfectionByMc, 2, {Asteroid_Box(), Asteroid_Box(), All_Aspects()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + " period " + std::to_string(c.period));
    const double t0 = Profect(c.day, c.month, c.year, c.method);
    const TSearchPeriod p = Search_Period(c.period);
    const std::vector<TSearchRow> want =
        Direct_Scan(v.Points_1, v.Points_3, t0, p.Steps, p.Arc_Step, p.Day_Step, c.choices);
    ASSERT_LT(want.size(), static_cast<std::size_t>(kSearchRowLimit)) << "the case must stay under the row limit";
    ASSERT_FALSE(want.empty());
    const TSearchOutcome got = Search_Profection_Aspects(v.Points_1, v.Points_3, t0, c.period, c.choices);
    EXPECT_FALSE(got.Stopped);
    EXPECT_FALSE(got.Row_Limit_Reached);
    EXPECT_EQ(got.Pairs_Done, got.Pairs_Total);
    EXPECT_EQ(got.Pairs_Total,
              static_cast<int>(c.choices.Profection.count() * c.choices.Natal.count()));
    ASSERT_EQ(got.Rows.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got.Rows[i], want[i]) << "row " << i + 1;
  }
}

// Synthetic charts with one point each side, a month's search (2.5 degrees
// in 100 steps of 0.025 degrees): the episodes the table's notes describe.
TEST_F(SearchTest, EpisodesOfOnePair) {
  const double t0 = Date_To_Day(1, 3, 2026, 12, 0, 0);
  const TSearchPeriod p = Search_Period(0);
  const auto date = [&](int s) { return Library_Date(t0 + s * p.Day_Step); };
  const struct {
    double profected, natal;
    TSearchSet aspects;
    TSearchRow want;
    const char* why;
  } cases[] = {
      // In orb two steps before the start, applying: exact where the
      // distance first grows again (the smallest at step 36), exit when
      // the orb is left (past 11.9).
      {10.0, 10.9, Set_Of({0}), {"", "Асп существует", date(37), date(77), ""}, "in orb before the start, applying"},
      // Enters at 12 (step 80), exact at 13 would be step 120: past the
      // month.
      {10.0, 13.0, Set_Of({0}), {"", date(80), "", "", "Сход"}, "applying, not exact within the month"},
      // Past the exact place already: the exit alone.
      {10.0, 9.9, Set_Of({0}), {"", "Асп существует", "", date(37), "Расх"}, "separating from the start"},
      // The conjunction with the natal point behind the profected one,
      // seen from the other side of the circle.
      {359.5, 0.4, Set_Of({0}), {"", "Асп существует", date(37), date(77), ""}, "conjunction across 0 Aries"},
      // A square to the natal point's other side (280.5): enters at 279.5,
      // exact past step 60, and leaves the orb after the month.
      {279.0, 10.5, Set_Of({90}), {"", date(20), date(61), "", ""}, "square to the far side"},
      {100.0, 300.0, Set_Of({0, 90, 180}), {}, "no aspect within the month"},
  };
  for (const auto& c : cases) {
    TChartPoints a{}, b{};
    a[0].Longitude = c.profected;
    b[0].Longitude = c.natal;
    const TSearchOutcome got = Search_Profection_Aspects(a, b, t0, 0, {Set_Of({1}), Set_Of({1}), c.aspects});
    EXPECT_EQ(got.Pairs_Done, 1) << c.why;
    if (c.want.Entry.empty()) {
      EXPECT_TRUE(got.Rows.empty()) << c.why;
      continue;
    }
    ASSERT_EQ(got.Rows.size(), 1u) << c.why;
    TSearchRow r = got.Rows[0];
    r.Aspect_Text.clear();
    EXPECT_EQ(r, c.want) << c.why;
  }
}

TEST_F(SearchTest, TheSearchEndsAtTheRowLimitWithTheRowsFoundUpToIt) {
  TMainvar7& v = Mainvar7();
  const double t0 = Profect(1, 1, 2030);
  const TSearchChoices all{Range(1, 43), Range(1, 43), All_Aspects()};
  const TSearchPeriod p = Search_Period(2);
  const std::vector<TSearchRow> want = Direct_Scan(v.Points_1, v.Points_3, t0, p.Steps, p.Arc_Step, p.Day_Step, all);
  ASSERT_GT(want.size(), static_cast<std::size_t>(kSearchRowLimit));
  const TSearchOutcome got = Search_Profection_Aspects(v.Points_1, v.Points_3, t0, 2, all);
  EXPECT_TRUE(got.Row_Limit_Reached);
  EXPECT_FALSE(got.Stopped);
  ASSERT_EQ(got.Rows.size(), static_cast<std::size_t>(kSearchRowLimit));
  for (int i = 0; i < kSearchRowLimit; ++i) EXPECT_EQ(got.Rows[i], want[i]) << i;
  EXPECT_LT(got.Pairs_Done, got.Pairs_Total);
}

TEST_F(SearchTest, ProgressCountsThePairsAndTheStopFlagEndsTheSearchBetweenPairs) {
  TMainvar7& v = Mainvar7();
  const double t0 = Profect(1, 1, 2030);
  const TSearchChoices choices{Range(1, 10), Range(1, 20), Set_Of({0})};
  std::atomic<bool> stop{false};
  std::vector<std::pair<int, int>> seen;
  TSearchControl control;
  control.Stop = &stop;
  control.Progress = [&](int done, int total) {
    seen.emplace_back(done, total);
    if (done == 57) stop = true;
  };
  const TSearchOutcome got = Search_Profection_Aspects(v.Points_1, v.Points_3, t0, 2, choices, control);
  EXPECT_TRUE(got.Stopped);
  EXPECT_EQ(got.Pairs_Done, 57);
  EXPECT_EQ(got.Pairs_Total, 200);
  ASSERT_EQ(seen.size(), 58u);
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], std::make_pair(static_cast<int>(i), 200));
  // The rows found before the stop are those of the whole search's first
  // 57 pairs.
  const TSearchOutcome whole = Search_Profection_Aspects(v.Points_1, v.Points_3, t0, 2, choices);
  EXPECT_FALSE(whole.Stopped);
  EXPECT_EQ(whole.Pairs_Done, 200);
  ASSERT_LE(got.Rows.size(), whole.Rows.size());
  for (std::size_t i = 0; i < got.Rows.size(); ++i) EXPECT_EQ(got.Rows[i], whole.Rows[i]);
  // A flag set before the start: no pair is searched.
  const TSearchOutcome none = Search_Profection_Aspects(v.Points_1, v.Points_3, t0, 2, choices, control);
  EXPECT_TRUE(none.Stopped);
  EXPECT_EQ(none.Pairs_Done, 0);
  EXPECT_TRUE(none.Rows.empty());
}

TEST_F(SearchTest, UnavailablePointsFormNoAspect) {
  TChartPoints a{}, b{};
  a[0].Longitude = 10.0;
  b[0].Longitude = 10.5;
  b[0].Unavailable = true;
  const TSearchOutcome got =
      Search_Profection_Aspects(a, b, 0.0, 0, {Set_Of({1}), Set_Of({1}), Set_Of({0})});
  EXPECT_TRUE(got.Rows.empty());
  EXPECT_EQ(got.Pairs_Done, 1);
}

}  // namespace
