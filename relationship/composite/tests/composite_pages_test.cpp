// The printed composite pages on the recording printer (a printable area of
// 20 x 29 cm at 240 pixels per cm): the header, the two wheel pages (rings,
// glyph slots, orientation, aspect lines and their pens), and the three
// table pages, on hand-made charts whose positions are known.
#include "composite_pages.h"
#include "qt_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "chart_fixture.h"
#include "composite_people.h"
#include "glyph_slots.h"
#include "message_box.h"
#include "print_prims.h"
#include "printed_text.h"
#include "printer.h"
#include "time_angles.h"

namespace {

using namespace chart_fixture;

constexpr double kTol = 0.006;  // a little over one pixel of the test printer

QString G(unsigned char code) { return Glyph_Char(code); }

const TRelationType& Type(std::string_view program) { return *Find_Relation_Type(program); }

// The fixed chart turned by `shift` degrees (cusps too).
TChart Turned(double shift) {
  TChart c = Fixed_Chart();
  for (int e = 0; e <= 42; ++e) {
    TChartPoint& p = c.points[static_cast<std::size_t>(e)];
    Set_Longitude(p, std::fmod(p.Longitude + shift + 360.0, 360.0), p.Speed);
  }
  for (int i = 1; i <= 12; ++i) c.cusps[static_cast<std::size_t>(i)] = std::fmod(c.cusps[static_cast<std::size_t>(i)] + shift + 360.0, 360.0);
  return c;
}

class CompositePagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    const TChart comp = Fixed_Chart();
    const TChart a = Turned(20), b = Turned(-35);
    v.Points_1 = comp.points;
    for (TChartPoint& p : v.Points_1) p.Speed = 0;  // a composite point is never retrograde
    v.Cusps_1 = comp.cusps;
    v.Aspects_1 = comp.aspects;
    v.Points_2 = a.points;
    v.Cusps_2 = a.cusps;
    v.Points_3 = b.points;
    v.Cusps_3 = b.cusps;
    v.Settings = Fixed_Settings();
    composite_test::Put_Two_Persons(v);
    v.Person_1.PlaceName = "Самара      ";  // padded as the place window leaves it
    v.Person_1.Coords = " 50°09’ВД  53°12’СШ";
    for (int r = 1; r <= kStarRows; ++r) v.Star_Table_1[static_cast<std::size_t>(r)].fill(" ");
  }
  void TearDown() override { Reset_Mainvar7(); }

  static QPointF Polar(double cx, double cy, double r, double a) {
    const double t = (180.0 - a) * Print_Deg_To_Rad;
    return {cx + r * std::cos(t), cy + r * std::sin(t)};
  }
  // The text printed by Print_Polar_Text at (r, a) in `size`, or null.
  const TPrintRecord* Polar_Text(const QString& text, const TCompositePageGeometry& g, double r, double a,
                                 int size) const {
    const QPointF at = Polar(g.cx, g.cy, r, a) - QPointF(size * 0.01764, size * 0.01764);
    for (const TPrintRecord& rec : printer_.records)
      if (rec.op == TPrintOp::Text && rec.text == text && std::fabs(rec.x1 - at.x()) < kTol &&
          std::fabs(rec.y1 - at.y()) < kTol)
        return &rec;
    return nullptr;
  }
  ::testing::AssertionResult Printed(const QString& text, double x, double y, int page = 0) const {
    for (const TPrintRecord& r : printer_.records)
      if (r.op == TPrintOp::Text && r.text == text && (page == 0 || r.page == page) && std::fabs(r.x1 - x) < kTol &&
          std::fabs(r.y1 - y) < kTol)
        return ::testing::AssertionSuccess();
    const TPrintRecord* other = printer_.Find_Text(text);
    return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" not at (" << x << ", " << y << ")"
                                         << (other ? " but at (" + std::to_string(other->x1) + ", " +
                                                         std::to_string(other->y1) + ")"
                                                   : std::string(", nowhere"));
  }
  // The line between two points (either direction), or null.
  const TPrintRecord* Line(QPointF p, QPointF q) const {
    for (const TPrintRecord& r : printer_.records) {
      if (r.op != TPrintOp::Line) continue;
      const auto near = [](double x, double y, QPointF s) {
        return std::fabs(x - s.x()) < kTol && std::fabs(y - s.y()) < kTol;
      };
      if ((near(r.x1, r.y1, p) && near(r.x2, r.y2, q)) || (near(r.x1, r.y1, q) && near(r.x2, r.y2, p))) return &r;
    }
    return nullptr;
  }
  int Count_Texts(const QString& text) const {
    int n = 0;
    for (const TPrintRecord& r : printer_.records) n += r.op == TPrintOp::Text && r.text == text;
    return n;
  }
  std::vector<TPrintRecord> Lines_Of(TColor colour) const {
    std::vector<TPrintRecord> out;
    for (const TPrintRecord& r : printer_.Of(TPrintOp::Line))
      if (r.pen.color == colour) out.push_back(r);
    return out;
  }
  // Lines of a printed page whose both ends lie on the circle r about the
  // page's centre: the aspect lines.
  std::vector<TPrintRecord> Chords(const TCompositePageGeometry& g, double r) const {
    std::vector<TPrintRecord> out;
    for (const TPrintRecord& rec : printer_.Of(TPrintOp::Line)) {
      const double d1 = std::hypot(rec.x1 - g.cx, rec.y1 - g.cy), d2 = std::hypot(rec.x2 - g.cx, rec.y2 - g.cy);
      if (std::fabs(d1 - r) < kTol && std::fabs(d2 - r) < kTol && std::hypot(rec.x1 - rec.x2, rec.y1 - rec.y2) > 0.2)
        out.push_back(rec);
    }
    return out;
  }
  int Pages() const { return static_cast<int>(printer_.Of(TPrintOp::New_Page).size()) + 1; }

  TRecordingPrinter printer_;
  TMessageRecorder messages_;
};

