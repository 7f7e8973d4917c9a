// A temporary main folder for the monthly transit program's tests: System
// with the ephemeris files, the shipped theme, style, help and picture files
// and a Client.dat of a known person; the shell's registry values in a
// private settings folder; message boxes and core notices recorded.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "qt_test_app.h"
#include "files.h"
#include "help.h"
#include "mainvar7.h"
#include "message_box.h"
#include "notifier.h"
#include "person_line.h"
#include "positions.h"
#include "registry.h"
#include "text_codec.h"
#include "time_angles.h"

namespace vevedur_test {

// The files the program reads from the system folder, as shipped.
inline const char* const Shipped_Files[] = {
    "1.dat",      "2.dat",      "3.dat",      "style_1.dat", "style_2.dat", "style_3.dat", "help_tranz.dat",
    "month.bmp",  "b_blu1.gif", "b_blu2.gif", "b_blu3.gif",  "b_blu4.gif",  "b_blu5.gif",  "b_red1.gif",
    "b_red2.gif", "b_red3.gif", "b_red4.gif", "b_red5.gif"};

// Moscow, 15 June 1990 12:30 local summer time.
inline TInData Known_Person() {
  TInData p;
  p.PersonName = "Иванова Анна";
  p.DateText = "15.06.1990";
  p.TimeText = "12:30:00";
  p.PlaceName = "Москва";
  p.ZoneText = "3";
  p.SeasonFlag = "Л";
  p.Coords = " 37°37’ВД  55°45’СШ";
  p.Sex = "F";
  p.DayNumber = Date_To_Day(15, 6, 1990, 8, 30, 0);
  return p;
}

inline void Write_Bytes(const std::string& path, const std::string& bytes) {
  Make_Folders(QFileInfo(QString::fromStdString(path)).absolutePath().toStdString());
  ASSERT_TRUE(Write_File_Atomic(path, bytes));
}

inline std::string Read_Bytes(const std::string& path) {
  std::string bytes;
  Read_File_Bytes(path, bytes);
  return bytes;
}

inline std::string Cp1251(const std::string& utf8) {
  std::string out;
  EXPECT_TRUE(Utf8_To_Cp1251(utf8, out));
  return out;
}

class TMainFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(dir_.isValid());
    main_ = dir_.path().toStdString() + "/";
    sys_ = main_ + "System/";
    QDir().mkpath(QString::fromStdString(sys_));
    for (const QString& f : QDir(QStringLiteral(ORVALIS_EPHE_DIR)).entryList(QDir::Files))
      QFile::link(QStringLiteral(ORVALIS_EPHE_DIR "/") + f, QString::fromStdString(sys_) + f);
    for (const char* f : Shipped_Files) {
      ASSERT_TRUE(QFile::copy(QStringLiteral(ORVALIS_SOURCE_DIR "/data/System/") + QString::fromUtf8(f),
                              QString::fromStdString(sys_) + QString::fromUtf8(f)))
          << f;
    }
    QFile::copy(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf"), QString::fromStdString(main_ + "Sigilla3.ttf"));
    std::string line;
    ASSERT_TRUE(Make_Person_Line(Known_Person(), true, line));
    Write_Bytes(sys_ + "Client.dat", line + "\r\n");

    Registry_Use_Folder(dir_.path() + QStringLiteral("/config"));
    Registry_Write_String(Shell_Registry_Key, QStringLiteral("rMainDir"), QString::fromStdString(main_));
    Registry_Write_String(Shell_Registry_Key, QStringLiteral("rSysDir"), QString::fromStdString(sys_));
    Registry_Write_String(Shell_Registry_Key, QStringLiteral("rNameArchiv"), QStringLiteral("Archiv1"));
    old_cwd_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
    Set_Ephemeris_Path(sys_);

    Reset_Mainvar7();
    messages_ = std::make_unique<TMessageRecorder>();
    help_ = std::make_unique<THelpRecorder>();
    Set_Notifier([](TNoticeKind, const std::string& text) { Show_Error(QString::fromStdString(text)); });
  }

  void TearDown() override {
    Set_Notifier({});
    help_.reset();
    messages_.reset();
    QDir::setCurrent(old_cwd_);
    Registry_Use_Folder(QString());
  }

  // The recorded boxes, for a failure's explanation.
  std::string Messages() const {
    std::string out;
    for (const TRecordedMessage& m : messages_->messages) out += m.text.toStdString() + "\n";
    return out;
  }

  std::string Output(const std::string& name) const { return main_ + "Output/" + name; }

  QTemporaryDir dir_;
  std::string main_, sys_;
  QString old_cwd_;
  std::unique_ptr<TMessageRecorder> messages_;
  std::unique_ptr<THelpRecorder> help_;
};

}  // namespace vevedur_test
