// The person-entry window: the person line in InputData.dat, what the
// window keeps between openings, and the refusals (impossible dates, text
// the files cannot hold, a place not chosen, a file that cannot be written).
#include "person_entry_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "files.h"
#include "mainvar7.h"
#include "message_box.h"
#include "person_entry_place.h"
#include "person_line.h"
#include "place_form.h"
#include "process.h"
#include "registry.h"
#include "text_codec.h"
#include "qt_test_app.h"

namespace {

class PersonEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("System");
    QDir(dir.path()).mkpath("reg");
    main_dir = dir.path().toStdString() + "/";
    sys = main_dir + "System/";
    input = sys + "InputData.dat";
    Registry_Use_Folder(dir.filePath("reg"));
    Registry_Write_String(Shell_Registry_Key, "rMainDir", QString::fromStdString(main_dir));
    Registry_Write_String(Shell_Registry_Key, "rSysDir", QString::fromStdString(sys));
    Mainvar7().Main_Dir = main_dir;
    Mainvar7().Sys_Dir = sys;
    person_entry_place::Put_Atlas(sys);
    TInData& p = Mainvar7().Person_1;
    p.PersonName = "Прежний";
    p.DateText = "01.01.2001";
    p.TimeText = "12:00:00";
    p.PlaceName = "Прежнее место";
    p.Coords = "старые координаты";
    p.ZoneText = " 7.0";
    p.ZoneHours = 7.0;
    before = p;
  }
  void TearDown() override { Registry_Use_Folder(QString()); }

  void Set_Moment(TInput1Form& form, int d, int m, int y, int h, int mi, int s) {
    form.Day_Field()->setValue(d);
    form.Month_Field()->setValue(m);
    form.Year_Field()->setValue(y);
    form.Hour_Field()->setValue(h);
    form.Minute_Field()->setValue(mi);
    form.Second_Field()->setValue(s);
  }
  std::string Read(const std::string& path) {
    std::string bytes;
    Read_File_Bytes(path, bytes);
    return bytes;
  }
  void Expect_Person_Unchanged() {
    const TInData& p = Mainvar7().Person_1;
    EXPECT_EQ(p.DateText, before.DateText);
    EXPECT_EQ(p.TimeText, before.TimeText);
    EXPECT_EQ(p.PlaceName, before.PlaceName);
    EXPECT_EQ(p.Coords, before.Coords);
    EXPECT_EQ(p.ZoneText, before.ZoneText);
    EXPECT_EQ(p.ZoneHours, before.ZoneHours);
  }

  QTemporaryDir dir;
  std::string main_dir, sys, input;
  TInData before;
  TMessageRecorder messages;
};

