// The slow-body cycle window on a temporary main folder: the start, refused
// years, the 20-year plot and a click on it, the 2-year plot and a click on
// an aspect there (place, season time, chart, result list, InputData.dat),
// a cancelled place, a click with no aspect, the pages on the recording
// printer under the title of the chart on screen; screenshots.
#include "cycletwo_window.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "chart.h"
#include "crossing.h"
#include "message_box.h"
#include "motion_plots.h"
#include "panel_widgets.h"
#include "plot_labels.h"
#include "positions.h"
#include "printer.h"
#include "program_fixture.h"
#include "text_codec.h"

namespace {

using namespace program_test;

constexpr int kSaturn = 7;
constexpr double kThirtySeconds = 30.0 / 86400.0;

class CycleTwoWindowTest : public TProgramFolderTest {
 protected:
  CycleTwoWindowTest() : TProgramFolderTest({"TEXTS"}, {"Set_Retur2.dat"}) {}

  std::unique_ptr<TZ_Cikl2Form> Open() {
    auto w = std::make_unique<TZ_Cikl2Form>();
    w->resize(1024, 740);
    w->show();
    QApplication::processEvents();
    return w;
  }

  // Saturn chosen and its 20-year plot drawn from `year`.
  void Plot_Saturn(TZ_Cikl2Form& w, int year) {
    w.ListBox2->setCurrentRow(1);
    w.SpinEdit1->Set_Text(QString::number(year));
    w.BitBtn6Click();
    QApplication::processEvents();
  }

  // The first moment at or after 1 January of `year` at which Saturn stands
  // in one of the drawn aspects to its natal position; its offset.
  static double Next_Aspect(int year, int& offset) {
    const double natal = Mainvar7().Points_2[kSaturn - 1].Longitude;
    const double from = Date_To_Day(1, 1, year, 0, 0, 0);
    double best = 1e9;
    for (const int a : kLevelOffsets) {
      const TCrossing c = Find_Next_Crossing(Body_Longitude(kSaturn), Norm_Angle(natal + a), from, 4000, 1.0);
      if (c.Found && c.X < best) {
        best = c.X;
        offset = a == 180 ? -180 : a;  // both oppositions pass the click test: the later one
      }
    }
    return best;
  }

  // Clicks the 20-year plot at the year and sign of x, then the 2-year plot
  // at x's day.
  static void Click_Moment(TZ_Cikl2Form& w, double x) {
    const TCalendarMoment m = Day_To_Date(x);
    double lon = 0, speed = 0;
    ASSERT_TRUE(Point_Longitude(kSaturn, x, lon, speed));
    const QImage& long_plot = w.Image_Long->Bitmap();
    const int lw = long_plot.width() - kGraphMargin, lh = long_plot.height() - kGraphMargin;
    const int sign = static_cast<int>(lon / 30.0);
    w.Image1MouseDown(kGraphMargin + static_cast<int>(std::ceil((m.Year - w.Cycle_Year) * lw / 20.0)),
                      static_cast<int>((sign * 30.0 + 15.0) / 360.0 * lh));
    ASSERT_EQ(w.Plot_Year, m.Year);
    ASSERT_EQ(w.Plot_Sign, sign + 1);
    const double days = x - Date_To_Day(1, 1, m.Year - 1, 0, 0, 0);
    const int sw = w.Image_Short->Bitmap().width() - kGraphMargin;
    w.Image2MouseDown(kGraphMargin + static_cast<int>(std::lround(std::floor(days) / 730.5 * sw)));
  }

  void Accept_Novosibirsk(TZ_Cikl2Form& w, bool summer) {
    TMainvar7& v = Mainvar7();
    ++places_shown_;
    w.Choose_Place = [&v, this] {
      ++places_shown_;
      v.Person_1.PlaceName = "Новосибирск";
      v.Person_1.Coords = Place(82, 55, true, 55, 2, true);
      v.Person_1.ZoneText = "7";
      v.Person_1.ZoneHours = 7;
      v.Place_Accepted = 1;
    };
    w.Choose_Season = [&v, summer] { v.Person_1.SeasonFlag = summer ? "L" : "Z"; };
  }

