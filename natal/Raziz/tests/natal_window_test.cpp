// The natal main window end to end on a temporary main folder: start-up,
// computation, time steps, restore, save, the grids and the print buttons.
#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QStackedWidget>
#include <QListWidget>
#include <QTabWidget>
#include <swephexp.h>

#include <cmath>

#include "chart_info.h"
#include "draw_grid.h"
#include "glyph_font.h"
#include "natal_window_support.h"
#include "printer.h"
#include "raziz_fixture.h"
#include "raziz_window.h"
#include "status_panels_check.h"

using namespace raziz_test;

using namespace natal_window_test;

namespace {

// Fixture for tests that need the window on the temporary main folder; the helpers turn a grid
// cell into plain text so expectations can compare whole strings.
class NatalWindowTest : public TMainFolder {
 protected:
  // Each call makes a fresh window, so a test sees only its own activation and its own messages.
  std::unique_ptr<TZ_NatalForm> Open() { return Open_Window<TZ_NatalForm>(); }
  // Joins the text runs of a cell in order and drops their fonts and colours; a cell with no runs
  // gives an empty string.
  static QString Texts(const TCellContent& c) {
    QString all;
    for (const auto& t : c.texts) all += t.text;
    return all;
  }
  // Builds the grid state from the window's own fields (chart readiness, chosen midpoint point and
  // midpoint orb), so the text matches what the window's grid would draw at that cell.
  static QString Cell(TNatalMainWindow& w, TNatalGrid grid, int col, int row) {
    TNatalGridState s;
    s.chart_ready = w.Chart_Ready();
    s.midpoint_point = w.Midpoint_Point;
    s.midpoint_orb = w.Midpoint_Page_Orb;
    return Texts(Natal_Cell(grid, col, row, Mainvar7(), s));
  }
};

}  // namespace

// Width falls into three bands, 800, 1000 and 1100, with the cases on both sides of screen widths
// 1000 and 1101. The height is 550 on the narrowest band and otherwise 720, 820 or 880, split at
// screen heights 864 and 900.
TEST(NatalWindowSize, FollowsTheScreen) {
  const struct {
    int sw, sh, w, h;
  } cases[] = {{1024, 768, 1000, 720}, {800, 600, 800, 550},  {1280, 1024, 1100, 880}, {1000, 768, 1000, 720},
               {1100, 768, 1000, 720}, {1101, 768, 1100, 720}, {1280, 599, 1100, 720},  {1280, 864, 1100, 820},
               {1280, 899, 1100, 820}, {1280, 900, 1100, 880}, {999, 767, 800, 550}};
  // The screen size is streamed with each failure so a broken case names itself.
  for (const auto& c : cases) {
    const TWindowSize s = Natal_Window_Size(c.sw, c.sh);
    EXPECT_EQ(s.width, c.w) << c.sw << "x" << c.sh;
    EXPECT_EQ(s.height, c.h) << c.sw << "x" << c.sh;
  }
}

// Twenty forward steps of item 1 move 12:30:00 to 12:50:00, so that item is one minute and the
// seconds stay exact.
TEST(NatalMoment, StepsLandOnTheSteppedSecond) {
  TCalendarMoment m{15, 6, 1990, 12, 30, 0};
  for (int i = 0; i < 20; ++i) m = Step_Local_Moment(m, 1, true);
  EXPECT_EQ(Moment_Time_Text(m), "12:50:00");
  EXPECT_EQ(Moment_Date_Text(m), "15.06.1990");

  // Item 0 backwards from 00:00:10 on 1 January 2000 lands on 23:59:40 of the day before: a
  // 30-second step that crosses the day and the year.
  m = Step_Local_Moment(TCalendarMoment{1, 1, 2000, 0, 0, 10}, 0, false);
  EXPECT_EQ(Moment_Date_Text(m) + " " + Moment_Time_Text(m), "31.12.1999 23:59:40");

  // Item 5 forwards from 23:30 on the last day of 1999 gives 00:30 on 1 January 2000: a one-hour
  // step across the year.
  m = Step_Local_Moment(TCalendarMoment{31, 12, 1999, 23, 30, 0}, 5, true);
  EXPECT_EQ(Moment_Date_Text(m) + " " + Moment_Time_Text(m), "01.01.2000 00:30:00");

  // Every step there and back returns to the start, second for second.
  for (int item = 0; item < kTimeStepCount; ++item) {
    // The start sits one second before 29 February of a leap year, so short forward steps cross
    // into the leap day and long ones cross months; each round trip must come back exactly.
    TCalendarMoment start{28, 2, 1996, 23, 59, 59};
    const TCalendarMoment there = Step_Local_Moment(start, item, true);
    const TCalendarMoment back = Step_Local_Moment(there, item, false);
    EXPECT_EQ(Moment_Date_Text(back) + Moment_Time_Text(back), "28.02.199623:59:59") << item;
  }
}

