// The shell's reference windows driven offscreen: lunar days, eclipses of a
// year, degree symbols and time-change notes.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <tuple>

#include "day_moon_form.h"
#include "eclipses_form.h"
#include "desktop.h"
#include "gmt_form.h"
#include "gradus_form.h"
#include "layout_folder.h"
#include "message_box.h"
#include "place_form.h"
#include "positions.h"
#include "shell_fixture.h"
#include "time_angles.h"
#include "qt_text.h"

namespace {

std::string Cp(const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(Utf8_To_Cp1251(utf8, out));
  return out;
}

std::string Source_File(const std::string& relative) {
  std::string bytes;
  EXPECT_TRUE(Read_File_Bytes(std::string(ORVALIS_SOURCE_DIR) + "/" + relative, bytes)) << relative;
  return bytes;
}

class TLunarToolsTest : public TMainFolderTest {
 protected:
  void SetUp() override {
    TMainFolderTest::SetUp();
    Set_Ephemeris_Path(ORVALIS_EPHE_DIR);
    TMainvar7& g = Mainvar7();
    g.Main_Dir = (root_ + u'/').toStdString();
    g.Sys_Dir = g.Main_Dir + "System/";
    QDir(root_).mkpath(QStringLiteral("T_DayMoon"));
    QDir(root_).mkpath(QStringLiteral("T_Gradus"));
  }
  QStringList Memo_Lines(QPlainTextEdit* memo) const { return memo->toPlainText().split(u'\n'); }
  QStringList List_Lines(QListWidget* list) const {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  TMessageRecorder messages_;
};

TInData Moscow() {
  TInData p;
  p.PlaceName = "Москва";
  p.Coords = std::string(kMoscowCoords);
  p.ZoneText = "3";
  p.ZoneHours = 3;
  return p;
}

// ---------------------------------------------------------------- lunar days

class TDayMoonTest : public TLunarToolsTest {
 protected:
  void SetUp() override {
    TLunarToolsTest::SetUp();
    form_ = std::make_unique<TDayMoonForm>();
    form_->Run_Place_Choice = [this](TInData& place) {
      ++place_windows_;
      if (!accept_place_) return false;
      const TInData m = Moscow();
      place.PlaceName = m.PlaceName;
      place.Coords = m.Coords;
      place.ZoneText = m.ZoneText;
      place.ZoneHours = m.ZoneHours;
      return true;
    };
    form_->FormActivate();
    form_->Year_Field()->setValue(2024);
  }
  std::unique_ptr<TDayMoonForm> form_;
  bool accept_place_ = true;
  int place_windows_ = 0;
};

TEST_F(TDayMoonTest, LunationBeforeAPlaceIsRefused) {
  form_->Lunation_Click(1);
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, QStringLiteral("   Не выбрано место (город)   "));
  EXPECT_EQ(form_->Day_List()->count(), 0);
  EXPECT_TRUE(form_->Memo()->toPlainText().isEmpty());
  EXPECT_FALSE(form_->Lunation_Button(1)->isChecked());
}

TEST_F(TDayMoonTest, PlaceBuildsTheLunationTable) {
  form_->Place_Click();
  ASSERT_TRUE(form_->Place_Chosen());
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("   Лунные дни на 2024г.   Москва"));
  const QStringList lines = Memo_Lines(form_->Memo());
  ASSERT_GE(lines.size(), 18);
  EXPECT_EQ(lines[2], QStringLiteral(" Лун.месяц  Новолуние   Перв.четверть   Полнолуние     Третья четверть"));
  EXPECT_EQ(lines[4], QStringLiteral("     1      12.12.2023    19.12.2023     27.12.2023     04.01.2024"));
  EXPECT_TRUE(lines[17].startsWith(QStringLiteral("    14      ")));
  // The same table in Texts\F_LunDay.tmp (CP1251).
  EXPECT_NE(File(QStringLiteral("Texts/F_LunDay.tmp")).find(Cp(" Лун.месяц")), std::string::npos);

  form_->Lunation_Click(3);
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("   Лунные дни на 3 лунный месяц  2024г.   Москва"));
  const TLunarDays& days = form_->Lunar_Days();
  ASSERT_GE(days.Count, 27);
  ASSERT_EQ(form_->Day_List()->count(), days.Count);
  std::string date, time;
  Day_To_Date_Text(days.Entries[0].Start + 1e-6, date, time);
  EXPECT_EQ(form_->Day_List()->item(0)->text(), QStringLiteral("  1   ") + To_QString(date));
  Day_To_Date_Text(days.Entries[9].Start + 1e-6, date, time);
  EXPECT_EQ(form_->Day_List()->item(9)->text(), QStringLiteral(" 10   ") + To_QString(date));
  // The year field changed afterwards: the title keeps the year of the table.
  form_->Year_Field()->setValue(2030);
  form_->Lunation_Click(2);
  EXPECT_TRUE(form_->windowTitle().contains(QStringLiteral("2024г.")));
}

