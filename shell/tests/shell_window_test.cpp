#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <QListWidget>

#include "about_form.h"
#include <QPushButton>
#include "archive_form.h"
#include "person_entry_form.h"
#include "copy_client_form.h"
#include "day_moon_form.h"
#include "eclipses_form.h"
#include "gmt_form.h"
#include "gradus_form.h"
#include "filing.h"
#include "fonts.h"
#include "help.h"
#include "legend_form.h"
#include "message_box.h"
#include "notifier.h"
#include "process.h"
#include "shell_fixture.h"
#include "shell_window.h"
#include "test_files.h"

namespace {

const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

class TShellTest : public TMainFolderTest {
 protected:
  void SetUp() override {
    TMainFolderTest::SetUp();
    // Any font file stands in for the glyph font here.
    test_files::Copy_File(kDejaVu, root_ + QStringLiteral("/Sigilla3.ttf"));
    Put_Archive(QStringLiteral("Archiv1"), {Person_Line("Алексеев Антон")});
    window_ = std::make_unique<TOV_2012Form>();
    window_->Screen_Width_Source = [this] { return screen_width_; };
    window_->Run_Archive_Window = [this] {
      ++archive_windows_;
      Mainvar7().Archive_Chosen = 0;
      if (chosen_line_.empty()) return;
      Put_File(QStringLiteral("System/Client.dat"), chosen_line_ + "\r\n");
      Mainvar7().Archive_Chosen = 1;
    };
    window_->Run_Person_Entry = [this] {
      if (entered_line_.empty()) {
        Mainvar7().Archive_Chosen = 0;
        return;
      }
      Put_File(QStringLiteral("System/InputData.dat"), entered_line_ + "\r\n");
      Mainvar7().Archive_Chosen = 1;
    };
  }
  void TearDown() override {
    window_.reset();
    while (Remove_Font_Resource(QStringLiteral("Sigilla3.ttf"))) {
    }
    TMainFolderTest::TearDown();
  }

  void Trigger(const QString& menu, const QString& entry) {
    QAction* a = window_->Menu_Action(menu, entry);
    ASSERT_NE(a, nullptr) << menu.toStdString() << " / " << entry.toStdString();
    a->trigger();
  }
  // Starts up and chooses a person from the archive.
  void Start_With_Person(const std::string& name = "Алексеев Антон") {
    window_->Start_Up();
    chosen_line_ = Person_Line(name);
    window_->Choose_Person_Click();
    ASSERT_EQ(Mainvar7().Archive_Chosen, 1);
    messages_.Clear();
  }
  QString Sys() const { return root_ + QStringLiteral("/System/"); }

  TMessageRecorder messages_;
  TLaunchRecorder launches_;
  THelpRecorder help_;
  TNoticeRecorder notices_;
  int screen_width_ = 1280;
  int archive_windows_ = 0;
  std::string chosen_line_;
  std::string entered_line_;
  std::unique_ptr<TOV_2012Form> window_;
};

TEST_F(TShellTest, StartUpWritesTheValuesAndEmptiesClientDat) {
  // A previous run left another archive current and a person in Client.dat.
  ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, QStringLiteral("rNameArchiv"), QStringLiteral("Other")));
  ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, QStringLiteral("rFullNameArchiv"), QStringLiteral("/x/Other")));
  Put_File(QStringLiteral("System/Client.dat"), Person_Line("Старый клиент") + "\r\n");
  Mainvar7().Archive_Chosen = 1;

  window_->Start_Up();
  const QString main = root_ + u'/';
  EXPECT_EQ(Registry_String(Shell_Registry_Key, QStringLiteral("rMainDir")), main);
  EXPECT_EQ(Registry_String(Shell_Registry_Key, QStringLiteral("rSysDir")), main + QStringLiteral("System/"));
  EXPECT_EQ(Registry_String(Shell_Registry_Key, QStringLiteral("rNameArchiv")), QStringLiteral("Archiv1"));
  EXPECT_EQ(Registry_String(Shell_Registry_Key, QStringLiteral("rFullNameArchiv")), main + QStringLiteral("Archivs/Archiv1"));
  bool editor = false;
  EXPECT_TRUE(Registry_Read_Bool(Shell_Registry_Key, QStringLiteral("boolEditor"), editor));
  EXPECT_TRUE(editor);

  const TMainvar7& g = Mainvar7();
  EXPECT_EQ(g.Main_Dir, main.toStdString());
  EXPECT_EQ(g.Sys_Dir, (main + QStringLiteral("System/")).toStdString());
  EXPECT_EQ(g.Archive_Name, "Archiv1");
  EXPECT_EQ(g.Archive_Full_Name, (main + QStringLiteral("Archivs/Archiv1")).toStdString());
  EXPECT_EQ(g.Editor_Path, "Notepad.exe");
  EXPECT_TRUE(g.Editor_Flag);
  EXPECT_EQ(g.Archive_Chosen, 0);
  EXPECT_EQ(g.Screen_Width, 1280);

  EXPECT_TRUE(QFileInfo::exists(Sys() + QStringLiteral("Client.dat")));
  EXPECT_EQ(File(QStringLiteral("System/Client.dat")), "");
  EXPECT_FALSE(Font_Resource_Families(QStringLiteral("Sigilla3.ttf")).isEmpty());
  EXPECT_EQ(window_->Panel_Text(0), QStringLiteral("   Не выбран клиент  "));
  EXPECT_EQ(window_->Panel_Text(1), QStringLiteral(" Архив:  Archiv1"));
  EXPECT_EQ(window_->Panel_Text(2), QString());
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("   Астрологическая    программа    \" OrvalisShell\""));
}

