// The records of a composite's two persons and of the composite itself, as
// the report and the printed pages show them.
#pragma once

#include "mainvar7.h"
#include "program_fixture.h"

namespace composite_test {

// Person_2 (A), Person_3 (B) and the composite record Person_1, placed in
// Samara.
inline void Put_Two_Persons(TMainvar7& v) {
  program_test::Put_Pair_Persons(v);
  v.Person_1.PersonName = "Иванов + Петрова";
  v.Person_1.PlaceName = "Самара";
}

}  // namespace composite_test
