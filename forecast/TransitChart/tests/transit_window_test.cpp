// The transit chart window end to end on a temporary main folder: start-up
// with the natal chart, the place window on a copy, the calculation, the
// refusal of bad inputs, the time steps and the views they redraw, and the
// print buttons on the recording printer.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QDialog>
#include <cstdio>

#include "chart_test_support.h"
#include "draw_grid.h"
#include "help.h"
#include "houseless_charts.h"
#include "houses.h"
#include "natal_moment.h"
#include "grid_cells.h"
#include "panel_widgets.h"
#include "printer.h"
#include "program_fixture.h"
#include "transit_moment.h"
#include "transit_window.h"

namespace {

using chart_test::Arc_Diff;
using chart_test::Swe_Longitude;

class TransitWindowTest : public program_test::TProgramFolderTest {
 protected:
  TransitWindowTest() : TProgramFolderTest({"TEXTS"}, {"Set_trancha.dat"}) {}
  void SetUp() override {
    TProgramFolderTest::SetUp();
    help_ = std::make_unique<THelpRecorder>();
  }
  void TearDown() override {
    help_.reset();
    TProgramFolderTest::TearDown();
  }

  // The window shown (start-up runs at the first showing); the place window
  // replaced by a choice of Novosibirsk, or by a cancel when `accept` is
  // false. `offered` keeps the record the place window was given.
  std::unique_ptr<TZ_TransitChartForm> Open() {
    auto w = std::make_unique<TZ_TransitChartForm>();
    w->Choose_Place = [this](TInData& record) {
      offered_ = record;
      ++place_calls_;
      if (!accept_) {
        record.PlaceName = "Испорчено";
        return false;
      }
      record.PlaceName = place_name_;
      record.Coords = chart_test::Place(82, 56, true, 55, 2, true);
      record.ZoneText = zone_text_;
      record.ZoneHours = 7;
      return true;
    };
    w->show();
    return w;
  }
  static void Put(TZ_TransitChartForm& w, const TCalendarMoment& m) {
    const int values[6] = {m.Day, m.Month, m.Year, m.Hour, m.Minute, m.Second};
    for (int i = 0; i < 6; ++i) w.SpinEdit[static_cast<std::size_t>(i)]->Set_Text(QString::number(values[i]));
  }
  static QString Inputs(const TZ_TransitChartForm& w) {
    QStringList parts;
    for (const TSpinEdit* e : w.SpinEdit) parts << e->Text();
    return parts.join(u' ');
  }
  // Opened, a city chosen and the transits of a moment computed.
  std::unique_ptr<TZ_TransitChartForm> Computed(const TCalendarMoment& m, bool summer = false) {
    auto w = Open();
    w->BitBtn8Click();
    Put(*w, m);
    (summer ? w->Summer : w->Winter)->setChecked(true);
    w->BitBtn6Click();
    return w;
  }
  static int Dark_Pixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3)
        if (qGray(image.pixel(x, y)) < 200) ++dark;
    return dark;
  }
  static QString Texts(const TCellContent& c) {
    QString all;
    for (const auto& t : c.texts) all += t.text;
    return all;
  }

  std::unique_ptr<THelpRecorder> help_;
  bool accept_ = true;
  std::string place_name_ = "Новосибирск";
  std::string zone_text_ = "7";
  TInData offered_;
  int place_calls_ = 0;
};

