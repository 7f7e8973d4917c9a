// The relocation window end to end on a temporary main folder: both charts at
// start-up, the place choice accepted and cancelled, the relocated houses
// against the ephemeris, saving, the report and the print buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <swephexp.h>

#include "natal_window_support.h"
#include "printer.h"
#include "reloc_fixture.h"
#include "natal_moment.h"
#include "reloc_window.h"
#include "season_forms.h"

using namespace reloc_test;

using namespace natal_window_test;

namespace {

class RelocWindowTest : public TMainFolder {
 protected:
  void SetUp() override {
    TMainFolder::SetUp();
    if (HasFatalFailure()) return;
    // Yekaterinburg, zone 5, summer time.
    TZ_RelocForm::Set_Place_Chooser([this](TInData& record, QWidget*) {
      ++place_calls_;
      if (!accept_) {
        record.PlaceName = "Отменено";  // what a window may leave behind
        return false;
      }
      record.PlaceName = "Екатеринбург";
      record.Coords = Place(60, 36, true, 56, 50, true);
      record.ZoneText = zone_;
      return true;
    });
    TZ_RelocForm::Set_Season_Chooser([this](QWidget*) { return summer_; });
  }
  void TearDown() override {
    TZ_RelocForm::Set_Place_Chooser({});
    TZ_RelocForm::Set_Season_Chooser({});
    TMainFolder::TearDown();
  }
  std::unique_ptr<TZ_RelocForm> Open() { return Open_Window<TZ_RelocForm>(); }
  bool accept_ = true;
  bool summer_ = true;
  std::string zone_ = "5";
  int place_calls_ = 0;
};

}  // namespace

TEST_F(RelocWindowTest, StartShowsTheNatalChartInBothSlotsAndRefusesTheAnalysis) {
  auto w = Open();
  ASSERT_TRUE(w->Person_Ready());
  const TMainvar7& v = Mainvar7();
  EXPECT_EQ(v.Settings_File, sys_ + "Set_Relo.dat");
  EXPECT_EQ(v.Texts_File, main_ + "Texts\\Reloc.txt");
  EXPECT_EQ(w->windowTitle(), QStringLiteral("  Натальный гороскоп     Иванова Анна                          15.06.1990  12:30:00   Москва                   "));
  for (int e : {0, 1, 9, 31, 40}) EXPECT_DOUBLE_EQ(v.Points_1[e].Longitude, v.Points_2[e].Longitude) << e;
  EXPECT_EQ(w->Wheel_Visible, 0);
  EXPECT_EQ(w->SpinEdit[0], nullptr);
  EXPECT_TRUE(w->BitBtn28->isHidden());
  w->BitBtn7Click();
  EXPECT_TRUE(messages_->Contains(QStringLiteral(" Не рассчитан гороскоп релокации (выберите место)")));
  EXPECT_TRUE(launches_->launches.empty());
}

TEST_F(RelocWindowTest, AnAcceptedPlaceRecastsTheHousesAtTheSameMoment) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  v.Settings.House_System = 0;
  w->Choose_Place_Click();
  ASSERT_TRUE(messages_->messages.empty()) << messages_->messages.front().text.toStdString();
  // 08:30 UT read in zone 5 with the summer hour: 14:30 local, the same day.
  EXPECT_EQ(v.Person_1.LocalHour, 14);
  EXPECT_EQ(v.Person_1.LocalMinute, 30);
  EXPECT_EQ(v.Person_1.LocalDay, 15);
  EXPECT_EQ(v.Person_1.SeasonFlag, std::string(kSummerFlag));
  EXPECT_DOUBLE_EQ(v.Person_1.DayNumber, v.Person_3.DayNumber);
  EXPECT_EQ(w->windowTitle(),
            QStringLiteral("  Гороскоп релокации имеет дату и время GMT   15.6.1990  8:30:0   Екатеринбург"));
  // The planets stay; the ascendant and MC are those of the new place.
  for (int e = 0; e < 12; ++e) EXPECT_DOUBLE_EQ(v.Points_1[e].Longitude, v.Points_2[e].Longitude) << e;
  double cusps[13] = {}, ascmc[10] = {};
  swe_set_ephe_path(const_cast<char*>(ORVALIS_EPHE_DIR));
  swe_houses(v.Person_3.DayNumber + 2415020.0, 56.0 + 50.0 / 60.0, 60.0 + 36.0 / 60.0, 'P', cusps, ascmc);
  // The chart takes the sidereal time to the whole second of time (15
  // seconds of arc), which moves the angles by up to about 0.005 degree.
  EXPECT_NEAR(v.Cusps_1[1], ascmc[0], 0.01);
  EXPECT_NEAR(v.Cusps_1[10], ascmc[1], 0.01);
  EXPECT_GT(std::fabs(v.Cusps_1[1] - v.Cusps_2[1]), 10.0);
  EXPECT_EQ(w->Wheel_Visible, 1);
  EXPECT_TRUE(w->BitBtn39->isEnabled());
  // Winter time at a zone of 3 hours: 11:30.
  summer_ = false;
  zone_ = "3";
  w->Choose_Place_Click();
  EXPECT_EQ(v.Person_1.LocalHour, 11);
  EXPECT_EQ(v.Person_1.SeasonFlag, std::string(kStandardFlag));
}

