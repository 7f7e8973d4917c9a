// The harmonic chart: longitudes, degree fields and cusps of the examples,
// the entries that must not move, and the order the field accepts.
#include <gtest/gtest.h>

#include "chart_test_support.h"
#include "harmonic_chart.h"

namespace {

TChartPoints Natal_With(std::initializer_list<std::pair<int, double>> entries) {
  TChartPoints p = chart_test::Points_At(entries);
  for (TChartPoint& e : p) e.Speed = -0.3;  // retrograde natal points: the harmonic has no motion
  return p;
}

TEST(HarmonicChart, LongitudesAndDegreeFieldsOfTheExamples) {
  struct Case {
    int n;
    int entry;
    double natal, harmonic;
    int sign, sign_deg;
  };
  const Case cases[] = {
      {2, 0, 200.0, 40.0, 2, 10},            // the Sun at 200 degrees: 10 Taurus
      {3, 31, 100.0, 300.0, 11, 0},          // ascendant 100 -> 300, 0 Aquarius
      {3, 37, 280.0, 120.0, 5, 0},           // descendant 280 -> 120
      {2, 31, 100.0, 200.0, 7, 20},          // with N = 2 ascendant and descendant
      {2, 37, 280.0, 200.0, 7, 20},          // coincide at 200
      {128, 1, 359.5, 296.0, 10, 26},
      {5, 42, 12.3456, 61.728, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "N " << c.n << " entry " << c.entry);
    TChartPoints harmonic{};
    TCusps cusps{};
    Harmonic_Chart(Natal_With({{c.entry, c.natal}}), c.n, harmonic, cusps);
    const TChartPoint& h = harmonic[c.entry];
    EXPECT_NEAR(h.Longitude, c.harmonic, 1e-9);
    EXPECT_EQ(h.Sign, c.sign);
    EXPECT_EQ(h.SignDeg, c.sign_deg);
    EXPECT_EQ(h.SignDeg1, c.sign_deg + 1);
    // Degree, minute and second truncated from the new longitude.
    EXPECT_EQ(h.LonDeg, static_cast<int>(c.harmonic));
    EXPECT_EQ(h.LonMin, static_cast<int>((c.harmonic - h.LonDeg) * 60));
    EXPECT_EQ(h.Speed, 0.05);
    if (c.entry >= kFirstCuspEntry) EXPECT_NEAR(cusps[c.entry - kVertexEntry], c.harmonic, 1e-9);
  }
}

TEST(HarmonicChart, EveryEntryMovesForwardAndUnavailableEntriesStaySo) {
  TChartPoints natal = Natal_With({{0, 10}, {13, 250}, {30, 77}});
  natal[10].Unavailable = true;
  natal[10].Longitude = 123;
  natal[43].Longitude = 50;  // beyond the cusps: not part of the harmonic chart
  TChartPoints harmonic{};
  harmonic[43].Longitude = 7;
  TCusps cusps{};
  Harmonic_Chart(natal, 7, harmonic, cusps);
  for (int e = 0; e <= 42; ++e) {
    EXPECT_GT(harmonic[e].Speed, 0) << e;
    EXPECT_EQ(harmonic[e].Declination, kNoDeclination) << e;
    EXPECT_EQ(harmonic[e].House, 0) << e;
  }
  EXPECT_TRUE(harmonic[10].Unavailable);
  EXPECT_EQ(harmonic[10].Sign, 0);
  EXPECT_EQ(harmonic[43].Longitude, 7);
  EXPECT_NEAR(harmonic[30].Longitude, Norm_Angle(7 * 77.0), 1e-9);
}

TEST(HarmonicChart, TheOrderFieldAcceptsIntegersTwoToOneHundredTwentyEight) {
  struct Case {
    const char* text;
    bool accepted;
    int n;
  };
  const Case cases[] = {{"2", true, 2},    {" 128 ", true, 128}, {"17", true, 17}, {"1", false, 0},
                        {"0", false, 0},   {"-5", false, 0},     {"129", false, 0}, {"2.5", false, 0},
                        {"abc", false, 0}, {"", false, 0},       {"99999999999", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int n = -1;
    QString error;
    EXPECT_EQ(Read_Harmonic_Number(QString::fromUtf8(c.text), n, error), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(n, c.n);
      EXPECT_TRUE(error.isEmpty());
    } else {
      EXPECT_EQ(n, -1);
      EXPECT_TRUE(error.contains(QStringLiteral("Номер гармоники"))) << error.toStdString();
    }
  }
  EXPECT_EQ(Harmonic_Title_Text(5), QStringLiteral("5-я гармоника"));
}

}  // namespace
