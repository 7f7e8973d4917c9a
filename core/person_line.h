// The person line: one fixed-column line of CP1251 text describing a person,
// the form in which a person travels between the programs (Client.dat,
// InputData.dat, the archive files).
//
// Columns (from 1): 1-35 name, 37-46 local date DD.MM.YYYY, 48-55 local time
// HH:MM:SS, 57-81 place name, 83-86 zone in hours (east positive), 88 season
// flag ('Л' summer, 'З' standard; the reader also takes the Latin 'L' and
// 'Z' and keeps them as 'Л' and 'З'), 90-108 place text, 110 sex, 112-126 the UT
// day number, 128-137 a spare field, 139-251 the note. Neighbouring fields
// are separated by one blank. The day number is the authority for the
// moment; the date and time texts are rebuilt from it when a line is read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "mainvar7.h"

// Column layout: first column (1-based) and width of each field.
struct TPersonColumn {
  int First;
  int Width;
};
inline constexpr TPersonColumn kNameColumns{1, 35};
inline constexpr TPersonColumn kDateColumns{37, 10};
inline constexpr TPersonColumn kTimeColumns{48, 8};
inline constexpr TPersonColumn kPlaceNameColumns{57, 25};
inline constexpr TPersonColumn kZoneColumns{83, 4};
inline constexpr TPersonColumn kSeasonColumns{88, 1};
inline constexpr TPersonColumn kCoordsColumns{90, 19};
inline constexpr TPersonColumn kSexColumns{110, 1};
inline constexpr TPersonColumn kDayNumberColumns{112, 15};
inline constexpr TPersonColumn kSpareColumns{128, 10};
inline constexpr TPersonColumn kNoteColumns{139, 113};

// A person line has 251 columns; a line far longer than that is no person
// line, and no more than this is read of Client.dat.
inline constexpr std::size_t kLongestPersonLine = 1024;

// The years a person line's date can hold ("DD.MM.YYYY"): a day number whose
// UT or local date falls outside them is refused by the reader.
inline constexpr int kFirstPersonYear = 1;
inline constexpr int kLastPersonYear = 9999;

// Whether the summer hour of the season flag is added to the local time when
// a line is read. Three programs (the profection, overlay and harmonic
// programs) read the current person without it.
enum class TSummerHour { Added, Ignored };

// One person line as read from a file (CP1251 bytes; a trailing CR/LF is
// ignored) into `person`. Fills the text fields from their columns, takes
// the day number as the moment, derives the UT and local fields from it and
// rebuilds the date and time texts. `InfoText`, `DateText2` and `TimeText2`
// are not touched.
// On a missing or malformed field the record is left exactly as it was, the
// result is false and `error` (when given) names the field.
bool Parse_Person_Line(std::string_view line, TInData& person,
                       TSummerHour summer = TSummerHour::Added, std::string* error = nullptr);

// The person line of a record (CP1251 bytes, no line end): each text field
// padded with blanks or cut to its width, the note cut to 113 characters
// (line breaks in it become blanks). The day-number columns hold the day
// number when `with_day_number` is set, blanks otherwise; the spare field is
// always blank. False, with `error` naming the field, when a field holds a
// character the code page cannot hold or a control character (a line break
// would split the file's lines; in the note line breaks and tabs become
// blanks), or when the date, time, zone or day number does not fit its
// columns (they are never cut).
bool Make_Person_Line(const TInData& person, bool with_day_number, std::string& line,
                      std::string* error = nullptr);

// The day number as the person line writes it: a decimal text with '.'
// that fits 15 columns.
std::string Day_Number_Text(double day_number);

// Reads the first line of Client.dat in the system folder `sys_dir` into
// `person`. A missing or empty file, or a line with a missing or malformed
// field, is reported through the core notifier; the record is then left as
// it was and the result is false (no person was read).
bool Read_Person(std::string_view sys_dir, TInData& person,
                 TSummerHour summer = TSummerHour::Added);
// The same from a given file.
bool Read_Person_File(std::string_view path, TInData& person,
                      TSummerHour summer = TSummerHour::Added);

// Writes the person line of `person` (day-number columns blank) with a line
// end as the only line of InputData.dat in the system folder, replacing the
// file safely. A failure is reported through the core notifier and gives
// false; the old file is then untouched.
bool Save_Person_Line(std::string_view sys_dir, const TInData& person);
// The same to a given file.
bool Save_Person_Line_File(std::string_view path, const TInData& person);

// The message shown when Client.dat does not exist.
inline constexpr std::string_view kNoClientFileMessage =
    " Не введены исходные данные - нет файла SysDir\\Client.dat.  Вернитесь в главную "
    "программу и выберите клиента из архива. ";
