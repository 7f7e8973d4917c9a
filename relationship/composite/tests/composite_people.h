// The records of a composite's two persons and of the composite itself, as
// the report and the printed pages show them.
#pragma once

#include "mainvar7.h"

namespace composite_test {

// Person_2 (A), Person_3 (B) and the composite record Person_1, placed in
// Samara.
inline void Put_Two_Persons(TMainvar7& v) {
  v.Person_2.PersonName = "Иванов";
  v.Person_2.DateText = "01.02.1970";
  v.Person_2.TimeText = "10:00:00";
  v.Person_2.PlaceName = "Москва";
  v.Person_3.PersonName = "Петрова";
  v.Person_3.DateText = "03.04.1975";
  v.Person_3.TimeText = "11:30:00";
  v.Person_3.PlaceName = "Казань";
  v.Person_1.PersonName = "Иванов + Петрова";
  v.Person_1.PlaceName = "Самара";
}

}  // namespace composite_test
