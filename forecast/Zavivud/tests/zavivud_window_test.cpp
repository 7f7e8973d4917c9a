// The profection window on a temporary main folder: the start-up (the
// person without the summer hour, nothing profected, the caption left until
// the first computation), the computation by both methods, the refused
// inputs, the page buttons closed by a changed date, the place of the
// profections, the prints on the recording printer, and the aspect search
// driven from its page: started, refused, stopped, run to its end, stopped
// by closing the window.
#include "zavivud_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "canvas.h"
#include "draw_grid.h"
#include "grid_cells.h"
#include "houseless_charts.h"
#include "houses.h"
#include "message_box.h"
#include "panel_widgets.h"
#include "printer.h"
#include "profection.h"
#include "profection_search.h"
#include "search_pages.h"
#include "program_fixture.h"
#include "time_angles.h"

namespace {

using namespace program_test;

class ZavivudWindowTest : public TProgramFolderTest {
 protected:
  ZavivudWindowTest() : TProgramFolderTest({"TEXTS"}, {"Set_Vadi.dat"}) {}

  std::unique_ptr<TZ_PrefeForm> Open() { return Show_Window<TZ_PrefeForm>(); }

  static void Date(TZ_PrefeForm& w, const QString& day, const QString& month, const QString& year) {
    Type_Date(w.SpinEdit, day, month, year);
  }


  // True when the cell of the grid holds some drawing darker than its
  // background (a text or a glyph).
  static bool Inked(TZ_PrefeForm& w, TDrawGrid* grid, int col, int row) {
    w.Notebook1->setCurrentIndex(TZ_PrefeForm::Page_Ephemeris);
    for (int tab = 0; tab < 4; ++tab)
      if (grid == w.Aspect_Grids[static_cast<std::size_t>(tab)]) {
        w.Notebook1->setCurrentIndex(TZ_PrefeForm::Page_Aspects);
        w.TabbedNotebook2->setCurrentIndex(tab);
      }
    QApplication::processEvents();
    grid->Scroll_To(0, 0);
    const QImage image = grid->Render();
    const QRect cell = grid->Cell_Rect(col, row);
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        if (qGray(image.pixel(x, y)) < 110) return true;
    return false;
  }

  // Where a cell image holds text, as "x,y wxh" of the pixels darker than
  // its background.
  static std::string Ink_Box(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 110) box |= QRect(x, y, 1, 1);
    if (box.isEmpty()) return "none";
    return std::to_string(box.x()) + "," + std::to_string(box.y()) + " " + std::to_string(box.width()) + "x" +
           std::to_string(box.height());
  }

  // The place window's choice of Novosibirsk (zone 7).
  static bool Novosibirsk(TInData& r) {
    r.PlaceName = "Новосибирск";
    r.Coords = Place(82, 56, true, 55, 2, true);
    r.ZoneText = "7";
    return true;
  }

  static std::vector<QPushButton*> Page_Buttons(TZ_PrefeForm& w) {
    return {w.BitBtn4, w.BitBtn7, w.BitBtn8, w.BitBtn9, w.BitBtn1, w.BitBtn6};
  }

  // The arc of the profection in degrees for the date at the natal clock
  // time (the local time of the birth place without a summer hour).
  static double Arc_For(int day, int month, int year) {
    const TInData& n = Mainvar7().Person_2;
    const double t = Date_To_Day(day, month, year, n.LocalHour, n.LocalMinute, n.LocalSecond);
    return 30.0 * (t - n.DayNumber) / 365.25;
  }

  static double Gap(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
  }
};

TEST_F(ZavivudWindowTest, StartsWithTheNatalChartsAndNothingProfected) {
  auto w = Open();
  const TMainvar7& v = Mainvar7();
  ASSERT_TRUE(w->Person_Ready());
  // Born 12:30 summer time in Moscow (8:30 UT): read without the summer hour.
  EXPECT_EQ(v.Person_1.LocalHour, 11);
  EXPECT_EQ(v.Person_3.LocalHour, 11);
  // The caption waits for the first computation.
  EXPECT_EQ(w->windowTitle(), QStringLiteral("   Профекции"));
  EXPECT_EQ(w->Label7->text(), QStringLiteral("Москва"));
  EXPECT_TRUE(w->Status_Panels[0]->text().contains(QStringLiteral("Иванова Анна")));
  EXPECT_TRUE(w->Status_Panels[2]->text().startsWith(QStringLiteral(" Дома:  ")));
  EXPECT_GT(v.Points_3[0].Longitude, 80.0);  // the Sun in Gemini
  EXPECT_EQ(v.Points_2[0].Longitude, v.Points_3[0].Longitude);
  EXPECT_EQ(v.Points_1[0].Longitude, v.Points_3[0].Longitude);
  EXPECT_TRUE(No_Aspects(v.Aspects_4));
  EXPECT_FALSE(w->Chart_Computed());
  for (QPushButton* b : Page_Buttons(*w)) EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
  for (int tab = 0; tab < 2; ++tab) {
    w->Draw_Wheel(tab);
    EXPECT_TRUE(White_Picture(w->Images[static_cast<std::size_t>(tab)]->Bitmap())) << tab;
  }
  // The window's controls carry no hints.
  for (QWidget* c : w->findChildren<QWidget*>()) EXPECT_TRUE(c->toolTip().isEmpty()) << c->toolTip().toStdString();
  // No choices file yet: every search box is clear.
  for (QCheckBox* b : w->Natal_Boxes) EXPECT_FALSE(b->isChecked());
  for (QCheckBox* b : w->Aspect_Boxes) EXPECT_FALSE(b->isChecked());
  EXPECT_TRUE(messages_->messages.empty());
}

