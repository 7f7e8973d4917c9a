// The solar return window's tests: the main folder with a known person (a
// woman born in Moscow), and for the screen tests the return of 2026 cast at
// Novosibirsk as the user casts it.
#pragma once

#include <QApplication>

#include "dazuv_window.h"
#include "panel_widgets.h"
#include "program_fixture.h"

namespace dazuv_screen {

using namespace program_test;

class TScreenTest : public TProgramFolderTest {
 protected:
  TScreenTest() : TProgramFolderTest({"TEXTS", "T_Solar"}, {"Set_Rezu.dat", "Set_Sola.dat"}) {}
  void SetUp() override {
    TProgramFolderTest::SetUp();
    if (HasFatalFailure()) return;
    Write_Bytes(sys_ + "Client.dat", Person_Line(Known_Person("F")) + "\r\n");
  }
};

// The window shown, the return of 2026 cast with Novosibirsk chosen as the
// place, and its wheel shown; true when the return was cast.
inline bool Cast_Return(TZ_SolarForm& w) {
  w.show();
  QApplication::processEvents();
  TMainvar7& v = Mainvar7();
  w.Choose_Place = [&v] {
    v.Person_1.PlaceName = "Новосибирск";
    v.Person_1.Coords = Place(82, 55, true, 55, 2, true);
    v.Person_1.ZoneHours = 7;
    v.Place_Accepted = 1;
  };
  w.SpinEdit1->Set_Text(QStringLiteral("2026"));
  w.BitBtn6Click();
  if (!w.Return_Computed) return false;
  w.Karta_Click();
  return true;
}

}  // namespace dazuv_screen