TEST_F(CompositePagesTest, HeaderNamesTheCompositeAndBothPersons) {
  ASSERT_TRUE(Print_Composite_Page(Type("CompKin")));
  EXPECT_EQ(printer_.jobs_begun, 1);
  EXPECT_EQ(printer_.jobs_ended, 1);
  EXPECT_EQ(Pages(), 1);
  EXPECT_TRUE(Printed(QStringLiteral("КОМПОЗИТ"), 17.32, 0));
  EXPECT_TRUE(Line({1, 0.45}, {19, 0.45}));
  EXPECT_TRUE(Line({1, 0.5}, {19, 0.5}));
  EXPECT_TRUE(Printed(QStringLiteral("Иванов + Петрова"), 1, 0.7));
  // The place without its padding, then its place text.
  EXPECT_TRUE(Printed(QStringLiteral("Самара   50°09’ВД  53°12’СШ"), 6, 0.7));
  EXPECT_TRUE(Printed(QStringLiteral("Иванов"), 1, 1.1));
  EXPECT_TRUE(Printed(QStringLiteral("01.02.1970   10:00:00  Москва"), 6, 1.1));
  EXPECT_EQ(printer_.Find_Text(QStringLiteral("Иванов"))->font.style, Font_Bold);
  EXPECT_TRUE(Printed(QStringLiteral("03.04.1975   11:30:00  Казань"), 6, 1.5));
}

TEST_F(CompositePagesTest, RingsAndGlyphSlotsOfATwentyCentimetrePage) {
  const TCompositePageGeometry c = Composite_Page_Geometry(20);
  const TCompositePageGeometry bi = Composite_Bi_Page_Geometry(20);
  const std::pair<double, double> radii[] = {
      {c.cx, 10},   {c.cy, 11.3}, {c.r1, 9.2},  {c.r2, 8.4},  {c.r3, 7.6},  {c.r4, 6.8}, {c.r5, 6.0},
      {c.r6, 3.5},  {bi.r1, 9.2}, {bi.r2, 8.4}, {bi.r3, 6.4}, {bi.r4, 5.6}, {bi.r5, 3.6}};
  for (const auto& [got, want] : radii) EXPECT_NEAR(got, want, 1e-9);

  // Two composite points in one 6-degree sector: the first glyph in the
  // slot nearest the houses, the second inside it, both at the sector's
  // middle; the degree in the sign 0.4 cm further out.
  TMainvar7& v = Mainvar7();
  v.Settings.Comp_Chart_Style = 3;  // 0 Aries at the left: printer angle = longitude
  Set_Longitude(v.Points_1[0], 61.0);
  Set_Longitude(v.Points_1[1], 62.5);
  ASSERT_TRUE(Print_Composite_Page(Type("CompCouple")));
  EXPECT_TRUE(Polar_Text(G(Point_Glyphs[1]), c, 5.175, 63, 15));
  EXPECT_TRUE(Polar_Text(G(Point_Glyphs[2]), c, 4.125, 63, 15));
  EXPECT_TRUE(Polar_Text(QStringLiteral("2"), c, 5.575, 63, 7));
  // The composite's ephemeris block starts 1 cm under the wheel.
  EXPECT_TRUE(Printed(G(Point_Glyphs[1]), 1.5 + 1.6, 21.5));

  // On the bi-wheel: the composite from the inner edge of its house ring,
  // the person's glyphs from the inner edge of the person's ring.
  printer_.Clear();
  v.Points_2 = v.Points_1;
  ASSERT_TRUE(Print_Composite_Bi_Page(Type("CompCouple"), true));
  EXPECT_TRUE(Polar_Text(G(Point_Glyphs[1]), bi, 4.9, 63, 15));
  EXPECT_TRUE(Polar_Text(G(Point_Glyphs[2]), bi, 4.1, 63, 15));
  EXPECT_TRUE(Polar_Text(G(Point_Glyphs[1]), bi, 6.85, 63, 15));
  EXPECT_TRUE(Polar_Text(G(Point_Glyphs[2]), bi, 7.75, 63, 15));
}

TEST_F(CompositePagesTest, AGlyphWithNoFreeSlotStandsAtItsOwnAngle) {
  // Five points in one sector: two take it, two the next, the fifth finds
  // both full and stands at its own angle at the first slot's radius.
  TMainvar7& v = Mainvar7();
  v.Settings.Comp_Chart_Style = 3;
  for (int p = 1; p <= 5; ++p) Set_Longitude(v.Points_1[static_cast<std::size_t>(p - 1)], 120.5 + 0.5 * p);
  ASSERT_TRUE(Print_Composite_Page(Type("CompCouple")));
  const TCompositePageGeometry g = Composite_Page_Geometry(20);
  EXPECT_TRUE(Polar_Text(G(Point_Glyphs[3]), g, 5.175, 129, 15));
  EXPECT_TRUE(Polar_Text(G(Point_Glyphs[4]), g, 4.125, 129, 15));
  EXPECT_TRUE(Polar_Text(G(Point_Glyphs[5]), g, 5.175, 123.0, 15));
}

