// The sample archive shipped in data/Archivs/Archiv1: every line reads, its
// day number is the UT moment of its local date, time, zone and season
// flag, and the file is in archive order.
#include <gtest/gtest.h>
#include <swephexp.h>

#include "archive_file.h"
#include "files.h"
#include "numbers.h"
#include "person_line.h"
#include "text_codec.h"
#include "time_angles.h"

namespace {

std::string Column(const std::string& line, TPersonColumn c) {
  return line.substr(static_cast<std::size_t>(c.First - 1), static_cast<std::size_t>(c.Width));
}

TEST(SampleArchive, EveryPersonReadsWithTheDayNumberOfItsLocalMoment) {
  const std::string path = std::string(ORVALIS_SOURCE_DIR) + "/data/Archivs/Archiv1";
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(path, bytes));
  std::vector<std::string> lines;
  ASSERT_TRUE(Read_Archive(path, lines));
  ASSERT_GE(lines.size(), 5u);

  // CR LF after every line, in archive order.
  std::string joined;
  for (const auto& l : lines) joined += l + "\r\n";
  EXPECT_EQ(bytes, joined);
  std::vector<std::string> sorted = lines;
  Sort_Archive(sorted);
  EXPECT_EQ(sorted, lines);

  for (const auto& line : lines) {
    const std::string name = Cp1251_To_Utf8(Column(line, kNameColumns));
    TInData person;
    std::string error;
    ASSERT_TRUE(Parse_Person_Line(line, person, TSummerHour::Added, &error)) << name << ": " << error;
    // The reader gives the local date and time of the line back.
    EXPECT_EQ(person.DateText, Column(line, kDateColumns)) << name;
    EXPECT_EQ(person.TimeText, Column(line, kTimeColumns)) << name;

    const std::string date = Column(line, kDateColumns), time = Column(line, kTimeColumns);
    const int day = Str_To_Int(date.substr(0, 2)), month = Str_To_Int(date.substr(3, 2));
    const int year = Str_To_Int(date.substr(6, 4));
    const double local_hours =
        Str_To_Int(time.substr(0, 2)) + Str_To_Int(time.substr(3, 2)) / 60.0 + Str_To_Int(time.substr(6, 2)) / 3600.0;
    const double zone = Str_To_Float(Column(line, kZoneColumns));
    const bool summer = Cp1251_To_Utf8(Column(line, kSeasonColumns)) == kSummerFlag;
    const double ut_hours = local_hours - zone - (summer ? 1.0 : 0.0);
    const double oracle = swe_julday(year, month, day, ut_hours, SE_GREG_CAL) - 2415020.0;
    EXPECT_NEAR(Str_To_Float(Column(line, kDayNumberColumns)), oracle, 3e-7) << name;

    double lon = 0, lat = 0;
    EXPECT_TRUE(Parse_Place_Text(person.Coords, lon, lat)) << name;
    EXPECT_TRUE(person.Sex == "M" || person.Sex == "F") << name;
    EXPECT_LE(line.size(), 251u);
  }
}

}  // namespace