// With zone 3, flag "Л" takes four hours off local 12:00 (giving 08:00) and flag "З" takes three
// (giving 09:00), so the first flag adds one hour to the zone.
TEST(NatalMoment, UniversalTimeFromZoneAndSeason) {
  TInData p;
  p.ZoneHours = 3;
  p.SeasonFlag = "Л";
  Set_Local_Moment(p, TCalendarMoment{1, 7, 2000, 12, 0, 0});
  EXPECT_EQ(p.TimeText2, "08:00:00");
  EXPECT_EQ(p.DateText2, "01.07.2000");
  p.SeasonFlag = "З";
  Set_Local_Moment(p, TCalendarMoment{1, 7, 2000, 12, 0, 0});
  EXPECT_EQ(p.TimeText2, "09:00:00");
  // The day number follows the universal moment 09:00, not the local 12:00.
  EXPECT_NEAR(p.DayNumber, Date_To_Day(1, 7, 2000, 9, 0, 0), 1e-9);
  // A west zone crossing midnight backwards into the year before.
  p.ZoneHours = -5;
  // With zone -5 and flag "З", five hours are added: 22:00 on 31.12.1999 becomes 03:00 on
  // 01.01.2000.
  Set_Local_Moment(p, TCalendarMoment{31, 12, 1999, 22, 0, 0});
  EXPECT_EQ(p.DateText2 + " " + p.TimeText2, "01.01.2000 03:00:00");
}

// The cases cover month lengths, 1900 as a non-leap century year against 2000, 29 February 1500 as
// valid, the days dropped in October 1582 against the first day after them, out-of-range month,
// hour, minute and second, and a three-digit year.
TEST(NatalMoment, ImpossibleDatesAreRecognised) {
  const struct {
    TCalendarMoment m;
    bool valid;
  } cases[] = {{{31, 2, 1990, 12, 0, 0}, false}, {{29, 2, 1900, 0, 0, 0}, false}, {{29, 2, 2000, 0, 0, 0}, true},
               {{29, 2, 1500, 0, 0, 0}, true},   {{10, 10, 1582, 0, 0, 0}, false}, {{15, 10, 1582, 0, 0, 0}, true},
               {{31, 4, 1990, 0, 0, 0}, false},  {{1, 13, 1990, 0, 0, 0}, false}, {{1, 1, 1990, 24, 0, 0}, false},
               {{1, 1, 1990, 23, 60, 0}, false}, {{1, 1, 1990, 23, 59, 60}, false}, {{5, 3, 950, 7, 5, 0}, true}};
  // The moment's date and time are streamed with each failure so the failing case can be seen.
  for (const auto& c : cases)
    EXPECT_EQ(Valid_Moment(c.m), c.valid) << Moment_Date_Text(c.m) << " " << Moment_Time_Text(c.m);
}

// The status panels where they stand on the window at the sizes of both
// screens, the printer's long notice in the fourth.
TEST_F(NatalWindowTest, StatusPanelsKeepTheirPlaces) {
  // The shared check is given the window, its panel labels and a name used in its failure texts.
  auto w = Open();
  status_panels::Expect_Panels_In_Place(*w, w->Status_Panels, "natal window");
}

// Start-up must read the person from the client file, fill the paths in Mainvar7, and compute the
// chart before any button is pressed.
TEST_F(NatalWindowTest, ActivationReadsThePersonAndComputesTheChart) {
  auto w = Open();
  ASSERT_TRUE(w->Activated());
  ASSERT_TRUE(w->Person_Ready());
  // Google Test evaluates the streamed text only when the expectation fails, so front() is reached
  // only when at least one message exists.
  EXPECT_TRUE(messages_->messages.empty()) << messages_->messages.front().text.toStdString();
  const TMainvar7& v = Mainvar7();
  EXPECT_EQ(v.Sys_Dir, sys_);
  EXPECT_EQ(v.Settings_File, sys_ + "Set_Rezu.dat");
  EXPECT_EQ(v.Texts_File, main_ + "TEXTS\\Raziz.txt");
  EXPECT_EQ(v.Edit_File, sys_ + "ReEditR.tmp");
  // Spin edits hold the local moment of the person.
  const char* expected[6] = {"15", "6", "1990", "12", "30", "0"};
  // Each spin edit shows the bare number with no zero padding: "6", not "06", and "0" for the
  // seconds.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(w->SpinEdit[i]->Text().toStdString(), expected[i]);
  // The caption sets the prefix, name, date, time and place in fixed-width, blank-padded fields,
  // so the exact spacing is part of what is expected.
  EXPECT_EQ(w->windowTitle(), QStringLiteral("  Натальный гороскоп     Иванова Анна                          15.06.1990  12:30:00   Москва                   "));
  EXPECT_EQ(w->Status_Panels[0]->text(), QStringLiteral("  Имя:  Иванова Анна"));
  EXPECT_EQ(w->Status_Panels[1]->text(), QStringLiteral(" Архив:  Archiv1"));
  EXPECT_TRUE(w->Status_Panels[2]->text().startsWith(QStringLiteral(" Дома:  ")));
  // The chart of 08:30 UT against the ephemeris itself.
  const double x = Date_To_Day(15, 6, 1990, 8, 30, 0);
  // Points 0, 1 and 6 are checked against the ephemeris at the universal moment, each to within a
  // millionth of a degree.
  EXPECT_NEAR(v.Points_1[0].Longitude, Swe_Longitude(SE_SUN, x), 1e-6);
  EXPECT_NEAR(v.Points_1[1].Longitude, Swe_Longitude(SE_MOON, x), 1e-6);
  EXPECT_NEAR(v.Points_1[6].Longitude, Swe_Longitude(SE_SATURN, x), 1e-6);
  // For every one of the first 30 points, the house number stored on the point must agree with the
  // separate House_Numbers table.
  for (int e = 0; e < 30; ++e) EXPECT_EQ(v.House_Numbers[e], v.Points_1[e].House) << e;
  // Wheel page white, print disabled until "Карта" or a computation.
  EXPECT_EQ(w->Wheel_Visible, 0);
  // The chart print button stays disabled while the wheel is not shown.
  EXPECT_FALSE(w->BitBtn39->isEnabled());
  EXPECT_EQ(w->Notebook1->currentIndex(), int(TNatalMainWindow::Page_Karta));
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 4);
  // Window font Arial of 16 pixels, which the panel's controls take.
  EXPECT_EQ(w->font().family(), QStringLiteral("Arial"));
  // The spin button's font size must equal the window's 16 pixels, so the panel takes the window
  // font rather than setting its own.
  EXPECT_EQ(w->font().pixelSize(), 16);
  EXPECT_EQ(w->BitBtn8->font().pixelSize(), 16);
}

