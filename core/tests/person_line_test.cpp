#include "person_line.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <array>
#include <filesystem>

#include "files.h"
#include "notifier.h"
#include "text_codec.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// A person line built column by column from UTF-8 texts (encoded to CP1251),
// independently of the writer under test.
struct TLineBuilder {
  std::string bytes = std::string(138, ' ');
  TLineBuilder& Put(int first, std::string_view utf8) {
    const std::string b = Utf8_To_Cp1251_Or_Throw(utf8);
    if (bytes.size() < first - 1 + b.size()) bytes.resize(first - 1 + b.size(), ' ');
    bytes.replace(static_cast<std::size_t>(first - 1), b.size(), b);
    return *this;
  }
};

constexpr std::string_view kMoscow = " 37°37’ВД  55°45’СШ";

// Julian day of a UT moment by the ephemeris library (the oracle), as a day
// number.
double Day_Number_Of(int d, int m, int y, double hours) {
  return swe_julday(y, m, d, hours, SE_GREG_CAL) - 2415020.0;
}

std::string Standard_Line(std::string_view day_number, std::string_view season = "З",
                          std::string_view zone = "3") {
  TLineBuilder b;
  b.Put(1, "Иванов Иван Иванович")
      .Put(37, "15.06.1990")
      .Put(48, "11:30:00")
      .Put(57, "Москва")
      .Put(83, zone)
      .Put(88, season)
      .Put(90, kMoscow)
      .Put(110, "M")
      .Put(112, day_number)
      .Put(139, "Заметка о клиенте");
  return b.bytes;
}

class PersonFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("person_line_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Dir() const { return dir_.string() + "/"; }
  void Write(const std::string& name, const std::string& bytes) {
    test_files::Write_Bytes((dir_ / name).string(), bytes);
  }
  fs::path dir_;
};

}  // namespace

TEST(PersonLineTest, ReadsColumnsAndDerivesMomentFromDayNumber) {
  const double x = Day_Number_Of(15, 6, 1990, 8.5);  // 08:30 UT
  TInData p;
  p.InfoText = "kept";
  p.DateText2 = "01.01.2000";
  std::string error;
  ASSERT_TRUE(Parse_Person_Line(Standard_Line(Day_Number_Text(x)) + "\r\n", p,
                                TSummerHour::Added, &error))
      << error;
  EXPECT_EQ(p.PersonName, Fit_Field("Иванов Иван Иванович", 35));
  EXPECT_EQ(p.PlaceName, Fit_Field("Москва", 25));
  EXPECT_EQ(p.ZoneText, "3   ");
  EXPECT_EQ(p.SeasonFlag, "З");
  EXPECT_EQ(p.Coords, kMoscow);
  EXPECT_EQ(p.Sex, "M");
  EXPECT_EQ(p.Note, "Заметка о клиенте");
  EXPECT_EQ(p.Spare10, std::string(10, ' '));
  EXPECT_DOUBLE_EQ(p.DayNumber, std::stod(Day_Number_Text(x)));
  EXPECT_DOUBLE_EQ(p.ZoneHours, 3.0);
  EXPECT_EQ((std::array{p.UtDay, p.UtMonth, p.UtYear, p.UtHour, p.UtMinute, p.UtSecond}),
            (std::array{15, 6, 1990, 8, 30, 0}));
  EXPECT_EQ((std::array{p.LocalDay, p.LocalMonth, p.LocalYear, p.LocalHour, p.LocalMinute,
                        p.LocalSecond}),
            (std::array{15, 6, 1990, 11, 30, 0}));
  EXPECT_EQ(p.DateText, "15.06.1990");
  EXPECT_EQ(p.TimeText, "11:30:00");
  EXPECT_EQ(p.InfoText, "kept");
  EXPECT_EQ(p.DateText2, "01.01.2000");
}

