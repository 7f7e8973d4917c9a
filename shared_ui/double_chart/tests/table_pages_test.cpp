// The table pages of a return chart on the recording printer: what each
// row shows, what stays blank, the order of the midpoint aspects, the star
// question after the ephemeris page, the header of a solar return.
#include "table_pages.h"

#include <gtest/gtest.h>

#include <cmath>

#include "message_box.h"
#include "print_prims.h"
#include "printed_text.h"
#include "printer.h"
#include "qt_test_app.h"
#include "time_angles.h"

namespace {

class ReturnTablePagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    TMainvar7& v = Mainvar7();
    v.Person_3.PersonName = "Иванова Анна";
    v.Person_1 = v.Person_3;
    for (int e = 0; e < 43; ++e) {
      ret[e].Longitude = 5.0 + e * 8.0;
      nat[e].Longitude = 200.0 + e * 3.0;
    }
  }

  const TPrintRecord* Text_At(double x, double y) const { return printed_text::Text_At(printer, x, y); }
  QString Text_Or_Empty(double x, double y) const { return printed_text::Text_Or_Empty(printer, x, y); }

  TRecordingPrinter printer;
  TMessageRecorder messages;
  TChartPoints ret{}, nat{};
};

TEST_F(ReturnTablePagesTest, MidpointLineListsReturnBeforeNatalInAngleOrder) {
  // Midpoint at 100: the return Sun at 100 (conjunction) and at 190 the
  // return Moon (square); the natal Sun at 220 (trine), the natal Moon at
  // 40 (sextile); 1.2 away from a trine is outside an orb of 1.
  ret[0].Longitude = 100.0;
  ret[1].Longitude = 190.0;
  nat[0].Longitude = 220.0;
  nat[1].Longitude = 40.0;
  for (int e = 2; e < 31; ++e) ret[e].Longitude = nat[e].Longitude = 150.0 + e * 0.01;  // nothing near
  nat[2].Longitude = 221.2;
  const QString line = Midpoint_Aspect_Line(100.0, ret, nat, 1.0, QStringLiteral("о"), QStringLiteral("р"));
  const auto entry = [](int angle, int point, const char* mark) {
    return Glyph_Char(Aspect_Glyphs[angle]) + Glyph_Char(Point_Glyphs[point]) + QString::fromUtf8(mark) +
           QStringLiteral("  ");
  };
  EXPECT_EQ(line, entry(0, 1, "о") + entry(120, 1, "р") + entry(90, 2, "о") + entry(60, 2, "р"));
  // The boundary of the orb counts.
  EXPECT_TRUE(Midpoint_Aspect_Line(100.0, ret, nat, 1.2, "о", "р").contains(entry(120, 3, "р")));
}

TEST_F(ReturnTablePagesTest, MidpointPageRowsAndTitleCut) {
  TMidpointPageStyle style;
  ASSERT_TRUE(Print_Return_Midpoints_Page(Cycle_Header(1, 0), style, ret, nat, 3, 1.0));
  EXPECT_EQ(printer.jobs_ended, 1);
  // Title cut to 46 characters.
  const TPrintRecord* title = Text_At(5, 2.2);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, (QStringLiteral("Мидпойнты планеты (точки):    ") + QStringLiteral("Меркурий")).left(46));
  // Row 3 (the point itself): its own longitude; row 32: the cusp label.
  EXPECT_EQ(Text_Or_Empty(4.3, 4.3 + 0.5 * 2), QString::fromStdString(Lon_To_Zodiac_Long_Text(ret[2].Longitude)));
  EXPECT_EQ(Text_Or_Empty(2.7, 4.3 + 0.5 * 31), QString::fromUtf8(Cusp_Labels[1].data(), Cusp_Labels[1].size()));
  // Row 1: the midpoint of the Sun and Mercury.
  EXPECT_EQ(Text_Or_Empty(4.3, 4.3),
            QString::fromStdString(Lon_To_Zodiac_Long_Text(Mid_Point(ret[0].Longitude, ret[2].Longitude))));
  // A point outside 1..31 prints nothing.
  printer.Clear();
  EXPECT_FALSE(Print_Return_Midpoints_Page(Cycle_Header(1, 0), style, ret, nat, 32, 1.0));
  EXPECT_TRUE(printer.records.empty());
}