// The star grid is the return window's: each head one pixel down, each
// body text at its column's place, the star's position for rows 1..10 only,
// the backgrounds of the heads. Each cell is compared with the cell painted
// from these numbers.
TEST_F(ZavivudWindowTest, StarGridHasTheReturnWindowsHeadingsAndOffsets) {
  auto w = Open();
  ASSERT_TRUE(w->Person_Ready());
  TMainvar7& v = Mainvar7();
  const char* const body[7] = {"Солнце", "10b15", "11b02", "Альдебаран", "Телец", "1", "Марс"};
  for (int row : {1, 11})
    for (int c = 0; c < 7; ++c) v.Star_Table_1[static_cast<std::size_t>(row)][static_cast<std::size_t>(c + 1)] = body[c];
  w->Notebook1->setCurrentIndex(TZ_PrefeForm::Page_Ephemeris);
  QApplication::processEvents();
  TDrawGrid* grid = w->DrawGrid5;
  EXPECT_EQ(grid->Fixed_Rows(), 1);
  const TFontChoice arial = Arial_Font(9), glyphs = Glyph_Cell_Font(10);
  const struct {
    int col, row;
    TColor background;
    const char* text;  // empty: the cell stays blank
    int x, y;
    TFontChoice font;
  } cases[] = {
      {0, 0, kHeaderColor, "Планета", 20, 1, arial},        {1, 0, kHeaderColor, "Эфем. пл.", 10, 1, arial},
      {2, 0, kStarHeaderColor, "Эфем. зв.", 10, 1, arial},  {3, 0, kStarHeaderColor, "Звезда", 30, 1, arial},
      {4, 0, kStarHeaderColor, "Созвездие", 20, 1, arial},  {5, 0, kStarHeaderColor, "Зв.в.", 4, 1, arial},
      {6, 0, kStarHeaderColor, "Проводники", 18, 1, arial}, {0, 1, kHeaderColor, body[0], 5, 0, arial},
      {1, 1, Color_White, body[1], 3, 2, glyphs},           {2, 1, Color_White, body[2], 3, 2, glyphs},
      {3, 1, Color_White, body[3], 2, 2, arial},            {4, 1, Color_White, body[4], 3, 2, arial},
      {5, 1, Color_White, body[5], 13, 2, arial},           {6, 1, Color_White, body[6], 2, 2, arial},
      {2, 11, Color_White, "", 0, 0, arial},                {3, 11, Color_White, body[3], 2, 2, arial},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.col << ", " << c.row);
    grid->Redraw();
    grid->Scroll_To(0, std::max(1, c.row));
    const QImage shown = grid->Render();
    const QRect cell = grid->Cell_Rect(c.col, c.row).intersected(shown.rect());
    ASSERT_FALSE(cell.isEmpty());
    TCellContent want;
    want.background = c.background;
    if (*c.text) Add_Text(want, c.x, c.y, QString::fromUtf8(c.text), c.font);
    QImage painted = New_Bitmap(grid->Col_Width(c.col), grid->Row_Height(c.row));
    {
      TCanvas canvas(painted);
      Paint_Cell(canvas, painted.rect(), want);
    }
    const QImage got = shown.copy(cell).convertToFormat(QImage::Format_RGB32);
    const QImage want_image = painted.copy(0, 0, cell.width(), cell.height()).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(got == want_image) << "ink at " << Ink_Box(got) << ", wanted at " << Ink_Box(want_image)
                                   << "; background " << std::hex << got.pixel(0, 0) << ", wanted "
                                   << want_image.pixel(0, 0);
  }
}

