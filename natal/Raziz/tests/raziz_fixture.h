// A temporary main folder for the natal program's tests: System with the
// ephemeris files, the shipped Set_Rezu.dat and a Client.dat of a known
// person; the glyph font in the main folder; the registry values of the
// shell in a private settings folder; message boxes, core notices and
// program starts recorded.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "../../../platform/tests/qt_test_app.h"
#include "files.h"
#include "keyed_text.h"
#include "mainvar7.h"
#include "message_box.h"
#include "notifier.h"
#include "person_line.h"
#include "process.h"
#include "registry.h"
#include "text_codec.h"
#include "time_angles.h"

namespace raziz_test {

inline std::string Place(int lon_deg, int lon_min, bool east, int lat_deg, int lat_min, bool north) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%3d°%02d’%s  %2d°%02d’%s", lon_deg, lon_min, east ? "ВД" : "ЗД", lat_deg, lat_min,
                north ? "СШ" : "ЮШ");
  return buf;
}

// Moscow, 15 June 1990 12:30:00 local summer time (zone 3): 08:30 UT.
inline TInData Known_Person(const std::string& sex = "M") {
  TInData p;
  p.PersonName = "Иванова Анна";
  p.DateText = "15.06.1990";
  p.TimeText = "12:30:00";
  p.PlaceName = "Москва";
  p.ZoneText = "3";
  p.SeasonFlag = "Л";
  p.Coords = Place(37, 37, true, 55, 45, true);
  p.Sex = sex;
  p.DayNumber = Date_To_Day(15, 6, 1990, 8, 30, 0);
  return p;
}

inline std::string Person_Line(const TInData& p) {
  std::string line;
  EXPECT_TRUE(Make_Person_Line(p, true, line));
  return line;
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

// One keyed record: header with the keys, then the body lines, then '@'.
inline std::string Record(const TTextKeys& keys, const std::string& body_utf8) {
  std::string header;
  EXPECT_TRUE(Format_Record_Header(keys, header));
  std::string body;
  EXPECT_TRUE(Utf8_To_Cp1251(body_utf8, body));
  return header + "\r\n" + body + "@\r\n";
}

class TMainFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    ASSERT_TRUE(dir_.isValid());
    main_ = dir_.path().toStdString() + "/";
    sys_ = main_ + "System/";
    QDir().mkpath(QString::fromStdString(sys_));
    QDir().mkpath(QString::fromStdString(main_ + "TEXTS"));
    QDir().mkpath(QString::fromStdString(main_ + "T_Raziz"));
    for (const QString& f : QDir(QStringLiteral(ORVALIS_EPHE_DIR)).entryList(QDir::Files))
      QFile::link(QStringLiteral(ORVALIS_EPHE_DIR "/") + f, QString::fromStdString(sys_) + f);
    QFile::copy(QStringLiteral(ORVALIS_SOURCE_DIR "/data/System/Set_Rezu.dat"),
                QString::fromStdString(sys_ + "Set_Rezu.dat"));
    QFile::copy(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf"), QString::fromStdString(main_ + "Sigilla3.ttf"));
    Write_Bytes(sys_ + "Client.dat", Person_Line(Known_Person()) + "\r\n");

    Registry_Use_Folder(dir_.path() + QStringLiteral("/config"));
    Registry_Write_String(Shell_Registry_Key, QStringLiteral("rMainDir"), QString::fromStdString(main_));
    Registry_Write_String(Shell_Registry_Key, QStringLiteral("rSysDir"), QString::fromStdString(sys_));
    Registry_Write_String(Shell_Registry_Key, QStringLiteral("rNameArchiv"), QStringLiteral("Archiv1"));
    old_cwd_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());

    Reset_Mainvar7();
    Set_Record_Closing(TRecordClosing::Three_Crlf);
    messages_ = std::make_unique<TMessageRecorder>();
    launches_ = std::make_unique<TLaunchRecorder>();
    // Core notices become message boxes, as the program wires them.
    Set_Notifier([](TNoticeKind, const std::string& text) { Show_Error(QString::fromStdString(text)); });
  }

  void TearDown() override {
    Set_Notifier({});
    launches_.reset();
    messages_.reset();
    QDir::setCurrent(old_cwd_);
    Registry_Use_Folder(QString());
    Reset_Record_Closing();
  }

  QTemporaryDir dir_;
  std::string main_, sys_;
  QString old_cwd_;
  std::unique_ptr<TMessageRecorder> messages_;
  std::unique_ptr<TLaunchRecorder> launches_;
};

}  // namespace raziz_test