TEST_F(TransitWindowTest, StartUpComputesTheNatalChartAndWaitsForACity) {
  auto w = Open();
  const TMainvar7& v = Mainvar7();
  ASSERT_TRUE(w->Person_Ready());
  // The caption keeps the blanks that pad the birth record's fields.
  EXPECT_EQ(w->windowTitle(), QStringLiteral("   Транзитная карта   Иванова Анна                          Москва     "
                                             "                 15.06.1990  12:30:00"));
  EXPECT_EQ(w->Status_Panels[0]->text(), QStringLiteral("  Имя:  Иванова Анна"));
  EXPECT_TRUE(w->Status_Panels[2]->text().startsWith(QStringLiteral(" Дома:  ")));
  EXPECT_EQ(w->Label7->text(), QStringLiteral("Город не выбран"));
  EXPECT_EQ(w->TabbedNotebook2->currentIndex(), TZ_TransitChartForm::Tab_Natal);
  EXPECT_EQ(w->View_State, 1);
  // The natal chart of the person in slot 2, its record a copy of Person_1.
  EXPECT_EQ(QString::fromStdString(v.Person_2.PersonName).trimmed(), QStringLiteral("Иванова Анна"));
  EXPECT_NEAR(Arc_Diff(v.Points_2[0].Longitude, Swe_Longitude(SE_SUN, v.Person_2.DayNumber)), 0.0, 1e-7);
  // Today's date in the inputs, seconds 0.
  const QDate today = QDate::currentDate();
  EXPECT_EQ(w->SpinEdit[0]->Text(), QString::number(today.day()));
  EXPECT_EQ(w->SpinEdit[2]->Text(), QString::number(today.year()));
  EXPECT_EQ(w->SpinEdit[5]->Text(), QStringLiteral("0"));
  // The buttons that need transits are off; every wheel is white.
  for (QPushButton* b : {w->BitBtn4, w->BitBtn39, w->BitBtn12, w->BitBtn3, w->BitBtn5, w->BitBtn18, w->BitBtn19})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  for (int tab = 0; tab < 3; ++tab) {
    w->TabbedNotebook2->setCurrentIndex(tab);
    EXPECT_EQ(Dark_Pixels(w->Images[static_cast<std::size_t>(tab)]->Bitmap()), 0) << tab;
  }

  // "Рассчитать..." without a city: the box only; no print, no grid.
  TRecordingPrinter printer;
  w->BitBtn6Click();
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_EQ(messages_->messages[0].text, QStringLiteral("   Не выбран город   "));
  EXPECT_FALSE(w->Transit_Computed());
  w->BitBtn39Click();
  w->BitBtn15Click();
  w->Notebook1->setCurrentIndex(TZ_TransitChartForm::Page_Aspects);
  w->BitBtn5Click();
  EXPECT_EQ(printer.jobs_begun, 0);
  EXPECT_EQ(messages_->messages.size(), 1u);
  // The grids show their heads only.
  const QImage cross_before = w->Aspect_Grids[2]->Render();
  w->BitBtn8Click();
  w->BitBtn6Click();
  ASSERT_TRUE(w->Transit_Computed());
  QApplication::processEvents();
  EXPECT_NE(w->Aspect_Grids[2]->Render(), cross_before);
}

TEST_F(TransitWindowTest, ThePlaceWindowWorksOnACopy) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  const TInData before = v.Person_1;
  Put(*w, {31, 12, 2024, 23, 10, 5});
  // Cancelled: nothing changes, not even the moment of the record.
  accept_ = false;
  w->BitBtn8Click();
  EXPECT_EQ(place_calls_, 1);
  // The window was offered the entered local moment (it picks the city's
  // zone by that date).
  EXPECT_EQ(offered_.DateText, "31.12.2024");
  EXPECT_EQ(offered_.TimeText, "23:10:05");
  EXPECT_FALSE(w->City_Chosen);
  EXPECT_EQ(w->Label7->text(), QStringLiteral("Город не выбран"));
  EXPECT_EQ(v.Person_1.PlaceName, before.PlaceName);
  EXPECT_EQ(v.Person_1.DateText, before.DateText);
  EXPECT_EQ(v.Person_1.LocalYear, before.LocalYear);

  accept_ = true;
  w->BitBtn8Click();
  EXPECT_TRUE(w->City_Chosen);
  EXPECT_EQ(w->Label7->text(), QStringLiteral("Новосибирск"));
  EXPECT_EQ(v.Person_1.PlaceName, "Новосибирск");
  EXPECT_EQ(v.Person_1.LocalYear, 2024);

  // A later cancel keeps the city chosen earlier.
  accept_ = false;
  w->BitBtn8Click();
  EXPECT_TRUE(w->City_Chosen);
  EXPECT_EQ(w->Label7->text(), QStringLiteral("Новосибирск"));
  EXPECT_EQ(v.Person_1.PlaceName, "Новосибирск");
  // The natal record is never the place window's.
  EXPECT_EQ(QString::fromStdString(v.Person_2.PlaceName).trimmed(), QStringLiteral("Москва"));
}