// These checks read the cells through Natal_Cell with the window's state and do not paint the
// grids.
TEST_F(NatalWindowTest, GridsShowTheChart) {
  auto w = Open();
  const TMainvar7& v = Mainvar7();
  // Ephemeris: name, glyph, position text, speed, house of the Sun.
  std::string short_text, long_text;
  // The expected position text comes from the same zodiac formatter the grid uses; only its long
  // form is compared.
  Lon_To_Zodiac_Text(v.Points_1[0].Longitude, short_text, long_text);
  EXPECT_EQ(Cell(*w, TNatalGrid::Ephemeris, 0, 1), QStringLiteral(" Солнце"));
  EXPECT_EQ(Cell(*w, TNatalGrid::Ephemeris, 2, 1), QString::fromStdString(long_text));
  char speed[16];
  // The speed is formatted with "%7.3f", padded to seven characters, and compared byte for byte.
  std::snprintf(speed, sizeof speed, "%7.3f", v.Points_1[0].Speed);
  EXPECT_EQ(Cell(*w, TNatalGrid::Ephemeris, 3, 1), QString::fromLatin1(speed));
  EXPECT_EQ(Cell(*w, TNatalGrid::Ephemeris, 5, 1), QString::asprintf("%2d", v.Points_1[0].House));
  EXPECT_EQ(Cell(*w, TNatalGrid::Ephemeris, 1, 1), QStringLiteral(" ") + Glyph(Point_Glyphs[1]) + QStringLiteral(" "));
  // Row 1 of the ephemeris grid is the Sun, which takes Point_Glyphs[1], so glyph indexes follow
  // grid rows. Row 32 is the first house row, shown as a padded "I".
  EXPECT_EQ(Cell(*w, TNatalGrid::Ephemeris, 1, 32), QStringLiteral("    I"));
  // Distances: Sun to Moon from the ephemeris, one decimal.
  const double x = Date_To_Day(15, 6, 1990, 8, 30, 0);
  double d = std::fabs(Swe_Longitude(SE_SUN, x) - Swe_Longitude(SE_MOON, x));
  // The angular distance is the shorter way round the circle: 350 and 10 differ by 340, which
  // folds to 20.
  if (d > 180) d = 360 - d;
  EXPECT_EQ(Cell(*w, TNatalGrid::Aspect_Numbers, 2, 1), QString::asprintf("%5.1f", d));
  // A cell on the diagonal (column 1, row 1: the Sun with itself) is empty.
  EXPECT_EQ(Cell(*w, TNatalGrid::Aspect_Numbers, 1, 1), QString());
  // Aspect glyphs: every cell shows the glyph of its aspect, in the phase colour.
  int shown = 0;
  // Rows and columns 1 to 43 are the points and houses; they map to Aspects_1 with one subtracted
  // from each.
  for (int r = 1; r <= 43; ++r)
    for (int c = 1; c <= 43; ++c) {
      const TAspectCell& a = v.Aspects_1[r - 1][c - 1];
      const TCellContent cell = Natal_Cell(TNatalGrid::Aspect_Glyphs, c, r, v, TNatalGridState{true});
      // Where no aspect is found the cell has no text runs at all, not a blank run.
      if (a.AspectIndex == kNoAspect) {
        EXPECT_TRUE(cell.texts.empty());
        continue;
      }
      ++shown;
      ASSERT_EQ(cell.texts.size(), 1u);
      EXPECT_EQ(cell.texts[0].text, Glyph(Aspect_Glyphs[a.AspectIndex]));
      EXPECT_EQ(cell.texts[0].font.name, Glyph_Font_Face);
      // Phase 0 draws red, phase 3 blue, and any other phase black.
      EXPECT_EQ(cell.texts[0].font.color,
                a.Phase == 0 ? Color_Red : a.Phase == 3 ? Color_Blue : Color_Black);
    }
  // More than ten aspects must be shown so the loop cannot pass on an empty table.
  EXPECT_GT(shown, 10);
  EXPECT_EQ(Cell(*w, TNatalGrid::Aspect_Glyphs, 1, 0), Glyph(Point_Glyphs[1]));
  EXPECT_EQ(Cell(*w, TNatalGrid::Aspect_Glyphs, 0, 43), QStringLiteral("  XII"));
  // House strength total row and lot longitudes.
  EXPECT_EQ(Cell(*w, TNatalGrid::House_Strength, 3, 17), QString::number(v.House_Scores_1[16][2]));
  Lon_To_Zodiac_Text(v.Lots_1[1].Longitude, short_text, long_text);
  EXPECT_EQ(Cell(*w, TNatalGrid::Lots, 1, 1), QString::fromStdString(long_text));
  // The information texts are in the window font: Arial of 16 pixels, black.
  Compute_Chart_Info(10);
  const TCellContent info = Natal_Cell(TNatalGrid::Information, 1, 0, v, TNatalGridState{true});
  ASSERT_EQ(info.texts.size(), 1u);
  EXPECT_EQ(info.texts[0].font.name, QStringLiteral("Arial"));
  // The cell font's size is turned into pixels before it is compared with the window's 16.
  EXPECT_EQ(Font_Pixel_Size(info.texts[0].font.size), w->font().pixelSize());
  EXPECT_EQ(info.texts[0].font.color, Color_Black);
}

