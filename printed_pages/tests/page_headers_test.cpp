// Every printed page with a person's header line, on the recording printer,
// for charts cast at Moscow and persons whose names fill their 35 characters
// born at a place whose name fills its 25: the natal, harmonic, return,
// cycle, profection, transit, synastry and composite pages. The texts of the
// header band (with the page's title, its captions and its heads where the
// case names them) stand clear of each other and of the page's other texts,
// and every text lies inside the printable area.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "chart_info.h"
#include "chart_pages.h"
#include "chart_test_support.h"
#include "composite_calc.h"
#include "composite_pages.h"
#include "cycle_one_window.h"
#include "cycletwo_window.h"
#include "daily_ascendant.h"
#include "daily_ascendant_pages.h"
#include "dazuv_window.h"
#include "double_chart_page.h"
#include "forecast_pages.h"
#include "harmonic_chart.h"
#include "harmonic_pages.h"
#include "houseless_charts.h"
#include "message_box.h"
#include "printed_text.h"
#include "printer.h"
#include "qt_test_app.h"
#include "relation_types.h"
#include "ridud_window.h"
#include "search_pages.h"
#include "synastry_calc.h"
#include "synastry_pages.h"
#include "synastry_types.h"
#include "table_pages.h"
#include "transit_pages.h"
#include "zavivud_pages.h"