  int places_shown_ = 0;
};

bool Reddish(QRgb p) { return qRed(p) > 180 && qGreen(p) < 100 && qBlue(p) < 100; }

TEST_F(CycleTwoWindowTest, StartsWithoutABodyAndWithNothingToShow) {
  auto w = Open();
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral(" Натальный гороскоп   ")));
  EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("  ( GMT)"))) << w->windowTitle().toStdString();
  EXPECT_EQ(w->SpinEdit1->Text(), QString::number(QDate::currentDate().year() - 5));
  EXPECT_EQ(w->Cycle_Planet, 0);
  for (QPushButton* b : {w->Karta, w->Ephemeris, w->Aspekty, w->Minors, w->Print_Chart})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  EXPECT_FALSE(w->Analysis->isVisible());
  EXPECT_FALSE(w->Wheel_Aspects_Return);
  EXPECT_FALSE(w->Wheel_Aspects_Cross);
  // The two aspect modes are chosen at any time, before any chart.
  ASSERT_TRUE(w->Aspect_Cross->isEnabled());
  ASSERT_TRUE(w->Aspect_Return->isEnabled());
  w->Aspect_Cross->click();
  EXPECT_TRUE(w->Wheel_Aspects_Cross);
  EXPECT_FALSE(w->Wheel_Aspects_Return);
  EXPECT_EQ(w->Aspect_Cross->palette().color(QPalette::ButtonText), QColor(Qt::red));
  w->Aspect_Return->click();
  EXPECT_TRUE(w->Wheel_Aspects_Return);
  EXPECT_FALSE(w->Wheel_Aspects_Cross);
  EXPECT_EQ(w->Aspect_Cross->palette().color(QPalette::ButtonText), QColor(Qt::black));
  ASSERT_EQ(w->TabbedNotebook1->count(), 3);
  EXPECT_EQ(w->TabbedNotebook1->tabText(0), QStringLiteral("Движение планеты (20 лет)"));
  EXPECT_EQ(w->TabbedNotebook1->tabText(1), QStringLiteral("Движение планеты (2 года)"));
  EXPECT_EQ(w->TabbedNotebook1->tabText(2), QStringLiteral("Карта"));
  EXPECT_GT(Plot_Years(kSaturn).last, 2400);
  EXPECT_LT(Plot_Years(kSaturn).first, 1800);
  // No body: the plot is refused, clicks on the empty plots do nothing.
  w->BitBtn6Click();
  EXPECT_TRUE(messages_->Contains(QStringLiteral("   Не выбрана планета   ")));
  EXPECT_FALSE(w->Long_Plot_Drawn);
  w->Image1MouseDown(300, 300);
  w->Image2MouseDown(300);
  EXPECT_FALSE(w->Short_Plot_Drawn);
  EXPECT_FALSE(w->Print_Chart->isEnabled());
  messages_->Clear();
  w->Interpreter_Click();
  EXPECT_TRUE(messages_->Contains(QStringLiteral("   Интерпретаторы для обращений данных планет не разрабатывались   ")));
  // The bodies of the list.
  const int expected[] = {6, 7, 8, 9, 10, 11, 13};
  for (int row = 0; row < 7; ++row) {
    w->ListBox2->setCurrentRow(row);
    EXPECT_EQ(w->Cycle_Planet, expected[row]) << row;
  }
}

