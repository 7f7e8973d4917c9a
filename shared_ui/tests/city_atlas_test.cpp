// City atlases: zone periods, place texts, zone texts, new city lines and
// their insertion, and the shipped atlas files.
#include "city_atlas.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "files.h"
#include "text_codec.h"

namespace {

std::string Cp(std::string_view utf8) { return Utf8_To_Cp1251_Or_Throw(utf8); }

// A header line: "*", the name in columns 2-30, two blanks, then the fields.
std::string Header(std::string_view name, const std::vector<std::string>& fields) {
  std::string line = "*" + Fit_Field(name, 29) + "  ";
  for (const auto& f : fields) line += f;
  return Cp(line);
}

// The eleven zone fields of a header that reads in every region but Russia.
std::vector<std::string> Eleven(const char* field = " 1.0") { return std::vector<std::string>(11, field); }

TEST(CityAtlas, InputDateToJdAgreesWithSwissEphemeris) {
  const int dates[][3] = {{1924, 5, 1},  {1930, 6, 16}, {1931, 2, 9},  {1956, 12, 1}, {1981, 4, 1},
                          {1982, 4, 1},  {1989, 3, 26}, {1990, 3, 25}, {1990, 9, 30}, {1992, 1, 19},
                          {2011, 3, 27}, {1991, 3, 31}, {1993, 5, 23}, {1993, 5, 28}, {2002, 5, 1},
                          {2010, 3, 28}, {2000, 1, 5},  {1900, 2, 28}, {2100, 12, 31}, {1600, 1, 1}};
  for (const auto& d : dates) {
    EXPECT_DOUBLE_EQ(Input_Date_To_JD(d[0], d[1], d[2]), swe_julday(d[0], d[1], d[2], 0.0, SE_GREG_CAL))
        << d[0] << "-" << d[1] << "-" << d[2];
  }
}

// The period limits are the dates the zone fields change on; checks each
// rule one day before and on its limit.
TEST(CityAtlas, ZoneFieldEitherSideOfEveryLimit) {
  struct TLimit {
    int y, m, d;
    int before, on;
  };
  const TLimit regions[] = {{1930, 6, 16, 1, 2},  {1931, 2, 9, 2, 3},   {1956, 12, 1, 3, 4},
                            {1981, 4, 1, 4, 5},   {1982, 4, 1, 5, 6},   {1989, 3, 26, 6, 7},
                            {1990, 3, 25, 7, 8},  {1990, 9, 30, 8, 9},  {1992, 1, 19, 9, 10},
                            {2011, 3, 27, 10, 11}, {1924, 5, 1, 1, 1}};
  for (int region = 2; region <= 8; ++region) {
    for (const auto& l : regions) {
      const double jd = Input_Date_To_JD(l.y, l.m, l.d);
      EXPECT_EQ(Zone_Field_For_Date(region, jd - 1.0), l.before) << region << " " << l.y << "-" << l.m;
      EXPECT_EQ(Zone_Field_For_Date(region, jd), l.on) << region << " " << l.y << "-" << l.m;
    }
  }
  const TLimit russia[] = {{1991, 3, 31, 0, 1}, {1992, 1, 19, 1, 2}, {1993, 5, 23, 2, 3}, {1993, 5, 28, 3, 4},
                           {2002, 5, 1, 4, 5},  {2010, 3, 28, 5, 6}, {2011, 3, 27, 6, 7}};
  for (const auto& l : russia) {
    const double jd = Input_Date_To_JD(l.y, l.m, l.d);
    EXPECT_EQ(Zone_Field_For_Date(kRussiaRegion, jd - 1.0), l.before) << l.y << "-" << l.m;
    EXPECT_EQ(Zone_Field_For_Date(kRussiaRegion, jd), l.on) << l.y << "-" << l.m;
  }
  EXPECT_EQ(Zone_Field_For_Date(2, Input_Date_To_JD(1985, 6, 10)), 6);
  EXPECT_EQ(Zone_Field_For_Date(kRussiaRegion, Input_Date_To_JD(1993, 5, 25)), 3);
  EXPECT_EQ(Zone_Field_For_Date(2, Input_Date_To_JD(1900, 1, 1)), 1);
  EXPECT_EQ(Zone_Field_For_Date(kRussiaRegion, Input_Date_To_JD(2030, 1, 1)), 7);
}

TEST(CityAtlas, LookupDateOfThePerson) {
  int d = 0, m = 0, y = 0;
  ASSERT_TRUE(Zone_Lookup_Date("", d, m, y));
  EXPECT_EQ(d * 1000000 + m * 10000 + y, 5012000);
  ASSERT_TRUE(Zone_Lookup_Date("10.06.1985", d, m, y));
  EXPECT_EQ(d * 1000000 + m * 10000 + y, 10061985);
  EXPECT_FALSE(Zone_Lookup_Date("1x.06.1985", d, m, y));
  EXPECT_FALSE(Zone_Lookup_Date("10.06.", d, m, y));
}

TEST(CityAtlas, PlaceTextOfEveryQuarterAndNearTheLines) {
  struct TCase {
    const char* lat;  // columns 32-37
    const char* lon;  // columns 38-45
    const char* text;
  };
  const TCase cases[] = {
      {" 55 45", "   37 37", " 37°37’ВД  55°45’СШ"},   // north-east
      {" -3 00", "   -5 00", "  5°00’ЗД   3°00’ЮШ"},   // south-west, one digit
      {"-33 52", "  151 12", "151°12’ВД  33°52’ЮШ"},   // south-east
      {" 40 42", "  -74 00", " 74°00’ЗД  40°42’СШ"},   // north-west
      {" 51 30", "   -0 08", "  0°08’ЗД  51°30’СШ"},   // within 1° west of Greenwich
      {" -0 13", "  -78 31", " 78°31’ЗД   0°13’ЮШ"},   // within 1° south of the equator
      {" -0 20", "    0 30", "  0°30’ВД   0°20’ЮШ"},   // east of Greenwich, south
      {"  0 00", "    0 00", "  0°00’ВД   0°00’СШ"},   // the crossing itself
      {" 64  7", " -122  4", "122° 4’ЗД  64° 7’СШ"},   // minutes written without a zero
  };
  for (const auto& c : cases) {
    const std::string line = Cp(" " + Fit_Field("Город", 30) + c.lat + c.lon);
    std::string text, error;
    ASSERT_TRUE(Make_Place_Text(line, text, &error)) << error;
    EXPECT_EQ(text, c.text) << c.lat << c.lon;
    EXPECT_EQ(Utf8_Length(text), 19u);
  }
}

TEST(CityAtlas, PlaceTextRefusesUnreadableCoordinates) {
  // Degrees of 180 (longitude) and 90 (latitude) have no place-text layout,
  // either sign.
  const char* bad[] = {" 5x 45   37 37", " 55 45   37 3",  " 55 75   37 37", " 55 45  190 00",
                       " 91 00   37 00", " 55 45   -- 37", "",               " 55 45  180 00",
                       " 55 45 -180 00", " 90 00   37 00", "-90 00   37 00", "999 00 99999 00"};
  for (const char* tail : bad) {
    const std::string line = Cp(" " + Fit_Field("Город", 30) + tail);
    std::string text = "unchanged", error;
    EXPECT_FALSE(Make_Place_Text(line, text, &error)) << tail;
    EXPECT_EQ(text, "unchanged");
    EXPECT_FALSE(error.empty());
  }
}

TEST(CityAtlas, ZoneTexts) {
  struct TCase {
    double hours;
    const char* text;
    bool exact;
  };
  const TCase cases[] = {{3, " 3.0", true},    {-5, "-5.0", true},   {5.5, " 5.5", true},
                         {5.75, "5.75", true}, {-3.5, "-3.5", true}, {10, "10.0", true},
                         {-10, "-10.", true},  {0, " 0.0", true},    {-0.0, " 0.0", true},
                         {-9.5, "-9.5", true}, {12.75, "12.8", false}, {-10.5, "-10.", false}};
  for (const auto& c : cases) {
    bool exact = !c.exact;
    EXPECT_EQ(Zone_Text_For(c.hours, &exact), c.text) << c.hours;
    EXPECT_EQ(exact, c.exact) << c.hours;
  }
}

TEST(CityAtlas, NewCityLineLayout) {
  const std::string line = Make_City_Line("Посёлок", 5, 7, true, 123, 4, true);
  EXPECT_EQ(Utf8_Length(line), 45u);
  EXPECT_EQ(line.substr(line.size() - 14), " -5  7 -123  4");
  EXPECT_EQ(Make_City_Line("A", 55, 45, false, 37, 37, false).substr(31), " 55 45   37 37");
  EXPECT_EQ(Make_City_Line("A", 12, 30, true, 9, 0, false).substr(31), "-12 30    9  0");
  EXPECT_EQ(Make_City_Line("A", 0, 13, true, 0, 8, true).substr(31), " -0 13   -0  8");

  const std::string name25 = "Абвгдеёжзийклмнопрстуфхцч";
  const std::string cp = Cp(Make_City_Line(name25, 1, 1, false, 1, 1, false));
  EXPECT_EQ(cp.substr(1, 25), Cp(name25));
  EXPECT_EQ(cp.substr(26, 5), "     ");

  // The line the window adds reads back into the same place, hemispheres
  // included.
  std::string text;
  ASSERT_TRUE(Make_Place_Text(Cp(Make_City_Line("A", 0, 13, true, 0, 8, true)), text));
  EXPECT_EQ(text, "  0° 8’ЗД   0°13’ЮШ");
  ASSERT_TRUE(Make_Place_Text(Cp(Make_City_Line("A", 5, 7, true, 123, 4, true)), text));
  EXPECT_EQ(text, "123° 4’ЗД   5° 7’ЮШ");
}

class AtlasFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath("europa.wdt").toStdString();
  }
  void Write(const std::string& bytes) { ASSERT_TRUE(Write_File_Atomic(path, bytes)); }
  std::string Read() {
    std::string bytes;
    EXPECT_TRUE(Read_File_Bytes(path, bytes));
    return bytes;
  }
  std::size_t Files_In_Folder() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                                                  std::filesystem::directory_iterator()));
  }
  QTemporaryDir dir;
  std::string path;
};

