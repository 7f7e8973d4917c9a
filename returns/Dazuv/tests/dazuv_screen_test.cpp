// The solar return window on a 1024 x 768 screen made as small as it goes:
// every button of its panel in view and the return wheel whole, clear of its
// legend.
#include "screen_fit.h"

#include <QApplication>
#include <QStackedWidget>

#include "dazuv_window.h"
#include "program_fixture.h"

namespace {

using namespace program_test;

class DazuvScreenTest : public TProgramFolderTest {
 protected:
  DazuvScreenTest() : TProgramFolderTest({"TEXTS", "T_Solar"}, {"Set_Rezu.dat", "Set_Sola.dat"}) {}
  void SetUp() override {
    TProgramFolderTest::SetUp();
    if (HasFatalFailure()) return;
    Write_Bytes(sys_ + "Client.dat", Person_Line(Known_Person("F")) + "\r\n");
  }
};

TEST_F(DazuvScreenTest, WholeAtItsSmallest) {
  TZ_SolarForm w;
  w.show();
  QApplication::processEvents();
  TMainvar7& v = Mainvar7();
  w.Choose_Place = [&] {
    v.Person_1.PlaceName = "Новосибирск";
    v.Person_1.Coords = Place(82, 55, true, 55, 2, true);
    v.Person_1.ZoneHours = 7;
    v.Place_Accepted = 1;
  };
  w.SpinEdit1->Set_Text(QStringLiteral("2026"));
  w.BitBtn6Click();
  ASSERT_TRUE(w.Return_Computed);
  w.Karta_Click();
  screen_fit::Expect_Whole_At_Its_Smallest(w, "solar return window");
  EXPECT_TRUE(w.grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/dazuv_smallest.png")));
}

}  // namespace
