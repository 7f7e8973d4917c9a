// The place choice and the add-a-city window: the city's place and zone in
// Person_1, the zone arrows, the refusals, and what a cancel gives back.
#include "place_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTest>
#include <functional>

#include "add_city_form.h"
#include "files.h"
#include "mainvar7.h"
#include "message_box.h"
#include "person_entry_place.h"
#include "registry.h"
#include "text_codec.h"
#include "qt_test_app.h"

namespace {

std::string Header(std::string_view name, std::string_view fields) {
  return Utf8_To_Cp1251_Or_Throw("*" + Fit_Field(name, 29) + "  " + std::string(fields)) + "\r\n";
}
std::string City(std::string_view name, std::string_view coords) {
  return Utf8_To_Cp1251_Or_Throw(" " + Fit_Field(name, 30) + std::string(coords)) + "\r\n";
}

// Letters typed as a user types a name: the first after a pause (a search
// of its own), the others however slowly the machine takes them within one
// search; each key as the keyboard sends it, the letter in the event's text.
// The toolkit's keyboard-search interval is left long. `go_on` types the
// letters on within the search that letters typed before began.
void Type_Letters(QWidget* list, const QString& letters, bool go_on = false) {
  for (qsizetype i = 0; i < letters.size(); ++i) {
    const bool first = i == 0 && !go_on;
    QApplication::setKeyboardInputInterval(first ? 0 : 60000);
    if (first) QTest::qWait(5);
    const QChar c = letters[i];
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(list, &press);
    QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(list, &release);
  }
}

// A country or city typed in its list is taken once the typing pauses for
// the toolkit's keyboard-search interval, not before: true when the list
// waited for that interval and then took it (the wait shortened here).
bool Typed_Entry_Taken_After_The_Pause(TNameList* list) {
  QTimer* lookup = list->Choice_Timer();
  if (!lookup->isActive() || lookup->interval() != QApplication::keyboardInputInterval()) return false;
  lookup->setInterval(1);
  return QTest::qWaitFor([lookup] { return !lookup->isActive(); });
}
bool Typed_City_Looked_Up_After_The_Pause(TInput2Form& form) { return Typed_Entry_Taken_After_The_Pause(form.City_List()); }

// The box of a city of "США (Гонолулу)" in 1935 in the windows that leave
// the birth time to the user.
const QString kHonolulu1935Box =
    QStringLiteral(" В этот день разница с Гринвичем (без летнего времени) здесь была −10 ч 30 мин, а в поле пояса "
                   "поставлено ближайшее значение, которое оно вмещает: -10 час.\nЧтобы момент рождения был "
                   "верным, введите время рождения на 30 минут позже, чем показывали часы (например, 12:30 вместо "
                   "12:00). ");

class PlaceForm : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    typing_interval = QApplication::keyboardInputInterval();
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("System");
    QDir(dir.path()).mkpath("reg");
    sys = dir.path().toStdString() + "/System/";
    Registry_Use_Folder(dir.filePath("reg"));
    Registry_Write_String(Shell_Registry_Key, "rMainDir", dir.path() + "/");
    Registry_Write_String(Shell_Registry_Key, "rSysDir", QString::fromStdString(sys));
    europa = Header("Бельгия", " 0.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0") +
             City("Брюссель", " 50 51    4 21") + Header("Великобритания", " 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0") +
             City("Лондон", " 51 30   -0 07") + City("Ливерпуль", " 53 25   -3 00") +
             Header("США (Гонолулу)", " -10 -10 -10 -10 -10 -10 -10 -10 -10 -10 -10") + City("Гонолулу", " 21 18 -157 51");
    ASSERT_TRUE(Write_File_Atomic(sys + "europa.wdt", europa));
    ASSERT_TRUE(Write_File_Atomic(sys + "rossia.wdt", Header("Россия (Москва)", " 3.0 2.0 3.0 3.0 3.0 3.0 4.0") +
                                                          City("Москва", " 55 45   37 37")));
    Put_Person();
  }
  void Put_Person() {
    TInData& p = Mainvar7().Person_1;
    p.DateText = "10.06.1985";
    p.PlaceName = "Прежнее место";
    p.Coords = "старые координаты";
    p.ZoneText = " 7.0";
    p.ZoneHours = 7.0;
  }
  void TearDown() override {
    Registry_Use_Folder(QString());
    QApplication::setKeyboardInputInterval(typing_interval);
  }

  // The window on "США (Гонолулу)" on 01.06.1935, a day whose offset gives
  // a box, its city list focused for typing.
  QListWidget* Honolulu_Cities(TInput2Form& form) {
    person_entry_place::Put_Honolulu_Atlas(sys);
    Mainvar7().Person_1.DateText = "01.06.1935";
    form.show();
    form.Region_Click(4);
    EXPECT_TRUE(form.Choose_Country("США (Гонолулу)"));
    QListWidget* cities = form.City_List();
    cities->setFocus();
    return cities;
  }

  void Expect_Person_Unchanged() {
    const TInData& p = Mainvar7().Person_1;
    EXPECT_EQ(p.PlaceName, "Прежнее место");
    EXPECT_EQ(p.Coords, "старые координаты");
    EXPECT_EQ(p.ZoneText, " 7.0");
    EXPECT_EQ(p.ZoneHours, 7.0);
  }
  QStringList Items(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text().trimmed();
    return items;
  }

  QStringList Message_Texts() const {
    QStringList texts;
    for (const TRecordedMessage& m : messages.messages) texts << m.text;
    return texts;
  }

  // North America's atlas with Пуэрто-Рико, whose cities are listed before
  // "США (Денвер)" is typed, and the countries passed on the way.
  static std::string Denver_Header() { return Header("США (Денвер)", " -7. -7. -7. -7. -7. -7. -7. -7. -7. -7. -7."); }
  void Put_Puerto_Rico_And_Denver() {
    namerica = Header("Пуэрто-Рико", " -4. -4. -4. -4. -4. -4. -4. -4. -4. -4. -4.") +
               City("Понсе", " 18 01  -66 37") + City("Маягуэс", " 18 12  -67 09") +
               City("Сан-Хуан", " 18 28  -66 07") +
               Header("Сальвадор", " -6. -6. -6. -6. -6. -6. -6. -6. -6. -6. -6.") +
               City("Сан-Сальвадор", " 13 41  -89 11") +
               Header("США (Адак)", " -10 -10 -10 -10 -10 -10 -10 -10 -10 -10 -10") + City("Адак", " 51 53 -176 39") +
               Denver_Header() + City("Денвер", " 39 44 -104 59");
    ASSERT_TRUE(Write_File_Atomic(sys + "namerica.wdt", namerica));
  }

  QTemporaryDir dir;
  std::string sys, europa, namerica;
  int typing_interval = 0;
  TMessageRecorder messages;
};

TEST_F(PlaceForm, ACityGivesPlacePlaceTextAndZoneOfTheDate) {
  TInput2Form form;
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("   Выбор  региона,  страны  и  города "));
  EXPECT_EQ(form.Region_Button(3)->text(), QStringLiteral("      Европа"));
  QTest::mouseClick(form.Region_Button(3), Qt::LeftButton);
  EXPECT_EQ(Mainvar7().Region_Number, 3);
  EXPECT_EQ(Items(form.Country_List()), (QStringList{"Бельгия", "Великобритания", "США (Гонолулу)"}));
  EXPECT_EQ(form.Country_List()->item(0)->text(), QString::fromStdString(" " + Fit_Field("Бельгия", 29)));
  ASSERT_TRUE(form.Choose_Country("Великобритания"));
  EXPECT_EQ(Items(form.City_List()), (QStringList{"Ливерпуль", "Лондон"}));
  ASSERT_TRUE(form.Choose_City("Лондон"));
  const TInData& p = Mainvar7().Person_1;
  EXPECT_EQ(p.PlaceName, Fit_Field("Лондон", 25));
  EXPECT_EQ(p.Coords, "  0°07’ЗД  51°30’СШ");  // within a degree west: still west
  EXPECT_EQ(p.ZoneText, " 0.0");
  EXPECT_EQ(p.ZoneHours, 0.0);
  EXPECT_EQ(form.Zone_Field()->text(), QStringLiteral(" 0.0"));
  EXPECT_EQ(Mainvar7().Place_Accepted, 1);
  QTest::mouseClick(form.Continue_Button(), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(Mainvar7().Place_Accepted, 1);
  EXPECT_TRUE(messages.messages.empty());

  // The zone is that of the date: Belgium before 1930-06-16 has F1.
  Mainvar7().Person_1.DateText = "15.06.1930";
  form.show();
  EXPECT_EQ(Mainvar7().Place_Accepted, 0);
  EXPECT_EQ(form.Zone_Field()->text(), QStringLiteral(" 0.0"));  // the field keeps its text
  QTest::mouseClick(form.Region_Button(3), Qt::LeftButton);
  form.Choose_Country("Бельгия");
  form.Choose_City("Брюссель");
  EXPECT_EQ(p.ZoneText, " 0.0");
  EXPECT_EQ(p.Coords, "  4°21’ВД  50°51’СШ");
  Mainvar7().Person_1.DateText = "16.06.1930";
  form.City_List()->setCurrentItem(nullptr);
  form.Choose_City("Брюссель");
  EXPECT_EQ(p.ZoneText, " 1.0");
  // A zone of -10 is cut to four characters.
  form.Choose_Country("США (Гонолулу)");
  form.Choose_City("Гонолулу");
  EXPECT_EQ(p.ZoneText, "-10.");
  EXPECT_EQ(p.ZoneHours, -10.0);
  EXPECT_EQ(p.Coords, "157°51’ЗД  21°18’СШ");
}