// Every grid of the window keeps its first row and column as fixed heads,
// but the information grid, whose every cell is the chart's own text.
TEST_F(NatalWindowTest, EveryGridButTheInformationGridFixesItsHeads) {
  auto w = Open();
  const struct {
    const char* what;
    const TDrawGrid* grid;
    int cols, rows, fixed;
  } grids[] = {{"aspect glyphs", w->DrawGrid1, 44, 44, 1}, {"aspect numbers", w->DrawGrid2, 44, 44, 1},
               {"information", w->DrawGrid3, 5, 21, 0},    {"stars", w->DrawGrid4, 7, 15, 1},
               {"ephemeris", w->DrawGrid5, 6, 44, 1},      {"house strength", w->DrawGrid6, 13, 18, 1},
               {"lots", w->DrawGrid7, 45, 30, 1},          {"lot formulas", w->DrawGrid8, 3, 30, 1},
               {"midpoints", w->DrawGrid9, 3, 32, 1}};
  // SCOPED_TRACE names the grid in every failure inside the loop.
  for (const auto& g : grids) {
    SCOPED_TRACE(g.what);
    ASSERT_NE(g.grid, nullptr);
    EXPECT_EQ(g.grid->Col_Count(), g.cols);
    EXPECT_EQ(g.grid->Row_Count(), g.rows);
    // Fixed rows and fixed columns are checked against the same value: 1 for every grid but the
    // information grid, which has 0.
    EXPECT_EQ(g.grid->Fixed_Rows(), g.fixed);
    EXPECT_EQ(g.grid->Fixed_Cols(), g.fixed);
  }
}

// Runs on the shared Mainvar7 with no window; it is reset first so no earlier test's chart shows
// through.
TEST(NatalGrids, EdgeCellsOfAHandMadeChart) {
  Test_App();
  Reset_Mainvar7();
  TMainvar7& v = Mainvar7();
  v.Points_1[0].Longitude = 350;  // Sun
  v.Points_1[1].Longitude = 10;   // Moon
  // A negative speed must mark the point "R" in its glyph cell, and a declination of 99 must leave
  // the declination cell empty.
  v.Points_1[2].Longitude = 100, v.Points_1[2].Speed = -0.5, v.Points_1[2].Declination = 99;
  v.Points_1[3].Longitude = 10.9;  // Venus 0.9 from the Sun/Moon midpoint (0) ... and from the Moon
  TNatalGridState s{true};
  // Reads s by reference, so each later change to the state changes what the following calls see.
  auto texts = [&](TNatalGrid g, int c, int r) {
    QString all;
    for (const auto& t : Natal_Cell(g, c, r, v, s).texts) all += t.text;
    return all;
  };
  // 350 against 10 folds to 20 degrees, printed as " 20.0" with "%5.1f".
  EXPECT_EQ(texts(TNatalGrid::Aspect_Numbers, 2, 1), QStringLiteral(" 20.0"));
  EXPECT_TRUE(texts(TNatalGrid::Ephemeris, 1, 3).endsWith(QStringLiteral("R")));
  EXPECT_EQ(texts(TNatalGrid::Ephemeris, 4, 3), QString());
  // Midpoint of Moon (m = 2) with Moon is 10; Venus at 10.9 is within orb 1.0.
  s.midpoint_point = 2;
  // A conjunction of Venus shows as the glyph of aspect 0 followed by Point_Glyphs[4], the glyph
  // of grid row 4, which is Points_1[3].
  const QString conj_venus = Glyph(Aspect_Glyphs[0]) + Glyph(Point_Glyphs[4]);
  EXPECT_TRUE(texts(TNatalGrid::Midpoints, 2, 2).contains(conj_venus));
  // 0.9 degrees lies outside an orb of 0.5, so the Venus conjunction goes.
  s.midpoint_orb = 0.5;
  EXPECT_FALSE(texts(TNatalGrid::Midpoints, 2, 2).contains(conj_venus));
  // A negative orb empties the cell entirely, not only of the Venus conjunction.
  s.midpoint_orb = -0.1;
  EXPECT_EQ(texts(TNatalGrid::Midpoints, 2, 2), QString());
  // Stars: no star position below row 10.
  for (int r = 1; r <= 14; ++r) v.Star_Table_1[r][3] = "X";
  EXPECT_EQ(texts(TNatalGrid::Stars, 2, 10), QStringLiteral("X"));
  EXPECT_EQ(texts(TNatalGrid::Stars, 2, 11), QString());
  // Nothing of a chart before one is computed.
  s.chart_ready = false;
  // Even with the numbers still in Mainvar7, a state that is not ready shows no distances while
  // the heads stay.
  EXPECT_EQ(texts(TNatalGrid::Aspect_Numbers, 2, 1), QString());
  EXPECT_EQ(texts(TNatalGrid::Ephemeris, 0, 1), QStringLiteral(" Солнце"));
}