TEST_F(CompositePagesTest, StylesTurnTheWheelAsTheScreenDoes) {
  // Which longitude stands at printer angle 0 (left of the centre) or 180
  // (right), and which way the zodiac runs.
  TCusps comp{}, a{}, b{};
  comp[1] = 100;
  a[1] = 40;
  b[1] = 250;
  struct TCase {
    int style;
    double at_left_or_right;
    double angle;      // its printer angle
    double ten_after;  // the angle of 10 degrees further on
  } const cases[] = {
      {0, 100, 0, 10},  {1, 40, 0, 10},  {2, 250, 0, 10},  {3, 0, 0, 10},
      {4, 100, 180, 170}, {5, 40, 180, 170}, {6, 250, 180, 170}, {7, 0, 180, 170},
      {12, 100, 0, 10},  // an unknown style prints as style 0
  };
  for (const TCase& c : cases) {
    EXPECT_NEAR(Composite_Print_Angle(c.style, c.at_left_or_right, comp, a, b), c.angle, 1e-9) << c.style;
    EXPECT_NEAR(Composite_Print_Angle(c.style, c.at_left_or_right + 10, comp, a, b), c.ten_after, 1e-9) << c.style;
    // Offsets go toward increasing longitude.
    EXPECT_NEAR(Composite_Print_Offset(c.style, c.angle, 4), c.angle + (c.ten_after - c.angle) * 0.4, 1e-9)
        << c.style;
  }

  // Style 5 puts A's ascendant at the right on both bi-wheels: the sign
  // line of A's ascendant's sign start is where its longitude says.
  TMainvar7& v = Mainvar7();
  v.Settings.Comp_Chart_Style = 5;
  const TCompositePageGeometry g = Composite_Bi_Page_Geometry(20);
  for (bool person_a : {true, false}) {
    printer_.Clear();
    ASSERT_TRUE(Print_Composite_Bi_Page(Type("CompCouple"), person_a));
    // 0 Aries lies A's ascendant (30 degrees) past the right-hand point.
    const double aries = Composite_Print_Angle(5, 0, v.Cusps_1, v.Cusps_2, v.Cusps_3);
    EXPECT_NEAR(aries, 180 + v.Cusps_2[1], 1e-9);
    EXPECT_TRUE(Line(Polar(g.cx, g.cy, g.r1, aries), Polar(g.cx, g.cy, g.r2, aries))) << person_a;
  }
  // A's cusp 1 on A's bi-wheel: the line across the person's ring, at the right.
  printer_.Clear();
  ASSERT_TRUE(Print_Composite_Bi_Page(Type("CompCouple"), true));
  EXPECT_TRUE(Line({g.cx + g.r2, g.cy}, {g.cx + g.r3, g.cy}));
}

TEST_F(CompositePagesTest, AspectPenByPrinterKindPhaseFilterAndKinds) {
  TChartSettings s = Fixed_Settings();
  s.Aspect_Colours = {0, 0x11, 0x22, 0x33, 0x44};
  s.Shown_Aspect_Set.set(36);
  s.Shown_Aspect_Set.set(20);
  struct TCase {
    int print_kind, group_filter;
    std::uint32_t code, phase;
    bool drawn;
    TPen pen;
  } const cases[] = {
      {0, 0, 90, 0, true, {Color_Black, 1, TPenStyle::Dot}},     // square: dotted on black and white
      {0, 0, 120, 3, true, {Color_Black, 1, TPenStyle::Solid}},  // trine: solid
      {0, 0, 36, 0, true, {Color_Black, 1, TPenStyle::Solid}},
      {0, 0, 20, 0, true, {Color_Black, 1, TPenStyle::Dot}},
      {-1, 0, 150, 0, true, {Color_Black, 1, TPenStyle::Dot}},
      {3, 0, 90, 0, true, {0x22, 3, TPenStyle::Solid}},  // colour printer: the group's colour, kind wide
      {1, 0, 60, 2, true, {0x11, 1, TPenStyle::Solid}},
      {4, 0, 20, 0, true, {0x44, 4, TPenStyle::Solid}},
      {0, 0, 0, 0, false, {}},         // conjunction
      {0, 0, kNoAspect, 0, false, {}},  // no aspect
      {0, 0, 51, 0, false, {}},        // of no group
      {0, 0, 72, 0, false, {}},        // kind switched off
      {0, 1, 120, 0, true, {Color_Black, 1, TPenStyle::Solid}},  // applying only
      {0, 1, 120, 3, false, {}},
      {0, 1, 120, 2, false, {}},
      {0, 2, 120, 3, true, {Color_Black, 1, TPenStyle::Solid}},  // separating only
      {0, 2, 120, 0, false, {}},
      {0, 5, 120, 0, false, {}},  // another value: none
  };
  for (const TCase& c : cases) {
    s.Print_Kind = c.print_kind;
    s.Aspect_Group = c.group_filter;
    TPen pen;
    const bool drawn = Composite_Print_Aspect_Pen(s, TAspectCell{c.code, c.phase}, pen);
    EXPECT_EQ(drawn, c.drawn) << c.code << " kind " << c.print_kind << " group " << c.group_filter;
    if (!drawn || !c.drawn) continue;
    EXPECT_EQ(pen.color, c.pen.color) << c.code;
    EXPECT_EQ(pen.width, c.pen.width) << c.code;
    EXPECT_EQ(pen.style, c.pen.style) << c.code;
  }
}

