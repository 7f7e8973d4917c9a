#include "city_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>

#include "files.h"
#include "numbers.h"
#include "text_codec.h"

const std::array<std::string_view, kRegionCount + 1> Atlas_File_Names = {
    "",           "rossia.wdt",   "sng.wdt",    "europa.wdt", "namerica.wdt",
    "samerica.wdt", "africa.wdt", "azia.wdt", "austral.wdt"};

namespace {

constexpr std::size_t kEntryWidth = 30;

// Columns `first`..`first + width - 1` (from 1) of a CP1251 line; shorter or
// empty when the line ends before.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t width) {
  if (line.size() < first) return {};
  return line.substr(first - 1, width);
}

std::string_view Entry_Of(std::string_view line) { return line.substr(0, std::min(line.size(), kEntryWidth)); }

// Two entries name the same line when their first 30 characters agree up to
// trailing blanks.
bool Same_Entry(std::string_view a, std::string_view b) {
  a = Entry_Of(a);
  b = Entry_Of(b);
  while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
  while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
  return a == b;
}

// The header a country entry stands for (CP1251): its first character
// replaced by "*".
bool Header_Of_Entry(std::string_view country_entry, std::string& header) {
  std::string bytes;
  if (!Utf8_To_Cp1251(country_entry, bytes) || bytes.empty()) return false;
  bytes[0] = '*';
  header = bytes.substr(0, std::min(bytes.size(), kEntryWidth));
  return true;
}

std::string Trim(std::string_view s) {
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  std::size_t e = s.size();
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

// A signed degree field: the sign character decides the hemisphere, so
// "-0" is negative. False when the rest is not a whole number.
bool Read_Degree_Field(std::string_view field, int& degrees, bool& negative) {
  std::string t = Trim(field);
  negative = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    negative = t[0] == '-';
    t.erase(0, 1);
  }
  if (t.empty()) return false;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
  }
  int v = 0;
  if (!Parse_Int(t, v)) return false;
  degrees = v;
  return true;
}

bool Read_Minute_Field(std::string_view field, int& minutes) {
  if (field.size() != 2) return false;
  const std::string t = Trim(field);
  if (t.empty()) return false;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
  }
  int v = 0;
  if (!Parse_Int(t, v) || v > 59) return false;
  minutes = v;
  return true;
}

std::string Right_Aligned(const std::string& s, std::size_t width) {
  if (s.size() >= width) return s;
  return std::string(width - s.size(), ' ') + s;
}

bool Is_Skipped(const TAtlas& atlas, std::size_t i) { return i < atlas.skipped.size() && atlas.skipped[i]; }

bool Blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

bool Is_Valid_Date(int year, int month, int day) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

int Zone_Field_Count(int region) { return region == kRussiaRegion ? 7 : 11; }

// The Julian days (at 0h) the zone fields after the first begin on: F2..F11
// of regions 2-8, F1..F7 of Russia. A date belongs to the last limit it
// equals or exceeds.
constexpr double kRegionLimits[] = {2426143.5, 2426381.5, 2435808.5, 2444695.5, 2445060.5,
                                    2447611.5, 2447975.5, 2448164.5, 2448640.5, 2455647.5};
constexpr double kRussiaLimits[] = {2448346.5, 2448640.5, 2449130.5, 2449135.5,
                                    2452395.5, 2455283.5, 2455647.5};

// 1924-05-01: the first day a dated period of regions 2-8 may begin on (the
// Russian atlas: its first limit, 1991-03-31).
constexpr double kRegionFirstDay = 2423906.5;

double First_Period_Day(int region) { return region == kRussiaRegion ? kRussiaLimits[0] : kRegionFirstDay; }

// The first day of a zone field's period; F1 of regions 2-8 is open.
double Field_Start(int region, int field) {
  if (region == kRussiaRegion) return kRussiaLimits[field - 1];
  return field <= 1 ? -std::numeric_limits<double>::infinity() : kRegionLimits[field - 2];
}

// A dated group: a blank, "DD.MM.YYYY" and the offset in four characters
// (" 26.10.2014 3.0"), or in five where four cannot hold it
// (" 01.05.1924-10.5"). Every group begins with a blank and an offset ends in
// a digit or a point, so the character after the fourth of the offset tells
// the two apart: the end of the header or a blank ends a four-character
// group.
constexpr std::size_t kLaterGroupWidth = 15;
constexpr std::size_t kWideLaterGroupWidth = 16;

