// The start of every program: the shell's folders from the registry, the
// session of a main window (ephemeris, glyph font, Client.dat), the notices
// as message boxes and Qt's own Russian button texts.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "folder_fixture.h"
#include "glyph_font.h"
#include "message_box.h"
#include "notifier.h"
#include "person_line.h"
#include "positions.h"
#include "program_start.h"
#include "registry.h"

namespace {

class ProgramStartTest : public TMainFolderTest {
 protected:
  static void Put_Registry(const char* name, const std::optional<QString>& value) {
    if (value) ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, QString::fromUtf8(name), *value));
  }
};

// A main folder laid out by the shell, or a program started by hand.
struct TFolderCase {
  const char* name;
  std::optional<QString> main_dir, sys_dir;  // registry values, none when absent
  std::string expected_main, expected_sys;   // "@" stands for the current folder
};

TEST_F(ProgramStartTest, ShellFoldersComeFromTheRegistryOrTheCurrentFolder) {
  const TFolderCase cases[] = {
      {"both written with separators", QStringLiteral("/data/Главная/"), QStringLiteral("/data/Главная/System/"),
       "/data/Главная/", "/data/Главная/System/"},
      {"written without separators", QStringLiteral("/data/m"), QStringLiteral("/data/s"), "/data/m/", "/data/s/"},
      {"Windows separators kept", QStringLiteral("C:\\Orv\\"), QStringLiteral("C:\\Orv\\System\\"), "C:\\Orv\\",
       "C:\\Orv\\System\\"},
      {"nothing written: started by hand", std::nullopt, std::nullopt, "@/", "@/System/"},
      {"empty values count as none", QString(), QString(), "@/", "@/System/"},
      {"only the system folder written", std::nullopt, QStringLiteral("/x/Sys"), "@/", "/x/Sys/"},
  };
  for (const TFolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    TTestMainFolder folder;  // a fresh current folder and registry per case
    const std::string cwd = folder.Root().toStdString();
    auto expand = [&cwd](std::string s) { return s[0] == '@' ? cwd + s.substr(1) : s; };
    Put_Registry("rMainDir", c.main_dir);
    Put_Registry("rSysDir", c.sys_dir);
    TMainvar7 v;
    v.Main_Dir = "stale/";
    v.Sys_Dir = "stale/System/";
    Read_Shell_Folders(v);
    EXPECT_EQ(v.Main_Dir, expand(c.expected_main));
    EXPECT_EQ(v.Sys_Dir, expand(c.expected_sys));
    EXPECT_EQ(v.Edit_File, v.Sys_Dir + "ReEditR.tmp");

    // The paths alone leave what the registry does not say as it was.
    TMainvar7 w;
    w.Main_Dir = "kept/";
    w.Sys_Dir = "kept/System/";
    Read_Shell_Folder_Paths(w);
    EXPECT_EQ(w.Main_Dir, c.main_dir && !c.main_dir->isEmpty() ? v.Main_Dir : "kept/");
    EXPECT_EQ(w.Sys_Dir, c.sys_dir && !c.sys_dir->isEmpty() ? v.Sys_Dir : "kept/System/");
  }
}

TEST_F(ProgramStartTest, ArchiveAndEditorAreTakenOnlyWhereWritten) {
  TMainvar7 v;
  v.Archive_Name = "Старый";
  v.Editor_Path = "Notepad.exe";
  v.Editor_Flag = true;
  Read_Shell_Folders(v);
  EXPECT_EQ(v.Archive_Name, "Старый");
  EXPECT_EQ(v.Editor_Path, "Notepad.exe");
  EXPECT_TRUE(v.Editor_Flag);

  ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, QStringLiteral("rNameArchiv"), QStringLiteral("Клиенты")));
  ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, QStringLiteral("rFullNameArchiv"),
                                    QStringLiteral("/m/Archivs/Клиенты")));
  ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, QStringLiteral("rEditor"), QStringLiteral("kate")));
  ASSERT_TRUE(Registry_Write_Bool(Shell_Registry_Key, QStringLiteral("boolEditor"), false));
  Read_Shell_Folders(v);
  EXPECT_EQ(v.Archive_Name, "Клиенты");
  EXPECT_EQ(v.Archive_Full_Name, "/m/Archivs/Клиенты");
  EXPECT_EQ(v.Editor_Path, "kate");
  EXPECT_FALSE(v.Editor_Flag);
}

