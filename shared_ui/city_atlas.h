// The city atlases: eight regional text files of countries (with the
// standard zone offsets of successive periods) and their cities (with
// coordinates), the place text built from a city line, the zone of a country
// on a date, and the addition of a city line. No windows here.
//
// Atlas file: CP1251 text, CR LF line ends.
//   Country header: "*" in column 1, the name in columns 2-30, the zone
//   fields F1..F11 (F1..F7 in the Russian atlas) four characters each from
//   column 33 (hours east of Greenwich, '.' decimal), then optionally dated
//   periods: groups of a blank, the period's first day "DD.MM.YYYY" and
//   its offset in four characters (" 26.10.2014 3.0"), or in five where the
//   four of the zone text cannot hold it (" 01.05.1924-10.5": to the
//   hundredth where five characters hold it, else the tenth; a group is
//   five-character when the character after the fourth of its offset is
//   neither a blank nor the end of the header), in order of their days, none before 01.05.1924 (in the Russian atlas
//   31.03.1991). A date takes the offset of whichever began last: its zone
//   field (from the first day of the field's period) or the last dated
//   period it has reached; a period dated on a field's first day holds over
//   that field. The tool writes a dated period wherever a place's offset
//   changed within a field's period, so a header may be longer than 80
//   characters; a reader of the fields alone takes each field for its whole
//   period.
//   City line: a blank, the name in columns 2-30, latitude degrees in
//   columns 32-34 and longitude degrees in 38-42 (signed, right-aligned,
//   negative = south / west; "-0" keeps the hemisphere), latitude minutes in
//   36-37 and longitude minutes in 44-45.
// Entries of the country and city lists are the first 30 characters of their
// lines, a country's with a blank in place of its "*".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kRegionCount = 8;
inline constexpr int kRussiaRegion = 1;
// Atlas file names by region 1..8 (element 0 empty).
extern const std::array<std::string_view, kRegionCount + 1> Atlas_File_Names;

// An atlas as read: its lines in CP1251, without line ends.
struct TAtlas {
  std::vector<std::string> lines;
  // Lines left out of the lists because they do not read (one flag per
  // line), and a note (UTF-8, "строка N: ...") for each such line that is
  // not simply empty.
  std::vector<bool> skipped;
  std::vector<std::string> skipped_notes;
};

// Reads an atlas file (a path resolved without regard to case). False, with
// `error` naming the file, when it cannot be read. Lines that do not read are
// kept in `lines` but marked skipped: a header without a name, a city line
// without a name or with coordinates that do not read, an empty line under a
// country; with a region (1..8) also a header whose zone fields of that
// region (F1..F7 in Russia, F1..F11 elsewhere) do not read or do not fit
// four characters.
bool Load_Atlas(std::string_view path, TAtlas& atlas, std::string* error = nullptr, int region = 0);

// Country entries (UTF-8) in file order.
std::vector<std::string> Atlas_Countries(const TAtlas& atlas);
// A country is chosen by its entry and, where several headers share that
// entry (a country with a header per time zone whose names agree in their
// first 30 characters), by `occurrence`: 0 for the first such header in the
// file, 1 for the second, ... (the order the country list keeps them in).

// City entries (UTF-8) of the country whose entry is given, in file order;
// empty when the country is not in the atlas.
std::vector<std::string> Atlas_Cities(const TAtlas& atlas, std::string_view country_entry, int occurrence = 0);

// Index of a country's header line, or -1.
int Find_Country_Line(const TAtlas& atlas, std::string_view country_entry, int occurrence = 0);
// Index of a city line of that country, or -1.
int Find_City_Line(const TAtlas& atlas, std::string_view country_entry, std::string_view city_entry,
                   int occurrence = 0);

// The 19-character place text (UTF-8) of a city line (CP1251): longitude
// degrees right-aligned in 3, the degree sign, the two minute characters as
// they stand, the minute sign, "ВД"/"ЗД", two blanks, latitude degrees
// right-aligned in 2, degree sign, minutes, minute sign, "СШ"/"ЮШ". The
// hemisphere is taken from the sign character of the degree field, so "-0"
// stays west or south. False, with `error`, when a degree or minute column
// does not hold a number in range (longitude degrees 0..179, latitude
// degrees 0..89, minutes 0..59).
bool Make_Place_Text(std::string_view city_line, std::string& place_text, std::string* error = nullptr);

// The zone fields F1..F11 of a header line (CP1251); element 0 not used.
// A field that does not read as a number is marked in `readable`.
struct TZoneFields {
  std::array<double, 12> hours{};
  std::array<bool, 12> readable{};
};
TZoneFields Read_Zone_Fields(std::string_view header_line);

// A dated period of a header (written after its last zone field): from its
// first day (the Julian day at 0h, as Input_Date_To_JD gives it) on, the
// standard offset is `hours`, until a later period or a zone field whose
// period begins after it.
struct TLaterPeriod {
  double julian_day = 0.0;
  double hours = 0.0;
};
// The dated periods of a header line of the region (1..8), after its last
// zone field. False, with `error` (Russian) naming the group, when a group
// does not read, a day is impossible, the days are not in order, the first
// is before 01.05.1924 (in the Russian atlas 31.03.1991), a four-character
// offset does not read back as the zone text or a five-character one is not
// a plain decimal number.
bool Read_Later_Periods(std::string_view header_line, int region, std::vector<TLaterPeriod>& periods,
                        std::string* error = nullptr);