TEST_F(TransitWindowTest, CalculationShowsTheTransitsInsideTheNatalChart) {
  auto w = Computed({13, 12, 2026, 21, 40, 0});
  const TMainvar7& v = Mainvar7();
  ASSERT_TRUE(w->Transit_Computed()) << messages_->messages.size();
  const TInData& t = v.Person_1;
  EXPECT_EQ(t.PersonName, "ТРАНЗИТЫ на:        ");
  EXPECT_EQ(t.DateText, "13.12.2026");
  EXPECT_EQ(t.TimeText, "21:40:00");
  EXPECT_EQ(t.SeasonFlag, "З");
  EXPECT_EQ(t.DateText2, "13.12.2026");
  EXPECT_EQ(t.TimeText2, "14:40:00");
  EXPECT_DOUBLE_EQ(t.ZoneHours, 7.0);
  EXPECT_EQ(v.Summer_Time, 0);
  EXPECT_NEAR(Arc_Diff(v.Points_1[1].Longitude, Swe_Longitude(SE_MOON, t.DayNumber)), 0.0, 1e-7);
  EXPECT_NEAR(t.DayNumber, chart_test::Day_Number(13, 12, 2026, 14.0 + 40.0 / 60), 1e-9);
  // The natal chart stays the person's.
  EXPECT_EQ(QString::fromStdString(v.Person_2.PersonName).trimmed(), QStringLiteral("Иванова Анна"));
  EXPECT_NEAR(Arc_Diff(v.Points_2[0].Longitude, Swe_Longitude(SE_SUN, v.Person_2.DayNumber)), 0.0, 1e-7);
  // The caption keeps the birth data; the label names the city.
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("Иванова Анна")));
  EXPECT_EQ(w->Label7->text(), QStringLiteral("Новосибирск"));
  // The double wheel is shown and drawn; every button works now.
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_TransitChartForm::Page_Karts);
  EXPECT_EQ(w->TabbedNotebook2->currentIndex(), TZ_TransitChartForm::Tab_Natal_Transit);
  EXPECT_GT(Dark_Pixels(w->Images[1]->Bitmap()), 200);
  for (QPushButton* b : {w->BitBtn4, w->BitBtn39, w->BitBtn12, w->BitBtn3, w->BitBtn5, w->BitBtn18, w->BitBtn19})
    EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
  // The calculation leaves View_State alone.
  EXPECT_EQ(w->View_State, 1);

  // Summer time: the same entered moment is one hour earlier in UT.
  const double winter = t.DayNumber;
  w->Summer->setChecked(true);
  w->BitBtn6Click();
  EXPECT_EQ(v.Person_1.SeasonFlag, "Л");
  EXPECT_EQ(v.Summer_Time, 1);
  EXPECT_NEAR(winter - v.Person_1.DayNumber, 1.0 / 24, 1e-9);
}

// A person born beyond the polar circle, whose natal chart the window casts
// twice at its opening and again at each calculation: one box about the
// houses for each click, the transits cast at Moscow.
TEST_F(TransitWindowTest, ABirthWithoutHousesShowsOneBoxPerClick) {
  Put_Client(houseless::Murmansk_1990_Person());
  const program_test::TBoxCounts one_box = program_test::One_Box(kHighLatitudeMessage);
  auto w = Open();
  ASSERT_TRUE(w->Person_Ready());
  EXPECT_EQ(Boxes_Of_The_Action(), one_box) << "opening";
  w->Choose_Place = [](TInData& record) {
    const TInData moscow = chart_test::Moscow_1990_Person();
    record.PlaceName = moscow.PlaceName;
    record.Coords = moscow.Coords;
    record.ZoneText = moscow.ZoneText;
    record.ZoneHours = 3;
    return true;
  };
  w->BitBtn8Click();
  EXPECT_EQ(Boxes_Of_The_Action(), program_test::TBoxCounts{}) << "the city chosen";
  Put(*w, {13, 12, 2026, 21, 40, 0});
  w->BitBtn6Click();
  ASSERT_TRUE(w->Transit_Computed());
  EXPECT_EQ(Boxes_Of_The_Action(), one_box) << "calculation";
  // A step casts the transits only, at Moscow.
  w->BitBtn18Click();
  EXPECT_EQ(Boxes_Of_The_Action(), program_test::TBoxCounts{}) << "step";
}