TEST_F(CycleTwoWindowTest, YearsOutsideTheEphemerisFilesAreRefused) {
  auto w = Open();
  w->ListBox2->setCurrentRow(1);
  // The plots reach a year before the first year and 21 after it; a
  // moment's person line holds no year before 1.
  const TYearRange field = Plot_Years(kSaturn);
  ASSERT_TRUE(field.Valid());
  // A year that is no integer is named by its field, and nothing is drawn.
  const char* const not_integer =
      "   Поле \"Начало периода\": год должен быть целым числом. Движение планеты не рассчитано.   ";
  struct Case {
    QString text;
    const char* part;
  } const cases[] = {{QStringLiteral("2026.5"), not_integer},
                     {QStringLiteral("абв"), not_integer},
                     {QString(), not_integer},
                     {QString::number(field.last + 1), "вне диапазона эфемерид"},
                     {QString::number(field.first - 1), "вне диапазона эфемерид"},
                     {QStringLiteral("1"), "вне диапазона эфемерид"},
                     {QStringLiteral("-3000"), "вне диапазона эфемерид"}};
  for (const Case& c : cases) {
    messages_->Clear();
    w->SpinEdit1->Set_Text(c.text);
    w->BitBtn6Click();
    EXPECT_TRUE(messages_->Contains(QString::fromUtf8(c.part))) << c.text.toStdString();
    EXPECT_FALSE(w->Long_Plot_Drawn) << c.text.toStdString();
  }
  // The last year that is taken plots its 20 years and 2 more.
  messages_->Clear();
  w->SpinEdit1->Set_Text(QString::number(field.last));
  w->BitBtn6Click();
  EXPECT_TRUE(w->Long_Plot_Drawn);
  EXPECT_TRUE(messages_->messages.empty());
}

TEST_F(CycleTwoWindowTest, TheTwentyYearPlotFollowsTheBodyAndAClickDrawsTheTwoYearPlot) {
  auto w = Open();
  Plot_Saturn(*w, 2026);
  ASSERT_TRUE(w->Long_Plot_Drawn);
  EXPECT_EQ(w->Cycle_Year, 2026);
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 0);
  EXPECT_EQ(w->Panel3->text(), QStringLiteral("Щелкните мышкой в зоне, где нужно рассчитать точное движение планеты"));
  // The curve passes through the body's place at each sampling day.
  const QImage& image = w->Image_Long->Bitmap();
  const int W = image.width(), H = image.height();
  const TMotionCurve curve = Motion_Curve(kSaturn, Date_To_Day(1, 1, 2026, 0, 0, 0), kLongStep, kLongSteps);
  int on_curve = 0;
  for (int k = 5; k < kLongSteps; k += 7) {
    const int x = static_cast<int>(std::nearbyint((W - 30.0) / kLongSteps * k + 30));
    const int y = Long_Plot_Y(curve.Longitudes[static_cast<std::size_t>(k)], H);
    bool red = false;
    for (int dy = -2; dy <= 2 && !red; ++dy)
      for (int dx = -2; dx <= 2 && !red; ++dx)
        red = Reddish(image.pixel(std::clamp(x + dx, 0, W - 1), std::clamp(y + dy, 0, H - 1)));
    on_curve += red ? 1 : 0;
    EXPECT_TRUE(red) << "step " << k << " at " << x << "," << y;
  }
  EXPECT_GT(on_curve, 30);
  // Away from the curve and the levels the plot area keeps its colour.
  EXPECT_EQ(image.pixel(W - 5, H - 31 - 3) & 0xFFFFFF, 0xDFF4F9u);

  // A click chooses the year and the sign; one left of the plot counts as
  // its first year, one in the date strip as the last sign.
  struct Case {
    int x, y, year, sign;
  } const cases[] = {
      {W - 1, (H - 30) / 24, 2046, 1},
      {10, (H - 30) * 5 / 12 + 3, 2026, 6},
      {30 + (W - 30) / 2, H - 10, 2036, 12},
  };
  for (const Case& c : cases) {
    w->Image1MouseDown(c.x, c.y);
    EXPECT_EQ(w->Plot_Year, c.year) << c.x << "," << c.y;
    EXPECT_EQ(w->Plot_Sign, c.sign) << c.x << "," << c.y;
    EXPECT_TRUE(w->Short_Plot_Drawn);
    EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 1);
  }
}

