// The birth place of the person entry answered as a user answers it (header
// only): an atlas of one country with one city in the system folder, and the
// place window's answer queued before "Продолжить" opens it.
#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <string>

#include "person_entry_form.h"
#include "place_form.h"
#include "test_files.h"
#include "text_codec.h"

namespace person_entry_place {

// europa.wdt of the Europe region (region 3): Бельгия with its one city
// Брюссель at 50°51' N, 4°21' E.
inline void Put_Atlas(const std::string& sys_dir) {
  test_files::Write_Bytes(
      sys_dir + "europa.wdt",
      Utf8_To_Cp1251_Or_Throw("*" + Fit_Field("Бельгия", 29) + "   0.0 0.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0\r\n" +
                              " " + Fit_Field("Брюссель", 30) + " 50 51    4 21\r\n"));
}

// Once the place window is shown: Брюссель chosen, or the choice cancelled.
// An answer not taken (the entry refused what was typed before it asked for
// the place) goes with the place window.
inline void Answer(TInput1Form& form, bool choose) {
  QTimer::singleShot(0, form.Place_Form(), [&form, choose] {
    TInput2Form* place = form.Place_Form();
    ASSERT_TRUE(place->isVisible());
    if (choose) {
      place->Region_Click(3);
      place->Choose_Country("Бельгия");
      place->Choose_City("Брюссель");
      place->Continue_Click();
    } else {
      place->Cancel_Click();
    }
  });
}

}  // namespace person_entry_place