TEST_F(PlaceForm, ZoneArrowsStepByHalfHoursWhileTheTextHoldsTheValue) {
  TInput2Form form;
  form.show();
  form.Region_Click(3);
  form.Choose_Country("США (Гонолулу)");
  form.Choose_City("Гонолулу");
  const TInData& p = Mainvar7().Person_1;
  QTest::mouseClick(form.Zone_Up_Button(), Qt::LeftButton);
  EXPECT_EQ(p.ZoneText, "-9.5");
  EXPECT_EQ(form.Zone_Field()->text(), QStringLiteral("-9.5"));
  QTest::mouseClick(form.Zone_Down_Button(), Qt::LeftButton);
  EXPECT_EQ(p.ZoneText, "-10.");
  // -10.5 needs five characters: refused, text and number stay together.
  QTest::mouseClick(form.Zone_Down_Button(), Qt::LeftButton);
  EXPECT_EQ(p.ZoneHours, -10.0);
  EXPECT_EQ(p.ZoneText, "-10.");
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Warning);
  for (int k = 0; k < 22; ++k) QTest::mouseClick(form.Zone_Up_Button(), Qt::LeftButton);
  EXPECT_EQ(p.ZoneHours, 1.0);
  EXPECT_EQ(p.ZoneText, " 1.0");
  QTest::mouseClick(form.Continue_Button(), Qt::LeftButton);
  EXPECT_EQ(Mainvar7().Place_Accepted, 1);
  EXPECT_EQ(p.ZoneHours, 1.0);
}

// A city clicked on a date whose offset the zone text cannot hold: the zone
// the text holds nearest is filled and one box tells the offset of the day
// and how to enter the birth time; no box where the text holds the offset
// (within three minutes). `box` holds the parts the box must show, or is
// empty when there must be none.
struct TZoneBoxCase {
  const char* date;
  const char* zone_text;
  std::vector<const char*> box;
};

void Expect_Zone_Boxes(TInput2Form& form, TMessageRecorder& messages, int region, const char* country,
                       const char* city, const std::vector<TZoneBoxCase>& cases) {
  form.Region_Click(region);
  ASSERT_TRUE(form.Choose_Country(QString::fromUtf8(country))) << country;
  for (const TZoneBoxCase& c : cases) {
    SCOPED_TRACE(std::string(country) + " " + city + " " + c.date);
    messages.Clear();
    Mainvar7().Person_1.DateText = c.date;
    form.City_List()->setCurrentItem(nullptr);
    ASSERT_TRUE(form.Choose_City(QString::fromUtf8(city)));
    const TInData& p = Mainvar7().Person_1;
    EXPECT_EQ(p.ZoneText, c.zone_text);
    EXPECT_EQ(p.ZoneHours, std::stod(c.zone_text));
    EXPECT_EQ(form.Zone_Field()->text().toStdString(), c.zone_text);
    EXPECT_EQ(Mainvar7().Place_Accepted, 1);
    if (c.box.empty()) {
      EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text.toStdString();
      continue;
    }
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].kind, TMsgKind::Information);
    for (const char* part : c.box) {
      EXPECT_TRUE(messages.messages[0].text.contains(QString::fromUtf8(part)))
          << part << " in " << messages.messages[0].text.toStdString();
    }
  }
}

// The box's words for the offsets of the day the zone text misses: the
// offset in hours and minutes, the zone filled, the minutes in their case
// and the side the time moves to (UT = local - zone).
TEST(ZoneCorrectionText, OffsetZoneAndCorrection) {
  const struct {
    double day_hours, zone_hours;
    const char* zone_text;
    std::vector<const char*> parts;
  } cases[] = {
      {-10.5, -10.0, "-10.", {"была −10 ч 30 мин,", ": -10 час.", "на 30 минут позже", "(например, 12:30 вместо"}},
      {-10.8, -11.0, "-11.", {"была −10 ч 48 мин,", ": -11 час.", "на 12 минут раньше", "(например, 11:48 вместо"}},
      {-11.35, -11.0, "-11.", {"была −11 ч 21 мин,", "на 21 минуту позже", "12:21 вместо 12:00"}},
      {-10.6333, -11.0, "-11.", {"была −10 ч 38 мин,", "на 22 минуты раньше", "11:38 вместо 12:00"}},
      {-0.75, -0.6, "-0.6", {"была −45 мин,", ": -0.6 час.", "на 9 минут позже", "12:09 вместо 12:00"}},
  };
  for (const auto& c : cases) {
    TAtlasPlace place;
    place.day_hours = c.day_hours;
    place.zone_hours = c.zone_hours;
    place.zone_text = c.zone_text;
    const QString text = Zone_Correction_Text(place);
    for (const char* part : c.parts) {
      EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " in " << text.toStdString();
    }
  }
}

// The local moment moved by whole minutes, the date with it across
// midnight, the end of a month, a leap day and the end of a year; texts that
// do not read stay as they were.
TEST(MoveBirthMoment, DateMovesWithTheTimeAcrossMidnight) {
  const struct {
    const char *date, *time;
    int minutes;
    bool moved;
    const char *new_date, *new_time;
  } cases[] = {
      {"01.06.1935", "12:00:00", 30, true, "01.06.1935", "12:30:00"},
      {"01.06.1935", "23:45:00", 30, true, "02.06.1935", "00:15:00"},
      {"30.06.1935", "23:59:59", 1, true, "01.07.1935", "00:00:59"},
      {"28.02.1936", "23:50:00", 30, true, "29.02.1936", "00:20:00"},
      {"31.12.2100", "23:30:00", 30, true, "01.01.2101", "00:00:00"},
      {"01.01.1936", "00:05:07", -12, true, "31.12.1935", "23:53:07"},
      {"02.06.1972", "00:11:00", -12, true, "01.06.1972", "23:59:00"},
      {"01.06.1935", "12:00:00", 0, true, "01.06.1935", "12:00:00"},
      {"31.02.1990", "12:00:00", 30, false, "31.02.1990", "12:00:00"},
      {"01.06.1935", "24:00:00", 30, false, "01.06.1935", "24:00:00"},
      {"", "12:00:00", 30, false, "", "12:00:00"},
  };
  for (const auto& c : cases) {
    std::string date = c.date, time = c.time;
    EXPECT_EQ(Move_Birth_Moment(date, time, c.minutes), c.moved) << c.date << " " << c.time;
    EXPECT_EQ(date + " " + time, std::string(c.new_date) + " " + c.new_time) << c.date << " " << c.time;
  }
}