TEST_F(NatalWindowTest, ComputeAndTimeStepsMoveTheChart) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  // The person's own day number is the base for every step checked below.
  const double x0 = v.Person_1.DayNumber;
  w->BitBtn6Click();
  EXPECT_EQ(w->Wheel_Visible, 1);
  EXPECT_TRUE(w->BitBtn39->isEnabled());
  // Computing without edits keeps the moment read from the person: the day number is unchanged and
  // UT stays 08:30.
  EXPECT_NEAR(v.Person_1.DayNumber, x0, 1e-6);
  EXPECT_EQ(v.Person_1.TimeText2, "08:30:00");

  w->RadioGroup2->button(5)->setChecked(true);  // " 1 час"
  // The one-hour step moves the hour spin edit from 12 to 13, the day number by 1/24, and the UT
  // text to 09:30, then computes the Moon at the new moment.
  w->BitBtn18Click();
  EXPECT_EQ(w->SpinEdit[3]->Text(), QStringLiteral("13"));
  EXPECT_EQ(w->SpinEdit[4]->Text(), QStringLiteral("30"));
  EXPECT_NEAR(v.Person_1.DayNumber, x0 + 1.0 / 24, 1e-6);
  EXPECT_EQ(v.Person_1.TimeText2, "09:30:00");
  EXPECT_NEAR(v.Points_1[1].Longitude, Swe_Longitude(SE_MOON, x0 + 1.0 / 24), 1e-6);
  // The caption keeps the date read.
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("15.06.1990  12:30:00")));

  w->RadioGroup2->button(0)->setChecked(true);  // "30 сек"
  w->BitBtn19Click();
  w->BitBtn19Click();
  // Two 30-second steps back from 13:30:00 give 13:29:0, one minute (1/1440 day) earlier; the
  // seconds field shows "0" unpadded.
  EXPECT_EQ(w->SpinEdit[3]->Text() + ":" + w->SpinEdit[4]->Text() + ":" + w->SpinEdit[5]->Text(),
            QStringLiteral("13:29:0"));
  EXPECT_NEAR(v.Person_1.DayNumber, x0 + 1.0 / 24 - 1.0 / 1440, 1e-6);

  // A changed year computes that year; "Восстановить" brings the person back.
  w->SpinEdit[2]->Set_Text(QStringLiteral("1991"));
  w->BitBtn6Click();
  // The typed year 1991 is what is computed, while the caption still shows 1990.
  EXPECT_EQ(v.Person_1.LocalYear, 1991);
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("15.06.1990")));
  w->BitBtn12Click();
  // The page button sets Shown_Page to 2; restoring must switch the notebook back to the chart
  // page and still leave Shown_Page at 2.
  EXPECT_EQ(w->Shown_Page, 2);
  w->Button1Click();
  EXPECT_EQ(w->SpinEdit[2]->Text(), QStringLiteral("1990"));
  EXPECT_EQ(w->SpinEdit[3]->Text(), QStringLiteral("12"));
  // Restoring returns both the spin edits and the computed chart to the person's own moment.
  EXPECT_NEAR(v.Person_1.DayNumber, x0, 1e-6);
  EXPECT_NEAR(v.Points_1[0].Longitude, Swe_Longitude(SE_SUN, x0), 1e-6);
  EXPECT_EQ(w->Notebook1->currentIndex(), int(TNatalMainWindow::Page_Karta));
  EXPECT_EQ(w->Shown_Page, 2);
}

