/*
 * Computes the trutine of Hermes. Hermes_Branch turns the natal Sun–Moon elongation and the Moon's
 * house into a waxing or waning branch and a correction of the pregnancy length. Hermes_Trutine
 * subtracts the corrected length from the local birth day number to get T0. The epoch functions
 * then look for the Moon's stays in the ascendant's or descendant's sign around T0, and for the
 * moments in or before them when the ascendant or descendant crosses the natal Moon. Each epoch's
 * Moon, or its opposite point, becomes a target ascendant searched for within about a day of the
 * recorded birth.
 */
#include "hermes.h"

#include <cmath>

#include "houses.h"
#include "positions.h"
#include "time_angles.h"

namespace {

// Scan steps and time tolerance of the searches (days). The ascendant moves
// up to tens of degrees in a scan step only near the polar circles; a step
// of 0.001 day keeps each bracket on one side of the opposite point.
constexpr double kAscScanStep = 0.001;
// The Moon moves about 13 degrees a day, so a quarter-day step covers roughly 3 degrees per scan.
constexpr double kMoonScanStep = 0.25;
// 1e-7 day is about 0.0086 s, so bisection stops far below the minute shown in the variant texts.
constexpr double kTimeTolerance = 1e-7;

// The ascendant (or, with `opposite`, the descendant) of a place as an angle
// for the crossing finder.
TAngleFunction Asc_Angle(const std::string& place_text, bool opposite) {
  // The place text is captured by value, so the function stays usable after the caller's string is
  // gone. The rate is always reported as 360 degrees per day, not measured.
  return [place_text, opposite](double x, double& angle, double& rate, std::string* error) {
    double asc = 0.0;
    // The error text is written only when the finder passes a pointer; the returned false alone
    // marks the failure.
    if (!Asc_At(place_text, x, asc)) {
      if (error) *error = "В координатах места нет широты и долготы: " + place_text;
      return false;
    }
    angle = opposite ? Norm_Angle(asc + 180.0) : asc;
    rate = 360.0;
    return true;
  };
}

// Walks the crossings in the order Find_All_Crossings returns them and keeps the last found one
// before the first entry without Found. With none found it returns a default TCrossing, which is
// not found.
TCrossing Last_Crossing(const TAngleFunction& angle, double target, double from, double to, double step) {
  TCrossing last;
  for (const TCrossing& c : Find_All_Crossings(angle, target, from, to, step, kTimeTolerance)) {
    if (!c.Found) break;
    last = c;
  }
  return last;
}

// The next epoch at or after `from`; with an exit, none after it.
double Next_Epoch(const TAngleFunction& angle, double target, double from, double exit) {
  // With an exit the search may run only up to it: from 10.2 and exit 10.9 give a limit of 0.7
  // day. An exit at or before `from` gives no epoch (0). Without an exit the bound is
  // kAscSearchDays (1.1).
  const double limit = exit > 0.0 ? exit - from : kAscSearchDays;
  if (limit <= 0.0) return 0.0;
  const TCrossing c = Find_Next_Crossing(angle, target, from, limit, kAscScanStep, kTimeTolerance);
  return c.Found ? c.X : 0.0;
}

// Forward search in a stay: three epochs, each a day after the previous;
// `respect[i]` makes the i-th stop at the stay's exit.
std::array<double, 3> Forward_In_Stay(const TAngleFunction& angle, double target, const TMoonStay& stay,
                                      std::array<bool, 3> respect) {
  std::array<double, 3> e{};
  if (!stay.Found) return e;
  double t = stay.Entry;
  double lon = 0.0, rate = 0.0;
  // Already past the natal Moon at the entry: start at the next 0 h UT
  // (floor, so that day numbers before 1900 start on the right day).
  if (angle(t, lon, rate, nullptr) && lon > target) t = Next_Midnight(stay.Entry);
  // Each of the three epochs starts its search from the previous one. The i-th search is bounded
  // by the stay's exit only where respect[i] is set.
  for (int i = 0; i < 3; ++i) {
    e[static_cast<std::size_t>(i)] = Next_Epoch(angle, target, t, respect[static_cast<std::size_t>(i)] ? stay.Exit : 0.0);
    // A missing epoch ends the chain, so the later elements stay 0 (none).
    if (e[static_cast<std::size_t>(i)] == 0.0) break;
    // The ascendant returns to a degree about every 0.99727 day. Starting 0.995 day later begins
    // the search some 3 minutes before that return, so the same crossing is not found again and
    // the next one is not skipped.
    t = e[static_cast<std::size_t>(i)] + 0.995;
  }
  return e;
}

// Backward search from a stay's entry: the last epoch before it, then two
// more a day apart.
std::array<double, 3> Backward_From_Entry(const TAngleFunction& angle, double target, const TMoonStay& stay,
                                          std::array<bool, 3> respect) {
  std::array<double, 3> e{};
  if (!stay.Found) return e;
  // The first epoch is the last crossing in the 1.1 days before the entry, found by scanning
  // backwards in time.
  const TCrossing first = Last_Crossing(angle, target, stay.Entry - kAscSearchDays, stay.Entry, kAscScanStep);
  if (!first.Found) return e;
  e[0] = first.X;
  for (std::size_t i = 1; i < 3; ++i) {
    // Later epochs chain forward from the first exactly as in Forward_In_Stay, with the same 0.995
    // day offset and per-slot exit bound.
    e[i] = Next_Epoch(angle, target, e[i - 1] + 0.995, respect[i] ? stay.Exit : 0.0);
    if (e[i] == 0.0) break;
  }
  return e;
}

// Copies the three epochs into slots first..first+2: first 1 fills slots 1–3 and first 4 fills
// slots 4–6.
void Put(THermesEpochs& slots, int first, const std::array<double, 3>& e) {
  for (int i = 0; i < 3; ++i) slots[static_cast<std::size_t>(first + i)] = e[static_cast<std::size_t>(i)];
}

// Sign 1 starts at 0 degrees and sign 12 at 330.
double Sign_Start(int sign) { return (sign - 1) * 30.0; }
// The end of sign 12 is 0 degrees rather than 360, since longitudes wrap to 0..360.
double Sign_End(int sign) { return sign == 12 ? 0.0 : sign * 30.0; }

}  // namespace

