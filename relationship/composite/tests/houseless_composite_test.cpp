// The composite of a pair where a person has no houses (born at Murmansk,
// where Placidus is refused) or whose place is beyond the polar circle, in
// each of the four methods: what was never cast leaves no cusp, Vertex,
// house or house text in the computation, on the screen wheel and both
// bi-wheels, in the grids, on the printed pages or in the report's lookups,
// while the composite's planets are all there. A pair and a place at Moscow
// fill every one of those cells, so that no check passes by showing nothing.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "canvas_record.h"
#include "composite_calc.h"
#include "composite_grids.h"
#include "composite_pages.h"
#include "composite_report.h"
#include "composite_wheel.h"
#include "houseless_charts.h"
#include "houseless_probes.h"
#include "message_box.h"
#include "program_fixture.h"
#include "report_test_support.h"
#include "settings_file.h"

namespace {

using houseless::Expect_Cell;

// A pair, the composite place and a method.
struct TComposite {
  std::string name;
  bool a_houses, b_houses, place_in_circle;
  int kind_1, kind_2;
  // The composite's houses: both persons' (the MC methods need both MCs,
  // midpoint cusps both persons' cusps) and, for the MC methods, a place
  // where they can be cast from it.
  bool Houses() const { return a_houses && b_houses && (place_in_circle || kind_2 == 1); }
};

std::vector<TComposite> Composites() {
  const struct {
    const char* name;
    bool a_houses, b_houses, place_in_circle;
  } pairs[] = {{"A, B and place at Moscow", true, true, true},
               {"A at Murmansk", false, true, true},
               {"B at Murmansk", true, false, true},
               {"A and B at Murmansk", false, false, true},
               {"place at Murmansk", true, true, false}};
  const struct {
    const char* name;
    int kind_1, kind_2;
  } methods[] = {{"near, MC", 0, 0}, {"far, MC", 1, 0}, {"near, midpoint cusps", 0, 1}, {"far, midpoint cusps", 1, 1}};
  std::vector<TComposite> out;
  for (const auto& p : pairs)
    for (const auto& m : methods)
      out.push_back({std::string(p.name) + ", " + m.name, p.a_houses, p.b_houses, p.place_in_circle, m.kind_1, m.kind_2});
  return out;
}

TInData At(TInData person, bool moscow) {
  const TInData place = moscow ? chart_test::Moscow_1990_Person() : houseless::Murmansk_1990_Person();
  person.PlaceName = place.PlaceName;
  person.Coords = place.Coords;
  return person;
}

const TRelationType& Couple() { return *Find_Relation_Type("MF"); }

class HouselessCompositeTest : public program_test::TProgramFolderTest {
 protected:
  HouselessCompositeTest() : TProgramFolderTest({"T_c_MF", "Texts"}, {}) {}

  // The composite of the case in the program's state, every point and
  // aspect shown; the messages it gave are counted.
  void Compute(const TComposite& c) {
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Main_Dir = main_;
    v.Sys_Dir = sys_;
    v.Texts_File = main_ + "Texts\\Composit.txt";
    v.Settings = Default_Settings("CompCouple");
    v.Settings.House_System = houseless::kPlacidus;
    v.Settings.Comp_Kind_1 = c.kind_1;
    v.Settings.Comp_Kind_2 = c.kind_2;
    for (int p = 1; p <= 43; ++p) v.Settings.Shown_Point_Set.set(static_cast<std::size_t>(p));
    v.Person_2 = At(program_test::Known_Person(), c.a_houses);
    v.Person_3 = At(program_test::Known_Partner(), c.b_houses);
    TInData place = At(TInData{}, c.place_in_circle);
    place.ZoneText = "3";
    place.ZoneHours = 3;
    Boxes_Of_The_Action();  // the case before is an action of its own
    houses_ = Compute_Composite_Charts(v, place);
  }

  // Whether entry e of each chart was cast: a person's as its chart has
  // it; the composite's points where both persons have them, its Vertex
  // and cusps where it has houses.
  static bool A_Cast(int e) { return !Mainvar7().Points_2[static_cast<std::size_t>(e)].Unavailable; }
  static bool B_Cast(int e) { return !Mainvar7().Points_3[static_cast<std::size_t>(e)].Unavailable; }
  static bool Comp_Cast(const TComposite& c, int e) {
    return e < kVertexEntry ? A_Cast(e) && B_Cast(e) : c.Houses();
  }