TEST_F(TShellTest, ThePictureShowsOnlyOnAWideEnoughScreen) {
  QDir(root_).mkpath(QStringLiteral("IMAGES"));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(root_ + QStringLiteral("/IMAGES/ov_2012.bmp"), "BMP"));
  const struct {
    int width;
    bool shown;
  } cases[] = {{1280, true}, {1024, true}, {1023, false}, {800, false}};
  for (const auto& c : cases) {
    screen_width_ = c.width;
    window_->Start_Up();
    EXPECT_EQ(window_->Picture_Shown(), c.shown) << c.width;
  }
  QFile::remove(root_ + QStringLiteral("/IMAGES/ov_2012.bmp"));
  screen_width_ = 1280;
  window_->Start_Up();
  EXPECT_FALSE(window_->Picture_Shown());
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TShellTest, MissingSystemFolderIsReportedAtStartUp) {
  ASSERT_TRUE(QDir(Sys()).removeRecursively());
  window_->Start_Up();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("Client.dat")));
  EXPECT_EQ(Mainvar7().Archive_Chosen, 0);
}

TEST_F(TShellTest, TheMenuTreeHasEveryEntryInOrder) {
  const QString sep = QStringLiteral("-");
  const std::vector<std::pair<QString, QStringList>> expected = {
      {"   Ввод данных", {"Ввод данных клиента", "Выбор клиента из архива", "Создание и выбор архива", sep, "Выход"}},
      {"   Индивидуальный гороскоп ",
       {"Натальный  гороскоп", "Кармический гороскоп", "Гороскоп релокации ", sep, "Гармоники"}},
      {"   Ректификация", {"Трутина Гермеса", "Гамбургская школа, Герих, Бонати", " Дирекции для ректификации"}},
      {"   Прогнозы",
       {"Первичные дирекции", "Медленные прогрессии", "Реальные прогрессии", "Профекции", "Транзиты",
        "Транзитная карта", "Наложения", sep, "Солнечное возвращение", "Лунное возвращение",
        "Возвращение Меркурия", "Возвращение Венеры", "Возвращение Марса", "Возвращение Юпитера",
        "Возвращение Сатурна", "Возвращение Хирона", "Возвращения Сев. лунного узла", "Возвращения астероидов",
        sep, "Циклы Урана", "Циклы Нептуна", "Циклы Плутона"}},
      {"   Синастрический блок",
       {"Потенциал брака в радиксе", sep, "Синастрия \"мужчина-женщина\"", "Синастрия \"деловое партнерство\"",
        "Синастрия \"начальник-подчиненный\"", "Синастрия \"родитель-ребенок\"", "Синастрия \"учитель-ученик\"",
        "Синастрия \"мастер-клиент\"", sep, "Композит \"мужчина-женщина\"", "Композит \"деловое партнерство\"",
        "Композит \"начальник-подчиненный\"", "Композит \"родитель-ребенок\"", "Композит \"учитель-ученик\"",
        "Композит \"мастер-клиент\"", sep, "Гороскоп брака"}},
      {"   Обо всем",
       {"Сабианские градусы", "Лунные дни", "Затмения", sep, "Обозначения  в программе", "Изменения времени"}},
      {"   Помощь   ", {"Помощь", "О программе", "Перед началом работы", "Возможные проблемы", "Контакты"}},
  };
  const QList<QAction*> tops = window_->menuBar()->actions();
  ASSERT_EQ(tops.size(), static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(tops[i]->text(), expected[i].first);
    ASSERT_NE(tops[i]->menu(), nullptr);
    QStringList entries;
    for (QAction* a : tops[i]->menu()->actions()) entries << (a->isSeparator() ? sep : a->text());
    EXPECT_EQ(entries, expected[i].second) << expected[i].first.toStdString();
  }
}