// Year 0 (1 BC): the dates read "0000", and the new moon of December in
// 2 BC keeps the row's columns.
TEST_F(TDayMoonTest, YearZeroKeepsItsDatesAndColumns) {
  form_->Year_Field()->setValue(0);
  form_->Place_Click();
  ASSERT_TRUE(form_->Place_Chosen());
  const QStringList lines = Memo_Lines(form_->Memo());
  ASSERT_GE(lines.size(), 18);
  const QString first = lines[4];
  EXPECT_EQ(first.size(), QStringLiteral("     1      12.12.2023    19.12.2023     27.12.2023     04.01.2024").size())
      << first.toStdString();
  EXPECT_TRUE(first.mid(12, 10).endsWith(QStringLiteral(".-001"))) << first.toStdString();
  EXPECT_TRUE(lines[5].mid(12, 10).endsWith(QStringLiteral(".0000"))) << lines[5].toStdString();
  EXPECT_FALSE(form_->Memo()->toPlainText().contains(QStringLiteral("000-1")));
  form_->Lunation_Click(2);
  ASSERT_GT(form_->Day_List()->count(), 0);
  EXPECT_TRUE(form_->Day_List()->item(0)->text().endsWith(QStringLiteral(".0000")))
      << form_->Day_List()->item(0)->text().toStdString();
}

TEST_F(TDayMoonTest, DayPageWithAndWithoutText) {
  Put_File(QStringLiteral("T_DayMoon/DayMoon.doc"), Source_File("data/T_DayMoon/DayMoon.doc"));
  form_->Place_Click();
  form_->Lunation_Click(1);
  form_->Day_Click(1);
  const TLunarDays& days = form_->Lunar_Days();
  std::string d0, t0, d1, t1, l0, lt0;
  // Lunar days begin at whole minutes and show them so.
  Day_To_Date_Text(days.Entries[0].Start + 1e-6, d0, t0);
  Day_To_Date_Text(days.Entries[1].Start + 1e-6, d1, t1);
  Day_To_Date_Text(days.Entries[0].LocalStart + 1e-6, l0, lt0);
  for (const std::string* t : {&t0, &t1, &lt0}) EXPECT_EQ(t->substr(5), ":00");
  QStringList lines = Memo_Lines(form_->Memo());
  ASSERT_GE(lines.size(), 8);
  EXPECT_EQ(lines[0], QString());
  EXPECT_EQ(lines[1], QStringLiteral(" Начало лунного дня    ") + To_QString(d0 + "  " + t0) + QStringLiteral(" GMT"));
  EXPECT_EQ(lines[2], QString(23, u' ') + To_QString(l0 + "  " + lt0) + QStringLiteral(" местного времени"));
  EXPECT_EQ(lines[4], QStringLiteral(" Конец лунного дня     ") + To_QString(d1 + "  " + t1) + QStringLiteral(" GMT"));
  EXPECT_TRUE(form_->Memo()->toPlainText().contains(QStringLiteral("Текст для 1-го лунного дня еще не написан")));
  EXPECT_TRUE(messages_.messages.empty());

  // A written text of day 2 follows the times.
  std::string doc = Cp("*   0   2   0   0   0   0   0\r\nВторой лунный день.\r\nВторая строка.\r\n@\r\n");
  Put_File(QStringLiteral("T_DayMoon/DayMoon.doc"), doc);
  form_->Day_Click(2);
  const QString text = form_->Memo()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral(" Начало лунного дня")));
  EXPECT_TRUE(text.contains(QStringLiteral("Второй лунный день.")));
  EXPECT_TRUE(text.contains(QStringLiteral("Вторая строка.")));
  EXPECT_FALSE(text.contains(QStringLiteral("еще не написан")));

  // A text of one line, with or without its line end, is shown as the file
  // holds it; an empty one is not written yet.
  struct TCase {
    std::string record;
    QString shown;
  } cases[] = {
      {"*   0   3   0   0   0   0   0\r\nТретий лунный день.\r\n@\r\n", QStringLiteral("Третий лунный день.")},
      {"*   0   3   0   0   0   0   0\r\nТретий лунный день.@\r\n", QStringLiteral("Третий лунный день.")},
      {"*   0   3   0   0   0   0   0\r\n@\r\n", QStringLiteral("Текст для 3-го лунного дня еще не написан.")},
  };
  for (const TCase& c : cases) {
    Put_File(QStringLiteral("T_DayMoon/DayMoon.doc"), Cp(c.record));
    form_->Day_Click(3);
    const QStringList shown = Memo_Lines(form_->Memo());
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& l) { return l.trimmed() == c.shown; }))
        << c.record << "\n" << shown.join(u'|').toStdString();
  }
  EXPECT_TRUE(messages_.messages.empty());
}

// A freshly laid-out main folder ships none of the window's working files:
// the window writes its table, the day's text and the day's page into the
// folder's TEXTS as it goes, and makes no second folder beside it.
TEST_F(TDayMoonTest, WorkingFilesAreWrittenIntoAFreshLayout) {
  ASSERT_TRUE(Lay_Out_Main_Folder(Folder()));
  const QDir texts(root_ + QStringLiteral("/TEXTS"));
  ASSERT_TRUE(texts.exists());
  const auto files = [&] { return texts.entryList(QDir::Files, QDir::Name).join(u' ').toStdString(); };
  EXPECT_EQ(files(), "");
  form_->Place_Click();
  form_->Lunation_Click(1);
  form_->Day_Click(1);
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_TRUE(form_->Memo()->toPlainText().contains(QStringLiteral(" Начало лунного дня")));
  EXPECT_EQ(files(), "F_LunDay.tmp TmpFile1.tmp TmpFile2.tmp");
  EXPECT_NE(File(QStringLiteral("TEXTS/F_LunDay.tmp")).find(Cp(" Лун.месяц")), std::string::npos);
  EXPECT_NE(File(QStringLiteral("TEXTS/TmpFile1.tmp")).find(Cp(" Начало лунного дня")), std::string::npos);
  const QStringList folders = QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  EXPECT_EQ(folders.filter(QStringLiteral("texts"), Qt::CaseInsensitive), QStringList{QStringLiteral("TEXTS")});
}