TEST_F(CycleTwoWindowTest, TheTwoYearPlotDrawsTheLevelsOfItsSignAndThePlotsFollowTheWindowsSize) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  // A house system changed in the settings is the natal chart's at the
  // next plot.
  v.Settings.House_System = 1;  // Koch
  Plot_Saturn(*w, 2026);
  auto koch = std::make_unique<TChartSlot>();
  ASSERT_TRUE(Compute_Chart(v.Person_3, 1, v.Settings, *koch));
  auto placidus = std::make_unique<TChartSlot>();
  ASSERT_TRUE(Compute_Chart(v.Person_3, 0, v.Settings, *placidus));
  EXPECT_NE(koch->Cusps[2], placidus->Cusps[2]);
  EXPECT_EQ(v.Cusps_2[2], koch->Cusps[2]);
  // The 2-year plot of the natal Saturn's sign: its red level across.
  const double n = v.Points_2[kSaturn - 1].Longitude;
  double degrees = 0;
  const int sign = Sign_Of_Longitude(n, degrees);
  const QImage& long_plot = w->Image_Long->Bitmap();
  w->Image1MouseDown(long_plot.width() / 2, static_cast<int>(((sign - 1) * 30 + 15) / 360.0 * (long_plot.height() - 30)));
  ASSERT_EQ(w->Plot_Sign, sign);
  const QImage& image = w->Image_Short->Bitmap();
  const int y = Short_Plot_Y(degrees, image.height());
  int red = 0;
  for (int x = 60; x < image.width() - 10; x += 10) red += Reddish(image.pixel(x, y)) ? 1 : 0;
  EXPECT_GT(red, (image.width() - 70) / 10 * 9 / 10);
  // Both plots are drawn again at a new size.
  w->resize(1280, 990);
  QApplication::processEvents();
  EXPECT_EQ(w->Image_Long->Bitmap().size(), w->Image_Long->size());
  EXPECT_EQ(w->Image_Short->Bitmap().size(), w->Image_Short->size());
  EXPECT_TRUE(w->Long_Plot_Drawn);
  EXPECT_TRUE(w->Short_Plot_Drawn);
}