struct TLaunchCase {
  const char* menu;
  const char* entry;
  const char* exe;
  bool blanks_panels;
};

const TLaunchCase kLaunches[] = {
    {"   Индивидуальный гороскоп ", "Натальный  гороскоп", "Raziz.exe", false},
    {"   Индивидуальный гороскоп ", "Кармический гороскоп", "Rozov.exe", false},
    {"   Индивидуальный гороскоп ", "Гороскоп релокации ", "PlaceChart.exe", false},
    {"   Индивидуальный гороскоп ", "Гармоники", "Overton.exe", false},
    {"   Ректификация", " Дирекции для ректификации", "BirthTuner.exe", false},
    {"   Прогнозы", "Первичные дирекции", "Zaroru.exe", false},
    {"   Прогнозы", "Медленные прогрессии", "Ruvireva.exe", false},
    {"   Прогнозы", "Реальные прогрессии", "DayYear.exe", false},
    {"   Прогнозы", "Профекции", "Zavivud.exe", false},
    {"   Прогнозы", "Транзиты", "Vevedur.exe", false},
    {"   Прогнозы", "Транзитная карта", "TransitChart.exe", false},
    {"   Прогнозы", "Наложения", "Didudedizivid.exe", false},
    {"   Прогнозы", "Солнечное возвращение", "Dazuv.exe", false},
    {"   Прогнозы", "Лунное возвращение", "Ridud.exe", false},
    {"   Прогнозы", "Возвращение Меркурия", "CycleOne.exe", false},
    {"   Прогнозы", "Возвращение Венеры", "CycleOne.exe", false},
    {"   Прогнозы", "Возвращение Марса", "CycleOne.exe", false},
    {"   Прогнозы", "Возвращение Юпитера", "CycleTwo.exe", false},
    {"   Прогнозы", "Возвращение Сатурна", "CycleTwo.exe", false},
    {"   Прогнозы", "Возвращение Хирона", "CycleTwo.exe", false},
    {"   Прогнозы", "Возвращения Сев. лунного узла", "CycleTwo.exe", false},
    {"   Прогнозы", "Возвращения астероидов", "CycleOne.exe", false},
    {"   Прогнозы", "Циклы Урана", "CycleTwo.exe", false},
    {"   Прогнозы", "Циклы Нептуна", "CycleTwo.exe", false},
    {"   Прогнозы", "Циклы Плутона", "CycleTwo.exe", false},
    {"   Синастрический блок", "Синастрия \"мужчина-женщина\"", "SynCouple.exe", true},
    {"   Синастрический блок", "Синастрия \"деловое партнерство\"", "SynBusiness.exe", true},
    {"   Синастрический блок", "Синастрия \"начальник-подчиненный\"", "SynChief.exe", true},
    {"   Синастрический блок", "Синастрия \"родитель-ребенок\"", "SynKin.exe", true},
    {"   Синастрический блок", "Синастрия \"учитель-ученик\"", "SynTeacher.exe", true},
    {"   Синастрический блок", "Синастрия \"мастер-клиент\"", "SynMaster.exe", true},
    {"   Синастрический блок", "Композит \"мужчина-женщина\"", "CompCouple.exe", true},
    {"   Синастрический блок", "Композит \"деловое партнерство\"", "CompBusiness.exe", true},
    {"   Синастрический блок", "Композит \"начальник-подчиненный\"", "CompChief.exe", true},
    {"   Синастрический блок", "Композит \"родитель-ребенок\"", "CompKin.exe", true},
    {"   Синастрический блок", "Композит \"учитель-ученик\"", "CompTeacher.exe", true},
    {"   Синастрический блок", "Композит \"мастер-клиент\"", "CompMaster.exe", true},
    {"   Синастрический блок", "Гороскоп брака", "Ruvu.exe", false},
};

