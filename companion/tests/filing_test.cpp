// The companion: the day number of the entered moment, the line filed in
// the archive (sorted, complete, written safely) and the refusals.
#include "filing.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "archive_file.h"
#include "files.h"
#include "numbers.h"
#include "person_line.h"
#include "registry.h"
#include "text_codec.h"
#include "time_angles.h"

namespace {

// A person line as the entry window writes it (CP1251, day number blank).
std::string Entry_Line(const std::string& name, const std::string& date, const std::string& time,
                       const std::string& zone, const std::string& season, const std::string& note = "") {
  TInData p;
  p.PersonName = name;
  p.DateText = date;
  p.TimeText = time;
  p.PlaceName = "Москва";
  p.ZoneText = zone;
  p.SeasonFlag = season;
  p.Coords = " 37°37’ВД  55°45’СШ";
  p.Sex = "M";
  p.Note = note;
  std::string line;
  EXPECT_TRUE(Make_Person_Line(p, false, line));
  return line;
}

// Day number of a UT moment by the Swiss Ephemeris.
double Oracle(int y, int m, int d, double ut_hours) { return swe_julday(y, m, d, ut_hours, SE_GREG_CAL) - 2415020.0; }

TEST(Companion, DayNumberOfTheLocalMoment) {
  struct TCase {
    const char *date, *time, *zone, *season;
    int y, m, d;
    double ut;
  };
  const TCase cases[] = {
      {"25.01.1938", "09:40:00", " 3.0", "З", 1938, 1, 25, 6.0 + 40.0 / 60},
      {"21.04.1926", "02:40:00", " 0.0", "Л", 1926, 4, 21, 1.0 + 40.0 / 60},        // summer hour
      {"01.06.1926", "09:30:00", "-8.0", "З", 1926, 6, 1, 17.5},                     // west
      {"04.08.1961", "19:24:00", "-10.", "З", 1961, 8, 5, 5.4},                      // next UT day
      {"01.01.2000", "00:30:00", " 3.0", "Л", 1999, 12, 31, 20.5},                   // previous UT day
      {"15.07.1975", "12:00:00", "5.75", "З", 1975, 7, 15, 6.25},                    // quarter-hour zone
      {"31.12.1899", "23:59:00", " 0.0", "З", 1899, 12, 31, 23 + 59.0 / 60},
      {"28.02.1895", "03:05:07", " 2.0", "З", 1895, 2, 28, 1 + 5.0 / 60 + 7.0 / 3600},  // negative day number
  };
  for (const auto& c : cases) {
    std::string completed, error;
    TInData person;
    ASSERT_TRUE(Complete_Person_Line(Entry_Line("Тест", c.date, c.time, c.zone, c.season), completed, person,
                                     &error))
        << c.date << " " << error;
    EXPECT_NEAR(person.DayNumber, Oracle(c.y, c.m, c.d, c.ut), 3e-7) << c.date << " " << c.time;
    // The reader of the archive gives the entered moment back.
    EXPECT_EQ(person.DateText, c.date);
    EXPECT_EQ(person.TimeText, c.time);
    double x = 0;
    ASSERT_TRUE(Parse_Double(completed.substr(111, 15), x));
    EXPECT_NEAR(x, Oracle(c.y, c.m, c.d, c.ut), 3e-7);
  }
}

// Every entered moment is filed as entered, the 59th second included, in
// every year the line can hold: the reader gives the date and time back and
// the day number agrees with the ephemeris library's.
TEST(Companion, EveryMomentIsFiledAsEnteredInEveryYearRange) {
  struct TRange {
    int first, last;
  };
  const TRange ranges[] = {{1, 999}, {1000, 1581}, {1583, 1899}, {1900, 2100}, {2101, 9999}};
  const char* zones[] = {" 3.0", "-5.0", "5.75", "-3.5", "12.0", " 0.0", "-10.", " 5.5"};
  std::mt19937 random(20261214);
  const auto pick = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (const TRange& r : ranges) {
    int refused = 0, changed = 0;
    for (int i = 0; i < 4000; ++i) {
      const int y = pick(r.first, r.last), m = pick(1, 12), d = pick(1, 28), h = pick(0, 23), mi = pick(0, 59);
      // One moment in four on the 59th second, where the fault was.
      const int s = pick(0, 3) == 0 ? 59 : pick(0, 59);
      if (y == 1 && m == 1 && d == 1) continue;  // its UT may fall before year 1
      const char* zone = zones[pick(0, 7)];
      const bool summer = pick(0, 1) == 1;
      std::string date, time;
      Date_To_Text(d, m, y, h, mi, s, date, time);
      std::string completed, error;
      TInData person;
      if (!Complete_Person_Line(Entry_Line("Тест", date, time, zone, summer ? "Л" : "З"), completed, person,
                                &error)) {
        if (++refused <= 3) ADD_FAILURE() << date << " " << time << " " << zone << ": " << error;
        continue;
      }
      double zone_hours = 0;
      ASSERT_TRUE(Parse_Double(zone, zone_hours));
      const double local_hours = h + mi / 60.0 + s / 3600.0 - zone_hours - (summer ? 1 : 0);
      const int calendar = y < 1582 ? SE_JUL_CAL : SE_GREG_CAL;
      const double oracle = swe_julday(y, m, d, local_hours, calendar) - 2415020.0;
      // The line in the archive reads back the same.
      TInData again;
      const bool reads_back = Parse_Person_Line(completed, again) && again.DateText == date && again.TimeText == time;
      if (!reads_back || person.DateText != date || person.TimeText != time ||
          std::fabs(person.DayNumber - oracle) > 1e-7) {
        if (++changed <= 3)
          ADD_FAILURE() << date << " " << time << " " << zone << " filed as " << person.DateText << " "
                        << person.TimeText << ", day number " << person.DayNumber << " for " << oracle;
      }
    }
    EXPECT_EQ(refused, 0) << r.first << "-" << r.last;
    EXPECT_EQ(changed, 0) << r.first << "-" << r.last;
  }
}

// Days the calendar does not have are refused by name; a day only the
// Julian calendar has (29.02.1500) is taken.
TEST(Companion, DaysOfTheCalendarAreTakenAndOthersRefused) {
  struct TCase {
    const char* date;
    bool filed;
  };
  const TCase cases[] = {{"29.02.1500", true},  {"04.10.1582", true},  {"15.10.1582", true},
                         {"10.10.1582", false}, {"29.02.1900", false}, {"31.04.1990", false}};
  for (const TCase& c : cases) {
    std::string completed, error;
    TInData person;
    const bool filed =
        Complete_Person_Line(Entry_Line("Тест", c.date, "12:00:59", " 3.0", "З"), completed, person, &error);
    EXPECT_EQ(filed, c.filed) << c.date << " " << error;
    if (filed) EXPECT_EQ(person.DateText + " " + person.TimeText, std::string(c.date) + " 12:00:59");
    else EXPECT_NE(error.find("Неверная дата"), std::string::npos) << error;
  }
}

TEST(Companion, MalformedLinesAreRefused) {
  const std::string good = Entry_Line("Тест", "05.03.1990", "07:04:09", " 3.0", "З");
  struct TCase {
    std::size_t column;  // 1-based
    std::string text;
  };
  const TCase cases[] = {{37, "31.02.1990"}, {37, "29.02.1900"}, {37, "xx.03.1990"}, {48, "24:00:00"},
                         {48, "07:60:00"},   {83, "abc "},       {88, "Q"},          {90, "                   "}};
  for (const auto& c : cases) {
    std::string line = good;
    line.replace(c.column - 1, c.text.size(), c.text);
    std::string completed = "unchanged", error;
    TInData person;
    EXPECT_FALSE(Complete_Person_Line(line, completed, person, &error)) << c.text;
    EXPECT_EQ(completed, "unchanged");
    EXPECT_FALSE(error.empty());
  }
  std::string completed, error;
  TInData person;
  EXPECT_FALSE(Complete_Person_Line("", completed, person, &error));
  EXPECT_FALSE(Complete_Person_Line("   \r\n", completed, person, &error));
  EXPECT_FALSE(Complete_Person_Line(good.substr(0, 60), completed, person, &error));
}

class Filing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath("System");
    QDir(dir.path()).mkpath("Archivs");
    sys = dir.path().toStdString() + "/System/";
    archive = dir.path().toStdString() + "/Archivs/Archiv1";
  }
  std::string Read(const std::string& path) {
    std::string bytes;
    Read_File_Bytes(path, bytes);
    return bytes;
  }
  int Files_In(const char* folder) {
    return static_cast<int>(QDir(dir.filePath(folder)).entryList(QDir::Files | QDir::Hidden).size());
  }
  QTemporaryDir dir;
  std::string sys, archive;
};