TEST_F(ReturnTablePagesTest, LotsAndHouseStrengthLeaveNoneBlank) {
  TLots lots{};
  TLotAspects lot_aspects{};
  for (auto& row : lot_aspects) row.fill(255);
  lot_aspects[2][4] = 90;  // lot 2, point 5
  lot_aspects[3][20] = 0;  // point 21 has no column
  ASSERT_TRUE(Print_Return_Lots_Page(Cycle_Header(1, 0), TLotsPageStyle{}, lots, lot_aspects));
  int glyphs = 0;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Text))
    if (r.font.size == 16) ++glyphs;
  EXPECT_EQ(glyphs, 1);
  ASSERT_NE(Text_At(8.5 + 0.57 * 4, 3.8 + 0.57), nullptr);
  EXPECT_EQ(Text_At(8.5 + 0.57 * 4, 3.8 + 0.57)->text, Glyph_Char(Aspect_Glyphs[90]));

  printer.Clear();
  THouseScores scores{};
  scores[0][0] = 3;
  scores[16][11] = 412;  // the total row, not cut to a byte
  scores[17][5] = 9;     // rows 18..20 are not printed
  ASSERT_TRUE(Print_Return_House_Strength_Page(Cycle_Header(2, 0), THouseStrengthPageStyle{}, scores));
  EXPECT_EQ(Text_Or_Empty(8.3, 4.3), QStringLiteral("3"));
  EXPECT_EQ(Text_Or_Empty(8.3 + 0.9 * 11, 4.3 + 0.7 * 16), QStringLiteral("412"));
  int numbers = 0;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Text))
    if (r.font.size == 11) ++numbers;
  EXPECT_EQ(numbers, 2);
}

TEST_F(ReturnTablePagesTest, EphemerisColumnsByRowAndTheStarQuestion) {
  ret[3].Speed = -0.5;
  nat[3].Speed = 0.5;
  ret[30].Speed = -1;  // the Vertex never gets the return mark
  THouseNumbers houses{};
  houses[35] = 7;
  TStarTable stars{};
  for (int i = 1; i <= kStarRows; ++i) stars[i].fill(" ");
  stars[1][1] = "Солнце";
  stars[2][1] = "Луна";
  struct Case {
    TMsgAnswer answer;
    int jobs;
  } const cases[] = {{TMsgAnswer::No, 1}, {TMsgAnswer::Yes, 2}};
  for (const Case& c : cases) {
    printer.Clear();
    printer.jobs_begun = printer.jobs_ended = 0;
    messages.answers = {c.answer};
    ASSERT_TRUE(Print_Return_Ephemeris_Page(Cycle_Header(1, 0), TEphemerisPageStyle{}, ret, nat, houses, stars));
    EXPECT_EQ(printer.jobs_ended, c.jobs);
    const auto y = [](int m) { return 3.9 + 0.5 * (m - 1); };
    EXPECT_EQ(Text_Or_Empty(13.9, y(4) + 0.1), QStringLiteral("R"));
    EXPECT_EQ(Text_Or_Empty(5.6, y(4) + 0.1), QStringLiteral(" "));
    EXPECT_EQ(Text_At(13.9, y(31) + 0.1), nullptr);
    // A cusp row: positions and the natal house only.
    EXPECT_EQ(Text_Or_Empty(18.3, y(36)), QStringLiteral(" 7"));
    EXPECT_EQ(Text_At(14.5, y(36)), nullptr);
    EXPECT_EQ(Text_At(9.5, y(11)), nullptr);  // declinations only for 1..10
    if (c.jobs == 2) {
      // Two filled rows: the frame's bottom at 3.6 + 0.5 x 3.
      EXPECT_EQ(Text_Or_Empty(1.2, 3.9 + 0.5), QStringLiteral("Луна"));
      bool bottom = false;
      for (const TPrintRecord& r : printer.Of(TPrintOp::Line))
        if (r.page == 1 && std::fabs(r.y1 - 5.1) < 1e-3 && std::fabs(r.y2 - 5.1) < 1e-3) bottom = true;
      EXPECT_TRUE(bottom);
    }
  }
  // Without the offer no question is asked.
  messages.messages.clear();
  TEphemerisPageStyle lunar;
  lunar.offer_stars = false;
  ASSERT_TRUE(Print_Return_Ephemeris_Page(Cycle_Header(2, 0), lunar, ret, nat, houses, stars));
  EXPECT_TRUE(messages.messages.empty());
}