TEST_F(TShellTest, EachChartEntryStartsItsProgramFromTheSystemFolder) {
  Start_With_Person();
  for (const auto& c : kLaunches) {
    const QString menu = QString::fromUtf8(c.menu), entry = QString::fromUtf8(c.entry);
    launches_.launches.clear();
    Trigger(menu, entry);
    ASSERT_EQ(launches_.launches.size(), 1u) << c.entry;
    EXPECT_EQ(launches_.launches[0].kind, TLaunch::TKind::Program);
    EXPECT_EQ(launches_.launches[0].requested, Sys() + QString::fromUtf8(c.exe)) << c.entry;
    EXPECT_EQ(window_->Panel_Text(0) == QStringLiteral(" "), c.blanks_panels) << c.entry;
    if (c.blanks_panels) {
      EXPECT_EQ(window_->Panel_Text(1), QStringLiteral(" ")) << c.entry;
      window_->Choose_Person_Click();  // the person's panel again
    }
  }
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TShellTest, AProgramThatCannotStartGivesTheMessageWithItsPath) {
  Start_With_Person();
  launches_.result = false;  // as for a program not built, or outside the system
  for (const auto& c : kLaunches) {
    messages_.Clear();
    Trigger(QString::fromUtf8(c.menu), QString::fromUtf8(c.entry));
    ASSERT_EQ(messages_.messages.size(), 1u) << c.entry;
    EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Error);
    EXPECT_EQ(messages_.messages[0].text,
              QStringLiteral("   Невозможно вызвать программу ") + Sys() + QString::fromUtf8(c.exe) + QStringLiteral("   "));
    // The two panels are blanked whether or not the program started.
    if (c.blanks_panels) {
      EXPECT_EQ(window_->Panel_Text(0), QStringLiteral(" "));
      window_->Choose_Person_Click();
    }
  }
}

TEST_F(TShellTest, WithoutAPersonNothingStarts) {
  window_->Start_Up();
  for (const auto& c : kLaunches) {
    messages_.Clear();
    Trigger(QString::fromUtf8(c.menu), QString::fromUtf8(c.entry));
    ASSERT_EQ(messages_.messages.size(), 1u) << c.entry;
    EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Warning);
    EXPECT_EQ(messages_.messages[0].text, QStringLiteral("     Не выбран клиент     "));
  }
  EXPECT_TRUE(launches_.launches.empty());

  // A cancelled archive choice after a person was chosen: no person again.
  Start_With_Person();
  chosen_line_.clear();
  window_->Choose_Person_Click();
  EXPECT_EQ(window_->Panel_Text(0), QStringLiteral(" Имя: Никто не выбран"));
  Trigger(QStringLiteral("   Индивидуальный гороскоп "), QStringLiteral("Натальный  гороскоп"));
  EXPECT_TRUE(messages_.Contains(QStringLiteral("Не выбран клиент")));
  EXPECT_TRUE(launches_.launches.empty());
}

TEST_F(TShellTest, HelpEntriesOpenTheirTopics) {
  for (int topic : {10, 60, 80, 90}) Put_File(QStringLiteral("Help/%1.html").arg(topic), "<html></html>");
  window_->Start_Up();
  const std::pair<const char*, int> entries[] = {
      {"Помощь", 10}, {"Перед началом работы", 60}, {"Возможные проблемы", 90}, {"Контакты", 80}};
  for (const auto& [entry, topic] : entries) {
    help_.opened.clear();
    Trigger(QStringLiteral("   Помощь   "), QString::fromUtf8(entry));
    ASSERT_EQ(help_.opened.size(), 1u) << entry;
    EXPECT_EQ(help_.opened[0], root_ + QStringLiteral("/Help/%1.html").arg(topic));
  }
  EXPECT_TRUE(messages_.messages.empty());
  QFile::remove(root_ + QStringLiteral("/Help/80.html"));
  Trigger(QStringLiteral("   Помощь   "), QStringLiteral("Контакты"));
  EXPECT_TRUE(messages_.Contains(QStringLiteral("Unable to open help file")));
}