double Next_Midnight(double x) { return std::floor(x - 0.5) + 1.5; }

double Asc_From_RAMC(double latitude, double ramc, double obliquity) {
  // A q near zero would make the quotient blow up, so the arc is set to 90 degrees directly.
  // Example: RAMC 0 at latitude 0 gives q = 0, so the ascendant is 90 degrees.
  const double q = -std::sin(ramc) * std::cos(obliquity) - std::sin(obliquity) * std::tan(latitude);
  double a = std::fabs(q) <= 0.000001 ? kPi / 2.0 : std::atan(std::cos(ramc) / q);
  // atan yields -90..90 degrees. These two half-turn corrections place the arc in the quadrant set
  // by the sign of cos(RAMC) before it is converted to degrees.
  if (a < 0.0) a += kPi;
  if (std::cos(ramc) < 0.0) a += kPi;
  return Norm_Angle(a / kDegToRad);
}

double Hermes_RAMC(double longitude, double x) {
  // Fraction of the UT day since 0 h; floor keeps days before 1900 whole.
  const double f = (x + 0.5) - std::floor(x + 0.5);
  // Julian centuries counted from day number 0, taken at the day's 0 h UT.
  const double t = (x - f) / 36525.0;
  const double theta0 = Mod_Real(6.6460656 + 2400.051262 * t + 0.00002581 * t * t, 24.0);
  // East longitude in hours plus sidereal time at 0 h plus the elapsed UT hours scaled to sidereal
  // hours, reduced to 24 h and turned into degrees.
  return Mod_Real(longitude / 15.0 + theta0 + 24.0 * f * 1.002737909, 24.0) * 15.0;
}