TEST_F(CompositePagesTest, CompositePageDrawsItsAspectsButNotBetweenNodesOrOppositeCusps) {
  TMainvar7& v = Mainvar7();
  for (int p = 1; p <= 43; ++p) v.Settings.Shown_Point_Set.set(static_cast<std::size_t>(p));
  v.Aspects_1 = TAspectMatrix{};
  Set_Aspect(v.Aspects_1, 1, 2, 120, 0);    // Sun trine Moon
  Set_Aspect(v.Aspects_1, 13, 14, 180, 0);  // the nodes
  Set_Aspect(v.Aspects_1, 13, 5, 90, 0);    // north node square Mars
  Set_Aspect(v.Aspects_1, 32, 38, 180, 0);  // cusps 1 and 7
  Set_Aspect(v.Aspects_1, 33, 41, 90, 0);   // cusps 2 and 10
  Set_Aspect(v.Aspects_1, 3, 4, 0, 0);      // a conjunction
  ASSERT_TRUE(Print_Composite_Page(Type("CompCouple")));
  const TCompositePageGeometry g = Composite_Page_Geometry(20);
  const auto at = [&](int p) {
    return Polar(g.cx, g.cy, g.r6,
                 Composite_Print_Angle(0, v.Points_1[static_cast<std::size_t>(p - 1)].Longitude, v.Cusps_1, v.Cusps_2,
                                       v.Cusps_3));
  };
  EXPECT_EQ(Chords(g, g.r6).size(), 3u);
  EXPECT_TRUE(Line(at(1), at(2)));
  EXPECT_TRUE(Line(at(13), at(5)));
  EXPECT_TRUE(Line(at(33), at(41)));
  EXPECT_FALSE(Line(at(13), at(14)));
  EXPECT_FALSE(Line(at(32), at(38)));
}

TEST_F(CompositePagesTest, BiPageDrawsEveryCrossPairAndPhaseFilterApplies) {
  TMainvar7& v = Mainvar7();
  Set_Aspect(v.Aspects_4, 1, 2, 120, 0);   // the composite's Sun trine A's Moon: cell [0][1]
  v.Aspects_4[12][15] = TAspectCell{180, 3};  // composite north node, A's point 16
  v.Aspects_4[1][0] = TAspectCell{kNoAspect, 0};
  v.Aspects_5[0][0] = TAspectCell{90, 0};
  const TCompositePageGeometry g = Composite_Bi_Page_Geometry(20);
  const auto at = [&](const TChartPoints& points, int p) {
    return Polar(g.cx, g.cy, g.r5,
                 Composite_Print_Angle(0, points[static_cast<std::size_t>(p - 1)].Longitude, v.Cusps_1, v.Cusps_2,
                                       v.Cusps_3));
  };
  ASSERT_TRUE(Print_Composite_Bi_Page(Type("CompCouple"), true));
  EXPECT_EQ(Chords(g, g.r5).size(), 2u);
  EXPECT_TRUE(Line(at(v.Points_1, 1), at(v.Points_2, 2)));
  EXPECT_TRUE(Line(at(v.Points_1, 13), at(v.Points_2, 16)));

  // Applying only: the separating opposition goes.
  printer_.Clear();
  v.Settings.Aspect_Group = 1;
  ASSERT_TRUE(Print_Composite_Bi_Page(Type("CompCouple"), true));
  EXPECT_EQ(Chords(g, g.r5).size(), 1u);

  // B's page reads the other matrix.
  printer_.Clear();
  ASSERT_TRUE(Print_Composite_Bi_Page(Type("CompCouple"), false));
  EXPECT_EQ(Chords(g, g.r5).size(), 1u);
  EXPECT_TRUE(Line(at(v.Points_1, 1), at(v.Points_3, 1)));
}

TEST_F(CompositePagesTest, InkAndRingColoursFollowThePrinterKind) {
  TMainvar7& v = Mainvar7();
  const TCompositePageGeometry g = Composite_Page_Geometry(20);
  for (int kind : {0, 2}) {
    printer_.Clear();
    v.Settings.Print_Kind = kind;
    ASSERT_TRUE(Print_Composite_Page(Type("CompCouple")));
    const TColor ring = kind == 0 ? Color_Yellow : TColor{0xFFFFBD};
    const std::vector<TPrintRecord> discs = printer_.Of(TPrintOp::Ellipse);
    ASSERT_FALSE(discs.empty());
    EXPECT_EQ(discs[0].brush.color, ring);
    EXPECT_NEAR(discs[0].x2 - discs[0].x1, 2 * g.r1, kTol);
    // The white centre disc is drawn last, over the aspect lines.
    EXPECT_EQ(discs.back().brush.color, Color_White);
    EXPECT_NEAR(discs.back().x2 - discs.back().x1, 0.8, kTol);
    const TPrintRecord* sun = printer_.Find_Text(G(Point_Glyphs[1]));
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->font.color, kind == 0 ? Color_Black : Color_Red);
    const TPrintRecord* aries = printer_.Find_Text(G(Sign_Glyphs[1]));
    ASSERT_NE(aries, nullptr);
    EXPECT_EQ(aries->brush.color, ring);
  }
}

