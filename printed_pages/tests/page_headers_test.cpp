// The pages of the return, cycle, transit and composite programs on the
// recording printer, for charts cast at Moscow and persons whose names fill
// their 35 characters: the texts of the header band, the page's title, its captions
// and its heads stand clear of each other and of the page's other texts,
// and every text lies inside the printable area.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "chart_fixture.h"
#include "chart_test_support.h"
#include "composite_calc.h"
#include "composite_pages.h"
#include "cycle_one_window.h"
#include "cycletwo_window.h"
#include "daily_ascendant.h"
#include "daily_ascendant_pages.h"
#include "dazuv_window.h"
#include "double_chart_page.h"
#include "houseless_charts.h"
#include "message_box.h"
#include "printed_text.h"
#include "printer.h"
#include "qt_test_app.h"
#include "relation_types.h"
#include "ridud_window.h"
#include "table_pages.h"
#include "transit_pages.h"

namespace {

// Names as long as a person's name may be, of wide letters.
const std::string kLongName = "Шемякина-Жуковская Маргарита Ильина";
const std::string kOtherLongName = "Щербатов-Муравьёв Михаил Мстиславич";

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
};

// The return pages of one program as its window prints them: `body` and
// `angle` name the return for the cycle header of the pages that take it.
std::vector<TPageCase> Return_Page_Cases(const std::string& program, const TReturnWindowConfig& c, int body,
                                         int angle) {
  const auto header = [body, angle](const TPageHeader& own) { return own.print ? own : Cycle_Header(body, angle); };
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
  }
  // The wheel's outer ring begins 1.7 cm down a page 20 cm wide.
  cases.push_back({program + " chart", [h = header(c.chart_header)] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Return_Chart_Page(h, v.Points_1, v.Points_2, v.Cusps_1, v.Cusps_2, true, true,
                                                    v.Aspects_1, v.Aspects_3);
                   },
                   1.7});
  // With the star page after it, as a second job.
  cases.push_back({program + " ephemeris and stars", [h = header(c.ephemeris_header), s = c.ephemeris_page] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Return_Ephemeris_Page(h, s, v.Points_1, v.Points_2, v.Return_Natal_Houses,
                                                        v.Star_Table_1);
                   },
                   3.9});
  cases.push_back({program + " midpoints", [h = header(c.midpoints_header), s = c.midpoints_page] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Return_Midpoints_Page(h, s, v.Points_1, v.Points_2, 1, 1.0);
                   },
                   4.3});
  cases.push_back({program + " lots", [h = header(c.lots_header), s = c.lots_page] {
                     const TMainvar7& v = Mainvar7();
                     return Print_Return_Lots_Page(h, s, v.Lots_1, v.Lot_Aspects_1);
                   },
                   3.8});
  cases.push_back({program + " lot formulas",
                   [h = header(c.formulas_header)] { return Print_Return_Lot_Formulas_Page(h); }, 3.9});
  cases.push_back({program + " house strength", [h = header(c.strength_header), s = c.strength_page] {
                     return Print_Return_House_Strength_Page(h, s, Mainvar7().House_Scores_1);
                   },
                   4.3});
  return cases;
}

std::vector<TPageCase> Page_Cases() {
  std::vector<TPageCase> cases = Return_Page_Cases("Dazuv", Solar_Window_Config(), 1, 0);
  cases.push_back({"Dazuv daily Ascendant", [] {
                     const TMainvar7& v = Mainvar7();
                     TDailyAscendantTable table{};
                     Daily_Ascendant_Table(v.Person_1, 12, 0, 0, v.Points_1, v.Points_2, table);
                     return Print_Daily_Ascendant_Pages(Solar_Header(QStringLiteral("АСПЕКТЫ АСЦЕНДЕНТА")), table);
                   },
                   // Its further pages are rows without a header.
                   3.0, std::numeric_limits<double>::infinity(), TMsgAnswer::No});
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
                   4.0, std::numeric_limits<double>::infinity(), TMsgAnswer::No});
  for (int mode : {0, 1}) {
    cases.push_back({"TransitChart aspects " + std::to_string(mode),
                     [mode] { return Print_Transit_Aspects_Page(mode, Mainvar7().Aspects_3); }, 3.8, 26.56});
    cases.push_back({"TransitChart distances " + std::to_string(mode), [mode] {
                       const TMainvar7& v = Mainvar7();
                       return Print_Transit_Distances_Page(v.Points_1, v.Points_2, mode);
                     },
                     4.3, 26.76});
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
  }
  void TearDown() override { Reset_Mainvar7(); }

  // Every case printed and checked, the pages it asks about included.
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
    }
  }

  TRecordingPrinter printer;
  TMessageRecorder messages;
};

TEST_F(PageHeadersTest, ReturnAndCyclePagesKeepTheirHeadersClear) {
  TMainvar7& v = Mainvar7();
  // Born at Moscow in 1990, the return at Moscow in 2026.
  TInData natal = chart_test::Moscow_1990_Person("F");
  natal.PersonName = kLongName;
  TInData ret = chart_test::Person_Born({15, 6, 2026, 4, 2, 3}, 3, true);
  ret.PersonName = kLongName;
  const houseless::TCastChart n = houseless::Cast(natal), r = houseless::Cast(ret);
  ASSERT_TRUE(n.houses && r.houses);
  v.Person_3 = natal;
  v.Person_2 = natal;  // the transit pages' natal record
  v.Person_1 = ret;
  v.Charts[1] = r.slot;
  v.Charts[2] = n.slot;
  v.Aspects_3 = n.slot.Aspects;
  Expect_Clear_Pages(Page_Cases());
}

TEST_F(PageHeadersTest, CompositePagesKeepTheirHeadersClear) {
  TMainvar7& v = Mainvar7();
  v.Person_2 = chart_test::Moscow_1990_Person("F");
  v.Person_2.PersonName = kLongName;
  v.Person_3 = chart_test::Person_Born({3, 4, 1985, 11, 30, 0}, 3);
  v.Person_3.PersonName = kOtherLongName;
  TInData place = chart_test::Moscow_1990_Person();
  {
    TNoticeRecorder quiet;
    ASSERT_TRUE(Compute_Composite_Charts(v, place));
  }
  // The pair's name fills its 35 characters.
  ASSERT_EQ(QString::fromStdString(v.Person_1.PersonName).size(), kPersonNameWidth);
  Expect_Clear_Pages(Composite_Page_Cases());
}

}  // namespace
