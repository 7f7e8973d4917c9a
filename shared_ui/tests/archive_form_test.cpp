// The archive window and the archive file: order, choice to Client.dat,
// deletion after the question, and the refusals.
#include "archive_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "archive_file.h"
#include "files.h"
#include "mainvar7.h"
#include "message_box.h"
#include "notifier.h"
#include "person_line.h"
#include "registry.h"
#include "text_codec.h"
#include "qt_test_app.h"

namespace {

// A complete person line (CP1251) with a day number.
std::string Line(const std::string& name, const std::string& note = "заметка") {
  TInData p;
  p.PersonName = name;
  p.DateText = "05.03.1990";
  p.TimeText = "07:04:09";
  p.PlaceName = "Москва";
  p.ZoneText = " 3.0";
  p.SeasonFlag = "З";
  p.Coords = " 37°37’ВД  55°45’СШ";
  p.Sex = "F";
  p.Note = note;
  p.DayNumber = 32935.17649306;
  std::string line;
  EXPECT_TRUE(Make_Person_Line(p, true, line));
  return line;
}

class ArchiveForm : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    ASSERT_TRUE(dir.isValid());
    main_dir = dir.path().toStdString() + "/";
    QDir(dir.path()).mkpath("System");
    QDir(dir.path()).mkpath("Archivs");
    QDir(dir.path()).mkpath("reg");
    Registry_Use_Folder(dir.filePath("reg"));
    Registry_Write_String(Shell_Registry_Key, "rMainDir", QString::fromStdString(main_dir));
    Registry_Write_String(Shell_Registry_Key, "rSysDir", QString::fromStdString(main_dir + "System/"));
    Mainvar7().Archive_Name = "Archiv1";
    Mainvar7().Archive_Full_Name = main_dir + "Archivs\\Archiv1";  // as the registry holds it
    archive = main_dir + "Archivs/Archiv1";
    client = main_dir + "System/Client.dat";
  }
  void TearDown() override { Registry_Use_Folder(QString()); }

  void Write_Lines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    ASSERT_TRUE(Write_File_Atomic(archive, bytes));
  }
  std::string Read(const std::string& path) {
    std::string bytes;
    Read_File_Bytes(path, bytes);
    return bytes;
  }
  void Click_Row(TArchiv1Form& form, int row) {
    QListWidget* list = form.List();
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
  }
  QStringList Names(TArchiv1Form& form) {
    QStringList names;
    for (int i = 0; i < form.List()->count(); ++i) names << form.List()->item(i)->text().left(35).trimmed();
    return names;
  }

  QTemporaryDir dir;
  std::string main_dir, archive, client;
  TMessageRecorder messages;
};

TEST_F(ArchiveForm, OpensSortedWithNothingChosen) {
  Write_Lines({Line("борис"), Line("Анна"), Line("Ёлкин"), Line("Евгений"), Line("Жанна"), Line("anton"),
               Line("Boris")});
  Mainvar7().Archive_Chosen = 1;  // chosen before; opening clears it
  TArchiv1Form form;
  form.show();
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Архив данных:   Archiv1"));
  EXPECT_EQ(form.Heading()->text(), TArchiv1Form::Heading_Text);
  EXPECT_EQ(form.Heading()->text().indexOf(QStringLiteral("Дата")), 36);  // column 37
  EXPECT_EQ(form.Heading()->text().indexOf(QStringLiteral("Координаты")), 89);
  EXPECT_EQ(Names(form), (QStringList{"anton", "Boris", "Анна", "борис", "Евгений", "Ёлкин", "Жанна"}));
  EXPECT_EQ(Mainvar7().Archive_Chosen, 0);
  EXPECT_EQ(form.List()->currentRow(), 0);
  EXPECT_TRUE(form.List()->selectedItems().isEmpty());

  // The first line has the focus, but "Выбрать" needs a click first.
  QTest::mouseClick(form.Choose_Button(), Qt::LeftButton);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(File_Exists(client));
  // Esc without a clicked line asks nothing.
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_TRUE(form.isVisible());
}