TEST_F(CompositePagesTest, LegendsAndTitlesComeFromTheRelationType) {
  for (const TRelationType& type : Relation_Types) {
    printer_.Clear();
    ASSERT_TRUE(Print_Composite_Page(type));
    // On this 20 cm page the left legends stand lifted clear of the
    // ephemeris title (0.18 cm here, 0.23 cm on the bi page).
    EXPECT_TRUE(Printed(QStringLiteral("Средний круг - дома ") + To_QString(type.Genitive_A), 1.2, 20.2 - 0.18))
        << type.Program;
    EXPECT_TRUE(Printed(QStringLiteral("Внешний круг - дома ") + To_QString(type.Genitive_B), 1.2, 20.5 - 0.18))
        << type.Program;
    for (bool person_a : {true, false}) {
      printer_.Clear();
      ASSERT_TRUE(Print_Composite_Bi_Page(type, person_a));
      // Every type words the bi-wheel titles for a man and a woman.
      const QString title = person_a ? QStringLiteral("КОМПОЗИТ + МУЖЧИНА") : QStringLiteral("КОМПОЗИТ + ЖЕНЩИНА");
      EXPECT_TRUE(Printed(title, 19.2 - 0.235 * title.size(), 0)) << type.Program;
      const QString role = To_QString(person_a ? type.Genitive_A : type.Genitive_B);
      EXPECT_TRUE(Printed(QStringLiteral("дома и планеты ") + role, 1.0, 20.55 - 0.23)) << type.Program;
    }
  }
  printer_.Clear();
  ASSERT_TRUE(Print_Composite_Page(Type("CompTeacher")));
  EXPECT_TRUE(printer_.Find_Text(QStringLiteral("Средний круг - дома учителя")));
  EXPECT_TRUE(printer_.Find_Text(QStringLiteral("Внешний круг - дома ученика")));
}

TEST_F(CompositePagesTest, EphemerisBlocksOfTheWheelPages) {
  TMainvar7& v = Mainvar7();
  // The composite page lists all 31 points, the bi-wheel points 1..18 of both charts.
  ASSERT_TRUE(Print_Composite_Page(Type("CompCouple")));
  for (int p : {1, 10, 11, 20, 21, 31}) EXPECT_TRUE(printer_.Find_Text(To_QString(Point_Names[static_cast<std::size_t>(p - 1)]))) << p;
  EXPECT_TRUE(Printed(QStringLiteral("    I"), 15.9 + 0.1, 21.6));
  EXPECT_TRUE(Printed(To_QString(Lon_To_Zodiac_Long_Text(v.Cusps_1[12])), 15.9 + 1.1, 21.6 + 0.4 * 11));

  printer_.Clear();
  ASSERT_TRUE(Print_Composite_Bi_Page(Type("CompCouple"), true));
  EXPECT_TRUE(printer_.Find_Text(To_QString(Point_Names[17])));
  EXPECT_FALSE(printer_.Find_Text(To_QString(Point_Names[18])));
  // Mercury: the right place of the left half; A's Mercury is retrograde,
  // the composite's is not.
  const double y = 21.5 + 0.5 * 3, c1 = 3.0, c2 = 5.2;
  EXPECT_TRUE(Printed(To_QString(Lon_To_Zodiac_Long_Text(v.Points_1[2].Longitude)), c1 + 0.1, y));
  EXPECT_TRUE(Printed(To_QString(Lon_To_Zodiac_Long_Text(v.Points_2[2].Longitude)), c2 + 0.1, y));
  EXPECT_TRUE(Printed(G(Retrograde_Mark_Code), c2 + 1.8, y));
  EXPECT_EQ(Count_Texts(G(Retrograde_Mark_Code)), 1);
  // Point 10 opens the right half: its glyph at c3 + 2.55.
  EXPECT_TRUE(Printed(G(Point_Glyphs[10]), 7.5 + 2.55, 21.5 + 0.5));
  EXPECT_TRUE(Printed(QStringLiteral("мужчины"), 14.8 + 2.9, 21.5 - 0.15));
}