TEST_F(Filing, TheNewPersonTakesItsPlaceAndTheArchiveStaysComplete) {
  std::string a, c, error;
  TInData person;
  ASSERT_TRUE(Complete_Person_Line(Entry_Line("Анна", "01.01.1980", "10:00:00", " 3.0", "З"), a, person));
  ASSERT_TRUE(Complete_Person_Line(Entry_Line("Вера", "01.01.1981", "10:00:00", " 3.0", "З"), c, person));
  ASSERT_TRUE(Write_File_Atomic(archive, a + "\r\n" + c + "\r\n"));
  ASSERT_TRUE(Write_File_Atomic(sys + "InputData.dat",
                                Entry_Line("борис", "09.10.1940", "18:30:00", " 0.0", "Л", "первая заметка") + "\r\n"));
  TFilingReport report;
  ASSERT_TRUE(File_Input_Data(sys, archive, report)) << report.message;
  EXPECT_TRUE(report.filed);
  EXPECT_NE(report.message.find("борис"), std::string::npos);

  std::vector<std::string> lines;
  ASSERT_TRUE(Read_Archive(archive, lines));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], a);
  EXPECT_EQ(lines[2], c);
  EXPECT_EQ(Cp1251_To_Utf8(lines[1]).rfind("борис", 0), 0u);
  EXPECT_EQ(Read(archive), a + "\r\n" + lines[1] + "\r\n" + c + "\r\n");
  TInData filed;
  ASSERT_TRUE(Parse_Person_Line(lines[1], filed));
  EXPECT_EQ(filed.DateText, "09.10.1940");
  EXPECT_EQ(filed.TimeText, "18:30:00");
  EXPECT_EQ(filed.UtHour, 17);
  EXPECT_EQ(filed.Note, "первая заметка");
  EXPECT_NEAR(filed.DayNumber, Oracle(1940, 10, 9, 17.5), 3e-7);
  // The filed person is now the current one.
  EXPECT_TRUE(report.current);
  EXPECT_EQ(Read(sys + "Client.dat"), lines[1] + "\r\n");
  ASSERT_TRUE(Write_File_Atomic(sys + "Client.dat", a + "\r\n"));

  // Started twice: the person is not filed twice.
  ASSERT_TRUE(File_Input_Data(sys, archive, report));
  EXPECT_FALSE(report.filed);
  EXPECT_TRUE(report.already_there);
  EXPECT_TRUE(report.current);
  ASSERT_TRUE(Read_Archive(archive, lines));
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_EQ(Read(sys + "Client.dat"), lines[1] + "\r\n");
  EXPECT_EQ(Files_In("Archivs"), 1);  // no temporary file left beside the archive
}

