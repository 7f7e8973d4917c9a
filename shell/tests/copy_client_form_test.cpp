#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include <sys/stat.h>

#include "archive_form.h"
#include "copy_client_form.h"
#include "help.h"
#include "message_box.h"
#include "shell_fixture.h"

namespace {

class TCopyClientTest : public TMainFolderTest {
 protected:
  void SetUp() override {
    TMainFolderTest::SetUp();
    TMainvar7& g = Mainvar7();
    g.Main_Dir = root_.toStdString() + "/";
    g.Sys_Dir = g.Main_Dir + "System/";
    g.Archive_Name = "Archiv1";
    g.Archive_Full_Name = g.Main_Dir + "Archivs/Archiv1";
    Put_Archive(QStringLiteral("Archiv1"), {c_, a_, b_});
    Put_Archive(QStringLiteral("Second"), {d_});
    Put_Archive(QStringLiteral("Third"), {e_});
    form_ = std::make_unique<TZCopyClientForm>();
    form_->FormActivate();
  }

  static QStringList Texts(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
  static void Select_Rows(QListWidget* list, std::initializer_list<int> rows) {
    list->clearSelection();
    for (int r : rows) list->item(r)->setSelected(true);
  }
  // Every line of the named archives, sorted, duplicates kept.
  std::vector<std::string> All_Lines(std::initializer_list<const char*> names) const {
    std::vector<std::string> out;
    for (const char* n : names) {
      const std::string bytes = File(QStringLiteral("Archivs/") + QString::fromUtf8(n));
      std::size_t pos = 0;
      while (pos < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", pos);
        out.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  const std::string a_ = Person_Line("Алексеев Антон");
  const std::string b_ = Person_Line("борисова Вера");  // lower case sorts among upper case
  const std::string c_ = Person_Line("Воронов Глеб");
  const std::string d_ = Person_Line("Белов Дмитрий");
  const std::string e_ = Person_Line("Егорова Елена");
  TMessageRecorder messages_;
  std::unique_ptr<TZCopyClientForm> form_;
};

TEST_F(TCopyClientTest, OpeningListsArchivesAndChoosingLoadsTheSortedLines) {
  EXPECT_EQ(Texts(form_->Left_Files()), (QStringList{"Archiv1", "Second", "Third"}));
  EXPECT_EQ(Texts(form_->Right_Files()), Texts(form_->Left_Files()));
  EXPECT_EQ(form_->Left_Name()->text(), QStringLiteral("Архив не выбран"));
  EXPECT_EQ(form_->Right_Name()->text(), QStringLiteral("Архив не выбран"));
  EXPECT_FALSE(form_->Left_Lines()->isEnabled());
  EXPECT_FALSE(form_->Right_Lines()->isEnabled());
  EXPECT_FALSE(form_->Right_Button()->isEnabled());
  EXPECT_FALSE(form_->Left_Button()->isEnabled());

  Mainvar7().Archive_Name = "Other";
  form_->Choose_Current_Archive(QStringLiteral("Second"));
  form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
  EXPECT_EQ(Mainvar7().Archive_Name, "Archiv1");
  EXPECT_EQ(Mainvar7().Archive_Full_Name, root_.toStdString() + "/Archivs/Archiv1");
  EXPECT_EQ(form_->Left_Name()->text(), QStringLiteral("Archiv1"));
  ASSERT_TRUE(form_->Left_Lines()->isEnabled());
  const QStringList expected = {QString::fromStdString(Cp1251_To_Utf8(a_)), QString::fromStdString(Cp1251_To_Utf8(b_)),
                                QString::fromStdString(Cp1251_To_Utf8(c_))};
  EXPECT_EQ(Texts(form_->Left_Lines()), expected);
  EXPECT_EQ(form_->Left_Lines()->currentRow(), 0);
  // Lines go only between two archives in use.
  EXPECT_FALSE(form_->Right_Button()->isEnabled());
  Select_Rows(form_->Left_Lines(), {0});
  form_->Move_Right();
  EXPECT_EQ(form_->Left_Lines()->count(), 3);
  EXPECT_EQ(form_->Right_Lines()->count(), 0);
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TCopyClientTest, TheSameArchiveIsNeverOpenOnBothSides) {
  form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
  form_->Choose_Second_Archive(QStringLiteral("Archiv1"));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, QStringLiteral("   Выберите другой второй архив - этот НИЗЗЯ !   "));
  EXPECT_FALSE(form_->Right_In_Use());
  EXPECT_EQ(form_->Right_Name()->text(), QStringLiteral("Архив не выбран"));

  // The current archive spelt in another case is the same file.
  form_->Choose_Second_Archive(QStringLiteral("ARCHIV1"));
  EXPECT_EQ(messages_.messages.size(), 2u);
  EXPECT_FALSE(form_->Right_In_Use());

  // The other way round: the second archive cannot become the current one.
  form_->Choose_Second_Archive(QStringLiteral("Second"));
  ASSERT_TRUE(form_->Right_In_Use());
  messages_.Clear();
  form_->Choose_Current_Archive(QStringLiteral("Second"));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Warning);
  EXPECT_EQ(Mainvar7().Archive_Name, "Archiv1");
  EXPECT_EQ(form_->Left_Name()->text(), QStringLiteral("Archiv1"));
  EXPECT_EQ(form_->Right_Name()->text(), QStringLiteral("Second"));
}

TEST_F(TCopyClientTest, MovedLinesAreSavedSortedAndTheCurrentArchiveRecorded) {
  form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
  form_->Choose_Second_Archive(QStringLiteral("Second"));
  EXPECT_TRUE(form_->Right_Button()->isEnabled());
  EXPECT_TRUE(form_->Left_Button()->isEnabled());

  Select_Rows(form_->Left_Lines(), {0, 2});  // a_ and c_
  form_->Move_Right();
  EXPECT_EQ(form_->Left_Lines()->count(), 1);
  EXPECT_EQ(form_->Right_Lines()->count(), 3);
  EXPECT_EQ(form_->Left_Lines()->currentRow(), 0);  // remembered index cut to the last line
  EXPECT_TRUE(form_->Has_Unsaved_Moves());

  ASSERT_TRUE(form_->Save_Click());
  EXPECT_EQ(File(QStringLiteral("Archivs/Archiv1")), b_ + "\r\n");
  EXPECT_EQ(File(QStringLiteral("Archivs/Second")), a_ + "\r\n" + d_ + "\r\n" + c_ + "\r\n");
  EXPECT_EQ(Registry_String(Shell_Registry_Key, QStringLiteral("rNameArchiv")), QStringLiteral("Archiv1"));
  EXPECT_EQ(Registry_String(Shell_Registry_Key, QStringLiteral("rFullNameArchiv")),
            root_ + QStringLiteral("/Archivs/Archiv1"));
  EXPECT_FALSE(form_->Has_Unsaved_Moves());

  // Moving every line out of a list disables the button that moves from it.
  Select_Rows(form_->Left_Lines(), {0});
  form_->Move_Right();
  EXPECT_EQ(form_->Left_Lines()->count(), 0);
  EXPECT_FALSE(form_->Right_Button()->isEnabled());
  EXPECT_TRUE(form_->Left_Button()->isEnabled());
  form_->Move_Right();  // nothing to move: nothing happens
  EXPECT_EQ(form_->Right_Lines()->count(), 4);
  // None selected on the source: the first line becomes the selected one.
  form_->Right_Lines()->clearSelection();
  form_->Move_Left();
  EXPECT_EQ(form_->Right_Lines()->currentRow(), 0);
}

TEST_F(TCopyClientTest, MovingBackAndForthLosesNoLine) {
  // Two equal lines and a line with every kind of byte of the code page.
  std::string odd = Person_Line("Ёлкин Ёж");
  odd += " \x98\xFF\xA8\xB8";
  Put_Archive(QStringLiteral("Archiv1"), {c_, a_, b_, a_, odd});
  const auto before = All_Lines({"Archiv1", "Second"});
  form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
  form_->Choose_Second_Archive(QStringLiteral("Second"));
  for (int round = 0; round < 6; ++round) {
    QListWidget* from = round % 2 ? form_->Right_Lines() : form_->Left_Lines();
    from->clearSelection();
    for (int r = 0; r < from->count(); r += 2) from->item(r)->setSelected(true);
    if (round % 2) form_->Move_Left();
    else form_->Move_Right();
  }
  ASSERT_TRUE(form_->Save_Click());
  EXPECT_EQ(All_Lines({"Archiv1", "Second"}), before);
}

TEST_F(TCopyClientTest, ReplacingAnArchiveWithUnsavedMovesSavesOrDropsThemWhole) {
  const auto before = All_Lines({"Archiv1", "Second", "Third"});
  form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
  form_->Choose_Second_Archive(QStringLiteral("Second"));
  Select_Rows(form_->Left_Lines(), {1});
  form_->Move_Right();

  // No: the moves are dropped, both lists show their files again.
  messages_.Answer_Next(TMsgAnswer::No);
  form_->Choose_Second_Archive(QStringLiteral("Third"));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Question);
  EXPECT_EQ(form_->Left_Lines()->count(), 3);
  EXPECT_EQ(form_->Right_Lines()->count(), 1);
  EXPECT_EQ(All_Lines({"Archiv1", "Second", "Third"}), before);

  // Yes: both files are written before the other archive comes in.
  Select_Rows(form_->Left_Lines(), {0});
  form_->Move_Right();
  messages_.Answer_Next(TMsgAnswer::Yes);
  form_->Choose_Current_Archive(QStringLiteral("Second"));
  EXPECT_EQ(File(QStringLiteral("Archivs/Third")), a_ + "\r\n" + e_ + "\r\n");
  EXPECT_EQ(File(QStringLiteral("Archivs/Archiv1")), b_ + "\r\n" + c_ + "\r\n");
  EXPECT_EQ(All_Lines({"Archiv1", "Second", "Third"}), before);
  EXPECT_EQ(form_->Left_Lines()->count(), 1);
}

// The close box saves nothing, and the next opening starts afresh: neither
// list in use, no second archive, so nothing of the last opening is saved.
TEST_F(TCopyClientTest, ClosingWithoutSavingAndOpeningAgainStartsAfresh) {
  const auto before = All_Lines({"Archiv1", "Second"});
  const std::string archiv1 = File(QStringLiteral("Archivs/Archiv1"));
  form_->show();
  form_->Choose_Current_Archive(QStringLiteral("Second"));
  form_->Choose_Second_Archive(QStringLiteral("Archiv1"));
  Select_Rows(form_->Right_Lines(), {0, 1});
  form_->Move_Left();
  form_->reject();  // the close box
  EXPECT_EQ(All_Lines({"Archiv1", "Second"}), before);
  EXPECT_FALSE(Registry_Value_Exists(Shell_Registry_Key, QStringLiteral("rNameArchiv")));
  EXPECT_EQ(Mainvar7().Archive_Name, "Second");  // the pick stays in the program

  form_->show();  // opened again
  EXPECT_FALSE(form_->Left_In_Use());
  EXPECT_FALSE(form_->Right_In_Use());
  EXPECT_EQ(form_->Right_Lines()->count(), 0);
  EXPECT_EQ(form_->Left_Name()->text(), QStringLiteral("Архив не выбран"));
  EXPECT_EQ(form_->Right_Name()->text(), QStringLiteral("Архив не выбран"));
  EXPECT_FALSE(form_->Right_Button()->isEnabled());
  EXPECT_FALSE(form_->Left_Button()->isEnabled());
  ASSERT_TRUE(form_->Save_Click());
  EXPECT_EQ(File(QStringLiteral("Archivs/Archiv1")), archiv1);
  EXPECT_EQ(All_Lines({"Archiv1", "Second"}), before);
  EXPECT_EQ(Registry_String(Shell_Registry_Key, QStringLiteral("rNameArchiv")), QStringLiteral("Second"));
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TCopyClientTest, AFailedSaveLeavesBothFilesAsTheyWere) {
  form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
  form_->Choose_Second_Archive(QStringLiteral("Second"));
  Select_Rows(form_->Left_Lines(), {0, 1});
  form_->Move_Right();
  const std::string archiv1 = File(QStringLiteral("Archivs/Archiv1"));
  // The second archive cannot be replaced any more.
  ASSERT_TRUE(QFile::remove(root_ + QStringLiteral("/Archivs/Second")));
  ASSERT_TRUE(QDir(root_).mkpath(QStringLiteral("Archivs/Second/x")));

  EXPECT_FALSE(form_->Save_Click());
  EXPECT_TRUE(messages_.Contains(QStringLiteral("Не удается записать архив")));
  EXPECT_EQ(File(QStringLiteral("Archivs/Archiv1")), archiv1);
  EXPECT_TRUE(form_->Has_Unsaved_Moves());
  EXPECT_FALSE(Registry_Value_Exists(Shell_Registry_Key, QStringLiteral("rNameArchiv")));
}

// Saving when the second archive cannot be put in place: the first one gets
// its old text back, and when even that fails its old text is kept beside
// it and the message names both files and the copy.
TEST_F(TCopyClientTest, ARollbackIsCheckedAndAFailedOneKeepsABackup) {
  struct TCase {
    bool restore_fails;
  };
  for (const TCase c : {TCase{false}, TCase{true}}) {
    Put_Archive(QStringLiteral("Archiv1"), {c_, a_, b_});
    Put_Archive(QStringLiteral("Second"), {d_});
    messages_.Clear();
    form_ = std::make_unique<TZCopyClientForm>();
    form_->FormActivate();
    form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
    form_->Choose_Second_Archive(QStringLiteral("Second"));
    const auto before = All_Lines({"Archiv1", "Second"});
    const std::string archiv1 = File(QStringLiteral("Archivs/Archiv1"));
    const std::string second = File(QStringLiteral("Archivs/Second"));
    Select_Rows(form_->Left_Lines(), {0, 1});
    form_->Move_Right();

    const std::string first_path = Path(QStringLiteral("Archivs/Archiv1"));
    // A mode the umask would narrow: the copy keeps it.
    ASSERT_EQ(::chmod(first_path.c_str(), 0664), 0);
    const std::string second_path = Path(QStringLiteral("Archivs/Second"));
    int first_renames = 0;
    TFileFaultInjector inject([&](TFileStep step, const std::string& path) {
      if (step != TFileStep::Rename) return 0;
      if (path == second_path) return EIO;
      // The first archive is put in place; putting its old text back fails.
      if (path == first_path && ++first_renames > 1 && c.restore_fails) return EIO;
      return 0;
    });
    EXPECT_FALSE(form_->Save_Click());
    ASSERT_EQ(messages_.messages.size(), 1u);
    const QString text = messages_.messages[0].text;
    EXPECT_TRUE(text.contains(QString::fromStdString(second_path))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(first_path))) << text.toStdString();
    EXPECT_EQ(File(QStringLiteral("Archivs/Second")), second);
    // Kept in the main folder: every file among the archives is an archive.
    const QString backup = root_ + QStringLiteral("/Archiv1.bak");
    if (!c.restore_fails) {
      EXPECT_TRUE(text.contains(QStringLiteral("возвращен в прежний вид"))) << text.toStdString();
      EXPECT_EQ(File(QStringLiteral("Archivs/Archiv1")), archiv1);
      EXPECT_EQ(All_Lines({"Archiv1", "Second"}), before);
      EXPECT_FALSE(QFile::exists(backup));
    } else {
      EXPECT_TRUE(text.contains(backup)) << text.toStdString();
      EXPECT_TRUE(text.contains(QStringLiteral("вернуть его прежний вид не удалось"))) << text.toStdString();
      // The moved persons are not in either archive now, but in the copy.
      EXPECT_EQ(File(QStringLiteral("Archiv1.bak")), archiv1);
      struct stat st {};
      ASSERT_EQ(::stat(backup.toStdString().c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0664u);
      form_->FormActivate();
      EXPECT_EQ(Texts(form_->Left_Files()), (QStringList{"Archiv1", "Second", "Third"}));
      QFile::remove(backup);
    }
    // No temporary or lock file is left in the folder.
    EXPECT_EQ(QDir(root_ + QStringLiteral("/Archivs")).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << QDir(root_ + QStringLiteral("/Archivs")).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString();
  }
}

// Every step of a save failing in turn (ENOSPC, EIO, EACCES, EROFS on opening,
// writing, syncing, closing or renaming any of the files it writes): the
// failure is reported and no person is lost or doubled; either both
// archives are as before, or, where even the rollback failed, the message
// names the copy that holds the first archive's old text.
TEST_F(TCopyClientTest, AFailureAtAnyStepOfASaveLosesNoPerson) {
  const auto lines_of = [](const std::string& bytes) {
    std::vector<std::string> out;
    for (std::size_t pos = 0; pos < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", pos);
      out.push_back(bytes.substr(pos, end - pos));
      pos = end + 2;
    }
    return out;
  };
  const auto start = [&] {
    Put_Archive(QStringLiteral("Archiv1"), {c_, a_, b_});
    Put_Archive(QStringLiteral("Second"), {d_});
    messages_.Clear();
    form_ = std::make_unique<TZCopyClientForm>();
    form_->FormActivate();
    form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
    form_->Choose_Second_Archive(QStringLiteral("Second"));
    Select_Rows(form_->Left_Lines(), {0, 2});  // a, c
    form_->Move_Right();
    Select_Rows(form_->Right_Lines(), {1});  // d
    form_->Move_Left();
  };
  // A clean save counts the steps.
  start();
  const auto before = All_Lines({"Archiv1", "Second"});
  const std::string archiv1 = File(QStringLiteral("Archivs/Archiv1")), second = File(QStringLiteral("Archivs/Second"));
  int steps = 0;
  {
    TFileFaultInjector count([&](TFileStep, const std::string&) { return ++steps, 0; });
    ASSERT_TRUE(form_->Save_Click());
  }
  const std::string saved1 = File(QStringLiteral("Archivs/Archiv1")), saved2 = File(QStringLiteral("Archivs/Second"));
  ASSERT_GT(steps, 8);
  for (const int cause : {ENOSPC, EIO, EACCES, EROFS}) {
    for (int failing = 1; failing <= steps; ++failing) {
      start();
      int step = 0;
      bool saved = false;
      {
        TFileFaultInjector inject([&](TFileStep, const std::string&) { return ++step == failing ? cause : 0; });
        saved = form_->Save_Click();
      }
      const std::string now1 = File(QStringLiteral("Archivs/Archiv1")), now2 = File(QStringLiteral("Archivs/Second"));
      const std::string at = std::to_string(cause) + " at step " + std::to_string(failing);
      if (saved) {
        // Only a step after both archives were in place (the copy's removal).
        EXPECT_EQ(now1, saved1) << at;
        EXPECT_EQ(now2, saved2) << at;
        continue;
      }
      ASSERT_FALSE(messages_.messages.empty()) << at;
      const QString text = messages_.messages.back().text;
      EXPECT_EQ(now2, second) << at;
      if (now1 == archiv1) {
        EXPECT_TRUE(text.contains(QStringLiteral("не изменены"))) << at << text.toStdString();
      } else {
        // The rollback failed: the old text is in the copy the message names.
        const QString backup = root_ + QStringLiteral("/Archiv1.bak");
        ASSERT_TRUE(text.contains(backup)) << at << text.toStdString();
        EXPECT_EQ(File(QStringLiteral("Archiv1.bak")), archiv1) << at;
        auto all = lines_of(File(QStringLiteral("Archiv1.bak")));
        const auto rest = lines_of(now2);
        all.insert(all.end(), rest.begin(), rest.end());
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, before) << at;
        QFile::remove(backup);
      }
      EXPECT_TRUE(form_->Has_Unsaved_Moves()) << at;
      // Nothing is left behind among the archives or in the main folder.
      EXPECT_EQ(QDir(root_ + QStringLiteral("/Archivs")).entryList(QDir::Files | QDir::Hidden).size(), 3) << at;
      EXPECT_FALSE(QFile::exists(root_ + QStringLiteral("/Archiv1.bak"))) << at;
    }
  }
}

// Persons another program filed while the window was open stay in their
// archive when the window saves, and the list shows them.
TEST_F(TCopyClientTest, SavingKeepsPersonsFiledMeanwhileAndWaitsForTheLock) {
  form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
  form_->Choose_Second_Archive(QStringLiteral("Second"));
  Select_Rows(form_->Left_Lines(), {0});  // a_
  form_->Move_Right();
  const std::string filed = Person_Line("Галкина Зоя");
  Put_Archive(QStringLiteral("Archiv1"), {c_, a_, b_, filed});

  // Another program is filing into the second archive: nothing is written.
  {
    TFileLock other;
    ASSERT_TRUE(Lock_File(Path(QStringLiteral("Archivs/Second")), other));
    EXPECT_FALSE(form_->Save_Click());
    EXPECT_TRUE(messages_.Contains(QStringLiteral("другая программа")));
    EXPECT_TRUE(messages_.Contains(QStringLiteral("Архивы не изменены")));
    EXPECT_EQ(File(QStringLiteral("Archivs/Second")), d_ + "\r\n");
    EXPECT_TRUE(form_->Has_Unsaved_Moves());
  }
  messages_.Clear();
  ASSERT_TRUE(form_->Save_Click());
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_EQ(File(QStringLiteral("Archivs/Archiv1")), b_ + "\r\n" + c_ + "\r\n" + filed + "\r\n");
  EXPECT_EQ(File(QStringLiteral("Archivs/Second")), a_ + "\r\n" + d_ + "\r\n");
  EXPECT_EQ(form_->Left_Lines()->count(), 3);
  // Saved again: the person filed meanwhile is written once, not twice.
  ASSERT_TRUE(form_->Save_Click());
  EXPECT_EQ(File(QStringLiteral("Archivs/Archiv1")), b_ + "\r\n" + c_ + "\r\n" + filed + "\r\n");
}

// Two managers and the archive window on the same archives: each save
// applies only its own moves to the files as they are then, so a person
// deleted or moved meanwhile neither comes back nor ends up in two archives,
// and a move of a person who is gone is reported, not made.
TEST_F(TCopyClientTest, MovesAreMergedWithWhatOtherWindowsDidMeanwhile) {
  const auto file_of = [this](const char* name) { return File(QStringLiteral("Archivs/") + QString::fromUtf8(name)); };
  const auto lines = [](std::initializer_list<std::string> l) {
    std::string bytes;
    for (const auto& line : l) bytes += line + "\r\n";
    return bytes;
  };
  // The first manager moves Алексеев (a) to Second and saves.
  form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
  form_->Choose_Second_Archive(QStringLiteral("Second"));
  // The second manager was opened on Archiv1 and Third before that.
  auto other = std::make_unique<TZCopyClientForm>();
  other->FormActivate();
  other->Choose_Current_Archive(QStringLiteral("Archiv1"));
  other->Choose_Second_Archive(QStringLiteral("Third"));
  Select_Rows(form_->Left_Lines(), {0});  // a
  form_->Move_Right();
  ASSERT_TRUE(form_->Save_Click());
  EXPECT_EQ(file_of("Archiv1"), lines({b_, c_}));
  EXPECT_EQ(file_of("Second"), lines({a_, d_}));

  // The second one moves Воронов (c) and, from its stale list, Алексеев (a)
  // to Third: c moves, a stays where the first one put it.
  Select_Rows(other->Left_Lines(), {0, 2});  // a, c
  other->Move_Right();
  messages_.Clear();
  ASSERT_TRUE(other->Save_Click());
  EXPECT_EQ(file_of("Archiv1"), lines({b_}));
  EXPECT_EQ(file_of("Second"), lines({a_, d_}));
  EXPECT_EQ(file_of("Third"), lines({c_, e_}));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("не перемещены"))) << messages_.messages[0].text.toStdString();
  EXPECT_TRUE(messages_.messages[0].text.contains(QStringLiteral("Алексеев Антон")));
  // Its lists show the files now.
  EXPECT_EQ(other->Left_Lines()->count(), 1);
  EXPECT_EQ(other->Right_Lines()->count(), 2);