TEST(PersonLineTest, SummerHourAndTheVariantWithoutIt) {
  // Day number 0 is 31.12.1899 12:00 UT; zone 3 and summer time give 16:00.
  TInData p;
  ASSERT_TRUE(Parse_Person_Line(Standard_Line("0", "Л"), p));
  EXPECT_EQ(p.DateText, "31.12.1899");
  EXPECT_EQ(p.TimeText, "16:00:00");
  EXPECT_EQ(p.UtHour, 12);
  // The programs that add no summer hour see 15:00.
  ASSERT_TRUE(Parse_Person_Line(Standard_Line("0", "Л"), p, TSummerHour::Ignored));
  EXPECT_EQ(p.TimeText, "15:00:00");
  // A negative zone crosses midnight backwards.
  ASSERT_TRUE(Parse_Person_Line(Standard_Line("0", "З", "-13"), p));
  EXPECT_EQ(p.DateText, "30.12.1899");
  EXPECT_EQ(p.TimeText, "23:00:00");
}

// The season flag as the companion program writes it (Cyrillic) and as the
// return season window writes it (Latin): both mean the same, and the record
// keeps the Cyrillic letter, so that the person line written back is the
// one every program reads.
TEST(PersonLineTest, SeasonFlagsInBothAlphabets) {
  struct TCase {
    std::string_view flag;
    bool accepted;
    std::string_view kept;
    const char* local_time;  // day number 0 (12:00 UT) in zone 3
  };
  const TCase cases[] = {
      {"Л", true, "Л", "16:00:00"}, {"L", true, "Л", "16:00:00"}, {"З", true, "З", "15:00:00"},
      {"Z", true, "З", "15:00:00"}, {"l", false, "", ""},         {"z", false, "", ""},
      {"S", false, "", ""},         {" ", false, "", ""},
  };
  for (const TCase& c : cases) {
    TInData p;
    std::string error;
    const bool ok = Parse_Person_Line(Standard_Line("0", c.flag), p, TSummerHour::Added, &error);
    ASSERT_EQ(ok, c.accepted) << c.flag;
    if (!ok) {
      EXPECT_NE(error.find("летнее время"), std::string::npos) << c.flag << ": " << error;
      EXPECT_TRUE(p.SeasonFlag.empty()) << c.flag;
      continue;
    }
    EXPECT_EQ(p.SeasonFlag, c.kept) << c.flag;
    EXPECT_EQ(p.TimeText, c.local_time) << c.flag;
    std::string line;
    ASSERT_TRUE(Make_Person_Line(p, true, line));
    EXPECT_EQ(line.substr(87, 1), Utf8_To_Cp1251_Or_Throw(c.kept)) << c.flag;
  }
}

// The moment is read to the nearest second: a day number a hair below a
// whole second (as a written fraction of a day comes back) reads as that
// second, and a real 59th second stays the 59th.
TEST(PersonLineTest, MomentIsReadToTheNearestSecond) {
  struct TCase {
    const char* what;
    double ut_hours;       // the UT moment by the oracle
    double offset_s;       // added to its day number, in seconds
    const char* zone;
    const char* season;
    const char* date;      // the local date and time read back
    const char* time;
    std::array<int, 3> ut;  // UT hour, minute, second read back
  };
  const TCase cases[] = {
      {"a hair below a whole minute", 10.25, -0.3, "3", "З", "03.02.1975", "13:15:00", {10, 15, 0}},
      {"a hair above it", 10.25, 0.3, "3", "З", "03.02.1975", "13:15:00", {10, 15, 0}},
      {"a real 59th second", 10.25 + 59.0 / 3600, 0.0, "3", "З", "03.02.1975", "13:15:59", {10, 15, 59}},
      {"the 59th second a hair below", 10.25 + 59.0 / 3600, -0.002, "3", "З", "03.02.1975", "13:15:59",
       {10, 15, 59}},
      {"the 59th second before midnight", 20 + 59.0 / 60 + 59.0 / 3600, 0.0, "3", "З", "03.02.1975",
       "23:59:59", {20, 59, 59}},
      {"half a second on is the next one", 10.25 + 59.0 / 3600, 0.6, "3", "З", "03.02.1975", "13:16:00",
       {10, 16, 0}},
      // -5/24 has no exact binary form: the local time alone comes out a
      // hair below 04:45:00.
      {"a western zone", 9.75, 0.0, "-5", "З", "03.02.1975", "04:45:00", {9, 45, 0}},
      {"summer hour and the 59th second", 9.75 + 59.0 / 3600, 0.0, "-5", "Л", "03.02.1975", "05:45:59",
       {9, 45, 59}},
  };
  for (const TCase& c : cases) {
    const double x = Day_Number_Of(3, 2, 1975, c.ut_hours) + c.offset_s / 86400.0;
    TInData p;
    ASSERT_TRUE(Parse_Person_Line(Standard_Line(Day_Number_Text(x), c.season, c.zone), p)) << c.what;
    EXPECT_EQ(p.DateText, c.date) << c.what;
    EXPECT_EQ(p.TimeText, c.time) << c.what;
    EXPECT_EQ((std::array{p.UtHour, p.UtMinute, p.UtSecond}), c.ut) << c.what;
    EXPECT_DOUBLE_EQ(p.DayNumber, std::stod(Day_Number_Text(x))) << c.what;
  }
}