TEST_F(PersonEntry, AcceptedEntryWritesThePersonLineWithoutDayNumber) {
  TInput1Form form;
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("   Ввод данных"));
  form.Name_Field()->setText(QStringLiteral("  Ann  "));
  Set_Moment(form, 5, 3, 1990, 7, 4, 9);
  form.Summer_Button()->setChecked(true);
  form.Female_Button()->setChecked(true);
  form.Note_Field()->setPlainText(QStringLiteral("первая строка\nвторая\r\nтретья\f "));
  person_entry_place::Answer(form, true);
  QTest::mouseClick(form.Continue_Button(), Qt::LeftButton);

  EXPECT_TRUE(messages.messages.empty());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Mainvar7().Archive_Chosen, 1);
  const std::string expected = "Ann" + std::string(32, ' ') + " 05.03.1990 07:04:09 " + Fit_Field("Брюссель", 25) +
                               "  1.0 Л   4°21’ВД  50°51’СШ F " + std::string(15, ' ') + " " + std::string(10, ' ') +
                               " первая строка вторая третья";
  const std::string bytes = Read(input);
  EXPECT_EQ(Cp1251_To_Utf8(bytes), expected + "\r\n");
  EXPECT_EQ(bytes.substr(111, 15), std::string(15, ' '));  // columns 112-126
  EXPECT_EQ(bytes.substr(87, 1), "\xCB");                   // the summer flag in code page 1251
  EXPECT_EQ(Mainvar7().Person_1.DateText, "05.03.1990");
  EXPECT_EQ(Mainvar7().Person_1.TimeText, "07:04:09");
  EXPECT_EQ(Mainvar7().Person_1.ZoneText, " 1.0");  // Belgium in 1990 (F8)
  EXPECT_TRUE(form.Note_Field()->toPlainText().isEmpty());

  // Reopened: name and note empty, date now; second, time kind and sex kept.
  form.show();
  EXPECT_TRUE(form.Name_Field()->text().isEmpty());
  EXPECT_EQ(form.Day_Field()->value(), QDate::currentDate().day());
  EXPECT_EQ(form.Year_Field()->value(), QDate::currentDate().year());
  EXPECT_EQ(form.Second_Field()->value(), 9);
  EXPECT_TRUE(form.Summer_Button()->isChecked());
  EXPECT_TRUE(form.Female_Button()->isChecked());
  form.Name_Field()->setText(QStringLiteral("Борис"));
  Set_Moment(form, 29, 2, 2000, 23, 59, 0);  // a leap day of the Gregorian calendar
  form.Winter_Button()->setChecked(true);
  form.Male_Button()->setChecked(true);
  person_entry_place::Answer(form, true);
  form.Continue_Click();
  const std::string second = Cp1251_To_Utf8(Read(input));
  EXPECT_EQ(second.rfind(Fit_Field("Борис", 35) + " 29.02.2000 23:59:00 Брюссель", 0), 0u);
  EXPECT_NE(second.find("  1.0 З "), std::string::npos);
  EXPECT_NE(second.find("’СШ M "), std::string::npos);
  EXPECT_EQ(second.substr(second.size() - 2), "\r\n");
}

// A day whose offset the zone field cannot hold (Гонолулу before 08.06.1947:
// -10 h 30 min, the field -10): the line holds the local time moved by the
// difference, so that the moment is the one typed, and the city's box says
// what will be written. A day the field holds, or a zone stepped to another
// value by the arrows, is written as typed; stepping back to the value the
// city filled in moves it again.
TEST_F(PersonEntry, TheTimeIsMovedWhereTheZoneFieldCannotHoldTheOffsetOfTheDay) {
  person_entry_place::Put_Honolulu_Atlas(sys);
  struct TCase {
    const char* what;
    int d, m, y, h, mi, s;
    std::vector<int> steps;  // zone arrows: +1 up, -1 down
    const char* written;     // date and time of the line
    const char* box;         // part of the one box, or null for none
  };
  const TCase cases[] = {
      {"30 minutes later", 1, 6, 1935, 12, 0, 0, {}, "01.06.1935 12:30:00",
       "вместо введенного времени рождения 12:00 будет записано время 12:30 при поясе -10 час., чтобы момент "
       "рождения был верным."},
      {"into the next day", 1, 6, 1935, 23, 45, 0, {}, "02.06.1935 00:15:00",
       "вместо введенных даты и времени рождения 01.06.1935 23:45 будет записано 02.06.1935 00:15 при поясе -10 "
       "час., чтобы момент рождения был верным."},
      {"into the next year, with seconds", 31, 12, 1935, 23, 30, 15, {}, "01.01.1936 00:00:15",
       "01.01.1936 00:00:15 при поясе -10 час."},
      {"a day the field holds", 1, 6, 1950, 12, 0, 0, {}, "01.06.1950 12:00:00", nullptr},
      {"a zone stepped away", 1, 6, 1935, 12, 0, 0, {+1}, "01.06.1935 12:00:00", "12:30"},
      {"a zone stepped away and back", 1, 6, 1935, 12, 0, 0, {+1, -1}, "01.06.1935 12:30:00", "12:30"},
  };
  TInput1Form form;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    form.show();
    form.Name_Field()->setText(QStringLiteral("Анна"));
    Set_Moment(form, c.d, c.m, c.y, c.h, c.mi, c.s);
    person_entry_place::Answer_City(form, 4, "США (Гонолулу)", "Гонолулу", c.steps);
    form.Continue_Click();
    ASSERT_FALSE(form.isVisible());
    const std::string line = Cp1251_To_Utf8(Read(input));
    const std::string zone = c.steps.size() == 1 ? "-9.5" : "-10.";
    const std::string start = Fit_Field("Анна", 35) + " " + c.written + " " + Fit_Field("Гонолулу", 25) + " " + zone;
    EXPECT_EQ(line.substr(0, start.size()), start);
    // The person is the one filed.
    EXPECT_EQ(Mainvar7().Person_1.DateText + " " + Mainvar7().Person_1.TimeText, c.written);
    EXPECT_EQ(Mainvar7().Person_1.ZoneText, zone);
    if (!c.box) {
      EXPECT_TRUE(messages.messages.empty());
      continue;
    }
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, TMsgKind::Information);
    EXPECT_TRUE(messages.messages[0].text.contains(QString::fromUtf8(c.box))) << messages.messages[0].text.toStdString();
  }
}

