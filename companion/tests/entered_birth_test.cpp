// A birth entered through the person-entry window and filed by the
// companion: on a day whose offset the zone field cannot hold, or in a summer
// time that is not one hour, the filed moment is still the one the clocks of
// the place showed, by the time-zone database (read here through Qt's own
// reader of it, apart from the atlases).
#include <gtest/gtest.h>
#include <swephexp.h>

#include <QDateTime>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeZone>
#include <vector>

#include "filing.h"
#include "folder_fixture.h"
#include "mainvar7.h"
#include "message_box.h"
#include "person_entry_form.h"
#include "person_entry_place.h"
#include "test_files.h"

namespace {

using EnteredBirth = TMainFolderTest;

// Гонолулу before 08.06.1947 kept 10 h 30 min west of Greenwich (the test's
// own atlas of it). In the shipped atlases Лорд-Хау keeps +10:30 with summers
// of 30 minutes and Britain kept summers of two hours in 1941-45: on their
// days the atlas gives the clock less one hour, and the flag "Летнее время",
// ticked because the notes list summer time, gives the clock. On the day such
// a summer begins the atlas gives its offset from midnight: a birth before
// the change takes, as the notes say, the day before's offset by the zone
// arrows, with the flag as it stood before the change.
TEST_F(EnteredBirth, FiledAtTheUniversalTimeOfTheClocksOfThePlace) {
  ASSERT_TRUE(Folder().Register_Shell_Folders());
  const std::string sys = sys_, archive = Path(QStringLiteral("Archivs/Archiv1"));
  Mainvar7().Main_Dir = main_;
  Mainvar7().Sys_Dir = sys;
  person_entry_place::Put_Honolulu_Atlas(sys);
  const std::string shipped = std::string(ORVALIS_SOURCE_DIR) + "/data/System/";
  for (const char* name : {"austral.wdt", "europa.wdt"}) test_files::Copy_File(shipped + name, sys + name);
  TMessageRecorder messages;
  const struct {
    const char* name;
    int region;
    const char* country;
    const char* city;
    const char* time_zone;  // of the database
    int day, month, year, hour, minute;
    bool summer;             // "  Летнее время"
    std::vector<int> steps;  // the zone arrows: +1 up, -1 down
    const char* zone;        // the zone text filed
  } cases[] = {
      {"Гонолулу, полдень", 4, "США (Гонолулу)", "Гонолулу", "Pacific/Honolulu", 1, 6, 1935, 12, 0, false, {}, "-10."},
      {"Гонолулу, полночь", 4, "США (Гонолулу)", "Гонолулу", "Pacific/Honolulu", 1, 6, 1935, 23, 45, false, {}, "-10."},
      // +11 on the clocks, 10.0 in the atlas
      {"Лорд-Хау, лето", 8, "Австралия (Лорд-Хау)", "Лорд-Хау", "Australia/Lord_Howe", 15, 1, 2000, 12, 0, true, {},
       "10.0"},
      {"Лорд-Хау, зима", 8, "Австралия (Лорд-Хау)", "Лорд-Хау", "Australia/Lord_Howe", 15, 7, 2000, 12, 0, false, {},
       "10.5"},
      // 31.10.1999 02:00 the clocks went from +10:30 to +11: at 01:00 the
      // day before's 10.5 without the flag
      {"Лорд-Хау, до перевода", 8, "Австралия (Лорд-Хау)", "Лорд-Хау", "Australia/Lord_Howe", 31, 10, 1999, 1, 0, false,
       {+1}, "10.5"},
      // +2 on the clocks, 1.0 in the atlas
      {"Ливерпуль, лето", 3, "Соединённое Королевство", "Ливерпуль", "Europe/London", 18, 6, 1942, 12, 0, true, {},
       " 1.0"},
      // a winter of summer time: +1 on the clocks, GMT in the atlas
      {"Ливерпуль, зима", 3, "Соединённое Королевство", "Ливерпуль", "Europe/London", 15, 1, 1942, 12, 0, true, {},
       " 0.0"},
      // 05.04.1942 02:00 the clocks went from +1 to +2: at 01:00 the day
      // before's 0.0 with the flag
      {"Ливерпуль, до перевода", 3, "Соединённое Королевство", "Ливерпуль", "Europe/London", 5, 4, 1942, 1, 0, true,
       {-1, -1}, " 0.0"},
  };
  TInput1Form form;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form.show();
    form.Name_Field()->setText(QString::fromUtf8(c.name).left(35));
    form.Day_Field()->setValue(c.day);
    form.Month_Field()->setValue(c.month);
    form.Year_Field()->setValue(c.year);
    form.Hour_Field()->setValue(c.hour);
    form.Minute_Field()->setValue(c.minute);
    form.Second_Field()->setValue(0);
    (c.summer ? form.Summer_Button() : form.Winter_Button())->setChecked(true);
    person_entry_place::Answer_City(form, c.region, c.country, c.city, c.steps);
    form.Continue_Click();
    ASSERT_EQ(Mainvar7().Archive_Chosen, 1);
    TFilingReport report;
    ASSERT_TRUE(File_Input_Data(sys, archive, report)) << report.message;
    const QTimeZone zone(c.time_zone);
    ASSERT_TRUE(zone.isValid()) << c.time_zone;
    const QDateTime ut =
        QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute), zone).toTimeZone(QTimeZone::utc());
    const double hours = ut.time().msecsSinceStartOfDay() / 3600000.0;
    EXPECT_NEAR(report.person.DayNumber,
                swe_julday(ut.date().year(), ut.date().month(), ut.date().day(), hours, SE_GREG_CAL) - 2415020.0,
                3e-7)
        << ut.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(report.person.ZoneText, c.zone);
  }
}

}  // namespace
