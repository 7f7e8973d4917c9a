#include "positions.h"

#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "time_angles.h"

namespace {

constexpr int kBodies[kPointTypeCount + 1] = {
    -1,
    SE_SUN,     SE_MOON,    SE_MERCURY, SE_VENUS,   SE_MARS,    SE_JUPITER, SE_SATURN,
    SE_URANUS,  SE_NEPTUNE, SE_PLUTO,   SE_CHIRON,  -1,         SE_TRUE_NODE,
    SE_TRUE_NODE,  // the south node is computed from the north node
    -1,         SE_MEAN_APOG, -1,       -1,         SE_CERES,   SE_PALLAS,  SE_JUNO,
    SE_VESTA,   SE_CUPIDO,  SE_HADES,   SE_ZEUS,    SE_KRONOS,  SE_APOLLON, SE_ADMETOS,
    SE_VULKANUS, SE_POSEIDON};

void Set_Sign(double lon, int& sign) {
  for (int i = 1; i <= 12; ++i)
    if ((i - 1) * 30.0 <= lon && lon < i * 30.0) {
      sign = i;
      return;
    }
}

// Ephemeris time of universal time jd (Julian days). The value of the last
// moment asked is kept: the points of one chart share it. The time
// correction depends on the ephemeris files in use, so a new folder of
// files forgets it.
double g_last_jd = std::numeric_limits<double>::quiet_NaN();
double g_last_et = 0.0;

double Ephemeris_Time(double jd) {
  if (jd != g_last_jd) {
    g_last_et = jd + swe_deltat(jd);
    g_last_jd = jd;
  }
  return g_last_et;
}

// The true obliquity of the ecliptic at ephemeris time t_et, as its sine
// and cosine. The value of the last moment asked is kept: the points of one
// chart share it.
struct TObliquity {
  double sin = 0.0;
  double cos = 1.0;
};
bool True_Obliquity(double t_et, TObliquity& eps, char* serr) {
  static double last_t = std::numeric_limits<double>::quiet_NaN();
  static TObliquity last_eps;
  if (t_et != last_t) {
    double nut[6];
    if (swe_calc(t_et, SE_ECL_NUT, 0, nut, serr) < 0) return false;
    last_t = t_et;
    const double e = nut[0] * (std::numbers::pi / 180.0);
    last_eps = {std::sin(e), std::cos(e)};
  }
  eps = last_eps;
  return true;
}

// Declination (degrees) of ecliptic longitude `lon` and latitude `lat` with
// the obliquity `eps`: sin d = sin b cos e + cos b sin e sin l.
double Declination_Of(double lon, double lat, const TObliquity& eps) {
  constexpr double kRadians = std::numbers::pi / 180.0;
  const double b = lat * kRadians;
  const double x = std::sin(b) * eps.cos + std::cos(b) * eps.sin * std::sin(lon * kRadians);
  return std::asin(std::clamp(x, -1.0, 1.0)) / kRadians;
}

}  // namespace

void Set_Ephemeris_Path(const std::string& folder) {
  swe_set_ephe_path(folder.c_str());
  g_last_jd = std::numeric_limits<double>::quiet_NaN();
}

int Ephemeris_Body(int type) {
  if (type < 1 || type > kPointTypeCount) return -1;
  return kBodies[type];
}

bool Point_Position(int type, double x, double& lon, double& decl, double& speed, int& sign,
                    std::string* error) {
  const int body = Ephemeris_Body(type);
  if (body >= 0) {
    const double jd = x + kJulianDayOffset;
    const double t_et = Ephemeris_Time(jd);
    double ecl[6];
    TObliquity eps;
    char serr[AS_MAXCH];
    serr[0] = '\0';
    if (swe_calc(t_et, body, SEFLG_SPEED, ecl, serr) < 0 || !True_Obliquity(t_et, eps, serr)) {
      if (error) *error = serr;
      return false;
    }
    const double north_decl = Declination_Of(ecl[0], ecl[1], eps);
    if (type == kSouthNode) {
      lon = Norm_Angle(ecl[0] + 180.0);
      decl = -north_decl;  // the point opposite the north node
    } else {
      lon = Norm_Angle(ecl[0]);
      decl = north_decl;
    }
    speed = ecl[3];
  } else if (type == kProserpina) {
    const double y = x / 365.25;
    lon = y < 84.0 ? Norm_Angle(171.6567 + 0.46 * y) : Norm_Angle(210.4461 + 0.49 * (y - 84.0));
    speed = 0.001;
    decl = kNoDeclination;
  } else if (type == kSelena) {
    const TCalendarMoment m = Day_To_Date(x);
    // The formula runs on astronomical years (1 BC = year 0).
    const int year = m.Year < 0 ? m.Year + 1 : m.Year;
    lon = Norm_Angle((year - 1900) * 51.429 + 134.7 + m.Month * 4.286 + (m.Day - 1) * 0.141 +
                     m.Hour * 0.005875 + m.Minute * 0.0000979);
    speed = 0.137;
    decl = kNoDeclination;
  }
  Set_Sign(lon, sign);
  return true;
}

bool Point_Longitude(int type, double x, double& lon, double& speed, std::string* error) {
  const int body = Ephemeris_Body(type);
  if (body < 0) {
    double decl = 0;
    int sign = 0;
    return Point_Position(type, x, lon, decl, speed, sign, error);
  }
  const double jd = x + kJulianDayOffset;
  double ecl[6];
  char serr[AS_MAXCH];
  serr[0] = '\0';
  if (swe_calc(Ephemeris_Time(jd), body, SEFLG_SPEED, ecl, serr) < 0) {
    if (error) *error = serr;
    return false;
  }
  lon = Norm_Angle(type == kSouthNode ? ecl[0] + 180.0 : ecl[0]);
  speed = ecl[3];
  return true;
}

bool Point_Position(int type, double x, TChartPoint& point, std::string* error) {
  int sign = point.Sign;
  const bool ok = Point_Position(type, x, point.Longitude, point.Declination, point.Speed, sign,
                                 error);
  point.Sign = sign;
  if (type >= 1 && type <= kPointTypeCount && type != kLotOfFortune && type != kCrossOfFate)
    point.Unavailable = !ok;
  return ok;
}

bool Sun_Position(double x, double& lon, double& decl, double& speed, int& sign,
                  std::string* error) {
  return Point_Position(kSun, x, lon, decl, speed, sign, error);
}

bool Moon_Position(double x, double& lon, double& decl, double& speed, int& sign,
                   std::string* error) {
  return Point_Position(kMoon, x, lon, decl, speed, sign, error);
}

std::string Ephemeris_Failure_Message(const std::vector<int>& types, const std::string& cause) {
  std::string names;
  for (const int t : types) {
    if (t < 1 || t > kPointTypeCount) continue;
    if (!names.empty()) names += ", ";
    names += Point_Names[t - 1];
  }
  std::string text = "Не удалось вычислить положение: " + names +
                     ". Нет нужного файла эфемерид или дата вне диапазона эфемерид.";
  if (!cause.empty()) text += "\n" + cause;
  return text;
}
