// The frame of the return and cycle windows on a 1024 x 768 screen: the
// size of the screen rule, the colour the program gives, the status panels
// of fixed widths that keep their places beside a long notice, and the
// caption with the program's blanks between the date and the time.
#include "screen_fit.h"

#include <QApplication>
#include <QLabel>

#include "mainvar7.h"
#include "message_box.h"
#include "qt_test_app.h"
#include "return_window.h"
#include "status_panels_check.h"

namespace {

// A return window that finds nothing: the frame alone.
class TFrameOnly : public TReturnWindow {
 public:
  explicit TFrameOnly(const TReturnWindowConfig& c) : TReturnWindow(c) {}
  void Caption() { Set_Caption(Config().caption_start, Config().start_limits); }

 protected:
  bool Find_Return(double&, bool&) override { return false; }
  bool Write_Report() override { return false; }
  void Show_Interpreter() override {}
};

TEST(ReturnWindowFrame, SizeColourPanelsAndCaption) {
  Test_App();
  Reset_Mainvar7();
  TMessageRecorder messages;  // no person and no settings here: the start-up says so
  const struct {
    const char* what;
    std::optional<TColor> colour;
    const char* gap;
    const char* caption;
  } cases[] = {
      {"solar", Color_Silver, "  ", "   Соляр Иванова Мария   01.02.1990  10:20:30   Москва"},
      {"cycle", kMoneyGreen, "   ", "   Соляр Иванова Мария   01.02.1990   10:20:30   Москва"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TReturnWindowConfig config = Return_Window_Config({QStringLiteral("соляра"), QStringLiteral("S"),
                                                       QStringLiteral("Соляр"), QStringLiteral("Сол")});
    config.frame.colour = c.colour;
    config.caption_start = QStringLiteral("   Соляр ");
    config.start_limits = {200, 200, 200, 200, 200, 200, 200};
    config.caption_time_separator = QString::fromUtf8(c.gap);
    TFrameOnly w(config);
    EXPECT_EQ(w.size(), QSize(1000, 720));
    EXPECT_EQ(w.palette().color(QPalette::Window), To_QColor(*c.colour));
    w.show();
    QApplication::processEvents();
    TInData& p = Mainvar7().Person_1;
    p.PersonName = "Иванова Мария";
    p.DateText = "01.02.1990";
    p.TimeText = "10:20:30";
    p.PlaceName = "Москва";
    EXPECT_EQ(w.Status_Panels[0]->width(), 300);
    EXPECT_EQ(w.Status_Panels[1]->width(), 250);
    EXPECT_EQ(w.Status_Panels[2]->width(), 250);
    w.Caption();
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption));
  }
}

// The status panels where they stand on the window at the sizes of both
// screens, the printer's long notice in the fourth.
TEST(ReturnWindowFrame, StatusPanelsKeepTheirPlaces) {
  Test_App();
  Reset_Mainvar7();
  TMessageRecorder messages;
  TReturnWindowConfig config = Return_Window_Config({QStringLiteral("соляра"), QStringLiteral("S"),
                                                     QStringLiteral("Соляр"), QStringLiteral("Сол")});
  TFrameOnly w(config);
  status_panels::Expect_Panels_In_Place(w, w.Status_Panels, "return window");
}

}  // namespace