// The window's own season question names the place of the relocation.
TEST_F(RelocWindowTest, TheSeasonQuestionNamesTheRelocation) {
  auto w = Open();
  TZ_RelocForm::Set_Season_Chooser({});
  QStringList asked;
  QTimer::singleShot(0, [&asked] {
    auto* d = qobject_cast<TZima_Leto_Form*>(QApplication::activeModalWidget());
    if (!d) return;
    for (const QLabel* l : d->findChildren<QLabel*>()) asked << l->text();
    d->Summer_Button()->setChecked(true);
    d->Continue_Button()->click();
  });
  w->Choose_Place_Click();
  EXPECT_TRUE(asked.contains(QStringLiteral("Укажите, зимнее или летнее время действовало")));
  EXPECT_TRUE(asked.contains(QStringLiteral("в это время в новом месте релокации "))) << asked.join(u'|').toStdString();
  EXPECT_FALSE(asked.contains(QStringLiteral("в это время в новом месте транзитов ")));
  EXPECT_EQ(Mainvar7().Person_1.SeasonFlag, std::string(kSummerFlag));
}

TEST_F(RelocWindowTest, ACancelledPlaceKeepsThePersonAndAllowsTheAnalysis) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  const TInData before = v.Person_1;
  accept_ = false;
  w->Choose_Place_Click();
  EXPECT_EQ(v.Person_1.PlaceName, before.PlaceName);
  EXPECT_EQ(v.Person_1.ZoneText, before.ZoneText);
  EXPECT_EQ(v.Person_1.SeasonFlag, before.SeasonFlag);
  EXPECT_EQ(v.Archive_Chosen, 1);
  // Nothing moved: the report holds the fixed lines and is opened.
  w->BitBtn7Click();
  std::string fixed;
  ASSERT_TRUE(Utf8_To_Cp1251("обстоятельства Вашей жизни практически не изменятся.", fixed));
  EXPECT_NE(Read_Bytes(main_ + "Texts/Reloc.txt").find(fixed), std::string::npos);
  EXPECT_FALSE(launches_->launches.empty());
  // A zone that is no number is refused naming the field.
  accept_ = true;
  zone_ = "5ч";
  messages_->Clear();
  w->Choose_Place_Click();
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Пояс")));
  EXPECT_EQ(v.Person_1.PlaceName, before.PlaceName);
}

TEST_F(RelocWindowTest, SaveWritesTheLocalMomentZeroFilled) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  const struct {
    int d, mo, y, h, mi, s;
    const char* date;
    const char* time;
  } cases[] = {{5, 3, 1970, 7, 5, 0, "05.03.1970", "07:05:00"}, {31, 12, 999, 23, 59, 59, "31.12.0999", "23:59:59"}};
  for (const auto& c : cases) {
    v.Person_1.LocalDay = c.d;
    v.Person_1.LocalMonth = c.mo;
    v.Person_1.LocalYear = c.y;
    v.Person_1.LocalHour = c.h;
    v.Person_1.LocalMinute = c.mi;
    v.Person_1.LocalSecond = c.s;
    w->Save_Click();
    EXPECT_EQ(v.Person_1.DateText, c.date);
    EXPECT_EQ(v.Person_1.TimeText, c.time);
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("  Гороскоп релокации   Иванова Анна   ")));
  }
  EXPECT_EQ(launches_->launches.size(), 2u);
}