TEST_F(ArchiveForm, ChoiceWritesTheLineUnchangedToClientDat) {
  const std::string anna = Line("Анна", "поёт в хоре");
  Write_Lines({Line("Вера"), anna});
  ASSERT_TRUE(Write_File_Atomic(client, "old\r\n"));
  TArchiv1Form form;
  form.show();
  Click_Row(form, 0);
  EXPECT_TRUE(form.Line_Selected());
  EXPECT_EQ(form.Memo()->toPlainText(), QStringLiteral("поёт в хоре"));
  EXPECT_TRUE(form.Memo()->isReadOnly());
  Click_Row(form, 1);
  EXPECT_EQ(form.Memo()->toPlainText(), QStringLiteral("заметка"));
  Click_Row(form, 0);
  QTest::keyClick(form.List(), Qt::Key_Return);  // Enter presses "   Выбрать"
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Mainvar7().Archive_Chosen, 1);
  EXPECT_EQ(Read(client), anna + "\r\n");

  TInData person;
  TNoticeRecorder notices;
  ASSERT_TRUE(Read_Person(Mainvar7().Sys_Dir, person));
  EXPECT_EQ(person.PersonName, Fit_Field("Анна", 35));

  // Opening again clears the choice until a new one is made.
  form.show();
  EXPECT_EQ(Mainvar7().Archive_Chosen, 0);
  EXPECT_TRUE(form.Memo()->toPlainText().isEmpty());
  // A double click on a row chooses it at once.
  const QRect row = form.List()->visualItemRect(form.List()->item(1));
  QTest::mouseClick(form.List()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  QTest::mouseDClick(form.List()->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Mainvar7().Archive_Chosen, 1);
  EXPECT_EQ(Read(client), Line("Вера") + "\r\n");

  form.show();
  QTest::mouseClick(form.Exit_Button(), Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(Mainvar7().Archive_Chosen, 0);
  EXPECT_EQ(Read(client), Line("Вера") + "\r\n");
}

TEST_F(ArchiveForm, DeleteAsksByNameAndRewritesTheArchiveSorted) {
  const std::string a = Line("Анна"), b = Line("Борис"), c = Line("Вера");
  Write_Lines({c, a, b});  // not in order on disk
  TArchiv1Form form;
  form.show();
  Click_Row(form, 1);  // Борис

  messages.Answer_Next(TMsgAnswer::No);
  QTest::keyClick(&form, Qt::Key_Escape);  // Esc is "  Удалить"
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Question);
  // Esc then Enter must not delete: "No" is the default button.
  EXPECT_EQ(messages.messages[0].default_button, TMsgDefault::No);
  EXPECT_EQ(messages.messages[0].text,
            QStringLiteral(" Вы действительно хотите удалить \"Борис") + QString(30, u' ') + QStringLiteral("\"? "));
  EXPECT_EQ(Read(archive), c + "\r\n" + a + "\r\n" + b + "\r\n");
  EXPECT_TRUE(form.isVisible());

  messages.Answer_Next(TMsgAnswer::Yes);
  QTest::mouseClick(form.Delete_Button(), Qt::LeftButton);
  EXPECT_EQ(Read(archive), a + "\r\n" + c + "\r\n");
  EXPECT_EQ(Names(form), (QStringList{"Анна", "Вера"}));
  // The deleted person cannot be chosen afterwards.
  EXPECT_FALSE(form.Line_Selected());
  EXPECT_TRUE(form.Memo()->toPlainText().isEmpty());
  QTest::mouseClick(form.Choose_Button(), Qt::LeftButton);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(File_Exists(client));
}