TEST_F(Filing, ANewArchiveFileIsStartedInAnExistingFolder) {
  ASSERT_TRUE(Write_File_Atomic(sys + "InputData.dat", Entry_Line("Анна", "01.01.1980", "10:00:00", " 3.0", "З")));
  TFilingReport report;
  ASSERT_TRUE(File_Input_Data(sys, archive, report)) << report.message;
  std::vector<std::string> lines;
  ASSERT_TRUE(Read_Archive(archive, lines));
  EXPECT_EQ(lines.size(), 1u);
}

TEST_F(Filing, NothingIsWrittenWithoutAGoodInputLine) {
  const std::string before = "old line\r\n";
  ASSERT_TRUE(Write_File_Atomic(archive, before));
  TFilingReport report;
  EXPECT_FALSE(File_Input_Data(sys, archive, report));
  EXPECT_FALSE(report.filed);
  EXPECT_NE(report.message.find("InputData.dat"), std::string::npos);

  const std::string bad[] = {"", "\r\n", Entry_Line("Анна", "31.02.1980", "10:00:00", " 3.0", "З"),
                             Entry_Line("Анна", "01.01.1980", "10:00:00", " 3.0", "X")};
  for (const auto& content : bad) {
    ASSERT_TRUE(Write_File_Atomic(sys + "InputData.dat", content));
    EXPECT_FALSE(File_Input_Data(sys, archive, report)) << content;
    EXPECT_FALSE(report.message.empty());
    EXPECT_EQ(Read(archive), before);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(sys + "Client.dat")));
  }
  // A missing archive folder: nothing is created.
  ASSERT_TRUE(Write_File_Atomic(sys + "InputData.dat", Entry_Line("Анна", "01.01.1980", "10:00:00", " 3.0", "З")));
  EXPECT_FALSE(File_Input_Data(sys, dir.path().toStdString() + "/Нет/Archiv1", report));
  EXPECT_FALSE(QDir(dir.filePath("Нет")).exists());
}