namespace {

// Names as long as a person's name may be, of wide letters.
const std::string kLongName = "Шемякина-Жуковская Маргарита Ильина";
const std::string kOtherLongName = "Щербатов-Муравьёв Михаил Мстиславич";
// A place name as long as the place window keeps, of wide letters.
const std::string kLongPlace = "Москва-Шереметьевская-Жук";

// The header band of the pages whose cases name nothing below it: the
// header's lines end above 1.8 cm.
constexpr double kHeaderBand = 1.8;

// Born at Moscow on 15.06.1990 at 12:30 summer time, with the universal
// date and time the person reader derives, as the headers print them.
TInData Born_1990() {
  TInData p = chart_test::Person_Born({15, 6, 1990, 12, 30, 0}, 3, true);
  p.Sex = "F";
  return p;
}

// `person` renamed `name` and born (or placed) at the long place.
TInData Long_Named(TInData person, const std::string& name) {
  person.PersonName = name;
  person.PlaceName = kLongPlace;
  return person;
}

// The lines of a page's header that take one size: their y, and the x of
// the column their second texts (the dates, a place) start at or after; 0
// for lines of one text each. No lines: a header not checked so.
struct THeaderLines {
  std::vector<double> ys;
  double column = 0;
};
// The natal line and the chart line of a cycle, transit, lunar or
// profection page; the person's line and the return's line of a solar page;
// the composite's three lines.
const THeaderLines kChartLines{{0.7, 1.1}, 7};
const THeaderLines kSolarLines{{1.0, 1.4}, 0};
const THeaderLines kCompositeLines{{0.7, 1.1, 1.5}, 6};

// A page and what its band is: the texts above the first row of its body
// (the header, the title, the heads) and from `foot` down (the captions
// under the body).
struct TPageCase {
  std::string name;
  std::function<bool()> print;
  double body_top = 0;
  double foot = std::numeric_limits<double>::infinity();
  // The answer to a question for a further page.
  TMsgAnswer further = TMsgAnswer::Yes;
  THeaderLines header;
};

// The header lines on the first sheet of every job printed: on each line
// the name at x = 1 and, where the lines have a column, the second text
// after it; all of them in one size, the second texts at one x, at the
// column or one blank after the longest name.
void Expect_One_Size_And_Column(const TRecordingPrinter& printer, const THeaderLines& header) {
  using printed_text::kHalfDot;
  using printed_text::Where;
  std::map<int, std::vector<const TPrintRecord*>> first_sheets;  // by job
  for (const printed_text::TSheetText& t : printed_text::Sheet_Texts(printer)) {
    std::vector<const TPrintRecord*>& sheet = first_sheets[t.job];
    if (sheet.empty() || t.record->page == sheet.front()->page) sheet.push_back(t.record);
  }
  ASSERT_FALSE(first_sheets.empty());
  for (const auto& [job, texts] : first_sheets) {
    SCOPED_TRACE("job " + std::to_string(job));
    std::vector<const TPrintRecord*> names, seconds;
    for (const double y : header.ys) {
      std::vector<const TPrintRecord*> line;
      for (const TPrintRecord* t : texts)
        if (std::fabs(t->y1 - y) < kHalfDot) line.push_back(t);
      std::sort(line.begin(), line.end(), [](const TPrintRecord* a, const TPrintRecord* b) { return a->x1 < b->x1; });
      ASSERT_GE(line.size(), header.column > 0 ? 2u : 1u) << "line at y = " << y;
      EXPECT_NEAR(line[0]->x1, 1, kHalfDot) << Where(*line[0]);
      names.push_back(line[0]);
      if (header.column > 0) seconds.push_back(line[1]);
    }
    std::vector<const TPrintRecord*> all = names;
    all.insert(all.end(), seconds.begin(), seconds.end());
    for (const TPrintRecord* t : all) EXPECT_EQ(t->font.size, all[0]->font.size) << Where(*t) << " / " << Where(*all[0]);
    for (const TPrintRecord* t : seconds) {
      EXPECT_NEAR(t->x1, seconds[0]->x1, kHalfDot) << Where(*t) << " / " << Where(*seconds[0]);
      EXPECT_GE(t->x1, header.column - kHalfDot) << Where(*t);
    }
  }
}

// The return pages of one program as its window prints them: `body` and
// `angle` name the return for the cycle header of the pages that take it.
// `own_lines` are the lines of the program's own headers, where it has them
// instead of the cycle header.
std::vector<TPageCase> Return_Page_Cases(const std::string& program, const TReturnWindowConfig& c, int body,
                                         int angle, const THeaderLines& own_lines = kChartLines) {
  const auto header = [body, angle](const TPageHeader& own) { return own.print ? own : Cycle_Header(body, angle); };
  const auto lines = [&own_lines](bool own) { return own ? own_lines : kChartLines; };
  const char* const grid_names[4] = {"return aspects", "return distances", "cross aspects", "cross distances"};
  std::vector<TPageCase> cases;
  for (std::size_t i = 0; i < 4; ++i) {
    const TGridPageLayout l = c.grid_pages[i];
    cases.push_back({program + " " + grid_names[i],
                     [l, i, body, angle] {
                       const TMainvar7& v = Mainvar7();
                       return Print_Grid_Page(l, v.Points_1, v.Points_2, i < 2 ? v.Aspects_1 : v.Aspects_3, body,
                                              angle, 1);
                     },
                     l.first_row, l.bottom});
    cases.back().header = lines(bool(l.header));
  }
  // The wheel's outer ring begins 1.7 cm down a page 20 cm wide.
  cases.push_back({program + " chart", [h = header(c.chart_header)] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Return_Chart_Page(h, v.Points_1, v.Points_2, v.Cusps_1, v.Cusps_2, true, true,
                                                    v.Aspects_1, v.Aspects_3);
                   },
                   1.7});
  cases.back().header = lines(bool(c.chart_header.print));
  // With the star page after it, as a second job.
  cases.push_back({program + " ephemeris and stars", [h = header(c.ephemeris_header), s = c.ephemeris_page] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Return_Ephemeris_Page(h, s, v.Points_1, v.Points_2, v.Return_Natal_Houses,
                                                        v.Star_Table_1);
                   },
                   3.9});
  cases.back().header = lines(bool(c.ephemeris_header.print));
  cases.push_back({program + " midpoints", [h = header(c.midpoints_header), s = c.midpoints_page] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Return_Midpoints_Page(h, s, v.Points_1, v.Points_2, 1, 1.0);
                   },
                   4.3});
  cases.back().header = lines(bool(c.midpoints_header.print));
  cases.push_back({program + " lots", [h = header(c.lots_header), s = c.lots_page] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Return_Lots_Page(h, s, v.Lots_1, v.Lot_Aspects_1);
                   },
                   3.8});
  cases.back().header = lines(bool(c.lots_header.print));
  cases.push_back({program + " lot formulas",
                   [h = header(c.formulas_header)] { return Print_Return_Lot_Formulas_Page(h); }, 3.9});
  cases.back().header = lines(bool(c.formulas_header.print));
  cases.push_back({program + " house strength", [h = header(c.strength_header), s = c.strength_page] {
                     return Print_Return_House_Strength_Page(h, s, Mainvar7().House_Scores_1);
                   },
                   4.3});
  cases.back().header = lines(bool(c.strength_header.print));
  return cases;
}