TEST_F(AtlasFile, CountriesCitiesAndTheZoneOfADate) {
  const std::vector<std::string> f = {" 1.0", " 2.0", " 3.0", " 4.0", " 5.0", " 6.0",
                                      " 7.0", " 8.0", " 9.0", "10.0", "5.75"};
  const std::string a = Header("Андорра", f);
  const std::string b = Header("Бельгия", {" 1.0", " 1.0", "bad.", " 1.0"});
  const std::string long_line = Cp(" " + Fit_Field("Брюгге", 30) + " 51 13    3 14" + std::string(50, 'x'));
  Write(a + "\r\n" + Cp(" " + Fit_Field("Андорра-ла-Велья", 30) + " 42 30    1 31") + "\r\n" + b + "\r\n" +
        Cp(" " + Fit_Field("Брюссель", 30) + " 50 51    4 21") + "\r\n" + long_line + "\r\n");
  TAtlas atlas;
  ASSERT_TRUE(Load_Atlas(path, atlas));
  const auto countries = Atlas_Countries(atlas);
  ASSERT_EQ(countries.size(), 2u);
  EXPECT_EQ(countries[0], " " + Fit_Field("Андорра", 29));
  const auto cities = Atlas_Cities(atlas, countries[1]);
  ASSERT_EQ(cities.size(), 2u);
  EXPECT_EQ(cities[0], " " + Fit_Field("Брюссель", 29));

  TAtlasPlace place;
  std::string error;
  ASSERT_EQ(Lookup_Atlas_Place(atlas, 3, countries[0], Atlas_Cities(atlas, countries[0])[0], "10.06.1985",
                               place, &error),
            TPlaceLookup::Found)
      << error;
  EXPECT_EQ(place.place_name, Fit_Field("Андорра-ла-Велья", 25));
  EXPECT_EQ(place.coords, "  1°31’ВД  42°30’СШ");
  EXPECT_EQ(place.zone_field, 6);
  EXPECT_EQ(place.zone_hours, 6.0);
  EXPECT_EQ(place.zone_text, " 6.0");
  ASSERT_EQ(Lookup_Atlas_Place(atlas, 3, countries[0], Atlas_Cities(atlas, countries[0])[0], "01.01.2020",
                               place, &error),
            TPlaceLookup::Found);
  EXPECT_EQ(place.zone_text, "5.75");

  // Belgium's third field does not read; its 1940 date needs it.
  place = {};
  EXPECT_EQ(Lookup_Atlas_Place(atlas, 3, countries[1], cities[0], "01.01.1940", place, &error),
            TPlaceLookup::Bad_Zone_Field);
  EXPECT_TRUE(place.coords.empty());
  EXPECT_EQ(Lookup_Atlas_Place(atlas, 3, countries[1], cities[0], "01.01.1960", place, &error),
            TPlaceLookup::Found);
  EXPECT_EQ(Lookup_Atlas_Place(atlas, 1, countries[1], cities[0], "30.03.1991", place, &error),
            TPlaceLookup::Russia_Before_1991);
  EXPECT_EQ(Lookup_Atlas_Place(atlas, 3, countries[1], " Париж", "", place, &error), TPlaceLookup::Not_Found);
  EXPECT_EQ(Lookup_Atlas_Place(atlas, 3, countries[0], cities[0], "", place, &error), TPlaceLookup::Not_Found);
  EXPECT_EQ(Lookup_Atlas_Place(atlas, 3, countries[1], cities[0], "xx.01.1960", place, &error),
            TPlaceLookup::Bad_Date);
}