bool Asc_At(std::string_view place_text, double x, double& asc) {
  double lon = 0.0, lat = 0.0;
  // On a failed parse `asc` is left as it was.
  if (!Parse_Place_Text(place_text, lon, lat)) return false;
  const double eps = Obliquity(x);
  asc = Asc_From_RAMC(lat * kDegToRad, Hermes_RAMC(lon, x) * kDegToRad, eps);
  return true;
}

TCrossing Find_Asc_Time(std::string_view place_text, double natal_asc, double start, double target) {
  const TAngleFunction angle = Asc_Angle(std::string(place_text), false);
  TCrossing c;
  double asc = 0.0;
  // This call only checks that the place text has coordinates; the ascendant it yields is not
  // used.
  if (!Asc_At(place_text, start, asc)) {
    c.Error = "В координатах места нет широты и долготы";
    return c;
  }
  // A non-negative reduced difference means the target lies ahead of the natal ascendant, so the
  // search runs forward up to 1.1 days from the start. Otherwise it takes the last crossing in the
  // 1.1 days before the start.
  if (Reduced_Difference(target, natal_asc) >= 0.0)
    return Find_Next_Crossing(angle, target, start, kAscSearchDays, kAscScanStep, kTimeTolerance);
  return Last_Crossing(angle, target, start - kAscSearchDays, start, kAscScanStep);
}

int Moon_Sign_At(double t) {
  double lon = 0.0, decl = 0.0, speed = 0.0;
  int sign = 0;
  // An ephemeris failure gives 0, which matches no sign 1..12.
  if (!Moon_Position(t, lon, decl, speed, sign)) return 0;
  return sign;
}

TMoonStay Find_Moon_Sign_Stay(int sign, double t) {
  TMoonStay s;
  const TAngleFunction moon = Body_Longitude(kMoon);
  // The entry is the last ingress into the sign within 30 days before t, and the exit is the first
  // departure within 30 days after t. If either is missing the stay is not found.
  const TCrossing entry = Last_Crossing(moon, Sign_Start(sign), t - kMoonSearchDays, t, kMoonScanStep);
  const TCrossing exit =
      Find_Next_Crossing(moon, Sign_End(sign), t, kMoonSearchDays, kMoonScanStep, kTimeTolerance);
  if (!entry.Found || !exit.Found) return s;
  s.Found = true;
  s.Entry = entry.X;
  s.Exit = exit.X;
  return s;
}

TMoonStay Next_Moon_Sign_Stay(int sign, double t) {
  const TAngleFunction moon = Body_Longitude(kMoon);
  // The exit is searched from the entry, not from t, so the stay is the one that begins with this
  // ingress.
  const TCrossing entry =
      Find_Next_Crossing(moon, Sign_Start(sign), t, kMoonSearchDays, kMoonScanStep, kTimeTolerance);
  if (!entry.Found) return {};
  const TCrossing exit =
      Find_Next_Crossing(moon, Sign_End(sign), entry.X, kMoonSearchDays, kMoonScanStep, kTimeTolerance);
  if (!exit.Found) return {};
  return {true, entry.X, exit.X};
}

THermesNatal Hermes_Natal(const TInData& person, const TChartPoints& points, const TCusps& cusps) {
  THermesNatal n;
  // Elements 0 and 1 are read as the Sun and the Moon, and kFirstCuspEntry as the ascendant.
  n.Sun = points[0].Longitude;
  n.Moon = points[1].Longitude;
  n.Moon_Sign = points[1].Sign;
  n.Moon_House = points[1].House;
  n.Asc = points[kFirstCuspEntry].Longitude;
  n.Asc_Sign = points[kFirstCuspEntry].Sign;
  n.Desc = cusps[7];
  // Example: a descendant of 215.4 degrees gives 215.4 / 30 = 7.18, truncated to 7, plus 1 = sign
  // 8.
  n.Desc_Sign = static_cast<int>(Norm_Angle(cusps[7]) / 30.0) + 1;
  n.Coords = person.Coords;
  n.Day_Number = person.DayNumber;
  // The local date and time are read as a day number, so T0 in Hermes_Trutine is counted from
  // local rather than UT time.
  n.Local_Day_Number = Date_To_Day(person.LocalDay, person.LocalMonth, person.LocalYear, person.LocalHour,
                                   person.LocalMinute, person.LocalSecond);
  return n;
}