TEST_F(TShellTest, ChoosingAPersonShowsTheNameInTheFirstPanel) {
  window_->Start_Up();
  const std::string name35 = "Константинопольская-Рождественская";  // 34 letters
  chosen_line_ = Person_Line(name35 + "Ы");
  window_->Choose_Person_Click();
  EXPECT_EQ(archive_windows_, 1);
  const QString panel = window_->Panel_Text(0);
  EXPECT_EQ(panel, QStringLiteral("  Имя:  ") + QString::fromStdString(name35) + QStringLiteral("Ы"));
  EXPECT_EQ(panel.size(), 43);
  EXPECT_EQ(Mainvar7().Person_1.PersonName.rfind(name35, 0), 0u);
  EXPECT_EQ(Mainvar7().Person_1.DayNumber, 32000.25);
}

TEST_F(TShellTest, AnEnteredPersonIsUsableOnlyOnceClientDatHoldsIt) {
  Start_With_Person("Алексеев Антон");  // Client.dat holds a former choice
  entered_line_ = Entered_Line("Новиков Павел");
  window_->Enter_Person_Click();
  // The companion program is started for the entered line.
  ASSERT_EQ(launches_.launches.size(), 1u);
  EXPECT_EQ(launches_.launches[0].requested, Sys() + QStringLiteral("OV_2012_Pro.exe"));
  EXPECT_TRUE(window_->Entry_Pending());
  // The name keeps its blanks up to the panel's 43 characters.
  EXPECT_EQ(window_->Panel_Text(0), QStringLiteral("  Имя:  Алексеев Антон").leftJustified(43, u' '));

  // Client.dat still holds the former person: no chart starts on it.
  launches_.launches.clear();
  Trigger(QStringLiteral("   Индивидуальный гороскоп "), QStringLiteral("Натальный  гороскоп"));
  EXPECT_TRUE(launches_.launches.empty());
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, kEntryNotFiled);
  // Nor on an empty one.
  Put_File(QStringLiteral("System/Client.dat"), "");
  Trigger(QStringLiteral("   Ректификация"), QStringLiteral("Трутина Гермеса"));
  EXPECT_EQ(messages_.messages.back().text, kEntryNotFiled);

  // The companion program filed the completed line: now it starts.
  Put_File(QStringLiteral("System/Client.dat"), Person_Line("Новиков Павел", 32000.25) + "\r\n");
  messages_.Clear();
  Trigger(QStringLiteral("   Индивидуальный гороскоп "), QStringLiteral("Натальный  гороскоп"));
  ASSERT_EQ(launches_.launches.size(), 1u);
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_FALSE(window_->Entry_Pending());
  EXPECT_EQ(Mainvar7().Person_1.PersonName.rfind("Новиков Павел", 0), 0u);
}

// Makes `w` the active window the way the window system does: another
// window first, then `w`, each waited for.
void Activate(QWidget* w) {
  static QWidget* elsewhere = [] {
    auto* other = new QWidget;
    other->setWindowTitle(QStringLiteral("другое окно"));
    return other;
  }();
  elsewhere->show();
  for (QWidget* x : {elsewhere, w}) {
    x->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(x));
  }
}

// The shell shown and started up by the window system, with a person chosen.
void Show_Shell(TOV_2012Form* window) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QTest::qWait(20);  // the start-up runs from the event loop
  ASSERT_EQ(window->Panel_Text(0), QStringLiteral("   Не выбран клиент  "));
}