TEST_F(AtlasFile, InsertedCityStandsFirstUnderItsCountryAndNothingElseChanges) {
  const std::string a = Header("Андорра", Eleven());
  // A header of dated periods longer than the longest the atlases hold
  // (Lord Howe's, of about 1,700 characters) is kept whole.
  std::vector<std::string> periods = Eleven();
  for (int year = 1925; year < 2038; ++year) periods.push_back(" 01.05." + std::to_string(year) + " 2.0");
  const std::string b = Header("Бельгия", periods);
  ASSERT_EQ(b.size(), 1771u);
  const std::string brussels = Cp(" " + Fit_Field("Брюссель", 30) + " 50 51    4 21");
  const std::string long_line = Cp(" " + Fit_Field("Брюгге", 30) + " 51 13    3 14" + std::string(50, 'x'));
  Write(a + "\r\n" + b + "\r\n" + brussels + "\r\n" + long_line + "\r\n");
  const std::size_t files = Files_In_Folder();

  const std::string new_line = Make_City_Line("Гент", 51, 3, false, 3, 43, false);
  std::string error;
  ASSERT_TRUE(Insert_City_Line(path, 3, " Бельгия", new_line, &error)) << error;
  EXPECT_EQ(Read(), a + "\r\n" + b + "\r\n" + Cp(new_line) + "\r\n" + brussels + "\r\n" + long_line + "\r\n");
  // Into the country whose header is the file's last line (no line end).
  Write(b + "\r\n" + brussels + "\r\n" + a);
  ASSERT_TRUE(Insert_City_Line(path, 3, " " + Fit_Field("Андорра", 29), new_line, &error)) << error;
  EXPECT_EQ(Read(), b + "\r\n" + brussels + "\r\n" + a + "\r\n" + Cp(new_line) + "\r\n");
  // The same header ended by CR LF: still no empty line after the new city.
  Write(b + "\r\n" + brussels + "\r\n" + a + "\r\n");
  ASSERT_TRUE(Insert_City_Line(path, 3, " " + Fit_Field("Андорра", 29), new_line, &error)) << error;
  EXPECT_EQ(Read(), b + "\r\n" + brussels + "\r\n" + a + "\r\n" + Cp(new_line) + "\r\n");
  EXPECT_EQ(Files_In_Folder(), files);

  TAtlas atlas;
  ASSERT_TRUE(Load_Atlas(path, atlas));
  ASSERT_EQ(Atlas_Cities(atlas, " Андорра").size(), 1u);
}

// Lines that do not read are left out of the lists, each with one note
// naming its line; the rest of the file is listed as usual.
TEST_F(AtlasFile, UnreadableLinesAreSkippedWithANoteEach) {
  const std::string ok_fields = " 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0";
  struct TLine {
    std::string bytes;
    bool skipped;  // left out of the lists
    bool noted;    // named in the notes
  };
  const std::vector<TLine> file = {
      {"comment before any country", false, false},
      {Header("Бельгия", {ok_fields}), false, false},
      {Cp(" " + Fit_Field("Брюссель", 30) + " 50 51    4 21"), false, false},
      {Cp(" " + Fit_Field("Гент", 30) + " 51 03  18x 43"), true, true},         // degrees
      {Cp(" " + Fit_Field("Южный полюс", 30) + "-90 00    0 00"), true, true},  // 90 degrees
      {Cp(" " + Fit_Field("Сутки", 30) + " 10 00  180 00"), true, true},        // 180 degrees
      {Cp(" " + Fit_Field("", 30) + " 10 00   10 00"), true, true},             // no name
      {"", true, false},                                                        // empty line
      {" x", true, true},                                                       // cut short
      {std::string(" \x98\xFF\x00\x01", 5), true, true},                      // odd bytes
      {"*", true, true},                                                        // header without a name
      {Cp(" " + Fit_Field("Сирота", 30) + " 10 00   10 00"), false, false},     // city of that header
      {Header("Дания", {" 1.0", " 1.0", "bad."}), true, true},                  // F3 does not read
      {Header("Норвегия", {" 1.0", " 1.0", "-.75"}), true, true},               // F3 needs five characters
      {Cp(" " + Fit_Field("Осло", 30) + " 59 55   10 45"), false, false},
      {Header("Франция", {ok_fields}), false, false},
      {Cp(" " + Fit_Field("Париж", 30) + " 48 52    2 20"), false, false},
  };
  std::string bytes;
  for (const auto& l : file) bytes += l.bytes + "\r\n";
  Write(bytes);

  TAtlas atlas;
  std::string error;
  ASSERT_TRUE(Load_Atlas(path, atlas, &error, 3)) << error;
  ASSERT_EQ(atlas.lines.size(), file.size());
  ASSERT_EQ(atlas.skipped.size(), file.size());
  std::size_t noted = 0;
  for (std::size_t i = 0; i < file.size(); ++i) {
    EXPECT_EQ(atlas.lines[i], file[i].bytes) << i + 1;
    EXPECT_EQ(atlas.skipped[i], file[i].skipped) << "line " << i + 1;
    if (!file[i].noted) continue;
    ASSERT_LT(noted, atlas.skipped_notes.size());
    EXPECT_EQ(atlas.skipped_notes[noted].rfind("строка " + std::to_string(i + 1) + ":", 0), 0u)
        << atlas.skipped_notes[noted];
    ++noted;
  }
  EXPECT_EQ(atlas.skipped_notes.size(), noted);

  const auto countries = Atlas_Countries(atlas);
  ASSERT_EQ(countries.size(), 2u);
  EXPECT_EQ(countries[0], " " + Fit_Field("Бельгия", 29));
  EXPECT_EQ(countries[1], " " + Fit_Field("Франция", 29));
  // The cities under a skipped header do not join the country before it.
  const auto cities = Atlas_Cities(atlas, countries[0]);
  ASSERT_EQ(cities.size(), 1u);
  EXPECT_EQ(cities[0], " " + Fit_Field("Брюссель", 29));
  TAtlasPlace place;
  EXPECT_EQ(Lookup_Atlas_Place(atlas, 3, countries[0], " Гент", "", place, &error), TPlaceLookup::Not_Found);
  EXPECT_EQ(Lookup_Atlas_Place(atlas, 3, countries[1], " Париж", "", place, &error), TPlaceLookup::Found);

  // Read without a region, only the zone fields are not judged.
  ASSERT_TRUE(Load_Atlas(path, atlas));
  EXPECT_EQ(Atlas_Countries(atlas).size(), 4u);
  EXPECT_EQ(atlas.skipped_notes.size(), noted - 2);

  // Adding a city keeps every unreadable line as it was.
  const std::string new_line = Make_City_Line("Лион", 45, 45, false, 4, 50, false);
  ASSERT_TRUE(Insert_City_Line(path, 3, countries[1], new_line, &error)) << error;
  std::string expected;
  for (const auto& l : file) {
    expected += l.bytes + "\r\n";
    if (l.bytes == Header("Франция", {ok_fields})) expected += Cp(new_line) + "\r\n";
  }
  EXPECT_EQ(Read(), expected);
}