THermesBranch Hermes_Branch(double sun, double moon, int moon_house, double asc, double desc) {
  const double s = sun, m = moon;
  // At zero elongation both waxing and waning are true. The later row of each house half then
  // wins: upper gives waning and subtract, lower gives waxing and add.
  const bool waxing = (m >= s && m - s < 180.0) || (m < s && m + 360.0 - s < 180.0);
  const bool waning = (m <= s && s - m < 180.0) || (s < m && s + 360.0 - m < 180.0);
  // A house outside 1..12 is neither upper nor lower. It leaves the default branch and a distance
  // of 0.
  const bool upper = moon_house >= 7 && moon_house <= 12;
  const bool lower = moon_house >= 1 && moon_house <= 6;
  THermesBranch b;  // no row applies (elongation of 180): waxing, add
  if (upper && waxing) b = {true, false};
  if (lower && waning) b = {false, false};
  if (upper && waning) b = {false, true};
  if (lower && waxing) b = {true, true};
  double d = 0.0;
  // Example: Moon 20 and ascendant 350 give 20 - 350 + 360 = 30 degrees. 30 / 13 is about 2.31,
  // which rounds to a correction of 2.
  if (lower) d = m - asc + (m < asc ? 360.0 : 0.0);
  if (upper) d = m - desc + (m < desc ? 360.0 : 0.0);
  b.Distance = d;
  b.Correction = static_cast<int>(Pascal_Round(d / 13.0));
  return b;
}

THermesEpochs Epoch_Candidates_Waxing(const THermesNatal& natal, double t0) {
  THermesEpochs slots{};
  const int target = natal.Asc_Sign;
  const TAngleFunction asc = Asc_Angle(natal.Coords, false);
  // If the Moon is already in the ascendant's sign at T0, only slots 1–3 are filled, from that
  // stay, and only the third epoch is bound by the stay's exit.
  if (Moon_Sign_At(t0) == target) {
    Put(slots, 1, Forward_In_Stay(asc, natal.Moon, Find_Moon_Sign_Stay(target, t0), {false, false, true}));
    return slots;
  }
  TMoonStay next;
  // When the natal Moon is in the target sign itself, no next stay is sought. The backward search
  // then finds nothing and slots 4–6 stay 0.
  if (natal.Moon_Sign != target) next = Next_Moon_Sign_Stay(target, t0);
  // The last stay before t0: the Moon is not in the sign at t0.
  TMoonStay previous;
  {
    const TAngleFunction moon = Body_Longitude(kMoon);
    const TCrossing entry = Last_Crossing(moon, Sign_Start(target), t0 - kMoonSearchDays, t0, kMoonScanStep);
    if (entry.Found) {
      const TCrossing exit = Find_Next_Crossing(moon, Sign_End(target), entry.X, kMoonSearchDays,
                                                kMoonScanStep, kTimeTolerance);
      if (exit.Found) previous = {true, entry.X, exit.X};
    }
  }
  // Slots 1–3 come from the stay before T0, searched forward from its entry. Slots 4–6 come from
  // the next stay, searched backward from its entry.
  Put(slots, 1, Forward_In_Stay(asc, natal.Moon, previous, {false, false, true}));
  Put(slots, 4, Backward_From_Entry(asc, natal.Moon, next, {false, false, true}));
  return slots;
}