TEST_F(CycleTwoWindowTest, AClickOnAnAspectShowsItsChartAndWritesTheMomentToInputData) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  TRecordingPrinter printer;
  Plot_Saturn(*w, 2026);
  int offset = 0;
  const double x = Next_Aspect(2026, offset);
  ASSERT_LT(x, 1e8);
  // Another body chosen after the plot: the plot's body is searched.
  w->ListBox2->setCurrentRow(0);
  Accept_Novosibirsk(*w, true);
  // The season window asks about the moment on the clock of the chosen
  // place (standard time), not about the universal time, which can fall
  // on another day there.
  TCalendarMoment asked{};
  w->Choose_Season = [&v, &asked] {
    asked = TCalendarMoment{v.Person_1.LocalDay, v.Person_1.LocalMonth, v.Person_1.LocalYear,
                            v.Person_1.LocalHour, v.Person_1.LocalMinute, v.Person_1.LocalSecond};
    v.Person_1.SeasonFlag = "L";
  };
  Click_Moment(*w, x);
  ASSERT_TRUE(w->Return_Computed) << (messages_->messages.empty() ? "" : messages_->messages[0].text.toStdString());
  const TCalendarMoment standard = Day_To_Date(v.Person_1.DayNumber + 7.0 / 24);
  EXPECT_EQ(asked.Day, standard.Day);
  EXPECT_EQ(asked.Hour, standard.Hour);
  EXPECT_EQ(asked.Minute, standard.Minute);
  EXPECT_EQ(w->Chart_Planet, kSaturn);
  EXPECT_EQ(w->Chart_Aspect, offset);
  EXPECT_EQ(w->Cycle_Aspect, offset);
  EXPECT_NEAR(v.Person_1.DayNumber, x, kThirtySeconds);
  EXPECT_LT(w->Last_Search_Calls, 120);
  EXPECT_TRUE(w->Print_Chart->isEnabled());
  EXPECT_TRUE(w->Karta->isEnabled());
  EXPECT_EQ(w->Notebook1->currentIndex(), int(TReturnWindow::Page_Karta));
  EXPECT_EQ(w->TabbedNotebook1->currentWidget(), w->Wheel_Tab);
  // The wheel fills its tab above the buttons.
  QApplication::processEvents();
  EXPECT_TRUE(w->Image1->isVisible());
  EXPECT_GT(w->Image1->Bitmap().height(), w->Wheel_Tab->height() * 3 / 4);
  // The chart of the moment at the chosen place.
  EXPECT_NEAR(v.Points_1[kSaturn - 1].Longitude, Norm_Angle(v.Points_2[kSaturn - 1].Longitude + offset), 1e-4);
  EXPECT_EQ(v.Person_1.PlaceName, "Новосибирск");
  // The result list: the aspect, the body, the moment in universal time,
  // the place.
  ASSERT_EQ(w->ListBox3->count(), 4);
  EXPECT_EQ(w->ListBox3->item(0)->text().toStdString(), Aspect_Word(offset));
  EXPECT_EQ(w->ListBox3->item(1)->text(), QStringLiteral("Сатурна"));
  std::string date, time;
  Day_To_Date_Text(v.Person_1.DayNumber, date, time);
  EXPECT_EQ(w->ListBox3->item(2)->text().toStdString(), date + "  " + time);
  EXPECT_EQ(w->ListBox3->item(3)->text(), QStringLiteral("Новосибирск"));
  // InputData.dat: the person line of the moment in local summer time
  // (UT + 7 + 1 hours) with the Cyrillic summer letter, and nothing else
  // left beside it.
  const std::string line = Read_Bytes(sys_ + "InputData.dat");
  ASSERT_GE(line.size(), 110u);
  std::string local_date, local_time;
  const TCalendarMoment local = Day_To_Date(v.Person_1.DayNumber + 8.0 / 24.0);
  Date_To_Text(local.Day, local.Month, local.Year, local.Hour, local.Minute, local.Second, local_date, local_time);
  EXPECT_EQ(line.substr(36, 10), local_date);
  EXPECT_EQ(line.substr(47, 8), local_time);
  EXPECT_EQ(Cp1251_To_Utf8(line.substr(56, 11)), "Новосибирск");
  EXPECT_EQ(static_cast<unsigned char>(line[87]), 0xCB);  // "Л"
  EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
  EXPECT_EQ(line.find('\n'), line.size() - 1);
  for (const QString& f : QDir(QString::fromStdString(sys_)).entryList(QDir::Files | QDir::Hidden))
    EXPECT_FALSE(f.contains(QStringLiteral("InputData")) && f != QStringLiteral("InputData.dat")) << f.toStdString();

  // The pages name the chart on screen, not the body of the list.
  EXPECT_EQ(w->Cycle_Planet, 6);
  const std::string title = Aspect_Word(offset) == "Обращение " ? "ОБРАЩЕНИЕ САТУРНА"
                            : std::string(QString::fromStdString(Aspect_Word(offset)).trimmed().toUpper().toStdString()) +
                                  " САТУРНА";
  TMessageRecorder no_stars;
  no_stars.default_answer = TMsgAnswer::No;
  const std::function<void()> prints[] = {
      [&] { w->Print_Chart_Click(); },     [&] { w->Print_Aspect_Page(0); },  [&] { w->Print_Aspect_Page(1); },
      [&] { w->Print_Aspect_Page(2); },    [&] { w->Print_Aspect_Page(3); },  [&] { w->Print_Midpoints_Click(); },
      [&] { w->Print_Lots_Click(); },      [&] { w->Print_Strength_Click(); }, [&] { w->Print_Ephemeris_Click(); }};
  int i = 0;
  for (const auto& print : prints) {
    printer.Clear();
    printer.jobs_begun = printer.jobs_ended = 0;
    print();
    EXPECT_EQ(printer.jobs_begun, 1) << i;
    EXPECT_EQ(printer.jobs_ended, 1) << i;
    EXPECT_NE(printer.Find_Text(QString::fromStdString(title)), nullptr) << i << " " << title;
    ++i;
  }
}

