// A birth entered through the person-entry window and filed by the
// companion: on a day whose offset the zone field cannot hold, the filed
// moment is still the one the clocks of the place showed.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <QLineEdit>
#include <QSpinBox>

#include "filing.h"
#include "folder_fixture.h"
#include "mainvar7.h"
#include "message_box.h"
#include "person_entry_form.h"
#include "person_entry_place.h"

namespace {

using EnteredBirth = TMainFolderTest;

// Гонолулу before 08.06.1947 kept 10 h 30 min west of Greenwich: 12:00 there
// was 22:30 UT.
TEST_F(EnteredBirth, FiledAtTheUniversalTimeOfTheClocksOfThePlace) {
  ASSERT_TRUE(Folder().Register_Shell_Folders());
  const std::string sys = sys_, archive = Path(QStringLiteral("Archivs/Archiv1"));
  Mainvar7().Main_Dir = main_;
  Mainvar7().Sys_Dir = sys;
  person_entry_place::Put_Honolulu_Atlas(sys);
  TMessageRecorder messages;
  const struct {
    const char* name;
    int hour, minute;
    int ut_day;
    double ut_hours;
  } cases[] = {{"Полдень", 12, 0, 1, 22.5}, {"Полночь", 23, 45, 2, 10.25}};
  TInput1Form form;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form.show();
    form.Name_Field()->setText(QString::fromUtf8(c.name));
    form.Day_Field()->setValue(1);
    form.Month_Field()->setValue(6);
    form.Year_Field()->setValue(1935);
    form.Hour_Field()->setValue(c.hour);
    form.Minute_Field()->setValue(c.minute);
    form.Second_Field()->setValue(0);
    person_entry_place::Answer_City(form, 4, "США (Гонолулу)", "Гонолулу");
    form.Continue_Click();
    ASSERT_EQ(Mainvar7().Archive_Chosen, 1);
    TFilingReport report;
    ASSERT_TRUE(File_Input_Data(sys, archive, report)) << report.message;
    EXPECT_NEAR(report.person.DayNumber, swe_julday(1935, 6, c.ut_day, c.ut_hours, SE_GREG_CAL) - 2415020.0, 3e-7);
    EXPECT_EQ(report.person.ZoneText, "-10.");
  }
}

}  // namespace