// An offset written out: optional leading blanks, an optional sign, digits
// with at most one point, at least one digit.
bool Plain_Decimal(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digit = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

// Why a header line does not read, or empty when it does.
std::string Header_Fault(std::string_view line, int region) {
  if (Blank(Columns(line, 2, 29))) return "нет названия страны";
  if (region < 1 || region > kRegionCount) return {};
  const int fields = Zone_Field_Count(region);
  const TZoneFields f = Read_Zone_Fields(line);
  for (int k = 1; k <= fields; ++k) {
    bool exact = false;
    if (f.readable[k]) Zone_Text_For(f.hours[k], &exact);
    if (!exact) return "пояс F" + std::to_string(k) + " не читается";
  }
  std::vector<TLaterPeriod> later;
  std::string error;
  if (!Read_Later_Periods(line, region, later, &error)) return error;
  return {};
}

// Why a city line does not read, or empty when it does.
std::string City_Fault(std::string_view line) {
  if (Blank(Columns(line, 2, 29))) return "нет названия города";
  std::string text;
  if (!Make_Place_Text(line, text)) return "координаты не читаются";
  return {};
}

void Mark_Unreadable_Lines(TAtlas& atlas, int region) {
  atlas.skipped.assign(atlas.lines.size(), false);
  atlas.skipped_notes.clear();
  bool in_country = false;
  for (std::size_t i = 0; i < atlas.lines.size(); ++i) {
    const std::string& line = atlas.lines[i];
    std::string fault;
    if (!line.empty() && line[0] == '*') {
      in_country = true;
      fault = Header_Fault(line, region);
    } else if (!in_country) {
      continue;  // lines before the first country belong to none
    } else if (Blank(line)) {
      atlas.skipped[i] = true;  // an empty line is no city; nothing to report
      continue;
    } else {
      fault = City_Fault(line);
    }
    if (fault.empty()) continue;
    atlas.skipped[i] = true;
    std::string shown = line;
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    atlas.skipped_notes.push_back("строка " + std::to_string(i + 1) + ": \"" + Cp1251_To_Utf8(shown) + "\" (" +
                                  fault + ")");
  }
}

}  // namespace

bool Load_Atlas(std::string_view path, TAtlas& atlas, std::string* error, int region) {
  std::string bytes;
  if (!Read_File_Bytes(path, bytes, error)) return false;
  atlas.lines.clear();
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    const bool last = end == std::string::npos;
    if (last) end = bytes.size();
    std::string line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    atlas.lines.push_back(std::move(line));
    pos = end + 1;
  }
  Mark_Unreadable_Lines(atlas, region);
  return true;
}

std::vector<std::string> Atlas_Countries(const TAtlas& atlas) {
  std::vector<std::string> result;
  for (std::size_t i = 0; i < atlas.lines.size(); ++i) {
    const std::string& line = atlas.lines[i];
    if (!line.empty() && line[0] == '*' && !Is_Skipped(atlas, i)) {
      std::string entry(Entry_Of(line));
      entry[0] = ' ';
      result.push_back(Cp1251_To_Utf8(entry));
    }
  }
  return result;
}