TEST(PersonLineTest, LongNoteIsCutToItsColumns) {
  std::string line = Standard_Line("36525.5");
  line.resize(138);
  line += std::string(150, 'n');
  TInData p;
  ASSERT_TRUE(Parse_Person_Line(line, p));
  EXPECT_EQ(p.Note, std::string(113, 'n'));
  // A line that ends right after the sex and day number has an empty note.
  line.resize(126);
  ASSERT_TRUE(Parse_Person_Line(line, p));
  EXPECT_EQ(p.Note, "");
}

TEST(PersonLineTest, MalformedFieldsAreNamedAndLeaveTheRecordAlone) {
  struct TCase {
    const char* what;
    int column;
    std::string_view text;
    const char* field;
  };
  const TCase cases[] = {
      {"date", 37, "15.ab.1990", "дата"},
      {"time", 48, "11:3x:00", "время"},
      {"zone", 83, "abc ", "часовой пояс"},
      {"season", 88, "X", "летнее время"},
      {"season blank", 88, " ", "летнее время"},
      {"coords", 90, "  x°37’ВД  55°45’СШ", "координаты места"},
      {"day number", 112, "12.5.3         ", "номер дня"},
      {"day number blank", 112, "               ", "номер дня"},
      {"day number huge", 112, "9e300          ", "номер дня"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TLineBuilder b;
    b.bytes = Standard_Line("36525.5");
    b.Put(c.column, c.text);
    TInData p;
    p.PersonName = "before";
    p.LocalHour = 7;
    std::string error;
    EXPECT_FALSE(Parse_Person_Line(b.bytes, p, TSummerHour::Added, &error));
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
    EXPECT_EQ(p.PersonName, "before");
    EXPECT_EQ(p.LocalHour, 7);
  }
  // A line cut before the date, and an empty line.
  TInData p;
  std::string error;
  EXPECT_FALSE(Parse_Person_Line(Standard_Line("1").substr(0, 40), p, TSummerHour::Added, &error));
  EXPECT_NE(error.find("дата"), std::string::npos) << error;
  EXPECT_FALSE(Parse_Person_Line("\r\n", p, TSummerHour::Added, &error));
}

TEST(PersonLineTest, WriterPadsAndCutsEveryFieldToItsColumns) {
  TInData p;
  p.PersonName = std::string(40, 'N');  // cut to 35
  p.DateText = "1.1.1990";              // padded to 10
  p.TimeText = "9:00";
  p.PlaceName = "Санкт-Петербург, Ленинградская область";  // cut to 25
  p.ZoneText = "3";
  p.SeasonFlag = "Л";
  p.Coords = std::string(kMoscow);
  p.Sex = "F";
  p.Spare10 = "ignored";
  p.Note = "строка 1\r\nстрока 2";
  p.DayNumber = 32673.85416667;
  std::string line, error;
  ASSERT_TRUE(Make_Person_Line(p, false, line, &error)) << error;
  const std::string expected_start =
      std::string(35, 'N') + " " + "1.1.1990  " + " " + "9:00    " + " " +
      Utf8_To_Cp1251_Or_Throw(Fit_Field("Санкт-Петербург, Ленинградская область", 25)) + " " +
      "3   " + " " + "\xCB" + " " + Utf8_To_Cp1251_Or_Throw(kMoscow) + " " + "F" + " " +
      std::string(15, ' ') + " " + std::string(10, ' ') + " " +
      Utf8_To_Cp1251_Or_Throw("строка 1  строка 2");
  EXPECT_EQ(line, expected_start);
  EXPECT_EQ(line.size(), 138u + 18u);

  ASSERT_TRUE(Make_Person_Line(p, true, line, &error));
  EXPECT_EQ(line.substr(111, 15), "32673.85416667 ");

  p.Note = std::string(200, 'z');
  ASSERT_TRUE(Make_Person_Line(p, false, line, &error));
  EXPECT_EQ(line.size(), 251u);

  p.PersonName = "名前";  // no such characters in the code page
  EXPECT_FALSE(Make_Person_Line(p, false, line, &error));
  EXPECT_NE(error.find("имя"), std::string::npos) << error;
}

// Day numbers whose UT or local date lies outside the years a date text
// holds are refused, naming the field; the boundaries themselves read. The
// day numbers come from the ephemeris library's calendar.
TEST(PersonLineTest, DatesOutsideTheSupportedYearsAreRefused) {
  struct TCase {
    double day_number;
    const char* zone;
    bool ok;
    const char* date;  // the local date read, when ok
  };
  const TCase cases[] = {
      {swe_julday(1, 1, 1, 0.0, SE_JUL_CAL) - 2415020.0 + 0.25, "0", true, "01.01.0001"},
      {swe_julday(1, 1, 1, 0.0, SE_JUL_CAL) - 2415020.0 - 0.25, "0", false, ""},  // 31.12 of 1 BC
      {swe_julday(1, 1, 1, 0.0, SE_JUL_CAL) - 2415020.0 + 0.25, "-8", false, ""},  // local date in 1 BC
      {Day_Number_Of(31, 12, 9999, 12.0), "0", true, "31.12.9999"},
      {Day_Number_Of(31, 12, 9999, 12.0), "12", false, ""},  // local date in 10000
      {Day_Number_Of(1, 1, 10000, 1.0), "0", false, ""},
      {Day_Number_Of(2, 8, 11002, 6.0), "0", false, ""},  // once written as 02.08.1002
      {-800000.25, "0", false, ""},
      {-9999999.5, "0", false, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.day_number);
    TInData p;
    p.PersonName = "before";
    std::string error;
    const bool ok = Parse_Person_Line(Standard_Line(Day_Number_Text(c.day_number), "З", c.zone), p,
                                      TSummerHour::Added, &error);
    EXPECT_EQ(ok, c.ok) << error;
    if (c.ok) {
      EXPECT_EQ(p.DateText, c.date);
    } else {
      EXPECT_NE(error.find("номер дня"), std::string::npos) << error;
      EXPECT_NE(error.find("9999"), std::string::npos) << error;
      EXPECT_EQ(p.PersonName, "before");
    }
  }
}

// A control character in a field would split the file's lines or hide in
// them: the writer refuses it and names the field; the note's line breaks
// and tabs become blanks.
TEST(PersonLineTest, WriterRefusesControlCharactersAndNeverCutsADate) {
  const auto base = [] {
    TInData p;
    p.PersonName = "Иванов";
    p.DateText = "15.06.1990";
    p.TimeText = "11:30:00";
    p.PlaceName = "Москва";
    p.ZoneText = "3";
    p.SeasonFlag = "З";
    p.Coords = std::string(kMoscow);
    p.Sex = "M";
    p.Note = "заметка";
    return p;
  };
  struct TCase {
    const char* what;
    std::string TInData::*field;
    std::string text;
    const char* name;
  };
  const TCase cases[] = {
      {"LF in the name", &TInData::PersonName, "Иванов\nРоссия (Москва)", "имя"},
      {"CR in the name", &TInData::PersonName, "Иванов\r", "имя"},
      {"TAB in the name", &TInData::PersonName, "Иванов\tИван", "имя"},
      {"NUL in the name", &TInData::PersonName, std::string("Ива\0нов", 9), "имя"},
      {"ESC in the place", &TInData::PlaceName, "Мос\x1Bква", "место"},
      {"DEL in the place", &TInData::PlaceName, "Мос\x7Fква", "место"},
      {"C1 control in the sex", &TInData::Sex, "\xC2\x85", "пол"},
      {"LF in the coordinates", &TInData::Coords, " 37°37’ВД\n 55°45’СШ", "координаты"},
      {"BEL in the note", &TInData::Note, "звонок\a", "примечание"},
      {"date of eleven characters", &TInData::DateText, "02.08.11002", "дата"},
      {"date of year 0 written long", &TInData::DateText, "01.01.-0001", "дата"},
      {"time too long", &TInData::TimeText, "11:30:00.5", "время"},
      {"zone too long", &TInData::ZoneText, "10.75", "часовой пояс"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TInData p = base();
    p.*c.field = c.text;
    std::string line = "unchanged", error;
    EXPECT_FALSE(Make_Person_Line(p, true, line, &error));
    EXPECT_EQ(line, "unchanged");
    EXPECT_NE(error.find(c.name), std::string::npos) << error;
  }
  TInData p = base();
  p.Note = "строка 1\r\nстрока\t2\n";
  std::string line, error;
  ASSERT_TRUE(Make_Person_Line(p, false, line, &error)) << error;
  EXPECT_EQ(line.substr(138), Utf8_To_Cp1251_Or_Throw("строка 1  строка 2 "));
  // A day number that does not fit its columns is refused, not cut.
  p.DayNumber = 1.0e15;
  EXPECT_FALSE(Make_Person_Line(p, true, line, &error));
  EXPECT_NE(error.find("номер дня"), std::string::npos) << error;
}

TEST(PersonLineTest, DayNumberTextFitsItsColumns) {
  for (const double x : {0.0, 36525.123456789, -12345.987654321, 2469807.5, -9999999.25}) {
    SCOPED_TRACE(x);
    const std::string t = Day_Number_Text(x);
    EXPECT_LE(t.size(), 15u);
    EXPECT_NEAR(std::stod(t), x, 1e-5 * std::max(1.0, std::fabs(x) / 1e4));
  }
}

TEST(PersonLineTest, LineReadAndWrittenBackIsUnchanged) {
  // Lines as the companion program files them: day number in its columns,
  // date and time texts matching it.
  const double moments[] = {Day_Number_Of(15, 6, 1990, 8.5), Day_Number_Of(1, 1, 1901, 0.0),
                            Day_Number_Of(29, 2, 2024, 23.0 + 59.0 / 60.0),
                            Day_Number_Of(7, 11, 1850, 4.0 + 5.0 / 60.0 + 6.0 / 3600.0)};
  for (const double x : moments) {
    SCOPED_TRACE(x);
    TInData p;
    p.PersonName = "Петрова Анна";
    p.DateText = "01.01.2000";  // rebuilt from the day number when read
    p.TimeText = "00:00:00";
    p.PlaceName = "Новосибирск";
    p.ZoneText = "7";
    p.SeasonFlag = "З";
    p.Coords = " 82°55’ВД  55°02’СШ";
    p.Sex = "F";
    p.Note = "примечание";
    p.DayNumber = x;
    std::string first, second, error;
    ASSERT_TRUE(Make_Person_Line(p, true, first, &error)) << error;
    TInData q;
    ASSERT_TRUE(Parse_Person_Line(first, q, TSummerHour::Added, &error)) << error;
    ASSERT_TRUE(Make_Person_Line(q, true, second, &error)) << error;
    TInData r;
    ASSERT_TRUE(Parse_Person_Line(second, r, TSummerHour::Added, &error)) << error;
    ASSERT_TRUE(Make_Person_Line(r, true, first, &error)) << error;
    EXPECT_EQ(first, second);
    EXPECT_EQ(q.DateText, r.DateText);
    EXPECT_EQ(q.TimeText, r.TimeText);
  }
  // A hand-made line with consistent texts comes back byte for byte.
  const std::string line = Standard_Line("33037.85416667");
  TInData p;
  ASSERT_TRUE(Parse_Person_Line(line, p));
  std::string again;
  ASSERT_TRUE(Make_Person_Line(p, true, again));
  EXPECT_EQ(again, line.substr(0, 138) + Utf8_To_Cp1251_Or_Throw("Заметка о клиенте"));
}

TEST_F(PersonFileTest, ReadPersonFromClientFile) {
  TNoticeRecorder recorder;
  TInData p;
  p.PersonName = "before";
  EXPECT_FALSE(Read_Person(Dir(), p));
  ASSERT_EQ(recorder.notices.size(), 1u);
  EXPECT_EQ(recorder.notices[0].text, kNoClientFileMessage);
  EXPECT_EQ(p.PersonName, "before");

  recorder.Clear();
  Write("Client.dat", "");
  EXPECT_FALSE(Read_Person(Dir(), p));
  ASSERT_EQ(recorder.notices.size(), 1u);
  EXPECT_TRUE(recorder.Contains("пуст"));
  EXPECT_EQ(p.PersonName, "before");

  recorder.Clear();
  fs::remove(dir_ / "Client.dat");
  Write("client.DAT", Standard_Line("") + "\r\n");  // the name in another case
  EXPECT_FALSE(Read_Person(Dir(), p));
  EXPECT_TRUE(recorder.Contains("номер дня"));
  EXPECT_EQ(p.PersonName, "before");

  recorder.Clear();
  Write("client.DAT", Standard_Line("33037.85416667") + "\r\n" + Standard_Line("x") + "\r\n");
  EXPECT_TRUE(Read_Person(Dir(), p));
  EXPECT_TRUE(recorder.notices.empty());
  EXPECT_EQ(p.TimeText, "11:30:00");
}

// Only the first line of Client.dat is read, up to the longest person line.
TEST_F(PersonFileTest, ReadsOnlyTheFirstLineUpToALimit) {
  const std::string line = Standard_Line(Day_Number_Text(Day_Number_Of(15, 6, 1990, 8.5)));
  Write("Client.dat", line + "\r\n" + std::string(32u << 20, 'x'));
  TNoticeRecorder recorder;
  TInData p;
  ASSERT_TRUE(Read_Person(Dir(), p));
  EXPECT_EQ(p.DateText, "15.06.1990");
  EXPECT_TRUE(recorder.notices.empty());

  Write("Client.dat", std::string(kLongestPersonLine + 1, 'x') + "\r\n");
  p.PersonName = "before";
  EXPECT_FALSE(Read_Person(Dir(), p));
  ASSERT_EQ(recorder.notices.size(), 1u);
  EXPECT_TRUE(recorder.Contains("Client.dat")) << recorder.notices[0].text;
  EXPECT_EQ(p.PersonName, "before");
}

TEST_F(PersonFileTest, SavePersonLineWritesInputDataWithBlankDayNumber) {
  TInData p;
  ASSERT_TRUE(Parse_Person_Line(Standard_Line("33037.85416667"), p));
  Write("INPUTDATA.DAT", "old contents\r\n");
  ASSERT_TRUE(Save_Person_Line(Dir(), p));
  std::string bytes;
  ASSERT_TRUE(Read_File_Bytes(Join_Path(Dir(), "InputData.dat"), bytes));
  std::string expected = Standard_Line("");
  expected.resize(138);
  expected += Utf8_To_Cp1251_Or_Throw("Заметка о клиенте") + "\r\n";
  EXPECT_EQ(bytes, expected);
  // Its own output has no day number, so it is no person to read.
  TNoticeRecorder recorder;
  TInData q;
  EXPECT_FALSE(Read_Person_File(Join_Path(Dir(), "InputData.dat"), q));
  EXPECT_TRUE(recorder.Contains("номер дня"));
}
