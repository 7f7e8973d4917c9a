#include "cycle_motion.h"

#include <cmath>
#include <cstdlib>

#include "crossing.h"
#include "positions.h"
#include "time_angles.h"

TMotionCurve Motion_Curve(int planet, double start, double step, int steps) {
  TMotionCurve c;
  c.Longitudes.reserve(static_cast<std::size_t>(steps) + 1);
  for (int k = 0; k <= steps; ++k) {
    double lon = 0, speed = 0;
    if (!Point_Longitude(planet, start + k * step, lon, speed, &c.Error)) {
      c.Ok = false;
      return c;
    }
    c.Longitudes.push_back(lon);
  }
  return c;
}

int Sign_Of_Longitude(double x, double& degrees) {
  const int sign = static_cast<int>(std::floor(x / 30.0)) + 1;
  degrees = x - 30.0 * (sign - 1);
  return sign;
}

bool Click_Aspect(double natal, double longitude, int& offset) {
  bool found = false;
  for (const int a : kClickOffsets)
    if (std::fabs(Reduced_Difference(longitude, natal + a)) < kCycleTwoClickOrb) {
      offset = a;
      found = true;
    }
  return found;
}

TAspectMoment Find_Aspect_Moment(int planet, double natal, int offset, double click) {
  TAspectMoment m;
  const TCrossing c = Find_Nearest_Crossing(Body_Longitude(planet), Norm_Angle(natal + offset), click,
                                            kAspectWindow, kAspectScanStep, kAspectTolerance);
  m.Calls = c.Calls;
  if (c.Found) {
    m.Found = true;
    m.X = c.X;
    return m;
  }
  // No crossing in the window, or the ephemeris failed on the way.
  m.Ephemeris_Failed = c.Error != kNoCrossingError;
  m.Error = m.Ephemeris_Failed ? "Дата вне диапазона файлов эфемерид: выберите другой год.\n" + c.Error
                               : "   Точного аспекта в этой точке нет   ";
  return m;
}

std::string Aspect_Word(int offset) {
  switch (std::abs(offset)) {
    case 0: return "Обращение ";
    case 60: return "Секстиль ";
    case 90: return "Квадратура ";
    case 120: return "Тригон ";
    case 180: return "Оппозиция";
    default: return "";
  }
}
