// The test support itself: a forgotten modal window ends the test in moments
// with a failure instead of blocking it, and the temporary main folder gives
// back the current folder and the registry it borrowed.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include "main_folder.h"
#include "message_box.h"
#include "qt_test_app.h"
#include "registry.h"

namespace {

constexpr int kGraceMs = 300;

// How the modal window of a case is opened; each call blocks until the
// window is gone.
enum class TOpen { Dialog_Exec, Message_Box, Question };

void Open(TOpen how) {
  switch (how) {
    case TOpen::Dialog_Exec: {
      QDialog dialog;
      dialog.setWindowTitle(QStringLiteral("Забытый диалог"));
      dialog.exec();
      break;
    }
    case TOpen::Message_Box: Show_Error(QStringLiteral("Непредвиденное сообщение")); break;
    case TOpen::Question: Ask_Yes_No(QStringLiteral("Удалить?")); break;
  }
}

TOpen g_how = TOpen::Dialog_Exec;
void Open_Current() { Open(g_how); }

class ModalWatchdogTest : public ::testing::TestWithParam<TOpen> {
 protected:
  void SetUp() override {
    Test_App();
    previous_ = Set_Modal_Grace_Ms(kGraceMs);
  }
  void TearDown() override { Set_Modal_Grace_Ms(previous_); }
  int previous_ = 0;
};

TEST_P(ModalWatchdogTest, AWindowNobodyClosesFailsTheTestWithinMoments) {
  g_how = GetParam();
  const qsizetype closed_before = Closed_Modal_Windows().size();
  QElapsedTimer clock;
  clock.start();
  EXPECT_NONFATAL_FAILURE(Open_Current(), "modal window was left open");
  // Closed after the grace time, long before any test timeout.
  EXPECT_GE(clock.elapsed(), kGraceMs);
  EXPECT_LT(clock.elapsed(), kGraceMs + 5000);
  EXPECT_EQ(Closed_Modal_Windows().size(), closed_before + 1);
}

TEST_P(ModalWatchdogTest, AWindowTheTestClosesItselfIsNoFailure) {
  const qsizetype closed_before = Closed_Modal_Windows().size();
  QTimer::singleShot(50, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
  });
  Open(GetParam());
  EXPECT_EQ(Closed_Modal_Windows().size(), closed_before);
}

INSTANTIATE_TEST_SUITE_P(Windows, ModalWatchdogTest,
                         ::testing::Values(TOpen::Dialog_Exec, TOpen::Message_Box, TOpen::Question));

TEST(ModalWatchdog, TheClosedWindowIsNamedByItsClassAndCaption) {
  Test_App();
  const int previous = Set_Modal_Grace_Ms(kGraceMs);
  g_how = TOpen::Dialog_Exec;
  EXPECT_NONFATAL_FAILURE(Open_Current(), "QDialog \"Забытый диалог\"");
  ASSERT_FALSE(Closed_Modal_Windows().isEmpty());
  EXPECT_EQ(Closed_Modal_Windows().back(), QStringLiteral("QDialog \"Забытый диалог\""));
  Set_Modal_Grace_Ms(previous);
}

TEST(TestMainFolder, LaysOutTheFolderAndGivesBackTheCurrentFolderAndRegistry) {
  Test_App();
  const QString cwd = QDir::currentPath();
  QString root;
  {
    TTestMainFolder folder({"Archivs", "TEXTS/Sub"});
    ASSERT_TRUE(folder.Valid());
    root = folder.Root();
    EXPECT_EQ(QDir::currentPath(), root);
    for (const char* sub : {"System", "Archivs", "TEXTS/Sub"})
      EXPECT_TRUE(QDir(root).exists(QString::fromUtf8(sub))) << sub;
    EXPECT_EQ(folder.Main(), root.toStdString() + "/");
    EXPECT_EQ(folder.Sys(), root.toStdString() + "/System/");

    ASSERT_TRUE(folder.Put_File(QStringLiteral("New/Deep/a.txt"), std::string("\xC0\r\n", 3)));
    EXPECT_EQ(folder.File(QStringLiteral("New/Deep/a.txt")), std::string("\xC0\r\n", 3));
    EXPECT_EQ(folder.File(QStringLiteral("missing.txt")), "");

    ASSERT_TRUE(folder.Register_Shell_Folders(QStringLiteral("Второй")));
    EXPECT_EQ(Registry_String(Shell_Registry_Key, QStringLiteral("rSysDir")),
              QString::fromStdString(folder.Sys()));
    EXPECT_EQ(Registry_String(Shell_Registry_Key, QStringLiteral("rNameArchiv")), QStringLiteral("Второй"));

    ASSERT_TRUE(folder.Link_Ephemeris());
    EXPECT_FALSE(QDir(root + QStringLiteral("/System")).entryList({QStringLiteral("*.se1")}).isEmpty());
    ASSERT_TRUE(folder.Copy_Data(QStringLiteral("System/Set_Rezu.dat")));
    EXPECT_FALSE(folder.File(QStringLiteral("System/Set_Rezu.dat")).empty());
  }
  EXPECT_EQ(QDir::currentPath(), cwd);
  EXPECT_FALSE(QDir(root).exists());
  // The values written inside went to the private folder, gone with it.
  EXPECT_NE(Registry_String(Shell_Registry_Key, QStringLiteral("rNameArchiv")), QStringLiteral("Второй"));
}

}  // namespace