// A zone field whose value the 4-character zone text cannot hold is
// refused; -10 fits as "-10.".
TEST_F(AtlasFile, ZoneFieldsThatDoNotFitFourCharactersAreRefused) {
  struct TCase {
    const char* field;
    TPlaceLookup result;
    const char* text;
  };
  const TCase cases[] = {{" -10", TPlaceLookup::Found, "-10."},   {"10.5", TPlaceLookup::Found, "10.5"},
                         {"5.75", TPlaceLookup::Found, "5.75"},   {"-.75", TPlaceLookup::Zone_Too_Wide, ""},
                         {".125", TPlaceLookup::Zone_Too_Wide, ""}, {"-9.5", TPlaceLookup::Found, "-9.5"}};
  for (const auto& c : cases) {
    Write(Header("Остров", {c.field}) + "\r\n" + Cp(" " + Fit_Field("Порт", 30) + " 10 00   10 00") + "\r\n");
    TAtlas atlas;
    ASSERT_TRUE(Load_Atlas(path, atlas));
    TAtlasPlace place;
    place.zone_text = "";
    std::string error;
    EXPECT_EQ(Lookup_Atlas_Place(atlas, 3, " Остров", " Порт", "01.01.1900", place, &error), c.result) << c.field;
    EXPECT_EQ(place.zone_text, c.text) << c.field;
    if (c.result != TPlaceLookup::Found) EXPECT_FALSE(error.empty());
  }
}

TEST_F(AtlasFile, InsertRefusesAndLeavesTheFileAsItWas) {
  const std::string content = Header("Бельгия", Eleven()) + "\r\n";
  Write(content);
  std::string error;
  EXPECT_FALSE(Insert_City_Line(path, 3, " Франция", Make_City_Line("Лион", 45, 45, false, 4, 50, false), &error));
  EXPECT_NE(error.find("Франция"), std::string::npos);
  EXPECT_FALSE(Insert_City_Line(path, 3, " Бельгия", Make_City_Line("日本", 45, 45, false, 4, 50, false), &error));
  EXPECT_EQ(Read(), content);
  // A control character in the name would start a line (or a fake header)
  // of its own.
  const std::string names[] = {"Лион\r\n*Лион", "Лион\n", "Ли\tон", "Ли\x01он", std::string("Ли\0он", 7)};
  for (const std::string& name : names) {
    EXPECT_FALSE(Insert_City_Line(path, 3, " Бельгия", Make_City_Line(name, 45, 45, false, 4, 50, false), &error));
    EXPECT_NE(error.find("управляющий"), std::string::npos) << error;
  }
  EXPECT_EQ(Read(), content);
  // Of two headers with the same entry, the one asked for.
  const std::string twice = Header("Бельгия", Eleven()) + "\r\n" + Header("Бельгия", Eleven(" 2.0")) + "\r\n";
  Write(twice);
  const std::string lyon = Make_City_Line("Лион", 45, 45, false, 4, 50, false);
  ASSERT_TRUE(Insert_City_Line(path, 3, " Бельгия", lyon, &error, 1)) << error;
  EXPECT_EQ(Read(), twice + Cp(lyon) + "\r\n");
  TAtlas atlas;
  ASSERT_TRUE(Load_Atlas(path, atlas));
  EXPECT_TRUE(Atlas_Cities(atlas, " Бельгия", 0).empty());
  EXPECT_EQ(Atlas_Cities(atlas, " Бельгия", 1).size(), 1u);
  EXPECT_FALSE(Insert_City_Line(path, 3, " Бельгия", lyon, &error, 2));
  // The occurrence counts the headers the region's list shows: a first header
  // that does not read there is not counted.
  const std::string hidden = Header("Бельгия", {" 1.0", " 1.0", "bad."}) + "\r\n";
  const std::string shown = Header("Бельгия", Eleven(" 2.0")) + "\r\n";
  Write(hidden + shown);
  ASSERT_TRUE(Insert_City_Line(path, 3, " Бельгия", lyon, &error, 0)) << error;
  EXPECT_EQ(Read(), hidden + shown + Cp(lyon) + "\r\n");
  EXPECT_FALSE(Insert_City_Line(path, 3, " Бельгия", lyon, &error, 1));
  Write(twice);
  // Not while another program is changing the atlas.
  const std::string held = Read();
  TFileLock other;
  ASSERT_TRUE(Lock_File(path, other));
  EXPECT_FALSE(Insert_City_Line(path, 3, " Бельгия", lyon, &error));
  EXPECT_NE(error.find("другая программа"), std::string::npos) << error;
  EXPECT_EQ(Read(), held);
  other.Release();
  EXPECT_FALSE(Insert_City_Line(dir.filePath("missing.wdt").toStdString(), 3, " Бельгия",
                                Make_City_Line("Лион", 45, 45, false, 4, 50, false), &error));
  EXPECT_EQ(Files_In_Folder(), 1u);
}