// The box of the person entry's place window: in place of "enter the time
// later", the date and time that will be written, the date named only where
// it moves.
TEST(ZoneCorrectionText, WhatWillBeWrittenInPlaceOfTheTypedTime) {
  const struct {
    double day_hours, zone_hours;
    const char *zone_text, *date, *time;
    const char* part;
  } cases[] = {
      {-10.5, -10.0, "-10.", "01.06.1935", "23:45:00",
       "\nПоэтому вместо введенных даты и времени рождения 01.06.1935 23:45 будет записано 02.06.1935 00:15 при "
       "поясе -10 час., чтобы момент рождения был верным."},
      {-10.8, -11.0, "-11.", "02.06.1972", "00:05:00",
       "вместо введенных даты и времени рождения 02.06.1972 00:05 будет записано 01.06.1972 23:53 при поясе -11 "
       "час."},
      {-10.5, -10.0, "-10.", "01.06.1935", "12:00:30",
       "вместо введенного времени рождения 12:00:30 будет записано время 12:30:30 при поясе -10 час."},
      // a date that does not read: the box of the other windows
      {-10.5, -10.0, "-10.", "", "12:00:00", "введите время рождения на 30 минут позже"},
  };
  for (const auto& c : cases) {
    TAtlasPlace place;
    place.day_hours = c.day_hours;
    place.zone_hours = c.zone_hours;
    place.zone_text = c.zone_text;
    const QString text = Zone_Correction_Text(place, c.date, c.time);
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.part))) << c.part << " in " << text.toStdString();
  }
  TAtlasPlace honolulu;
  honolulu.day_hours = -10.5;
  honolulu.zone_hours = -10.0;
  honolulu.zone_text = "-10.";
  EXPECT_EQ(Zone_Correction_Text(honolulu, "01.06.1935", "12:00:00"),
            QStringLiteral(" В этот день разница с Гринвичем (без летнего времени) здесь была −10 ч 30 мин, а в "
                           "поле пояса поставлено ближайшее значение, которое оно вмещает: -10 час.\nПоэтому вместо "
                           "введенного времени рождения 12:00 будет записано время 12:30 при поясе -10 час., чтобы "
                           "момент рождения был верным. Если изменить пояс кнопками около поля, будет записано "
                           "время, как оно введено. "));
}

TEST_F(PlaceForm, AnOffsetTheZoneTextCannotHoldGivesTheNearestZoneAndOneBox) {
  const std::string honolulu = Header("США (Гонолулу)", " -10 -10 -10 -10 -10 -10 -10 -10 -10 -10 -10"
                                                        " 01.05.1924-10.5 16.06.1930-10.5 09.02.1931-10.5"
                                                        " 08.06.1947 -10");
  const std::string islands = Header("Острова", " -11 -11 -11 -11 -11 -11 -11 -11 -11 -11 -11"
                                                " 01.01.1970-10.8 01.01.1975 -11 01.01.1980-3.75");
  ASSERT_TRUE(Write_File_Atomic(sys + "namerica.wdt", honolulu + City("Гонолулу", " 21 18 -157 51") +
                                                          City("Хило", " 19 43 -155 05") + islands +
                                                          City("Порт", "-19 03 -169 55")));
  const char* const later30[] = {"−10 ч 30 мин", "-10 час.", "на 30 минут позже", "12:30 вместо 12:00"};
  const std::vector<const char*> later(std::begin(later30), std::end(later30));
  TInput2Form form;
  form.show();
  Expect_Zone_Boxes(form, messages, 4, "США (Гонолулу)", "Гонолулу",
                    {{"01.06.1935", "-10.", later},
                     {"01.05.1924", "-10.", later},
                     {"15.06.1930", "-10.", later},
                     {"07.06.1947", "-10.", later},
                     {"30.04.1924", "-10.", {}},
                     {"08.06.1947", "-10.", {}},
                     {"01.06.1950", "-10.", {}},
                     {"", "-10.", {}}});
  Expect_Zone_Boxes(form, messages, 4, "Острова", "Порт",
                    {{"01.06.1972", "-11.", {"−10 ч 48 мин", "-11 час.", "на 12 минут раньше", "11:48 вместо 12:00"}},
                     {"01.06.1977", "-11.", {}},
                     // -3:45 is missed by three minutes: no box
                     {"01.06.1980", "-3.7", {}}});

  // The whole text of the box.
  messages.Clear();
  Mainvar7().Person_1.DateText = "01.06.1935";
  form.Region_Click(4);
  ASSERT_TRUE(form.Choose_Country("США (Гонолулу)"));
  ASSERT_TRUE(form.Choose_City("Гонолулу"));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, kHonolulu1935Box);

  // A mouse click on a city (press and release) is one choice: one box. The
  // zone arrows give none.
  messages.Clear();
  QListWidget* cities = form.City_List();
  QListWidgetItem* hilo = cities->findItems(QStringLiteral("Хило"), Qt::MatchContains).value(0);
  ASSERT_NE(hilo, nullptr);
  QTest::mouseClick(cities->viewport(), Qt::LeftButton, {}, cities->visualItemRect(hilo).center());
  EXPECT_EQ(cities->currentItem(), hilo);
  EXPECT_EQ(Mainvar7().Person_1.PlaceName, Fit_Field("Хило", 25));
  EXPECT_EQ(messages.messages.size(), 1u);
  QTest::mouseClick(cities->viewport(), Qt::LeftButton, {}, cities->visualItemRect(hilo).center());
  EXPECT_EQ(messages.messages.size(), 2u);  // clicked again: told again
  QTest::mouseClick(form.Zone_Up_Button(), Qt::LeftButton);
  EXPECT_EQ(Mainvar7().Person_1.ZoneText, "-9.5");
  QTest::mouseClick(form.Zone_Down_Button(), Qt::LeftButton);
  EXPECT_EQ(messages.messages.size(), 2u);
  EXPECT_EQ(Mainvar7().Person_1.ZoneText, "-10.");
  // This window is not the person entry's: it moves no time.
  EXPECT_EQ(form.Birth_Time_Move_Minutes(), 0);

  // A box opened at the press takes its release, so the list never sees the
  // click end; the next click on the same city is a choice of its own.
  struct TTakeRelease : QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonRelease; }
  } box_takes_release;
  QListWidgetItem* honolulu_item = cities->findItems(QStringLiteral("Гонолулу"), Qt::MatchContains).value(0);
  ASSERT_NE(honolulu_item, nullptr);
  messages.Clear();
  cities->viewport()->installEventFilter(&box_takes_release);
  QTest::mouseClick(cities->viewport(), Qt::LeftButton, {}, cities->visualItemRect(honolulu_item).center());
  cities->viewport()->removeEventFilter(&box_takes_release);
  EXPECT_EQ(cities->currentItem(), honolulu_item);
  // The box opens once the press is handled.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.messages.empty(); }));
  EXPECT_EQ(messages.messages.size(), 1u);
  QTest::mouseClick(cities->viewport(), Qt::LeftButton, {}, cities->visualItemRect(honolulu_item).center());
  EXPECT_EQ(messages.messages.size(), 2u);
  QTest::mouseClick(cities->viewport(), Qt::LeftButton, {}, cities->visualItemRect(honolulu_item).center());
  EXPECT_EQ(messages.messages.size(), 3u);
}

// Letters typed in the city list on a day that gives a box: the cities
// passed on the way are not looked up; the one the typing stops on is, once
// the typing pauses, with one box. "Продолжить" pressed before the pause
// takes the city typed.
TEST_F(PlaceForm, TypedLettersLookUpOnlyTheCityTheTypingStopsOn) {
  TInput2Form form;
  QListWidget* cities = Honolulu_Cities(form);
  Type_Letters(cities, QStringLiteral("Каун"));
  ASSERT_NE(cities->currentItem(), nullptr);
  EXPECT_EQ(cities->currentItem()->text().trimmed(), QStringLiteral("Каунакакаи"));
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(Mainvar7().Person_1.PlaceName, "Прежнее место");
  ASSERT_TRUE(Typed_City_Looked_Up_After_The_Pause(form));
  EXPECT_EQ(cities->currentItem()->text().trimmed(), QStringLiteral("Каунакакаи"));
  EXPECT_EQ(Mainvar7().Person_1.PlaceName, Fit_Field("Каунакакаи", 25));
  EXPECT_EQ(Mainvar7().Person_1.ZoneText, "-10.");
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("−10 ч 30 мин")));

  // Typed and confirmed at once: the city typed is taken, with its box.
  messages.Clear();
  Type_Letters(cities, QStringLiteral("Хи"));
  EXPECT_TRUE(messages.messages.empty());
  QTest::mouseClick(form.Continue_Button(), Qt::LeftButton);
  EXPECT_EQ(messages.messages.size(), 1u);
  EXPECT_FALSE(form.City_List()->Choice_Timer()->isActive());
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(Mainvar7().Person_1.PlaceName, Fit_Field("Хило", 25));
}