// With "1x" in the hour field, each of the four handlers must stop with one error naming that
// field before it uses any field: the typed month 7 must not reach the person.
TEST_F(NatalWindowTest, ASpinEditThatIsNoIntegerStopsEverything) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  const TInData before = v.Person_1;
  const auto points_before = v.Points_1;
  w->SpinEdit[1]->Set_Text(QStringLiteral("7"));
  w->SpinEdit[3]->Set_Text(QStringLiteral("1x"));
  for (auto handler : {&TNatalMainWindow::BitBtn6Click, &TNatalMainWindow::BitBtn18Click,
                       &TNatalMainWindow::BitBtn19Click, &TNatalMainWindow::BitBtn8Click}) {
    messages_->Clear();
    ((*w).*handler)();
    ASSERT_EQ(messages_->messages.size(), 1u);
    EXPECT_EQ(messages_->messages[0].kind, TMsgKind::Error);
    EXPECT_TRUE(messages_->Contains(QStringLiteral("\"Час\""))) << messages_->messages[0].text.toStdString();
    EXPECT_EQ(v.Person_1.LocalMonth, before.LocalMonth);
    EXPECT_EQ(v.Person_1.DayNumber, before.DayNumber);
    EXPECT_EQ(v.Points_1[1].Longitude, points_before[1].Longitude);
  }
  // Stopping also means no InputData.dat is written, no program is launched, and the wheel is not
  // shown.
  EXPECT_FALSE(File_Exists(sys_ + "InputData.dat"));
  EXPECT_TRUE(launches_->launches.empty());
  EXPECT_EQ(w->Wheel_Visible, 0);
}

TEST_F(NatalWindowTest, AnImpossibleDateIsRefusedAlikeByComputeStepsAndSave) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  const TInData before = v.Person_1;
  const auto points_before = v.Points_1;
  // 31 February does not exist; each field is typed without zero padding.
  const char* typed[6] = {"31", "2", "1938", "9", "45", "0"};
  for (int i = 0; i < 6; ++i) w->SpinEdit[i]->Set_Text(QString::fromLatin1(typed[i]));
  for (auto handler : {&TNatalMainWindow::BitBtn6Click, &TNatalMainWindow::BitBtn18Click,
                       &TNatalMainWindow::BitBtn19Click, &TNatalMainWindow::BitBtn8Click}) {
    messages_->Clear();
    ((*w).*handler)();
    ASSERT_EQ(messages_->messages.size(), 1u);
    EXPECT_EQ(messages_->messages[0].kind, TMsgKind::Error);
    // One message for all four, with the date as typed, zero-filled.
    EXPECT_EQ(messages_->messages[0].text, QStringLiteral(" Дата или время не существуют: 31.02.1938 09:45:00 "));
    EXPECT_EQ(v.Person_1.DayNumber, before.DayNumber);
    EXPECT_EQ(v.Points_1[1].Longitude, points_before[1].Longitude);
  }
  EXPECT_FALSE(File_Exists(sys_ + "InputData.dat"));
  EXPECT_TRUE(launches_->launches.empty());
}

// Saving writes one person line, ended by CR LF, to InputData.dat and then launches a program from
// the System folder; the caption follows the saved moment.
TEST_F(NatalWindowTest, SaveWritesThePersonLineAndStartsTheCompanion) {
  auto w = Open();
  const char* typed[6] = {"5", "3", "950", "7", "5", "0"};
  for (int i = 0; i < 6; ++i) w->SpinEdit[i]->Set_Text(QString::fromLatin1(typed[i]));
  w->BitBtn8Click();
  EXPECT_TRUE(messages_->messages.empty());
  TInData expected = Mainvar7().Person_1;
  // The three-digit year 950 must be padded to four digits in the date text.
  expected.DateText = "05.03.0950";
  expected.TimeText = "07:05:00";
  std::string line;
  ASSERT_TRUE(Make_Person_Line(expected, false, line));
  EXPECT_EQ(Read_Bytes(sys_ + "InputData.dat"), line + "\r\n");
  // The date occupies characters 36 to 45 of the line and the time characters 47 to 54.
  EXPECT_EQ(line.substr(36, 10), "05.03.0950");
  EXPECT_EQ(line.substr(47, 8), "07:05:00");
  ASSERT_EQ(launches_->launches.size(), 1u);
  EXPECT_TRUE(launches_->launches[0].requested.endsWith(QStringLiteral("System/OV_2012_Pro.exe")));
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("05.03.0950  07:05:00")));

  // An impossible date is refused and nothing changes.
  w->SpinEdit[0]->Set_Text(QStringLiteral("31"));
  w->SpinEdit[1]->Set_Text(QStringLiteral("2"));
  w->SpinEdit[2]->Set_Text(QStringLiteral("1990"));
  w->BitBtn8Click();
  EXPECT_TRUE(messages_->Contains(QStringLiteral(" Дата или время не существуют: 31.02.1990 07:05:00 ")));
  // A refused date leaves the file byte for byte as before and launches nothing more.
  EXPECT_EQ(Read_Bytes(sys_ + "InputData.dat"), line + "\r\n");
  EXPECT_EQ(launches_->launches.size(), 1u);

  // A companion that cannot be started is reported; the line stays written.
  launches_->result = false;
  messages_->Clear();
  w->SpinEdit[0]->Set_Text(QStringLiteral("1"));
  w->BitBtn8Click();
  EXPECT_TRUE(messages_->Contains(QStringLiteral("   Невозможно вызвать программу ")));
  // Only the day was changed to 1, so the rewritten line carries 01.02.1990: month 2 and year 1990
  // stay from the refused attempt.
  EXPECT_NE(Read_Bytes(sys_ + "InputData.dat").find("01.02.1990"), std::string::npos);
}