// The later periods after the last zone field: the region's reader takes
// them after F7 (Russia) or F11, each with its first day and its offset read
// from their own columns; a reader of the fields alone sees the same fields,
// and a group that does not read makes the header unreadable.
TEST(CityAtlas, LaterPeriodsAfterTheLastField) {
  const std::vector<std::string> eleven(11, " 2.0");
  const std::vector<std::string> seven(7, " 4.0");
  auto with = [](std::vector<std::string> fields, std::initializer_list<const char*> later) {
    for (const char* g : later) fields.push_back(g);
    return fields;
  };
  struct TPeriod {
    int day, month, year;
    double hours;
  };
  struct Case {
    int region;
    std::vector<std::string> fields;
    bool reads;
    std::vector<TPeriod> periods;
    const char* error = "";  // part of the message when the header does not read
  };
  const Case cases[] = {
      {3, eleven, true, {}},
      {3, with(eleven, {" 07.09.2016 3.0"}), true, {{7, 9, 2016, 3.0}}},
      {3, with(eleven, {" 15.08.2015 8.5", " 05.05.2018 9.0"}), true, {{15, 8, 2015, 8.5}, {5, 5, 2018, 9.0}}},
      {3, with(eleven, {" 31.12.201113.0"}), true, {{31, 12, 2011, 13.0}}},
      {3, with(eleven, {" 01.05.2016-4.0", " 30.12.2017-3.5"}), true, {{1, 5, 2016, -4.0}, {30, 12, 2017, -3.5}}},
      {3, with(eleven, {" 27.03.2011-10.", " 29.12.201114.0"}), true, {{27, 3, 2011, -10.0}, {29, 12, 2011, 14.0}}},
      {3, with(eleven, {" 13.06.20195.75"}), true, {{13, 6, 2019, 5.75}}},
      {kRussiaRegion, with(seven, {" 26.10.2014 3.0"}), true, {{26, 10, 2014, 3.0}}},
      {kRussiaRegion, with(seven, {" 26.10.201410.0", " 24.04.201611.0"}), true,
       {{26, 10, 2014, 10.0}, {24, 4, 2016, 11.0}}},
      {kRussiaRegion, with(seven, {" 27.03.2011-2.0"}), true, {{27, 3, 2011, -2.0}}},
      // Within the periods of the fields, from the first day a field stands for.
      {3, with(eleven, {" 01.05.1924 1.5", " 01.03.1957 4.0", " 26.03.2011 5.0"}), true,
       {{1, 5, 1924, 1.5}, {1, 3, 1957, 4.0}, {26, 3, 2011, 5.0}}},
      {kRussiaRegion, with(seven, {" 31.03.1991 2.0", " 20.10.1991 4.0"}), true,
       {{31, 3, 1991, 2.0}, {20, 10, 1991, 4.0}}},
      // Five characters of offset where four cannot hold it, told apart by
      // the character after the fourth: the end of the header or a blank
      // ends a four-character group.
      {3, with(eleven, {" 01.05.1924-10.5"}), true, {{1, 5, 1924, -10.5}}},
      {3, with(eleven, {" 01.05.1924-10.5", " 16.06.1930-10.5", " 08.06.1947 -10"}), true,
       {{1, 5, 1924, -10.5}, {16, 6, 1930, -10.5}, {8, 6, 1947, -10.0}}},
      {3, with(eleven, {" 01.05.1924 -10", " 01.10.193010.67", " 01.01.1940 9.5", " 01.01.1950-11.3"}), true,
       {{1, 5, 1924, -10.0}, {1, 10, 1930, 10.67}, {1, 1, 1940, 9.5}, {1, 1, 1950, -11.3}}},
      {3, with(eleven, {" 01.05.1924-3.75", " 01.05.1975-3.0"}), true, {{1, 5, 1924, -3.75}, {1, 5, 1975, -3.0}}},
      {3, with(eleven, {" 01.01.1950 12.3", " 01.01.1960-0.73"}), true, {{1, 1, 1950, 12.3}, {1, 1, 1960, -0.73}}},
      {kRussiaRegion, with(seven, {" 31.03.1991 2.0", " 01.06.199210.25", " 01.06.1993 3.0"}), true,
       {{31, 3, 1991, 2.0}, {1, 6, 1992, 10.25}, {1, 6, 1993, 3.0}}},
      {3, with(eleven, {" 01.05.1930-10.5", " 01.05.1925-10.5"}), false, {}, "не по порядку"},
      {3, with(eleven, {" 01.05.1930 -10", " 01.05.1930-10.5"}), false, {}, "не по порядку"},
      {3, with(eleven, {" 30.04.1924-10.5"}), false, {}, "раньше 01.05.1924"},
      {kRussiaRegion, with(seven, {" 30.03.199110.25"}), false, {}, "раньше 31.03.1991"},
      {3, with(eleven, {" 31.02.1935-10.5"}), false, {}, "несуществующий"},
      {3, with(eleven, {" 01.05.1924-1x.5"}), false, {}, "не читается"},
      {3, with(eleven, {" 01.05.1924-10.."}), false, {}, "не читается"},
      {3, with(eleven, {" 01.05.19241e+01"}), false, {}, "не читается"},
      {3, with(eleven, {" 01.05.1924-10.5", "X"}), false, {}, "не читается"},
      {3, with(eleven, {" 01.05.1924 -10 5"}), false, {}, "не читается"},
      {3, with(eleven, {" 07.09.2016 3.0X"}), false, {}, "не читается"},
      {3, with(eleven, {" 07.09.2016 3.0", "X 01.01.2017 4.0"}), false, {}, "не читается"},
      {3, with(eleven, {" 31.02.2016 3.0"}), false, {}, "несуществующий"},
      {3, with(eleven, {" 07.09.2016 3.0", " 01.01.2016 2.0"}), false, {}, "не по порядку"},
      {3, with(eleven, {" 07.09.2016 3.0", " 07.09.2016 2.0"}), false, {}, "не по порядку"},
      // Before the first day a field stands for.
      {3, with(eleven, {" 30.04.1924 5.0"}), false, {}, "раньше 01.05.1924"},
      {3, with(eleven, {" 01.01.0999 5.0"}), false, {}, "раньше 01.05.1924"},
      {kRussiaRegion, with(seven, {" 30.03.1991 5.0"}), false, {}, "раньше 31.03.1991"},
      {3, with(eleven, {" 07-09-2016 3.0"}), false, {}, "не читается"},
      {3, with(eleven, {" 07.09.2016 x.0"}), false, {}, "не читается"},
      {3, with(eleven, {" 07.09.2016"}), false, {}, "не читается"},
      {3, with(eleven, {"07.09.2016  3.0"}), false, {}, "не читается"},
  };
  for (const auto& c : cases) {
    const std::string line = Header("Страна", c.fields);
    std::vector<TLaterPeriod> later;
    std::string error;
    EXPECT_EQ(Read_Later_Periods(line, c.region, later, &error), c.reads) << Cp1251_To_Utf8(line);
    if (c.reads) {
      ASSERT_EQ(later.size(), c.periods.size()) << Cp1251_To_Utf8(line);
      for (std::size_t k = 0; k < later.size(); ++k) {
        const TPeriod& p = c.periods[k];
        EXPECT_EQ(later[k].julian_day, Input_Date_To_JD(p.year, p.month, p.day)) << Cp1251_To_Utf8(line) << " " << k;
        EXPECT_EQ(later[k].hours, p.hours) << Cp1251_To_Utf8(line) << " " << k;
      }
    } else {
      EXPECT_NE(error.find("поздний период"), std::string::npos) << error;
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The header keeps its fields for a reader of the fields alone, and the
    // region's reader lists the country only when the whole header reads.
    const TZoneFields f = Read_Zone_Fields(line);
    EXPECT_TRUE(f.readable[c.region == kRussiaRegion ? 7 : 11]);
    const std::string file = line + "\r\n" + Cp(" Город                          55 45   37 37") + "\r\n";
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.wdt").toStdString();
    ASSERT_TRUE(Write_File_Atomic(path, file));
    TAtlas atlas;
    ASSERT_TRUE(Load_Atlas(path, atlas, nullptr, c.region));
    EXPECT_EQ(Atlas_Countries(atlas).size(), c.reads ? 1u : 0u) << Cp1251_To_Utf8(line);
  }
}

// A period begins on its day at 0h: the day before keeps the last field or
// the period before.
TEST(CityAtlas, LaterPeriodChosenByTheBirthDate) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("a.wdt").toStdString();
  std::vector<std::string> fields(11, " 9.0");
  fields.push_back(" 15.08.2015 8.5");
  fields.push_back(" 05.05.2018 9.0");
  ASSERT_TRUE(Write_File_Atomic(path, Header("Корея", fields) + "\r\n" +
                                          Cp(" Пхеньян                        39 02  125 45") + "\r\n"));
  TAtlas atlas;
  ASSERT_TRUE(Load_Atlas(path, atlas, nullptr, 7));
  const struct {
    const char* date;
    double hours;
    int later;
  } cases[] = {{"14.08.2015", 9.0, 0}, {"15.08.2015", 8.5, 1}, {"04.05.2018", 8.5, 1},
               {"05.05.2018", 9.0, 2}, {"01.01.2030", 9.0, 2}, {"28.03.2011", 9.0, 0}};
  for (const auto& c : cases) {
    TAtlasPlace place;
    std::string error;
    ASSERT_EQ(Lookup_Atlas_Place(atlas, 7, " Корея", " Пхеньян", c.date, place, &error), TPlaceLookup::Found)
        << error;
    EXPECT_DOUBLE_EQ(place.zone_hours, c.hours) << c.date;
    EXPECT_EQ(place.later_period, c.later) << c.date;
    EXPECT_EQ(place.zone_field, 11) << c.date;
  }
}