// The pause is counted from the last key typed: "а" after "К" keeps
// Каилуа-Кона current, and a lookup timed from "К" would open its box while
// the typing goes on, the box taking "ун". Here "К" starts the wait with no
// interval and "а" comes with a long one: the wait is the long one.
TEST_F(PlaceForm, ALetterThatKeepsTheCityCurrentPutsTheLookupOff) {
  TInput2Form form;
  QListWidget* cities = Honolulu_Cities(form);
  Type_Letters(cities, QStringLiteral("Ка"));
  ASSERT_NE(cities->currentItem(), nullptr);
  EXPECT_EQ(cities->currentItem()->text().trimmed(), QStringLiteral("Каилуа-Кона"));
  EXPECT_EQ(form.City_List()->Choice_Timer()->interval(), QApplication::keyboardInputInterval());
  QTest::qWait(20);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(Mainvar7().Person_1.PlaceName, "Прежнее место");
  Type_Letters(cities, QStringLiteral("ун"), true);
  ASSERT_TRUE(Typed_City_Looked_Up_After_The_Pause(form));
  EXPECT_EQ(Mainvar7().Person_1.PlaceName, Fit_Field("Каунакакаи", 25));
  EXPECT_EQ(messages.messages.size(), 1u);
}

// A click on a city after another city: its box opens once the list
// highlights the city clicked, not while it still highlights the one chosen
// before, and the city clicked is the one taken; whether the press is
// handled before its release comes or together with it.
TEST_F(PlaceForm, TheBoxOfACityClickedShowsThatCityHighlighted) {
  TInput2Form form;
  QListWidget* cities = Honolulu_Cities(form);
  QListWidgetItem* hilo = cities->findItems(QStringLiteral("Хило"), Qt::MatchContains).value(0);
  ASSERT_NE(hilo, nullptr);
  const struct {
    const char* what;
    bool released_at_once;
  } cases[] = {{"released after the press is handled", false}, {"pressed and released at once", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.on_shown = nullptr;
    ASSERT_TRUE(form.Choose_City(QStringLiteral("Гонолулу")));
    messages.Clear();
    QListWidgetItem* current_at_box = nullptr;
    QStringList highlighted_at_box;
    messages.on_shown = [&](const TRecordedMessage&) {
      current_at_box = cities->currentItem();
      for (const QListWidgetItem* item : cities->selectedItems()) highlighted_at_box << item->text().trimmed();
    };
    const QPoint at = cities->visualItemRect(hilo).center();
    if (c.released_at_once) {
      QTest::mouseClick(cities->viewport(), Qt::LeftButton, {}, at);
    } else {
      QTest::mousePress(cities->viewport(), Qt::LeftButton, {}, at);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.messages.empty(); }));
      QTest::mouseRelease(cities->viewport(), Qt::LeftButton, {}, at);
    }
    QTest::qWait(10);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("−10 ч 30 мин")));
    EXPECT_EQ(current_at_box, hilo);
    EXPECT_EQ(highlighted_at_box.join(u',').toStdString(), "Хило");
    EXPECT_EQ(Mainvar7().Person_1.PlaceName, Fit_Field("Хило", 25));
  }
  messages.on_shown = nullptr;
}

// Letters typed in the country list at 50 ms a key: the countries passed on
// the way ("Сальвадор" at "С", "США (Адак)" at "СШ") are not read; the one
// the typing stops on is, once, when the typing pauses.
TEST_F(PlaceForm, ACountryTypedIsReadOnceTheTypingPauses) {
  const auto header = [](const char* name) { return Header(name, " -5. -5. -5. -5. -5. -5. -5. -5. -5. -5. -5."); };
  ASSERT_TRUE(Write_File_Atomic(sys + "namerica.wdt",
                                header("Сальвадор") + City("Сан-Сальвадор", " 13 41  -89 11") +
                                    header("США (Адак)") + City("Адак", " 51 53 -176 39") +
                                    header("США (Анкоридж)") + City("Анкоридж", " 61 13 -149 54") +
                                    Header("США (Гонолулу)", " -10 -10 -10 -10 -10 -10 -10 -10 -10 -10 -10") +
                                    City("Гонолулу", " 21 18 -157 51") + City("Хило", " 19 43 -155 05") +
                                    header("США (Денвер)") + City("Денвер", " 39 44 -104 59")));
  TInput2Form form;
  form.show();
  form.Region_Click(4);
  QListWidget* countries = form.Country_List();
  // Each city list read fills the list from its first row.
  int reads = 0;
  QObject::connect(form.City_List()->model(), &QAbstractItemModel::rowsInserted, &form,
                   [&reads](const QModelIndex&, int first, int) { reads += first == 0; });
  countries->setFocus();
  QApplication::setKeyboardInputInterval(1000);
  for (const QChar c : QStringLiteral("США (Го")) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(countries, &press);
    QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(countries, &release);
    QTest::qWait(50);
  }
  ASSERT_NE(countries->currentItem(), nullptr);
  EXPECT_EQ(countries->currentItem()->text().trimmed(), QStringLiteral("США (Гонолулу)"));
  EXPECT_TRUE(countries->currentItem()->isSelected());
  EXPECT_EQ(reads, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return reads > 0; }, 5000));
  QTest::qWait(50);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(QString::fromStdString(form.Current_Country()).trimmed(), QStringLiteral("США (Гонолулу)"));
  EXPECT_EQ(Items(form.City_List()), (QStringList{"Гонолулу", "Хило"}));

  // A click on a country reads its cities once too.
  reads = 0;
  QListWidgetItem* denver = countries->findItems(QStringLiteral("США (Денвер)"), Qt::MatchContains).value(0);
  ASSERT_NE(denver, nullptr);
  QTest::mouseClick(countries->viewport(), Qt::LeftButton, {}, countries->visualItemRect(denver).center());
  QTest::qWait(10);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(Items(form.City_List()), QStringList{"Денвер"});
  EXPECT_TRUE(messages.messages.empty());
}

// Пуэрто-Рико's cities listed, "США (Ден" is typed quickly in the country
// list: the cities of Пуэрто-Рико go at once, so a press where Понсе stood,
// before the typing pauses, takes no city; the pause lists Денвер's cities,
// none of them taken.
TEST_F(PlaceForm, APressInTheCityListWhileATypedCountryWaitsTakesNoCityOfTheCountryBefore) {
  Put_Puerto_Rico_And_Denver();
  TInput2Form form;
  form.show();
  form.Region_Click(4);
  ASSERT_TRUE(form.Choose_Country(QStringLiteral("Пуэрто-Рико")));
  TNameList* countries = form.Country_List();
  TNameList* cities = form.City_List();
  ASSERT_EQ(Items(cities), (QStringList{"Маягуэс", "Понсе", "Сан-Хуан"}));
  const QPoint ponce = cities->visualItemRect(cities->item(1)).center();
  countries->setFocus();
  Type_Letters(countries, QStringLiteral("США (Ден"));
  ASSERT_NE(countries->currentItem(), nullptr);
  EXPECT_EQ(countries->currentItem()->text().trimmed(), QStringLiteral("США (Денвер)"));
  ASSERT_TRUE(countries->Choice_Timer()->isActive());
  EXPECT_EQ(cities->count(), 0);
  EXPECT_EQ(form.Current_Country(), "");

  QTest::mouseClick(cities->viewport(), Qt::LeftButton, {}, ponce);
  QTest::qWait(10);
  EXPECT_EQ(cities->currentItem(), nullptr);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(Mainvar7().Place_Accepted, 0);
  Expect_Person_Unchanged();

  ASSERT_TRUE(Typed_Entry_Taken_After_The_Pause(countries));
  EXPECT_EQ(QString::fromStdString(form.Current_Country()).trimmed(), QStringLiteral("США (Денвер)"));
  EXPECT_EQ(Items(cities), QStringList{"Денвер"});
  EXPECT_EQ(cities->currentItem(), nullptr);
  QTest::mouseClick(form.Continue_Button(), Qt::LeftButton);
  EXPECT_EQ(Message_Texts(), QStringList{QStringLiteral("   Не выбран город!   ")});
  EXPECT_EQ(Mainvar7().Place_Accepted, 0);
  Expect_Person_Unchanged();
}