// Before the first computation the print buttons print what the window
// shows of the natal chart in slot 1 (the ephemeris with its houses, the
// own aspect tables); the blank wheels and the blank tables against the
// natal chart print nothing and say why.
TEST_F(ZavivudWindowTest, BeforeAComputationOnlyWhatIsShownPrints) {
  auto w = Open();
  ASSERT_FALSE(w->Chart_Computed());
  enum TButton { Chart_Print, Aspect_Print, Ephemeris_Print };
  const struct {
    const char* what;
    int page, tab;
    TButton button;
    const char* title;  // the page printed, or null: none and a message
  } cases[] = {
      {"wheel of the profection", TZ_PrefeForm::Page_Wheels, 0, Chart_Print, nullptr},
      {"wheel against the natal chart", TZ_PrefeForm::Page_Wheels, 1, Chart_Print, nullptr},
      {"own aspects", TZ_PrefeForm::Page_Aspects, 0, Aspect_Print, "Аспекты профекционных планет и точек"},
      {"own distances", TZ_PrefeForm::Page_Aspects, 1, Chart_Print, "Угловые расстояния между планетами"},
      {"aspects against the natal chart", TZ_PrefeForm::Page_Aspects, 2, Aspect_Print, nullptr},
      {"distances against the natal chart", TZ_PrefeForm::Page_Aspects, 3, Chart_Print, nullptr},
      {"ephemeris", TZ_PrefeForm::Page_Ephemeris, 0, Ephemeris_Print, "Эфемериды профекционных планет и точек  и радикса"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages_->Clear();
    messages_->Answer_Next(TMsgAnswer::No);  // no star page
    TRecordingPrinter printer;
    w->Notebook1->setCurrentIndex(c.page);
    (c.page == TZ_PrefeForm::Page_Wheels ? w->TabbedNotebook3 : w->TabbedNotebook2)->setCurrentIndex(c.tab);
    if (c.button == Chart_Print) w->BitBtn4Click();
    if (c.button == Aspect_Print) w->BitBtn1Click();
    if (c.button == Ephemeris_Print) w->BitBtn15Click();
    if (!c.title) {
      EXPECT_EQ(printer.jobs_begun, 0);
      ASSERT_EQ(messages_->messages.size(), 1u);
      EXPECT_TRUE(messages_->Contains(QStringLiteral("еще не рассчитаны")));
      continue;
    }
    EXPECT_EQ(printer.jobs_begun, 1);
    EXPECT_NE(printer.Find_Text(QString::fromUtf8(c.title)), nullptr);
    // The profection of the birth moment: the natal moment on both lines
    // of the header, up to the place's last letter.
    const TInData& n = Mainvar7().Person_3;
    QString moment = QString::fromStdString(n.DateText + "   " + n.TimeText + "  " + n.PlaceName);
    while (moment.endsWith(u' ')) moment.chop(1);
    int moments = 0;
    for (const TPrintRecord& r : printer.Of(TPrintOp::Text)) moments += r.text == moment ? 1 : 0;
    EXPECT_EQ(moments, 2) << moment.toStdString();
    if (c.button == Ephemeris_Print) {
      int houses = 0;
      for (const TPrintRecord& r : printer.Of(TPrintOp::Text))
        if (std::fabs(r.x1 - 15.2) < 0.01) {
          const int h = r.text.trimmed().toInt();
          EXPECT_TRUE(h >= 1 && h <= 12) << r.text.toStdString();
          ++houses;
        }
      EXPECT_EQ(houses, 43);
    }
  }
  // The search page prints nothing from the panel's buttons.
  TRecordingPrinter printer;
  messages_->Clear();
  w->Notebook1->setCurrentIndex(TZ_PrefeForm::Page_Search);
  w->BitBtn4Click();
  w->BitBtn1Click();
  EXPECT_EQ(printer.jobs_begun, 0);
  EXPECT_TRUE(messages_->messages.empty());
}

// Before the first computation slot 1 holds the natal chart: the
// ephemeris, star and own-aspect grids show it (in the profection columns
// too, with its houses), the grids against the natal chart stay blank. A
// new place of the profections brings that state back until the next
// computation: nothing of the old place's profection is drawn again.
TEST_F(ZavivudWindowTest, BeforeAComputationTheGridsShowTheNatalChartOfSlot1) {
  auto w = Open();
  const TMainvar7& v = Mainvar7();
  ASSERT_FALSE(w->Chart_Computed());
  // An own aspect of the natal chart, and the first body cell of the grids.
  int ar = 0, ac = 0;
  for (int r = 1; r <= 31 && ar == 0; ++r)
    for (int c = 1; c <= 31 && ar == 0; ++c)
      if (v.Aspects_1[r - 1][c - 1].AspectIndex != kNoAspect) ar = r, ac = c;
  ASSERT_GT(ar, 0);
  const auto check = [&](const char* when, bool computed) {
    SCOPED_TRACE(when);
    const struct {
      const char* what;
      TDrawGrid* grid;
      int col, row;
      bool inked;
    } cases[] = {
        {"natal Sun", w->DrawGrid2, 2, 2, true},
        {"Sun of slot 1 in the profection column", w->DrawGrid2, 6, 2, true},
        {"its house among the profection cusps", w->DrawGrid2, 7, 2, true},
        {"its house among the natal cusps", w->DrawGrid2, 8, 2, true},
        {"an own aspect", w->Aspect_Grids[0], ac, ar, true},
        {"an own distance", w->Aspect_Grids[1], 2, 1, true},
        {"an aspect against the natal chart", w->Aspect_Grids[2], ac, ar, computed},
        {"a distance against the natal chart", w->Aspect_Grids[3], 2, 1, computed},
    };
    for (const auto& c : cases) EXPECT_EQ(Inked(*w, c.grid, c.col, c.row), c.inked) << c.what;
    EXPECT_EQ(v.Profection_Houses[0], v.Points_1[0].House);
    for (const int e : {0, 1, 9, 31, 42}) {
      EXPECT_GE(v.Search_Natal_Houses[static_cast<std::size_t>(e)], 1) << e;
      EXPECT_GE(v.Profection_Natal_Houses[static_cast<std::size_t>(e)], 1) << e;
    }
    EXPECT_EQ(No_Aspects(v.Aspects_4), !computed);
    for (int tab = 0; tab < 2; ++tab) {
      w->Draw_Wheel(tab);
      EXPECT_EQ(White_Picture(w->Images[static_cast<std::size_t>(tab)]->Bitmap()), !computed) << tab;
    }
  };
  check("at the start", false);
  Date(*w, "15", "6", "2020");
  w->BitBtn5Click();
  ASSERT_TRUE(w->Chart_Computed());
  check("computed", true);
  w->Choose_Place = Novosibirsk;
  w->BitBtn11Click();
  EXPECT_FALSE(w->Chart_Computed());
  EXPECT_EQ(v.Points_1[0].Longitude, v.Points_2[0].Longitude);
  check("after a new place", false);
  EXPECT_TRUE(messages_->messages.empty());
}

// Both methods move every planet by the arc of 30 degrees a year; by the
// arc the cusps move with it, by the MC they are cast again.
TEST_F(ZavivudWindowTest, ComputesByBothMethods) {
  const struct {
    int method;
    bool cusps_by_arc;
  } cases[] = {{kProfectionByArc, true}, {kProfectionByMc, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    Reset_Mainvar7();
    auto w = Open();
    w->RadioGroup1->button(c.method)->setChecked(true);
    Date(*w, "15", "6", "2020");
    w->BitBtn5Click();
    ASSERT_TRUE(w->Chart_Computed());
    const TMainvar7& v = Mainvar7();
    const double arc = Arc_For(15, 6, 2020);
    EXPECT_NEAR(arc, 900.05, 0.01);
    for (int e : {0, 1, 9}) EXPECT_LT(Gap(v.Points_1[e].Longitude, v.Points_2[e].Longitude + arc), 1e-9) << e;
    EXPECT_EQ(Gap(v.Cusps_1[1], v.Cusps_2[1] + arc) < 1e-9, c.cusps_by_arc);
    EXPECT_LT(Gap(v.Cusps_1[10], v.Cusps_2[10] + arc), 1e-9);  // the MC moves by the arc either way
    EXPECT_EQ(w->Arc_Text.rfind("6зн", 0), 0u) << w->Arc_Text;
    // The caption at the first computation: the forecast date at the natal
    // clock, the name and the place with the blanks that pad their fields.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("   Профекции  Иванова Анна                         15.06.2020  "
                                               "11:30:00  Москва                   "));
    EXPECT_FALSE(No_Aspects(v.Aspects_4));
    EXPECT_EQ(w->Notebook1->currentIndex(), TZ_PrefeForm::Page_Wheels);
    for (int tab = 0; tab < 2; ++tab) EXPECT_FALSE(White_Picture(w->Images[static_cast<std::size_t>(tab)]->Bitmap())) << tab;
    EXPECT_TRUE(messages_->messages.empty());
  }
}