// The nearest zone the 4-character text holds: hundredths where they fit,
// else tenths, else whole hours; of two as near, the one nearer to zero.
TEST(CityAtlas, NearestZoneTheTextHolds) {
  const struct {
    double hours, nearest;
    const char* text;
  } cases[] = {{-10.5, -10.0, "-10."}, {-11.5, -11.0, "-11."}, {-11.3, -11.0, "-11."}, {-10.8, -11.0, "-11."},
               {-10.67, -11.0, "-11."}, {10.67, 10.7, "10.7"}, {12.33, 12.3, "12.3"}, {-3.75, -3.7, "-3.7"},
               {-0.73, -0.7, "-0.7"},  {5.75, 5.75, "5.75"},  {-9.5, -9.5, "-9.5"},  {3.0, 3.0, " 3.0"},
               {-12.5, -12.0, "-12."}, {10.25, 10.2, "10.2"}};
  for (const auto& c : cases) {
    std::string text;
    EXPECT_DOUBLE_EQ(Nearest_Zone(c.hours, &text), c.nearest) << c.hours;
    EXPECT_EQ(text, c.text) << c.hours;
  }
}

// A dated period whose offset the zone text cannot hold: the lookup gives
// the offset of the day as written and fills the nearest zone the text
// holds; the correction moves the birth time so that the moment stays
// (UT = local - zone). The header's other dates are as before.
TEST(CityAtlas, FiveCharacterOffsetFillsTheNearestZoneAndTheCorrection) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("a.wdt").toStdString();
  std::vector<std::string> honolulu = Eleven(" -10");
  for (const char* g : {" 01.05.1924-10.5", " 16.06.1930-10.5", " 09.02.1931-10.5", " 08.06.1947 -10"})
    honolulu.push_back(g);
  std::vector<std::string> islands = Eleven(" -11");
  for (const char* g : {" 01.01.1957-11.3", " 01.07.1964 -11", " 01.01.1970-10.8", " 01.01.197510.67",
                        " 01.01.1980-3.75", " 01.05.1981 5.75"})
    islands.push_back(g);
  const std::string city = Cp(" Город                          21 18 -157 51");
  ASSERT_TRUE(Write_File_Atomic(path, Header("Гонолулу", honolulu) + "\r\n" + city + "\r\n" +
                                          Header("Острова", islands) + "\r\n" + city + "\r\n"));
  TAtlas atlas;
  ASSERT_TRUE(Load_Atlas(path, atlas, nullptr, 4));
  ASSERT_TRUE(atlas.skipped_notes.empty()) << atlas.skipped_notes.front();
  const struct {
    const char* country;
    const char* date;
    double day_hours, zone_hours;
    const char* zone_text;
    int later_minutes;
  } cases[] = {
      {" Гонолулу", "01.06.1935", -10.5, -10.0, "-10.", 30}, {" Гонолулу", "01.05.1924", -10.5, -10.0, "-10.", 30},
      {" Гонолулу", "15.06.1930", -10.5, -10.0, "-10.", 30}, {" Гонолулу", "07.06.1947", -10.5, -10.0, "-10.", 30},
      {" Гонолулу", "30.04.1924", -10.0, -10.0, "-10.", 0},  {" Гонолулу", "08.06.1947", -10.0, -10.0, "-10.", 0},
      {" Гонолулу", "01.06.1950", -10.0, -10.0, "-10.", 0},  {" Гонолулу", "01.06.2000", -10.0, -10.0, "-10.", 0},
      {" Острова", "01.06.1960", -11.3, -11.0, "-11.", 18},  {" Острова", "01.06.1965", -11.0, -11.0, "-11.", 0},
      {" Острова", "01.06.1972", -10.8, -11.0, "-11.", -12}, {" Острова", "01.06.1977", 10.67, 10.7, "10.7", 2},
      {" Острова", "01.06.1980", -3.75, -3.7, "-3.7", 3},    {" Острова", "01.06.1981", 5.75, 5.75, "5.75", 0},
      {" Острова", "01.06.1956", -11.0, -11.0, "-11.", 0},   {" Острова", "01.06.1990", -11.0, -11.0, "-11.", 0},
  };
  for (const auto& c : cases) {
    TAtlasPlace place;
    std::string error;
    ASSERT_EQ(Lookup_Atlas_Place(atlas, 4, c.country, " Город", c.date, place, &error), TPlaceLookup::Found)
        << c.country << c.date << ": " << error;
    EXPECT_EQ(place.day_hours, c.day_hours) << c.country << c.date;
    EXPECT_DOUBLE_EQ(place.zone_hours, c.zone_hours) << c.country << c.date;
    EXPECT_EQ(place.zone_text, c.zone_text) << c.country << c.date;
    EXPECT_EQ(Birth_Time_Correction_Minutes(place), c.later_minutes) << c.country << c.date;
    // The day's offset as the place window's rule gives it, to the digit.
    std::vector<TLaterPeriod> later;
    const std::string& header = atlas.lines[static_cast<std::size_t>(Find_Country_Line(atlas, c.country))];
    ASSERT_TRUE(Read_Later_Periods(header, 4, later));
    int d = 0, m = 0, y = 0;
    ASSERT_TRUE(Zone_Lookup_Date(c.date, d, m, y));
    EXPECT_EQ(Zone_On_Date(Read_Zone_Fields(header), later, 4, Input_Date_To_JD(y, m, d)).hours, c.day_hours)
        << c.country << c.date;
  }
}