TEST_F(TDayMoonTest, MissingTextFileChangesNothing) {
  form_->Place_Click();
  form_->Lunation_Click(1);
  const QString before = form_->Memo()->toPlainText();
  form_->Day_Click(1);
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("DayMoon.doc")));
  EXPECT_EQ(form_->Memo()->toPlainText(), before);
  EXPECT_EQ(form_->Day_List()->count(), form_->Lunar_Days().Count);
}

// "Выбор места" builds the table whatever the user did in the place window:
// a cancelled choice builds it at the place the window held (the shell's
// person's at the first use, the place chosen before afterwards), for the
// year in the field, and empties the list of lunar days.
TEST_F(TDayMoonTest, CancelledPlaceBuildsTheTableWhereThePlaceWas) {
  TMainvar7& g = Mainvar7();
  g.Person_1 = Moscow();
  g.Person_1.PlaceName = "Казань";
  g.Person_1.Coords = " 49°08’ВД  55°47’СШ";
  accept_place_ = false;
  form_->Place_Click();
  EXPECT_TRUE(form_->Place_Chosen());
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("   Лунные дни на 2024г.   Казань"));
  EXPECT_EQ(form_->Place().Coords, g.Person_1.Coords);
  EXPECT_EQ(g.Person_1.DateText, "");  // the shell's person is not touched
  QStringList lines = Memo_Lines(form_->Memo());
  ASSERT_GE(lines.size(), 18);
  EXPECT_EQ(lines[4], QStringLiteral("     1      12.12.2023    19.12.2023     27.12.2023     04.01.2024"));
  EXPECT_NE(File(QStringLiteral("Texts/F_LunDay.tmp")).find(Cp("12.12.2023")), std::string::npos);
  form_->Lunation_Click(1);
  EXPECT_GE(form_->Day_List()->count(), 27);

  // A place chosen, then another year and a cancelled choice: the table of
  // that year at the place chosen, and no lunar days listed.
  accept_place_ = true;
  form_->Place_Click();
  form_->Lunation_Click(1);
  ASSERT_GT(form_->Day_List()->count(), 0);
  form_->Year_Field()->setValue(2025);
  accept_place_ = false;
  form_->Place_Click();
  EXPECT_TRUE(form_->Place_Chosen());
  EXPECT_EQ(form_->Place().PlaceName, "Москва");
  EXPECT_EQ(form_->windowTitle(), QStringLiteral("   Лунные дни на 2025г.   Москва"));
  EXPECT_EQ(form_->Day_List()->count(), 0);
  lines = Memo_Lines(form_->Memo());
  ASSERT_GE(lines.size(), 18);
  EXPECT_TRUE(lines[4].endsWith(QStringLiteral(".2025"))) << lines[4].toStdString();
  form_->Lunation_Click(2);
  EXPECT_GE(form_->Day_List()->count(), 27);
  EXPECT_TRUE(form_->windowTitle().contains(QStringLiteral("2025г.   Москва")));
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TDayMoonTest, BadYearChangesNothing) {
  form_->Place_Click();
  form_->Lunation_Click(1);
  const int count = form_->Day_List()->count();

  // An emptied year field: a message, and the place is not asked for.
  const int windows = place_windows_;
  form_->Year_Field()->findChild<QLineEdit*>()->clear();
  form_->Place_Click();
  EXPECT_EQ(place_windows_, windows);
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("от 0 до 3000")));
  EXPECT_EQ(form_->Day_List()->count(), count);
}

// The place-choice window works on a copy of the person: the shell's person
// and the person-chosen flag stay as they were, whether the choice is
// accepted or cancelled.
TEST_F(TLunarToolsTest, PlaceChoiceRunsOnACopyOfThePerson) {
  Put_File(QStringLiteral("System/europa.wdt"), Source_File("data/System/europa.wdt"));
  TMainvar7& g = Mainvar7();
  g.Person_1 = Moscow();
  g.Person_1.PersonName = "Алексеев Антон";
  g.Person_1.DateText = "11.08.1987";
  g.Archive_Chosen = 1;
  TDayMoonForm form;
  form.FormActivate();
  form.Year_Field()->setValue(2024);
  for (const bool accept : {true, false}) {
    QTimer::singleShot(0, &form, [accept] {
      auto* place = qobject_cast<TInput2Form*>(QApplication::activeModalWidget());
      ASSERT_NE(place, nullptr);
      place->Region_Click(3);
      ASSERT_TRUE(place->Choose_Country(QStringLiteral("Франция")));
      ASSERT_TRUE(place->Choose_City(QStringLiteral("Париж")));
      if (accept)
        place->Continue_Click();
      else
        place->Cancel_Click();
    });
    form.Place_Click();
    EXPECT_TRUE(form.Place_Chosen());
    EXPECT_EQ(To_QString(form.Place().PlaceName).trimmed(), QStringLiteral("Париж"));
    EXPECT_DOUBLE_EQ(form.Place().ZoneHours, 1.0);
    EXPECT_EQ(g.Person_1.PlaceName, "Москва");
    EXPECT_EQ(g.Person_1.Coords, std::string(kMoscowCoords));
    EXPECT_EQ(g.Person_1.DateText, "11.08.1987");
    EXPECT_EQ(g.Archive_Chosen, 1);
  }
  EXPECT_TRUE(messages_.messages.empty());
}