TEST_F(NatalWindowTest, MissingClientFileLeavesAUsableWindowThatComputesNothing) {
  // Without Client.dat, start-up must report the fixed message and still leave a window whose
  // controls can be pressed.
  QFile::remove(QString::fromStdString(sys_ + "Client.dat"));
  auto w = Open();
  EXPECT_TRUE(messages_->Contains(QString::fromUtf8(kNoClientFileMessage.data(), kNoClientFileMessage.size())));
  EXPECT_FALSE(w->Person_Ready());
  EXPECT_FALSE(w->Chart_Ready());
  EXPECT_EQ(w->SpinEdit[2]->Text(), QStringLiteral("1990"));
  messages_->Clear();
  TRecordingPrinter printer;
  w->BitBtn6Click();
  w->BitBtn18Click();
  w->BitBtn8Click();
  w->BitBtn7Click();
  w->BitBtn36Click();
  // Each of the five handlers must answer with exactly one message, giving five in all.
  EXPECT_EQ(messages_->messages.size(), 5u);
  // The person stays unread: its day number remains 0.
  EXPECT_EQ(Mainvar7().Person_1.DayNumber, 0.0);
  EXPECT_EQ(printer.jobs_begun, 0);
  EXPECT_FALSE(File_Exists(sys_ + "InputData.dat"));
  EXPECT_FALSE(File_Exists(main_ + "TEXTS/Raziz.txt"));
  EXPECT_TRUE(launches_->launches.empty());
  // Grids draw their headers only.
  EXPECT_EQ(Natal_Cell(TNatalGrid::Aspect_Numbers, 2, 1, Mainvar7(), TNatalGridState{false}).texts.size(), 0u);
}

TEST_F(NatalWindowTest, IncompleteClientLineIsReportedByField) {
  std::string line = Person_Line(Known_Person());
  // Blanks the 15 characters at offset 111, so the line keeps its length but lacks that field.
  line.replace(111, 15, std::string(15, ' '));  // no day number
  Write_Bytes(sys_ + "Client.dat", line + "\r\n");
  auto w = Open();
  EXPECT_FALSE(w->Person_Ready());
  ASSERT_FALSE(messages_->messages.empty());
  EXPECT_FALSE(w->Chart_Ready());
}

TEST_F(NatalWindowTest, EveryPrintButtonPrintsItsPage) {
  auto w = Open();
  TRecordingPrinter printer;
  // One page each; the lots button asks about the lots' aspects to the
  // cusps and, answered "Yes", prints a second page.
  EXPECT_EQ(Print_Jobs_Of_Each_Button(*w, printer), (std::vector<int>{1, 1, 1, 1, 1, 2, 1, 1, 1}));
  // The chart page carries the natal title; the lots question was asked.
  printer.Clear();
  w->BitBtn39Click();
  EXPECT_NE(printer.Find_Text(QStringLiteral("НАТАЛЬНЫЙ ГОРОСКОП")), nullptr);
  // The lots question was asked while the helper pressed every button, so it is still among the
  // recorded messages.
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Печатать аспекты жребиев с куспидами домов?")));
  // "No" prints the lots page alone.
  messages_->Answer_Next(TMsgAnswer::No);
  const int before = printer.jobs_ended;
  w->BitBtn20Click();
  EXPECT_EQ(printer.jobs_ended - before, 1);
}