// A city looked up as the place window does, in an atlas file read for the
// region; a line the reader leaves out or a failed lookup fails the test.
TAtlasPlace Look_Up(const std::string& path, int region, std::string_view country, std::string_view city,
                    std::string_view date) {
  TAtlas atlas;
  std::string error;
  TAtlasPlace place;
  if (!Load_Atlas(path, atlas, &error, region)) {
    ADD_FAILURE() << error;
  } else if (!atlas.skipped_notes.empty()) {
    ADD_FAILURE() << atlas.skipped_notes.front();
  } else if (Lookup_Atlas_Place(atlas, region, country, city, date, place, &error) != TPlaceLookup::Found) {
    ADD_FAILURE() << city << " " << date << ": " << error;
  }
  return place;
}

// A date takes its zone field from the first day of the field's period, or
// a dated period that began on or after that day and by the date; a period
// dated on a field's own first day holds over that field.
TEST(CityAtlas, DatedPeriodOrFieldWhicheverBeganLast) {
  QTemporaryDir dir;
  const std::string path = dir.filePath("a.wdt").toStdString();
  const std::vector<std::string> fields = {" 1.0", " 2.0", " 3.0", " 4.0", " 5.0", " 6.0",
                                           " 7.0", " 8.0", " 9.0", "10.0", "11.0",
                                           " 01.05.1924 0.5", " 01.03.1957 4.5", " 01.04.1981 5.5",
                                           " 31.03.1991 9.5", " 27.03.201111.5"};
  const std::vector<std::string> russia = {" 1.0", " 2.0", " 3.0", " 4.0", " 5.0", " 6.0", " 7.0",
                                           " 20.10.1991 1.5", " 25.05.1993 3.5"};
  const std::string city = Cp(" Город                          40 24   49 53");
  const std::string russia_path = dir.filePath("r.wdt").toStdString();
  ASSERT_TRUE(Write_File_Atomic(path, Header("Страна", fields) + "\r\n" + city + "\r\n"));
  ASSERT_TRUE(Write_File_Atomic(russia_path, Header("Россия", russia) + "\r\n" + city + "\r\n"));
  const struct {
    int region;
    const char* country;
    const char* date;
    double hours;
    int field, later;
  } cases[] = {
      {2, " Страна", "30.04.1924", 1.0, 1, 0},  {2, " Страна", "01.05.1924", 0.5, 1, 1},
      {2, " Страна", "15.06.1930", 0.5, 1, 1},  {2, " Страна", "16.06.1930", 2.0, 2, 0},
      {2, " Страна", "01.12.1956", 4.0, 4, 0},  {2, " Страна", "28.02.1957", 4.0, 4, 0},
      {2, " Страна", "01.03.1957", 4.5, 4, 2},  {2, " Страна", "31.03.1981", 4.5, 4, 2},
      {2, " Страна", "01.04.1981", 5.5, 5, 3},  {2, " Страна", "31.03.1982", 5.5, 5, 3},
      {2, " Страна", "01.04.1982", 6.0, 6, 0},  {2, " Страна", "30.03.1991", 9.0, 9, 0},
      {2, " Страна", "31.03.1991", 9.5, 9, 4},  {2, " Страна", "19.01.1992", 10.0, 10, 0},
      {2, " Страна", "", 10.0, 10, 0},          {2, " Страна", "26.03.2011", 10.0, 10, 0},
      {2, " Страна", "27.03.2011", 11.5, 11, 5}, {2, " Страна", "01.01.2030", 11.5, 11, 5},
      {1, " Россия", "31.03.1991", 1.0, 1, 0},  {1, " Россия", "20.10.1991", 1.5, 1, 1},
      {1, " Россия", "19.01.1992", 2.0, 2, 0},  {1, " Россия", "24.05.1993", 3.0, 3, 0},
      {1, " Россия", "25.05.1993", 3.5, 3, 2},  {1, " Россия", "28.05.1993", 4.0, 4, 0},
      {1, " Россия", "", 4.0, 4, 0},
  };
  for (const auto& c : cases) {
    const TAtlasPlace place = Look_Up(c.region == 1 ? russia_path : path, c.region, c.country, " Город", c.date);
    EXPECT_DOUBLE_EQ(place.zone_hours, c.hours) << c.country << c.date;
    EXPECT_EQ(place.zone_text, Zone_Text_For(c.hours)) << c.country << c.date;
    EXPECT_EQ(place.zone_field, c.field) << c.country << c.date;
    EXPECT_EQ(place.later_period, c.later) << c.country << c.date;
  }
  // Russia before 31.03.1991 still gives the message, whatever the periods.
  TAtlas atlas;
  ASSERT_TRUE(Load_Atlas(russia_path, atlas, nullptr, 1));
  TAtlasPlace place;
  std::string error;
  EXPECT_EQ(Lookup_Atlas_Place(atlas, 1, " Россия", " Город", "30.03.1991", place, &error),
            TPlaceLookup::Russia_Before_1991);
}

// The atlases shipped in data/System: every header gives the zone fields its
// region reads, and every city line gives a place text.
TEST(ShippedAtlases, EveryCountryAndCityReads) {
  const std::string folder = std::string(ORVALIS_SOURCE_DIR) + "/data/System";
  if (!File_Exists(Join_Path(folder, "europa.wdt"))) GTEST_SKIP() << "no atlases in " << folder;
  for (int region = 1; region <= kRegionCount; ++region) {
    TAtlas atlas;
    std::string error;
    ASSERT_TRUE(Load_Atlas(Join_Path(folder, Atlas_File_Names[region]), atlas, &error)) << error;
    const int fields = region == kRussiaRegion ? 7 : 11;
    std::size_t countries = 0, cities = 0;
    for (const auto& line : atlas.lines) {
      if (line.empty()) continue;
      if (line[0] == '*') {
        ++countries;
        const TZoneFields f = Read_Zone_Fields(line);
        for (int k = 1; k <= fields; ++k) {
          EXPECT_TRUE(f.readable[k]) << Atlas_File_Names[region] << ": " << Cp1251_To_Utf8(line) << " F" << k;
          EXPECT_GE(f.hours[k], -12.0);
          EXPECT_LE(f.hours[k], 14.0);
        }
      } else {
        ++cities;
        std::string text;
        EXPECT_TRUE(Make_Place_Text(line, text, &error)) << Atlas_File_Names[region] << ": " << error;
        EXPECT_LE(line.size(), 80u);
      }
    }
    EXPECT_GT(countries, 0u) << Atlas_File_Names[region];
    EXPECT_GT(cities, 0u) << Atlas_File_Names[region];
  }
}

