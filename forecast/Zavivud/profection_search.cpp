/*
 * Searches a month, a quarter or a year from a start day for the moments each chosen profected
 * point is in aspect with each chosen natal point. It also keeps the point and aspect choices in a
 * bit file. Search_Profection_Aspects walks every chosen pair. For each pair, Search_Pair steps
 * the profected longitude forward and asks a TAspectTester, built once from the chosen aspects,
 * for the aspect at every step. It then dates the entry, exact and exit steps. The box tables map
 * checkboxes to point numbers and aspect angles, and Boxed_Choices normalises any set through
 * them.
 */
#include "profection_search.h"

#include <cmath>

#include "files.h"
#include "forecast_moment.h"
#include "notifier.h"
#include "time_angles.h"

namespace {

// Points are numbered 1..43, and point m is chart entry m - 1.
constexpr int kLastPoint = 43;
// The orb of the search, and the exact boundary counted inside it.
constexpr double kSearchOrb = 1.0;
constexpr double kBoundary = 1e-9;
// A found aspect is applying or separating when the profected point lies
// within this many degrees before or past the aspect's exact place.
constexpr double kPhaseReach = 5.0;

// An angle in 0..360 for the values the search meets (a few circles at most).
double Wrap(double x) {
  // -30 gives 330 and 720 gives 0. The check turns a rounded result of exactly 360 into 0.
  x -= 360.0 * std::floor(x / 360.0);
  return x >= 360.0 ? 0.0 : x;
}

// o is the aspect's exact place and p the profected point. When they lie on either side of 0
// degrees, both turn half a circle so their difference is linear: 358 and 2 become 178 and 182, 4
// apart with p past o, so separating. Beyond the reach the result is kPhaseExact, which tells Test
// to try the other side.
std::uint32_t Side_Phase(double o, double p) {
  if (std::fabs(o - p) > 180.0) {
    o = Wrap(o + 180.0);
    p = Wrap(p + 180.0);
  }
  if (std::fabs(p - o) < kPhaseReach) return p <= o ? kPhaseApplying : kPhaseSeparating;
  return kPhaseExact;
}

// The chosen aspects by whole degree of the distance: the codes (in the
// order of Aspect_Codes) that a distance in [d, d + 1) may lie within the
// orb of, so that a step tests two codes at most instead of all of them.
class TAspectTester {
 public:
  // A distance in [d, d + 1) can fall within the 1-degree orb only of codes in (d - 1, d + 2]. The
  // list takes the chosen codes in d - 2 .. d + 3, four at most, so for d = 59 it holds 60 when
  // the sextile is chosen.
  explicit TAspectTester(const TSearchSet& aspects) {
    for (int d = 0; d <= 180; ++d) {
      TCandidates& c = near_[static_cast<std::size_t>(d)];
      for (const std::int32_t code : Aspect_Codes)
        if (code >= 0 && code < 256 && aspects.test(static_cast<std::size_t>(code)) && code >= d - 2 &&
            code <= d + 3 && c.count < static_cast<int>(c.codes.size()))
          c.codes[static_cast<std::size_t>(c.count++)] = code;
    }
  }

  // p is the profected longitude and n the natal one. The first listed code within the orb wins:
  // 59.4 against 60 gives deviation 0.6. The phase is looked for on the side n + code, then on n -
  // code. Without a fit the default result comes back, and callers compare its Code with
  // kNoAspect.
  TSearchTest Test(double p, double n) const {
    TSearchTest t;
    double d = std::fabs(p - n);
    if (d > 180.0) d = std::fabs(d - 360.0);
    const TCandidates& c = near_[static_cast<std::size_t>(d >= 180.0 ? 180 : static_cast<int>(d))];
    for (int i = 0; i < c.count; ++i) {
      const int code = c.codes[static_cast<std::size_t>(i)];
      const double dev = std::fabs(d - code);
      if (dev <= kSearchOrb + kBoundary) {
        t.Code = static_cast<std::uint32_t>(code);
        t.Deviation = dev;
        t.Phase = Side_Phase(Wrap(n + code), p);
        if (t.Phase == kPhaseExact) t.Phase = Side_Phase(Wrap(n - code), p);
        return t;
      }
    }
    return t;
  }