// A person born beyond the polar circle, whose natal chart the window casts
// into three slots at its opening and two at each calculation: one box
// about the houses for each click; the profection by the MC, which the
// natal chart does not have, adds its own box, once.
TEST_F(ZavivudWindowTest, ABirthWithoutHousesShowsOneBoxPerClick) {
  Put_Client(houseless::Murmansk_1990_Person());
  auto w = Open();
  EXPECT_EQ(Boxes_Of_The_Action(), One_Box(kHighLatitudeMessage)) << "opening";
  w->RadioGroup1->button(kProfectionByMc)->setChecked(true);
  Date(*w, "15", "6", "2020");
  w->BitBtn5Click();
  const TBoxCounts two_boxes{{{std::string(kHighLatitudeMessage), 1}, {std::string(kNoNatalMcMessage), 1}}};
  EXPECT_EQ(Boxes_Of_The_Action(), two_boxes) << "calculation";
}

// A date before the birth is profected backwards; its arc text says so.
TEST_F(ZavivudWindowTest, ADateBeforeTheBirthGivesANegativeArc) {
  auto w = Open();
  Date(*w, "15", "6", "1980");
  w->BitBtn5Click();
  ASSERT_TRUE(w->Chart_Computed());
  EXPECT_EQ(w->Arc_Text.rfind("-", 0), 0u) << w->Arc_Text;
  const TMainvar7& v = Mainvar7();
  EXPECT_LT(Gap(v.Points_1[0].Longitude, v.Points_2[0].Longitude + Arc_For(15, 6, 1980)), 1e-9);
  EXPECT_TRUE(messages_->messages.empty());
}