// Lines that are not person lines (cut short, a day number that does not
// read, bytes the code page has no letter for, a NUL, a lone CR) are listed
// and survive every rewrite byte for byte; choosing one copies it unchanged.
TEST_F(ArchiveForm, UnreadableLinesAreShownAndKeptByteForByte) {
  std::string bad_day = Line("Глеб");
  bad_day.replace(111, 15, Fit_Field("32.x1", 15));
  const std::vector<std::string> odd = {
      "x",
      bad_day,
      std::string("\x98\xFF\x01 \xC8\xE2\xE0\xED \t\x1A\x7F" "end"),
      "\xCF\xE5\xF2\xF0\x0B\xEE\xE2",
      std::string(300, '\xDF'),
  };
  const std::string anna = Line("Анна"), boris = Line("Борис");
  std::vector<std::string> all = odd;
  all.push_back(boris);
  all.push_back(anna);
  Write_Lines(all);

  TArchiv1Form form;
  form.show();
  EXPECT_TRUE(messages.messages.empty());
  ASSERT_EQ(form.List()->count(), static_cast<int>(all.size()));
  int boris_row = -1, short_row = -1;
  for (int row = 0; row < form.List()->count(); ++row) {
    const QString text = form.List()->item(row)->text();
    if (text.startsWith(QStringLiteral("Борис"))) boris_row = row;
    if (text == QStringLiteral("x")) short_row = row;
  }
  ASSERT_GE(boris_row, 0);
  ASSERT_GE(short_row, 0);
  EXPECT_TRUE(Names(form).contains(QString::fromStdString(Cp1251_To_Utf8(bad_day)).left(35).trimmed()));

  // Another line deleted: the odd ones are written back as they were.
  Click_Row(form, boris_row);
  messages.Answer_Next(TMsgAnswer::Yes);
  QTest::mouseClick(form.Delete_Button(), Qt::LeftButton);
  std::vector<std::string> kept = odd;
  kept.push_back(anna);
  std::string bytes = Read(archive);
  for (const auto& line : kept) {
    EXPECT_NE(bytes.find(line + "\r\n"), std::string::npos) << line;
  }
  std::size_t total = 0;
  for (const auto& line : kept) total += line.size() + 2;
  EXPECT_EQ(bytes.size(), total);
  // Read back, the same lines in the same order.
  std::vector<std::string> lines;
  ASSERT_TRUE(Read_Archive(archive, lines));
  std::vector<std::string> sorted = kept;
  Sort_Archive(sorted);
  EXPECT_EQ(lines, sorted);
  // Replaced in place: nothing else is left in the archive folder.
  EXPECT_EQ(QDir(dir.filePath("Archivs")).entryList(QDir::Files | QDir::Hidden), QStringList{"Archiv1"});

  // A short line can be shown and chosen; it reaches Client.dat unchanged.
  form.hide();
  form.show();
  int long_row = -1;
  short_row = -1;
  for (int row = 0; row < form.List()->count(); ++row) {
    const QString text = form.List()->item(row)->text();
    if (text.size() == 300) long_row = row;
    if (text == QStringLiteral("x")) short_row = row;
  }
  ASSERT_GE(long_row, 0);
  ASSERT_GE(short_row, 0);
  Click_Row(form, long_row);  // its note is columns 139-251
  EXPECT_EQ(form.Memo()->toPlainText(), QString(113, QChar(u'Я')));
  Click_Row(form, short_row);
  EXPECT_TRUE(form.Memo()->toPlainText().isEmpty());
  QTest::mouseClick(form.Choose_Button(), Qt::LeftButton);
  EXPECT_EQ(Mainvar7().Archive_Chosen, 1);
  EXPECT_EQ(Read(client), "x\r\n");
}

// A file that is not text is shown as an archive that cannot be opened and
// is never rewritten.
TEST_F(ArchiveForm, AFileThatIsNotTextIsRefusedAndLeftAsItIs) {
  const std::string anna = Line("Анна");
  const std::string cases[] = {
      anna + "\r\n" + std::string("\x00\x01\x02\xFF", 4) + "\r\n",  // NUL bytes
      anna + "\r\n" + "two\rlines\r\n",                                // a CR inside a line
      anna + "\r\n" + std::string(kLongestArchiveLine + 1, 'z') + "\r\n",  // far longer than a person line
      std::string(5000, 'z'),                                              // random bytes without line ends
  };
  for (const std::string& bytes : cases) {
    ASSERT_TRUE(Write_File_Atomic(archive, bytes));
    messages.Clear();
    TArchiv1Form form;
    form.show();
    EXPECT_TRUE(messages.Contains(QStringLiteral("Не удается открыть архив")));
    EXPECT_EQ(form.List()->count(), 0);
    messages.Answer_Next(TMsgAnswer::Yes);
    form.Delete_Click();
    EXPECT_EQ(Read(archive), bytes);
  }
  // At the limit the line is still an archive line.
  Write_Lines({anna, std::string(kLongestArchiveLine, 'z')});
  messages.Clear();
  TArchiv1Form form;
  form.show();
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(form.List()->count(), 2);
}

