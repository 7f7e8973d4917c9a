// The globals unit: the record types of the chart computation, the working
// state of one program (person slots, chart slots, settings values, folder
// strings, window flags) and the constant name tables shared by every program.
//
// Index conventions:
//  - a chart (TChartPoints) is indexed by entry 0..52; the point number of
//    entry e is e + 1 (entries 0..29 the point types 1..30, 30 the Vertex,
//    31..42 the cusps 1..12, 43 the "Точка жизни");
//  - tables that the system numbers from 1 (cusps, signs, lots, settings
//    values 1..N) are arrays of N + 1 elements whose element 0 is not used;
//  - texts are UTF-8 std::string; glyph characters are kept as their byte in
//    code page 1251 (the glyph font sits on those code points), see
//    Glyph_Text().
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// ---------------------------------------------------------------------------
// Record types

// Widths (in characters) of the fixed-capacity texts of a person record.
inline constexpr int kPersonNameWidth = 35;
inline constexpr int kDateTextWidth = 10;
inline constexpr int kTimeTextWidth = 8;
inline constexpr int kZoneTextWidth = 4;
inline constexpr int kCoordsWidth = 19;
inline constexpr int kSexWidth = 1;
inline constexpr int kSeasonFlagWidth = 1;
inline constexpr int kPlaceNameWidth = 25;
inline constexpr int kNoteWidth = 250;
inline constexpr int kSpare10Width = 10;

// Season flags of a person record (UTF-8).
inline constexpr std::string_view kSummerFlag = "Л";    // CP1251 0xCB: summer time, one hour added
inline constexpr std::string_view kStandardFlag = "З";  // CP1251 0xC7: standard time

// One person or chart moment.
struct TInData {
  std::string InfoText;     // carried and copied, never read by the core
  std::string PersonName;   // up to 35
  std::string DateText;     // local date DD.MM.YYYY
  std::string TimeText;     // local time HH:MM:SS
  std::string ZoneText;     // zone hours as text, east positive, '.' decimal
  std::string Coords;       // the 19-character place text
  std::string Sex;          // "M" or "F"
  std::string SeasonFlag;   // kSummerFlag or kStandardFlag
  std::string PlaceName;    // up to 25
  std::string Note;         // up to 250
  std::string Spare10;      // carried from the person line
  std::int32_t LocalDay = 0, LocalMonth = 0, LocalYear = 0;
  std::int32_t LocalHour = 0, LocalMinute = 0, LocalSecond = 0;
  std::int32_t UtDay = 0, UtMonth = 0, UtYear = 0;
  std::int32_t UtHour = 0, UtMinute = 0, UtSecond = 0;
  std::string DateText2;    // a second date text DD.MM.YYYY
  std::string TimeText2;    // a second time text HH:MM:SS
  double ZoneHours = 0.0;
  double DayNumber = 0.0;   // UT day number (Julian day - 2415020)
};

// Declination value meaning "not available".
inline constexpr double kNoDeclination = 99.0;

// One chart entry.
struct TChartPoint {
  double Longitude = 0.0;    // ecliptic longitude, degrees 0..360
  double Declination = 0.0;  // degrees; kNoDeclination = not available
  double Spare1 = 0.0;       // never set by the core
  double Spare2 = 0.0;       // never set by the core
  double Speed = 0.0;        // degrees per day, negative = retrograde
  std::int32_t House = 0;    // 1..12
  std::int32_t LonDeg = 0;   // whole degrees 0..359
  std::int32_t LonMin = 0;
  std::int32_t LonSec = 0;
  std::int32_t Sign = 0;     // 1..12
  std::int32_t SignDeg = 0;  // 0..29
  std::int32_t SignDeg1 = 0; // 1..30
  std::int32_t AspectScore = 0;  // favourable minus tense aspects, see Aspect_Scores
  // True when the ephemeris could not give this point (missing data file,
  // date outside the files); its longitude then means nothing.
  bool Unavailable = false;
};

