// The search for the days when a profected point comes into aspect with a
// natal point: over one month, three months or a year from the forecast
// date the profected chart moves on in equal steps of time and arc (thirty
// degrees a year); for every chosen pair the first time the pair comes
// within one degree of a chosen aspect gives the day it enters the orb, the
// day it is exact (the first step after the smallest distance from the
// aspect) and the day it leaves the orb.
//
// The search makes no ephemeris call: it moves the longitudes of the
// profected chart at the forecast date. It reports its progress after every
// pair and stops between two pairs when asked to, so that a window can pump
// its events or run it on a thread of its own.
//
// The choices of points and aspects are kept in the file Se_Progn.dat of
// the system folder: three sets of 256 elements, 32 bytes each.
#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "mainvar7.h"

// ---------------------------------------------------------------- choices

using TSearchSet = std::bitset<256>;

struct TSearchChoices {
  TSearchSet Natal;       // natal point numbers 1..43
  TSearchSet Profection;  // profected point numbers 1..43
  TSearchSet Aspects;     // aspect angles in whole degrees
  bool operator==(const TSearchChoices&) const = default;
};

inline constexpr std::string_view kSearchChoicesFile = "Se_Progn.dat";
inline constexpr std::size_t kSearchSetBytes = 32;
inline constexpr std::size_t kSearchChoicesBytes = 3 * kSearchSetBytes;

// One check box of the two point tabs: its caption and the point numbers
// first..last that it stands for (a box of a group reads as checked when
// its first point is chosen, and chooses the whole group).
struct TSearchPointBox {
  std::string_view Caption;
  int First, Last;
};
inline constexpr int kSearchPointBoxCount = 33;
extern const std::array<TSearchPointBox, kSearchPointBoxCount> Search_Point_Boxes;

// One aspect box: its caption and its angle.
struct TSearchAspectBox {
  std::string_view Caption;
  int Angle;
};
inline constexpr int kSearchAspectBoxCount = 9;
extern const std::array<TSearchAspectBox, kSearchAspectBoxCount> Search_Aspect_Boxes;

using TPointBoxStates = std::array<bool, kSearchPointBoxCount>;
using TAspectBoxStates = std::array<bool, kSearchAspectBoxCount>;

// The boxes of a set, and the set of the boxes.
TPointBoxStates Point_Boxes_Of(const TSearchSet& points);
TSearchSet Point_Set_Of(const TPointBoxStates& boxes);
TAspectBoxStates Aspect_Boxes_Of(const TSearchSet& aspects);
TSearchSet Aspect_Set_Of(const TAspectBoxStates& boxes);

// The choices as the boxes show them: every element that no box stands for
// dropped, every group whole or empty.
TSearchChoices Boxed_Choices(const TSearchChoices& choices);

// The 96 bytes of the file: element e of a set is bit e mod 8 (bit 0 the
// least significant) of byte e div 8 of its 32 bytes; natal set, profected
// set, aspect set.
std::string Search_Choices_Bytes(const TSearchChoices& choices);
// The choices of the file's bytes, as the boxes show them; fewer than 96
// bytes mean no choice at all, bytes past the 96th are not read.
TSearchChoices Search_Choices_From_Bytes(std::string_view bytes);

// The file Se_Progn.dat of the system folder.
std::string Search_Choices_Path(const std::string& sys_dir);
// The choices of the file; a missing or short file means no choice. A
// file that exists but cannot be read is reported through the notifier
// and means no choice too.
TSearchChoices Read_Search_Choices(const std::string& sys_dir);
// Writes the choices (the file is created when missing and replaced whole,
// never half-written). A failure is reported through the notifier and
// gives false; the file is then as it was.
bool Write_Search_Choices(const std::string& sys_dir, const TSearchChoices& choices);

// ---------------------------------------------------------------- search

// The period choices: "1 месяц", "3 месяца", "1 год".
inline constexpr int kSearchPeriodCount = 3;
struct TSearchPeriod {
  int Steps;          // N
  double Arc_Step;    // degrees per step
  double Day_Step;    // days per step
};
// The steps of a period index 0..2 (any other index: the year).
TSearchPeriod Search_Period(int period_index);

// The test of one step: the first chosen aspect (in the order of
// Aspect_Codes) within one degree of the distance of the profected
// longitude P from the natal longitude N, how far from it, and whether P is
// still before the aspect's exact place (applying, phase 0) or past it
// (separating, phase 3). No aspect: code 255, deviation 3, phase 2.
struct TSearchTest {
  std::uint32_t Code = kNoAspect;
  double Deviation = 3.0;
  std::uint32_t Phase = kPhaseExact;
};
TSearchTest Test_Search_Aspect(double p, double n, const TSearchSet& aspects);

// The symbol of a point in an aspect text: its glyph for the points 1..31,
// the number of the cusp for 32..43; and the aspect text of a pair.
std::string Search_Point_Symbol(int point);
std::string Search_Aspect_Text(int profected_point, int code, int natal_point);

// One result row: the aspect text, the days of entry, exact aspect and exit
// (DD.MM.YYYY), and the note. A pair that is already in orb two steps before
// the start, or that is past its exact place when first found, shows
// "Асп существует" as its entry; "Сход" notes a pair that does not become
// exact within the period, "Расх" a pair found separating.
struct TSearchRow {
  std::string Aspect_Text, Entry, Exact, Exit, Note;
  bool operator==(const TSearchRow&) const = default;
};
inline constexpr std::string_view kAspectExists = "Асп существует";
inline constexpr std::string_view kNoteApplying = "Сход";
inline constexpr std::string_view kNoteSeparating = "Расх";

// The rows the result table holds, and the rows a search stores at most.
inline constexpr int kSearchTableRows = 400;
inline constexpr int kSearchRowLimit = 398;

struct TSearchControl {
  // Called once before the first pair with (0, total) and after every pair
  // with the pairs done so far; a window pumps its events here.
  std::function<void(int done, int total)> Progress;
  // Read before every pair and after every progress call: once set, the
  // search ends before the next pair.
  const std::atomic<bool>* Stop = nullptr;
  int Row_Limit = kSearchRowLimit;
};

struct TSearchOutcome {
  std::vector<TSearchRow> Rows;
  int Pairs_Done = 0;
  int Pairs_Total = 0;    // chosen profected points x chosen natal points
  bool Stopped = false;   // ended by the stop flag
  bool Row_Limit_Reached = false;  // ended because one more row was found
};

// The search from day number t0 (the forecast date at the natal clock
// time): `profected` is the profected chart at t0, `natal` the natal chart.
// Steps -2 .. N - 2 are examined; step s stands for t0 + s x the day step,
// where the profected longitude of point m is that of entry m - 1 moved on
// by s x the arc step. Points whose position is unavailable form no aspect.
TSearchOutcome Search_Profection_Aspects(const TChartPoints& profected, const TChartPoints& natal, double t0,
                                         int period_index, const TSearchChoices& choices,
                                         const TSearchControl& control = {});

// ------------------------------------------------- before the search starts

inline constexpr std::string_view kNoAspectChosen = "  Не выбран ни один аспект  ";
// The reason the search's "Рассчитать !" does not start (the message to
// show), or empty when it may: no aspect chosen, or a house system whose
// houses are all equal (index 9 and above), which the profected chart is
// not computed for.
std::string Search_Start_Refusal(const TSearchChoices& choices, int house_system);

// The day number of a forecast date at the natal record's local clock time
// read as Universal Time.
double Forecast_Day_Number(const TInData& natal, int day, int month, int year);