TEST_F(TShellTest, TheStatusBarFollowsClientDatWhenTheShellIsActiveAgain) {
  Show_Shell(window_.get());
  chosen_line_ = Person_Line("Алексеев Антон");
  window_->Choose_Person_Click();
  entered_line_ = Entered_Line("Новиков Павел");
  window_->Enter_Person_Click();
  // Not filed yet: the former name stays.
  Activate(window_.get());
  EXPECT_TRUE(window_->Panel_Text(0).startsWith(QStringLiteral("  Имя:  Алексеев Антон")));
  EXPECT_TRUE(window_->Entry_Pending());

  // The companion filed the person while its message box was in front; the
  // shell becomes the active window again and names the person at once.
  Put_File(QStringLiteral("System/Client.dat"), Person_Line("Новиков Павел", 32000.25) + "\r\n");
  Activate(window_.get());
  EXPECT_TRUE(window_->Panel_Text(0).startsWith(QStringLiteral("  Имя:  Новиков Павел")));
  EXPECT_FALSE(window_->Entry_Pending());
  EXPECT_TRUE(messages_.messages.empty());

  // A two-person chart program picked someone else into Client.dat.
  Put_File(QStringLiteral("System/Client.dat"), Person_Line("Борисова Вера", 31000.5) + "\r\n");
  Activate(window_.get());
  EXPECT_TRUE(window_->Panel_Text(0).startsWith(QStringLiteral("  Имя:  Борисова Вера")));
  EXPECT_EQ(Mainvar7().Person_1.PersonName.rfind("Борисова Вера", 0), 0u);

  // An unreadable line changes nothing and says nothing (a launch will).
  Put_File(QStringLiteral("System/Client.dat"), "garbage\r\n");
  Activate(window_.get());
  EXPECT_TRUE(window_->Panel_Text(0).startsWith(QStringLiteral("  Имя:  Борисова Вера")));
  EXPECT_TRUE(messages_.messages.empty());
}

// The panels keep what the shell's own steps wrote (the archive manager's
// "nobody", the blanks after a two-person program is started) through
// activations and launches, as long as Client.dat is as the shell left it.
TEST_F(TShellTest, ThePanelsStandWhileClientDatIsUnchanged) {
  Show_Shell(window_.get());
  chosen_line_ = Person_Line("Алексеев Антон");
  window_->Choose_Person_Click();
  QTimer::singleShot(0, window_->Copy_Client_Form(), [this] { window_->Copy_Client_Form()->reject(); });
  Trigger(QStringLiteral("   Ввод данных"), QStringLiteral("Создание и выбор архива"));
  Activate(window_.get());
  EXPECT_EQ(window_->Panel_Text(0), QStringLiteral("  Имя:  НИКТО НЕ ВЫБРАН !"));
  // The person chosen before still starts a chart; the panel keeps its text.
  Trigger(QStringLiteral("   Индивидуальный гороскоп "), QStringLiteral("Натальный  гороскоп"));
  EXPECT_EQ(launches_.launches.size(), 1u);
  Activate(window_.get());
  EXPECT_EQ(window_->Panel_Text(0), QStringLiteral("  Имя:  НИКТО НЕ ВЫБРАН !"));

  for (const char* entry : {"Синастрия \"мужчина-женщина\"", "Композит \"мастер-клиент\""}) {
    Trigger(QStringLiteral("   Синастрический блок"), QString::fromUtf8(entry));
    Activate(window_.get());
    EXPECT_EQ(window_->Panel_Text(0), QStringLiteral(" ")) << entry;
    EXPECT_EQ(window_->Panel_Text(1), QStringLiteral(" ")) << entry;
  }
  // The program's pick rewrites Client.dat: the shell names that person.
  Put_File(QStringLiteral("System/Client.dat"), Person_Line("Борисова Вера", 31000.5) + "\r\n");
  Activate(window_.get());
  EXPECT_TRUE(window_->Panel_Text(0).startsWith(QStringLiteral("  Имя:  Борисова Вера")));
}