inline constexpr int kChartEntries = 53;
inline constexpr int kVertexEntry = 30;
inline constexpr int kFirstCuspEntry = 31;  // cusp k is entry 30 + k
inline constexpr int kLifePointEntry = 43;
using TChartPoints = std::array<TChartPoint, kChartEntries>;

// Cusps 1..12 in degrees; element 0 not used.
using TCusps = std::array<double, 13>;

inline constexpr std::uint32_t kNoAspect = 255;
inline constexpr std::uint32_t kPhaseApplying = 0;
inline constexpr std::uint32_t kPhaseExact = 2;  // exact or undetermined
inline constexpr std::uint32_t kPhaseSeparating = 3;

struct TAspectCell {
  std::uint32_t AspectIndex = kNoAspect;  // aspect code (angle in whole degrees) or 255
  std::uint32_t Phase = kPhaseExact;
};

// 44 x 44 cells by chart entry (row, column); starts as "no aspect".
inline constexpr int kMatrixSize = 44;
using TAspectMatrix = std::array<std::array<TAspectCell, kMatrixSize>, kMatrixSize>;

// One row of the fixed-star table: texts of columns 1..9 (element 0 not used).
using TStarRow = std::array<std::string, 10>;
// Rows 1..80 (element 0 not used).
inline constexpr int kStarRows = 80;
using TStarTable = std::array<TStarRow, kStarRows + 1>;

// House numbers of chart entries 0..43.
using THouseNumbers = std::array<std::int32_t, 44>;
// Per cusp 1..12 (element 0 not used): sign of the cusp, ruling point type.
using TCuspSigns = std::array<std::uint8_t, 13>;
using THouseRulers = std::array<std::uint8_t, 13>;
// Lots 1..29 (element 0 not used).
inline constexpr int kLotCount = 29;
// One lot: its longitude, and whether it was cast at all (a lot whose
// formula needs a cusp of a chart without houses, or a point the ephemeris
// could not give, is not; its longitude then means nothing). A lot is not
// cast until the lots of its chart are computed.
struct TLot {
  double Longitude = 0.0;
  bool Unavailable = true;
  friend bool operator==(const TLot&, const TLot&) = default;
};
using TLots = std::array<TLot, kLotCount + 1>;
// Lot aspects: [lot 1..29][entry 0..43] = aspect code or 255 (row 0 not used).
using TLotAspects = std::array<std::array<std::uint8_t, 44>, kLotCount + 1>;
// House strength: [row 0..19][house - 1]; rows 0..15 the criteria, row 16
// the total. Kept as 32-bit so that a total is never cut to a byte.
using THouseScores = std::array<std::array<std::int32_t, 12>, 20>;

// ---------------------------------------------------------------------------
// Settings values of a chart program (its settings file), with the sets the
// reader derives from them. All start at zero.
struct TChartSettings {
  std::int32_t House_System = 0;      // 0..28
  std::int32_t Chart_Style = 0;       // 0..3
  std::int32_t Syn_Chart_Style = 0;   // 0..5
  std::int32_t Comp_Chart_Style = 0;  // 0..7
  std::int32_t Aspect_Group = 0;      // 0 all, 1 applying, 2 separating
  std::int32_t Precession = 0;
  std::array<std::int32_t, 5> Aspect_Kinds{};     // 1..4
  std::array<std::int32_t, 89> Shown_Points{};    // 1..88
  std::array<std::int32_t, 19> Interp_Options{};  // 1..18
  double Last_House_Degree = 0.0;
  double Last_House_Degree_2 = 0.0;
  std::array<std::int32_t, 5> Aspect_Colours{};   // 1..4, Windows colour values
  std::array<std::uint8_t, 13> Sign_Rulers{};     // 1..12
  // Orbs[p][k]: orb of point number p (1..44; the file holds 1..43) for
  // aspect k (0..17). Row 0 not used.
  std::array<std::array<double, 18>, 45> Orbs{};
  std::int32_t Orb_Mode = 0;          // 0 mean, 1 sum, 2 smaller, 3 larger
  double Midpoint_Orb = 0.0;
  double Direction_Orb = 0.0;
  std::int32_t Print_Kind = 0;        // 0 black and white, 1..4 colour
  std::int32_t Step_Kind = 0;
  std::int32_t Pictures = 0;
  std::int16_t Show_Degrees = 0;      // 0 degrees beside the glyphs, 1 not
  std::array<std::int32_t, 31> Affliction_Rules{};  // 1..30
  std::int32_t Comp_Kind_1 = 0;
  std::int32_t Comp_Kind_2 = 0;