  bool houses_ = false;
};

// The computation: one box of the refused houses where a chart has none or
// the place lies beyond the circle, nothing more; the composite's planets in
// every case; no Vertex, cusp or house of a composite without houses, no
// house among a person's cusps that were never cast; a chart style turning
// the wheel by an Ascendant that was not cast turns it as 0 Aries on the
// same side does.
TEST_F(HouselessCompositeTest, ComputationCastsNoHouseFromWhatWasNotCast) {
  for (const TComposite& c : Composites()) {
    SCOPED_TRACE(c.name);
    Compute(c);
    const TMainvar7& v = Mainvar7();
    EXPECT_EQ(houses_, c.Houses());
    // Every refusal says the same: one box for the click, however many
    // charts were refused.
    const program_test::TBoxCounts boxes = Boxes_Of_The_Action();
    EXPECT_EQ(boxes.shown.empty(), c.a_houses && c.b_houses && c.place_in_circle);
    for (const auto& [text, times] : boxes.shown) {
      EXPECT_EQ(times, 1) << text;
      EXPECT_NE(text.find("В высоких широтах"), std::string::npos) << text;
    }
    for (int e = 0; e < kVertexEntry; ++e) EXPECT_EQ(Comp_Cast(c, e), !v.Points_1[e].Unavailable) << "entry " << e;
    for (int e = 0; e <= 9; ++e) EXPECT_FALSE(v.Points_1[e].Unavailable) << "planet " << e;
    for (int e = kVertexEntry; e <= 42; ++e) EXPECT_EQ(v.Points_1[e].Unavailable, !c.Houses()) << "entry " << e;
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(v.Cusps_1[k] != 0.0, c.Houses()) << "cusp " << k;
    for (int e = 0; e <= 9; ++e) {
      SCOPED_TRACE(e);
      EXPECT_EQ(v.House_Numbers[e] != 0, c.Houses());
      EXPECT_EQ(v.Points_1[e].House, v.House_Numbers[e]);
      EXPECT_EQ(v.House_Numbers_5[e] != 0, c.Houses());  // A among the composite's cusps
      EXPECT_EQ(v.House_Numbers_7[e] != 0, c.Houses());
      EXPECT_EQ(v.House_Numbers_3[e] != 0, c.a_houses);  // the composite among A's cusps
      EXPECT_EQ(v.House_Numbers_4[e] != 0, c.b_houses);
    }
    const bool cast[3] = {c.Houses(), c.a_houses, c.b_houses};  // whose Ascendant styles 0/4, 1/5, 2/6 take
    for (int style = 0; style <= 6; ++style) {
      if (style == 3) continue;
      const bool left = style < 3;
      const double angle = Composite_Wheel_Angle(style, 123.4, v.Cusps_1, v.Cusps_2, v.Cusps_3);
      const double aries = Composite_Wheel_Angle(left ? 3 : 7, 123.4, v.Cusps_1, v.Cusps_2, v.Cusps_3);
      EXPECT_EQ(angle == aries, !cast[left ? style : style - 4]) << "style " << style;
    }
  }
}

// A ring's cusp lines and the labels (numeral, degree) drawn after each.
struct TRing {
  const char* name;
  int inner, outer, tick;  // the line across the ring; a second one from tick to tick + 8
  bool cast;
  int lines = 0, labels = 0;
};

// Reads the cusp rings back from a wheel's drawing: a black radial line
// across a ring is one of its cusps, and the bitmaps that follow it (or its
// tick) up to the next line or dot are that cusp's labels.
void Count_Cusps(const std::vector<TDrawOp>& ops, int cx, int cy, std::vector<TRing>& rings) {
  const auto near = [](double a, double b) { return std::fabs(a - b) <= 1.6; };
  TRing* open = nullptr;
  for (const TDrawOp& op : ops) {
    if (op.kind == TDrawKind::Bitmap) {
      if (open) ++open->labels;
      continue;
    }
    if (op.kind != TDrawKind::Line && op.kind != TDrawKind::Ellipse) continue;
    TRing* ring = nullptr;
    bool tick = false;
    if (op.kind == TDrawKind::Line && op.pen == QColor(Qt::black)) {
      const TPolar p1 = Polar_Of(op.line.p1(), cx, cy), p2 = Polar_Of(op.line.p2(), cx, cy);
      const auto spans = [&](int a, int b) {
        return Same_Angle(p1.a, p2.a) && ((near(p1.r, a) && near(p2.r, b)) || (near(p1.r, b) && near(p2.r, a)));
      };
      for (TRing& r : rings) {
        if (spans(r.inner, r.outer)) ring = &r;
        if (r.tick > 0 && spans(r.tick, r.tick + 8)) ring = &r, tick = true;
      }
    }
    if (ring && !tick) ++ring->lines;
    open = ring;
  }
}

void Expect_Rings(const std::vector<TRing>& rings, const std::string& wheel) {
  for (const TRing& r : rings) {
    EXPECT_EQ(r.lines, r.cast ? 12 : 0) << wheel << ", " << r.name << "'s cusp lines";
    EXPECT_EQ(r.labels, r.cast ? 24 : 0) << wheel << ", " << r.name << "'s cusp numerals and degrees";
  }
}

// The composite's dots (its shown points) on the circle r.
int Composite_Dots(const std::vector<TDrawOp>& ops, int cx, int cy, int r) {
  int dots = 0;
  for (const TDrawOp& op : ops)
    dots += op.kind == TDrawKind::Ellipse && op.brush == QColor(Qt::red) &&
            std::fabs(Polar_Of(op.rect.center(), cx, cy).r - r) <= 1.6;
  return dots;
}

// The screen wheel and both bi-wheels: a ring of cusps that were not cast
// draws no line, numeral or degree; the composite's points are all drawn.
TEST_F(HouselessCompositeTest, WheelsDrawNoCuspThatWasNotCast) {
  constexpr int kSide = 800;
  const TCompositeRadii g = Composite_Radii(kSide, kSide);
  for (const TComposite& c : Composites()) {
    SCOPED_TRACE(c.name);
    Compute(c);
    TMainvar7& v = Mainvar7();
    const TCompositeCharts charts{&v.Points_1, &v.Cusps_1, &v.Points_2, &v.Cusps_2, &v.Points_3,
                                  &v.Cusps_3,  &v.Aspects_1, &v.Aspects_4, &v.Aspects_5};
    const TCompositeLegend legend{QStringLiteral("мужчины"), QStringLiteral("женщины")};
    int cast_points = 0;
    for (int e = 0; e <= kVertexEntry; ++e) cast_points += Comp_Cast(c, e);
    {
      TCanvasRecord record(kSide, kSide);
      Draw_Composite_Wheel(record.Canvas(), kSide, kSide, charts, legend, 15, 0, true, v.Settings);
      std::vector<TRing> rings{{"the composite", g.r1, g.r2, g.r4, c.Houses()},
                               {"A", g.r2, g.r3, 0, c.a_houses},
                               {"B", g.r3, g.r4, 0, c.b_houses}};
      Count_Cusps(record.Ops(), g.cx, g.cy, rings);
      Expect_Rings(rings, "composite wheel");
      EXPECT_EQ(Composite_Dots(record.Ops(), g.cx, g.cy, g.r1), cast_points);
    }
    for (const bool person_a : {true, false}) {
      TCanvasRecord record(kSide, kSide);
      Draw_Composite_Bi_Wheel(record.Canvas(), kSide, kSide, charts, legend, person_a, 15, 0, true, v.Settings);
      std::vector<TRing> rings{{"the composite", g.ra, g.rb, g.rc, c.Houses()},
                               {"the person", g.rb, g.rc, 0, person_a ? c.a_houses : c.b_houses}};
      Count_Cusps(record.Ops(), g.cx, g.cy, rings);
      Expect_Rings(rings, person_a ? "bi-wheel with A" : "bi-wheel with B");
      EXPECT_EQ(Composite_Dots(record.Ops(), g.cx, g.cy, g.ra), cast_points);
    }
  }
}

// The ephemeris grid: positions of what was cast, each chart's houses where
// it has them ("Д.1" A's, "Д.2" B's, "Д.К." the composite's); the number
// grids: distances of cast points only, on each tab.
TEST_F(HouselessCompositeTest, GridsShowNoHouseOfAChartWithoutHouses) {
  for (const TComposite& c : Composites()) {
    SCOPED_TRACE(c.name);
    Compute(c);
    TMainvar7& v = Mainvar7();
    const TCompositeGridData d{v.Charts[1],       v.Charts[2],       v.Charts[3],       v.Aspects_4,       v.Aspects_5,
                               v.House_Numbers_3, v.House_Numbers_4, v.House_Numbers_5, v.House_Numbers_7, true};
    const auto cell = [&](TCompositeGrid grid, int col, int row, int tab = 0) {
      return houseless::Cell_Text(Composite_Cell(grid, col, row, tab, d, Couple()));
    };
    for (int row = 1; row <= 43; ++row) {
      const int e = row - 1;
      const bool comp = Comp_Cast(c, e), point = row <= 31;
      const std::map<int, bool> filled = {
          {2, comp},      {3, point && comp && c.Houses()}, {4, comp && c.a_houses}, {5, comp && c.b_houses},
          {7, A_Cast(e)}, {8, point && A_Cast(e) && c.a_houses}, {9, A_Cast(e) && c.Houses()},
          {11, B_Cast(e)}, {12, point && B_Cast(e) && c.b_houses}, {13, B_Cast(e) && c.Houses()}};
      for (const auto& [col, f] : filled)
        Expect_Cell(cell(TCompositeGrid::Ephemeris, col, row), f, houseless::Row("ephemeris row", row) + " column " +
                                                                       std::to_string(col));
      for (int tab = 0; tab < 3; ++tab)
        for (int k : {1, 17, 31, 32, 41, 43}) {
          const bool other = tab == 0 ? Comp_Cast(c, k - 1) : tab == 1 ? A_Cast(k - 1) : B_Cast(k - 1);
          Expect_Cell(cell(TCompositeGrid::Aspect_Numbers, k, row, tab), comp && other,
                      houseless::Row("distance row", row) + " column " + std::to_string(k) + " tab " +
                          std::to_string(tab));
        }
    }
  }
}

// The printed wheel pages and the ephemeris page: each ring's numerals only
// where its cusps were cast, the cusp tables, the Vertex, and every
// position and house cell as the grid has it.
TEST_F(HouselessCompositeTest, PrintedPagesShowNoHouseOfAChartWithoutHouses) {
  messages_->default_answer = TMsgAnswer::No;  // no star page after the ephemeris
  // The wheels' cusp numerals: Arial 11 (the cusp tables' are smaller).
  const QStringList roman = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  const auto numerals = [&](const TRecordingPrinter& printer) {
    int n = 0;
    for (const TPrintRecord& r : printer.Of(TPrintOp::Text))
      n += r.font.size == 11 && r.font.name == QStringLiteral("Arial") && roman.contains(r.text);
    return n;
  };
  for (const TComposite& c : Composites()) {
    SCOPED_TRACE(c.name);
    Compute(c);
    const TMainvar7& v = Mainvar7();
    {
      const houseless::TPrinted page([] { return Print_Composite_Page(Couple()); });
      EXPECT_EQ(numerals(page.printer), 12 * (c.Houses() + c.a_houses + c.b_houses));
      const TCompositePageGeometry g = Composite_Page_Geometry(v.Page_Width_Cm);
      const double y0 = g.cy + g.r1 + 1.0;
      for (int k = 1; k <= 12; ++k)
        Expect_Cell(page.At(17.0, y0 + 0.1 + 0.4 * (k - 1)), c.Houses(), houseless::Row("cusp", k));
      Expect_Cell(page.At(13.5, y0 + 0.43 * 10), c.Houses(), "the Vertex");
      Expect_Cell(page.At(3.8, y0), true, "the Sun");
    }
    for (const bool person_a : {true, false}) {
      const houseless::TPrinted page([&] { return Print_Composite_Bi_Page(Couple(), person_a); });
      const bool person_houses = person_a ? c.a_houses : c.b_houses;
      EXPECT_EQ(numerals(page.printer), 12 * (c.Houses() + person_houses)) << "person A " << person_a;
      const TCompositePageGeometry g = Composite_Bi_Page_Geometry(v.Page_Width_Cm);
      const double y0 = g.cy + g.r1 + 1.0;
      for (int k = 1; k <= 12; ++k) {
        const double y = y0 + 0.4 + 0.38 * (k - 1);
        Expect_Cell(page.At(15.75, y), c.Houses(), houseless::Row("composite cusp", k));
        Expect_Cell(page.At(17.75, y), person_houses, houseless::Row("person's cusp", k));
      }
    }
    const houseless::TPrinted page([] { return Print_Composite_Ephemeris(Couple()); });
    for (int i = 1; i <= 43; ++i) {
      const int e = i - 1;
      const bool comp = Comp_Cast(c, e), point = i <= 31;
      const double y = 4.8 + 0.45 * (i - 1);
      const std::pair<double, bool> cells[] = {
          {4.7, comp},        {7.0, point && comp && c.Houses()},     {7.8, comp && c.a_houses},
          {8.6, comp && c.b_houses},
          {9.4, A_Cast(e)},   {12.8, point && A_Cast(e) && c.a_houses}, {13.6, A_Cast(e) && c.Houses()},
          {14.4, B_Cast(e)},  {17.8, point && B_Cast(e) && c.b_houses}, {18.6, B_Cast(e) && c.Houses()}};
      for (const auto& [x, f] : cells)
        Expect_Cell(page.At(x, y), f, houseless::Row("ephemeris row", i) + " at x " + std::to_string(x));
    }
  }
}

// The report with every house section on, on text files that hold a record
// for each value of the key a section takes from a house or a cusp's sign
// (0 among them): a composite without houses asks for none, one with houses
// asks for some, and never with house 0.
TEST_F(HouselessCompositeTest, ReportAsksForNoTextOfAHouseNotCast) {
  // Each file and the key (1..7) that carries a house or a cusp's sign.
  std::map<std::string, int> house_key;
  const auto put = [&](const std::string& file, TTextKeys keys, int key) {
    std::vector<TTextKeys> records;
    for (int h = 0; h <= 12; ++h) {
      keys[static_cast<std::size_t>(key - 1)] = h;
      records.push_back(keys);
    }
    program_test::Write_Bytes(main_ + "T_c_MF/" + file, program_test::Tagged_Records(file, records));
    house_key[file] = key;
  };
  for (int p = 1; p <= 11; ++p) {
    const std::string n = std::to_string(p);
    put(n + "_d.doc", {0, 0, p, 0, 0, 0, 0}, 1);    // the point in a house
    put(n + "_z.doc", {0, 0, p, 0, 0, 0, 0}, 2);    // its sign, asked in its house
    put(n + "_DM.doc", {0, 0, p, 0, 0, 0, 0}, 5);   // among A's cusps
    put(n + "_DF.doc", {0, 0, p, 0, 0, 0, 0}, 5);   // among B's cusps
    put(n + "M_D.doc", {0, 0, p, 0, 0, 0, 0}, 5);   // A's point among the composite's cusps
    put(n + "F_D.doc", {0, 0, p, 0, 0, 0, 0}, 5);
  }
  for (int h = 1; h <= 12; ++h) {
    const std::string n = std::to_string(h);
    put("Ku" + n + ".doc", {h, 0, 0, 0, 0, 0, 0}, 2);     // the cusp's sign
    put("AL" + n + "_d.doc", {h, 0, 0, 0, 0, 0, 0}, 5);   // the ruler's house
  }
  for (const TComposite& c : Composites()) {
    SCOPED_TRACE(c.name);
    Compute(c);
    TMainvar7& v = Mainvar7();
    report_test::Switches_Only(v.Settings, {2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_TRUE(Composite_Report(Couple(), v));
    const std::vector<std::string> records =
        program_test::Tagged_Lines(program_test::Read_Bytes(Resolve_Path(v.Texts_File)));
    EXPECT_EQ(records.empty(), !c.Houses()) << records.size() << " records";
    for (const std::string& r : records) {
      std::istringstream in(r);
      std::string file;
      int keys[7] = {};
      in >> file;
      for (int& k : keys) in >> k;
      ASSERT_TRUE(house_key.count(file)) << r;
      EXPECT_NE(keys[house_key[file] - 1], 0) << r;
    }
  }
}

}  // namespace
