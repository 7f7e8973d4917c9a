#include "cycle_one_search.h"

#include <algorithm>
#include <cmath>

#include "crossing.h"

const std::array<const char*, 7> Cycle_Body_Items = {"   Меркурий", "   Венера",  "   Марс", "   Церера",
                                                      "   Паллада",  "   Юнона", "   Веста"};

bool Cycle_Body_Has_Texts(int body) { return body >= 3 && body <= 5; }

TCalendarMoment Click_Date(int x, int width, int year) {
  const int plot = std::max(1, width - kGraphMargin);
  const double share = std::max(0, x - kGraphMargin) / static_cast<double>(plot);
  const int days = static_cast<int>(Pascal_Round(share * 365.25));
  return Shift_Date(1, 1, year, 0, 0, 0, days, 0, 0, 0);
}

bool Click_Near_Natal(double natal, double longitude) {
  return std::fabs(Reduced_Difference(longitude, natal)) < kCycleOneClickOrb;
}

namespace {

// Scan step and time tolerance of the bracketed search: half a day is
// shorter than the time between two stations of Mercury (the fastest body
// that turns back), a millionth of a day is a tenth of a second.
constexpr double kScanStep = 0.5;
constexpr double kTolerance = 1e-6;
constexpr double kWindows[] = {10.0, 40.0, 120.0};

}  // namespace

TReturnSearch Find_Cycle_Return(int type, double natal, double x) {
  TReturnSearch r;
  const TAngleFunction angle = Body_Longitude(type);
  for (double window : kWindows) {
    const TCrossing c = Find_Nearest_Crossing(angle, natal, x, window, kScanStep, kTolerance);
    r.Calls += c.Calls;
    r.Passes += c.Passes;
    if (c.Found) {
      r.Found = true;
      r.X = c.X;
      r.Error.clear();
      return r;
    }
    r.Error = c.Error;
    // An ephemeris failure does not get better with a wider window.
    if (c.Error != kNoCrossingError) break;
  }
  if (r.Error == kNoCrossingError)
    r.Error = "Возвращение не найдено в пределах 120 дней от выбранной даты.";
  return r;
}