TEST_F(TransitWindowTest, BadInputsAreRefusedNamingTheField) {
  const struct {
    int field;
    const char* text;
    const char* message;
  } cases[] = {
      {0, "1x", "Поле \"День\": \"1x\" не является целым числом"},
      {1, "", "Поле \"Месяц\": \"\" не является целым числом"},
      {2, "2024.5", "Поле \"Год\""},
      {2, "2201", "Поле \"Год\": 2201 вне пределов 1600..2200"},
      {2, "1599", "Поле \"Год\": 1599 вне пределов 1600..2200"},
      {3, "24", "Поле \"Час\": 24 вне пределов 0..23"},
      {4, "-1", "Поле \"Мин\": -1 вне пределов 0..59"},
      {5, "6O", "Поле \"Сек\""},
  };
  auto w = Computed({10, 1, 2025, 12, 0, 0});
  ASSERT_TRUE(w->Transit_Computed());
  const TMainvar7& v = Mainvar7();
  const double x = v.Person_1.DayNumber;
  for (const auto& c : cases) {
    for (void (TZ_TransitChartForm::*click)() :
         {&TZ_TransitChartForm::BitBtn6Click, &TZ_TransitChartForm::BitBtn8Click, &TZ_TransitChartForm::BitBtn18Click}) {
      Put(*w, {10, 1, 2025, 12, 0, 0});
      w->SpinEdit[static_cast<std::size_t>(c.field)]->Set_Text(QString::fromUtf8(c.text));
      messages_->Clear();
      const int calls = place_calls_;
      ((*w).*click)();
      ASSERT_EQ(messages_->messages.size(), 1u) << c.text;
      EXPECT_TRUE(messages_->messages[0].text.contains(QString::fromUtf8(c.message)))
          << messages_->messages[0].text.toStdString();
      EXPECT_EQ(place_calls_, calls) << c.text;
      EXPECT_EQ(v.Person_1.DayNumber, x) << c.text;
      EXPECT_EQ(v.Person_1.DateText, "10.01.2025") << c.text;
    }
  }
  // A day the month does not have: the day field, with the whole date.
  for (const TCalendarMoment& m : {TCalendarMoment{31, 2, 2025, 12, 0, 0}, TCalendarMoment{29, 2, 2100, 0, 0, 0},
                                   TCalendarMoment{31, 4, 2025, 0, 0, 0}}) {
    Put(*w, m);
    messages_->Clear();
    w->BitBtn6Click();
    ASSERT_EQ(messages_->messages.size(), 1u);
    EXPECT_TRUE(messages_->messages[0].text.contains(QStringLiteral("Поле \"День\": даты %1 не существует")
                                                         .arg(QString::fromStdString(Moment_Date_Text(m)))))
        << messages_->messages[0].text.toStdString();
    EXPECT_EQ(v.Person_1.DayNumber, x);
  }
  // 29.02 of a leap year is a date.
  Put(*w, {29, 2, 2024, 12, 0, 0});
  messages_->Clear();
  w->BitBtn6Click();
  EXPECT_TRUE(messages_->messages.empty());
  EXPECT_EQ(v.Person_1.DateText, "29.02.2024");
}