// Every refusal names what was wrong and leaves the profection and the
// computed flag as they were.
TEST_F(ZavivudWindowTest, RefusedInputsChangeNothing) {
  const struct {
    const char* what;
    const char* day;
    const char* month;
    const char* year;
    int house_system;
    const char* message;
  } cases[] = {
      {"month not a number", "15", "март", "2010", 0, "Поле \"Месяц\""},
      {"day out of range", "32", "3", "2010", 0, "Поле \"День\""},
      {"a year before the ephemeris range", "15", "3", "1599", 0, "вне пределов 1600..2200"},
      {"a year after it", "15", "3", "2201", 0, "вне пределов 1600..2200"},
      {"a day the month lacks", "31", "4", "2010", 0, "Дата не существует"},
      {"equal houses", "15", "3", "2010", 10, "неравнодомных"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Mainvar7();
    auto w = Open();
    Date(*w, "1", "1", "2001");
    w->BitBtn5Click();
    ASSERT_TRUE(w->Chart_Computed());
    const TMainvar7 before = Mainvar7();
    const QString caption = w->windowTitle();
    messages_->Clear();
    Mainvar7().Settings.House_System = c.house_system;
    Date(*w, c.day, c.month, c.year);
    w->BitBtn5Click();
    ASSERT_EQ(messages_->messages.size(), 1u);
    EXPECT_TRUE(messages_->Contains(QString::fromUtf8(c.message))) << messages_->messages[0].text.toStdString();
    EXPECT_EQ(Mainvar7().Points_1[0].Longitude, before.Points_1[0].Longitude);
    EXPECT_EQ(Mainvar7().Person_1.DateText, before.Person_1.DateText);
    EXPECT_EQ(w->windowTitle(), caption);
  }
}

// A changed date closes the page and print buttons until the next
// computation; the pages keep what they show.
TEST_F(ZavivudWindowTest, AChangedDateClosesThePagesUntilTheNextComputation) {
  auto w = Open();
  Date(*w, "1", "1", "2001");
  w->BitBtn5Click();
  ASSERT_TRUE(w->Chart_Computed());
  for (QPushButton* b : Page_Buttons(*w)) EXPECT_TRUE(b->isEnabled());
  w->SpinEdit[2]->Set_Text(QStringLiteral("2002"));
  for (QPushButton* b : Page_Buttons(*w)) EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  EXPECT_EQ(Mainvar7().Person_1.LocalYear, 2001);
  w->BitBtn5Click();
  EXPECT_EQ(Mainvar7().Person_1.LocalYear, 2002);
  for (QPushButton* b : Page_Buttons(*w)) EXPECT_TRUE(b->isEnabled());
  // A mouse press on any of the three date fields closes them too, before
  // anything is changed.
  for (TSpinEdit* edit : w->SpinEdit) {
    w->BitBtn5Click();
    for (QPushButton* b : Page_Buttons(*w)) ASSERT_TRUE(b->isEnabled());
    QWidget* line = edit->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(4, 4));
    for (QPushButton* b : Page_Buttons(*w)) EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  }
  EXPECT_EQ(Mainvar7().Person_1.LocalYear, 2002);
}

// A new window size brings the wheel page to the front with the tab of
// the profection against the natal chart, whatever page was shown.
TEST_F(ZavivudWindowTest, AResizeShowsTheWheelPageWithTheNatalTab) {
  auto w = Open();
  Date(*w, "1", "1", "2001");
  w->BitBtn5Click();
  ASSERT_TRUE(w->Chart_Computed());
  for (int page : {TZ_PrefeForm::Page_Ephemeris, TZ_PrefeForm::Page_Aspects, TZ_PrefeForm::Page_Search}) {
    w->Notebook1->setCurrentIndex(page);
    w->TabbedNotebook3->setCurrentIndex(TZ_PrefeForm::Tab_Profection);
    w->resize(w->width() + 20, w->height() + 10);
    EXPECT_EQ(w->Notebook1->currentIndex(), TZ_PrefeForm::Page_Wheels) << page;
    EXPECT_EQ(w->TabbedNotebook3->currentIndex(), TZ_PrefeForm::Tab_Natal) << page;
  }
}

// The place of the profections: a cancelled choice changes nothing; an
// accepted one moves the natal chart that is profected, not the birth chart.
TEST_F(ZavivudWindowTest, ThePlaceOfTheProfectionsMovesTheProfectedNatalChart) {
  auto w = Open();
  const TMainvar7 before = Mainvar7();
  w->Choose_Place = [](TInData&) { return false; };
  w->BitBtn11Click();
  EXPECT_EQ(Mainvar7().Person_2.PlaceName, before.Person_2.PlaceName);
  EXPECT_EQ(Mainvar7().Cusps_2[1], before.Cusps_2[1]);

  w->Choose_Place = Novosibirsk;
  w->BitBtn11Click();
  EXPECT_EQ(w->Label7->text(), QStringLiteral("Новосибирск"));
  EXPECT_EQ(Mainvar7().Person_2.LocalHour, 15);  // 8:30 UT at zone 7
  EXPECT_NE(Mainvar7().Cusps_2[1], before.Cusps_2[1]);
  EXPECT_EQ(Mainvar7().Cusps_3[1], before.Cusps_3[1]);
  Date(*w, "15", "6", "2020");
  w->BitBtn5Click();
  ASSERT_TRUE(w->Chart_Computed());
  EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("  Новосибирск")));
  EXPECT_LT(Gap(Mainvar7().Points_1[0].Longitude, before.Points_3[0].Longitude + Arc_For(15, 6, 2020)), 1e-9);
  EXPECT_TRUE(messages_->messages.empty());
}