  // Derived by the settings reader: point numbers 1..43 shown (first and
  // second block of Shown_Points) and the aspect codes shown.
  std::bitset<256> Shown_Point_Set;
  std::bitset<256> Shown_Point_Set_2;
  std::bitset<256> Shown_Aspect_Set;

  // The settings file's bytes as this program last read or wrote them (empty
  // when it had none): what a save compares the file with, to keep what
  // another program wrote there meanwhile.
  std::string File_Text;
};

// ---------------------------------------------------------------------------
// One chart slot: everything the whole-chart routine computes for one record.
// Compute_Chart fills every member; the chart copy moves the points and the
// cusps from one slot to another.
struct TChartSlot {
  TChartPoints Points{};
  TCusps Cusps{};
  TAspectMatrix Aspects{};
  TStarTable Star_Table{};
  TLots Lots{};
  TLotAspects Lot_Aspects{};
  TCuspSigns Cusp_Signs{};
  THouseScores House_Scores{};
  THouseRulers House_Rulers{};
  THouseNumbers House_Numbers{};  // house of entries 0..43 among the slot's own cusps
};

inline constexpr int kChartSlots = 6;

// ---------------------------------------------------------------------------
// The values of the working state of one program (see TMainvar7).
struct TMainvar7Values {
  // Person slots.
  TInData Person_1, Person_2, Person_3, Person_4, Person_5, Person_6, Person_7;

  // The six chart slots, Charts[1] .. Charts[6] (element 0 not used).
  std::array<TChartSlot, kChartSlots + 1> Charts{};

  // House numbers of the entries of a chart, as each window fills them
  // (not part of a slot: several of them hold the houses of one chart's
  // entries among another chart's cusps).
  THouseNumbers House_Numbers{}, House_Numbers_2{}, House_Numbers_3{}, House_Numbers_4{},
      House_Numbers_5{}, House_Numbers_6{}, House_Numbers_7{}, House_Numbers_8{};
  THouseNumbers Return_Houses{}, Return_Natal_Houses{}, Profection_Houses{},
      Profection_Natal_Houses{}, Search_Natal_Houses{};
  // The synastry: houses of each person's entries among the other's cusps.
  THouseNumbers Houses_A_In_B{}, Houses_B_In_A{};

  // Sidereal time of the last house computation.
  std::int32_t Sid_Hour = 0, Sid_Min = 0, Sid_Sec = 0;

  // Texts of the cosmogram statistics: 21 rows of 5 (text 5 r + c).
  std::array<std::string, 105> Info_Texts{};

  // Settings values of the program.
  TChartSettings Settings;

  // Flags and values of the shared windows.
  std::int32_t Archive_Chosen = 0;  // the person-chosen flag
  std::int32_t& Person_Accepted() { return Archive_Chosen; }
  std::int32_t Place_Accepted = 0;
  std::int32_t Region_Number = 0;
  std::string Atlas_File;
  std::int32_t Summer_Time = 0;
  std::array<std::int32_t, 7> Text_Keys{};  // K1..K7
  std::string Edit_File;
  std::string Edit_Source_File;
  bool Editor_Flag = false;         // the shell's boolEditor value
  std::int32_t Screen_Width = 0;

  // Printer scale of the page being printed, and the left header text.
  double Page_Width_Cm = 0.0, Page_Height_Cm = 0.0;
  double Dots_Per_Cm_X = 0.0, Dots_Per_Cm_Y = 0.0;
  std::string Page_Title;

  // Folders (ending with a separator) and files of the program.
  std::string Main_Dir;
  std::string Sys_Dir;
  std::string Editor_Path;
  std::string Archive_Name;
  std::string Archive_Full_Name;
  std::string Settings_File;
  std::string Texts_File;
};