// The whole entry flow with the companion's own filing: the line the entry
// leaves in InputData.dat, completed and made current by the companion, is a
// person the launcher accepts, whatever the zone, season and second.
TEST_F(TShellTest, APersonFiledByTheCompanionCanBeLaunchedAt) {
  struct TEntryCase {
    const char* time;
    const char* zone;
    bool summer;
    const char* coords;
  } cases[] = {
      {"09:00:00", "3", false, " 37°37’ВД  55°45’СШ"},
      {"23:59:59", "-5", true, " 74°00’ЗД  40°43’СШ"},
      {"00:00:00", "5.5", false, " 77°13’ВД  28°37’СШ"},
      {"12:30:15", "-3", false, " 58°22’ЗД  34°36’ЮШ"},
  };
  for (const auto& c : cases) {
    Start_With_Person("Алексеев Антон");
    TInData p;
    p.PersonName = "Новиков Павел";
    p.DateText = "01.03.1990";
    p.TimeText = c.time;
    p.PlaceName = "Где-то";
    p.ZoneText = c.zone;
    p.SeasonFlag = std::string(c.summer ? kSummerFlag : kStandardFlag);
    p.Coords = c.coords;
    p.Sex = "M";
    p.Note = "новый";
    ASSERT_TRUE(Make_Person_Line(p, false, entered_line_));
    window_->Enter_Person_Click();
    ASSERT_TRUE(window_->Entry_Pending()) << c.time;

    TFilingReport report;
    ASSERT_TRUE(File_Input_Data(Mainvar7().Sys_Dir, Mainvar7().Archive_Full_Name, report)) << report.message;
    ASSERT_TRUE(report.current) << report.message;

    launches_.launches.clear();
    messages_.Clear();
    Trigger(QStringLiteral("   Индивидуальный гороскоп "), QStringLiteral("Натальный  гороскоп"));
    EXPECT_EQ(launches_.launches.size(), 1u) << c.time << " " << c.zone;
    EXPECT_TRUE(messages_.messages.empty()) << c.time << " " << c.zone;
    EXPECT_FALSE(window_->Entry_Pending());
    EXPECT_EQ(Mainvar7().Person_1.PersonName.rfind("Новиков Павел", 0), 0u);
    EXPECT_TRUE(window_->Panel_Text(0).startsWith(QStringLiteral("  Имя:  Новиков Павел")));
  }
}

TEST_F(TShellTest, ACancelledEntryStartsNoCompanionAndClearsTheChoice) {
  Start_With_Person();
  entered_line_.clear();
  window_->Enter_Person_Click();
  EXPECT_TRUE(launches_.launches.empty());
  EXPECT_FALSE(window_->Entry_Pending());
  Trigger(QStringLiteral("   Прогнозы"), QStringLiteral("Транзиты"));
  EXPECT_EQ(messages_.messages.back().text, kNoClientWarning);

  // A companion program that is missing brings the launcher's message.
  entered_line_ = Entered_Line("Новиков Павел");
  launches_.result = false;
  messages_.Clear();
  window_->Enter_Person_Click();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text,
            QStringLiteral("   Невозможно вызвать программу ") + Sys() + QStringLiteral("OV_2012_Pro.exe   "));
}

TEST_F(TShellTest, ABrokenClientDatStopsTheLaunchEvenWithTheFlagSet) {
  Start_With_Person();
  Put_File(QStringLiteral("System/Client.dat"), Entered_Line("Без номера дня") + "\r\n");
  Trigger(QStringLiteral("   Индивидуальный гороскоп "), QStringLiteral("Натальный  гороскоп"));
  EXPECT_TRUE(launches_.launches.empty());
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.startsWith(kNoClientWarning));
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("номер дня")));
}

TEST_F(TShellTest, TheArchiveManagerLeavesThePersonUsable) {
  Start_With_Person();
  Mainvar7().Archive_Name = "Second";  // as the manager leaves it
  QTimer::singleShot(0, window_->Copy_Client_Form(), [this] {
    EXPECT_TRUE(window_->Copy_Client_Form()->isVisible());
    window_->Copy_Client_Form()->reject();
  });
  Trigger(QStringLiteral("   Ввод данных"), QStringLiteral("Создание и выбор архива"));
  EXPECT_EQ(window_->Panel_Text(0), QStringLiteral("  Имя:  НИКТО НЕ ВЫБРАН !"));
  EXPECT_EQ(window_->Panel_Text(1), QStringLiteral(" Архив:  Second"));
  Trigger(QStringLiteral("   Индивидуальный гороскоп "), QStringLiteral("Натальный  гороскоп"));
  EXPECT_EQ(launches_.launches.size(), 1u);
}

TEST_F(TShellTest, AboutAndLegendWindowsOpenFromTheMenu) {
  window_->Start_Up();
  bool about_shown = false;
  QTimer::singleShot(0, window_->About_Form(), [&] {
    about_shown = window_->About_Form()->isVisible();
    window_->About_Form()->accept();
  });
  Trigger(QStringLiteral("   Помощь   "), QStringLiteral("О программе"));
  EXPECT_TRUE(about_shown);
  // Its button is spelt as the standard buttons are.
  EXPECT_EQ(window_->About_Form()->Ok_Button()->text(), QStringLiteral("OK"));

  bool legend_shown = false;
  QTimer::singleShot(0, window_.get(), [&] {
    auto* legend = window_->findChild<TOboznachForm*>();
    legend_shown = legend && legend->isVisible();
    if (legend) legend->reject();
  });
  Trigger(QStringLiteral("   Обо всем"), QStringLiteral("Обозначения  в программе"));
  EXPECT_TRUE(legend_shown);
}

