// Many companion programs started at once, each filing its own person into
// the same archive: every person ends up in it exactly once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "archive_file.h"
#include "files.h"
#include "filing.h"
#include "person_line.h"
#include "text_codec.h"

namespace {

constexpr int kPrograms = 32;

std::string Entry_Line(const std::string& name, int day) {
  TInData p;
  p.PersonName = name;
  p.DateText = (day < 10 ? "0" : "") + std::to_string(day) + ".03.1985";
  p.TimeText = "12:30:00";
  p.PlaceName = "Москва";
  p.ZoneText = " 3.0";
  p.SeasonFlag = "З";
  p.Coords = " 37°37’ВД  55°45’СШ";
  p.Sex = "F";
  std::string line;
  EXPECT_TRUE(Make_Person_Line(p, false, line));
  return line;
}

std::string Name_Of(int k) { return "Клиент " + std::to_string(100 + k); }

class ConcurrentFiling : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("Archivs"));
    archive = dir.path() + "/Archivs/Archiv1";
    // Persons filed before.
    std::string before;
    for (const char* name : {"Анна", "Яна", "Борис"}) {
      std::string line;
      TInData person;
      ASSERT_TRUE(Complete_Person_Line(Entry_Line(name, 1), line, person));
      before += line + "\r\n";
    }
    ASSERT_TRUE(Write_File_Atomic(archive.toStdString(), before));
  }

  // One program with its own system folder and settings (so its own
  // InputData.dat), all with the same current archive.
  std::unique_ptr<QProcess> Start(int k, const std::string& input_line) {
    const QString sys = dir.path() + QStringLiteral("/sys%1/").arg(k);
    const QString config = dir.path() + QStringLiteral("/config%1").arg(k);
    QDir().mkpath(sys);
    QDir().mkpath(config);
    EXPECT_TRUE(Write_File_Atomic((sys + "InputData.dat").toStdString(), input_line + "\r\n"));
    {
      QSettings settings(config + "/OrvalisShell.conf", QSettings::IniFormat);
      settings.setValue("rSysDir", sys);
      settings.setValue("rFullNameArchiv", archive);
    }
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ORVALIS_MESSAGES_TO_STDERR", "1");
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(sys);
    process->start(QStringLiteral(ORVALIS_BIN_DIR "/OV_2012_Pro"), {});
    return process;
  }

  // Runs all programs at once; gives each one's exit code and messages.
  void Run_All(const std::vector<std::string>& inputs, std::vector<int>& codes, std::vector<QString>& messages) {
    std::vector<std::unique_ptr<QProcess>> programs;
    for (std::size_t k = 0; k < inputs.size(); ++k) programs.push_back(Start(static_cast<int>(k), inputs[k]));
    codes.clear();
    messages.clear();
    for (auto& p : programs) {
      EXPECT_TRUE(p->waitForFinished(60000));
      codes.push_back(p->exitStatus() == QProcess::NormalExit ? p->exitCode() : -1);
      messages.push_back(QString::fromUtf8(p->readAllStandardError()));
    }
  }

  std::vector<std::string> Archive_Lines() {
    std::vector<std::string> lines;
    std::string error;
    EXPECT_TRUE(Read_Archive(archive.toStdString(), lines, &error)) << error;
    return lines;
  }

  QTemporaryDir dir;
  QString archive;
};

TEST_F(ConcurrentFiling, NoPersonIsLostAndNoneIsFiledTwice) {
  std::vector<std::string> inputs;
  for (int k = 0; k < kPrograms; ++k) inputs.push_back(Entry_Line(Name_Of(k), 1 + k % 28));
  std::vector<int> codes;
  std::vector<QString> messages;
  Run_All(inputs, codes, messages);
  for (int k = 0; k < kPrograms; ++k) {
    EXPECT_EQ(codes[k], 0) << messages[k].toStdString();
    EXPECT_TRUE(messages[k].contains(QStringLiteral("записан в архив"))) << messages[k].toStdString();
  }

  auto count_names = [this] {
    std::map<std::string, int> count;
    for (const auto& line : Archive_Lines()) {
      std::string name = Cp1251_To_Utf8(line.substr(0, static_cast<std::size_t>(kNameColumns.Width)));
      while (!name.empty() && name.back() == ' ') name.pop_back();
      ++count[name];
    }
    return count;
  };
  std::map<std::string, int> count = count_names();
  EXPECT_EQ(count.size(), static_cast<std::size_t>(kPrograms + 3));
  for (int k = 0; k < kPrograms; ++k) EXPECT_EQ(count[Name_Of(k)], 1) << Name_Of(k);
  for (const char* name : {"Анна", "Яна", "Борис"}) EXPECT_EQ(count[name], 1) << name;
  std::vector<std::string> lines = Archive_Lines();
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(), Archive_Line_Less));

  // The same persons again, with new ones among them: each new one is filed
  // once, and nobody twice.
  inputs.clear();
  for (int k = 0; k < kPrograms; ++k) {
    inputs.push_back(k % 2 == 0 ? Entry_Line(Name_Of(k), 1 + k % 28) : Entry_Line(Name_Of(kPrograms + k), 2));
  }
  Run_All(inputs, codes, messages);
  for (int k = 0; k < kPrograms; ++k) {
    EXPECT_EQ(codes[k], 0) << messages[k].toStdString();
    EXPECT_TRUE(messages[k].contains(k % 2 == 0 ? QStringLiteral("уже есть в архиве")
                                                : QStringLiteral("записан в архив")))
        << messages[k].toStdString();
  }
  count = count_names();
  EXPECT_EQ(count.size(), static_cast<std::size_t>(kPrograms + kPrograms / 2 + 3));
  for (const auto& [name, n] : count) EXPECT_EQ(n, 1) << name;
  // No temporary or lock file is left beside the archive.
  EXPECT_EQ(QDir(dir.path() + "/Archivs").entryList(QDir::Files | QDir::Hidden).size(), 1);
}

}  // namespace
