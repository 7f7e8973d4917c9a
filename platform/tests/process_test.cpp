#include "process.h"

#include "qt_test_app.h"
#include "test_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

void Write_File(const QString& path, const QByteArray& text, bool executable) {
  test_files::Write_Bytes(path, text.toStdString());
  QFile f(path);
  if (executable) f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

QByteArray Wait_For_File(const QString& path) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 20000) {  // generous: the machine may be busy
    QFile f(path);
    if (f.exists() && f.size() > 0 && f.open(QIODevice::ReadOnly)) {
      const QByteArray text = f.readAll();
      if (text.endsWith('\n')) return text;
    }
    QThread::msleep(20);
  }
  return {};
}

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(sys_.isValid());
    sys_dir_ = sys_.path();
    Write_File(sys_dir_ + "/Raziz", "#!/bin/sh\nexit 0\n", true);
    Write_File(sys_dir_ + "/Notes.exe", "not a program", false);
    Write_File(sys_dir_ + "/Report.txt", "text\n", false);
  }
  QTemporaryDir sys_;
  QString sys_dir_;
};

TEST_F(ProcessTest, ExeNamesResolveToTheBuiltProgram) {
  const QString raziz = sys_dir_ + "/Raziz";
  QString windows_style = sys_dir_ + "/RAZIZ.EXE";
  windows_style.replace('/', '\\');
  struct TCase {
    QString request;
    QString expected;
  };
  const TCase cases[] = {
      {sys_dir_ + "/Raziz.exe", raziz},
      {sys_dir_ + "/raziz.EXE", raziz},
      {windows_style, raziz},
      {sys_dir_ + "/Raziz", raziz},
      {sys_dir_ + "/Rozov.exe", ""},   // not part of the installation
      {sys_dir_ + "/Notes.exe", ""},   // exists, but is no program
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Resolve_Program(c.request), c.expected) << c.request.toStdString();
}

TEST_F(ProcessTest, MissingProgramReportsFailure) {
  EXPECT_FALSE(Start_Program(sys_dir_ + "/OV_2012_Pro.exe"));
  EXPECT_FALSE(Start_Program(sys_dir_ + "/Notes.exe"));
  EXPECT_FALSE(Start_Program(""));
}

TEST_F(ProcessTest, StartsWithoutArgumentsInTheCurrentFolder) {
  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QString out = sys_dir_ + "/started.txt";
  // The program writes its working folder and its argument count, and puts
  // the file in place only when both lines are in it.
  Write_File(sys_dir_ + "/Probe",
             QByteArray("#!/bin/sh\n{ pwd; echo \"$#\"; } > '") + out.toUtf8() + ".part' && mv '" + out.toUtf8() +
                 ".part' '" + out.toUtf8() + "'\n",
             true);
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(work.path()));
  const bool started = Start_Program(sys_dir_ + "/PROBE.exe");
  QDir::setCurrent(saved);
  ASSERT_TRUE(started);
  const QByteArray text = Wait_For_File(out);
  ASSERT_FALSE(text.isEmpty()) << "the program did not run";
  const QList<QByteArray> lines = text.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(QDir(QString::fromUtf8(lines[0])).canonicalPath(), QDir(work.path()).canonicalPath());
  EXPECT_EQ(lines[1], "0");
}

TEST_F(ProcessTest, RecorderCapturesLaunchesInsteadOfStarting) {
  const QString out = sys_dir_ + "/ran.txt";
  Write_File(sys_dir_ + "/Marker", QByteArray("#!/bin/sh\necho ran > '") + out.toUtf8() + "'\n", true);
  TLaunchRecorder recorder;
  EXPECT_TRUE(Start_Program(sys_dir_ + "/Marker.exe"));
  EXPECT_TRUE(Start_Program(sys_dir_ + "/Missing.exe"));
  EXPECT_TRUE(Open_Text_Editor(sys_dir_ + "/REPORT.TXT"));
  recorder.result = false;
  EXPECT_FALSE(Start_Program(sys_dir_ + "/Marker.exe"));
  ASSERT_EQ(recorder.launches.size(), 4u);
  EXPECT_EQ(recorder.launches[0].kind, TLaunch::TKind::Program);
  EXPECT_EQ(recorder.launches[0].requested, sys_dir_ + "/Marker.exe");
  EXPECT_EQ(recorder.launches[0].resolved, sys_dir_ + "/Marker");
  EXPECT_TRUE(recorder.launches[1].resolved.isEmpty());
  EXPECT_EQ(recorder.launches[2].kind, TLaunch::TKind::Text_Editor);
  EXPECT_EQ(recorder.launches[2].resolved, sys_dir_ + "/Report.txt");
  QThread::msleep(200);
  EXPECT_FALSE(QFile::exists(out));
}

TEST_F(ProcessTest, TextEditorIsTheSystemsEditorStartedWithTheFile) {
  // A stand-in editor that writes down the argument it was given.
  const QString out = sys_dir_ + "/editor_arg.txt";
  const QString editor = sys_dir_ + "/Notepad";
  Write_File(editor, QByteArray("#!/bin/sh\necho \"$1\" > '") + out.toUtf8() + "'\n", true);
  Set_Text_Editor_Program(sys_dir_ + "/NOTEPAD.exe");
  EXPECT_TRUE(Open_Text_Editor(sys_dir_ + "/report.TXT"));
  EXPECT_EQ(Wait_For_File(out), (sys_dir_ + "/Report.txt\n").toUtf8());
  EXPECT_FALSE(Open_Text_Editor(sys_dir_ + "/Absent.txt"));
  EXPECT_FALSE(Open_Text_Editor(""));
  EXPECT_FALSE(Open_Text_Editor(sys_dir_));  // a folder is no text file

  // Without the editor program there is nothing to open the file with.
  Set_Text_Editor_Program(sys_dir_ + "/Missing.exe");
  EXPECT_FALSE(Open_Text_Editor(sys_dir_ + "/report.TXT"));
  Set_Text_Editor_Program(QString());
}

}  // namespace