// A day whose offset the zone field holds within three minutes (the Chatham
// Islands' 12 h 45 min, which the field holds as 12.7): no box, and the line
// holds the time as typed, not moved by the minutes the field misses.
TEST_F(PersonEntry, AZoneWithinThreeMinutesOfTheDaysOffsetKeepsTheTimeTyped) {
  test_files::Write_Bytes(sys + "austral.wdt",
                          Utf8_To_Cp1251_Or_Throw("*" + Fit_Field("Новая Зеландия (о-ва Чатем)", 29) +
                                                  "  12.812.812.812.812.812.812.812.812.812.812.8 01.01.200012.75\r\n"
                                                  " " + Fit_Field("Уаитанги", 30) + "-43 57 -176 34\r\n"));
  struct TCase {
    int h, mi;
    const char* written;
  };
  TInput1Form form;
  for (const TCase& c : {TCase{12, 0, "01.06.2005 12:00:00"}, TCase{0, 1, "01.06.2005 00:01:00"}}) {
    SCOPED_TRACE(c.written);
    messages.Clear();
    form.show();
    form.Name_Field()->setText(QStringLiteral("Анна"));
    Set_Moment(form, 1, 6, 2005, c.h, c.mi, 0);
    person_entry_place::Answer_City(form, 8, "Новая Зеландия (о-ва Чатем)", "Уаитанги");
    form.Continue_Click();
    ASSERT_FALSE(form.isVisible());
    const std::string start = Fit_Field("Анна", 35) + " " + c.written + " " + Fit_Field("Уаитанги", 25) + " 12.7";
    EXPECT_EQ(Cp1251_To_Utf8(Read(input)).substr(0, start.size()), start);
    EXPECT_TRUE(messages.messages.empty());
  }
}

