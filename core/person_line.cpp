#include "person_line.h"

#include <charconv>
#include <cmath>

#include "files.h"
#include "notifier.h"
#include "numbers.h"
#include "text_codec.h"
#include "shown_moment.h"
#include "time_angles.h"

namespace {

constexpr double kOneHour = 1.0 / 24.0;
// Day numbers beyond this (about 27000 years either side of 1900) cannot be
// a birth moment; they are refused before the calendar arithmetic.
constexpr double kDayNumberLimit = 1.0e7;

// The bytes of a column range of a line; shorter when the line ends early.
std::string_view Column_Bytes(std::string_view line, TPersonColumn c) {
  const std::size_t first = static_cast<std::size_t>(c.First - 1);
  if (line.size() <= first) return {};
  return line.substr(first, static_cast<std::size_t>(c.Width));
}

std::string Column_Text(std::string_view line, TPersonColumn c) {
  return Cp1251_To_Utf8(Column_Bytes(line, c));
}

std::string Columns_Label(TPersonColumn c) {
  if (c.Width == 1) return "колонка " + std::to_string(c.First);
  return "колонки " + std::to_string(c.First) + "-" + std::to_string(c.First + c.Width - 1);
}

bool Field_Error(std::string* error, std::string_view field, TPersonColumn c,
                 std::string_view text, std::string_view expected) {
  if (error) {
    *error = "Неверная строка данных клиента: поле \"" + std::string(field) + "\" (" +
             Columns_Label(c) + ") ";
    if (text.find_first_not_of(' ') == std::string_view::npos)
      *error += "не заполнено";
    else
      *error += "содержит \"" + std::string(text) + "\"";
    *error += "; ожидается " + std::string(expected) + ".";
  }
  return false;
}

// Each of the given parts of a text must be an integer.
bool Parts_Are_Integers(std::string_view text, std::initializer_list<std::pair<int, int>> parts) {
  for (const auto& [first, count] : parts) {
    if (text.size() < static_cast<std::size_t>(first - 1 + count)) return false;
    int value = 0;
    if (!Parse_Int(text.substr(static_cast<std::size_t>(first - 1), count), value)) return false;
  }
  return true;
}

// C0 controls, DEL and the C1 controls (as UTF-8).
bool Has_Control_Character(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    if (!Decode_Utf8_At(utf8, i, cp)) {
      ++i;
      continue;  // not UTF-8: the encoder refuses it and names the field
    }
    if (Is_Control_Character(cp)) return true;
  }
  return false;
}

std::string Strip_Line_End(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return std::string(line);
}

}  // namespace