// What each print button prints, by the page and the tab shown.
TEST_F(ZavivudWindowTest, PrintsThePageShown) {
  auto w = Open();
  Date(*w, "15", "6", "2020");
  w->BitBtn5Click();
  ASSERT_TRUE(w->Chart_Computed());
  const struct {
    const char* what;
    int page;
    int tab;
    bool aspect_button;  // BitBtn1 instead of BitBtn4
    const char* title;   // a text the page must hold
    const char* absent;  // one it must not
  } cases[] = {
      {"chart, own aspects", TZ_PrefeForm::Page_Wheels, 0, false, "Аспекты профекций", "Взаимные аспекты"},
      {"chart, mutual aspects", TZ_PrefeForm::Page_Wheels, 1, false, "Взаимные аспекты", "Аспекты профекций"},
      {"own aspect table", TZ_PrefeForm::Page_Aspects, 0, true, "Аспекты профекционных планет и точек", nullptr},
      {"own distances", TZ_PrefeForm::Page_Aspects, 1, false, "Угловые расстояния между планетами", nullptr},
      {"mutual aspect table", TZ_PrefeForm::Page_Aspects, 2, false, "Взаимные аспекты планет и точек ", nullptr},
      {"mutual distances", TZ_PrefeForm::Page_Aspects, 3, true, "Угловые расстояния между планетами", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TRecordingPrinter printer;
    w->Notebook1->setCurrentIndex(c.page);
    (c.page == TZ_PrefeForm::Page_Wheels ? w->TabbedNotebook3 : w->TabbedNotebook2)->setCurrentIndex(c.tab);
    if (c.aspect_button)
      w->BitBtn1Click();
    else
      w->BitBtn4Click();
    EXPECT_EQ(printer.jobs_begun, 1);
    EXPECT_EQ(printer.jobs_ended, 1);
    EXPECT_NE(printer.Find_Text(QString::fromUtf8(c.title)), nullptr);
    if (c.absent) EXPECT_EQ(printer.Find_Text(QString::fromUtf8(c.absent)), nullptr);
    EXPECT_NE(printer.Find_Text(QStringLiteral("Профекции на:")), nullptr);
  }
  // The chart page names the arc; "Печать" of the aspects prints nothing
  // on the wheel page.
  {
    TRecordingPrinter printer;
    w->Notebook1->setCurrentIndex(TZ_PrefeForm::Page_Wheels);
    w->BitBtn4Click();
    EXPECT_NE(printer.Find_Text(QStringLiteral("равна ") + QString::fromStdString(w->Arc_Text)), nullptr);
    printer.Clear();
    w->BitBtn1Click();
    EXPECT_TRUE(printer.records.empty());
  }
}

// The ephemeris page prints the houses of the profected points among the
// natal cusps from the first computation on, before any search; the star
// page follows only on "Да".
TEST_F(ZavivudWindowTest, TheEphemerisPageShowsRealHousesBeforeAnySearch) {
  auto w = Open();
  Date(*w, "15", "6", "2020");
  w->BitBtn5Click();
  ASSERT_TRUE(w->Chart_Computed());
  const TMainvar7& v = Mainvar7();
  TRecordingPrinter printer;
  messages_->Answer_Next(TMsgAnswer::No);
  w->BitBtn15Click();
  EXPECT_EQ(printer.jobs_begun, 1);
  int houses = 0;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Text)) {
    if (std::fabs(r.x1 - 15.2) > 0.01) continue;
    bool ok = false;
    const int h = r.text.trimmed().toInt(&ok);
    EXPECT_TRUE(ok && h >= 1 && h <= 12) << r.text.toStdString();
    ++houses;
  }
  EXPECT_EQ(houses, 43);
  EXPECT_GE(v.Search_Natal_Houses[0], 1);
  messages_->Answer_Next(TMsgAnswer::Yes);
  printer.Clear();
  w->BitBtn15Click();
  EXPECT_EQ(printer.jobs_begun, 3);
  EXPECT_NE(printer.Find_Text(QStringLiteral("Соединения профекционных планет и точек  со звездами")), nullptr);
}