// A country typed and, before the typing pauses, "Продолжить" (its button or
// Enter), "Добавить город" or a zone arrow: the country typed is read first,
// and the control acts on it.
TEST_F(PlaceForm, ControlsUsedWhileATypedCountryWaitsActOnTheCountryTyped) {
  Put_Puerto_Rico_And_Denver();
  const struct {
    const char* what;
    std::function<void(TInput2Form&)> use;
    QStringList cities_after;
    QStringList messages_after;
    const char* zone_after;
  } cases[] = {
      {"Продолжить", [](TInput2Form& f) { QTest::mouseClick(f.Continue_Button(), Qt::LeftButton); },
       {"Денвер"}, {QStringLiteral("   Не выбран город!   ")}, " 7.0"},
      {"Enter in the country list", [](TInput2Form& f) { QTest::keyClick(f.Country_List(), Qt::Key_Return); },
       {"Денвер"}, {QStringLiteral("   Не выбран город!   ")}, " 7.0"},
      {"Добавить город",
       [](TInput2Form& f) {
         // The city goes under the country typed.
         QTimer::singleShot(0, &f, [&f] {
           TInput3KForm* add = f.Add_City_Form();
           if (!add->isVisible()) return;
           add->Name_Field()->setText(QStringLiteral("Боулдер"));
           add->Lon_Deg_Field()->setText(QStringLiteral("105"));
           add->Lon_Min_Field()->setText(QStringLiteral("17"));
           add->Lat_Deg_Field()->setText(QStringLiteral("40"));
           add->Lat_Min_Field()->setText(QStringLiteral("1"));
           add->West_Button()->setChecked(true);
           add->Continue_Click();
         });
         QTest::mouseClick(f.Add_City_Button(), Qt::LeftButton);
       },
       {"Боулдер", "Денвер"}, {}, " 7.0"},
      {"the zone's up arrow", [](TInput2Form& f) { QTest::mouseClick(f.Zone_Up_Button(), Qt::LeftButton); },
       {"Денвер"}, {}, " 7.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Write_File_Atomic(sys + "namerica.wdt", namerica));
    Put_Person();
    messages.Clear();
    TInput2Form form;
    form.show();
    form.Region_Click(4);
    ASSERT_TRUE(form.Choose_Country(QStringLiteral("Пуэрто-Рико")));
    TNameList* countries = form.Country_List();
    countries->setFocus();
    Type_Letters(countries, QStringLiteral("США (Ден"));
    ASSERT_TRUE(countries->Choice_Timer()->isActive());
    c.use(form);
    EXPECT_FALSE(countries->Choice_Timer()->isActive());
    EXPECT_EQ(QString::fromStdString(form.Current_Country()).trimmed(), QStringLiteral("США (Денвер)"));
    EXPECT_EQ(Items(form.City_List()), c.cities_after);
    EXPECT_EQ(Message_Texts(), c.messages_after);
    EXPECT_EQ(Mainvar7().Person_1.ZoneText, c.zone_after);
    EXPECT_EQ(Mainvar7().Place_Accepted, 0);
    EXPECT_EQ(Mainvar7().Person_1.PlaceName, "Прежнее место");
    std::string bytes;
    ASSERT_TRUE(Read_File_Bytes(sys + "namerica.wdt", bytes));
    if (c.cities_after.contains(QStringLiteral("Боулдер"))) {
      const std::string denver = Denver_Header();
      EXPECT_NE(bytes.find(denver + City("Боулдер", " 40  1 -105 17") + City("Денвер", " 39 44 -104 59")),
                std::string::npos);
    } else {
      EXPECT_EQ(bytes, namerica);
    }
  }
}

// The place windows of the programs' own records (the copies a chart program
// chooses a place on) and of the return programs move no birth time: their
// box asks for the time to be entered later, and the date and time stay as
// they were.
TEST_F(PlaceForm, WindowsOtherThanThePersonEntrysMoveNoTime) {
  person_entry_place::Put_Honolulu_Atlas(sys);
  int move_minutes = -1;
  const auto choose_honolulu = [&move_minutes] {
    QTimer::singleShot(0, [&move_minutes] {
      auto* place = qobject_cast<TInput2Form*>(QApplication::activeModalWidget());
      ASSERT_NE(place, nullptr);
      place->Region_Click(4);
      place->Choose_Country(QStringLiteral("США (Гонолулу)"));
      place->Choose_City(QStringLiteral("Гонолулу"));
      move_minutes = place->Birth_Time_Move_Minutes();
      place->Continue_Click();
    });
  };
  const struct {
    const char* what;
    bool copy;
  } cases[] = {{"a copy's", true}, {"a return window's", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.Clear();
    move_minutes = -1;
    TInData& person = Mainvar7().Person_1;
    person.DateText = "01.06.1935";
    person.TimeText = "12:00:00";
    TInData chosen = person;
    choose_honolulu();
    if (c.copy) {
      EXPECT_TRUE(Choose_Place_On_Copy(chosen, nullptr));
    } else {
      QWidget program;
      TInput2Form place(&program);
      place.exec();
      chosen = person;
    }
    EXPECT_EQ(chosen.PlaceName, Fit_Field("Гонолулу", 25));
    EXPECT_EQ(chosen.ZoneText, "-10.");
    EXPECT_EQ(chosen.DateText + " " + chosen.TimeText, "01.06.1935 12:00:00");
    EXPECT_EQ(move_minutes, 0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text.toStdString(), kHonolulu1935Box.toStdString());
  }
}

TEST_F(PlaceForm, RussiaBefore1991IsRefusedAndTakesNothing) {
  Mainvar7().Person_1.DateText = "30.03.1991";
  TInput2Form form;
  form.show();
  form.Region_Click(1);
  ASSERT_TRUE(form.Choose_Country("Россия (Москва)"));
  ASSERT_TRUE(form.Choose_City("Москва"));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, QStringLiteral("  Для дат рождения ранее 31 марта 1991 года выберите регион СНГ  "));
  EXPECT_EQ(Mainvar7().Place_Accepted, 0);
  Expect_Person_Unchanged();

  // After an accepted city, the refused one does not mix into it.
  Mainvar7().Person_1.DateText = "31.03.1991";
  form.City_List()->setCurrentItem(nullptr);
  form.Choose_City("Москва");
  EXPECT_EQ(Mainvar7().Person_1.ZoneText, " 3.0");
  Mainvar7().Person_1.DateText = "25.05.1993";
  form.City_List()->setCurrentItem(nullptr);
  form.Choose_City("Москва");
  EXPECT_EQ(Mainvar7().Person_1.ZoneText, " 3.0");  // F3
  Mainvar7().Person_1.DateText = "01.01.1980";
  form.City_List()->setCurrentItem(nullptr);
  form.Choose_City("Москва");
  EXPECT_EQ(Mainvar7().Place_Accepted, 1);
  EXPECT_EQ(Mainvar7().Person_1.PlaceName, Fit_Field("Москва", 25));
  EXPECT_EQ(Mainvar7().Person_1.Coords, " 37°37’ВД  55°45’СШ");
}

TEST_F(PlaceForm, IncompleteChoiceOrCancelGivesBackWhatWasThere) {
  Mainvar7().Archive_Chosen = 1;
  TInput2Form form;
  form.show();
  QTest::mouseClick(form.Continue_Button(), Qt::LeftButton);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, QStringLiteral("   Не выбран город!   "));
  // The window stays open for the city to be chosen.
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Mainvar7().Place_Accepted, 0);
  EXPECT_EQ(Mainvar7().Archive_Chosen, 1);
  Expect_Person_Unchanged();
  // A region and a country but no city: the same.
  form.Region_Click(3);
  form.Choose_Country("Бельгия");
  QTest::mouseClick(form.Continue_Button(), Qt::LeftButton);
  EXPECT_EQ(messages.messages.size(), 2u);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Mainvar7().Place_Accepted, 0);

  // A city taken, the zone moved, then Esc: all of it is given back.
  form.Region_Click(3);
  form.Choose_Country("Бельгия");
  form.Choose_City("Брюссель");
  form.Zone_Up_Click();
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Mainvar7().Place_Accepted, 0);
  EXPECT_EQ(Mainvar7().Archive_Chosen, 0);
  Expect_Person_Unchanged();

  // Zone arrows without a city, then "Продолжить" and "  Отменить":
  // nothing kept either.
  form.show();
  form.Zone_Up_Click();
  form.Continue_Click();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Mainvar7().Place_Accepted, 0);
  form.Cancel_Click();
  EXPECT_FALSE(form.isVisible());
  Expect_Person_Unchanged();
}

