// Marriage potential of a natal chart: two fixed lists of rules, one read for
// a man and one for a woman. Each rule whose condition holds in the chart
// writes one line, in the order of its list; the lines make the report that
// the shell writes to Ruvu32.txt and shows.
//
// A rule's condition is data: a point (or the ruler of house I or VII) with
// the houses and signs it may stand in, whether its aspect score must be
// good or poor, an aspect to a second point (a given angle, favourable
// 30/60/120 or tense 45/90/180), the sign of the fifth cusp and the point that
// rules VII. The kind of the rule gives its label (" в ", "хор.", "+ASP" ...),
// which is padded or cut to 15 characters and followed by the rule's text;
// a whole-line rule writes its text alone.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "mainvar7.h"

// What the rules read of a chart, for the points 1..10 (Sun .. Pluto).
struct TMarriageChart {
  std::array<int, 11> House{};  // House(P), 0 = none
  std::array<int, 11> Sign{};   // Sign(P) 1..12, 0 = none
  std::array<int, 11> Score{};  // AspectScore(P)
  // Cell[P][Q]: the aspect code of the pair (angle in whole degrees) or 255;
  // the diagonal is always 255.
  std::array<std::array<int, 11>, 11> Cell{};
  int Cusp_V_Sign = 0;  // sign of the fifth cusp
  int Ruler_I = 0;      // point number ruling house I (1..10), 0 = none
  int Ruler_VII = 0;    // point number ruling house VII

  TMarriageChart() {
    for (auto& row : Cell) row.fill(255);
  }
};

// The rules' view of a computed chart (entries 0..9 of the points, rows and
// columns 0..9 of the matrix, cusp 5's sign, the rulers of I and VII).
TMarriageChart Marriage_Chart_Of(const TChartPoints& points, const TAspectMatrix& aspects,
                                 const TCuspSigns& cusp_signs, const THouseRulers& rulers);

// Point numbers and the two rulers as the rules name them.
inline constexpr int kSo = 1, kLu = 2, kMe = 3, kVe = 4, kMa = 5, kYu = 6, kSa = 7, kUr = 8,
                     kNe = 9, kPl = 10;
inline constexpr int kRulerI = -1, kRulerVII = -7;

enum class TRuleLabel : std::uint8_t {
  Whole,             // the text alone
  House_Score,       // P в H хор. / пор.
  Sign_Score,        // P в S хор. / пор.
  House_Sign_Score,  // P в H в S хор. / пор.
  House_At,          // P в H n Q
  House_Favourable,  // P в H+ASP Q
  House_Tense,       // P в H-ASP Q
  Pair               // P n Q, n the cell's angle
};
enum class TRuleScore : std::uint8_t { Any, Good, Poor };
enum class TRuleAspect : std::uint8_t { None, At, Favourable, Tense };

inline constexpr TRuleScore kGood = TRuleScore::Good;
inline constexpr TRuleScore kPoor = TRuleScore::Poor;
inline constexpr TRuleAspect kFavourable = TRuleAspect::Favourable;
inline constexpr TRuleAspect kTense = TRuleAspect::Tense;

// One rule. Built with the helpers below and the chained setters, so a list
// reads as its conditions.
struct TMarriageRule {
  TRuleLabel Label = TRuleLabel::Whole;
  int P = 0;                   // point number, kRulerI, kRulerVII, 0 = none
  std::uint16_t Houses = 0;    // bit h: P may stand in house h; 0 = any
  std::uint16_t Signs = 0;     // bit s: P may stand in sign s; 0 = any
  TRuleScore Score = TRuleScore::Any;
  TRuleAspect Aspect = TRuleAspect::None;
  int Q = 0;                   // second point of the aspect
  int Angle = 0;               // the angle of TRuleAspect::At
  int Cusp_V = 0;              // sign the fifth cusp must stand in; 0 = any
  int Ruler_VII_Is = 0;        // point that must rule VII; 0 = any
  const char* Text = "";

  constexpr TMarriageRule Point(int p) const { auto r = *this; r.P = p; return r; }
  constexpr TMarriageRule In_House(int h) const { auto r = *this; r.Houses |= Bit(h); return r; }
  constexpr TMarriageRule In_Houses(int first, int last) const {
    auto r = *this;
    for (int h = first; h <= last; ++h) r.Houses |= Bit(h);
    return r;
  }
  constexpr TMarriageRule In_Sign(int s) const { auto r = *this; r.Signs |= Bit(s); return r; }
  constexpr TMarriageRule In_Signs(std::initializer_list<int> signs) const {
    auto r = *this;
    for (int s : signs) r.Signs |= Bit(s);
    return r;
  }
  constexpr TMarriageRule With(TRuleScore s) const { auto r = *this; r.Score = s; return r; }
  constexpr TMarriageRule At(int q, int angle) const {
    auto r = *this; r.Aspect = TRuleAspect::At; r.Q = q; r.Angle = angle; return r;
  }
  constexpr TMarriageRule Aspected(int q, TRuleAspect a) const {
    auto r = *this; r.Aspect = a; r.Q = q; return r;
  }
  constexpr TMarriageRule Cusp_V_In(int s) const { auto r = *this; r.Cusp_V = s; return r; }
  constexpr TMarriageRule Ruler_VII(int p) const { auto r = *this; r.Ruler_VII_Is = p; return r; }
  constexpr TMarriageRule Says(const char* text) const { auto r = *this; r.Text = text; return r; }

  static constexpr std::uint16_t Bit(int n) { return static_cast<std::uint16_t>(1u << n); }
};

// Whether the rule's condition holds in the chart.
bool Rule_Holds(const TMarriageRule& rule, const TMarriageChart& chart);
// The line a rule writes when it holds (UTF-8).
std::string Rule_Line(const TMarriageRule& rule, const TMarriageChart& chart);

// The two lists, in their order.
const std::vector<TMarriageRule>& Marriage_Rule_List_Man();
const std::vector<TMarriageRule>& Marriage_Rule_List_Woman();

// The lines of the rules of a list that hold in the chart, in order.
std::vector<std::string> Marriage_Rules_Man(const TMarriageChart& chart);
std::vector<std::string> Marriage_Rules_Woman(const TMarriageChart& chart);

// Width of every rule's label.
inline constexpr int kRuleLabelWidth = 15;

// The whole report of a person (UTF-8 lines): the person line, an empty line,
// the title, the rules of the person's sex ("M" man, "F" woman, any other
// value none) and the closing line.
std::vector<std::string> Marriage_Report_Lines(const TInData& person, const TMarriageChart& chart);

inline constexpr std::string_view kMarriageReportTitle =
    "                    ПАРТНЕР ПО БРАКУ, ОТНОШЕНИЯ В БРАКЕ";
inline constexpr std::string_view kMarriageReportEnd = "                        ----------------";
inline constexpr std::string_view kMarriageReportFile = "Ruvu32.txt";

// Writes the lines to `path` in code page 1251 with CR LF line ends,
// replacing the file safely. False with `error` set when it could not be
// written (a line the code page cannot hold, a missing folder).
bool Write_Report_File(const std::string& path, const std::vector<std::string>& lines,
                       std::string* error = nullptr);
// Reads a CP1251 text file back as UTF-8 lines (CR LF, LF or CR ends).
bool Read_Report_File(const std::string& path, std::vector<std::string>& lines,
                      std::string* error = nullptr);
