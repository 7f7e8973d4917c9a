// The printed pages of the harmonic chart on the recording printer, from a
// fixed chart: the raised header with the order in its title, the wheel
// page's angles and aspect pens, the ephemeris page's two charts and the
// star page that follows on request.
#include <gtest/gtest.h>

#include <cmath>

#include "chart_fixture.h"
#include "chart_houses.h"
#include "chart_pages.h"
#include "harmonic_chart.h"
#include "harmonic_pages.h"
#include "message_box.h"
#include "print_prims.h"
#include "printer.h"
#include "time_angles.h"
#include <map>
#include <set>

namespace {

using namespace chart_fixture;

class HarmonicPagesTest : public testing::Test {
 protected:
  void SetUp() override {
    Load_Glyph_Font();
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    const TChart natal = Fixed_Chart();
    v.Points_2 = natal.points;
    v.Cusps_2 = natal.cusps;
    Harmonic_Chart(v.Points_2, 3, v.Points_1, v.Cusps_1);
    Houses_Of_Points(v.Points_1, v.Cusps_2, v.House_Numbers_3);
    v.Settings = Fixed_Settings();
    v.Settings.Print_Kind = 1;
    v.Person_1.PersonName = "Иванова Анна";
    v.Person_1.DateText = v.Person_1.DateText2 = "15.06.1990";
    v.Person_1.TimeText = "11:30:00";
    v.Person_1.TimeText2 = "08:30:00";
  }
  static bool Near(double a, double b) { return std::fabs(a - b) < 0.02; }
  // Text records in a font of the given name and size.
  std::vector<TPrintRecord> Texts_In(const QString& font, int size) const {
    std::vector<TPrintRecord> out;
    for (const TPrintRecord& r : printer_.Of(TPrintOp::Text))
      if (r.font.name == font && r.font.size == size) out.push_back(r);
    return out;
  }
  TRecordingPrinter printer_;
  TMessageRecorder messages_;
};

TEST_F(HarmonicPagesTest, TableHeadersCarryTheOrderAndStandHigher) {
  using TPage = bool (*)(int);
  const std::pair<TPage, const char*> pages[] = {
      {[](int n) { return Print_Harmonic_Aspects_Page(Mainvar7().Points_1, Mainvar7().Aspects_1, n); },
       "АСПЕКТЫ 5-й ГАРМОНИКИ"},
      {[](int n) { return Print_Harmonic_Numbers_Page(Mainvar7().Points_1, Mainvar7().Aspects_1, n); },
       "АСПЕКТЫ-ЦИФРЫ  5-й ГАРМОНИКИ"},
      {[](int n) { return Print_Harmonic_Ephemeris_Page(Mainvar7().Points_1, n); }, "ЭФЕМЕРИДЫ 5-й ГАРМОНИКИ"}};
  messages_.default_answer = TMsgAnswer::No;
  for (const auto& [page, title] : pages) {
    SCOPED_TRACE(title);
    printer_.Clear();
    ASSERT_TRUE(page(5));
    const TPrintRecord* head = printer_.Find_Text(QString::fromUtf8(title));
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(Near(head->y1, 0));
    const TPrintRecord* person =
        printer_.Find_Text(QStringLiteral("Иванова Анна     15.06.1990   11:30:00   (15.06.1990  08:30:00 GMT)"));
    ASSERT_NE(person, nullptr);
    EXPECT_TRUE(Near(person->y1, 0.7));
    int rules = 0;
    for (const TPrintRecord& r : printer_.Of(TPrintOp::Line))
      if (Near(r.y1, r.y2) && (Near(r.y1, 0.45) || Near(r.y1, 0.5))) ++rules;
    EXPECT_EQ(rules, 2);
  }
  // The grids of the harmonic pages end with the 31 points.
  printer_.Clear();
  Print_Harmonic_Aspects_Page(Mainvar7().Points_1, Mainvar7().Aspects_1, 5);
  for (const TPrintRecord& r : printer_.Of(TPrintOp::Line)) EXPECT_LE(std::max(r.y1, r.y2), 19.63);
}

TEST_F(HarmonicPagesTest, WheelPageShowsTheFourAnglesWithTheirLabelsApart) {
  struct Case {
    double c1, c4, c7, c10;
    bool seventh_turned;
  };
  // With an even order the descendant meets the ascendant: its labels turn
  // back; with an odd one they lie forward like the ascendant's.
  const Case cases[] = {{200, 290, 200, 290, true}, {300, 30, 120, 210, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.c1);
    printer_.Clear();
    TMainvar7& v = Mainvar7();
    const double cusps[13] = {0, c.c1, 210, 250, c.c4, 320, 340, c.c7, 30, 70, c.c10, 140, 160};
    for (int i = 1; i <= 12; ++i) {
      v.Cusps_1[i] = cusps[i];
      Set_Longitude(v.Points_1[kVertexEntry + i], cusps[i], 0.05);
    }
    ASSERT_TRUE(Print_Harmonic_Wheel_Page(v.Points_1, v.Aspects_1, v.Cusps_1, Harmonic_Title_Text(2)));
    std::map<QString, TPrintRecord> numerals;
    for (const TPrintRecord& r : Texts_In(QStringLiteral("Arial"), 12)) numerals[r.text] = r;
    ASSERT_EQ(numerals.size(), 4u);
    for (const char* n : {"I", "IV", "VII", "X"}) EXPECT_EQ(numerals.count(QString::fromLatin1(n)), 1u) << n;
    const bool same_place = Near(numerals[QStringLiteral("I")].x1, numerals[QStringLiteral("VII")].x1) &&
                            Near(numerals[QStringLiteral("I")].y1, numerals[QStringLiteral("VII")].y1);
    EXPECT_FALSE(same_place);
    // The glyph beside the wheel.
    const std::vector<TPrintRecord> mark = Texts_In(Glyph_Font_Name, 36);
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(mark[0].font.color, Color_Red);
    EXPECT_TRUE(Near(mark[0].x1, 1) && Near(mark[0].y1, 1.8));
  }
}

// The wheel page's aspect lines join points only (the nodes' pair too, never
// a cusp); a code of no group (the conjunction, the septiles) takes the pen
// of the line before it, black and solid for the first line of the page.
TEST_F(HarmonicPagesTest, WheelAspectLinesJoinPointsOnlyAndUngroupedCodesKeepThePenBefore) {
  struct TCell {
    int l, m;
    std::uint32_t code;
  };
  struct TLine {
    int l, m;
    int group;  // 0: black
    TPenStyle style;
  };
  struct TCase {
    const char* what;
    std::vector<TCell> cells;
    std::vector<TLine> lines;  // in the order they are drawn
  };
  const TCase cases[] = {
      {"a conjunction first", {{3, 4, 0}, {5, 6, 90}}, {{3, 4, 0, TPenStyle::Solid}, {5, 6, 2, TPenStyle::Dot}}},
      {"a conjunction after a square, the nodes' opposition, no cusp",
       {{1, 2, 90}, {3, 4, 0}, {13, 14, 180}, {1, 32, 120}},
       {{1, 2, 2, TPenStyle::Dot}, {3, 4, 2, TPenStyle::Dot}, {13, 14, 2, TPenStyle::Dot}}},
      {"a septile and a conjunction after a trine",
       {{1, 2, 120}, {3, 4, 51}, {5, 6, 0}},
       {{1, 2, 1, TPenStyle::Solid}, {3, 4, 1, TPenStyle::Solid}, {5, 6, 1, TPenStyle::Solid}}},
  };
  TMainvar7& v = Mainvar7();
  v.Settings.Aspect_Group = 0;
  v.Settings.Print_Kind = 2;
  for (int p : {1, 2, 3, 4, 5, 6, 13, 14}) v.Settings.Shown_Point_Set.set(static_cast<std::size_t>(p));
  for (int code : {0, 51, 90, 120, 180}) v.Settings.Shown_Aspect_Set.set(static_cast<std::size_t>(code));
  // Apart from each other, so that every line has a length.
  for (int p : {1, 2, 3, 4, 5, 6, 13, 14}) Set_Longitude(v.Points_1[static_cast<std::size_t>(p - 1)], 20.0 * p, 0.05);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    printer_.Clear();
    v.Aspects_1 = TAspectMatrix{};
    for (const TCell& cell : c.cells) Set_Aspect(v.Aspects_1, cell.l, cell.m, cell.code, kPhaseApplying);
    ASSERT_TRUE(Print_Harmonic_Wheel_Page(v.Points_1, v.Aspects_1, v.Cusps_1, Harmonic_Title_Text(3)));
    // The aspect lines: both ends on the circle of the point dots.
    const TPrintWheelGeometry g = Print_Wheel_Geometry(v.Page_Width_Cm);
    const auto on_circle = [&](double x, double y) { return Near(std::hypot(x - g.cx, y - g.cy), g.r2); };
    std::vector<TPrintRecord> drawn;
    for (const TPrintRecord& r : printer_.Of(TPrintOp::Line))
      if (on_circle(r.x1, r.y1) && on_circle(r.x2, r.y2) && std::hypot(r.x2 - r.x1, r.y2 - r.y1) > 0.1)
        drawn.push_back(r);
    ASSERT_EQ(drawn.size(), c.lines.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const TLine& want = c.lines[i];
      const TColor colour =
          want.group == 0 ? Color_Black : static_cast<TColor>(v.Settings.Aspect_Colours[static_cast<std::size_t>(want.group)]);
      EXPECT_EQ(drawn[i].pen.color, colour) << want.l << "-" << want.m;
      EXPECT_EQ(drawn[i].pen.style, want.style) << want.l << "-" << want.m;
      EXPECT_EQ(drawn[i].pen.width, 2) << want.l << "-" << want.m;
    }
  }
}