TEST_F(PlaceForm, AnEarlierCityOfThisOpeningStillCountsAfterSwitchingRegion) {
  TInput2Form form;
  form.show();
  form.Region_Click(3);
  form.Choose_Country("Бельгия");
  form.Choose_City("Брюссель");
  form.Region_Click(1);
  EXPECT_EQ(form.City_List()->count(), 0);
  form.Region_Click(2);  // no sng.wdt in this folder: only its error
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
  messages.Clear();
  form.Continue_Click();
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(Mainvar7().Place_Accepted, 1);
  EXPECT_EQ(Mainvar7().Person_1.PlaceName, Fit_Field("Брюссель", 25));
}

TEST_F(PlaceForm, MissingAtlasAndAddCityWithoutCountry) {
  TInput2Form form;
  form.show();
  form.Region_Click(2);  // no sng.wdt in this folder
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("sng.wdt")));
  EXPECT_EQ(form.Country_List()->count(), 0);
  messages.Clear();
  QTest::mouseClick(form.Add_City_Button(), Qt::LeftButton);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Information);
  EXPECT_EQ(messages.messages[0].text, QStringLiteral("   Не выбран континент и страна  "));
  // Countries listed but none chosen yet.
  form.Region_Click(3);
  messages.Clear();
  form.Add_City_Click();
  EXPECT_TRUE(messages.Contains(QStringLiteral("Не выбран континент и страна")));
}

// An atlas with lines that do not read: one warning for the file, naming it
// and each line left out; the readable countries and cities are listed.
TEST_F(PlaceForm, UnreadableAtlasLinesAreSkippedWithOneMessage) {
  const std::string sng = Header("Армения", " 4.0 4.0 4.0 4.0 4.0 4.0 4.0 4.0 4.0 4.0 4.0") +
                          City("Ереван", " 40 11   44 31") + City("Гюмри", " 40 47  43x 50") +
                          City("Полюс", " 90 00   44 31") + " \x98\xFF\r\n" + "*\r\n" +
                          Header("Грузия", " 4.0 4.0 4.0") + City("Тбилиси", " 41 43   44 47");
  ASSERT_TRUE(Write_File_Atomic(sys + "sng.wdt", sng));
  TInput2Form form;
  form.show();
  form.Region_Click(2);
  ASSERT_EQ(messages.messages.size(), 1u);
  const QString text = messages.messages[0].text;
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Warning);
  EXPECT_TRUE(text.contains(QStringLiteral("sng.wdt"))) << text.toStdString();
  for (int line : {3, 4, 5, 6, 7}) {
    EXPECT_TRUE(text.contains(QStringLiteral("строка %1:").arg(line))) << line << text.toStdString();
  }
  EXPECT_FALSE(text.contains(QStringLiteral("строка 2:")));
  EXPECT_EQ(Items(form.Country_List()), (QStringList{"Армения"}));
  ASSERT_TRUE(form.Choose_Country("Армения"));
  EXPECT_EQ(Items(form.City_List()), (QStringList{"Ереван"}));
  ASSERT_TRUE(form.Choose_City("Ереван"));
  EXPECT_EQ(Mainvar7().Person_1.Coords, " 44°31’ВД  40°11’СШ");
  // Listing the cities reads the file again without a second message.
  EXPECT_EQ(messages.messages.size(), 1u);
}

// A country whose zone needs more than four characters is not offered, so
// nothing of it can be taken.
TEST_F(PlaceForm, CountryWhoseZoneDoesNotFitIsNotOffered) {
  ASSERT_TRUE(Write_File_Atomic(sys + "europa.wdt", Header("Остров", "-.75-.75-.75-.75-.75-.75-.75-.75-.75-.75-.75") +
                                                         City("Порт", " 10 00   10 00")));
  TInput2Form form;
  form.show();
  form.Region_Click(3);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("F1")));
  EXPECT_EQ(form.Country_List()->count(), 0);
  EXPECT_EQ(Mainvar7().Place_Accepted, 0);
  Expect_Person_Unchanged();
}

TEST_F(PlaceForm, AddedCityIsListedAndKeepsItsHemispheres) {
  TInput2Form form;
  form.show();
  form.Region_Click(3);
  form.Choose_Country("Великобритания");
  TInput3KForm* add = form.Add_City_Form();
  add->show();
  EXPECT_EQ(add->windowTitle(), QStringLiteral("   Добавить город в список городов этой страны ( региона)"));
  EXPECT_TRUE(add->East_Button()->isChecked());
  EXPECT_TRUE(add->North_Button()->isChecked());
  add->Name_Field()->setText(QStringLiteral("  Гринвичская деревушка  "));
  QTest::keyClicks(add->Lon_Deg_Field(), QStringLiteral("0"));
  QTest::keyClicks(add->Lon_Min_Field(), QStringLiteral("5"));
  QTest::keyClicks(add->Lat_Deg_Field(), QStringLiteral("51"));
  QTest::keyClicks(add->Lat_Min_Field(), QStringLiteral("29"));
  add->West_Button()->setChecked(true);
  QTest::mouseClick(add->Continue_Button(), Qt::LeftButton);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_FALSE(add->isVisible());

  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(sys + "europa.wdt", bytes));
  const std::string header = Header("Великобритания", " 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0 0.0");
  const std::string added = City("Гринвичская деревушка", " 51 29   -0  5");
  EXPECT_NE(bytes.find(header + added + City("Лондон", " 51 30   -0 07")), std::string::npos);
  EXPECT_EQ(bytes.size(), europa.size() + added.size());

  EXPECT_EQ(Items(form.City_List()), (QStringList{"Гринвичская деревушка", "Ливерпуль", "Лондон"}));
  ASSERT_TRUE(form.Choose_City("Гринвичская деревушка"));
  EXPECT_EQ(Mainvar7().Person_1.Coords, "  0° 5’ЗД  51°29’СШ");
  EXPECT_EQ(Mainvar7().Person_1.PlaceName, "Гринвичская деревушка    ");

  // Reopened, the window is empty and east/north again.
  add->show();
  EXPECT_TRUE(add->Name_Field()->text().isEmpty());
  EXPECT_TRUE(add->East_Button()->isChecked());
  QTest::keyClick(add, Qt::Key_Escape);
  EXPECT_FALSE(add->isVisible());
}

// Two zone headers whose entries agree: the city lists and the added city
// follow the header chosen in the list, not the first one in the file.
TEST_F(PlaceForm, ACityIsAddedUnderTheZoneHeaderChosen) {
  const std::string first = Header("Страна", " 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0") +
                            City("Западный", " 50  0    5  0");
  const std::string second = Header("Страна", " 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0") +
                             City("Восточный", " 50  0   25  0");
  ASSERT_TRUE(Write_File_Atomic(sys + "europa.wdt", first + second));
  TInput2Form form;
  form.show();
  form.Region_Click(3);
  ASSERT_EQ(form.Country_List()->count(), 2);
  form.Country_List()->setCurrentRow(1);
  EXPECT_EQ(Items(form.City_List()), (QStringList{"Восточный"}));
  ASSERT_TRUE(form.Choose_City("Восточный"));
  EXPECT_EQ(Mainvar7().Person_1.Coords, " 25° 0’ВД  50° 0’СШ");

  TInput3KForm* add = form.Add_City_Form();
  add->show();
  add->Name_Field()->setText(QStringLiteral("Новый"));
  add->Lon_Deg_Field()->setText(QStringLiteral("26"));
  add->Lon_Min_Field()->setText(QStringLiteral("0"));
  add->Lat_Deg_Field()->setText(QStringLiteral("51"));
  add->Lat_Min_Field()->setText(QStringLiteral("0"));
  add->Continue_Click();
  EXPECT_TRUE(messages.messages.empty());
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(sys + "europa.wdt", bytes));
  const std::string added = City("Новый", " 51  0   26  0");
  EXPECT_EQ(bytes, first + Header("Страна", " 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0") + added +
                       City("Восточный", " 50  0   25  0"));
  EXPECT_EQ(Items(form.City_List()), (QStringList{"Восточный", "Новый"}));
  // The first header keeps its own city list.
  form.Country_List()->setCurrentRow(0);
  EXPECT_EQ(Items(form.City_List()), (QStringList{"Западный"}));
}