// ---------------------------------------------------------------- eclipses

TEST(DegreeSignTextTest, Positions) {
  const std::pair<double, const char*> cases[] = {
      {35 + 7.0 / 60 + 1e-9, "05°07’Тельца   "}, {0.0, "00°00’Овна     "},
      {359.99, "29°59’Рыб      "},                 {240.5, "00°30’Стрельца "},
      {149.0 + 59.5 / 60, "29°59’Льва     "}};
  for (const auto& [lon, text] : cases) EXPECT_EQ(Lon_To_Degree_Sign_Text(lon), text) << lon;
}

TEST_F(TLunarToolsTest, EclipsesOfACalendarYear) {
  TZatmen_Form form;
  form.FormActivate();
  const struct {
    int year;
    int count;
    const char* line;
  } cases[] = {
      {2028, 5, "31.12.2028  16:"},
      {2048, 5, " 1  01.01.2048  06:"},
      {2024, 4, " 2  08.04.2024  18:"},
  };
  for (const auto& c : cases) {
    form.Year_Field()->setValue(c.year);
    form.Calculate_Click();
    const QStringList lines = List_Lines(form.List());
    ASSERT_EQ(lines.size(), 5 + c.count + 7) << c.year;
    EXPECT_EQ(lines[1], QStringLiteral("                       ОБСТОЯТЕЛЬСТВА ЗАТМЕНИЙ "));
    EXPECT_EQ(lines[3], QStringLiteral(" N     Дата     Время GMT  Градус затмения    Тип затмения  "));
    bool found = false;
    for (const QString& l : lines) found = found || l.contains(QString::fromUtf8(c.line));
    EXPECT_TRUE(found) << c.year << " " << c.line;
    EXPECT_EQ(lines[5 + c.count + 3], QStringLiteral(" Даты и время затмений приведены по Гринвичскому времени."));
  }
  // 2024: the total solar eclipse in 19° Aries.
  const QStringList lines = List_Lines(form.List());
  EXPECT_TRUE(lines[6].startsWith(QStringLiteral(" 2  08.04.2024  18:")));
  EXPECT_TRUE(lines[6].endsWith(QStringLiteral("’Овна       Солнечное полное"))) << lines[6].toStdString();
  EXPECT_TRUE(lines[5].endsWith(QStringLiteral("Лунное полутеневое")));

  // Year 0 (1 BC): every eclipse is dated in year 0000.
  form.Year_Field()->setValue(0);
  form.Calculate_Click();
  const QStringList zero = List_Lines(form.List());
  int dated = 0;
  const QRegularExpression row(QStringLiteral("^ \\d+  \\d\\d\\.\\d\\d\\.(\\S+)  "));
  for (const QString& l : zero) {
    const QRegularExpressionMatch m = row.match(l);
    if (!m.hasMatch()) continue;
    EXPECT_EQ(m.captured(1), QStringLiteral("0000")) << l.toStdString();
    ++dated;
  }
  EXPECT_GE(dated, 2);
  form.Year_Field()->setValue(2024);
  form.Calculate_Click();

  // An emptied year: a message, and the list keeps its lines.
  form.Year_Field()->findChild<QLineEdit*>()->clear();
  form.Calculate_Click();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(List_Lines(form.List()), lines);
}

// ---------------------------------------------------------------- degrees

class TGradusTest : public TLunarToolsTest {
 protected:
  void SetUp() override {
    TLunarToolsTest::SetUp();
    for (int k = 1; k <= 6; ++k)
      Put_File(QStringLiteral("T_Gradus/Gradus%1.doc").arg(k), Source_File("data/T_Gradus/Gradus" + std::to_string(k) + ".doc"));
    form_ = std::make_unique<TGradusForm>();
    form_->FormActivate();
  }
  std::unique_ptr<TGradusForm> form_;
};

TEST_F(TGradusTest, DescriptionsOfTheChosenDegree) {
  Put_File(QStringLiteral("T_Gradus/Gradus1.doc"),
           Cp("вступление\r\n*44\r\nне тот\r\n@\r\n*  45\r\nПервая строка\r\n\r\nТретья строка\r\n@ скрытое\r\n"
              "*45\r\nвторое описание\r\n@\r\n"));
  Put_File(QStringLiteral("T_Gradus/Gradus6.doc"), Cp("*45\r\nпоследнее без закрытия"));
  form_->Sign_List()->setCurrentIndex(1);
  form_->Degree_List()->setCurrentIndex(14);
  form_->ComboBox1Change();
  EXPECT_EQ(form_->Degree_Number(), 45);
  const QStringList lines = Memo_Lines(form_->Memo());
  EXPECT_EQ(lines[0], QStringLiteral(" "));
  EXPECT_EQ(lines[1], QString(50, u' ') + QStringLiteral("15-й градус Тельца"));
  EXPECT_EQ(lines[2], QStringLiteral("    "));
  EXPECT_EQ(lines[3], QStringLiteral("                I. \"Сабианские символы\""));
  EXPECT_EQ(lines[4], QStringLiteral("Первая строка"));
  EXPECT_EQ(lines[5], QString());
  EXPECT_EQ(lines[6], QStringLiteral("Третья строка"));
  EXPECT_EQ(lines[7], QStringLiteral(" "));
  EXPECT_EQ(lines[8], QStringLiteral("               II. Авестийская традиция"));
  EXPECT_EQ(lines[9], QStringLiteral(" "));  // the laid-out file's empty record adds nothing
  EXPECT_EQ(lines.last(), QStringLiteral("последнее без закрытия"));
  EXPECT_TRUE(lines.contains(QStringLiteral("              VI. Тебоический календарь")));
  EXPECT_FALSE(form_->Memo()->toPlainText().contains(QStringLiteral("скрытое")));
  EXPECT_FALSE(form_->Memo()->toPlainText().contains(QStringLiteral("второе описание")));
  // The second description of 45 is told with its line (a description that
  // runs to the end of the file without '@' is not a fault).
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Warning);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("Gradus1.doc")));
  EXPECT_TRUE(messages_.messages[0].text.contains(
      QStringLiteral("строка 10: градус 45 описан второй раз; показано первое описание (строка 5)")));
}