TEST_F(CycleTwoWindowTest, ACancelledPlaceOrAClickWithoutAnAspectChangesNothing) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  Plot_Saturn(*w, 2026);
  int offset = 0;
  const double x = Next_Aspect(2026, offset);
  // Cancelled before any chart: nothing shown, nothing written.
  w->Choose_Place = [&v] { v.Person_1.PlaceName = "Тула"; };
  const TInData before = v.Person_1;
  Click_Moment(*w, x);
  EXPECT_FALSE(w->Return_Computed);
  EXPECT_EQ(v.Person_1.PlaceName, before.PlaceName);
  EXPECT_EQ(v.Person_1.DayNumber, before.DayNumber);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(sys_ + "InputData.dat")));
  EXPECT_EQ(w->ListBox3->count(), 0);
  EXPECT_TRUE(w->Print_Chart->isEnabled());  // the 2-year plot was clicked
  EXPECT_FALSE(w->Karta->isEnabled());

  // A chart found, then a later search cancelled: the chart, its record,
  // its list and InputData.dat stay.
  Accept_Novosibirsk(*w, false);
  Click_Moment(*w, x);
  ASSERT_TRUE(w->Return_Computed);
  const TInData shown = v.Person_1;
  const std::string written = Read_Bytes(sys_ + "InputData.dat");
  EXPECT_EQ(static_cast<unsigned char>(written[87]), 0xC7);  // "З"
  int other = 0;
  const double next = Next_Aspect(Day_To_Date(x).Year + 2, other);
  w->Choose_Place = [] {};
  Click_Moment(*w, next);
  EXPECT_EQ(v.Person_1.DayNumber, shown.DayNumber);
  EXPECT_EQ(v.Person_1.DateText, shown.DateText);
  EXPECT_EQ(Read_Bytes(sys_ + "InputData.dat"), written);
  EXPECT_EQ(w->Chart_Aspect, offset);
  EXPECT_EQ(w->ListBox3->item(0)->text().toStdString(), Aspect_Word(offset));

  // A day on which Saturn stands in no aspect to its natal position.
  const double natal = v.Points_2[kSaturn - 1].Longitude;
  double quiet = 0;
  for (double d = Date_To_Day(1, 1, 2030, 0, 0, 0);; d += 1.0) {
    double lon = 0, speed = 0;
    ASSERT_TRUE(Point_Longitude(kSaturn, d, lon, speed));
    int a = 0;
    bool near = Click_Aspect(natal, lon, a);
    for (const int o : kClickOffsets) near = near || std::fabs(Reduced_Difference(lon, natal + o)) < 2.0;
    if (!near) {
      quiet = d;
      break;
    }
  }
  messages_->Clear();
  Click_Moment(*w, quiet);
  EXPECT_TRUE(messages_->Contains(QStringLiteral("   Аспекта в этой точке нет   ")));
  EXPECT_EQ(v.Person_1.DayNumber, shown.DayNumber);
}