THermesEpochs Epoch_Candidates_Waning(const THermesNatal& natal, double t0) {
  THermesEpochs slots{};
  const int target = natal.Desc_Sign;
  const TAngleFunction desc = Asc_Angle(natal.Coords, true);
  // The test here is on the natal Moon's sign. The stay around T0 then fills slots 1–3, with the
  // second and third epochs bound by its exit.
  if (natal.Moon_Sign == target) {
    Put(slots, 1, Forward_In_Stay(desc, natal.Moon, Find_Moon_Sign_Stay(target, t0), {false, true, true}));
    return slots;
  }
  // The Moon's current stay is used when it is in the sign at T0, otherwise the next one. Its
  // epochs go into slots 4–6.
  const TMoonStay next =
      Moon_Sign_At(t0) == target ? Find_Moon_Sign_Stay(target, t0) : Next_Moon_Sign_Stay(target, t0);
  Put(slots, 4, Backward_From_Entry(desc, natal.Moon, next, {false, true, true}));
  return slots;
}

std::string Hermes_Variant_Text(const THermesVariant& v) {
  const TCalendarMoment m = Day_To_Date(v.Birth);
  std::string asc_short, asc_long, mc_short, mc_long;
  Lon_To_Zodiac_Text(v.Target, asc_short, asc_long);
  Lon_To_Zodiac_Text(v.Mc, mc_short, mc_long);
  // Example: 05.03.1987   14:07 followed by the short glyph texts of the ascendant and MC. Times
  // are in UT.
  return Two_Digits(m.Day) + "." + Two_Digits(m.Month) + "." + std::to_string(m.Year) + "   " +
         Two_Digits(m.Hour) + ":" + Two_Digits(m.Minute) + "      " + asc_short + "     " + mc_short;
}

THermesResult Hermes_Trutine(const THermesNatal& natal, int pregnancy_days, const std::function<void()>& pump) {
  auto pumped = [&pump] {
    if (pump) pump();
  };
  THermesResult r;
  r.Pregnancy_Days = pregnancy_days;
  r.Branch = Hermes_Branch(natal.Sun, natal.Moon, natal.Moon_House, natal.Asc, natal.Desc);
  // Example: N = 273 and K = 2 on the add branch give 275 days. T0 is then the local birth day
  // number minus 275.
  r.Adjusted_Days = pregnancy_days + (r.Branch.Add ? r.Branch.Correction : -r.Branch.Correction);
  r.Epoch_Base = natal.Local_Day_Number - r.Adjusted_Days;
  pumped();
  r.Epochs = r.Branch.Waxing ? Epoch_Candidates_Waxing(natal, r.Epoch_Base)
                             : Epoch_Candidates_Waning(natal, r.Epoch_Base);
  pumped();
  // A slot with no epoch, or whose Moon the ephemeris cannot give, is skipped and keeps an empty
  // text.
  for (int slot = 1; slot <= 6; ++slot) {
    const double e = r.Epochs[static_cast<std::size_t>(slot)];
    if (e == 0.0) continue;
    double lon = 0.0, decl = 0.0, speed = 0.0;
    int sign = 0;
    if (!Moon_Position(e, lon, decl, speed, sign)) continue;
    THermesVariant v;
    v.Slot = slot;
    v.Epoch = e;
    // On the waning branch the birth ascendant must stand opposite the epoch Moon.
    v.Target = r.Branch.Waxing ? lon : Norm_Angle(lon + 180.0);
    // The search starts at the recorded UT birth moment. Its direction is set by the shorter arc
    // from the natal ascendant to the target.
    const TCrossing birth = Find_Asc_Time(natal.Coords, natal.Asc, natal.Day_Number, v.Target);
    pumped();
    if (!birth.Found) {
      // The slot text reports the failed search, but no variant is added.
      r.Variant_Texts[static_cast<std::size_t>(slot)] = std::string(kBirthNotFound);
      continue;
    }
    v.Birth = birth.X;
    v.Mc = Compute_House_Cusps(natal.Coords, 0, v.Birth, TChartPoints{}).Mc;
    // Variants hold only slots with a birth moment, in slot order, while Variant_Texts stays
    // indexed by slot.
    r.Variants.push_back(v);
    r.Variant_Texts[static_cast<std::size_t>(slot)] = Hermes_Variant_Text(v);
  }
  return r;
}