bool Parse_Person_Line(std::string_view raw_line, TInData& person, TSummerHour summer,
                       std::string* error) {
  const std::string line = Strip_Line_End(raw_line);
  TInData p = person;

  p.PersonName = Column_Text(line, kNameColumns);
  p.DateText = Column_Text(line, kDateColumns);
  p.TimeText = Column_Text(line, kTimeColumns);
  p.PlaceName = Column_Text(line, kPlaceNameColumns);
  p.ZoneText = Column_Text(line, kZoneColumns);
  p.SeasonFlag = Column_Text(line, kSeasonColumns);
  // The return season window writes the flag as a Latin letter.
  if (p.SeasonFlag == "L") p.SeasonFlag = kSummerFlag;
  if (p.SeasonFlag == "Z") p.SeasonFlag = kStandardFlag;
  p.Coords = Column_Text(line, kCoordsColumns);
  p.Sex = Column_Text(line, kSexColumns);
  p.Spare10 = Column_Text(line, kSpareColumns);
  p.Note = Column_Text(line, kNoteColumns);

  if (line.find_first_not_of(' ') == std::string::npos) {
    if (error) *error = "Строка данных клиента пуста.";
    return false;
  }
  if (!Parts_Are_Integers(Column_Bytes(line, kDateColumns), {{1, 2}, {4, 2}, {7, 4}}))
    return Field_Error(error, "дата", kDateColumns, p.DateText, "дата ДД.ММ.ГГГГ");
  if (!Parts_Are_Integers(Column_Bytes(line, kTimeColumns), {{1, 2}, {4, 2}, {7, 2}}))
    return Field_Error(error, "время", kTimeColumns, p.TimeText, "время ЧЧ:ММ:СС");
  double zone = 0.0;
  if (!Parse_Double(Column_Bytes(line, kZoneColumns), zone) || !std::isfinite(zone) ||
      std::fabs(zone) > 24.0)
    return Field_Error(error, "часовой пояс", kZoneColumns, p.ZoneText, "число часов");
  const bool is_summer = p.SeasonFlag == kSummerFlag;
  if (!is_summer && p.SeasonFlag != kStandardFlag)
    return Field_Error(error, "летнее время", kSeasonColumns, p.SeasonFlag,
                       "\"Л\" (летнее) или \"З\" (зимнее)");
  double lon = 0.0, lat = 0.0;
  if (!Parse_Place_Text(p.Coords, lon, lat))
    return Field_Error(error, "координаты места", kCoordsColumns, p.Coords,
                       "градусы и минуты долготы и широты");
  double x = 0.0;
  if (!Parse_Double(Column_Bytes(line, kDayNumberColumns), x) || !std::isfinite(x) ||
      std::fabs(x) > kDayNumberLimit)
    return Field_Error(error, "номер дня", kDayNumberColumns,
                       Column_Text(line, kDayNumberColumns), "номер дня по Всемирному времени");

  p.DayNumber = x;
  // The moment is read to the nearest second: a whole second written as a
  // fraction of a day may come back a hair below it; a real 59th second
  // stays what it was.
  const TCalendarMoment ut = Day_To_Nearest_Second(x);
  const std::string years = "номер дня по Всемирному времени для дат с " + std::to_string(kFirstPersonYear) +
                            " по " + std::to_string(kLastPersonYear) + " год";
  if (ut.Year < kFirstPersonYear || ut.Year > kLastPersonYear)
    return Field_Error(error, "номер дня", kDayNumberColumns, Column_Text(line, kDayNumberColumns), years);
  p.UtDay = ut.Day;
  p.UtMonth = ut.Month;
  p.UtYear = ut.Year;
  p.UtHour = ut.Hour;
  p.UtMinute = ut.Minute;
  p.UtSecond = ut.Second;

  double local = x + zone / 24.0;
  if (is_summer && summer == TSummerHour::Added) local += kOneHour;
  const TCalendarMoment lm = Day_To_Nearest_Second(local);
  if (lm.Year < kFirstPersonYear || lm.Year > kLastPersonYear)
    return Field_Error(error, "номер дня", kDayNumberColumns, Column_Text(line, kDayNumberColumns), years);
  p.LocalDay = lm.Day;
  p.LocalMonth = lm.Month;
  p.LocalYear = lm.Year;
  p.LocalHour = lm.Hour;
  p.LocalMinute = lm.Minute;
  p.LocalSecond = lm.Second;

  p.ZoneHours = zone;
  Date_To_Text(p.LocalDay, p.LocalMonth, p.LocalYear, p.LocalHour, p.LocalMinute, p.LocalSecond,
               p.DateText, p.TimeText);
  person = std::move(p);
  return true;
}

std::string Day_Number_Text(double day_number) {
  // As many decimals (at most 8) as fit the 15 columns.
  char buf[64];
  for (int decimals = 8; decimals >= 0; --decimals) {
    const auto res = std::to_chars(buf, buf + sizeof buf, day_number, std::chars_format::fixed,
                                   decimals);
    const std::size_t n = static_cast<std::size_t>(res.ptr - buf);
    if (res.ec == std::errc() && n <= static_cast<std::size_t>(kDayNumberColumns.Width))
      return std::string(buf, n);
  }
  return std::string(static_cast<std::size_t>(kDayNumberColumns.Width), ' ');
}