// Julian day (at 0h) of a Gregorian date, as the place window computes it.
double Input_Date_To_JD(int year, int month, int day);

// The zone field (1..11) that holds the standard offset of a country of the
// region on the Julian day; 0 for a date before 1991-03-31 in the Russian
// atlas (such dates are looked up in the CIS atlas).
int Zone_Field_For_Date(int region, double julian_day);

// The zone of a header on a Julian day, as the place window takes it.
struct TZoneOnDate {
  int zone_field = 0;    // the date's field 1..11; 0 when the region cannot give the date's zone
  int later_period = 0;  // 1.. the dated period that holds the date, 0 when the field holds it
  double hours = 0.0;    // the offset (the field's value when the field holds)
};
// The date's zone field (Zone_Field_For_Date) from the first day of its
// period, unless a dated period began on or after that day and by the date:
// then the last such period.
TZoneOnDate Zone_On_Date(const TZoneFields& fields, const std::vector<TLaterPeriod>& periods, int region,
                         double julian_day);

// Date parts (day, month, year) of a person's date text: characters 1-2,
// 4-5 and 7-10; 5 January 2000 for a text shorter than 3 characters. False
// when a part is not an integer.
bool Zone_Lookup_Date(std::string_view date_text, int& day, int& month, int& year);

// A zone in hours as the 4-character zone text: one decimal, right-aligned
// (" 3.0", "-5.0", " 5.5"); two decimals when one would change the value and
// two fit ("5.75"); cut to 4 characters ("-10."). `exact` tells whether the
// text reads back as the value.
std::string Zone_Text_For(double hours, bool* exact = nullptr);

// The zone nearest to `hours` that the 4-character zone text holds (of two
// as near, the one nearer to zero: -10.5 gives -10), and its text.
double Nearest_Zone(double hours, std::string* text = nullptr);

// Everything the place window takes from one city of the atlas.
struct TAtlasPlace {
  std::string place_name;  // columns 2-26 of the city line (UTF-8)
  std::string coords;      // the place text (UTF-8)
  int zone_field = 0;      // 1..11, or 0 when the region cannot give the date's zone
  int later_period = 0;    // 1.. when a dated period of the header holds the date, else 0
  double day_hours = 0.0;  // the offset of the date as the atlas gives it
  // The zone filled in: the offset of the date, or where a dated period
  // gives one the zone text cannot hold, the nearest one it holds.
  double zone_hours = 0.0;
  std::string zone_text;
};

// Minutes by which a birth time on the clocks of the place must be entered
// later (negative: earlier) for the zone filled in to give the moment the
// offset of the date gives: UT = local time - zone.
int Birth_Time_Correction_Minutes(const TAtlasPlace& place);
// The zone text misses the offset of the date by more than this many
// minutes: the user is told the correction.
inline constexpr int kZoneMissTolerance = 3;

enum class TPlaceLookup {
  Found,
  Not_Found,        // country or city not in the atlas
  Bad_Coordinates,  // the city line's coordinates do not read
  Bad_Date,         // the date text does not read
  Russia_Before_1991,
  Bad_Zone_Field,   // the zone field of the date does not read as a number
  Zone_Too_Wide,    // the zone field's value does not fit the 4-character zone text
};

// Looks a city up and computes its place name, place text and the zone on
// the given date text. `error` describes a failure.
TPlaceLookup Lookup_Atlas_Place(const TAtlas& atlas, int region, std::string_view country_entry,
                                std::string_view city_entry, std::string_view date_text,
                                TAtlasPlace& place, std::string* error = nullptr, int occurrence = 0);

// A new city line (UTF-8, 45 characters): a blank, the name padded to 30,
// latitude degrees (3: " 55", "  5", "-12", " -5"), latitude minutes (3,
// right-aligned, no leading zero), longitude degrees (5, signed), longitude
// minutes (3). Degrees and minutes are absolute values; the hemisphere comes
// from `south` and `west`.
std::string Make_City_Line(std::string_view name, int lat_deg, int lat_min, bool south, int lon_deg,
                           int lon_min, bool west);

// Inserts a city line directly after the header of the country and replaces
// the atlas file safely; all other lines are kept as they were, each ended by
// CR LF. The country is found as the country list of the region (1..8) shows
// it: by its entry and occurrence among the headers that read for that
// region (0: among all headers with a name). False, with `error`, when the
// file cannot be read or written, the country is not in it, or the line
// holds a character the code page cannot hold or a control character (a line
// break would make a header of the rest); the file is then unchanged.
bool Insert_City_Line(std::string_view atlas_path, int region, std::string_view country_entry,
                      std::string_view city_line, std::string* error = nullptr, int occurrence = 0);