// A file that does not describe the degree, or describes it with no line,
// adds nothing between its title and the blank line before the next title.
TEST_F(TGradusTest, ADegreeWithoutTextAddsNothingUnderItsTitle) {
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"the laid-out empty record", Source_File("data/T_Gradus/Gradus3.doc")},
      {"an empty record", Cp("*1\r\n@\r\n*2\r\nвторой\r\n@\r\n")},
      {"no header for the degree", Cp("*2\r\nвторой\r\n@\r\n*3\r\nтретий\r\n@\r\n")},
      {"an empty file", ""},
  };
  QStringList expected = {QStringLiteral(" "), QString(50, u' ') + QStringLiteral("1-й градус Овна"),
                          QStringLiteral("    ")};
  const char* const titles[] = {"                I. \"Сабианские символы\"",
                                "               II. Авестийская традиция",
                                "              III. Египетская традиция (мономойры)",
                                "              IV. Индийская традиция (накшатры)",
                                "               V. Халдейская традиция (деканы и термы)",
                                "              VI. Тебоический календарь"};
  for (int k = 0; k < 6; ++k) {
    expected << QString::fromUtf8(titles[k]);
    if (k == 0) expected << QStringLiteral("первый");
    if (k < 5) expected << QStringLiteral(" ");
  }
  Put_File(QStringLiteral("T_Gradus/Gradus1.doc"), Cp("*1\r\nпервый\r\n@\r\n"));
  for (const auto& c : cases) {
    Put_File(QStringLiteral("T_Gradus/Gradus3.doc"), c.file);
    form_->ComboBox1Change();  // nothing chosen: the first degree of Aries
    EXPECT_EQ(Memo_Lines(form_->Memo()), expected) << c.what;
    EXPECT_TRUE(messages_.messages.empty()) << c.what;
  }
}

// The fonts of the window's design: the lists "Arial" of 13 pixels, the
// label and the text "Arial" of 15, the buttons bold "Arial" of 13.
TEST_F(TGradusTest, FontsOfTheControls) {
  const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
  std::vector<std::tuple<QString, const QWidget*, int, bool>> controls = {
      {QStringLiteral("sign list"), form_->Sign_List(), 13, false},
      {QStringLiteral("degree list"), form_->Degree_List(), 13, false},
      {QStringLiteral("text"), form_->Memo(), 15, false}};
  for (const QLabel* label : form_->findChildren<QLabel*>())
    controls.emplace_back(label->text(), label, 15, false);
  for (const QPushButton* button : form_->findChildren<QPushButton*>())
    controls.emplace_back(button->text(), button, 13, true);
  ASSERT_EQ(controls.size(), 3u + 1u + 4u);
  for (const auto& [name, w, pixels, bold] : controls) {
    const QFontInfo font(w->font());
    EXPECT_EQ(font.family(), arial) << name.toStdString();
    EXPECT_EQ(font.pixelSize(), pixels) << name.toStdString();
    EXPECT_EQ(font.bold(), bold) << name.toStdString();
  }
}

TEST(DegreeFile, DescriptionsEndAtTheirAtOrTheNextHeaderAndFaultsAreNamedWithTheirLines) {
  using V = std::vector<std::string>;
  struct TCase {
    const char* what;
    V lines;
    int n;
    V description;
    std::vector<std::string> faults;
  } cases[] = {
      {"missing '@': the description ends at the next header", {"*1", "первый", "*2", "второй", "@"}, 1, {"первый"},
       {"строка 1: описание градуса 1 не закрыто строкой с символом '@'; оно кончается перед заголовком в строке 3"}},
      {"the degree after it is found whole", {"*1", "первый", "*2", "второй", "@"}, 2, {"второй"}, {"строка 1: описание градуса 1 не закрыто строкой с символом '@'; оно кончается перед заголовком в строке 3"}},
      {"a duplicate: the first is shown", {"*5", "a", "@", "", "* 5", "b", "@"}, 5, {"a"},
       {"строка 5: градус 5 описан второй раз; показано первое описание (строка 1)"}},
      {"out of range", {"*361", "x", "@", "*0", "y", "*1", "z", "@"}, 1, {"z"},
       {"строка 1: номер градуса 361 вне пределов от 1 до 360; описание не показывается",
        "строка 4: номер градуса 0 вне пределов от 1 до 360; описание не показывается",
        "строка 4: описание градуса 0 не закрыто строкой с символом '@'; оно кончается перед заголовком в строке 6"}},
      {"the end of the file closes the last one", {"*7", "последний"}, 7, {"последний"}, {}},
      {"a star without a number inside a description is text", {"*7", "*примечание", "", "текст", "@"}, 7,
       {"*примечание", "", "текст"}, {}},
      {"a star without a number after the description is told", {"*7", "a", "@", "*x"}, 7, {"a"},
       {"строка 4: за звездочкой нет номера градуса"}},
      {"a degree not written", {"*7", "a", "@"}, 8, {}, {}},
  };
  for (const TCase& c : cases) {
    V description;
    std::vector<TDegreeFileFault> faults;
    int bad_line = 0;
    ASSERT_TRUE(Degree_Description(c.lines, c.n, description, bad_line, &faults)) << c.what;
    EXPECT_EQ(description, c.description) << c.what;
    std::vector<std::string> told;
    for (const auto& f : faults) told.push_back(Degree_Fault_Text(f));
    EXPECT_EQ(told, c.faults) << c.what;
  }
  // A star without a number before the description: no page.
  V description;
  int bad_line = 0;
  EXPECT_FALSE(Degree_Description({"*7", "a", "@", "*x", "*8", "b", "@"}, 8, description, bad_line));
  EXPECT_EQ(bad_line, 4);
}