// Deleting reads the archive again under its lock: a person another program
// filed since the window opened stays, and a held lock stops the deletion.
TEST_F(ArchiveForm, DeletionKeepsPersonsFiledMeanwhileAndWaitsForTheLock) {
  const std::string anna = Line("Анна"), boris = Line("Борис"), vera = Line("Вера");
  Write_Lines({anna, boris});
  TArchiv1Form form;
  form.show();
  Write_Lines({anna, boris, vera});  // filed by the companion meanwhile
  Click_Row(form, 0);

  {
    TFileLock other;
    ASSERT_TRUE(Lock_File(archive, other));
    messages.Answer_Next(TMsgAnswer::Yes);
    form.Delete_Click();
    EXPECT_TRUE(messages.Contains(QStringLiteral("другая программа")));
    EXPECT_EQ(Read(archive), anna + "\r\n" + boris + "\r\n" + vera + "\r\n");
    EXPECT_EQ(form.List()->count(), 2);
  }
  messages.Clear();
  Click_Row(form, 0);
  messages.Answer_Next(TMsgAnswer::Yes);
  form.Delete_Click();
  EXPECT_EQ(Read(archive), boris + "\r\n" + vera + "\r\n");
  EXPECT_EQ(QDir(dir.filePath("Archivs")).entryList(QDir::Files | QDir::Hidden), QStringList{"Archiv1"});
}

TEST_F(ArchiveForm, YesOnAnUnselectedFocusedLineOnlySortsTheFile) {
  const std::string a = Line("Анна"), b = Line("Борис");
  Write_Lines({b, a});
  TArchiv1Form form;
  form.show();
  Click_Row(form, 0);
  // Ctrl+Down moves the focus without selecting.
  QTest::keyClick(form.List(), Qt::Key_Down, Qt::ControlModifier);
  ASSERT_EQ(form.List()->currentRow(), 1);
  ASSERT_FALSE(form.List()->item(1)->isSelected());
  messages.Answer_Next(TMsgAnswer::Yes);
  QTest::mouseClick(form.Delete_Button(), Qt::LeftButton);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("Борис")));
  EXPECT_EQ(Read(archive), a + "\r\n" + b + "\r\n");
  EXPECT_EQ(form.List()->count(), 2);
}

TEST_F(ArchiveForm, MissingArchiveAndUnwritableClientDat) {
  TArchiv1Form form;
  form.show();
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("Archiv1")));
  EXPECT_EQ(form.List()->count(), 0);
  form.hide();

  // Client.dat cannot be written: the choice is not made.
  Write_Lines({Line("Анна", "")});
  QDir(dir.path()).rename("System", "System.gone");
  messages.Clear();
  form.show();
  EXPECT_TRUE(messages.messages.empty());
  Click_Row(form, 0);
  EXPECT_TRUE(form.Memo()->toPlainText().isEmpty());  // a line without a note
  QTest::mouseClick(form.Choose_Button(), Qt::LeftButton);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].kind, TMsgKind::Error);
  EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("Client.dat")));
  EXPECT_EQ(Mainvar7().Archive_Chosen, 0);
  EXPECT_TRUE(form.isVisible());
}

TEST_F(ArchiveForm, ClosedByTheWindowSystemIsExitAndFitsTheScreen) {
  Write_Lines({Line("Анна")});
  TArchiv1Form form;
  form.show();
  Click_Row(form, 0);
  form.close();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(messages.messages.empty());  // no delete question
  EXPECT_EQ(Mainvar7().Archive_Chosen, 0);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(form.width(), area.width());
  EXPECT_LE(form.height(), area.height());
}

TEST(ArchiveFile, OrderIgnoresCaseAndPutsYoAfterYe) {
  std::vector<std::string> lines = {Utf8_To_Cp1251_Or_Throw("ёж"), Utf8_To_Cp1251_Or_Throw("Жук"),
                                    Utf8_To_Cp1251_Or_Throw("еда"), Utf8_To_Cp1251_Or_Throw("Яна"),
                                    Utf8_To_Cp1251_Or_Throw("ада"), "Zed", "abc", Utf8_To_Cp1251_Or_Throw("Ада")};
  Sort_Archive(lines);
  std::vector<std::string> utf;
  for (const auto& l : lines) utf.push_back(Cp1251_To_Utf8(l));
  EXPECT_EQ(utf, (std::vector<std::string>{"abc", "Zed", "Ада", "ада", "еда", "ёж", "Жук", "Яна"}));
}

}  // namespace