std::vector<TPageCase> Page_Cases() {
  std::vector<TPageCase> cases = Return_Page_Cases("Dazuv", Solar_Window_Config(), 1, 0, kSolarLines);
  cases.push_back({"Dazuv daily Ascendant", [] {
                     const TMainvar7& v = Mainvar7();
                     TDailyAscendantTable table{};
                     Daily_Ascendant_Table(v.Person_1, 12, 0, 0, v.Points_1, v.Points_2, table);
                     return Print_Daily_Ascendant_Pages(Solar_Header(QStringLiteral("АСПЕКТЫ АСЦЕНДЕНТА")), table);
                   },
                   // Its further pages are rows without a header.
                   3.0, std::numeric_limits<double>::infinity(), TMsgAnswer::No, kSolarLines});
  for (const TPageCase& c : Return_Page_Cases("Ridud", Lunar_Window_Config(), 2, 0)) cases.push_back(c);
  for (const TPageCase& c : Return_Page_Cases("CycleOne", Cycle_One_Window_Config(), 3, 0)) cases.push_back(c);
  // The longest title of a cycle: "ОППОЗИЦИЯ СЕВ. ЛУН. УЗЛА".
  for (const TPageCase& c : Return_Page_Cases("CycleTwo", Cycle_Two_Window_Config(), 13, 180)) cases.push_back(c);
  // The transit pages: the transit chart against the natal one, without the
  // star page.
  cases.push_back({"TransitChart ephemeris", [] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Transit_Ephemeris_Page(v.Points_1, v.Points_2);
                   },
                   4.0, std::numeric_limits<double>::infinity(), TMsgAnswer::No, kChartLines});
  // The wheel's outer ring begins 2.1 cm down a page 20 cm wide.
  cases.push_back({"TransitChart chart", [] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Transit_Chart_Page(v.Points_1, v.Points_2, v.Person_1, v.Person_2, v.Cusps_1,
                                                     v.Cusps_2, v.Aspects_3, v.Settings);
                   },
                   2.1});
  cases.back().header = kChartLines;
  for (int mode : {0, 1}) {
    cases.push_back({"TransitChart aspects " + std::to_string(mode),
                     [mode] { return Print_Transit_Aspects_Page(mode, Mainvar7().Aspects_3); }, 3.8, 26.56,
                     TMsgAnswer::Yes, kChartLines});
    cases.push_back({"TransitChart distances " + std::to_string(mode), [mode] {
                       const TMainvar7& v = Mainvar7();
                       return Print_Transit_Distances_Page(v.Points_1, v.Points_2, mode);
                     },
                     4.3, 26.76, TMsgAnswer::Yes, kChartLines});
  }
  return cases;
}

// The composite pages (the relatives' program), their rows beginning at
// `body_top`; the grid pages' captions stand over their frames.
std::vector<TPageCase> Composite_Page_Cases() {
  const TRelationType& type = *Find_Relation_Type("CompKin");
  std::vector<TPageCase> cases;
  // The composite wheel's outer ring begins 2.1 cm down.
  cases.push_back({"composite wheel", [&type] { return Print_Composite_Page(type); }, 2.1});
  for (bool a : {true, false})
    cases.push_back({a ? "composite with A" : "composite with B",
                     [&type, a] { return Print_Composite_Bi_Page(type, a); }, 2.1});
  // With the composite's stars on a second page.
  cases.push_back({"composite ephemeris and stars", [&type] { return Print_Composite_Ephemeris(type); }, 4.8});
  for (int tab : {0, 1, 2}) {
    cases.push_back({"composite distances " + std::to_string(tab),
                     [&type, tab] { return Print_Composite_Numbers(type, tab); }, 4.0});
    cases.push_back({"composite aspects " + std::to_string(tab),
                     [&type, tab] { return Print_Composite_Aspects(type, tab); }, 4.0});
  }
  for (TPageCase& c : cases) c.header = kCompositeLines;
  return cases;
}