TEST_F(CompositePagesTest, EphemerisPageRowsAndTheStarQuestion) {
  TMainvar7& v = Mainvar7();
  v.House_Numbers_3.fill(4);
  v.House_Numbers_4.fill(5);
  v.House_Numbers_5.fill(6);
  v.House_Numbers_7.fill(7);
  messages_.Answer_Next(TMsgAnswer::No);
  ASSERT_TRUE(Print_Composite_Ephemeris(Type("CompChief")));
  EXPECT_EQ(Pages(), 1);
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, QStringLiteral("   Соединения со звездами печатать?   "));
  EXPECT_TRUE(Printed(QStringLiteral("ЭФЕМЕРИДЫ КОМПОЗИТА"), 19.2 - 0.235 * 19, 0));
  EXPECT_TRUE(printer_.Find_Text(QStringLiteral("Эфемериды начальника")));
  EXPECT_TRUE(printer_.Find_Text(QStringLiteral("Эфемериды подчиненного")));

  // Row 41 is the MC: name, longitudes and the houses among the other
  // charts, no glyph, own house, declination or "R".
  const double c1 = 3.8, c2 = 4.6, c3 = 6.8, c4 = 7.6, c5 = 8.4, a0 = 9.3, a1 = 11.4, a2 = 12.6, a3 = 13.4;
  const auto y_of = [](int row) { return 4.5 + 0.3 + 0.45 * (row - 1); };
  const auto row_texts = [&](int row) {
    std::vector<std::pair<double, QString>> out;
    for (const TPrintRecord& r : printer_.Of(TPrintOp::Text))
      if (std::fabs(r.y1 - y_of(row)) < kTol) out.push_back({r.x1, r.text});
    return out;
  };
  const auto has_at = [&](int row, double x) {
    for (const auto& [rx, t] : row_texts(row))
      if (std::fabs(rx - x) < kTol && !t.trimmed().isEmpty()) return true;
    return false;
  };
  EXPECT_TRUE(Printed(To_QString(Point_Names[40]), 1.2, y_of(41)));
  EXPECT_TRUE(has_at(41, c2 + 0.1));   // composite longitude
  EXPECT_TRUE(has_at(41, c4 + 0.2));   // Д.1
  EXPECT_TRUE(has_at(41, c5 + 0.2));   // Д.2
  EXPECT_TRUE(has_at(41, a0 + 0.1));   // A's longitude
  EXPECT_TRUE(has_at(41, a3 + 0.2));   // Д.К.
  EXPECT_FALSE(has_at(41, c1 + 0.2));  // glyph
  EXPECT_FALSE(has_at(41, c3 + 0.2));  // house
  EXPECT_FALSE(has_at(41, a1 + 0.1));  // declination
  EXPECT_FALSE(has_at(41, a2 + 0.2));  // A's own house
  // Row 3: Mercury, retrograde in A; Sun to Pluto carry A's declination
  // where it is known.
  EXPECT_TRUE(Printed(QStringLiteral("R"), a0 + 1.8, y_of(3) + 0.05));
  EXPECT_TRUE(Printed(To_QString(Decl_To_Text(v.Points_2[0].Declination)), a1 + 0.1, y_of(1)));
  EXPECT_TRUE(Printed(QStringLiteral(" 4"), c4 + 0.2, y_of(1)));
  EXPECT_TRUE(Printed(QStringLiteral(" 7"), 18.4 + 0.2, y_of(43)));

  // Yes with no star conjunction: a second page whose frame closes at its top.
  printer_.Clear();
  ASSERT_TRUE(Print_Composite_Ephemeris(Type("CompChief")));
  EXPECT_EQ(Pages(), 2);
  EXPECT_TRUE(Printed(QStringLiteral("ЗВЕЗДЫ КОМПОЗИТА"), 19.2 - 0.235 * 16, 0, 2));
  EXPECT_TRUE(Printed(QStringLiteral("Соединения планет и точек композита со звездами"), 5.0, 2.9, 2));
  EXPECT_TRUE(Printed(QStringLiteral("Проводники"), 16.0 + 0.8, 4.0, 2));
  EXPECT_TRUE(Line({1.0, 4.5}, {19.5, 4.5}));
  EXPECT_TRUE(Line({1.0, 3.8}, {1.0, 4.5}));

  // Two conjunctions: two rows, the frame under them.
  printer_.Clear();
  v.Star_Table_1[1] = {"", "Солнце", "15°Ов30", "16°Ов00", "Алгениб", "Пегас", "2", "Марс/Меркурий", "", ""};
  v.Star_Table_1[2] = {"", "Луна", "10°Рк12", "10°Рк40", "Кастор", "Близнецы", "2", "Меркурий", "", ""};
  ASSERT_TRUE(Print_Composite_Ephemeris(Type("CompChief")));
  EXPECT_TRUE(Printed(QStringLiteral("Луна"), 1.2, 4.8 + 0.45, 2));
  EXPECT_TRUE(Printed(QStringLiteral("Кастор"), 8.0 + 0.1, 4.8 + 0.45, 2));
  // The frame closes under the last row, not through it.
  EXPECT_TRUE(Line({1.0, 5.7}, {19.5, 5.7}));
  EXPECT_TRUE(Line({19.5, 3.8}, {19.5, 5.7}));
}

