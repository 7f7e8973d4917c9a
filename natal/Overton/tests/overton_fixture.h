// The harmonics program's main folder: its settings file Set_Harm.dat on the
// common chart program folder with the known person in Client.dat.
#pragma once

#include <swephexp.h>

#include "natal_window_support.h"
#include "program_fixture.h"

namespace overton_test {

using namespace program_test;
using natal_window_test::Picture_Drawn;
using natal_window_test::Swe_Longitude;

class TMainFolder : public TProgramFolderTest {
 protected:
  TMainFolder() : TProgramFolderTest({"TEXTS"}, {"Set_Harm.dat"}) {}
};

// The ascendant of a place at a UT day number by the library's own houses.
inline double Swe_Ascendant(double day_number, double lon, double lat, int system = 'P') {
  double cusps[13] = {}, ascmc[10] = {};
  swe_houses(day_number + 2415020.0, lat, lon, system, cusps, ascmc);
  return ascmc[0];
}

// The angular distance of two longitudes, 0..180.
inline double Arc(double a, double b) {
  double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

}  // namespace overton_test