 private:
  struct TCandidates {
    std::array<int, 4> codes{};
    int count = 0;
  };
  // One candidate list per whole degree of distance, 0..180.
  std::array<TCandidates, 181> near_{};
};

// Step s lies s * Day_Step days after t0. Only the date text is kept, taken at 0:00:00.
std::string Step_Date(double t0, const TSearchPeriod& period, int s) {
  const TCalendarMoment m = Day_To_Date(t0 + s * period.Day_Step);
  std::string date, time;
  Date_To_Text(m.Day, m.Month, m.Year, 0, 0, 0, date, time);
  return date;
}

// Bit 0 and bits above 43 are not counted.
int Chosen_Points(const TSearchSet& set) {
  int n = 0;
  for (int p = 1; p <= kLastPoint; ++p) n += set.test(static_cast<std::size_t>(p)) ? 1 : 0;
  return n;
}

// One pair: the first episode of an aspect within the steps -2 .. N - 2.
bool Search_Pair(const TAspectTester& tester, const TSearchPeriod& period, double t0, double p0, double n, int m,
                 int o, TSearchRow& row) {
  // Steps run from -2 to Steps - 2, starting two steps before t0, so an aspect already in orb at
  // the start can be told from one that enters.
  const int last = period.Steps - 2;
  // At step s the profected longitude is p0 + s * Arc_Step, which is 0.025 degrees per step in
  // every period.
  const auto at = [&](int s) { return tester.Test(Wrap(p0 + s * period.Arc_Step), n); };
  int entry = -2;
  // The loop ends on the first step with an aspect, or at last when none comes.
  TSearchTest found = at(entry);
  while (found.Code == kNoAspect && entry < last) found = at(++entry);
  if (found.Code == kNoAspect) return false;
  row = TSearchRow{};
  row.Aspect_Text = Search_Aspect_Text(m, static_cast<int>(found.Code), o);
  // An aspect found at the very first step already stood before t0.
  row.Entry = entry == -2 ? std::string(kAspectExists) : Step_Date(t0, period, entry);
  const auto exit_after = [&](int from) {
    for (int s = from + 1; s <= last; ++s)
      if (at(s).Code == kNoAspect) return Step_Date(t0, period, s);
    return std::string();
  };
  if (found.Phase == kPhaseApplying) {
    // Exact: the first step whose distance from the aspect grows again.
    double previous = found.Deviation;
    for (int s = entry + 1; s <= last; ++s) {
      const TSearchTest t = at(s);
      // The exact date is that of the first step past the closest approach, and the exit is looked
      // for after it.
      if (t.Code != kNoAspect && t.Deviation > previous) {
        row.Exact = Step_Date(t0, period, s);
        row.Exit = exit_after(s);
        return true;
      }
      previous = t.Deviation;
    }
    // The distance kept shrinking to the end of the period, so there is no exact or exit date,
    // only the applying note.
    row.Note = std::string(kNoteApplying);
  } else {
    // Any other phase counts as existing whatever step it was found at. exit_after gives an empty
    // date when the aspect lasts to the last step.
    row.Entry = std::string(kAspectExists);
    row.Exit = exit_after(entry);
    row.Note = std::string(kNoteSeparating);
  }
  return true;
}

}  // namespace

// Each box covers points First..Last. Only Астероиды and Транснептуновые cover more than one.
const std::array<TSearchPointBox, kSearchPointBoxCount> Search_Point_Boxes = {{
    {"Солнце", 1, 1},
    {"Луна", 2, 2},
    {"Меркурий", 3, 3},
    {"Венера", 4, 4},
    {"Марс", 5, 5},
    {"Юпитер", 6, 6},
    {"Сатурн", 7, 7},
    {"Уран", 8, 8},
    {"Нептун", 9, 9},
    {"Плутон", 10, 10},
    {"Хирон", 11, 11},
    {"Прозерпина", 12, 12},
    {"Сев. Лунный Узел", 13, 13},
    {"Южн. Лунный Узел", 14, 14},
    {"Белая Луна", 15, 15},
    {"Черная Луна", 16, 16},
    {"Колесо Фортуны", 17, 17},
    {"Крест Судьбы", 18, 18},
    {"Астероиды", 19, 22},
    {"Транснептуновые", 23, 30},
    {"Вертекс", 31, 31},
    {"Куспид I дома", 32, 32},
    {"Куспид II дома", 33, 33},
    {"Куспид III дома", 34, 34},
    {"Куспид IV дома", 35, 35},
    {"Куспид V дома", 36, 36},
    {"Куспид VI дома", 37, 37},
    {"Куспид VII дома", 38, 38},
    {"Куспид VIII дома", 39, 39},
    {"Куспид IX дома", 40, 40},
    {"Куспид X дома", 41, 41},
    {"Куспид XI дома", 42, 42},
    {"Куспид XII дома", 43, 43},
}};