// Two headers of one name, the first of which does not read for the region:
// the list shows the second alone, and the city added goes under it, so that
// the list shows it at once.
TEST_F(PlaceForm, ACityIsAddedUnderTheHeaderTheListShows) {
  const std::string hidden = Header("Страна", " 1.0 1.0 bad. 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0") +
                             City("Скрытый", " 50  0    5  0");
  const std::string shown = Header("Страна", " 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0 2.0");
  const std::string city = City("Видимый", " 50  0   25  0");
  ASSERT_TRUE(Write_File_Atomic(sys + "europa.wdt", hidden + shown + city));
  TInput2Form form;
  form.show();
  form.Region_Click(3);
  ASSERT_EQ(messages.messages.size(), 1u);  // the header that does not read
  messages.Clear();
  ASSERT_EQ(Items(form.Country_List()), (QStringList{"Страна"}));
  ASSERT_TRUE(form.Choose_Country("Страна"));
  EXPECT_EQ(Items(form.City_List()), (QStringList{"Видимый"}));

  TInput3KForm* add = form.Add_City_Form();
  add->show();
  add->Name_Field()->setText(QStringLiteral("Новый"));
  QTest::keyClicks(add->Lon_Deg_Field(), QStringLiteral("26"));
  QTest::keyClicks(add->Lon_Min_Field(), QStringLiteral("0"));
  QTest::keyClicks(add->Lat_Deg_Field(), QStringLiteral("51"));
  QTest::keyClicks(add->Lat_Min_Field(), QStringLiteral("0"));
  QTest::mouseClick(add->Continue_Button(), Qt::LeftButton);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_FALSE(add->isVisible());
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(sys + "europa.wdt", bytes));
  EXPECT_EQ(bytes, hidden + shown + City("Новый", " 51  0   26  0") + city);
  EXPECT_EQ(Items(form.City_List()), (QStringList{"Видимый", "Новый"}));
  ASSERT_TRUE(form.Choose_City("Новый"));
  EXPECT_EQ(Mainvar7().Person_1.Coords, " 26° 0’ВД  51° 0’СШ");
  EXPECT_EQ(Mainvar7().Person_1.ZoneText, " 2.0");
}

TEST_F(PlaceForm, AddCityRefusesIncompleteFieldsAndWritesNothing) {
  TInput2Form form;
  form.show();
  form.Region_Click(3);
  form.Choose_Country("Бельгия");
  TInput3KForm* add = form.Add_City_Form();
  struct TCase {
    const char *name, *lon_deg, *lon_min, *lat_deg, *lat_min;
  };
  const TCase cases[] = {{"", "4", "21", "50", "51"},      {"Гент", "", "21", "50", "51"},
                         {"Гент", "180", "0", "50", "51"}, {"Гент", "4", "6x", "50", "51"},
                         {"Гент", "4", "21", "90", "0"},   {"Гент", "4", "21", "50", "60"},
                         {"Гент", "-4", "21", "50", "51"}, {"日本", "4", "21", "50", "51"},
                         {"Гент\n*Бельгия", "4", "21", "50", "51"},  // a pasted line break
                         {"Ге\tнт", "4", "21", "50", "51"},           {"Ге\rнт", "4", "21", "50", "51"},
                         {"Гент\xE2\x80\xA8Брюгге", "4", "21", "50", "51"}};  // line separator
  for (const auto& c : cases) {
    add->show();
    add->Name_Field()->setText(QString::fromUtf8(c.name));
    add->Lon_Deg_Field()->setText(QString::fromUtf8(c.lon_deg));
    add->Lon_Min_Field()->setText(QString::fromUtf8(c.lon_min));
    add->Lat_Deg_Field()->setText(QString::fromUtf8(c.lat_deg));
    add->Lat_Min_Field()->setText(QString::fromUtf8(c.lat_min));
    messages.Clear();
    add->Continue_Click();
    EXPECT_EQ(messages.messages.size(), 1u) << c.name << c.lon_deg << c.lon_min << c.lat_deg << c.lat_min;
    EXPECT_TRUE(add->isVisible());
    add->hide();
  }
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(sys + "europa.wdt", bytes));
  EXPECT_EQ(bytes, europa);
  EXPECT_EQ(QDir(QString::fromStdString(sys)).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// The atlases shipped in the source tree, with no folders in the registry
// (Sys_Dir stays as set).
class ShippedAtlasPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    ASSERT_TRUE(reg_.isValid());
    Registry_Use_Folder(reg_.path());
    if (!File_Exists(kSys + "sng.wdt")) GTEST_SKIP() << "no atlases";
    Mainvar7().Sys_Dir = kSys;
  }
  void TearDown() override { Registry_Use_Folder(QString()); }

  const std::string kSys = std::string(ORVALIS_SOURCE_DIR) + "/data/System/";
  QTemporaryDir reg_;
};

// The shipped atlases give the places the sample persons were born in.
TEST_F(ShippedAtlasPlaces, MoscowAndLondon) {
  Mainvar7().Person_1.DateText = "25.01.1938";
  TMessageRecorder messages;
  TInput2Form form;
  form.show();
  form.Region_Click(2);
  ASSERT_TRUE(form.Choose_Country("Россия (Москва)"));
  ASSERT_TRUE(form.Choose_City("Москва"));
  EXPECT_EQ(Mainvar7().Person_1.Coords, " 37°37’ВД  55°45’СШ");
  EXPECT_EQ(Mainvar7().Person_1.ZoneText, " 3.0");
  Mainvar7().Person_1.DateText = "14.11.1948";
  form.Region_Click(3);
  ASSERT_TRUE(form.Choose_Country("Соединённое Королевство"));
  ASSERT_TRUE(form.Choose_City("Лондон"));
  EXPECT_EQ(Mainvar7().Person_1.Coords, "  0°07’ЗД  51°30’СШ");
  EXPECT_EQ(Mainvar7().Person_1.ZoneText, " 0.0");
  EXPECT_TRUE(messages.messages.empty());
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(form.width(), area.width());
  EXPECT_LE(form.height(), area.height());
  form.Cancel_Click();
  Registry_Use_Folder(QString());
}