int Find_Country_Line(const TAtlas& atlas, std::string_view country_entry, int occurrence) {
  std::string header;
  if (!Header_Of_Entry(country_entry, header)) return -1;
  for (std::size_t i = 0; i < atlas.lines.size(); ++i) {
    if (!Is_Skipped(atlas, i) && Same_Entry(atlas.lines[i], header) && occurrence-- == 0) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string> Atlas_Cities(const TAtlas& atlas, std::string_view country_entry, int occurrence) {
  std::vector<std::string> result;
  const int header = Find_Country_Line(atlas, country_entry, occurrence);
  if (header < 0) return result;
  for (std::size_t i = static_cast<std::size_t>(header) + 1; i < atlas.lines.size(); ++i) {
    const std::string& line = atlas.lines[i];
    if (!line.empty() && line[0] == '*') break;
    if (Is_Skipped(atlas, i)) continue;
    result.push_back(Cp1251_To_Utf8(Entry_Of(line)));
  }
  return result;
}

int Find_City_Line(const TAtlas& atlas, std::string_view country_entry, std::string_view city_entry,
                   int occurrence) {
  const int header = Find_Country_Line(atlas, country_entry, occurrence);
  if (header < 0) return -1;
  std::string city;
  if (!Utf8_To_Cp1251(city_entry, city)) return -1;
  for (std::size_t i = static_cast<std::size_t>(header) + 1; i < atlas.lines.size(); ++i) {
    const std::string& line = atlas.lines[i];
    if (!line.empty() && line[0] == '*') break;
    if (!Is_Skipped(atlas, i) && Same_Entry(line, city)) return static_cast<int>(i);
  }
  return -1;
}

bool Make_Place_Text(std::string_view city_line, std::string& place_text, std::string* error) {
  int lat_deg = 0, lat_min = 0, lon_deg = 0, lon_min = 0;
  bool south = false, west = false;
  const bool ok = Read_Degree_Field(Columns(city_line, 32, 3), lat_deg, south) &&
                  Read_Minute_Field(Columns(city_line, 36, 2), lat_min) &&
                  Read_Degree_Field(Columns(city_line, 38, 5), lon_deg, west) &&
                  Read_Minute_Field(Columns(city_line, 44, 2), lon_min) && lon_deg < 180 &&
                  lat_deg < 90;
  if (!ok) {
    if (error) *error = "Координаты города не читаются: \"" + Cp1251_To_Utf8(city_line) + "\"";
    return false;
  }
  std::string bytes;
  bytes += Right_Aligned(std::to_string(lon_deg), 3);
  bytes += static_cast<char>(0xB0);
  bytes += std::string(Columns(city_line, 44, 2));
  bytes += static_cast<char>(0x92);
  bytes += west ? "\xC7\xC4" : "\xC2\xC4";  // ЗД / ВД
  bytes += "  ";
  bytes += Right_Aligned(std::to_string(lat_deg), 2);
  bytes += static_cast<char>(0xB0);
  bytes += std::string(Columns(city_line, 36, 2));
  bytes += static_cast<char>(0x92);
  bytes += south ? "\xDE\xD8" : "\xD1\xD8";  // ЮШ / СШ
  place_text = Cp1251_To_Utf8(bytes.substr(0, 19));
  return true;
}

TZoneFields Read_Zone_Fields(std::string_view header_line) {
  TZoneFields f;
  for (int k = 1; k <= 11; ++k) {
    const std::string_view field = Columns(header_line, 33 + 4 * (k - 1), 4);
    double v = 0.0;
    f.readable[k] = Parse_Double(field, v);
    f.hours[k] = f.readable[k] ? v : 0.0;
  }
  return f;
}

bool Read_Later_Periods(std::string_view header_line, int region, std::vector<TLaterPeriod>& periods,
                        std::string* error) {
  periods.clear();
  const std::size_t first = 33 + 4 * static_cast<std::size_t>(Zone_Field_Count(region));
  std::string_view rest = header_line.size() + 1 > first ? header_line.substr(first - 1) : std::string_view{};
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  for (int n = 1; !rest.empty(); ++n) {
    const bool wide = rest.size() > kLaterGroupWidth && rest[kLaterGroupWidth] != ' ';
    const std::string_view group =
        rest.substr(0, std::min(rest.size(), wide ? kWideLaterGroupWidth : kLaterGroupWidth));
    rest.remove_prefix(group.size());
    auto fail = [&](const char* why) {
      if (error) *error = "поздний период " + std::to_string(n) + " (\"" + Cp1251_To_Utf8(group) + "\") " + why;
      return false;
    };
    if (group.size() < kLaterGroupWidth - 1 || group[0] != ' ' || group[3] != '.' || group[6] != '.') {
      return fail("не читается");
    }
    int day = 0, month = 0, year = 0;
    const auto digits = [](std::string_view t) {
      return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(group.substr(1, 2)) || !digits(group.substr(4, 2)) || !digits(group.substr(7, 4)) ||
        !Parse_Int(group.substr(1, 2), day) || !Parse_Int(group.substr(4, 2), month) ||
        !Parse_Int(group.substr(7, 4), year)) {
      return fail("не читается");
    }
    if (!Is_Valid_Date(year, month, day)) return fail("называет несуществующий день");
    double hours = 0.0;
    bool exact = false;
    if (wide) {
      // Five characters: the offset as written, whether or not the zone
      // text can hold it (the place window tells the user the difference).
      if (!Plain_Decimal(group.substr(11)) || !Parse_Double(group.substr(11), hours)) return fail("не читается");
    } else if (!Parse_Double(group.substr(11), hours) || (Zone_Text_For(hours, &exact), !exact)) {
      return fail("не читается");
    }
    const double jd = Input_Date_To_JD(year, month, day);
    if (jd < First_Period_Day(region)) {
      return fail(region == kRussiaRegion ? "начинается раньше 31.03.1991" : "начинается раньше 01.05.1924");
    }
    if (!periods.empty() && jd <= periods.back().julian_day) return fail("идёт не по порядку дней");
    periods.push_back({jd, hours});
  }
  return true;
}

double Input_Date_To_JD(int year, int month, int day) {
  if (month == 1 || month == 2) {
    year -= 1;
    month += 12;
  }
  const double a = std::trunc(year / 100.0);
  const double b = 2.0 - a + std::trunc(a / 4.0);
  return std::trunc(365.25 * year) + std::trunc(30.6001 * (month + 1)) + day + b + 1720994.5;
}

int Zone_Field_For_Date(int region, double julian_day) {
  // Each period starts on its limit at 0h.
  int field = 0;
  if (region == kRussiaRegion) {
    for (double limit : kRussiaLimits) {
      if (julian_day >= limit) ++field;
    }
    return field;
  }
  field = 1;  // before 1930-06-16 (the limit 1924-05-01 keeps F1 on both sides)
  for (double limit : kRegionLimits) {
    if (julian_day >= limit) ++field;
  }
  return field;
}

TZoneOnDate Zone_On_Date(const TZoneFields& fields, const std::vector<TLaterPeriod>& periods, int region,
                         double julian_day) {
  TZoneOnDate zone;
  zone.zone_field = Zone_Field_For_Date(region, julian_day);
  if (zone.zone_field == 0) return zone;
  zone.hours = fields.hours[zone.zone_field];
  const double start = Field_Start(region, zone.zone_field);
  for (std::size_t k = 0; k < periods.size() && julian_day >= periods[k].julian_day; ++k) {
    if (periods[k].julian_day >= start) {
      zone.hours = periods[k].hours;
      zone.later_period = static_cast<int>(k) + 1;
    }
  }
  return zone;
}

bool Zone_Lookup_Date(std::string_view date_text, int& day, int& month, int& year) {
  if (Utf8_Length(date_text) < 3) {
    day = 5;
    month = 1;
    year = 2000;
    return true;
  }
  int d = 0, m = 0, y = 0;
  if (!Parse_Int(Columns(date_text, 1, 2), d) || !Parse_Int(Columns(date_text, 4, 2), m) ||
      !Parse_Int(Columns(date_text, 7, 4), y)) {
    return false;
  }
  day = d;
  month = m;
  year = y;
  return true;
}

std::string Zone_Text_For(double hours, bool* exact) {
  auto text_of = [](double v, int decimals) {
    std::string t = Format_Fixed(v, decimals);
    if (t == "-0.0" || t == "-0.00") t.erase(0, 1);
    return t;
  };
  auto reads_as = [hours](const std::string& t) {
    double v = 0.0;
    return Parse_Double(t, v) && std::fabs(v - hours) < 1e-9;
  };
  std::string text = text_of(hours, 1);
  if (!reads_as(text)) {
    const std::string two = text_of(hours, 2);
    if (two.size() <= 4 && reads_as(two)) text = two;
  }
  if (text.size() < 4) text = std::string(4 - text.size(), ' ') + text;
  text = text.substr(0, 4);
  if (exact) *exact = reads_as(text);
  return text;
}

double Nearest_Zone(double hours, std::string* text) {
  double best = hours;
  bool found = false;
  // The text holds hundredths ("5.75"), tenths ("-9.5", "12.3") or whole
  // hours ("-10."): the nearest value of each step on either side.
  for (double per_hour : {100.0, 10.0, 1.0}) {
    const double scaled = hours * per_hour;
    for (double whole : {std::floor(scaled + 1e-9), std::ceil(scaled - 1e-9)}) {
      const double candidate = whole / per_hour;
      bool exact = false;
      Zone_Text_For(candidate, &exact);
      if (!exact) continue;
      const double miss = std::fabs(candidate - hours), best_miss = std::fabs(best - hours);
      if (!found || miss < best_miss - 1e-9 ||
          (miss < best_miss + 1e-9 && std::fabs(candidate) < std::fabs(best))) {
        best = candidate;
        found = true;
      }
    }
  }
  if (text) *text = Zone_Text_For(best);
  return best;
}

int Birth_Time_Correction_Minutes(const TAtlasPlace& place) {
  // UT = local - day offset = local' - zone filled, so local' = local +
  // (zone filled - day offset).
  return static_cast<int>(std::lround((place.zone_hours - place.day_hours) * 60.0));
}

TPlaceLookup Lookup_Atlas_Place(const TAtlas& atlas, int region, std::string_view country_entry,
                                std::string_view city_entry, std::string_view date_text,
                                TAtlasPlace& place, std::string* error, int occurrence) {
  const int header = Find_Country_Line(atlas, country_entry, occurrence);
  const int city = header < 0 ? -1 : Find_City_Line(atlas, country_entry, city_entry, occurrence);
  if (city < 0) {
    if (error) *error = "Город не найден в атласе: \"" + std::string(city_entry) + "\"";
    return TPlaceLookup::Not_Found;
  }
  int day = 0, month = 0, year = 0;
  if (!Zone_Lookup_Date(date_text, day, month, year)) {
    if (error) *error = "Дата не читается: \"" + std::string(date_text) + "\"";
    return TPlaceLookup::Bad_Date;
  }
  const std::string& line = atlas.lines[static_cast<std::size_t>(city)];
  TAtlasPlace result;
  result.place_name = Cp1251_To_Utf8(Columns(line, 2, 25));
  if (!Make_Place_Text(line, result.coords, error)) return TPlaceLookup::Bad_Coordinates;
  result.zone_field = Zone_Field_For_Date(region, Input_Date_To_JD(year, month, day));
  if (result.zone_field == 0) {
    if (error) *error = "Для дат рождения ранее 31 марта 1991 года выберите регион СНГ";
    place = result;
    return TPlaceLookup::Russia_Before_1991;
  }
  const std::string& header_line = atlas.lines[static_cast<std::size_t>(header)];
  const TZoneFields fields = Read_Zone_Fields(header_line);
  std::vector<TLaterPeriod> later;
  std::string later_error;
  if (!Read_Later_Periods(header_line, region, later, &later_error)) {
    if (error) *error = "В атласе у страны \"" + Trim(country_entry) + "\" " + later_error;
    return TPlaceLookup::Bad_Zone_Field;
  }
  const TZoneOnDate zone = Zone_On_Date(fields, later, region, Input_Date_To_JD(year, month, day));
  if (zone.later_period == 0 && !fields.readable[result.zone_field]) {
    if (error) {
      *error = "В атласе нет пояса F" + std::to_string(result.zone_field) + " для страны \"" +
               Trim(country_entry) + "\"";
    }
    return TPlaceLookup::Bad_Zone_Field;
  }
  result.day_hours = zone.hours;
  result.zone_hours = zone.hours;
  result.later_period = zone.later_period;
  bool exact = false;
  result.zone_text = Zone_Text_For(result.zone_hours, &exact);
  if (!exact && zone.later_period > 0) {
    // A five-character dated period: the nearest zone the text holds; the
    // window tells the user how to correct the birth time.
    result.zone_hours = Nearest_Zone(zone.hours, &result.zone_text);
    exact = true;
  }
  if (!exact) {
    // The zone text would not read back as the zone: refused rather than
    // stored with text and number disagreeing.
    if (error) {
      *error = "Пояс F" + std::to_string(result.zone_field) + " страны \"" + Trim(country_entry) +
               "\" не помещается в четыре знака";
    }
    return TPlaceLookup::Zone_Too_Wide;
  }
  place = result;
  return TPlaceLookup::Found;
}

std::string Make_City_Line(std::string_view name, int lat_deg, int lat_min, bool south, int lon_deg,
                           int lon_min, bool west) {
  std::string line = " " + Fit_Field(name, 30);
  line += Right_Aligned((south ? "-" : "") + std::to_string(std::abs(lat_deg)), 3);
  line += Right_Aligned(std::to_string(std::abs(lat_min)), 3);
  line += Right_Aligned((west ? "-" : "") + std::to_string(std::abs(lon_deg)), 5);
  line += Right_Aligned(std::to_string(std::abs(lon_min)), 3);
  return line;
}

bool Insert_City_Line(std::string_view atlas_path, int region, std::string_view country_entry,
                      std::string_view city_line, std::string* error, int occurrence) {
  std::string city;
  if (!Utf8_To_Cp1251(city_line, city, error)) return false;
  if (std::any_of(city.begin(), city.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
    if (error) *error = "Название города содержит управляющий знак (перевод строки, табуляцию или другой)";
    return false;
  }
  // Read, changed and written under the file's lock: a city another
  // program adds at the same time is kept.
  TFileLock lock;
  if (!Lock_File(atlas_path, lock, error)) return false;
  TAtlas atlas;
  // Read as the place window reads it, so that the occurrence counts the
  // same headers its country list shows.
  if (!Load_Atlas(atlas_path, atlas, error, region)) return false;
  const int header = Find_Country_Line(atlas, country_entry, occurrence);
  if (header < 0) {
    if (error) *error = "Страна \"" + Trim(country_entry) + "\" не найдена в файле " + std::string(atlas_path);
    return false;
  }
  atlas.lines.insert(atlas.lines.begin() + header + 1, city);
  std::string bytes;
  for (const auto& line : atlas.lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return Write_File_Atomic(atlas_path, bytes, error);
}