TEST_F(TGradusTest, AFaultyFileIsToldOnceWhileTheWindowIsOpen) {
  Put_File(QStringLiteral("T_Gradus/Gradus2.doc"), Cp("*1\r\nпервый\r\n*2\r\nвторой\r\n@\r\n*361\r\nлишний\r\n@\r\n"));
  form_->Next_Click();
  EXPECT_EQ(form_->Degree_Number(), 2);
  EXPECT_TRUE(form_->Memo()->toPlainText().contains(QStringLiteral("второй")));
  ASSERT_EQ(messages_.messages.size(), 1u);
  const QString told = messages_.messages[0].text;
  EXPECT_TRUE(told.contains(QStringLiteral("Gradus2.doc")));
  EXPECT_TRUE(told.contains(QStringLiteral("строка 1: описание градуса 1 не закрыто")));
  EXPECT_TRUE(told.contains(QStringLiteral("строка 6: номер градуса 361 вне пределов")));
  form_->Previous_Click();
  EXPECT_EQ(form_->Memo()->toPlainText().count(QStringLiteral("второй")), 0);
  EXPECT_TRUE(form_->Memo()->toPlainText().contains(QStringLiteral("первый")));
  EXPECT_EQ(messages_.messages.size(), 1u);
  form_->FormActivate();  // opened again
  form_->Next_Click();
  EXPECT_EQ(messages_.messages.size(), 2u);
}

TEST_F(TGradusTest, StepsWrapAroundTheZodiac) {
  form_->Previous_Click();
  EXPECT_EQ(form_->Degree_Number(), 360);
  EXPECT_EQ(form_->Sign_List()->currentIndex(), 11);
  EXPECT_EQ(form_->Degree_List()->currentIndex(), 29);
  EXPECT_TRUE(Memo_Lines(form_->Memo())[1].endsWith(QStringLiteral("30-й градус Рыб")));
  form_->Next_Click();
  EXPECT_EQ(form_->Degree_Number(), 1);
  EXPECT_EQ(form_->Sign_List()->currentIndex(), 0);
  form_->Next_Click();
  EXPECT_EQ(form_->Degree_Number(), 2);
  // Reopening starts again from the first degree.
  form_->FormActivate();
  form_->Next_Click();
  EXPECT_EQ(form_->Degree_Number(), 2);
  int s = 0, g = 0;
  for (const auto& [n, sign, degree] : {std::tuple{1, 1, 1}, {30, 1, 30}, {31, 2, 1}, {45, 2, 15}, {360, 12, 30}}) {
    Split_Degree_Number(n, s, g);
    EXPECT_EQ(s, sign) << n;
    EXPECT_EQ(g, degree) << n;
  }
}

TEST_F(TGradusTest, UnreadableFileKeepsThePage) {
  form_->Next_Click();
  const QString page = form_->Memo()->toPlainText();
  ASSERT_TRUE(QFile::remove(root_ + QStringLiteral("/T_Gradus/Gradus3.doc")));
  form_->Next_Click();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("Gradus3.doc")));
  EXPECT_EQ(form_->Degree_Number(), 2);
  EXPECT_EQ(form_->Memo()->toPlainText(), page);
  messages_.Clear();
  Put_File(QStringLiteral("T_Gradus/Gradus3.doc"), Cp("*тридцать\r\n@\r\n"));
  form_->Next_Click();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("строка 1")));
  EXPECT_EQ(form_->Degree_Number(), 2);
}

// The top and bottom panels are money-green.
TEST_F(TGradusTest, MoneyGreenPanels) {
  form_->show();
  const QImage shot = form_->grab().toImage();
  const QRgb money_green = qRgb(0xC0, 0xDC, 0xC0);
  EXPECT_EQ(shot.pixel(2, 2), money_green);
  EXPECT_EQ(shot.pixel(2, 39), money_green);
  EXPECT_EQ(shot.pixel(2, shot.height() - 3), money_green);
  EXPECT_EQ(shot.pixel(2, shot.height() - 41), money_green);
  EXPECT_NE(shot.pixel(shot.width() / 2, shot.height() / 2), money_green);  // the text between
}

TEST_F(TGradusTest, HelpText) {
  form_->Help_Click();
  const QStringList lines = Memo_Lines(form_->Memo());
  ASSERT_EQ(lines.size(), 18);
  EXPECT_EQ(lines[1], QStringLiteral("                                                Сабианские символы"));
  EXPECT_EQ(lines[16], QStringLiteral("           Кнопки \"Предыдущий\" и \"Следующий\" обеспечивают продвижение по градусам."));
}