TEST_F(ProgramStartTest, SessionReadsThePersonOrSaysWhyNot) {
  ASSERT_TRUE(Folder().Register_Shell_Folders());
  ASSERT_TRUE(Folder().Copy_Glyph_Font());
  TNoticeRecorder notices;

  // No Client.dat: the core's message, no person.
  TMainvar7& v = Mainvar7();
  EXPECT_FALSE(Start_Program_Session(v));
  EXPECT_TRUE(notices.Contains("Client.dat"));
  EXPECT_EQ(v.Sys_Dir, sys_);

  TInData p;
  p.PersonName = "Петров Пётр";
  p.DateText = "01.02.1970";
  p.TimeText = "03:04:05";
  p.PlaceName = "Тверь";
  p.ZoneText = "3";
  p.SeasonFlag = "З";
  p.Coords = " 35°54’ВД  56°51’СШ";
  p.Sex = "M";
  p.DayNumber = 25598.5;
  std::string line;
  ASSERT_TRUE(Make_Person_Line(p, true, line));
  Put_File(QStringLiteral("System/Client.dat"), line + "\r\n");
  notices.Clear();
  EXPECT_TRUE(Start_Program_Session(v));
  EXPECT_TRUE(notices.notices.empty());
  EXPECT_EQ(QString::fromStdString(v.Person_1.PersonName).trimmed(), QStringLiteral("Петров Пётр"));
  EXPECT_TRUE(QFontDatabase::families().contains(Glyph_Font_Face));
}

TEST_F(ProgramStartTest, TheShellsSessionEmptiesClientDat) {
  ASSERT_TRUE(Folder().Register_Shell_Folders());
  ASSERT_TRUE(Folder().Copy_Glyph_Font());
  Put_File(QStringLiteral("System/Client.dat"), "someone\r\n");
  TMessageRecorder messages;
  // A program that chooses its persons itself leaves the file alone.
  EXPECT_TRUE(Start_Program_Session(Mainvar7(), TClientFile::Keep));
  EXPECT_EQ(File(QStringLiteral("System/Client.dat")), "someone\r\n");
  EXPECT_EQ(Mainvar7().Sys_Dir, sys_);
  EXPECT_TRUE(Start_Program_Session(Mainvar7(), TClientFile::Empty));
  EXPECT_EQ(File(QStringLiteral("System/Client.dat")), "");
  EXPECT_TRUE(messages.messages.empty());

  // A system folder that is not there: the box names the file.
  ASSERT_TRUE(Registry_Write_String(Shell_Registry_Key, QStringLiteral("rSysDir"),
                                    root_ + QStringLiteral("/Нет/Такой/")));
  EXPECT_FALSE(Start_Program_Session(Mainvar7(), TClientFile::Empty));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages.messages[0].text.startsWith(QStringLiteral(" Не удается очистить файл ") + root_ +
                                                   QStringLiteral("/Нет/Такой/Client.dat")));
}

TEST(ProgramStart, NoticesBecomeMessageBoxesOfTheirKind) {
  Test_App();
  Install_Message_Box_Notifier();
  TMessageRecorder messages;
  Notify(TNoticeKind::Information, "сведение");
  Notify(TNoticeKind::Warning, "предупреждение");
  Notify(TNoticeKind::Error, "ошибка");
  Set_Notifier({});
  ASSERT_EQ(messages.messages.size(), 3u);
  const TMsgKind kinds[] = {TMsgKind::Information, TMsgKind::Warning, TMsgKind::Error};
  const char* texts[] = {"сведение", "предупреждение", "ошибка"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(messages.messages[static_cast<std::size_t>(i)].kind, kinds[i]);
    EXPECT_EQ(messages.messages[static_cast<std::size_t>(i)].text, QString::fromUtf8(texts[i]));
  }
}