// The profection program's pages of its state: the profection chart
// (Person_1, chart 1) against the natal chart (Person_3, chart 3).
std::vector<TPageCase> Profection_Page_Cases() {
  std::vector<TPageCase> cases;
  for (bool mutual : {false, true}) {
    const std::string which = mutual ? " mutual" : " own";
    // The wheel's outer ring begins 2.1 cm down; the arc's captions stand
    // at the top right of the band.
    cases.push_back({"Zavivud chart" + which,
                     [mutual] { return Print_Profection_Chart_Page(mutual, QStringLiteral("37°12’")); }, 2.1});
    cases.push_back({"Zavivud aspects" + which, [mutual] {
                       const TMainvar7& v = Mainvar7();
                       return Print_Forecast_Aspects_Page(v.Points_1, v.Points_3, v.Person_1, v.Person_3,
                                                          v.Aspects_1, v.Aspects_4, mutual, Profection_Words());
                     },
                     3.8, 26.56});
    cases.push_back({"Zavivud distances" + which, [mutual] {
                       const TMainvar7& v = Mainvar7();
                       return Print_Forecast_Distances_Page(v.Points_1, v.Points_3, v.Person_1, v.Person_3, mutual,
                                                            Profection_Words());
                     },
                     4.3, 26.76});
  }
  // With the star page after it, as a second job.
  cases.push_back({"Zavivud ephemeris and stars", [] { return Print_Profection_Ephemeris_Page(); }, 4.3});
  cases.push_back({"Zavivud search", [] {
                     const TMainvar7& v = Mainvar7();
                     const std::vector<TSearchRow> rows = {{"", "01.03.2026", "10.04.2026", "20.05.2026", ""}};
                     return Print_Search_Page(rows, 1, v.Person_1, v.Person_3);
                   },
                   3.3});
  for (TPageCase& c : cases) c.header = kChartLines;
  return cases;
}

// The pages of one natal chart (Person_1, chart 1), as the natal, relocation
// and marriage programs print them, and the harmonic program's pages (the
// harmonic chart in chart 1, the natal one in chart 2).
std::vector<TPageCase> Natal_Page_Cases() {
  std::vector<TPageCase> cases;
  const auto add = [&cases](const std::string& name, std::function<bool()> print) {
    cases.push_back({name, std::move(print), kHeaderBand});
  };
  add("natal chart", [] {
    const TMainvar7& v = Mainvar7();
    const QString title = QStringLiteral("НАТАЛЬНЫЙ ГОРОСКОП");
    return Print_Chart_Page(v.Points_1, v.Person_1, v.Aspects_1, v.Cusps_1, title);
  });
  add("natal aspects", [] { return Print_Aspects_Page(Mainvar7().Points_1, Mainvar7().Aspects_1); });
  add("natal distances", [] { return Print_Aspect_Numbers_Page(Mainvar7().Points_1); });
  add("natal ephemeris and stars", [] { return Print_Ephemeris_Page(Mainvar7().Points_1); });
  add("natal midpoints", [] { return Print_Midpoints_Page(Mainvar7().Points_1, 1, 1.0); });
  add("natal lots", [] {
    const TMainvar7& v = Mainvar7();
    return Print_Lots_Page(v.Points_1, v.Lots_1, v.Lot_Aspects_1);
  });
  add("natal lots to cusps", [] {
    const TMainvar7& v = Mainvar7();
    return Print_Lot_Cusp_Aspects_Page(v.Points_1, v.Lots_1, v.Lot_Aspects_1);
  });
  add("natal lot formulas", [] { return Print_Lot_Formulas_Page(); });
  add("natal house strength", [] { return Print_House_Strength_Page(Mainvar7().Points_1, Mainvar7().House_Scores_1); });
  add("natal information", [] {
    Compute_Chart_Info(17);
    return Print_Info_Page();
  });
  add("Overton chart", [] {
    const TMainvar7& v = Mainvar7();
    return Print_Harmonic_Wheel_Page(v.Points_1, v.Aspects_1, v.Cusps_1, Harmonic_Title_Text(5));
  });
  add("Overton aspects", [] { return Print_Harmonic_Aspects_Page(Mainvar7().Points_1, Mainvar7().Aspects_1, 5); });
  add("Overton distances", [] { return Print_Harmonic_Numbers_Page(Mainvar7().Points_1, Mainvar7().Aspects_1, 5); });
  add("Overton ephemeris and stars", [] { return Print_Harmonic_Ephemeris_Page(Mainvar7().Points_1, 5); });
  return cases;
}

