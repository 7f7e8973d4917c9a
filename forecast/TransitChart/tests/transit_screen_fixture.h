// The transit window's screen tests: the main folder, the place window
// replaced by a choice of Novosibirsk, and the transits cast there.
#pragma once

#include <QApplication>

#include "program_fixture.h"
#include "transit_window.h"

namespace transit_screen {

class TScreenTest : public program_test::TProgramFolderTest {
 protected:
  TScreenTest() : TProgramFolderTest({"TEXTS"}, {"Set_trancha.dat"}) {}
  static void Choose_Novosibirsk(TZ_TransitChartForm& w) {
    w.Choose_Place = [](TInData& record) {
      record.PlaceName = "Новосибирск";
      record.Coords = program_test::Place(82, 56, true, 55, 2, true);
      record.ZoneText = "7";
      return true;
    };
  }
  // The window shown and the transits cast at Novosibirsk; true when cast.
  static bool Cast_At_Novosibirsk(TZ_TransitChartForm& w) {
    Choose_Novosibirsk(w);
    w.show();
    QApplication::processEvents();
    w.BitBtn8Click();
    w.BitBtn6Click();
    return w.Transit_Computed();
  }
};

}  // namespace transit_screen