TEST_F(PersonEntry, CancelledPlaceChoiceWritesNothingAndGivesBackThePerson) {
  ASSERT_TRUE(Write_File_Atomic(input, "earlier\r\n"));
  Mainvar7().Archive_Chosen = 1;
  TInput1Form form;
  form.show();
  form.Name_Field()->setText(QStringLiteral("Вера"));
  form.Note_Field()->setPlainText(QStringLiteral("заметка"));
  Set_Moment(form, 3, 4, 1975, 6, 30, 15);
  person_entry_place::Answer(form, false);
  form.Continue_Click();
  EXPECT_EQ(Read(input), "earlier\r\n");
  EXPECT_EQ(Mainvar7().Archive_Chosen, 0);
  Expect_Person_Unchanged();
  // The entry stays open with everything typed.
  auto expect_fields_kept = [&] {
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Name_Field()->text(), QStringLiteral("Вера"));
    EXPECT_EQ(form.Note_Field()->toPlainText(), QStringLiteral("заметка"));
    EXPECT_EQ(form.Day_Field()->value(), 3);
    EXPECT_EQ(form.Month_Field()->value(), 4);
    EXPECT_EQ(form.Year_Field()->value(), 1975);
    EXPECT_EQ(form.Hour_Field()->value(), 6);
    EXPECT_EQ(form.Minute_Field()->value(), 30);
    EXPECT_EQ(form.Second_Field()->value(), 15);
  };
  expect_fields_kept();

  // "Продолжить" in the place window without a city: the message, and the
  // place window stays open until a city is chosen; the entry keeps its
  // fields throughout, and then files the person with the city.
  Mainvar7().Archive_Chosen = 1;
  bool place_open_after_message = false;
  QTimer::singleShot(0, [&] {
    TInput2Form* place = form.Place_Form();
    place->Continue_Click();
    place_open_after_message = place->isVisible();
    place->Region_Click(3);
    place->Choose_Country("Бельгия");
    place->Choose_City("Брюссель");
    place->Continue_Click();
  });
  form.Continue_Click();
  EXPECT_TRUE(messages.Contains(QStringLiteral("Не выбран город!")));
  EXPECT_TRUE(place_open_after_message);
  EXPECT_EQ(Mainvar7().Archive_Chosen, 1);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Cp1251_To_Utf8(Read(input)).rfind(Fit_Field("Вера", 35) + " 03.04.1975 06:30:15 Брюссель", 0), 0u);
  Mainvar7().Person_1 = before;

  // Esc on the entry window itself.
  Mainvar7().Archive_Chosen = 1;
  form.show();
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Mainvar7().Archive_Chosen, 0);
}

TEST_F(PersonEntry, ImpossibleDatesAndUnwritableTextAreRefusedBeforeThePlace) {
  struct TCase {
    int d, m, y;
    const char* name;
    const char* note;
  };
  const TCase cases[] = {{31, 2, 1990, "Анна", ""},   {29, 2, 1900, "Анна", ""}, {31, 4, 2001, "Анна", ""},
                         {31, 6, 1990, "Анна", ""},   {1, 1, 1990, "日本", ""},  {1, 1, 1990, "Анна", "нота ♫"},
                         {1, 1, 1990, "", ""},        {1, 1, 1990, "   ", ""},
                         {1, 1, 1990, "Анна\nРоссия (Москва)", ""},  // a pasted line break
                         {1, 1, 1990, "Ан\tна", ""},  {1, 1, 1990, "Ан\x1Bна", ""},
                         {1, 1, 1990, "Анна", "нота \x07"}};
  TInput1Form form;
  for (const auto& c : cases) {
    form.show();
    form.Name_Field()->setText(QString::fromUtf8(c.name));
    form.Note_Field()->setPlainText(QString::fromUtf8(c.note));
    Set_Moment(form, c.d, c.m, c.y, 10, 0, 0);
    messages.Clear();
    form.Continue_Click();  // no place answer scheduled: the place window must not open
    ASSERT_EQ(messages.messages.size(), 1u) << c.d << "." << c.m << "." << c.y << " " << c.name;
    EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.Place_Form()->isVisible());
    Expect_Person_Unchanged();
    EXPECT_FALSE(File_Exists(input));
    // The message names what was wrong.
    const QString name = QString::fromUtf8(c.name), note = QString::fromUtf8(c.note);
    if (name.trimmed().isEmpty())
      EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("\"Имя, название\"")));
    else if (name.contains(u'\n') || name.contains(u'\t') || name.contains(QChar(0x1B)))
      EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("\"имя\" содержит управляющий")))
          << messages.messages[0].text.toStdString();
    else if (note.contains(QChar(7)))
      EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("\"примечание\" содержит управляющий")))
          << messages.messages[0].text.toStdString();
    else if (name == QStringLiteral("日本") || note.contains(u'♫'))
      EXPECT_TRUE(messages.messages[0].text.contains(name == QStringLiteral("日本") ? name : QStringLiteral("♫")));
  }
  form.Cancel_Click();
}