// Each box's angle is both its bit in the aspect set and its code in the search.
const std::array<TSearchAspectBox, kSearchAspectBoxCount> Search_Aspect_Boxes = {{
    {" Соединение  0", 0},
    {" Полусекстиль  30", 30},
    {" Полуквадрат  45", 45},
    {" Секстиль  60", 60},
    {" Квадратура  90", 90},
    {" Тригон  120", 120},
    {" Полутораквадрат  135", 135},
    {" Квиконс  150", 150},
    {" Оппозиция  180", 180},
}};

// A box counts as checked when the first point of its range is set.
TPointBoxStates Point_Boxes_Of(const TSearchSet& points) {
  TPointBoxStates b{};
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = points.test(static_cast<std::size_t>(Search_Point_Boxes[i].First));
  return b;
}

TSearchSet Point_Set_Of(const TPointBoxStates& boxes) {
  TSearchSet s;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i])
      for (int p = Search_Point_Boxes[i].First; p <= Search_Point_Boxes[i].Last; ++p) s.set(static_cast<std::size_t>(p));
  return s;
}

TAspectBoxStates Aspect_Boxes_Of(const TSearchSet& aspects) {
  TAspectBoxStates b{};
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = aspects.test(static_cast<std::size_t>(Search_Aspect_Boxes[i].Angle));
  return b;
}

TSearchSet Aspect_Set_Of(const TAspectBoxStates& boxes) {
  TSearchSet s;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (boxes[i]) s.set(static_cast<std::size_t>(Search_Aspect_Boxes[i].Angle));
  return s;
}

// A group counts by its first point and then comes back whole. Bits that no box covers are
// dropped.
TSearchChoices Boxed_Choices(const TSearchChoices& c) {
  return {Point_Set_Of(Point_Boxes_Of(c.Natal)), Point_Set_Of(Point_Boxes_Of(c.Profection)),
          Aspect_Set_Of(Aspect_Boxes_Of(c.Aspects))};
}

// Three 256-bit sets start at 0, kSearchSetBytes and twice that, with bit e in byte e / 8 at bit e
// % 8 from the lowest: bit 60 is byte 7, bit 4.
std::string Search_Choices_Bytes(const TSearchChoices& choices) {
  std::string bytes(kSearchChoicesBytes, '\0');
  const TSearchSet* sets[3] = {&choices.Natal, &choices.Profection, &choices.Aspects};
  for (std::size_t k = 0; k < 3; ++k)
    for (std::size_t e = 0; e < 256; ++e)
      if (sets[k]->test(e))
        bytes[k * kSearchSetBytes + e / 8] = static_cast<char>(static_cast<unsigned char>(bytes[k * kSearchSetBytes + e / 8]) | (1u << (e % 8)));
  return bytes;
}

TSearchChoices Search_Choices_From_Bytes(std::string_view bytes) {
  TSearchChoices c;
  // Shorter input gives empty choices, and bytes past the three records are ignored.
  if (bytes.size() < kSearchChoicesBytes) return c;
  TSearchSet* sets[3] = {&c.Natal, &c.Profection, &c.Aspects};
  for (std::size_t k = 0; k < 3; ++k)
    for (std::size_t e = 0; e < 256; ++e)
      if (static_cast<unsigned char>(bytes[k * kSearchSetBytes + e / 8]) & (1u << (e % 8))) sets[k]->set(e);
  return Boxed_Choices(c);
}

std::string Search_Choices_Path(const std::string& sys_dir) { return Join_Path(sys_dir, kSearchChoicesFile); }

TSearchChoices Read_Search_Choices(const std::string& sys_dir) {
  const std::string path = Search_Choices_Path(sys_dir);
  // A missing file gives the empty choices without a notice.
  if (!File_Exists(path)) return {};
  std::string bytes, error;
  // A file far longer than its three records is not this file: no choice.
  if (!Read_File_Bytes(path, bytes, &error, 64 * 1024)) {
    Notify(TNoticeKind::Warning, "   Выбор точек и аспектов не прочитан: " + error + "   ");
    return {};
  }
  return Search_Choices_From_Bytes(bytes);
}