TEST_F(CompositePagesTest, DistancesFoldAboveHalfACircleAndFollowTheTab) {
  TMainvar7& v = Mainvar7();
  Set_Longitude(v.Points_1[0], 350);
  Set_Longitude(v.Points_1[1], 10);
  Set_Longitude(v.Points_2[1], 200);
  v.Points_2[2].Unavailable = true;
  const auto cell = [](int row, int col) { return QPointF(2.0 + 0.55 * (col - 1) - 0.1, 4.0 + 0.52 * (row - 1) + 0.2); };

  ASSERT_TRUE(Print_Composite_Numbers(Type("CompBusiness"), 0));
  EXPECT_TRUE(Printed(QStringLiteral(" 20.0"), cell(1, 2).x(), cell(1, 2).y()));
  EXPECT_TRUE(Printed(QStringLiteral("  0.0"), cell(1, 1).x(), cell(1, 1).y()));
  EXPECT_TRUE(Printed(QStringLiteral("Угловые расстояния. По вертикали и по горизонтали - планеты композита"), 1.6,
                      2.65));
  EXPECT_TRUE(Printed(G(Point_Glyphs[31]), 2.0 + 0.55 * 30, 3.4));
  EXPECT_TRUE(Printed(QStringLiteral(" XII"), 1.2, 4.0 + 0.52 * 42 + 0.15));

  // Tab 1: columns are A's points; a point A lacks has no distances.
  printer_.Clear();
  ASSERT_TRUE(Print_Composite_Numbers(Type("CompBusiness"), 1));
  EXPECT_TRUE(Printed(QStringLiteral("170.0"), cell(2, 2).x(), cell(2, 2).y()));
  EXPECT_TRUE(Printed(QStringLiteral("Угловые расстояния. По вертикали - планеты композита, по горизонтали - партнера А"),
                      1.6, 2.65));
  int column_3 = 0;
  for (const TPrintRecord& r : printer_.Of(TPrintOp::Text)) column_3 += std::fabs(r.x1 - cell(1, 3).x()) < kTol;
  EXPECT_EQ(column_3, 0);
}

TEST_F(CompositePagesTest, AspectGlyphPageReadsTheTabsMatrix) {
  TMainvar7& v = Mainvar7();
  v.Aspects_4 = TAspectMatrix{};
  v.Aspects_4[0][1] = TAspectCell{120, 0};  // composite Sun, A's Moon
  v.Aspects_4[40][30] = TAspectCell{0, 2};  // a conjunction is printed too
  v.Aspects_5 = TAspectMatrix{};
  v.Aspects_5[5][6] = TAspectCell{90, 0};
  const auto cell = [](int row, int col) { return QPointF(2.0 + 0.55 * (col - 1), 4.0 + 0.52 * (row - 1)); };
  const auto glyphs_in_cells = [&] {
    int n = 0;
    for (const TPrintRecord& r : printer_.Of(TPrintOp::Text)) n += r.font.size == 15;
    return n;
  };

  ASSERT_TRUE(Print_Composite_Aspects(Type("CompMaster"), 1));
  EXPECT_TRUE(Printed(QStringLiteral("АСПЕКТЫ КОМПОЗИТА"), 19.2 - 0.235 * 17, 0));
  EXPECT_TRUE(Printed(QStringLiteral("По вертикали - планеты композита, по горизонтали - мастера"), 4.0, 2.65));
  EXPECT_TRUE(Printed(G(Aspect_Glyphs[120]), cell(1, 2).x(), cell(1, 2).y()));
  EXPECT_TRUE(Printed(G(Aspect_Glyphs[0]), cell(41, 31).x(), cell(41, 31).y()));
  EXPECT_EQ(glyphs_in_cells(), 2);
  // Cyan rules between the rows 2..43 and the columns 2..31.
  EXPECT_EQ(Lines_Of(Color_Aqua).size(), 42u + 30u);
  EXPECT_TRUE(Line({1.0, 4.0 + 0.52 + 0.05}, {19.05, 4.0 + 0.52 + 0.05}));
  EXPECT_TRUE(Printed(QStringLiteral(" XII"), 1.2, 4.0 + 0.52 * 42 + 0.05));

  printer_.Clear();
  ASSERT_TRUE(Print_Composite_Aspects(Type("CompMaster"), 2));
  EXPECT_TRUE(Printed(G(Aspect_Glyphs[90]), cell(6, 7).x(), cell(6, 7).y()));
  EXPECT_EQ(glyphs_in_cells(), 1);
  EXPECT_TRUE(printer_.Find_Text(QStringLiteral("По вертикали - планеты композита, по горизонтали - клиента")));
}

TEST_F(CompositePagesTest, APrinterThatCannotStartPrintsNothing) {
  printer_.fail_begin = true;
  EXPECT_FALSE(Print_Composite_Page(Type("CompCouple")));
  EXPECT_FALSE(Print_Composite_Bi_Page(Type("CompCouple"), false));
  EXPECT_FALSE(Print_Composite_Ephemeris(Type("CompCouple")));
  EXPECT_FALSE(Print_Composite_Numbers(Type("CompCouple"), 0));
  EXPECT_FALSE(Print_Composite_Aspects(Type("CompCouple"), 0));
  EXPECT_TRUE(printer_.Of(TPrintOp::Text).empty());
  EXPECT_FALSE(messages_.Contains(QStringLiteral("Соединения со звездами")));  // no star question without a job
}


// No printed point name runs into the glyph or the position printed after
// it on its line, on the wheel pages and the ephemeris page.
TEST_F(CompositePagesTest, PointNamesKeepClearOfWhatFollowsThem) {
  chart_fixture::Load_Glyph_Font();
  const std::function<bool()> pages[] = {[this] { return Print_Composite_Page(Type("CompCouple")); },
                                          [this] { return Print_Composite_Bi_Page(Type("CompCouple"), true); },
                                          [this] { return Print_Composite_Ephemeris(Type("CompCouple")); }};
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    printer_.records.clear();
    ASSERT_TRUE(pages[i]()) << i;
    EXPECT_EQ(printed_text::Names_Running_Into_Neighbours(printer_), std::vector<std::string>{}) << "page " << i;
  }
}

