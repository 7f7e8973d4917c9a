/*
 * Builds and writes a return report. A style (solar or lunar) fixes the text folder, the wording,
 * the switch numbers and the conjunction points. Return_House_Lookups turns the program's state
 * for one house into a list of file-and-key lookups, block by block. Write_Return_Report sends the
 * header, the lookups of houses 1..12 and the closing lines to a TReportFile, stopping at the
 * first failure. Set_Return_House_Rulers stands apart: it fills House_Rulers_1 from the signs on
 * the return cusps held in Points_1.
 */
#include "return_report.h"

#include <QApplication>

#include "files.h"
#include "report_file.h"
#include "time_angles.h"

namespace {

// Only the codes 60, 90, 120 and 180 count. Code 0 is not among them, so the aspect blocks never
// repeat the conjunctions that blocks 3 and 4 test for with == 0.
bool Is_Major(std::uint32_t code) { return code == 60 || code == 90 || code == 120 || code == 180; }

// 2..18, the Ascendant (32) and the MC (41).
const std::vector<int>& Elements() {
  // The function-local static is built once, on the first call. It holds 19 entries: 17 for 2..18,
  // then 32 and 41.
  static const std::vector<int> e = [] {
    std::vector<int> v;
    for (int n = 2; n <= 18; ++n) v.push_back(n);
    v.push_back(32);
    v.push_back(41);
    return v;
  }();
  return e;
}

// 1..18, 32, 41.
const std::vector<int>& Elements_With_Sun() {
  // Built from Elements(), so it has 20 entries: 1 first, then 2..18, 32 and 41 in the same order.
  static const std::vector<int> e = [] {
    std::vector<int> v{1};
    v.insert(v.end(), Elements().begin(), Elements().end());
    return v;
  }();
  return e;
}

// For example, with the solar folder, P(s, 5, "_DS.doc") gives "T_SOLAR\\P5_DS.doc".
std::string P(const TReturnReportStyle& s, int n, const char* suffix) {
  return s.folder + "P" + std::to_string(n) + suffix;
}

}  // namespace

TReturnReportStyle Solar_Report_Style() {
  TReturnReportStyle s;
  s.folder = "T_SOLAR\\";
  s.return_word = "Солнечное возвращение: ";
  s.title = "                      АНАЛИЗ СОЛЯРНОГО ГОРОСКОПА";
  s.closing = {"", "                                  -----", ""};
  // Index k is block k, so solar blocks 1..9 read Interp_Options 1, 2, 3, 4, 5, 6, 9, 10 and 12.
  s.switches = {0, 1, 2, 3, 4, 5, 6, 9, 10, 12};
  s.conjunction_points = Elements();
  s.conjunction_partners = Elements();
  return s;
}

TReturnReportStyle Lunar_Report_Style() {
  TReturnReportStyle s;
  s.folder = "T_LUNAR\\";
  s.return_word = "Лунное возвращение: ";
  // The lunar return line shows the universal date and time only.
  s.return_local_time = false;
  s.title = "                      АНАЛИЗ ЛУНАРНОГО ГОРОСКОПА";
  s.closing = {"                              -----", ""};
  // Lunar blocks 1..9 read Interp_Options 1..9 in order.
  s.switches = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // Every element but the Moon, which always meets its natal place.
  for (int n : Elements_With_Sun())
    if (n != 2) s.conjunction_points.push_back(n);
  // The partners keep the Moon (2) while the points leave it out, so a return point may still meet
  // the natal Moon.
  s.conjunction_partners = Elements_With_Sun();
  return s;
}