  // The archive window deletes борисова (b) while the first manager, which
  // shows her, moves Белов (d) back: she stays deleted.
  {
    TArchiv1Form chooser;
    chooser.show();
    chooser.List()->setCurrentRow(0);
    chooser.List()->item(0)->setSelected(true);
    chooser.ListBox1Click();  // the line clicked
    ASSERT_TRUE(chooser.Line_Selected());
    messages_.Answer_Next(TMsgAnswer::Yes);
    chooser.Delete_Click();
  }
  EXPECT_EQ(file_of("Archiv1"), "");
  Select_Rows(form_->Right_Lines(), {1});  // d
  form_->Move_Left();
  ASSERT_TRUE(form_->Save_Click());
  EXPECT_EQ(file_of("Archiv1"), lines({d_}));
  EXPECT_EQ(file_of("Second"), lines({a_}));
  std::vector<std::string> everyone{a_, c_, d_, e_};
  std::sort(everyone.begin(), everyone.end());
  EXPECT_EQ(All_Lines({"Archiv1", "Second", "Third"}), everyone);
}

// A person the archive window deletes while a manager moves him is gone
// from both archives afterwards; an archive deleted meanwhile is not made
// again by a save.
TEST_F(TCopyClientTest, APersonOrArchiveDeletedMeanwhileStaysDeleted) {
  form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
  form_->Choose_Second_Archive(QStringLiteral("Second"));
  Select_Rows(form_->Left_Lines(), {1});  // b
  form_->Move_Right();
  {
    TArchiv1Form chooser;
    chooser.show();
    chooser.List()->setCurrentRow(1);
    chooser.List()->item(1)->setSelected(true);
    chooser.ListBox1Click();  // the line clicked
    messages_.Answer_Next(TMsgAnswer::Yes);
    chooser.Delete_Click();
  }
  ASSERT_EQ(File(QStringLiteral("Archivs/Archiv1")), a_ + "\r\n" + c_ + "\r\n");
  messages_.Clear();
  ASSERT_TRUE(form_->Save_Click());
  EXPECT_EQ(File(QStringLiteral("Archivs/Archiv1")), a_ + "\r\n" + c_ + "\r\n");
  EXPECT_EQ(File(QStringLiteral("Archivs/Second")), d_ + "\r\n");
  EXPECT_TRUE(messages_.Contains(QStringLiteral("борисова Вера")));

  Select_Rows(form_->Left_Lines(), {0});  // a
  form_->Move_Right();
  ASSERT_TRUE(QFile::remove(root_ + QStringLiteral("/Archivs/Second")));
  messages_.Clear();
  EXPECT_FALSE(form_->Save_Click());
  EXPECT_TRUE(messages_.Contains(QStringLiteral("удален другой программой")));
  EXPECT_FALSE(QFile::exists(root_ + QStringLiteral("/Archivs/Second")));
  EXPECT_EQ(File(QStringLiteral("Archivs/Archiv1")), a_ + "\r\n" + c_ + "\r\n");
}