// One user action that casts a person into several charts hears of each
// refusal once: a text already shown is not shown again until the program
// has gone back to its event loop; another text is shown at once. The loop
// of a real box, which the action waits in, does not end the action.
TEST(ProgramStart, EachNoticeIsShownOnceInOneUserAction) {
  Test_App();
  Install_Message_Box_Notifier();
  const std::vector<std::string> action = {"дома", "куспиды", "дома", "куспиды", "дома"};
  const QStringList once = {QStringLiteral("дома"), QStringLiteral("куспиды")};
  const auto notify_all = [&action] {
    for (const std::string& text : action) Notify(TNoticeKind::Warning, text);
  };
  {
    SCOPED_TRACE("recorded boxes");
    TMessageRecorder messages;
    const auto texts = [&messages] {
      QStringList out;
      for (const TRecordedMessage& m : messages.messages) out << m.text;
      return out;
    };
    for (int click = 1; click <= 2; ++click) {
      messages.Clear();
      notify_all();
      EXPECT_TRUE(texts() == once) << "click " << click << ": " << texts().join(" | ").toStdString();
      QApplication::processEvents();  // the click handled, the program waits for the next
    }
    // The kind does not make a text another one.
    messages.Clear();
    Notify(TNoticeKind::Warning, "дома");
    Notify(TNoticeKind::Error, "дома");
    EXPECT_EQ(messages.messages.size(), 1u);
    QApplication::processEvents();
  }
  {
    SCOPED_TRACE("boxes on the screen, each answered as it opens");
    QStringList answered;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&answered] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        answered << box->text();
        box->accept();
      }
    });
    user.start(0);
    for (int click = 1; click <= 2; ++click) {
      answered.clear();
      notify_all();
      EXPECT_TRUE(answered == once) << "click " << click << ": " << answered.join(" | ").toStdString();
      QApplication::processEvents();
    }
  }
  Set_Notifier({});
}

// Every program maps the page font names at its start (the test
// application maps them too, so the mapping is taken away first).
TEST(ProgramStart, TheStartMapsThePageFontNames) {
  Test_App();
  QFont::removeSubstitutions(QStringLiteral("Arial Cyr"));
  const QString name = QCoreApplication::applicationName();
  Start_Application(QStringLiteral("Raziz"));
  Set_Notifier({});
  QCoreApplication::setApplicationName(name);
  // Qt keeps the names in lower case.
  EXPECT_EQ(QFont::substitutes(QStringLiteral("Arial Cyr")),
            QStringList{QFontInfo(QFont(QStringLiteral("Arial"))).family().toLower()});
}

TEST(ProgramStart, StandardButtonsReadInRussian) {
  Test_App();
  if (!Install_Qt_Translations()) {
    // The machines the README sets up have qt6-translations-l10n; a
    // developer's machine without it only loses the Russian button texts.
    if (qEnvironmentVariableIsSet("CI")) FAIL() << "qtbase_ru.qm did not load (package qt6-translations-l10n)";
    GTEST_SKIP() << "qtbase_ru.qm is not installed (package qt6-translations-l10n): buttons stay in English";
  }
  EXPECT_TRUE(Install_Qt_Translations());  // a second call changes nothing
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
  auto text = [&box](QMessageBox::StandardButton b) { return box.button(b)->text().remove(u'&'); };
  EXPECT_EQ(text(QMessageBox::Yes), QStringLiteral("Да"));
  EXPECT_EQ(text(QMessageBox::No), QStringLiteral("Нет"));
  EXPECT_EQ(text(QMessageBox::Ok), QStringLiteral("OK"));
  EXPECT_EQ(text(QMessageBox::Cancel), QStringLiteral("Отмена"));
}

}  // namespace