TEST_F(CycleTwoWindowTest, PrintsWaitForAChartAndHelpButtonsOpenTheirTopics) {
  auto w = Open();
  TRecordingPrinter printer;
  w->Print_Chart_Click();
  w->Print_Aspect_Page(0);
  w->Print_Ephemeris_Click();
  w->Print_Midpoints_Click();
  EXPECT_EQ(printer.jobs_begun, 0);
  std::vector<int> topics;
  for (const auto& [button, topic] : w->Page_Help) topics.push_back(topic);
  std::sort(topics.begin(), topics.end());
  EXPECT_EQ(topics, (std::vector<int>{320, 330, 670, 680, 680, 680, 680, 700, 720, 740, 850}));
  // The captions as the fast-body window has them; a white window.
  struct Case {
    QPushButton* button;
    const char* text;
  } const cases[] = {
      {w->Print_Chart, "  Печать"},     {w->Aspect_Print[2], "  Печать "}, {w->Interpreter, "Интерпретатор"},
      {w->Help, " Помощь"},             {w->Minor_Print[3], "Печать"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.button->text(), QString::fromUtf8(c.text)) << c.text;
  for (const auto& [button, topic] : w->Page_Help) {
    const bool bare = topic == 700 || topic == 320 || topic == 330;
    const QString expected = topic == 670 ? QStringLiteral(" Помощь")
                             : bare        ? QStringLiteral("Помощь")
                                           : QStringLiteral("  Помощь");
    if (topic != 740) EXPECT_EQ(button->text(), expected) << topic;
  }
  EXPECT_EQ(w->palette().color(QPalette::Window), QColor(Qt::white));
}

TEST_F(CycleTwoWindowTest, Screenshots) {
  auto w = Open();
  Plot_Saturn(*w, 2026);
  int offset = 0;
  const double x = Next_Aspect(2026, offset);
  Accept_Novosibirsk(*w, false);
  Click_Moment(*w, x);
  ASSERT_TRUE(w->Return_Computed);
  w->Aspect_Cross_Click();
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  for (const QSize size : {QSize(1024, 740), QSize(1280, 990)}) {
    w->resize(size);
    QApplication::processEvents();
    for (int tab = 0; tab < 3; ++tab) {
      w->Notebook1->setCurrentIndex(0);
      w->TabbedNotebook1->setCurrentIndex(tab);
      QApplication::processEvents();
      const QImage image = w->grab().toImage();
      EXPECT_EQ(image.size(), w->size());
      if (!shots.isEmpty()) image.save(shots + QStringLiteral("/cycletwo_%1_tab%2.png").arg(size.width()).arg(tab));
    }
    for (int page : {1, 3, 4}) {
      w->Notebook1->setCurrentIndex(page);
      QApplication::processEvents();
      if (!shots.isEmpty())
        w->grab().toImage().save(shots + QStringLiteral("/cycletwo_%1_page%2.png").arg(size.width()).arg(page));
    }
  }
}

// The 2-year plot's last year label stands at 11 columns and 60 pixels,
// near the right edge; on a page too narrow for it there it is moved left,
// whole, down to the narrowest page.
TEST(CycleTwoPlots, TheLastYearLabelIsWholeAtAnyWidth) {
  Test_App();
  const QRect alone = plot_labels::Label_Alone(QStringLiteral("2027"));
  ASSERT_FALSE(alone.isNull());
  for (const int width : {200, 360, 560, 760, 1100}) {
    SCOPED_TRACE(width);
    QImage plot(width, 400, QImage::Format_RGB32);
    plot.fill(Qt::white);
    TCanvas c(plot);
    Draw_Motion_2_Years(kSaturn, 100.0, 4, 2026, TMotionCurve{}, c, width, 400);
    const QRect last = plot_labels::Last_Label(plot);
    EXPECT_EQ(last.size(), alone.size());
    EXPECT_LT(last.right(), width - 4);
    // Where it fits it keeps its place.
    const int place = 11 * static_cast<int>(std::nearbyint((width - kGraphMargin) / 12.0)) + 60;
    if (place + alone.width() / 2 + 4 < width) EXPECT_LE(std::abs(last.center().x() - place), 2);
  }
}

// The window's frame as its program gives it: the colour, the close box, the
// blanks between the date and the time of the caption.
TEST(CycleTwoFrame, FrameOfTheWindow) {
  const TReturnWindowConfig c = Cycle_Two_Window_Config();
  EXPECT_EQ(c.frame.colour, std::optional<TColor>(Color_White));
  EXPECT_TRUE(c.frame.close_box);
  EXPECT_EQ(c.caption_time_separator, QStringLiteral("  "));
}

}  // namespace
