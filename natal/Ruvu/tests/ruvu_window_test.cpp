// The marriage window end to end on a temporary main folder: start-up with
// the wedding of Client.dat, computation, the differences from the natal
// window, the report and the print buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <swephexp.h>

#include "natal_window_support.h"
#include "printer.h"
#include "ruvu_fixture.h"
#include "ruvu_window.h"

using namespace ruvu_test;

using namespace natal_window_test;

namespace {

class RuvuWindowTest : public TMainFolder {
 protected:
  std::unique_ptr<TZ_RuvuForm> Open() { return Open_Window<TZ_RuvuForm>(); }
};

}  // namespace

TEST_F(RuvuWindowTest, ActivationReadsTheWeddingAndComputesItsChart) {
  auto w = Open();
  ASSERT_TRUE(w->Person_Ready());
  EXPECT_TRUE(messages_->messages.empty());
  const TMainvar7& v = Mainvar7();
  EXPECT_EQ(v.Settings_File, sys_ + "Set_Ruvu.dat");
  EXPECT_EQ(v.Texts_File, main_ + "TEXTS\\Ruvu.txt");
  EXPECT_EQ(w->windowTitle(), QStringLiteral("  Гороскоп брака     Иванова Анна                          15.06.1990  12:30:00   Москва                   "));
  const double x = Date_To_Day(15, 6, 1990, 8, 30, 0);
  EXPECT_NEAR(v.Points_1[0].Longitude, Swe_Longitude(SE_SUN, x), 1e-6);
  EXPECT_NEAR(v.Points_1[4].Longitude, Swe_Longitude(SE_MARS, x), 1e-6);
  EXPECT_EQ(w->Wheel_Visible, 0);
  // The differences of the panel and the minor page.
  EXPECT_EQ(w->Button1->toolTip(), QStringLiteral("Восстановит исходный гороскоп"));
  EXPECT_TRUE(w->BitBtn28->isHidden());
  EXPECT_EQ(w->TabbedNotebook1->tabText(0), QStringLiteral("Мидпойнты"));
  EXPECT_EQ(w->TabbedNotebook1->tabText(1), QStringLiteral("Жребии"));
  // The narrow panel's captions fit their buttons.
  for (QPushButton* b : {w->BitBtn12, w->BitBtn14, w->BitBtn13, w->BitBtn6})
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 4) << b->text().toStdString();
}

// The lot, lot-formula and house-strength tabs have plain "Печать" and
// "Помощь"; "Рассчитать..." turns the window's font to Arial Cyr 10.
TEST_F(RuvuWindowTest, PlainTabButtonsAndTheFontAfterTheComputation) {
  auto w = Open();
  for (const QStringList& tab : Minor_Tab_Buttons(*w))
    EXPECT_EQ(tab, (QStringList{QStringLiteral("Печать"), QStringLiteral("Помощь")}));
  const QFont before = w->font();
  w->BitBtn6Click();
  EXPECT_EQ(w->font().family(), QStringLiteral("Arial Cyr"));
  EXPECT_EQ(w->font().pointSize(), 10);
  EXPECT_NE(w->font(), before);
}

TEST_F(RuvuWindowTest, EnterDoesNotComputeTheButtonDoes) {
  auto w = Open();
  w->SpinEdit[2]->Set_Text(QStringLiteral("1995"));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(w.get(), &enter);
  EXPECT_EQ(w->Wheel_Visible, 0);
  EXPECT_EQ(Mainvar7().Person_1.LocalYear, 1990);
  w->BitBtn6Click();
  EXPECT_EQ(w->Wheel_Visible, 1);
  EXPECT_EQ(Mainvar7().Person_1.LocalYear, 1995);
  // An impossible date is refused and leaves the wedding as it was.
  messages_->Clear();
  w->SpinEdit[0]->Set_Text(QStringLiteral("30"));
  w->SpinEdit[1]->Set_Text(QStringLiteral("2"));
  w->BitBtn6Click();
  EXPECT_FALSE(messages_->messages.empty());
  EXPECT_EQ(Mainvar7().Person_1.LocalMonth, 6);
}