// ---------------------------------------------------------------- notes

// The strips of the windows' design in their colours: money green above
// and below the degree texts, the notes window's strip under its text.
TEST_F(TLunarToolsTest, ColouredStripsOfTheReferenceWindows) {
  const auto strips = [](const QWidget& w) {
    std::vector<std::pair<int, QColor>> found;
    for (const QWidget* c : w.findChildren<QWidget*>())
      if (QString::fromLatin1(c->metaObject()->className()) == QStringLiteral("QWidget") && c->autoFillBackground() &&
          c->minimumHeight() == c->maximumHeight())
        found.emplace_back(c->maximumHeight(), c->palette().color(QPalette::Window));
    return found;
  };
  const QColor money_green(192, 220, 192);
  TGradusForm degrees;
  EXPECT_EQ(strips(degrees), (std::vector<std::pair<int, QColor>>{{41, money_green}, {42, money_green}}));
  TGMTForm notes;
  EXPECT_EQ(strips(notes), (std::vector<std::pair<int, QColor>>{{45, QColor(162, 198, 183)}}));
}

// The notes window is wide enough for its long title in the title bar.
TEST_F(TLunarToolsTest, NotesWindowShowsItsWholeTitle) {
  TGMTForm form;
  EXPECT_GE(form.width(), Title_Bar_Width(form.windowTitle()));
}

TEST_F(TLunarToolsTest, NotesSectionsSortedAndShown) {
  const std::string long_line(100, 'x');
  Put_File(QStringLiteral("System/europa.gmt"),
           Cp("до первого раздела\r\n*Франция\r\n строка 1\r\n\r\n" + long_line + "\r\n*Австрия\r\n австрийская\r\n"));
  Put_File(QStringLiteral("System/africa.gmt"), Cp("без разделов\r\n"));
  TGMTForm form;
  form.FormActivate();
  form.Region_Click(1);
  EXPECT_EQ(List_Lines(form.Section_List()), (QStringList{QStringLiteral(" Австрия"), QStringLiteral(" Франция")}));
  form.Section_List()->setCurrentRow(1);
  form.ListBox1Click();
  EXPECT_EQ(Memo_Lines(form.Memo()),
            (QStringList{QStringLiteral(" строка 1"), QString(), QString(80, u'x')}));
  form.Section_List()->setCurrentRow(0);
  form.ListBox1Click();
  EXPECT_EQ(form.Memo()->toPlainText(), QStringLiteral(" австрийская"));

  // A missing file: a message, the list stays.
  form.Region_Click(6);
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("austral.gmt")));
  EXPECT_EQ(form.Section_List()->count(), 2);
  EXPECT_TRUE(form.Region_Loaded());

  form.Region_Click(4);
  EXPECT_EQ(form.Section_List()->count(), 0);

  // "ВРЕМЯ": the list is emptied and a section cannot be picked.
  form.Region_Click(1);
  form.BitBtn2Click();
  EXPECT_EQ(form.Section_List()->count(), 0);
  EXPECT_FALSE(form.Region_Loaded());
  const QStringList text = Memo_Lines(form.Memo());
  EXPECT_EQ(text, Time_History_Lines());
  ASSERT_EQ(text.size(), 78);
  EXPECT_EQ(text[8], QStringLiteral("          Краткая история Летнего Времени (Decret Summer Time - DST)"));
  EXPECT_EQ(text[21], QStringLiteral("  Обозначение     Наименование                Разница с GMT "));
  EXPECT_EQ(text[74], QStringLiteral("     NZST       New Zeland Summer Time         GMT+13:00"));
  EXPECT_EQ(text[76], QStringLiteral("                           ------ "));
  // Activation empties the list and the flag, the text stays.
  form.Region_Click(1);
  form.FormActivate();
  EXPECT_EQ(form.Section_List()->count(), 0);
  EXPECT_FALSE(form.Region_Loaded());
}

// The notes follow the highlighted section whichever way it is highlighted:
// a click, the arrow keys, or the first letters of its name typed (the
// entries begin with a blank).
TEST_F(TLunarToolsTest, NotesFollowTheSectionHighlightedByMouseOrKeys) {
  Put_File(QStringLiteral("System/europa.gmt"),
           Cp("*Бельгия\r\n бельгийская\r\n*Болгария\r\n болгарская\r\n*Франция\r\n французская\r\n"
              "*Австрия\r\n австрийская\r\n"));
  const int interval = QApplication::keyboardInputInterval();
  TGMTForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.Region_Click(1);
  QListWidget* list = form.Section_List();
  ASSERT_EQ(List_Lines(list), (QStringList{QStringLiteral(" Австрия"), QStringLiteral(" Бельгия"),
                                           QStringLiteral(" Болгария"), QStringLiteral(" Франция")}));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(form.Memo()->toPlainText(), QStringLiteral(" бельгийская"));
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentItem()->text(), QStringLiteral(" Болгария"));
  EXPECT_EQ(form.Memo()->toPlainText(), QStringLiteral(" болгарская"));
  // Letters typed as the keyboard sends them, within one search.
  QApplication::setKeyboardInputInterval(60000);
  for (const QChar c : QStringLiteral("Фр")) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(list, &press);
  }
  QApplication::setKeyboardInputInterval(interval);
  EXPECT_EQ(list->currentItem()->text(), QStringLiteral(" Франция"));
  EXPECT_TRUE(list->currentItem()->isSelected());
  EXPECT_EQ(form.Memo()->toPlainText(), QStringLiteral(" французская"));
  EXPECT_TRUE(messages_.messages.empty());
}