// The working state of one program: the values above, and the names under
// which the programs read the members of the chart slots (Points_2 is
// Charts[2].Points, Star_Table_3 is Charts[3].Star_Table, ...). The names are
// references bound to this object's own slots when it is built; a copy or an
// assignment copies the values only, so the names of a copy still refer to
// the copy's slots.
struct TMainvar7 : TMainvar7Values {
  TMainvar7() = default;
  TMainvar7(const TMainvar7& other) : TMainvar7Values(other) {}
  TMainvar7& operator=(const TMainvar7& other) {
    TMainvar7Values::operator=(other);
    return *this;
  }

  TChartPoints &Points_1 = Charts[1].Points, &Points_2 = Charts[2].Points,
               &Points_3 = Charts[3].Points, &Points_4 = Charts[4].Points,
               &Points_5 = Charts[5].Points, &Points_6 = Charts[6].Points;
  TCusps &Cusps_1 = Charts[1].Cusps, &Cusps_2 = Charts[2].Cusps, &Cusps_3 = Charts[3].Cusps,
         &Cusps_4 = Charts[4].Cusps, &Cusps_5 = Charts[5].Cusps, &Cusps_6 = Charts[6].Cusps;
  TAspectMatrix &Aspects_1 = Charts[1].Aspects, &Aspects_2 = Charts[2].Aspects,
                &Aspects_3 = Charts[3].Aspects, &Aspects_4 = Charts[4].Aspects,
                &Aspects_5 = Charts[5].Aspects, &Aspects_6 = Charts[6].Aspects;
  TStarTable &Star_Table_1 = Charts[1].Star_Table, &Star_Table_2 = Charts[2].Star_Table,
             &Star_Table_3 = Charts[3].Star_Table, &Star_Table_4 = Charts[4].Star_Table,
             &Star_Table_5 = Charts[5].Star_Table, &Star_Table_6 = Charts[6].Star_Table;
  TLots &Lots_1 = Charts[1].Lots, &Lots_2 = Charts[2].Lots, &Lots_3 = Charts[3].Lots;
  TLotAspects &Lot_Aspects_1 = Charts[1].Lot_Aspects, &Lot_Aspects_2 = Charts[2].Lot_Aspects,
              &Lot_Aspects_3 = Charts[3].Lot_Aspects;
  TCuspSigns &Cusp_Signs_1 = Charts[1].Cusp_Signs, &Cusp_Signs_2 = Charts[2].Cusp_Signs,
             &Cusp_Signs_3 = Charts[3].Cusp_Signs;
  THouseScores &House_Scores_1 = Charts[1].House_Scores, &House_Scores_2 = Charts[2].House_Scores,
               &House_Scores_3 = Charts[3].House_Scores;
  THouseRulers &House_Rulers_1 = Charts[1].House_Rulers, &House_Rulers_2 = Charts[2].House_Rulers,
               &House_Rulers_3 = Charts[3].House_Rulers;
};

// The program's one instance.
TMainvar7& Mainvar7();
// Replaces the instance by a fresh one (every value as at program start).
void Reset_Mainvar7();

// ---------------------------------------------------------------------------
// Constant tables.

// UTF-8 text of one glyph-font character given by its CP1251 byte.
std::string Glyph_Text(unsigned char code);

// Names by chart entry 0..47.
extern const std::array<std::string_view, 48> Point_Names;

// Glyph-font characters (CP1251 bytes) by point number 0..53.
inline constexpr std::array<unsigned char, 54> Point_Glyphs = [] {
  std::array<unsigned char, 54> g{};
  g[0] = 0x20;
  for (int p = 1; p <= 31; ++p) g[p] = static_cast<unsigned char>(0x4C + p - 1);
  for (int p = 32; p <= 43; ++p) g[p] = static_cast<unsigned char>(0xB4 + p - 32);
  g[44] = 0x91;
  g[45] = 0x8D;
  g[46] = 0xA9;
  g[47] = 0x8F;
  g[48] = 0x90;
  g[49] = 0x2B;
  g[50] = 0xB3;
  g[51] = 0x23;
  g[52] = 0x7C;
  g[53] = 0x26;
  return g;
}();