bool Make_Person_Line(const TInData& person, bool with_day_number, std::string& line,
                      std::string* error) {
  std::string out;
  out.reserve(static_cast<std::size_t>(kNoteColumns.First + kNoteColumns.Width));
  auto put = [&](std::string_view text, TPersonColumn c, std::string_view field, bool may_cut = true) {
    if (Has_Control_Character(text)) {
      if (error)
        *error = "Поле \"" + std::string(field) + "\" содержит управляющий знак (перевод строки, табуляцию "
                 "или другой); такое поле нельзя записать в файл.";
      return false;
    }
    if (!may_cut && Utf8_Length(text) > static_cast<std::size_t>(c.Width)) {
      if (error)
        *error = "Поле \"" + std::string(field) + "\" (\"" + std::string(text) + "\") не помещается в " +
                 std::to_string(c.Width) + " знаков; оно не может быть обрезано.";
      return false;
    }
    std::string bytes;
    if (!Utf8_To_Cp1251(Fit_Field(text, static_cast<std::size_t>(c.Width)), bytes)) {
      if (error)
        *error = "Поле \"" + std::string(field) + "\" содержит знаки, которые нельзя записать в "
                 "файл: \"" + std::string(text) + "\".";
      return false;
    }
    if (!out.empty()) out += ' ';
    out += bytes;
    return true;
  };
  const std::string day = with_day_number ? Day_Number_Text(person.DayNumber) : std::string();
  if (with_day_number && (!std::isfinite(person.DayNumber) || std::fabs(person.DayNumber) > kDayNumberLimit ||
                          day.find_first_not_of(' ') == std::string::npos)) {
    if (error) *error = "Поле \"номер дня\" не помещается в свои колонки; строка не записана.";
    return false;
  }
  if (!put(person.PersonName, kNameColumns, "имя") || !put(person.DateText, kDateColumns, "дата", false) ||
      !put(person.TimeText, kTimeColumns, "время", false) ||
      !put(person.PlaceName, kPlaceNameColumns, "место") ||
      !put(person.ZoneText, kZoneColumns, "часовой пояс", false) ||
      !put(person.SeasonFlag, kSeasonColumns, "летнее время", false) ||
      !put(person.Coords, kCoordsColumns, "координаты места") ||
      !put(person.Sex, kSexColumns, "пол") || !put(day, kDayNumberColumns, "номер дня", false) ||
      !put("", kSpareColumns, "резерв"))
    return false;

  // The note runs to the end of the line: cut, not padded, and kept on one
  // line.
  std::string note = person.Note;
  for (char& ch : note)
    if (ch == '\r' || ch == '\n' || ch == '\t') ch = ' ';
  if (Has_Control_Character(note)) {
    if (error) *error = "Поле \"примечание\" содержит управляющий знак; такое поле нельзя записать в файл.";
    return false;
  }
  std::string note_bytes;
  const std::size_t note_len =
      std::min(Utf8_Length(note), static_cast<std::size_t>(kNoteColumns.Width));
  if (!Utf8_To_Cp1251(Fit_Field(note, note_len), note_bytes)) {
    if (error)
      *error = "Поле \"примечание\" содержит знаки, которые нельзя записать в файл: \"" + note +
               "\".";
    return false;
  }
  out += ' ';
  out += note_bytes;
  line = std::move(out);
  return true;
}

bool Read_Person_File(std::string_view path, TInData& person, TSummerHour summer) {
  if (!File_Exists(path)) {
    Notify(TNoticeKind::Warning, std::string(kNoClientFileMessage));
    return false;
  }
  // Only the first line is read, and no more of it than a person line can be.
  std::string first, error;
  if (!Read_First_Line(path, first, kLongestPersonLine, &error)) {
    Notify(TNoticeKind::Error, error);
    return false;
  }
  if (Strip_Line_End(first).find_first_not_of(' ') == std::string::npos) {
    Notify(TNoticeKind::Warning,
           " Не выбран клиент - файл SysDir\\Client.dat пуст.  Вернитесь в главную программу и "
           "выберите клиента из архива. ");
    return false;
  }
  if (!Parse_Person_Line(first, person, summer, &error)) {
    Notify(TNoticeKind::Error, error);
    return false;
  }
  return true;
}

bool Read_Person(std::string_view sys_dir, TInData& person, TSummerHour summer) {
  return Read_Person_File(Join_Path(sys_dir, "Client.dat"), person, summer);
}

bool Save_Person_Line_File(std::string_view path, const TInData& person) {
  std::string line, error;
  if (!Make_Person_Line(person, false, line, &error)) {
    Notify(TNoticeKind::Error, error);
    return false;
  }
  line += "\r\n";
  if (!Write_File_Atomic(path, line, &error)) {
    Notify(TNoticeKind::Error, error);
    return false;
  }
  return true;
}

bool Save_Person_Line(std::string_view sys_dir, const TInData& person) {
  return Save_Person_Line_File(Join_Path(sys_dir, "InputData.dat"), person);
}
