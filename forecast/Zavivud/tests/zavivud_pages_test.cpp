// The profection program's own printed pages on the recording printer: the
// chart page with the profection chart's own chords (the pairs that always
// stand opposite left out) or the mutual ones, its arc and legend; the
// ephemeris page of both charts with the houses among the natal cusps, and
// the star page on request. The charts are fixed by hand, so the pages do
// not depend on the ephemeris.
#include <gtest/gtest.h>

#include <cmath>

#include "chart_fixture.h"
#include "message_box.h"
#include "printed_text.h"
#include "printer.h"
#include "zavivud_pages.h"

namespace {

using chart_fixture::Fixed_Chart;
using chart_fixture::Fixed_Settings;

class ZavivudPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart_fixture::Load_Glyph_Font();
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    const chart_fixture::TChart natal = Fixed_Chart();
    chart_fixture::TChart profected = natal;
    // Every point and cusp 75 degrees on, at 0.1 degrees a day.
    for (int e = 0; e <= 42; ++e)
      chart_fixture::Set_Longitude(profected.points[e], std::fmod(natal.points[e].Longitude + 75, 360.0), 0.1);
    for (int k = 1; k <= 12; ++k) profected.cusps[k] = std::fmod(natal.cusps[k] + 75, 360.0);
    v.Points_1 = profected.points;
    v.Cusps_1 = profected.cusps;
    v.Points_3 = natal.points;
    v.Cusps_3 = natal.cusps;
    // Own aspects: the Sun square the Moon, and the oppositions that every
    // chart has (the nodes, cusps I and VII). Mutual: the profected Sun
    // trine the natal Mars.
    v.Aspects_1 = TAspectMatrix{};
    chart_fixture::Set_Aspect(v.Aspects_1, 1, 2, 90, kPhaseApplying);
    chart_fixture::Set_Aspect(v.Aspects_1, 13, 14, 180, kPhaseApplying);
    chart_fixture::Set_Aspect(v.Aspects_1, 32, 38, 180, kPhaseApplying);
    v.Aspects_4 = TAspectMatrix{};
    v.Aspects_4[0][4] = TAspectCell{120, kPhaseSeparating};
    for (int e = 0; e <= 42; ++e) {
      v.Profection_Houses[e] = chart_fixture::House_Of(v.Cusps_1, v.Points_1[e].Longitude);
      v.Search_Natal_Houses[e] = chart_fixture::House_Of(v.Cusps_3, v.Points_1[e].Longitude);
    }
    v.Settings = Fixed_Settings(0);
    v.Settings.Print_Kind = 2;
    for (int p : {14, 38}) v.Settings.Shown_Point_Set.set(p);  // both ends of the oppositions shown
    v.Person_3.PersonName = "Иванова Анна";
    v.Person_3.DateText = "15.06.1990";
    v.Person_3.TimeText = "11:30:00";
    v.Person_3.PlaceName = "Москва";
    v.Person_1 = v.Person_3;
    v.Person_1.DateText = "15.06.2020";
  }

  QString Text_At(double x, double y) const { return printed_text::Text_Or_Empty(printer, x, y); }

  // Lines drawn between two points of the innermost circle (the chords).
  std::vector<TPrintRecord> Chords() const {
    const double w = 20.0, cx = w / 2, cy = w / 2 + 1.3;
    const double r5 = w / 2 - 0.8 - 0.8 - 2 - 0.8 - 2;
    return printed_text::Chords_On_Circle(printer, cx, cy, r5);
  }

  TRecordingPrinter printer;
  TMessageRecorder messages;
};

