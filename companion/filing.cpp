#include "filing.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "archive_file.h"
#include "files.h"
#include "numbers.h"
#include "person_line.h"
#include "registry.h"
#include "text_codec.h"
#include "time_angles.h"

namespace {

std::string Column_Of(std::string_view line, TPersonColumn c) {
  const std::size_t first = static_cast<std::size_t>(c.First - 1);
  if (line.size() <= first) return {};
  return std::string(line.substr(first, static_cast<std::size_t>(c.Width)));
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

std::string Folder_Of(std::string_view path) {
  const std::string p = Resolve_Path(path);
  const std::filesystem::path fs_path(p);
  return fs_path.has_parent_path() ? fs_path.parent_path().string() : std::string(".");
}

}  // namespace

double Local_To_Day_Number(int day, int month, int year, int hour, int minute, int second, double zone_hours,
                           bool summer) {
  return Date_To_Day(day, month, year, hour, minute, second) - zone_hours / 24.0 - (summer ? 1.0 / 24.0 : 0.0);
}

bool Complete_Person_Line(std::string_view raw, std::string& completed, TInData& person, std::string* error) {
  std::string line(raw);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
  if (line.find_first_not_of(' ') == std::string::npos) {
    if (error) *error = "Строка данных клиента пуста.";
    return false;
  }
  // Every field is checked by the archive's own reader, with a provisional
  // day number in its columns.
  const std::size_t day_first = static_cast<std::size_t>(kDayNumberColumns.First - 1);
  const std::size_t day_width = static_cast<std::size_t>(kDayNumberColumns.Width);
  std::string provisional = line;
  if (provisional.size() < day_first + day_width) provisional.resize(day_first + day_width, ' ');
  provisional.replace(day_first, day_width, Fit_Field("0", day_width));
  TInData p;
  if (!Parse_Person_Line(provisional, p, TSummerHour::Added, error)) return false;

  // The local moment as it was entered.
  const std::string date = Column_Of(line, kDateColumns);
  const std::string time = Column_Of(line, kTimeColumns);
  int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
  Parse_Int(date.substr(0, 2), day);
  Parse_Int(date.substr(3, 2), month);
  Parse_Int(date.substr(6, 4), year);
  Parse_Int(time.substr(0, 2), hour);
  Parse_Int(time.substr(3, 2), minute);
  Parse_Int(time.substr(6, 2), second);
  // A day exists when the system's calendar (Julian before 15.10.1582)
  // gives it back: 31.02 and the ten days the reform dropped do not.
  const auto day_exists = [&] {
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    const TCalendarMoment back = Day_To_Date(Date_To_Day(day, month, year, 12, 0, 0));
    return back.Day == day && back.Month == month && back.Year == year;
  };
  if (year < 1 || !day_exists() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
      second > 59) {
    if (error) *error = "Неверная дата или время рождения: " + date + " " + time + ".";
    return false;
  }
  const bool summer = p.SeasonFlag == kSummerFlag;
  const double exact = Local_To_Day_Number(day, month, year, hour, minute, second, p.ZoneHours, summer);
  Date_To_Text(day, month, year, hour, minute, second, p.DateText, p.TimeText);
  // The day number is written with as many decimals as its columns hold
  // (a millisecond or better) and read back to the nearest second, so the
  // reader gives the entered moment back; that is checked before anything
  // is filed.
  p.DayNumber = exact;
  std::string out;
  TInData check;
  if (!Make_Person_Line(p, true, out, error)) return false;
  if (!Parse_Person_Line(out, check, TSummerHour::Added, error)) return false;
  if (check.LocalDay != day || check.LocalMonth != month || check.LocalYear != year || check.LocalHour != hour ||
      check.LocalMinute != minute || check.LocalSecond != second) {
    if (error) *error = "Номер дня не воспроизводит время рождения " + date + " " + time + ".";
    return false;
  }
  completed = std::move(out);
  person = std::move(check);
  return true;
}

bool File_Input_Data(std::string_view sys_dir, std::string_view archive_path, TFilingReport& report) {
  report = TFilingReport{};
  const std::string input = Join_Path(sys_dir, "InputData.dat");
  if (!File_Exists(input)) {
    report.message = "Нет файла " + input + ": нет новых данных клиента. Ничего не записано.";
    return false;
  }
  // Only the first line is read, and no more of it than a person line can
  // be: a huge file is refused, not held in memory.
  std::string first, error;
  if (!Read_First_Line(input, first, kLongestArchiveLine, &error)) {
    report.message = "Не удается прочитать " + input + ": " + error + ". Ничего не записано.";
    return false;
  }
  std::string completed;
  TInData person;
  if (!Complete_Person_Line(first, completed, person, &error)) {
    report.message = "Файл " + input + " не содержит верной строки данных клиента. " + error +
                     " Ничего не записано.";
    return false;
  }

  const std::string archive = Resolve_Path(archive_path);
  std::vector<std::string> lines;
  if (!std::filesystem::is_directory(Folder_Of(archive))) {
    report.message = "Нет папки архива " + Folder_Of(archive) + ". Ничего не записано.";
    return false;
  }
  // The archive is read, changed and written under its lock, so programs
  // filing at the same time each see the others' persons.
  TFileLock lock;
  if (!Lock_File(archive, lock, &error)) {
    report.message = "Не удается записать в архив " + archive + ": " + error + ". Ничего не записано.";
    return false;
  }
  if (File_Exists(archive)) {
    if (!Read_Archive(archive, lines, &error)) {
      report.message = "Не удается прочитать архив " + archive + ": " + error + ". Ничего не записано.";
      return false;
    }
  }
  const std::string name = Trimmed(person.PersonName);
  const std::string moment = person.DateText + " " + person.TimeText;
  report.person = person;
  // The filed person becomes the current one, so the chart programs open on it.
  const auto make_current = [&](std::string& message) {
    std::string client_error;
    if (Write_File_Atomic(Join_Path(sys_dir, "Client.dat"), completed + "\r\n", &client_error)) {
      report.current = true;
      message += " Клиент выбран для расчетов.";
    } else {
      message += " Выбрать клиента не удалось (" + client_error + "): выберите его из архива.";
    }
  };
  if (std::find(lines.begin(), lines.end(), completed) != lines.end()) {
    report.already_there = true;
    report.message = "Клиент \"" + name + "\" (" + moment + ") уже есть в архиве " + archive + ".";
    make_current(report.message);
    return true;
  }
  lines.push_back(completed);
  Sort_Archive(lines);
  if (!Write_Archive(archive, lines, &error)) {
    report.message = "Не удается записать архив " + archive + ": " + error + ". Архив не изменен.";
    return false;
  }
  lock.Release();
  report.filed = true;
  report.message = "Клиент \"" + name + "\" (" + moment + ", " + Trimmed(person.PlaceName) +
                   ") записан в архив " + archive + ".";
  make_current(report.message);
  return true;
}

bool File_Input_Data_Of_Current_Archive(const std::string& program_dir, TFilingReport& report) {
  QString sys_dir = QString::fromStdString(program_dir);
  Registry_Read_String(Shell_Registry_Key, QStringLiteral("rSysDir"), sys_dir);
  QString archive;
  if (!Registry_Read_String(Shell_Registry_Key, QStringLiteral("rFullNameArchiv"), archive) ||
      archive.trimmed().isEmpty()) {
    report = TFilingReport{};
    report.message = "Не задан текущий архив (значение rFullNameArchiv в Software\\OrvalisShell). "
                     "Запустите главную программу. Ничего не записано.";
    return false;
  }
  return File_Input_Data(sys_dir.toStdString(), archive.toStdString(), report);
}