TEST_F(RuvuWindowTest, AWeddingOutsideTheYearRangeStartsWithinItAndIsRestoredAsRead) {
  struct Case {
    int year;
    int shown;
  };
  for (const Case c : {Case{1550, 1600}, Case{2250, 2200}, Case{1990, 1990}}) {
    SCOPED_TRACE(c.year);
    TInData p = Known_Person();
    p.DateText = "15.06." + std::to_string(c.year);
    p.DayNumber = Date_To_Day(15, 6, c.year, 8, 30, 0);
    Write_Bytes(sys_ + "Client.dat", Person_Line(p) + "\r\n");
    Reset_Mainvar7();
    auto w = Open();
    ASSERT_TRUE(w->Person_Ready());
    EXPECT_EQ(w->SpinEdit[2]->Text(), QString::number(c.shown));
    EXPECT_EQ(Mainvar7().Person_1.LocalYear, c.year);
    // "Рассчитать..." computes the year the field shows ...
    w->BitBtn6Click();
    EXPECT_EQ(Mainvar7().Person_1.LocalYear, c.shown);
    // ... "Восстановить" brings back the wedding as read.
    w->Button1Click();
    EXPECT_EQ(w->SpinEdit[2]->Text(), QString::number(c.year));
    EXPECT_EQ(Mainvar7().Person_1.LocalYear, c.year);
    EXPECT_NEAR(Mainvar7().Person_1.DayNumber, p.DayNumber, 1e-6);
  }
}

TEST_F(RuvuWindowTest, TheWheelWaitsForTheFirstComputation) {
  auto w = Open();
  const auto drawn = [&w] { return Picture_Drawn(w->Image1->Bitmap()); };
  // Neither "Восстановить" nor a step shows the wheel before "Рассчитать...".
  using TClick = void (TNatalMainWindow::*)();
  for (TClick click : {TClick{&TNatalMainWindow::Button1Click}, TClick{&TNatalMainWindow::BitBtn18Click},
                       TClick{&TNatalMainWindow::BitBtn19Click}}) {
    ((*w).*click)();
    EXPECT_EQ(w->Wheel_Visible, 0);
    EXPECT_FALSE(drawn());
  }
  w->BitBtn6Click();
  EXPECT_TRUE(drawn());
  // From then on both draw the chart.
  for (TClick click : {TClick{&TNatalMainWindow::BitBtn18Click}, TClick{&TNatalMainWindow::Button1Click}}) {
    ((*w).*click)();
    EXPECT_EQ(w->Wheel_Visible, 1);
    EXPECT_TRUE(drawn());
  }
}

TEST_F(RuvuWindowTest, AnalysisWritesTheMarriageReportAndOpensIt) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  for (int i = 1; i <= 18; ++i) v.Settings.Interp_Options[static_cast<std::size_t>(i)] = 0;
  v.Settings.Interp_Options[4] = 1;  // points in houses
  w->BitBtn6Click();
  for (int p = 1; p <= 18; ++p) Write_Bytes(main_ + "T_Ruvu/" + std::to_string(p) + "_d.doc", "");
  w->BitBtn7Click();
  EXPECT_TRUE(messages_->messages.empty()) << messages_->messages.front().text.toStdString();
  const int h = v.Points_1[0].House;
  ASSERT_GE(h, 1);
  ASSERT_LE(h, 12);
  // The Sun's text of its house is in the report (shown with its line ends made CR LF).
  Write_Bytes(main_ + "T_Ruvu/1_d.doc", Record({h, 0, 1, 0, 0, 0, 0}, "Солнце в доме брака\r\nстрока\r\n"));
  w->BitBtn7Click();
  std::string body;
  ASSERT_TRUE(Utf8_To_Cp1251("Солнце в доме брака\r\n строка\r\n  \r\n", body));
  EXPECT_NE(Read_Bytes(main_ + "TEXTS/Ruvu.txt").find(body), std::string::npos);
  EXPECT_FALSE(launches_->launches.empty());
}

TEST_F(RuvuWindowTest, EveryPrintButtonPrintsOnePageWithoutAQuestion) {
  auto w = Open();
  w->BitBtn6Click();
  TRecordingPrinter printer;
  EXPECT_EQ(Print_Jobs_Of_Each_Button(*w, printer), std::vector<int>(9, 1));
  // The lots page alone: no question about the lots' aspects to the cusps.
  EXPECT_FALSE(messages_->Contains(QStringLiteral("Печатать аспекты жребиев с куспидами домов?")));
  printer.Clear();
  w->BitBtn39Click();
  EXPECT_NE(printer.Find_Text(QStringLiteral("ГОРОСКОП БРАКА")), nullptr);
}

TEST_F(RuvuWindowTest, ScreenshotOfTheRunningWindow) {
  auto w = Open();
  w->resize(1000, 720);
  w->BitBtn6Click();
  QApplication::processEvents();
  EXPECT_TRUE(w->grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/ruvu_wheel.png")));
  w->BitBtn14Click();
  QApplication::processEvents();
  w->grab().toImage().save(QStringLiteral(ORVALIS_BINARY_DIR "/ruvu_minors.png"));
}