// Own: the square alone (the oppositions every chart has draw nothing);
// mutual: the trine alone. Both name the arc and the chart they show.
TEST_F(ZavivudPagesTest, ChartPageOwnAndMutualChords) {
  const struct {
    bool mutual;
    int colour_group;
    const char* caption;
  } cases[] = {{false, 2, "Аспекты профекций"}, {true, 1, "Взаимные аспекты"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    printer.Clear();
    ASSERT_TRUE(Print_Profection_Chart_Page(c.mutual, QStringLiteral("2зн  15°0’0”")));
    const auto chords = Chords();
    ASSERT_EQ(chords.size(), 1u);
    EXPECT_EQ(chords[0].pen.color, static_cast<TColor>(Mainvar7().Settings.Aspect_Colours[c.colour_group]));
    EXPECT_EQ(chords[0].pen.width, 2);
    EXPECT_EQ(Text_At(15.3, 19.7), QString::fromUtf8(c.caption));
    EXPECT_EQ(Text_At(15.7, 0.7), QStringLiteral("Профекционная дуга"));
    EXPECT_EQ(Text_At(15.7, 1.1), QStringLiteral("равна 2зн  15°0’0”"));
    EXPECT_EQ(Text_At(1, 19.75), QStringLiteral("профекционные дома и планеты"));
    EXPECT_EQ(Text_At(1, 20.55), QStringLiteral("дома и планеты радикса"));
    EXPECT_NE(printer.Find_Text(QStringLiteral("Профекции на:")), nullptr);
    EXPECT_NE(printer.Find_Text(QStringLiteral("профекций")), nullptr);
  }
}

// The wheel's texts: bare cusp numerals, and each point's degree 0.4 cm
// outside its glyph at the glyph's own angle, a retrograde point's too,
// with no "R" beside it.
TEST_F(ZavivudPagesTest, ChartPageNumeralsAndDegrees) {
  TMainvar7& v = Mainvar7();
  v.Points_1[0].Speed = -0.2;  // the profected Sun retrograde
  v.Points_3[0].Speed = -0.2;  // the natal Sun too
  ASSERT_TRUE(Print_Profection_Chart_Page(false, QStringLiteral("1зн  0°0’0”")));
  const double w = 20.0, cx = w / 2, cy = w / 2 + 1.3;
  // Where a polar text was centred: its corner moved back by the shift the
  // primitive takes off.
  const auto polar = [&](const TPrintRecord& r) {
    const double shift = std::nearbyint(r.font.size * 240 * 0.01764) / 240;
    const double x = r.x1 + shift - cx, y = r.y1 + shift - cy;
    return std::pair{std::hypot(x, y), std::atan2(y, x) * 180 / M_PI};
  };
  int suns = 0, numerals = 0;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Text)) {
    // (A point glyph may be the letter R in the glyph font.)
    if (r.font.name == QStringLiteral("Arial")) EXPECT_NE(r.text, QStringLiteral("R"));
    if (r.font.name == QStringLiteral("Arial") && r.font.size == 11 && r.text.contains(QLatin1Char('X'))) {
      EXPECT_EQ(r.text, r.text.trimmed());
      ++numerals;
    }
    if (r.text != Glyph_Char(Point_Glyphs[1]) || r.font.size != 15) continue;
    ++suns;
    const auto [glyph_r, glyph_a] = polar(r);
    // The degree printed nearest outside the glyph.
    double best = 1e9, degree_r = 0, degree_a = 0;
    for (const TPrintRecord& d : printer.Of(TPrintOp::Text)) {
      if (d.font.size != 7) continue;
      const auto [dr, da] = polar(d);
      const double gap = std::hypot(d.x1 - r.x1, d.y1 - r.y1);
      if (dr > glyph_r && gap < best) {
        best = gap;
        degree_r = dr;
        degree_a = da;
      }
    }
    EXPECT_NEAR(degree_r - glyph_r, 0.4, 0.02);
    EXPECT_NEAR(degree_a, glyph_a, 0.3);
  }
  EXPECT_EQ(suns, 2);
  EXPECT_EQ(numerals, 2 * 4);  // X, IX, XI and XII of both rings
}

// 43 rows of both charts; the houses of the profected points among the
// natal cusps in the last column; the star page only on "Да".
TEST_F(ZavivudPagesTest, EphemerisPageAndTheStarPageOnRequest) {
  TMainvar7& v = Mainvar7();
  v.Star_Table_1[1][1] = "Солнце";
  messages.Answer_Next(TMsgAnswer::No);
  ASSERT_TRUE(Print_Profection_Ephemeris_Page());
  EXPECT_EQ(printer.jobs_begun, 1);
  EXPECT_EQ(Text_At(3.9, 2.2), QStringLiteral("Эфемериды профекционных планет и точек  и радикса"));
  EXPECT_EQ(Text_At(12.15, 3.5), QStringLiteral("профекций"));
  for (int m : {1, 10, 31, 32, 43}) {
    const double y = 4.3 + 0.5 * (m - 1);
    SCOPED_TRACE(m);
    EXPECT_EQ(Text_At(1.7, y), QString::fromUtf8(Point_Names[static_cast<std::size_t>(m - 1)].data()));
    EXPECT_EQ(Text_At(15.2, y), QString::asprintf("%2d", v.Search_Natal_Houses[static_cast<std::size_t>(m - 1)]));
    // The profected houses stop at the vertex; speeds and declinations at the lots.
    EXPECT_EQ(Text_At(14.2, y).isEmpty(), m > 31);
    EXPECT_EQ(Text_At(8.2, y).isEmpty(), m > 30);
  }
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, QStringLiteral("  Эфемериды неподвижных звезд печатать?  "));
  printer.Clear();
  messages.Answer_Next(TMsgAnswer::Yes);
  ASSERT_TRUE(Print_Profection_Ephemeris_Page());
  EXPECT_EQ(printer.jobs_begun, 3);
  EXPECT_EQ(Text_At(4.5, 1.8), QStringLiteral("Соединения профекционных планет и точек  со звездами"));
}

}  // namespace