// The left legend's last line keeps clear of the ephemeris title on every
// page width: on a narrow page (A4 with 5 mm margins gives 20 cm) the left
// legend is lifted, its lines keeping their spacing; on a wide one it stands
// where it always did. The longest role of the relation types is the chief
// type's "подчиненного" (places read back to the printer's dot, 1/240 cm).
TEST_F(CompositePagesTest, LegendKeepsClearOfTheEphemerisTitle) {
  const QString title = QStringLiteral("Эфемериды планет композита"), bi_title = QStringLiteral("Э ф е м е р и д ы   п л а н е т");
  const struct {
    bool bi_page;
    double width_mm;
    double first_y;  // "Внутренний круг - " as printed
  } cases[] = {{false, 200, 19.1 - 0.18}, {false, 202.5, 19.1}, {false, 210, 19.1},
               {true, 200, 19.4 - 0.23},  {true, 202.5, 19.4},  {true, 210, 19.4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.bi_page ? "bi page " : "composite page ") << c.width_mm);
    TRecordingPrinter page(c.width_mm, 290, static_cast<int>(c.width_mm * 24), 6960);
    ASSERT_TRUE(c.bi_page ? Print_Composite_Bi_Page(Type("CompChief"), false) : Print_Composite_Page(Type("CompChief")));
    const TPrintRecord* head = page.Find_Text(c.bi_page ? bi_title : title);
    const TPrintRecord* first = page.Find_Text(QStringLiteral("Внутренний круг - "));
    const TPrintRecord* last = page.Find_Text(c.bi_page ? QStringLiteral("дома и планеты подчиненного")
                                                        : QStringLiteral("Внешний круг - дома подчиненного"));
    ASSERT_TRUE(head && first && last);
    EXPECT_LE(last->y1 + kLegendLine9Cm, head->y1 + 0.005);
    EXPECT_NEAR(first->y1, c.first_y, 0.005);
    EXPECT_NEAR(last->y1 - first->y1, c.bi_page ? 1.15 : 1.4, 0.005);
    // The caption on the right never moves.
    EXPECT_NE(page.Find_Text(c.bi_page ? QStringLiteral("Взаимные аспекты") : QStringLiteral("Аспекты композита")),
              nullptr);
    EXPECT_NEAR(page.Find_Text(c.bi_page ? QStringLiteral("Взаимные аспекты") : QStringLiteral("Аспекты композита"))->y1,
                c.bi_page ? 19.7 : 19.8, 0.005);
  }
}

// Every head of the bi page's ephemeris and cusp blocks ends inside its
// column: a long genitive ("подчиненного") is printed smaller rather than
// across the column's right rule.
TEST_F(CompositePagesTest, BiPageHeadsStayInsideTheirColumns) {
  for (const char* program : {"CompChief", "CompBusiness", "CompTeacher"}) {
    for (bool person_a : {true, false}) {
      SCOPED_TRACE(testing::Message() << program << (person_a ? " A" : " B"));
      printer_.records.clear();
      ASSERT_TRUE(Print_Composite_Bi_Page(Type(program), person_a));
      const double heads_y = 20.0 + 1.5 - 0.15;  // the blocks' top rule is 0.2 cm above the first row
      int heads = 0;
      for (const TPrintRecord& t : printer_.Of(TPrintOp::Text)) {
        if (std::fabs(t.y1 - heads_y) > 0.005) continue;
        ++heads;
        // The nearest rule to the head's right that crosses its line.
        double right = 1e9;
        for (const TPrintRecord& r : printer_.Of(TPrintOp::Line))
          if (std::fabs(r.x1 - r.x2) < 1e-6 && r.x1 > t.x1 && std::min(r.y1, r.y2) < t.y1 + 0.3 &&
              std::max(r.y1, r.y2) > t.y1)
            right = std::min(right, r.x1);
        for (const TPrintRecord& r : printer_.Of(TPrintOp::Rectangle))
          if (r.x2 > t.x1 && r.y1 < t.y1 + 0.3 && r.y2 > t.y1) right = std::min(right, r.x2);
        EXPECT_LE(t.x1 + Print_Text_Width_Cm(t.text, t.font.name, t.font.size, t.font.style), right)
            << To_Utf8(t.text) << " at " << t.x1 << ", " << t.font.size << " pt";
      }
      EXPECT_EQ(heads, 9);  // three in each half, three over the cusps
    }
  }
}

// The legends' lines stand closer than a 9-point line is high; none blanks
// the descenders of the line above it (the "р" and "у" of "круг").
TEST_F(CompositePagesTest, LegendLinesKeepTheLinesAboveThemWhole) {
  const struct {
    const char* page;
    std::function<bool()> print;
    double x;
  } cases[] = {{"composite", [this] { return Print_Composite_Page(Type("CompChief")); }, 1.2},
               {"bi A", [this] { return Print_Composite_Bi_Page(Type("CompChief"), true); }, 1.0},
               {"bi B", [this] { return Print_Composite_Bi_Page(Type("CompChief"), false); }, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    printer_.records.clear();
    ASSERT_TRUE(c.print());
    EXPECT_EQ(printed_text::Lines_Blanking_Lines_Above(printer_, c.x, 18.5, 21), std::vector<std::string>{});
  }
}

}  // namespace
