// A main folder in a temporary directory, the current folder moved into it,
// and the user's values kept in a temporary config folder.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "../../platform/tests/qt_test_app.h"
#include "files.h"
#include "mainvar7.h"
#include "person_line.h"
#include "registry.h"
#include "text_codec.h"

inline constexpr std::string_view kMoscowCoords = " 37°37’ВД  55°45’СШ";

// A complete person line (CP1251) with its day number.
inline std::string Person_Line(const std::string& name, double day_number = 32000.25,
                               const std::string& note = "заметка") {
  TInData p;
  p.PersonName = name;
  p.DateText = "11.08.1987";
  p.TimeText = "09:00:00";
  p.PlaceName = "Москва";
  p.ZoneText = "3";
  p.SeasonFlag = std::string(kStandardFlag);
  p.Coords = std::string(kMoscowCoords);
  p.Sex = "F";
  p.Note = note;
  p.DayNumber = day_number;
  std::string line;
  EXPECT_TRUE(Make_Person_Line(p, true, line));
  return line;
}

// The same person as the person-entry window writes it: no day number.
inline std::string Entered_Line(const std::string& name) {
  std::string line = Person_Line(name);
  line.replace(static_cast<std::size_t>(kDayNumberColumns.First - 1),
               static_cast<std::size_t>(kDayNumberColumns.Width), std::string(15, ' '));
  return line;
}

class TMainFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(main_.isValid());
    ASSERT_TRUE(config_.isValid());
    old_cwd_ = QDir::currentPath();
    root_ = QDir(main_.path()).canonicalPath();
    QDir(root_).mkpath(QStringLiteral("System"));
    QDir(root_).mkpath(QStringLiteral("Archivs"));
    QDir(root_).mkpath(QStringLiteral("Help"));
    ASSERT_TRUE(QDir::setCurrent(root_));
    Registry_Use_Folder(config_.path());
    Reset_Mainvar7();
  }
  void TearDown() override {
    QDir::setCurrent(old_cwd_);
    Registry_Use_Folder(QString());
    Reset_Mainvar7();
  }

  std::string Path(const QString& relative) const { return (root_ + u'/' + relative).toStdString(); }

  void Put_File(const QString& relative, const std::string& bytes) const {
    ASSERT_TRUE(Write_File_Atomic(Path(relative), bytes));
  }
  std::string File(const QString& relative) const {
    std::string bytes;
    Read_File_Bytes(Path(relative), bytes);
    return bytes;
  }
  // An archive of lines (CP1251), each ended by CR LF.
  void Put_Archive(const QString& name, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    Put_File(QStringLiteral("Archivs/") + name, bytes);
  }

  QTemporaryDir main_;
  QTemporaryDir config_;
  QString old_cwd_;
  QString root_;
};