// Enter in the section list presses no button of the window (the first of
// them, "     С Н Г", would replace the list with its own sections): the
// region's list and the section shown stay.
TEST_F(TLunarToolsTest, EnterInTheSectionListKeepsTheRegionsList) {
  Put_File(QStringLiteral("System/europa.gmt"), Cp("*Бельгия\r\n бельгийская\r\n*Франция\r\n французская\r\n"));
  Put_File(QStringLiteral("System/sng.gmt"), Cp("*Армения\r\n армянская\r\n"));
  TGMTForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QListWidget* list = form.Section_List();
  const QStringList europe{QStringLiteral(" Бельгия"), QStringLiteral(" Франция")};
  const struct {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier}, {"Enter of the keypad", Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.what);
    form.Region_Click(1);
    ASSERT_EQ(List_Lines(list), europe);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(form.Memo()->toPlainText(), QStringLiteral(" французская"));
    QTest::keyClick(list, k.key, k.modifiers);
    QTest::qWait(10);
    EXPECT_EQ(List_Lines(list), europe);
    EXPECT_EQ(list->currentItem() ? list->currentItem()->text() : QString(), QStringLiteral(" Франция"));
    EXPECT_EQ(form.Memo()->toPlainText(), QStringLiteral(" французская"));
    EXPECT_TRUE(form.isVisible());
  }
  // Enter on a button reached by Tab presses that button.
  QPushButton* close = nullptr;
  for (QPushButton* b : form.findChildren<QPushButton*>()) {
    if (b->text() == QStringLiteral(" Выйти")) close = b;
  }
  ASSERT_NE(close, nullptr);
  close->setFocus();
  QTest::keyClick(close, Qt::Key_Return);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(messages_.messages.empty());
}

// The shipped notes name a country as the place lists do: "США" typed with
// "Сен-Пьер и Микелон" highlighted finds the United States' notes, not the
// next name that begins with "С".
TEST_F(TLunarToolsTest, ShippedNotesFoundByThePlaceListsName) {
  Put_File(QStringLiteral("System/namerica.gmt"), Source_File("data/System/namerica.gmt"));
  const int interval = QApplication::keyboardInputInterval();
  TGMTForm form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.Region_Click(2);
  QListWidget* list = form.Section_List();
  const QList<QListWidgetItem*> current = list->findItems(QStringLiteral(" Сен-Пьер и Микелон"), Qt::MatchExactly);
  ASSERT_EQ(current.size(), 1);
  list->setCurrentItem(current[0]);
  list->setFocus();
  QApplication::setKeyboardInputInterval(60000);
  for (const QChar c : QStringLiteral("США")) {
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(list, &press);
  }
  QApplication::setKeyboardInputInterval(interval);
  ASSERT_NE(list->currentItem(), nullptr);
  EXPECT_EQ(list->currentItem()->text(), QStringLiteral(" США"));
  EXPECT_TRUE(form.Memo()->toPlainText().contains(QStringLiteral("(America/New_York):")));
  EXPECT_TRUE(messages_.messages.empty());
}

// Sections of one name are listed each with its own lines, whatever other
// sections stand between them or sort before them.
TEST_F(TLunarToolsTest, NotesSectionsOfOneNameEachShowTheirOwnLines) {
  Put_File(QStringLiteral("System/azia.gmt"),
           Cp("*Индия\r\n первая\r\n*Бирма\r\n бирманская\r\n*Индия\r\n вторая\r\n*Индия\r\n третья\r\n"));
  TGMTForm form;
  form.FormActivate();
  form.Region_Click(5);
  ASSERT_EQ(List_Lines(form.Section_List()),
            (QStringList{QStringLiteral(" Бирма"), QStringLiteral(" Индия"), QStringLiteral(" Индия"),
                         QStringLiteral(" Индия")}));
  const QString shown[] = {QStringLiteral(" бирманская"), QStringLiteral(" первая"), QStringLiteral(" вторая"),
                           QStringLiteral(" третья")};
  for (int row : {3, 1, 2, 0}) {
    form.Section_List()->setCurrentRow(row);
    form.ListBox1Click();
    EXPECT_EQ(form.Memo()->toPlainText(), shown[row]) << row;
  }
  EXPECT_TRUE(messages_.messages.empty());
}

// The shipped notes of every region load and show their sections.
TEST_F(TLunarToolsTest, ShippedNotesOfEveryRegion) {
  const char* files[kNoteRegions] = {"sng.gmt", "europa.gmt", "namerica.gmt", "samerica.gmt",
                                     "africa.gmt", "azia.gmt", "austral.gmt"};
  for (const char* f : files) Put_File(QStringLiteral("System/") + QString::fromUtf8(f), Source_File(std::string("data/System/") + f));
  TGMTForm form;
  form.FormActivate();
  for (int r = 0; r < kNoteRegions; ++r) {
    form.Region_Click(r);
    ASSERT_GE(form.Section_List()->count(), 10) << files[r];
    form.Section_List()->setCurrentRow(0);
    form.ListBox1Click();
    EXPECT_TRUE(form.Memo()->toPlainText().contains(QStringLiteral("GMT"))) << files[r];
  }
  EXPECT_TRUE(messages_.messages.empty());
}

}  // namespace