// The search page: the boxes, the period and the forecast date, the search
// started on the result tab.
class ZavivudSearchTest : public ZavivudWindowTest {
 protected:
  static void Choose(TZ_PrefeForm& w, bool natal, bool profected, bool aspects) {
    for (QCheckBox* b : w.Natal_Boxes) b->setChecked(natal);
    for (QCheckBox* b : w.Profection_Boxes) b->setChecked(profected);
    for (QCheckBox* b : w.Aspect_Boxes) b->setChecked(aspects);
  }
  static void Ready(TZ_PrefeForm& w, int period) {
    Date(w, "15", "6", "2020");
    w.RadioGroup2->button(period)->setChecked(true);
    w.BitBtn6Click();
    w.PageControl1->setCurrentIndex(TZ_PrefeForm::Tab_Results);
  }
  // The controls that can be pressed, typed in or switched, but "Стоп".
  static std::vector<QWidget*> Enabled_Controls(TZ_PrefeForm& w) {
    std::vector<QWidget*> on;
    for (QWidget* c : w.findChildren<QWidget*>())
      if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<TSpinEdit*>(c) || qobject_cast<QTabBar*>(c)) &&
          c != w.BitBtn19 && c->isEnabled())
        on.push_back(c);
    return on;
  }
  std::string Choices_File() const { return sys_ + "Se_Progn.dat"; }
};

// Refused starts leave no file and no result; a start on another tab of the
// page does nothing at all.
TEST_F(ZavivudSearchTest, RefusedStarts) {
  const struct {
    const char* what;
    bool aspects;
    int tab;
    int house_system;
    const char* message;  // null: no message
  } cases[] = {
      {"no aspect chosen", false, TZ_PrefeForm::Tab_Results, 0, "Не выбран ни один аспект"},
      {"no aspect chosen, on the choices", false, TZ_PrefeForm::Tab_Natal_Choice, 0, "Не выбран ни один аспект"},
      {"the choices tab shown", true, TZ_PrefeForm::Tab_Profection_Choice, 0, nullptr},
      {"equal houses", true, TZ_PrefeForm::Tab_Results, 9, "неравнодомных"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Mainvar7();
    messages_->Clear();
    auto w = Open();
    Choose(*w, true, true, c.aspects);
    Ready(*w, 2);
    w->PageControl1->setCurrentIndex(c.tab);
    Mainvar7().Settings.House_System = c.house_system;
    w->BitBtn18Click();
    if (c.message) {
      ASSERT_EQ(messages_->messages.size(), 1u);
      EXPECT_TRUE(messages_->Contains(QString::fromUtf8(c.message)));
    } else {
      EXPECT_TRUE(messages_->messages.empty());
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Choices_File())));
    EXPECT_EQ(w->Pairs_Chosen(), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("   Профекции"));
  }
}

// A search over each period finds what the search routine finds for the
// profected chart of the forecast date, keeps the choices for the next
// start and gives the rows to the table; a search that fills the table ends
// there and says so.
TEST_F(ZavivudSearchTest, RunsToItsEndAndKeepsTheChoices) {
  const struct {
    int period;
    int natal_boxes;  // the first boxes of the natal tab chosen
    int pairs;        // the pairs chosen
    bool fills_the_table;
  } cases[] = {{0, 5, 43 * 5, false}, {1, 5, 43 * 5, false}, {2, 5, 43 * 5, false}, {2, 33, 43 * 43, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.period << " " << c.natal_boxes);
    Reset_Mainvar7();
    std::remove(Choices_File().c_str());
    auto w = Open();
    Choose(*w, false, true, true);
    for (int i = 0; i < c.natal_boxes; ++i) w->Natal_Boxes[static_cast<std::size_t>(i)]->setChecked(true);
    Ready(*w, c.period);
    w->BitBtn18Click();
    EXPECT_FALSE(w->Searching());
    const TSearchOutcome& out = w->Search_Result();
    EXPECT_FALSE(out.Stopped);
    EXPECT_EQ(out.Row_Limit_Reached, c.fills_the_table);
    EXPECT_EQ(w->Pairs_Chosen(), c.pairs);
    EXPECT_EQ(w->Pairs_Done() == w->Pairs_Chosen(), !c.fills_the_table);
    EXPECT_FALSE(out.Rows.empty());
    EXPECT_EQ(w->Search_Progress->text().contains(QStringLiteral("таблица заполнена")), c.fills_the_table);
    EXPECT_TRUE(w->Search_Progress->text().contains(QStringLiteral("%1 из %2").arg(w->Pairs_Done()).arg(c.pairs)));
    // The caption names the natal chart that is profected, with the
    // record's padded fields.
    const TInData& natal = Mainvar7().Person_2;
    EXPECT_EQ(w->windowTitle(), QStringLiteral("   Иванова Анна                         15.06.1990  11:30:00"
                                               "    профекции   Москва                   "));
    EXPECT_NE(natal.DateText, Mainvar7().Person_1.DateText);
    // The same search on the window's charts.
    const TMainvar7& v = Mainvar7();
    const TSearchOutcome direct = Search_Profection_Aspects(
        v.Points_1, v.Points_3, Forecast_Day_Number(v.Person_2, 15, 6, 2020), c.period, Read_Search_Choices(v.Sys_Dir));
    EXPECT_EQ(out.Rows, direct.Rows);
    EXPECT_EQ(Read_Bytes(Choices_File()).size(), 96u);
    EXPECT_TRUE(messages_->messages.empty());
    // The next start shows the boxes as they were left.
    w.reset();
    auto again = Open();
    EXPECT_TRUE(again->Natal_Boxes[0]->isChecked());
    EXPECT_EQ(again->Natal_Boxes[19]->isChecked(), c.natal_boxes > 19);
    EXPECT_TRUE(again->Profection_Boxes[19]->isChecked());
    for (QCheckBox* b : again->Aspect_Boxes) EXPECT_TRUE(b->isChecked());
  }
}