// The standard offset of a zone of the time-zone database at noon UT of a
// date, as the C library reads the database (summer time of one hour taken
// off; the zones below have no other).
double Database_Standard_Offset(const char* zone, int year, int month, int day) {
  const std::string saved = std::getenv("TZ") ? std::getenv("TZ") : "";
  const bool had = std::getenv("TZ") != nullptr;
  setenv("TZ", (std::string(":") + zone).c_str(), 1);
  tzset();
  std::tm noon{};
  noon.tm_year = year - 1900;
  noon.tm_mon = month - 1;
  noon.tm_mday = day;
  noon.tm_hour = 12;
  const std::time_t t = timegm(&noon);
  std::tm local{};
  localtime_r(&t, &local);
  const double hours = (local.tm_gmtoff - (local.tm_isdst > 0 ? 3600 : 0)) / 3600.0;
  if (had) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  return hours;
}

// The shipped atlases give each place the standard offset the time-zone
// database has for it, before and after the changes since 2011 (Russia 2014
// and 2016, Turkey, Venezuela, Kazakhstan, North Korea, Samoa).
TEST(ShippedAtlases, ZonesAfter2011AgreeWithTheTimeZoneDatabase) {
  const std::string folder = std::string(ORVALIS_SOURCE_DIR) + "/data/System";
  if (!File_Exists(Join_Path(folder, "europa.wdt"))) GTEST_SKIP() << "no atlases in " << folder;
  if (!File_Exists("/usr/share/zoneinfo/Europe/Moscow")) GTEST_SKIP() << "no time-zone database";
  const struct {
    int region;
    const char* city;
    const char* zone;
    int year, month, day;
  } cases[] = {
      {1, " Москва", "Europe/Moscow", 2013, 6, 1},       {1, " Москва", "Europe/Moscow", 2014, 10, 25},
      {1, " Москва", "Europe/Moscow", 2014, 10, 26},     {1, " Москва", "Europe/Moscow", 2015, 6, 1},
      {1, " Москва", "Europe/Moscow", 2020, 3, 15},      {1, " Москва", "Europe/Moscow", 2026, 1, 10},
      {1, " Калининград", "Europe/Kaliningrad", 2013, 1, 1},
      {1, " Калининград", "Europe/Kaliningrad", 2015, 7, 1},
      {1, " Самара", "Europe/Samara", 2010, 6, 1},       {1, " Самара", "Europe/Samara", 2016, 6, 1},
      {1, " Волгоград", "Europe/Volgograd", 2019, 6, 1}, {1, " Волгоград", "Europe/Volgograd", 2021, 6, 1},
      {1, " Новосибирск", "Asia/Novosibirsk", 2015, 1, 1},
      {1, " Новосибирск", "Asia/Novosibirsk", 2017, 1, 1},
      {1, " Владивосток", "Asia/Vladivostok", 2013, 1, 1},
      {1, " Владивосток", "Asia/Vladivostok", 2016, 1, 1},
      {2, " Москва", "Europe/Moscow", 2015, 6, 1},       {2, " Алма-Ата", "Asia/Almaty", 2023, 6, 1},
      {2, " Алма-Ата", "Asia/Almaty", 2025, 6, 1},       {3, " Стамбул", "Europe/Istanbul", 2015, 1, 10},
      {3, " Стамбул", "Europe/Istanbul", 2017, 1, 10},   {5, " Каракас", "America/Caracas", 2015, 6, 1},
      {5, " Каракас", "America/Caracas", 2017, 6, 1},    {7, " Пхеньян", "Asia/Pyongyang", 2016, 6, 1},
      {7, " Пхеньян", "Asia/Pyongyang", 2019, 6, 1},     {8, " Апиа", "Pacific/Apia", 2011, 6, 1},
      {8, " Апиа", "Pacific/Apia", 2012, 6, 1},          {8, " Сидней", "Australia/Sydney", 2020, 6, 1},
      {4, " Нью-Йорк", "America/New_York", 2020, 6, 1},
  };
  for (const auto& c : cases) {
    TAtlas atlas;
    std::string error;
    ASSERT_TRUE(Load_Atlas(Join_Path(folder, Atlas_File_Names[c.region]), atlas, &error, c.region)) << error;
    char date[16];
    std::snprintf(date, sizeof date, "%02d.%02d.%04d", c.day, c.month, c.year);
    bool found = false;
    for (const auto& country : Atlas_Countries(atlas)) {
      for (const auto& city : Atlas_Cities(atlas, country)) {
        if (city.rfind(c.city, 0) != 0 || city.find_first_not_of(' ', std::string_view(c.city).size()) !=
                                              std::string::npos) {
          continue;
        }
        TAtlasPlace place;
        ASSERT_EQ(Lookup_Atlas_Place(atlas, c.region, country, city, date, place, &error), TPlaceLookup::Found)
            << error;
        EXPECT_DOUBLE_EQ(place.zone_hours, Database_Standard_Offset(c.zone, c.year, c.month, c.day))
            << c.city << " " << date << " (" << Atlas_File_Names[c.region] << ")";
        found = true;
      }
    }
    EXPECT_TRUE(found) << c.city << " in " << Atlas_File_Names[c.region];
  }
}

// The offsets a user enters for births the atlases once gave an hour wrong:
// a change of the zone within a field's period, the negative summer times
// the database gives Ireland's winters and the German summer time in the
// occupied USSR, Inuvik's summer time of two hours.
TEST(ShippedAtlases, ZonesTheClocksKeptWithinThePeriods) {
  const std::string folder = std::string(ORVALIS_SOURCE_DIR) + "/data/System";
  if (!File_Exists(Join_Path(folder, "europa.wdt"))) GTEST_SKIP() << "no atlases in " << folder;
  const struct {
    int region;
    const char* country;
    const char* city;
    const char* date;
    const char* zone_text;
  } cases[] = {
      {2, " Азербайджан", " Баку", "01.06.1970", " 4.0"},   {2, " Азербайджан", " Баку", "01.06.2000", " 4.0"},
      {2, " Беларусь", " Минск", "01.06.1991", " 2.0"},     {2, " Грузия", " Тбилиси", "01.06.2000", " 4.0"},
      {3, " Ирландия", " Дублин", "15.01.2000", " 0.0"},    {2, " Украина (Киев)", " Киев", "01.06.1935", " 3.0"},
      {2, " Украина (Киев)", " Киев", "01.06.1942", " 1.0"}, {4, " Канада (Инувик)", " Инувик", "01.06.1980", "-7.0"},
  };
  for (const auto& c : cases) {
    const std::string path = Join_Path(folder, Atlas_File_Names[c.region]);
    EXPECT_EQ(Look_Up(path, c.region, c.country, c.city, c.date).zone_text, c.zone_text) << c.city << " " << c.date;
  }
}

}  // namespace