// A year outside 1890..2100 typed into the year field is refused with a
// message naming the field and the range: the field keeps what was typed
// and nothing is filed.
TEST_F(PersonEntry, YearOutsideTheRangeIsRefusedNamingFieldAndRange) {
  TInput1Form form;
  for (const char* typed : {"1850", "1500", "2300", "1889", "2101"}) {
    form.show();
    form.Name_Field()->setText(QStringLiteral("Анна"));
    Set_Moment(form, 1, 1, 1990, 10, 0, 0);
    form.Year_Field()->setFocus();
    form.Year_Field()->selectAll();
    QTest::keyClicks(form.Year_Field(), QString::fromLatin1(typed));
    form.Name_Field()->setFocus();  // the field is left, as before a click on "Продолжить"
    messages.Clear();
    form.Continue_Click();  // no place answer scheduled: the place window must not open
    ASSERT_EQ(messages.messages.size(), 1u) << typed;
    EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("\"Год\"")));
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("от 1890 до 2100")));
    EXPECT_EQ(form.Year_Field()->value(), QString::fromLatin1(typed).toInt());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.Place_Form()->isVisible());
    EXPECT_FALSE(File_Exists(input));
    Expect_Person_Unchanged();
  }
  // The limits themselves are taken.
  for (int year : {1890, 2100}) {
    Set_Moment(form, 1, 1, year, 10, 0, 0);
    person_entry_place::Answer(form, true);
    form.Continue_Click();
    EXPECT_NE(Cp1251_To_Utf8(Read(input)).find(QStringLiteral("01.01.%1").arg(year).toStdString()),
              std::string::npos);
    form.show();
    form.Name_Field()->setText(QStringLiteral("Анна"));
  }
  form.Cancel_Click();
}

TEST_F(PersonEntry, UnwritableInputDataKeepsTheWindowOpen) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("System/InputData.dat"));  // a folder in the file's place
  TInput1Form form;
  form.show();
  form.Name_Field()->setText(QStringLiteral("Анна"));
  Set_Moment(form, 1, 1, 1990, 10, 0, 0);
  person_entry_place::Answer(form, true);
  form.Continue_Click();
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("InputData.dat")));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Mainvar7().Archive_Chosen, 0);
  Expect_Person_Unchanged();
  form.Cancel_Click();
}

TEST_F(PersonEntry, NoteLimitCalendarAndSeasonNotes) {
  TInput1Form form;
  form.show();
  form.Note_Field()->setPlainText(QString(150, u'ж'));
  EXPECT_EQ(form.Note_Field()->toPlainText().size(), TInput1Form::kNoteLimit);
  // Cutting keeps the no-break spaces.
  const QString spaced = QStringLiteral("ж\u00A0").repeated(75);
  form.Note_Field()->setPlainText(spaced);
  EXPECT_EQ(form.Note_Field()->Text().toStdString(), spaced.left(TInput1Form::kNoteLimit).toStdString());

  Set_Moment(form, 5, 3, 1990, 0, 0, 0);
  QTest::mouseClick(form.Calendar_Button(), Qt::LeftButton);
  EXPECT_EQ(form.Calendar()->selectedDate(), QDate(1990, 3, 5));
  Set_Moment(form, 31, 2, 1990, 0, 0, 0);
  form.Calendar_Click();
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(form.Calendar()->selectedDate(), QDate(1990, 3, 5));
  EXPECT_EQ(form.Day_Field()->value(), 31);  // the fields stay as typed

  TLaunchRecorder launches;
  QTest::mouseClick(form.Season_Notes_Button(), Qt::LeftButton);
  ASSERT_EQ(launches.launches.size(), 1u);
  EXPECT_EQ(launches.launches[0].kind, TLaunch::TKind::Text_Editor);
  EXPECT_TRUE(launches.launches[0].requested.endsWith(QStringLiteral("System/Times.txt")) ||
              launches.launches[0].requested.endsWith(QStringLiteral("System\\Times.txt")));
  launches.result = false;
  messages.Clear();
  form.Season_Notes_Click();
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, QStringLiteral("   Невозможно вызвать редактор текста Notepad.exe   "));
  form.Cancel_Click();
}

}  // namespace