// The reference tools open their windows modally, with or without a person.
TEST_F(TShellTest, ReferenceToolsOpenTheirWindows) {
  window_->Start_Up();
  const std::pair<const char*, QDialog*> tools[] = {
      {"Сабианские градусы", window_->Gradus_Form()},
      {"Лунные дни", window_->Day_Moon_Form()},
      {"Затмения", window_->Eclipses_Form()},
      {"Изменения времени", window_->Time_Notes_Form()},
  };
  for (const auto& [entry, form] : tools) {
    ASSERT_NE(form, nullptr) << entry;
    QDialog* shown = nullptr;
    QTimer::singleShot(0, window_.get(), [&] {
      shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (shown) shown->reject();
    });
    Trigger(QStringLiteral("   Обо всем"), QString::fromUtf8(entry));
    EXPECT_EQ(shown, form) << entry;
  }
  EXPECT_TRUE(messages_.messages.empty());
}

// The shell's windows wait for their first use: the start makes none of
// them, and each is made once.
TEST_F(TShellTest, WindowsAreMadeWhenFirstAskedFor) {
  window_->Start_Up();
  window_->show();
  QApplication::processEvents();
  EXPECT_TRUE(window_->findChildren<QDialog*>().isEmpty());
  QDialog* about = window_->About_Form();
  EXPECT_EQ(window_->About_Form(), about);
  EXPECT_EQ(window_->findChildren<QDialog*>(), QList<QDialog*>{about});
}

TEST_F(TShellTest, ExitGivesTheGlyphFontBackButTheCloseBoxDoesNot) {
  window_->Start_Up();
  window_->show();
  ASSERT_FALSE(Font_Resource_Families(QStringLiteral("Sigilla3.ttf")).isEmpty());
  window_->close();
  EXPECT_FALSE(Font_Resource_Families(QStringLiteral("Sigilla3.ttf")).isEmpty());

  window_->show();
  Trigger(QStringLiteral("   Ввод данных"), QStringLiteral("Выход"));
  EXPECT_TRUE(Font_Resource_Families(QStringLiteral("Sigilla3.ttf")).isEmpty());
  EXPECT_FALSE(window_->isVisible());
}

}  // namespace

namespace {

// The shell with the real archive and person-entry windows.
TEST_F(TShellTest, RealWindowsAreWiredToTheMenu) {
  window_ = std::make_unique<TOV_2012Form>();
  window_->Screen_Width_Source = [] { return 1280; };
  window_->Start_Up();
  messages_.Clear();

  QTimer::singleShot(0, window_.get(), [this] {
    auto* archive = window_->findChild<TArchiv1Form*>();
    ASSERT_NE(archive, nullptr);
    ASSERT_TRUE(archive->isVisible());
    ASSERT_EQ(archive->List()->count(), 1);
    archive->List()->setCurrentRow(0);
    archive->ListBox1Click();
    archive->Choose_Click();
  });
  Trigger(QStringLiteral("   Ввод данных"), QStringLiteral("Выбор клиента из архива"));
  EXPECT_EQ(Mainvar7().Archive_Chosen, 1);
  EXPECT_EQ(File(QStringLiteral("System/Client.dat")), Person_Line("Алексеев Антон") + "\r\n");
  EXPECT_TRUE(window_->Panel_Text(0).startsWith(QStringLiteral("  Имя:  Алексеев Антон")));
  Trigger(QStringLiteral("   Индивидуальный гороскоп "), QStringLiteral("Натальный  гороскоп"));
  EXPECT_EQ(launches_.launches.size(), 1u);

  // A cancelled entry: no companion program, and no person any more.
  launches_.launches.clear();
  QTimer::singleShot(0, window_.get(), [this] {
    auto* entry = window_->findChild<TInput1Form*>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible());
    entry->Cancel_Click();
  });
  Trigger(QStringLiteral("   Ввод данных"), QStringLiteral("Ввод данных клиента"));
  EXPECT_TRUE(launches_.launches.empty());
  EXPECT_EQ(Mainvar7().Archive_Chosen, 0);
}

}  // namespace
