// For the atlas test: the zone the place window gives every day of a span,
// for every header of an atlas file, read by the window's own reader.
//
//   atlas_zone_days <atlas file> <region 1..8> <first YYYY-MM-DD> <last YYYY-MM-DD>
//
// Prints, for each header in file order, a line "H <line number from 1>"
// followed by one line "YYYY-MM-DD <hours>" for the first day and for each
// day whose zone differs from the day before's; a header the reader leaves
// out gives "S <note>". The hours are the offset of the day as the atlas
// gives it, to the last digit written (-10.5, not the -10 the place window
// fills in where its four-character zone text cannot hold the offset). The zone is taken every day by the rule of the place
// window (Zone_On_Date over the header as the reader reads it) and, on each
// day it changes and the day before, also by the window's whole lookup of
// the header's first city, which must agree. Exit code 1 on a usage error, a
// file that does not read or a lookup that disagrees.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "city_atlas.h"
#include "text_codec.h"

namespace {

struct TDay {
  int year = 0, month = 0, day = 0;
};

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

TDay Next_Day(TDay d) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int last = kDays[d.month - 1] + (d.month == 2 && Leap(d.year) ? 1 : 0);
  if (++d.day > last) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return d;
}

bool Read_Day(const char* text, TDay& d) {
  return std::sscanf(text, "%d-%d-%d", &d.year, &d.month, &d.day) == 3;
}

bool Same_Day(const TDay& a, const TDay& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

// The whole lookup of the place window for the header's first city agrees
// with the rule.
bool Lookup_Agrees(const TAtlas& atlas, int region, const std::string& country, int occurrence,
                   const std::string& city, const TDay& d, double hours) {
  char date[16];
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", d.day, d.month, d.year);
  TAtlasPlace place;
  std::string error;
  const TPlaceLookup found = Lookup_Atlas_Place(atlas, region, country, city, date, place, &error, occurrence);
  if (found == TPlaceLookup::Found && place.day_hours == hours) return true;
  std::fprintf(stderr, "%s %s %s: the lookup gives %.10g (%s), the rule %.10g\n", country.c_str(), city.c_str(),
               date, place.day_hours, error.c_str(), hours);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  TDay first, last;
  const int region = argc == 5 ? std::atoi(argv[2]) : 0;
  if (argc != 5 || region < 1 || region > kRegionCount || !Read_Day(argv[3], first) || !Read_Day(argv[4], last)) {
    std::fprintf(stderr, "usage: atlas_zone_days <atlas file> <region 1..8> <first YYYY-MM-DD> <last YYYY-MM-DD>\n");
    return 1;
  }
  TAtlas atlas;
  std::string error;
  if (!Load_Atlas(argv[1], atlas, &error, region)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  for (const auto& note : atlas.skipped_notes) std::printf("S %s\n", note.c_str());
  // Occurrences of each country entry, as the place window counts them.
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < atlas.lines.size(); ++i) {
    const std::string& line = atlas.lines[i];
    if (line.empty() || line[0] != '*' || (i < atlas.skipped.size() && atlas.skipped[i])) continue;
    std::string entry = line.substr(0, 30);
    entry[0] = ' ';
    const std::string country = Cp1251_To_Utf8(entry);
    int occurrence = 0;
    for (const auto& s : seen) occurrence += s == country ? 1 : 0;
    seen.push_back(country);
    const std::vector<std::string> cities = Atlas_Cities(atlas, country, occurrence);
    std::printf("H %zu\n", i + 1);
    const TZoneFields fields = Read_Zone_Fields(line);
    std::vector<TLaterPeriod> periods;
    Read_Later_Periods(line, region, periods);
    bool started = false;
    double previous = 0.0;
    TDay before;
    for (TDay d = first;; d = Next_Day(d)) {
      const TZoneOnDate zone = Zone_On_Date(fields, periods, region, Input_Date_To_JD(d.year, d.month, d.day));
      if (!started || zone.hours != previous) {
        std::printf("%04d-%02d-%02d %.10g\n", d.year, d.month, d.day, zone.hours);
        if (!cities.empty() && (!Lookup_Agrees(atlas, region, country, occurrence, cities.front(), d, zone.hours) ||
                                (started && !Lookup_Agrees(atlas, region, country, occurrence, cities.front(), before,
                                                           previous)))) {
          return 1;
        }
        started = true;
        previous = zone.hours;
      }
      before = d;
      if (Same_Day(d, last)) break;
    }
  }
  return 0;
}