// While the search runs only "Стоп" can be pressed, a second start does
// nothing, and "Стоп" ends it between two pairs; the controls come back as
// they were.
TEST_F(ZavivudSearchTest, StopEndsTheSearchAndOnlyStopIsOpenMeanwhile) {
  auto w = Open();
  Choose(*w, true, true, true);
  Ready(*w, 2);
  const std::vector<QWidget*> before = Enabled_Controls(*w);
  ASSERT_FALSE(w->BitBtn19->isEnabled());
  bool seen = false;
  QTimer::singleShot(0, w.get(), [&] {
    seen = true;
    EXPECT_TRUE(w->Searching());
    EXPECT_TRUE(w->BitBtn19->isEnabled());
    EXPECT_TRUE(Enabled_Controls(*w).empty());
    EXPECT_LT(w->Pairs_Done(), w->Pairs_Chosen());
    EXPECT_TRUE(w->Search_Progress->text().contains(QStringLiteral(" из %1").arg(w->Pairs_Chosen())));
    const int done = w->Pairs_Done();
    w->BitBtn18Click();  // a second start is no start
    EXPECT_EQ(w->Pairs_Done(), done);
    // A new size leaves the search page (with its "Стоп") in front.
    w->resize(w->width() + 20, w->height() + 10);
    EXPECT_EQ(w->Notebook1->currentIndex(), TZ_PrefeForm::Page_Search);
    w->BitBtn19Click();
  });
  w->BitBtn18Click();
  EXPECT_TRUE(seen);
  EXPECT_FALSE(w->Searching());
  EXPECT_TRUE(w->Search_Result().Stopped);
  EXPECT_LT(w->Pairs_Done(), w->Pairs_Chosen());
  EXPECT_TRUE(w->Search_Progress->text().contains(QStringLiteral("остановлен")));
  EXPECT_EQ(Enabled_Controls(*w), before);
  EXPECT_FALSE(w->BitBtn19->isEnabled());
  EXPECT_TRUE(messages_->messages.empty());
}

// Closing the window while the search runs stops the search first; the
// window closes when it has ended.
TEST_F(ZavivudSearchTest, ClosingTheWindowStopsTheSearchFirst) {
  auto w = Open();
  Choose(*w, true, true, true);
  Ready(*w, 2);
  bool refused = false;
  QTimer::singleShot(0, w.get(), [&] {
    refused = !w->close();
    EXPECT_TRUE(w->isVisible());
  });
  w->BitBtn18Click();
  EXPECT_TRUE(refused);
  EXPECT_TRUE(w->Search_Result().Stopped);
  EXPECT_FALSE(w->Searching());
  EXPECT_FALSE(w->isVisible());
}

// A choices file that cannot be written is reported; the search runs all
// the same with the boxes as they are.
TEST_F(ZavivudSearchTest, AChoicesFileThatCannotBeWrittenDoesNotStopTheSearch) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(Choices_File())));  // a folder in its place
  auto w = Open();
  Choose(*w, true, true, true);
  Ready(*w, 0);
  messages_->Clear();
  w->BitBtn18Click();
  EXPECT_EQ(messages_->messages.size(), 1u);
  EXPECT_FALSE(w->Search_Result().Stopped);
  EXPECT_EQ(w->Pairs_Done(), w->Pairs_Chosen());
  EXPECT_GT(w->Pairs_Chosen(), 0);
}

// A click in the page column asks for that page and prints it on "Да".
TEST_F(ZavivudSearchTest, PrintsThePageOfTheRowClicked) {
  auto w = Open();
  Choose(*w, true, true, true);
  Ready(*w, 2);
  w->BitBtn18Click();
  ASSERT_FALSE(w->Search_Result().Rows.empty());
  TRecordingPrinter printer;
  messages_->Clear();
  messages_->Answer_Next(TMsgAnswer::No);
  w->StringGrid1Click(6, 60);
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_EQ(messages_->messages[0].text, QString::fromStdString(Search_Page_Question(2)));
  EXPECT_EQ(printer.jobs_begun, 0);
  w->StringGrid1Click(6, 1);
  EXPECT_EQ(printer.jobs_begun, 1);
  EXPECT_NE(printer.Find_Text(QStringLiteral("Профекционные аспекты")), nullptr);
  // The first row's entry day stands on page 1.
  EXPECT_NE(printer.Find_Text(QString::fromStdString(w->Search_Result().Rows[0].Entry)), nullptr);
  // Another column asks nothing.
  messages_->Clear();
  w->StringGrid1Click(2, 1);
  EXPECT_TRUE(messages_->messages.empty());
}

}  // namespace