// The 18 aspects, always tried in this order.
inline constexpr int kAspectCount = 18;
extern const std::array<std::string_view, kAspectCount> Aspect_Names;
inline constexpr std::array<double, kAspectCount> Aspect_Angles = {
    0, 30, 36, 40, 45, 51.4, 60, 72, 80, 90, 100, 102.8, 108, 120, 135, 144, 150, 180};
inline constexpr std::array<std::int32_t, kAspectCount> Aspect_Codes = {
    0, 30, 36, 40, 45, 51, 60, 72, 80, 90, 100, 102, 108, 120, 135, 144, 150, 180};

// Glyph-font characters (CP1251 bytes) by aspect code 0..180; 0 = none.
inline constexpr std::array<unsigned char, 181> Aspect_Glyphs = [] {
  std::array<unsigned char, 181> g{};
  constexpr std::pair<int, unsigned char> list[] = {
      {0, 0x6E},   {1, 0xAA},   {2, 0xAB},   {3, 0xAC},   {4, 0xAF},   {18, 0x6F},  {20, 0x70},
      {24, 0x71},  {25, 0x72},  {30, 0x73},  {36, 0x74},  {40, 0x75},  {45, 0x76},  {51, 0x77},
      {60, 0x78},  {72, 0x79},  {77, 0x7A},  {78, 0x7B},  {80, 0x7C},  {90, 0x7D},  {100, 0x7E},
      {102, 0x95}, {103, 0x96}, {108, 0x81}, {120, 0x82}, {128, 0xA7}, {135, 0x84}, {140, 0x85},
      {144, 0x86}, {150, 0x87}, {154, 0xA6}, {156, 0x89}, {160, 0xA5}, {162, 0x8B}, {180, 0xA8}};
  for (const auto& [code, ch] : list) g[code] = ch;
  return g;
}();

// Signs 1..12 (element 0 empty / 0).
extern const std::array<std::string_view, 13> Sign_Names;
inline constexpr std::array<unsigned char, 13> Sign_Glyphs = {
    0, 0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B};

// Cusp labels 1..12, five characters right-aligned ("    I" .. "  XII").
extern const std::array<std::string_view, 13> House_Numerals;
inline const auto& Cusp_Labels = House_Numerals;
// The same in four characters for printed pages ("   I" .. " XII").
extern const std::array<std::string_view, 13> Cusp_Labels_Print;
// Column headings 1..13 of the house-strength grids.
extern const std::array<std::string_view, 14> House_Score_Headings;

// Ruling point type of each sign 1..12.
inline constexpr std::array<std::uint8_t, 13> Default_Sign_Rulers = {0, 5, 4, 3, 2, 1, 3,
                                                                     4, 10, 6, 7, 8, 9};

// House systems 0..28.
inline constexpr int kHouseSystemCount = 29;
extern const std::array<std::string_view, kHouseSystemCount> House_System_Names;

// Lots 1..29: names, and the day and night formulas as five glyph-font
// characters each (CP1251 bytes), for display only.
extern const std::array<std::string_view, kLotCount + 1> Lot_Names;
extern const std::array<std::array<unsigned char, 5>, kLotCount + 1> Lot_Day_Formulas;
extern const std::array<std::array<unsigned char, 5>, kLotCount + 1> Lot_Night_Formulas;
inline const auto& Lot_Formulas_Day = Lot_Day_Formulas;
inline const auto& Lot_Formulas_Night = Lot_Night_Formulas;

// Row labels 1..17 of the house-strength table.
extern const std::array<std::string_view, 18> House_Strength_Labels;
inline const auto& House_Score_Names = House_Strength_Labels;

// Genitive role names 1..12 of persons A and B, two per relation code in the
// order MF, DP, NP, RR, UU, MC (code k: entry 2k - 1 names A, 2k names B).
extern const std::array<std::string_view, 13> Role_Genitives;