TEST_F(NatalWindowTest, MinorPageControls) {
  auto w = Open();
  // The natal window's own tab buttons keep their leading blanks.
  const std::vector<QStringList> padded = {{QStringLiteral("  Печать"), QStringLiteral("  Помощь")},
                                           {QStringLiteral("  Печать"), QStringLiteral("  Помощь")},
                                           {QStringLiteral(" Печать"), QStringLiteral(" Помощь")}};
  // Each inner list holds one tab's print and help captions; the third tab pads with a single
  // blank, the others with two.
  EXPECT_EQ(Minor_Tab_Buttons(*w), padded);
  w->BitBtn14Click();
  EXPECT_EQ(w->Shown_Page, 5);
  EXPECT_EQ(w->Notebook1->currentIndex(), int(TNatalMainWindow::Page_Minors));
  w->ListBox1->setCurrentRow(6);
  w->ListBox1Click();
  // List rows count from 0 and points from 1: row 6 selects point 7.
  EXPECT_EQ(w->Midpoint_Point, 7);
  // Moving through the list with the arrow keys chooses the point as a click does.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(w->ListBox1, &down);
  EXPECT_EQ(w->ListBox1->currentRow(), 7);
  EXPECT_EQ(w->Midpoint_Point, 8);
  // Each click moves the orb by 0.1: eleven steps down from the default 1.0 give -0.1, and three
  // up give 0.2.
  for (int i = 0; i < 11; ++i) w->SpinButton1DownClick();
  EXPECT_EQ(w->Label8->text(), QStringLiteral("-0.1"));
  for (int i = 0; i < 3; ++i) w->SpinButton1UpClick();
  EXPECT_EQ(w->Label8->text(), QStringLiteral("0.2"));
  // Down to -1.1 and back up to zero: the tenths add up to a hair below zero
  // there, which still reads "0.0".
  for (int i = 0; i < 13; ++i) w->SpinButton1DownClick();
  EXPECT_EQ(w->Label8->text(), QStringLiteral("-1.1"));
  for (int i = 0; i < 11; ++i) w->SpinButton1UpClick();
  EXPECT_LT(w->Midpoint_Page_Orb, 0.0);
  EXPECT_EQ(w->Label8->text(), QStringLiteral("0.0"));
  for (int i = 0; i < 2; ++i) w->SpinButton1UpClick();
  EXPECT_EQ(w->Label8->text(), QStringLiteral("0.2"));
  // A computation while the minor page is shown starts the midpoints again at the Sun.
  w->BitBtn6Click();
  // A computation resets the midpoint point to 1 and leaves the notebook on the minor page.
  EXPECT_EQ(w->Midpoint_Point, 1);
  EXPECT_EQ(w->Notebook1->currentIndex(), int(TNatalMainWindow::Page_Minors));
  // The information tab recounts over twelve points.
  w->RadioGroup1->button(1)->setChecked(true);
  // Choosing the second radio button and handling the click switches the information texts to
  // twelve points.
  w->RadioGroup1Click();
  EXPECT_EQ(w->Info_Point_Count, 12);
  const TInfoTexts twelve = Chart_Info_Texts(Mainvar7().Points_1, Mainvar7().Cusps_1, 12);
  // Every information cell must match a fresh Chart_Info_Texts computation over twelve points.
  for (int i = 0; i < kInfoRows * kInfoCols; ++i) EXPECT_EQ(Mainvar7().Info_Texts[i], twelve[i]) << i;
}

TEST_F(NatalWindowTest, SettingsStatusAndEnterKey) {
  auto w = Open();
  // The house system is set to 1 before the dialog opens; the panel is then checked against
  // whatever the settings hold after it closes.
  Mainvar7().Settings.House_System = 1;
  // The settings dialog is closed as soon as it is shown.
  QTimer closer;
  // Every 10 ms the timer rejects any visible dialog, so the modal settings dialog ends without
  // user input.
  QObject::connect(&closer, &QTimer::timeout, [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) dialog->done(QDialog::Rejected);
  });
  closer.start(10);
  w->BitBtn11Click();
  // The timer is stopped so it cannot reject dialogs opened later in the test.
  closer.stop();
  const int system = Mainvar7().Settings.House_System;
  EXPECT_EQ(w->Status_Panels[2]->text(),
            QStringLiteral(" Дома: ") + QString::fromUtf8(House_System_Names[system].data()));
  // Enter presses "Рассчитать...".
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(w.get(), &enter);
  // Enter on the window computes the chart, which shows the wheel.
  EXPECT_EQ(w->Wheel_Visible, 1);
  // Typed into a spin edit, Enter there computes the typed year; so does Esc.
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    // Return types 1995 and Escape types 1996, so each key is seen to compute the year typed
    // before it.
    w->SpinEdit[2]->Set_Text(key == Qt::Key_Return ? QStringLiteral("1995") : QStringLiteral("1996"));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w->SpinEdit[2], &press);
    EXPECT_EQ(Mainvar7().Person_1.LocalYear, key == Qt::Key_Return ? 1995 : 1996);
  }
}

TEST_F(NatalWindowTest, ScreenshotOfTheRunningWindow) {
  auto w = Open();
  // The window is sized to the largest size Natal_Window_Size gives before it computes.
  w->resize(1100, 880);
  w->BitBtn6Click();
  QApplication::processEvents();
  const QImage wheel = w->grab().toImage();
  // The screenshots are saved in the build directory; only this first save is checked to succeed.
  EXPECT_TRUE(wheel.save(QStringLiteral(ORVALIS_BINARY_DIR "/raziz_wheel.png")));
  // The wheel picture is not white once computed.
  const QImage& bitmap = w->Image1->Bitmap();
  // Sampling every fourth pixel in both directions, more than 100 pixels darker than mid-grey show
  // that something was drawn on the wheel.
  int dark = 0;
  for (int y = 0; y < bitmap.height(); y += 4)
    for (int x = 0; x < bitmap.width(); x += 4)
      if (qGray(bitmap.pixel(x, y)) < 128) ++dark;
  EXPECT_GT(dark, 100);
  w->BitBtn12Click();
  QApplication::processEvents();
  w->grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/raziz_ephemeris.png"));
  w->BitBtn3Click();
  QApplication::processEvents();
  w->grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/raziz_aspects.png"));
  w->BitBtn14Click();
  QApplication::processEvents();
  w->grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/raziz_minors.png"));
}