TEST_F(HarmonicPagesTest, EphemerisPageThenTheStarPageOnRequest) {
  TMainvar7& v = Mainvar7();
  messages_.Answer_Next(TMsgAnswer::No);
  ASSERT_TRUE(Print_Harmonic_Ephemeris_Page(v.Points_1, 3));
  EXPECT_EQ(printer_.jobs_ended, 1);
  EXPECT_TRUE(messages_.Contains(QStringLiteral("Эфемериды неподвижных звезд печатать?")));
  // The harmonic columns: the 31 points, the Vertex and the four angles.
  int harmonic_rows = 0;
  for (const TPrintRecord& r : printer_.Of(TPrintOp::Text)) {
    if (!Near(r.x1, 15.3) || r.y1 < 4) continue;
    ++harmonic_rows;
    const int j = static_cast<int>(std::lround((r.y1 - 4.1) / 0.5)) + 1;
    EXPECT_TRUE(j <= 32 || j == 35 || j == 38 || j == 41) << j;
    EXPECT_EQ(r.text, QString::fromStdString(Lon_To_Zodiac_Long_Text(v.Points_1[j - 1].Longitude))) << j;
  }
  EXPECT_EQ(harmonic_rows, 35);
  // The natal retrograde point carries its R.
  EXPECT_NE(printer_.Find_Text(QStringLiteral("R")), nullptr);

  // Yes: a second job with an empty star table prints its frame.
  printer_.Clear();
  messages_.Answer_Next(TMsgAnswer::Yes);
  ASSERT_TRUE(Print_Harmonic_Ephemeris_Page(v.Points_1, 3));
  EXPECT_EQ(printer_.jobs_ended, 3);
  ASSERT_NE(printer_.Find_Text(QStringLiteral("Соединения планет и точек  со звездами")), nullptr);
  std::set<int> rules;
  const std::vector<TPrintRecord> lines = printer_.Of(TPrintOp::Line);
  for (const TPrintRecord& r : lines)
    if (r.page == lines.back().page && Near(r.y1, r.y2) && Near(r.x1, 1) && Near(r.x2, 19.5))
      rules.insert(static_cast<int>(std::lround(r.y1 * 10)));
  EXPECT_EQ(rules, (std::set<int>{24, 36, 41}));
}

}  // namespace