TEST_F(TransitWindowTest, TimeStepsMoveTheMomentAndRedrawTheViewShown) {
  auto w = Computed({31, 12, 2025, 23, 55, 0});
  ASSERT_TRUE(w->Transit_Computed());
  const TMainvar7& v = Mainvar7();
  // Across midnight and the year: 23:55 + 10 minutes.
  w->RadioGroup2->button(1)->setChecked(true);
  w->BitBtn18Click();
  EXPECT_EQ(Inputs(*w), QStringLiteral("1 1 2026 0 5 0"));
  EXPECT_EQ(v.Person_1.DateText, "01.01.2026");
  EXPECT_EQ(v.Person_1.TimeText, "00:05:00");
  EXPECT_EQ(v.Person_1.TimeText2, "17:05:00");
  EXPECT_NEAR(v.Person_1.DayNumber, chart_test::Day_Number(31, 12, 2025, 17.0 + 5.0 / 60), 1e-7);
  EXPECT_NEAR(Arc_Diff(v.Points_1[1].Longitude, Swe_Longitude(SE_MOON, v.Person_1.DayNumber)), 0.0, 1e-7);
  // View 1: the transit wheel is shown and drawn.
  EXPECT_EQ(w->TabbedNotebook2->currentIndex(), TZ_TransitChartForm::Tab_Transit);
  EXPECT_GT(Dark_Pixels(w->Images[0]->Bitmap()), 200);

  // 1 January 00:00 - 6 hours; the ephemeris view stays on its page.
  Put(*w, {1, 1, 2026, 0, 0, 0});
  w->RadioGroup2->button(4)->setChecked(true);
  w->BitBtn12Click();
  EXPECT_EQ(w->View_State, 4);
  w->BitBtn19Click();
  EXPECT_EQ(Inputs(*w), QStringLiteral("31 12 2025 18 0 0"));
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_TransitChartForm::Page_Ephemeris);

  // An aspect tab: the step shows that tab.
  w->BitBtn3Click();
  w->TabbedNotebook1->setCurrentIndex(3);
  EXPECT_EQ(w->View_State, 8);
  w->BitBtn4Click();
  w->View_State = 8;
  w->BitBtn18Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_TransitChartForm::Page_Aspects);
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 3);

  // The end of the years: 31.12.2200 12:00 + 12 hours is refused, nothing moves.
  Put(*w, {31, 12, 2200, 12, 0, 0});
  w->RadioGroup2->button(5)->setChecked(true);
  const double x = v.Person_1.DayNumber;
  messages_->Clear();
  w->BitBtn18Click();
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_TRUE(messages_->messages[0].text.contains(QStringLiteral("01.01.2201")));
  EXPECT_TRUE(messages_->messages[0].text.contains(QStringLiteral("1600..2200")));
  EXPECT_EQ(Inputs(*w), QStringLiteral("31 12 2200 12 0 0"));
  EXPECT_EQ(v.Person_1.DayNumber, x);
  // 11:59 + 12 hours stays within the year and is taken.
  Put(*w, {31, 12, 2200, 11, 59, 0});
  w->BitBtn18Click();
  EXPECT_EQ(Inputs(*w), QStringLiteral("31 12 2200 23 59 0"));
}

TEST_F(TransitWindowTest, StepsKeepTheSeasonOfTheLastCalculation) {
  auto w = Computed({1, 7, 2025, 12, 0, 0}, true);
  const TMainvar7& v = Mainvar7();
  const double summer = v.Person_1.DayNumber;
  // The season choice changed without a new calculation: the step keeps "Л".
  w->Winter->setChecked(true);
  w->RadioGroup2->button(3)->setChecked(true);
  w->BitBtn18Click();
  EXPECT_EQ(v.Person_1.SeasonFlag, "Л");
  EXPECT_NEAR(v.Person_1.DayNumber - summer, 1.0 / 24, 1e-7);
  w->BitBtn19Click();
  EXPECT_NEAR(v.Person_1.DayNumber, summer, 1e-7);
}