// Point numbers are 1-based: point n sits at index n-1 in the house arrays and in both matrices.
// Aspects_1 pairs return points with each other, and Aspects_3 pairs return points with natal
// points. The lookups come out block by block, in the order 1..9, and within a block by ascending
// point.
std::vector<TReportLookup> Return_House_Lookups(const TReturnReportStyle& s, int h, const TMainvar7& v) {
  std::vector<TReportLookup> out;
  // A block runs only when its option holds exactly 1. Any other value, 2 included, leaves the
  // block out.
  const auto on = [&](int block) { return v.Settings.Interp_Options[s.switches[block]] == 1; };
  const auto shown = [&](int n) { return v.Settings.Shown_Point_Set.test(n); };
  const auto H = [&](int n) { return v.Return_Houses[n - 1]; };
  const auto N = [&](int n) { return v.Return_Natal_Houses[n - 1]; };
  const auto A1 = [&](int n, int i) { return v.Aspects_1[n - 1][i - 1].AspectIndex; };
  const auto A3 = [&](int n, int i) { return v.Aspects_3[n - 1][i - 1].AspectIndex; };
  const auto add = [&](std::string file, TTextKeys keys) { out.push_back({std::move(file), keys}); };

  // A house 0 (a chart without houses) asks for no text.
  if (on(1) && N(31 + h) != 0) add(s.folder + "Ku" + std::to_string(h) + "_nd.doc", {h, 0, 0, 0, N(31 + h), 0, 0});
  // Point 14 never gets a house text. The house number goes in the first key, unlike the aspect
  // blocks, which leave it 0.
  if (on(2))
    for (int n = 1; n <= 18; ++n)
      if (n != 14 && H(n) == h && shown(n)) add(P(s, n, "_DS.doc"), {h, 0, n, 0, 0, 0, 0});
  // The test i > n lists each pair once, under its lower-numbered point, and only when that point
  // lies in house h. A pair with 32 or 41 is therefore found only from the 1..18 side.
  if (on(3))
    for (int n = 1; n <= 18; ++n) {
      if (H(n) != h || !shown(n)) continue;
      for (int i : Elements())
        if (i > n && shown(i) && A1(n, i) == 0) add(P(s, n, "_0.doc"), {0, 0, n, 0, 0, 0, i});
    }
  // Aspects_3 is a cross matrix, so (n, i) and (i, n) are different pairs and no i > n test is
  // needed. The point itself may appear among its partners.
  if (on(4))
    for (int n : s.conjunction_points) {
      if (H(n) != h || !shown(n)) continue;
      for (int i : s.conjunction_partners)
        if (shown(i) && A3(n, i) == 0) add(P(s, n, "_N0.doc"), {0, 0, n, 0, 0, 0, i});
    }
  // A point whose natal house is 0 is skipped, as in block 1.
  if (on(5))
    for (int n = 1; n <= 18; ++n)
      if (n != 14 && H(n) == h && N(n) != 0 && shown(n)) add(P(s, n, "_DN.doc"), {0, 0, n, 0, N(n), 0, 0});
  // The aspect code goes in the fourth key. For example, a return point 3 at 120 to natal point 5
  // gives {0, 0, 3, 120, 0, 0, 5} in P3_AN.doc.
  if (on(6))
    for (int n : Elements_With_Sun()) {
      if (H(n) != h || !shown(n)) continue;
      for (int i : Elements_With_Sun())
        if (shown(i) && Is_Major(A3(n, i)))
          add(P(s, n, "_AN.doc"), {0, 0, n, static_cast<int>(A3(n, i)), 0, 0, i});
    }
  // Blocks 7 and 8 use the same "_DS" file scheme and keys as block 2, but for points 19..22 and
  // 23..30.
  if (on(7))
    for (int n = 19; n <= 22; ++n)
      if (H(n) == h && shown(n)) add(P(s, n, "_DS.doc"), {h, 0, n, 0, 0, 0, 0});
  if (on(8))
    for (int n = 23; n <= 30; ++n)
      if (H(n) == h && shown(n)) add(P(s, n, "_DS.doc"), {h, 0, n, 0, 0, 0, 0});
  if (on(9))
    for (int n = 1; n <= 18; ++n) {
      if (H(n) != h || !shown(n)) continue;
      for (int i : Elements())
        if (i > n && shown(i) && Is_Major(A1(n, i)) && !(n == 13 && i == 14))
          add(P(s, n, "_AS.doc"), {0, 0, n, static_cast<int>(A1(n, i)), 0, 0, i});
    }
  return out;
}

// Always eight lines: the natal line, a blank, the return line, two blanks, the title and two
// blanks.
std::vector<std::string> Return_Report_Header(const TReturnReportStyle& s, const TMainvar7& v) {
  const TInData& natal = v.Person_3;
  const TInData& r = v.Person_1;
  std::string return_line = s.return_word + r.DateText + " " + r.TimeText + "  " + r.PlaceName;
  // The local date and time are formatted from the Local* fields, and the universal DateText and
  // TimeText then go in brackets.
  if (s.return_local_time) {
    std::string local_date, local_time;
    Date_To_Text(r.LocalDay, r.LocalMonth, r.LocalYear, r.LocalHour, r.LocalMinute, r.LocalSecond, local_date,
                 local_time);
    return_line = s.return_word + local_date + " " + local_time + " (" + r.DateText + " " + r.TimeText + " GMT) " +
                  r.PlaceName;
  }
  return {natal.PersonName + "   " + natal.DateText + " " + natal.TimeText + "  " + natal.PlaceName,
          "",
          return_line,
          "",
          "",
          s.title,
          "",
          ""};
}

// The wait cursor is restored on every path, because a failure only ends the loops. The closing
// lines are written only if everything before them succeeded.
bool Write_Return_Report(const TReturnReportStyle& s, const TMainvar7& v) {
  TReportFile report(Resolve_Path(v.Texts_File), v.Main_Dir);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool ok = report.Start(Return_Report_Header(s, v), "\r\n");
  for (int h = 1; ok && h <= 12; ++h) {
    for (const TReportLookup& l : Return_House_Lookups(s, h, v))
      if (!(ok = report.Ask(l.file, l.keys))) break;
    // Lets the window repaint once after each house while the report is being written.
    QApplication::processEvents();
  }
  for (std::size_t i = 0; ok && i < s.closing.size(); ++i) ok = report.Finish(s.closing[i], "\r\n");
  QApplication::restoreOverrideCursor();
  return ok;
}

// Cusp h is read from Points_1 at kFirstCuspEntry + h - 1. House_Rulers_1 is filled at indexes
// 1..12, and its index 0 is left untouched. A sign outside 1..12 gives ruler 0 instead of indexing
// Sign_Rulers.
void Set_Return_House_Rulers(TMainvar7& v) {
  for (int h = 1; h <= 12; ++h) {
    const int sign = v.Points_1[static_cast<std::size_t>(kFirstCuspEntry + h - 1)].Sign;
    v.House_Rulers_1[static_cast<std::size_t>(h)] =
        sign >= 1 && sign <= 12 ? v.Settings.Sign_Rulers[static_cast<std::size_t>(sign)] : 0;
  }
}