// Cities a user of the shipped atlases looks for, under their countries and
// where they are, with their zone on a date; among them cities that stand
// under their own zone and their own name: Симферополь with Crimea's change
// of 2014, Tepic and its airport on Mazatlán's time, Port Said beside a
// village of another name, Абуджа at the capital.
TEST_F(ShippedAtlasPlaces, CitiesUnderTheirCountries) {
  struct Case {
    int region;
    const char* country;
    const char* city;
    const char* date;
    const char* coords;
    const char* zone;
  };
  const Case cases[] = {
      {1, "Россия (Самара)", "Тольятти", "10.06.2000", " 49°21’ВД  53°32’СШ", " 4.0"},
      {2, "Россия (Самара)", "Тольятти", "10.06.2000", " 49°21’ВД  53°32’СШ", " 4.0"},
      {1, "Россия (Москва)", "Рязань", "10.06.2000", " 39°41’ВД  54°38’СШ", " 3.0"},
      {6, "Эфиопия", "Аддис-Абеба", "10.06.2000", " 38°45’ВД   9°01’СШ", " 3.0"},
      {7, "Япония", "Иокогама", "10.06.2000", "139°39’ВД  35°26’СШ", " 9.0"},
      {5, "Бразилия (Сан-Паулу)", "Сан-Бернарду-ду-Кампу", "10.06.2000", " 46°34’ЗД  23°42’ЮШ", "-3.0"},
      {5, "Аргентина (Буэнос-Айрес)", "Буэнос-Айрес", "10.06.2000", " 58°23’ЗД  34°37’ЮШ", "-3.0"},
      {2, "Украина (Симферополь)", "Симферополь", "01.06.2015", " 34°06’ВД  44°57’СШ", " 3.0"},
      {2, "Украина (Симферополь)", "Симферополь", "01.06.2014", " 34°06’ВД  44°57’СШ", " 4.0"},
      {4, "Мексика (Масатлан)", "Тепик", "10.06.2000", "104°54’ЗД  21°31’СШ", "-7.0"},
      {4, "Мексика (Масатлан)", "Лагуна-Тепик", "10.06.2000", "104°53’ЗД  21°31’СШ", "-7.0"},
      {6, "Египет", "Порт-Саид", "10.06.2000", " 32°18’ВД  31°16’СШ", " 2.0"},
      // 9°03' N 7°30' E: 2.6 km from the capital's 9°04' N 7°29' E
      {6, "Нигерия", "Абуджа", "10.06.2000", "  7°30’ВД   9°03’СШ", " 1.0"},
      // Azerbaijan's clocks went to +4 in 1957, within the period of its
      // field for 1956-1981, and back to +3 for 1991
      {2, "Азербайджан", "Баку", "15.02.1957", " 49°53’ВД  40°24’СШ", " 3.0"},
      {2, "Азербайджан", "Баку", "01.06.1970", " 49°53’ВД  40°24’СШ", " 4.0"},
      {2, "Азербайджан", "Баку", "01.06.1991", " 49°53’ВД  40°24’СШ", " 3.0"},
      {2, "Азербайджан", "Баку", "01.06.2000", " 49°53’ВД  40°24’СШ", " 4.0"},
      // Morocco's +1 since 28.10.2018 and its clock of GMT in Ramadan, read
      // from one of the longest headers, the day's clock with no summer time
      {6, "Марокко", "Касабланка", "01.07.2020", "  7°37’ЗД  33°35’СШ", " 1.0"},
      {6, "Марокко", "Касабланка", "01.05.2020", "  7°37’ЗД  33°35’СШ", " 0.0"},
      {6, "Марокко", "Касабланка", "31.12.2037", "  7°37’ЗД  33°35’СШ", " 1.0"},
      {6, "Западная Сахара", "Эль-Аюн", "01.05.2020", " 13°12’ЗД  27°09’СШ", " 0.0"},
      {6, "Западная Сахара", "Эль-Аюн", "01.07.1980", " 13°12’ЗД  27°09’СШ", " 0.0"},
      {6, "Западная Сахара", "Эль-Аюн", "01.07.1970", " 13°12’ЗД  27°09’СШ", "-1.0"},
      // Lord Howe's +10:30 and its summers of half an hour, on which the
      // longest header gives the clock less the flag's hour, to its last
      // dated periods
      {8, "Австралия (Лорд-Хау)", "Лорд-Хау", "15.01.2000", "159°05’ВД  31°33’ЮШ", "10.0"},
      {8, "Австралия (Лорд-Хау)", "Лорд-Хау", "15.07.2000", "159°05’ВД  31°33’ЮШ", "10.5"},
      {8, "Австралия (Лорд-Хау)", "Лорд-Хау", "15.07.2037", "159°05’ВД  31°33’ЮШ", "10.5"},
      {8, "Австралия (Лорд-Хау)", "Лорд-Хау", "31.12.2037", "159°05’ВД  31°33’ЮШ", "10.0"},
      // Britain's summers of two hours: the clock less the flag's hour
      {3, "Соединённое Королевство", "Ливерпуль", "18.06.1942", "  3°00’ЗД  53°25’СШ", " 1.0"},
      {3, "Соединённое Королевство", "Ливерпуль", "15.01.1942", "  3°00’ЗД  53°25’СШ", " 0.0"},
  };
  TMessageRecorder messages;
  TInput2Form form;
  form.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.city) + " " + c.date);
    Mainvar7().Person_1.DateText = c.date;
    form.Region_Click(c.region);
    ASSERT_TRUE(form.Choose_Country(QString::fromUtf8(c.country)));
    ASSERT_TRUE(form.Choose_City(QString::fromUtf8(c.city)));
    EXPECT_EQ(Mainvar7().Person_1.Coords, c.coords);
    EXPECT_EQ(Mainvar7().Person_1.ZoneText, c.zone);
    EXPECT_EQ(Mainvar7().Person_1.ZoneHours, std::stod(c.zone));
    EXPECT_EQ(form.Zone_Field()->text().toStdString(), c.zone);
  }
  EXPECT_TRUE(messages.messages.empty());
  form.Cancel_Click();
}

// The zones the shipped atlases fill where a place kept an offset of half
// an hour or of minutes: the nearest zone the text holds, with the box where
// the text misses the day's offset by more than three minutes. Rows go here
// as the atlases give such offsets by date.
TEST_F(ShippedAtlasPlaces, OffsetsTheZoneTextCannotHold) {
  TMessageRecorder messages;
  TInput2Form form;
  form.show();
  const std::vector<const char*> later = {"−10 ч 30 мин", "-10 час.", "на 30 минут позже"};
  Expect_Zone_Boxes(form, messages, 4, "США (Гонолулу)", "Гонолулу",
                    {{"01.06.1935", "-10.", later}, {"01.06.1950", "-10.", {}}, {"01.06.2000", "-10.", {}}});
  Expect_Zone_Boxes(form, messages, 8, "Самоа", "Апиа",
                    {{"01.06.1935", "-11.", {"−11 ч 30 мин", "-11 час.", "на 30 минут позже"}},
                     {"01.06.2000", "-11.", {}}, {"01.06.2012", "13.0", {}}});
  form.Cancel_Click();
}

// Typing the first letters of a name in the long lists of the shipped
// atlases selects the first entry that begins with them, though every entry
// starts with a blank; the selection is taken as a click on it would be
// (the country's cities listed, the city's place and zone in Person_1).
TEST_F(ShippedAtlasPlaces, TypedLettersFindTheNameInTheCountryAndCityLists) {
  const int interval = QApplication::keyboardInputInterval();
  const auto type = [](QWidget* list, const QString& letters) { Type_Letters(list, letters); };
  struct TCase {
    const char* what;
    int region;
    const char* country;  // typed in the country list when `city` is null
    const char* city;
    const char* typed;
    const char* chosen;  // the entry, without its blank
    const char* zone;    // of a city, on the date of the test
  };
  const TCase cases[] = {
      {"a country", 2, nullptr, nullptr, "Бел", "Беларусь", nullptr},
      {"a city of the longest Russian list", 1, "Россия (Москва)", "", "Ряз", "Рязань", " 3.0"},
      {"small letters", 1, "Россия (Москва)", "", "ряж", "Ряжск", " 3.0"},
      {"a blank inside the name", 1, "Россия (Москва)", "", "Нижний Н", "Нижний Новгород", " 3.0"},
      {"the blank typed first, as the list needed before", 2, "Россия (Самара)", "", " Тол", "Тольятти", " 4.0"},
      {"a city of the United States", 4, "США (Чикаго)", "", "Даллас", "Даллас", "-6.0"},
  };
  TMessageRecorder messages;
  TInput2Form form;
  form.show();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    Mainvar7().Person_1.DateText = "10.06.2000";
    Mainvar7().Person_1.PlaceName.clear();
    form.Region_Click(c.region);
    QListWidget* list = form.Country_List();
    if (c.city) {
      ASSERT_TRUE(form.Choose_Country(QString::fromUtf8(c.country)));
      list = form.City_List();
      ASSERT_EQ(list->currentItem(), nullptr);
    }
    list->setFocus();
    type(list, QString::fromUtf8(c.typed));
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text().trimmed(), QString::fromUtf8(c.chosen));
    EXPECT_TRUE(list->currentItem()->isSelected());
    if (c.city) {
      EXPECT_TRUE(Mainvar7().Person_1.PlaceName.empty());
      ASSERT_TRUE(Typed_City_Looked_Up_After_The_Pause(form));
      EXPECT_EQ(QString::fromStdString(Mainvar7().Person_1.PlaceName).trimmed(), QString::fromUtf8(c.chosen));
      EXPECT_EQ(Mainvar7().Person_1.ZoneText, c.zone);
    } else {
      EXPECT_TRUE(form.Current_Country().empty());
      ASSERT_TRUE(Typed_Entry_Taken_After_The_Pause(form.Country_List()));
      EXPECT_EQ(QString::fromStdString(form.Current_Country()).trimmed(), QString::fromUtf8(c.chosen));
      EXPECT_GT(form.City_List()->count(), 0);
    }
  }
  // After a pause the letters start a search of their own, from the entry
  // after the chosen one (Даллас) on and round to the top of the list.
  QListWidget* cities = form.City_List();
  QString first_al;
  for (int row = 0; row < cities->count() && first_al.isEmpty(); ++row) {
    if (cities->item(row)->text().trimmed().startsWith(QStringLiteral("Ал"))) first_al = cities->item(row)->text();
  }
  ASSERT_FALSE(first_al.isEmpty());
  type(cities, QStringLiteral("Ал"));
  ASSERT_NE(cities->currentItem(), nullptr);
  EXPECT_EQ(cities->currentItem()->text(), first_al);
  EXPECT_TRUE(messages.messages.empty());
  QApplication::setKeyboardInputInterval(interval);
  form.Cancel_Click();
}

}  // namespace