TEST_F(TransitWindowTest, EveryPrintButtonPrintsItsPage) {
  auto w = Computed({13, 12, 2026, 21, 40, 0});
  ASSERT_TRUE(w->Transit_Computed());
  TRecordingPrinter printer;
  const struct {
    int page, tab;
    const char* question;
    const char* job;
  } cases[] = {
      {0, 0, "   Транзитную карту печатать?   ", "ТРАНЗИТНАЯ КАРТА"},
      {0, 1, "   Карту транзиты/радикс печатать?   ", "ТРАНЗИТНАЯ КАРТА + РАДИКС"},
      {0, 2, "   Карту радикса печатать?   ", "НАТАЛЬНЫЙ ГОРОСКОП"},
      {2, 0, "   Аспекты транзитов печатать?   ", "ТРАНЗИТНЫЕ АСПЕКТЫ"},
      {2, 1, "   Аспекты транзитов (цифры) печатать?   ", "АСПЕКТЫ ТРАНЗИТОВ"},
      {2, 2, "   Взаимные аспекты транзит/радикс печатать?   ", "ВЗАИМНЫЕ АСПЕКТЫ"},
      {2, 3, "   Взаимные аспекты транзит/радикс (цифры) печатать?   ", "ВЗАИМНЫЕ АСПЕКТЫ"},
  };
  for (const auto& c : cases) {
    w->Notebook1->setCurrentIndex(c.page);
    (c.page == 0 ? w->TabbedNotebook2 : w->TabbedNotebook1)->setCurrentIndex(c.tab);
    QPushButton* button = c.page == 0 ? w->BitBtn39 : w->BitBtn5;
    // "No" prints nothing.
    messages_->Clear();
    printer.Clear();
    messages_->Answer_Next(TMsgAnswer::No);
    button->click();
    ASSERT_EQ(messages_->messages.size(), 1u) << c.job;
    EXPECT_EQ(messages_->messages[0].text, QString::fromUtf8(c.question));
    EXPECT_TRUE(printer.records.empty()) << c.job;
    // "Yes" prints one job under its title.
    messages_->Clear();
    button->click();
    const auto begins = printer.Of(TPrintOp::Begin);
    ASSERT_EQ(begins.size(), 1u) << c.job;
    EXPECT_NE(printer.Find_Text(QString::fromUtf8(c.job)), nullptr) << c.job;
    EXPECT_GT(printer.Of(TPrintOp::Text).size(), 40u) << c.job;
    // The other page's button asks nothing and prints nothing.
    printer.Clear();
    messages_->Clear();
    (c.page == 0 ? w->BitBtn5 : w->BitBtn39)->click();
    EXPECT_TRUE(messages_->messages.empty()) << c.job;
    EXPECT_TRUE(printer.records.empty()) << c.job;
  }
  // The ephemeris page, then the stars on "Yes", as a second job.
  w->BitBtn12Click();
  printer.Clear();
  messages_->Clear();
  w->BitBtn15->click();
  EXPECT_EQ(printer.Of(TPrintOp::Begin).size(), 2u);
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Эфемериды неподвижных звезд печатать?")));
  EXPECT_NE(printer.Find_Text(QStringLiteral("Соединения транзитных планет и точек  со звездами")), nullptr);
  printer.Clear();
  messages_->Answer_Next(TMsgAnswer::No);
  w->BitBtn15->click();
  EXPECT_EQ(printer.Of(TPrintOp::Begin).size(), 1u);
  // The single chart pages name their records: the transit page the
  // transit moment, the natal page the birth data.
  w->BitBtn4Click();
  w->TabbedNotebook2->setCurrentIndex(0);
  printer.Clear();
  w->BitBtn39->click();
  bool transit_named = false;
  for (const TPrintRecord& r : printer.Of(TPrintOp::Text)) transit_named |= r.text.contains(QStringLiteral("ТРАНЗИТЫ на:"));
  EXPECT_TRUE(transit_named);
}

TEST_F(TransitWindowTest, SettingsChangeTheStatusButNotTheChartsUntilRecomputed) {
  auto w = Computed({13, 12, 2026, 21, 40, 0});
  TMainvar7& v = Mainvar7();
  // The settings dialog, closed as soon as it is shown.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) dialog->done(QDialog::Rejected);
  });
  closer.start(10);
  w->Status_Panels[2]->clear();
  w->BitBtn11Click();
  closer.stop();
  EXPECT_EQ(w->Status_Panels[2]->text(),
            QStringLiteral(" Дома: ") + QString::fromUtf8(House_System_Names[static_cast<std::size_t>(v.Settings.House_System)].data()));
  // Another house system (as the dialog may leave it): the wheels and grids
  // keep the old houses until the next step or calculation.
  const double cusp = v.Cusps_1[2];
  v.Settings.House_System = v.Settings.House_System == 1 ? 0 : 1;
  EXPECT_EQ(v.Cusps_1[2], cusp);
  w->RadioGroup2->button(0)->setChecked(true);
  w->BitBtn18Click();
  w->BitBtn19Click();
  EXPECT_GT(std::fabs(v.Cusps_1[2] - cusp), 0.01);
}

TEST_F(TransitWindowTest, HelpButtonsOpenTheirTopics) {
  Put_File(QStringLiteral("Help/480.html"), "<html></html>");
  Put_File(QStringLiteral("Help/280.html"), "<html></html>");
  auto w = Open();
  w->BitBtn2->click();
  w->BitBtn10->click();
  ASSERT_EQ(help_->opened.size(), 2u);
  EXPECT_TRUE(help_->opened[0].endsWith(QStringLiteral("480.html")));
  EXPECT_TRUE(help_->opened[1].endsWith(QStringLiteral("280.html")));
}

TEST_F(TransitWindowTest, MissingClientFileLeavesAWindowThatComputesNothing) {
  std::remove((sys_ + "Client.dat").c_str());
  auto w = Open();
  EXPECT_FALSE(w->Person_Ready());
  w->BitBtn8Click();
  messages_->Clear();
  w->BitBtn6Click();
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_TRUE(messages_->messages[0].text.contains(QStringLiteral("Нет данных клиента")));
  EXPECT_FALSE(w->Transit_Computed());
}

}  // namespace