// The synastry's pages of its state: person A in Person_2 and chart 2,
// person B in Person_3 and chart 3, the cross aspects in Aspects_4; the
// titles of the type.
std::vector<TPageCase> Synastry_Page_Cases() {
  const TSynastryType& type = *Find_Synastry_Type("NP");
  const auto q = [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); };
  std::vector<TPageCase> cases;
  cases.push_back({"synastry chart", [&type, chart = q(type.Chart_Title)] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Synastry_Chart_Page(v.Points_2, v.Points_3, v.Cusps_2, v.Cusps_3, v.Aspects_4, type,
                                                      chart);
                   },
                   kHeaderBand});
  const QString aspects = q(type.Aspect_Title);
  cases.push_back({"synastry aspects", [&type, aspects] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Synastry_Glyph_Page(v.Points_2, v.Points_3, v.Aspects_4, type, aspects);
                   },
                   kHeaderBand});
  cases.push_back({"synastry distances", [&type, aspects] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Synastry_Distance_Page(v.Points_2, v.Points_3, v.Aspects_4, type, aspects);
                   },
                   kHeaderBand});
  cases.push_back({"synastry ephemeris", [&type, title = q(type.Ephemeris_Title)] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Synastry_Ephemeris_Page(v.Points_2, v.Points_3, v.Houses_A_In_B, v.Houses_B_In_A,
                                                          type, title);
                   },
                   kHeaderBand});
  return cases;
}

class PageHeadersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chart_fixture::Load_Glyph_Font();
    Reset_Mainvar7();
    TChartSettings& s = Mainvar7().Settings;
    s = houseless::Chart_Settings();
    for (int p = 1; p <= 43; ++p) s.Shown_Point_Set.set(static_cast<std::size_t>(p));
    for (int code : {0, 30, 45, 60, 90, 120, 135, 150, 180}) s.Shown_Aspect_Set.set(static_cast<std::size_t>(code));
    ASSERT_EQ(QString::fromStdString(kLongName).size(), kPersonNameWidth);
    ASSERT_EQ(QString::fromStdString(kOtherLongName).size(), kPersonNameWidth);
    ASSERT_EQ(QString::fromStdString(kLongPlace).size(), kPlaceNameWidth);
  }
  void TearDown() override { Reset_Mainvar7(); }

  // Every case printed and checked, the pages it asks about included: the
  // band's texts clear of each other and on the paper, the header's lines
  // in one size and one column.
  void Expect_Clear_Pages(const std::vector<TPageCase>& cases) {
    for (const TPageCase& c : cases) {
      SCOPED_TRACE(c.name);
      printer.Clear();
      messages.default_answer = c.further;
      ASSERT_TRUE(c.print());
      const auto band = [&c](const TPrintRecord& r) { return r.y1 < c.body_top || r.y1 >= c.foot; };
      for (const std::string& pair : printed_text::Band_Texts_Over_Texts(printer, band)) ADD_FAILURE() << pair;
      for (const std::string& text : printed_text::Texts_Off_The_Page(printer))
        ADD_FAILURE() << "off the page: " << text;
      if (!c.header.ys.empty()) Expect_One_Size_And_Column(printer, c.header);
    }
  }

  // Born at Moscow in 1990, the chart of a moment (a return, a transit, a
  // profection) at Moscow in 2026, both under the long place's name: the
  // moment in Person_1 and chart 1, the natal record in Person_2 and
  // Person_3, its chart in charts 2 and 3 and its aspects also in
  // Aspects_4, where each program reads them.
  void Cast_Natal_And_Moment() {
    TMainvar7& v = Mainvar7();
    const TInData natal = Long_Named(Born_1990(), kLongName);
    const TInData moment = Long_Named(chart_test::Person_Born({15, 6, 2026, 4, 2, 3}, 3, true), kLongName);
    const houseless::TCastChart n = houseless::Cast(natal), m = houseless::Cast(moment);
    ASSERT_TRUE(n.houses && m.houses);
    v.Person_1 = moment;
    v.Person_2 = natal;
    v.Person_3 = natal;
    v.Charts[1] = m.slot;
    v.Charts[2] = v.Charts[3] = n.slot;
    v.Aspects_4 = n.slot.Aspects;
  }

  // The names and places of the records the pages print, in capitals.
  static void In_Capitals() {
    TMainvar7& v = Mainvar7();
    for (TInData* p : {&v.Person_1, &v.Person_2, &v.Person_3}) {
      p->PersonName = QString::fromStdString(p->PersonName).toUpper().toStdString();
      p->PlaceName = QString::fromStdString(p->PlaceName).toUpper().toStdString();
    }
  }

  TRecordingPrinter printer;
  TMessageRecorder messages;
};

