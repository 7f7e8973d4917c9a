// The birth place of the person entry answered as a user answers it (header
// only): atlases of one country in the system folder, and the place
// window's answer queued before "Продолжить" opens it.
#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <string>
#include <vector>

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

// namerica.wdt of the North America region (region 4): "США (Гонолулу)",
// whose clocks stood at 10 h 30 min west of Greenwich until 08.06.1947 (an
// offset the four characters of the zone text cannot hold) and at 10 h
// since, with Гонолулу, Каилуа-Кона, Каунакакаи and Хило.
inline void Put_Honolulu_Atlas(const std::string& sys_dir) {
  const auto city = [](const char* name, const char* coords) { return " " + Fit_Field(name, 30) + coords + "\r\n"; };
  test_files::Write_Bytes(
      sys_dir + "namerica.wdt",
      Utf8_To_Cp1251_Or_Throw("*" + Fit_Field("США (Гонолулу)", 29) +
                              "   -10 -10 -10 -10 -10 -10 -10 -10 -10 -10 -10 01.05.1924-10.5 16.06.1930-10.5"
                              " 09.02.1931-10.5 08.06.1947 -10\r\n" +
                              city("Гонолулу", " 21 18 -157 51") + city("Каилуа-Кона", " 19 38 -155 59") +
                              city("Каунакакаи", " 21 05 -157 01") + city("Хило", " 19 43 -155 05")));
}

// Once the place window is shown: the city chosen, the zone stepped by the
// arrows (+1 up, -1 down, in order) and the choice confirmed.
inline void Answer_City(TInput1Form& form, int region, const char* country, const char* city,
                        std::vector<int> steps = {}) {
  QTimer::singleShot(0, form.Place_Form(), [&form, region, country, city, steps] {
    TInput2Form* place = form.Place_Form();
    ASSERT_TRUE(place->isVisible());
    place->Region_Click(region);
    place->Choose_Country(QString::fromUtf8(country));
    place->Choose_City(QString::fromUtf8(city));
    for (int step : steps) step > 0 ? place->Zone_Up_Click() : place->Zone_Down_Click();
    place->Continue_Click();
  });
}

// Once the place window is shown: Брюссель chosen, or the choice cancelled.
// An answer not taken (the entry refused what was typed before it asked for
// the place) goes with the place window.
inline void Answer(TInput1Form& form, bool choose) {
  if (choose) {
    Answer_City(form, 3, "Бельгия", "Брюссель");
    return;
  }
  QTimer::singleShot(0, form.Place_Form(), [&form] {
    ASSERT_TRUE(form.Place_Form()->isVisible());
    form.Place_Form()->Cancel_Click();
  });
}

}  // namespace person_entry_place