// A person filed in Moscow with the summer hour, relocated: the local time
// on the new clocks is the same moment to the second (a day number a hair
// below a whole minute once read as hh:mm:59), and "Сохранить" writes it so
// for the companion.
TEST_F(RelocWindowTest, TheRelocatedMomentIsShownAndSavedToTheSecond) {
  struct TCase {
    int hour, minute, second;  // born at Moscow, 15.06.1990, zone 3 with the summer hour
    const char* zone;          // of the new place
    bool summer;
    const char* date;          // on the new place's clocks
    const char* time;
  };
  const TCase cases[] = {
      {0, 0, 0, "5", true, "15.06.1990", "02:00:00"},     {0, 42, 0, "-5", true, "14.06.1990", "16:42:00"},
      {0, 7, 0, "2", false, "14.06.1990", "22:07:00"},    {0, 49, 0, "5.5", false, "15.06.1990", "02:19:00"},
      {12, 30, 59, "5", true, "15.06.1990", "14:30:59"},  // a real 59th second stays
  };
  for (const TCase& c : cases) {
    TInData born = Known_Person();
    born.TimeText = Two_Digits(c.hour) + ":" + Two_Digits(c.minute) + ":" + Two_Digits(c.second);
    born.DayNumber = Date_To_Day(15, 6, 1990, c.hour, c.minute, c.second) - 4.0 / 24.0;
    Write_Bytes(sys_ + "Client.dat", Person_Line(born) + "\r\n");
    auto w = Open();
    zone_ = c.zone;
    summer_ = c.summer;
    w->Choose_Place_Click();
    const TInData& p = Mainvar7().Person_1;
    EXPECT_EQ(Moment_Time_Text({p.LocalDay, p.LocalMonth, p.LocalYear, p.LocalHour, p.LocalMinute, p.LocalSecond}),
              c.time)
        << born.TimeText << " " << c.zone;
    w->Save_Click();
    const std::string line = Read_Bytes(sys_ + "InputData.dat");
    ASSERT_GT(line.size(), 56u);
    EXPECT_EQ(line.substr(36, 10) + " " + line.substr(47, 8), std::string(c.date) + " " + c.time)
        << born.TimeText << " " << c.zone;
  }
}

// The relocation's own look: plain "Печать" and "Помощь" on the lot,
// lot-formula and house-strength tabs, a star grid 149 pixels high.
TEST_F(RelocWindowTest, TabButtonsAndStarGridOfTheRelocation) {
  auto w = Open();
  for (const QStringList& tab : Minor_Tab_Buttons(*w))
    EXPECT_EQ(tab, (QStringList{QStringLiteral("Печать"), QStringLiteral("Помощь")}));
  EXPECT_EQ(w->DrawGrid4->maximumHeight(), 149);
  EXPECT_EQ(w->DrawGrid4->minimumHeight(), 149);
  // "Рассчитать..." of this window leaves the font.
  const QFont before = w->font();
  w->Choose_Place_Click();
  EXPECT_EQ(w->font(), before);
}

TEST_F(RelocWindowTest, EveryPrintButtonPrintsOnePage) {
  auto w = Open();
  w->Choose_Place_Click();
  TRecordingPrinter printer;
  EXPECT_EQ(Print_Jobs_Of_Each_Button(*w, printer), std::vector<int>(9, 1));
  printer.Clear();
  w->BitBtn39Click();
  EXPECT_NE(printer.Find_Text(QStringLiteral("ГОРОСКОП РЕЛОКАЦИИ")), nullptr);
}

TEST_F(RelocWindowTest, ScreenshotOfTheRunningWindow) {
  auto w = Open();
  w->resize(1000, 720);
  w->Choose_Place_Click();
  QApplication::processEvents();
  EXPECT_TRUE(w->grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/placechart_wheel.png")));
}