TEST_F(TCopyClientTest, UnreadableArchiveIsNotPutInUseSoSavingCannotEmptyIt) {
  ASSERT_TRUE(QDir(root_).mkpath(QStringLiteral("Archivs/Broken")));  // a folder, not a file
  form_->Choose_Current_Archive(QStringLiteral("Archiv1"));
  form_->Choose_Second_Archive(QStringLiteral("Broken"));
  EXPECT_TRUE(messages_.Contains(QStringLiteral("Не удается открыть архив")));
  EXPECT_FALSE(form_->Right_In_Use());
  EXPECT_FALSE(form_->Right_Button()->isEnabled());
}

TEST_F(TCopyClientTest, CreationRefusesBadAndExistingNamesAndNeverHangs) {
  struct TCase {
    const char* name;
    const char* message;
    TMsgButton button = TMsgButton::Ok;  // the box's single button
  };
  const TCase refused[] = {
      {"", "Не введено имя нового архива или оно начинается с пробела", TMsgButton::Yes},
      {"   ", "Не введено имя нового архива или оно начинается с пробела", TMsgButton::Yes},
      {" Новый", "Не введено имя нового архива или оно начинается с пробела", TMsgButton::Yes},
      {"../System/Client.dat", "недопустимо"},
      {"..", "недопустимо"},
      {"a/b", "недопустимо"},
      {"a\\b", "недопустимо"},
      {"C:x", "недопустимо"},
      {"*", "недопустимо"},
      {"Arch?", "недопустимо"},
      {"NUL", "недопустимо"},
      {"com1.txt", "недопустимо"},
      {"Новый ", "кончаться пробелом"},
      {"Но\xE2\x80\x8Bвый", "кодировке 1251"},
      {"Новый\nАрхив", "недопустимо"},
      {"archiv1", "уже существует"},  // the existing Archiv1, in another case
      {"Second", "уже существует"},
  };
  const std::string second = File(QStringLiteral("Archivs/Second"));
  for (const auto& c : refused) {
    messages_.Clear();
    form_->Create_Click();
    ASSERT_TRUE(form_->In_Creation_Mode());
    EXPECT_TRUE(form_->Name_Input()->isVisibleTo(form_.get()));
    EXPECT_FALSE(form_->Save_Button()->isEnabled());
    form_->Name_Input()->setText(QString::fromUtf8(c.name));
    form_->Ok_Click();
    ASSERT_EQ(messages_.messages.size(), 1u) << c.name;
    EXPECT_EQ(messages_.messages[0].kind, TMsgKind::Error) << c.name;
    EXPECT_TRUE(messages_.messages[0].text.contains(QString::fromUtf8(c.message))) << c.name;
    EXPECT_EQ(messages_.messages[0].button, c.button) << c.name;
    EXPECT_FALSE(form_->In_Creation_Mode()) << c.name;
    EXPECT_TRUE(form_->Exit_Button()->isEnabled()) << c.name;
    EXPECT_EQ(form_->Left_Caption()->text(), QStringLiteral("Выбор текущего архива"));
  }
  EXPECT_EQ(QDir(root_ + QStringLiteral("/Archivs")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            (QStringList{"Archiv1", "Second", "Third"}));
  EXPECT_EQ(File(QStringLiteral("Archivs/Second")), second);
  EXPECT_TRUE(QFileInfo::exists(root_ + QStringLiteral("/System")));
  EXPECT_FALSE(QFileInfo::exists(root_ + QStringLiteral("/System/Client.dat")));

  // A name the file system cannot take gives an error and leaves creation mode.
  messages_.Clear();
  form_->Create_Click();
  form_->Name_Input()->setText(QString(300, u'я'));
  form_->Ok_Click();
  EXPECT_TRUE(messages_.Contains(QStringLiteral("Не удается создать архив")));
  EXPECT_FALSE(form_->In_Creation_Mode());

  // An inner blank is fine; the new archive is empty, listed and not chosen,
  // with the bits any new file gets (0666 less the umask).
  messages_.Clear();
  form_->Create_Click();
  EXPECT_EQ(form_->Left_Caption()->text(), QStringLiteral("Список архивов"));
  EXPECT_FALSE(form_->Left_Files()->isEnabled());
  form_->Name_Input()->setText(QStringLiteral("Клиенты 2024"));
  const mode_t old_mask = ::umask(002);
  form_->Ok_Click();
  ::umask(old_mask);
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_TRUE(QFileInfo::exists(root_ + QStringLiteral("/Archivs/Клиенты 2024")));
  EXPECT_EQ(File(QStringLiteral("Archivs/Клиенты 2024")), "");
  struct stat st {};
  ASSERT_EQ(::stat(Path(QStringLiteral("Archivs/Клиенты 2024")).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_TRUE(Texts(form_->Right_Files()).contains(QStringLiteral("Клиенты 2024")));
  EXPECT_TRUE(form_->Left_Files()->isEnabled());
  EXPECT_EQ(Mainvar7().Archive_Name, "Archiv1");
}

TEST_F(TCopyClientTest, DeletingTheCurrentArchiveAfterTheQuestion) {
  form_->Choose_Current_Archive(QStringLiteral("Third"));
  messages_.Answer_Next(TMsgAnswer::No);
  form_->Delete_Click();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text,
            QStringLiteral("   Вы действительно хотите удалить   \n   архив  \"Third\" ?   "));
  EXPECT_EQ(messages_.messages[0].default_button, TMsgDefault::No);
  EXPECT_TRUE(QFileInfo::exists(root_ + QStringLiteral("/Archivs/Third")));

  // Not while another program is filing into it.
  {
    TFileLock other;
    ASSERT_TRUE(Lock_File(Path(QStringLiteral("Archivs/Third")), other));
    messages_.Clear();
    form_->Delete_Click();  // the recorder answers Yes
    ASSERT_EQ(messages_.messages.size(), 2u);
    EXPECT_TRUE(messages_.messages[1].text.contains(QStringLiteral("другая программа")));
    EXPECT_TRUE(QFileInfo::exists(root_ + QStringLiteral("/Archivs/Third")));
  }

  form_->Delete_Click();  // the recorder answers Yes
  EXPECT_FALSE(QFileInfo::exists(root_ + QStringLiteral("/Archivs/Third")));
  EXPECT_EQ(Texts(form_->Left_Files()), (QStringList{"Archiv1", "Second"}));
  EXPECT_EQ(form_->Left_Name()->text(), QStringLiteral("Архив не выбран"));
  EXPECT_FALSE(form_->Left_In_Use());
  EXPECT_EQ(form_->Left_Lines()->count(), 0);
  EXPECT_EQ(Mainvar7().Archive_Name, "Third");

  // Leaving now: the warning, the values are written, the window stays.
  form_->show();
  messages_.Clear();
  form_->Exit_Click();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, QStringLiteral("   Не выбран архив   "));
  EXPECT_EQ(Registry_String(Shell_Registry_Key, QStringLiteral("rNameArchiv")), QStringLiteral("Third"));
  EXPECT_TRUE(form_->isVisible());

  form_->Choose_Current_Archive(QStringLiteral("Second"));
  form_->Exit_Click();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_EQ(form_->result(), QDialog::Accepted);
  EXPECT_EQ(Registry_String(Shell_Registry_Key, QStringLiteral("rFullNameArchiv")),
            root_ + QStringLiteral("/Archivs/Second"));
}

}  // namespace

namespace {

TEST_F(TCopyClientTest, HelpOpensTopic140) {
  Put_File(QStringLiteral("Help/140.html"), "<html></html>");
  THelpRecorder help;
  form_->Help_Button()->click();
  ASSERT_EQ(help.opened.size(), 1u);
  EXPECT_EQ(help.opened[0], root_ + QStringLiteral("/Help/140.html"));
}

}  // namespace