// The three house columns (natal, return, natal house of the return point)
// give a number where the chart has houses and none where it has not: a
// return cast beyond the polar circle has no house 0.
TEST_F(ReturnTablePagesTest, HouseColumnsLeaveNoNumberWhereAChartHasNoHouses) {
  TStarTable stars{};
  TEphemerisPageStyle style;
  style.offer_stars = false;
  const auto y = [](int m) { return 3.9 + 0.5 * (m - 1); };
  struct Case {
    const char* what;
    int natal, ret, natal_of_return;
  } const cases[] = {
      {"both charts with houses", 4, 9, 11},
      {"a return without houses", 4, 0, 11},
      {"a natal chart without houses", 0, 9, 0},
      {"neither with houses", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer.Clear();
    THouseNumbers houses{};
    for (int e = 0; e < 43; ++e) {
      nat[e].House = c.natal;
      ret[e].House = c.ret;
      houses[static_cast<std::size_t>(e)] = c.natal_of_return;
    }
    ASSERT_TRUE(Print_Return_Ephemeris_Page(Cycle_Header(1, 0), style, ret, nat, houses, stars));
    const struct {
      double x;
      int house;
      int last_row;
    } columns[] = {{10.9, c.natal, 31}, {17.3, c.ret, 31}, {18.3, c.natal_of_return, 43}};
    for (const auto& col : columns)
      for (int m : {1, 2, 31, 32, 43}) {
        if (m > col.last_row) continue;
        SCOPED_TRACE(testing::Message() << "x " << col.x << ", row " << m);
        if (col.house == 0)
          EXPECT_EQ(Text_At(col.x, y(m)), nullptr);
        else
          EXPECT_EQ(Text_Or_Empty(col.x, y(m)), QString::asprintf("%2d", col.house));
      }
  }
}

TEST_F(ReturnTablePagesTest, SolarHeaderNamesTheReturnsLocalAndUniversalTime) {
  TMainvar7& v = Mainvar7();
  v.Person_1.DateText = "14.06.2026";
  v.Person_1.TimeText = "23:10:00";
  v.Person_1.DateText2 = "15.06.1990";  // the birth's: never shown for the return
  v.Person_1.TimeText2 = "09:30:00";
  v.Person_1.LocalDay = 15, v.Person_1.LocalMonth = 6, v.Person_1.LocalYear = 2026;
  v.Person_1.LocalHour = 2, v.Person_1.LocalMinute = 10, v.Person_1.LocalSecond = 0;
  v.Person_1.PlaceName = "Москва";
  ASSERT_TRUE(Print_Return_Lot_Formulas_Page(Solar_Header(QStringLiteral("ФОРМУЛЫ ЖРЕБИЕВ"))));
  const TPrintRecord* line = Text_At(1, 1.4);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text, QStringLiteral("Обращение на 15.06.2026   02:10:00    (14.06.2026   23:10:00  GMT )     Москва"));
}

// The natal line of the solar header gives the birth's universal date and
// time: the texts a program filled, else the UT fields the person reader
// sets (it fills no texts); never an empty "( GMT )".
TEST_F(ReturnTablePagesTest, SolarHeaderNamesTheBirthsUniversalTime) {
  TInData read;  // as the person reader leaves the natal record
  read.PersonName = "Иванова Анна";
  read.DateText = "15.06.1990";
  read.TimeText = "12:30:00";
  read.PlaceName = "Москва";
  read.UtDay = 15, read.UtMonth = 6, read.UtYear = 1990;
  read.UtHour = 8, read.UtMinute = 30, read.UtSecond = 0;
  TInData filled = read;
  filled.DateText2 = "14.06.1990";
  filled.TimeText2 = "23:59:00";
  const struct {
    const TInData* natal;
    const char* line;
  } cases[] = {
      {&read, "Иванова Анна  15.06.1990   12:30:00    (15.06.1990   08:30:00  GMT )     Москва"},
      {&filled, "Иванова Анна  15.06.1990   12:30:00    (14.06.1990   23:59:00  GMT )     Москва"},
  };
  for (const auto& c : cases) {
    Mainvar7().Person_3 = *c.natal;
    printer.Clear();
    ASSERT_TRUE(Print_Return_Lot_Formulas_Page(Solar_Header(QStringLiteral("ФОРМУЛЫ ЖРЕБИЕВ"))));
    EXPECT_EQ(Text_Or_Empty(1, 1.0).toStdString(), c.line);
  }
}

}  // namespace