// Another program holds the archive's lock for longer than the filing
// waits: nothing is written and the message says why.
TEST_F(Filing, AnArchiveHeldByAnotherProgramIsNotWritten) {
  const std::string before = "Борис\r\n";
  ASSERT_TRUE(Write_File_Atomic(archive, before));
  ASSERT_TRUE(Write_File_Atomic(sys + "InputData.dat", Entry_Line("Анна", "01.01.1980", "10:00:00", " 3.0", "З")));
  TFileLock other;
  ASSERT_TRUE(Lock_File(archive, other));
  TFilingReport report;
  EXPECT_FALSE(File_Input_Data(sys, archive, report));
  EXPECT_FALSE(report.filed);
  EXPECT_NE(report.message.find("другая программа"), std::string::npos) << report.message;
  EXPECT_NE(report.message.find("Ничего не записано"), std::string::npos) << report.message;
  EXPECT_EQ(Read(archive), before);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(sys + "Client.dat")));
  other.Release();
  ASSERT_TRUE(File_Input_Data(sys, archive, report)) << report.message;
  EXPECT_TRUE(report.filed);
}

TEST_F(Filing, AnArchiveThatIsNotTextIsNotTouched) {
  ASSERT_TRUE(Write_File_Atomic(sys + "InputData.dat", Entry_Line("Анна", "01.01.1980", "10:00:00", " 3.0", "З")));
  std::string random_bytes;
  for (int k = 0; k < 4096; ++k) random_bytes += static_cast<char>((k * 7919 + 13) % 256);
  const std::string cases[] = {
      random_bytes,
      "Борис\r\n" + std::string("\x00\x00", 2) + "\r\n",
      "Борис\r\n" + std::string(kLongestArchiveLine + 1, 'q') + "\r\n",
  };
  for (const std::string& bytes : cases) {
    ASSERT_TRUE(Write_File_Atomic(archive, bytes));
    TFilingReport report;
    EXPECT_FALSE(File_Input_Data(sys, archive, report));
    EXPECT_FALSE(report.filed);
    EXPECT_NE(report.message.find("не является архивом"), std::string::npos) << report.message;
    EXPECT_NE(report.message.find("Ничего не записано"), std::string::npos) << report.message;
    EXPECT_EQ(Read(archive), bytes);
    EXPECT_EQ(Files_In("Archivs"), 1);
  }
}

TEST_F(Filing, OnlyTheFirstLineOfInputDataIsReadUpToALimit) {
  const std::string line = Entry_Line("Анна", "01.01.1980", "10:00:00", " 3.0", "З");
  // A huge file whose first line is a person line: the rest is never read.
  {
    std::string big = line + "\r\n";
    big.append(64u << 20, 'x');
    ASSERT_TRUE(Write_File_Atomic(sys + "InputData.dat", big));
  }
  TFilingReport report;
  ASSERT_TRUE(File_Input_Data(sys, archive, report)) << report.message;
  EXPECT_TRUE(report.filed);
  // A huge first line: refused without reading it whole.
  ASSERT_TRUE(Write_File_Atomic(sys + "InputData.dat", std::string(64u << 20, 'x')));
  const std::string before = Read(archive);
  EXPECT_FALSE(File_Input_Data(sys, archive, report));
  EXPECT_NE(report.message.find("длиннее"), std::string::npos) << report.message;
  EXPECT_EQ(Read(archive), before);
}

TEST_F(Filing, FoldersOfTheCurrentRunComeFromTheRegistry) {
  QDir(dir.path()).mkpath("reg");
  Registry_Use_Folder(dir.filePath("reg"));
  ASSERT_TRUE(Write_File_Atomic(sys + "InputData.dat", Entry_Line("Анна", "01.01.1980", "10:00:00", " 3.0", "З")));
  TFilingReport report;
  EXPECT_FALSE(File_Input_Data_Of_Current_Archive(sys, report));
  EXPECT_NE(report.message.find("rFullNameArchiv"), std::string::npos);

  // Registry values as the shell writes them (backslashes in the archive path).
  Registry_Write_String(Shell_Registry_Key, "rSysDir", QString::fromStdString(sys));
  Registry_Write_String(Shell_Registry_Key, "rFullNameArchiv", dir.path() + "/Archivs\\Archiv1");
  ASSERT_TRUE(File_Input_Data_Of_Current_Archive("/nonexistent", report)) << report.message;
  EXPECT_TRUE(report.filed);
  EXPECT_TRUE(File_Exists(archive));
  Registry_Use_Folder(QString());
}

}  // namespace