// The names and the place in small letters, then in capitals, the widest
// letters: the header lines of each page take one size and their dates one
// column.
TEST_F(PageHeadersTest, ReturnAndCyclePagesKeepTheirHeadersClear) {
  Cast_Natal_And_Moment();
  Expect_Clear_Pages(Page_Cases());
  SCOPED_TRACE("capitals");
  In_Capitals();
  Expect_Clear_Pages(Page_Cases());
}

TEST_F(PageHeadersTest, ProfectionPagesKeepTheirHeadersClear) {
  Cast_Natal_And_Moment();
  Expect_Clear_Pages(Profection_Page_Cases());
  SCOPED_TRACE("capitals");
  In_Capitals();
  Expect_Clear_Pages(Profection_Page_Cases());
}

TEST_F(PageHeadersTest, NatalAndHarmonicPagesKeepTheirHeadersClear) {
  TMainvar7& v = Mainvar7();
  const TInData natal = Long_Named(Born_1990(), kLongName);
  const houseless::TCastChart n = houseless::Cast(natal);
  ASSERT_TRUE(n.houses);
  v.Person_1 = natal;
  v.Person_3 = natal;
  v.Charts[1] = n.slot;
  v.Charts[2] = n.slot;
  Expect_Clear_Pages(Natal_Page_Cases());
}

TEST_F(PageHeadersTest, SynastryPagesKeepTheirHeadersClear) {
  TMainvar7& v = Mainvar7();
  v.Person_2 = Long_Named(Born_1990(), kLongName);
  v.Person_3 = Long_Named(chart_test::Person_Born({3, 4, 1985, 11, 30, 0}, 3), kOtherLongName);
  const houseless::TCastChart a = houseless::Cast(v.Person_2), b = houseless::Cast(v.Person_3);
  ASSERT_TRUE(a.houses && b.houses);
  v.Charts[2] = a.slot;
  v.Charts[3] = b.slot;
  Compute_Synastry(v.Points_2, v.Points_3, v.Settings, v.Aspects_4, v.Houses_A_In_B, v.Houses_B_In_A);
  Expect_Clear_Pages(Synastry_Page_Cases());
}

TEST_F(PageHeadersTest, CompositePagesKeepTheirHeadersClear) {
  TMainvar7& v = Mainvar7();
  v.Person_2 = Long_Named(Born_1990(), kLongName);
  v.Person_3 = Long_Named(chart_test::Person_Born({3, 4, 1985, 11, 30, 0}, 3), kOtherLongName);
  // The composite cast at the long place.
  TInData place = Long_Named(Born_1990(), kLongName);
  {
    TNoticeRecorder quiet;
    ASSERT_TRUE(Compute_Composite_Charts(v, place));
  }
  // The pair's name fills its 35 characters.
  ASSERT_EQ(QString::fromStdString(v.Person_1.PersonName).size(), kPersonNameWidth);
  Expect_Clear_Pages(Composite_Page_Cases());
  SCOPED_TRACE("capitals");
  In_Capitals();
  Expect_Clear_Pages(Composite_Page_Cases());
}

}  // namespace