bool Write_Search_Choices(const std::string& sys_dir, const TSearchChoices& choices) {
  const std::string path = Search_Choices_Path(sys_dir);
  std::string error;
  if (Write_File_Atomic(path, Search_Choices_Bytes(choices), &error)) return true;
  Notify(TNoticeKind::Warning, "   Выбор точек и аспектов не сохранен: " + error + "   ");
  return false;
}

TSearchPeriod Search_Period(int period_index) {
  switch (period_index) {
    case 0: return {100, 2.5 / 100, 30.4375 / 100};
    case 1: return {300, 7.5 / 300, 91.3125 / 300};
    default: return {1200, 30.0 / 1200, 365.25 / 1200};
  }
}

// Builds a fresh tester on every call, while the search builds one for all its pairs.
TSearchTest Test_Search_Aspect(double p, double n, const TSearchSet& aspects) {
  return TAspectTester(aspects).Test(Wrap(p), Wrap(n));
}

// Points 1..31 appear as glyphs, and cusps 32..43 as house numbers 1..12.
std::string Search_Point_Symbol(int point) {
  if (point >= 1 && point <= 31) return Glyph_Text(Point_Glyphs[static_cast<std::size_t>(point)]);
  return std::to_string(point - 31);
}

std::string Search_Aspect_Text(int profected_point, int code, int natal_point) {
  // Codes outside 0..180 get glyph 0.
  const unsigned char glyph = code >= 0 && code <= 180 ? Aspect_Glyphs[static_cast<std::size_t>(code)] : 0;
  return Search_Point_Symbol(profected_point) + " " + Glyph_Text(glyph) + " " + Search_Point_Symbol(natal_point);
}

TSearchOutcome Search_Profection_Aspects(const TChartPoints& profected, const TChartPoints& natal, double t0,
                                         int period_index, const TSearchChoices& choices,
                                         const TSearchControl& control) {
  TSearchOutcome out;
  const TSearchPeriod period = Search_Period(period_index);
  const TAspectTester tester(choices.Aspects);
  // The total includes pairs with unavailable positions, as Pairs_Done does.
  out.Pairs_Total = Chosen_Points(choices.Profection) * Chosen_Points(choices.Natal);
  const auto stop = [&] { return control.Stop != nullptr && control.Stop->load(std::memory_order_relaxed); };
  if (control.Progress) control.Progress(0, out.Pairs_Total);
  TSearchRow row;
  for (int m = 1; m <= kLastPoint; ++m) {
    if (!choices.Profection.test(static_cast<std::size_t>(m))) continue;
    const TChartPoint& pm = profected[static_cast<std::size_t>(m - 1)];
    for (int o = 1; o <= kLastPoint; ++o) {
      if (!choices.Natal.test(static_cast<std::size_t>(o))) continue;
      if (stop()) {
        out.Stopped = true;
        return out;
      }
      const TChartPoint& po = natal[static_cast<std::size_t>(o - 1)];
      // A pair with an unavailable position yields no row but still counts as done.
      if (!pm.Unavailable && !po.Unavailable &&
          Search_Pair(tester, period, t0, Wrap(pm.Longitude), Wrap(po.Longitude), m, o, row)) {
        // The row that would pass the limit is dropped, its pair is not counted, and the search
        // ends.
        if (static_cast<int>(out.Rows.size()) >= control.Row_Limit) {
          out.Row_Limit_Reached = true;
          return out;
        }
        out.Rows.push_back(row);
      }
      ++out.Pairs_Done;
      if (control.Progress) control.Progress(out.Pairs_Done, out.Pairs_Total);
    }
  }
  // A stop raised after the last pair is not reported as a stop.
  if (stop() && out.Pairs_Done < out.Pairs_Total) out.Stopped = true;
  return out;
}

// An empty result lets the search start. Otherwise the result is the message to show, with a
// missing aspect choice checked before the house system.
std::string Search_Start_Refusal(const TSearchChoices& choices, int house_system) {
  if (Aspect_Boxes_Of(choices.Aspects) == TAspectBoxStates{}) return std::string(kNoAspectChosen);
  if (!Unequal_House_System(house_system)) return std::string(kEqualHousesRefused);
  return {};
}

// The day number of the date at the natal local time of day.
double Forecast_Day_Number(const TInData& natal, int day, int month, int year) {
  return Date_To_Day(day, month, year, natal.LocalHour, natal.LocalMinute, natal.LocalSecond);
}
