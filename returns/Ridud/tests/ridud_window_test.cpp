// The lunar return window and its chooser on a temporary main folder: the
// list of the year's returns, the rows that can be picked, refused years,
// the search with a chosen and a cancelled place; screenshots.
#include "ridud_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "../../common/tests/two_chart_grids.h"
#include "program_fixture.h"
#include "crossing.h"
#include "lunar_chooser.h"
#include "message_box.h"
#include "printer.h"
#include "panel_widgets.h"
#include "return_search.h"
#include "text_codec.h"

namespace {

using namespace program_test;

class RidudWindowTest : public TProgramFolderTest {
 protected:
  RidudWindowTest() : TProgramFolderTest({"TEXTS"}, {"Set_Luna.dat"}) {}

  void SetUp() override {
    TProgramFolderTest::SetUp();
    if (HasFatalFailure()) return;
    Write_Bytes(sys_ + "Client.dat", Person_Line(Known_Person("F")) + "\r\n");
  }

  std::unique_ptr<TZ_LunaForm> Open() {
    auto w = std::make_unique<TZ_LunaForm>();
    w->resize(1024, 740);
    w->show();
    return w;
  }

  static std::string Trim(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }
};

TEST_F(RidudWindowTest, ChooserListsTheReturnsOfTheYearAndPicksOnlyDatedRows) {
  auto w = Open();
  TLun_Vybor_Form* c = w->Chooser();
  const TMainvar7& v = Mainvar7();
  c->Natal_Moon = v.Points_2[1].Longitude;
  c->Birth_Year = 1990;
  c->FormActivate();
  // Nothing listed yet: no row can be picked.
  EXPECT_FALSE(c->Select_Row(1));
  EXPECT_FALSE(c->Lunar_Chosen);
  c->BitBtn1Click();  // "Продолжить" without a pick does nothing
  EXPECT_EQ(c->result(), 0);

  c->SpinEdit1->Set_Text(QStringLiteral("2027"));
  c->BitBtn2Click();
  TLunarReturns expected;
  ASSERT_TRUE(List_Lunar_Returns(v.Points_2[1].Longitude, 2027, expected).Found);
  for (int i = 1; i <= kLunarRows; ++i) {
    EXPECT_EQ(c->Lunar_Returns[i].DateText, expected[i].DateText) << i;
    EXPECT_EQ(c->Lunar_Returns[i].Number, i);
  }
  EXPECT_EQ(c->Lunar_Returns[1].Year, 2027);
  EXPECT_LT(c->Last_Calls, 14 * 8);
  ASSERT_TRUE(c->Select_Row(5));
  EXPECT_EQ(Mainvar7().Person_4.LocalDay, expected[5].Day);
  EXPECT_EQ(Mainvar7().Person_4.LocalMonth, expected[5].Month);
  EXPECT_EQ(Mainvar7().Person_4.LocalYear, expected[5].Year);
  EXPECT_EQ(c->Label2->text(), QStringLiteral("Выбран лунар:  ") + QString::fromStdString(expected[5].DateText));
  // A new list keeps the pick made: its label and the date handed over.
  c->SpinEdit1->Set_Text(QStringLiteral("2028"));
  c->BitBtn2Click();
  EXPECT_TRUE(c->Lunar_Chosen);
  EXPECT_EQ(c->Label2->text(), QStringLiteral("Выбран лунар:  ") + QString::fromStdString(expected[5].DateText));
  EXPECT_EQ(Mainvar7().Person_4.LocalMonth, expected[5].Month);
  EXPECT_EQ(Mainvar7().Person_4.LocalYear, expected[5].Year);
  // Neither Escape nor a close request leaves the window; "Продолжить" does.
  c->show();  // a showing starts over
  c->SpinEdit1->Set_Text(QStringLiteral("2027"));
  c->BitBtn2Click();
  ASSERT_TRUE(c->Select_Row(5));
  QTest::keyClick(c, Qt::Key_Escape);
  EXPECT_TRUE(c->isVisible());
  EXPECT_FALSE(c->close());
  EXPECT_TRUE(c->isVisible());
  c->RadioGroup1->button(1)->setChecked(true);
  c->BitBtn1Click();
  EXPECT_FALSE(c->isVisible());
  EXPECT_EQ(c->result(), QDialog::Accepted);
  EXPECT_EQ(Mainvar7().Person_4.SeasonFlag, std::string(kSummerFlag));
  // The next showing starts over: no pick, no dates.
  c->FormActivate();
  EXPECT_FALSE(c->Lunar_Chosen);
  EXPECT_FALSE(c->Select_Row(5));
  EXPECT_EQ(c->Lunar_Returns[5].DateText, " ");
}

// A click on a row picks it even when the row is the grid's current one:
// row 1 at the first showing, and the row picked at an earlier showing after
// the chooser is shown anew. A click on the number column picks nothing.
TEST_F(RidudWindowTest, ChooserPicksTheClickedRowAlsoWhenItIsTheCurrentOne) {
  auto w = Open();
  TLun_Vybor_Form* c = w->Chooser();
  TInData& p4 = Mainvar7().Person_4;
  c->Natal_Moon = Mainvar7().Points_2[1].Longitude;
  c->Birth_Year = 1990;
  TLunarReturns expected;
  ASSERT_TRUE(List_Lunar_Returns(c->Natal_Moon, 2027, expected).Found);
  auto click = [&](int col, int row) {
    const QRect cell = c->DrawGrid1->Cell_Rect(col, row);
    ASSERT_TRUE(c->DrawGrid1->viewport()->rect().contains(cell)) << row;
    QTest::mouseClick(c->DrawGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  };
  struct Showing {
    const char* what;
    int row;
  } const showings[] = {{"row 1, current at the first showing", 1},
                        {"another row", 9},
                        {"the row picked last time", 9}};
  for (const Showing& k : showings) {
    c->show();  // a showing starts over: no pick
    c->SpinEdit1->Set_Text(QStringLiteral("2027"));
    c->BitBtn2Click();
    ASSERT_FALSE(c->Lunar_Chosen) << k.what;
    p4.LocalDay = p4.LocalMonth = p4.LocalYear = 0;
    click(0, k.row == 1 ? 2 : 1);
    EXPECT_FALSE(c->Lunar_Chosen) << k.what;
    click(1, k.row);
    EXPECT_TRUE(c->Lunar_Chosen) << k.what;
    EXPECT_EQ(c->Chosen_Row, k.row) << k.what;
    EXPECT_EQ(p4.LocalDay, expected[k.row].Day) << k.what;
    EXPECT_EQ(p4.LocalMonth, expected[k.row].Month) << k.what;
    EXPECT_EQ(p4.LocalYear, expected[k.row].Year) << k.what;
    EXPECT_EQ(c->Label2->text(), QStringLiteral("Выбран лунар:  ") + QString::fromStdString(expected[k.row].DateText))
        << k.what;
    QTest::mouseClick(c->BitBtn1, Qt::LeftButton);  // "Продолжить"
    EXPECT_FALSE(c->isVisible()) << k.what;
    EXPECT_EQ(c->result(), QDialog::Accepted) << k.what;
  }
}

TEST_F(RidudWindowTest, ChooserRefusesYearsNamingTheField) {
  auto w = Open();
  TLun_Vybor_Form* c = w->Chooser();
  c->Natal_Moon = 123.0;
  c->Birth_Year = 1990;
  struct Case {
    const char* text;
    const char* part;
  } const cases[] = {{"2027.5", "Год лунара"}, {"абв", "Год лунара"}, {"1989", "Год лунара"},
                     {"9000", "эфемерид"}};
  for (const Case& k : cases) {
    messages_->Clear();
    c->FormActivate();
    c->SpinEdit1->Set_Text(QString::fromUtf8(k.text));
    c->BitBtn2Click();
    EXPECT_TRUE(messages_->Contains(QString::fromUtf8(k.part))) << k.text;
    EXPECT_FALSE(c->Select_Row(1)) << k.text;
  }
}

TEST_F(RidudWindowTest, SearchRefinesThePickedReturnAtTheChosenPlace) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  EXPECT_FALSE(w->Karta->isEnabled());
  EXPECT_FALSE(w->Ephemeris->isEnabled());
  // The disabled buttons look disabled: their captions take the style's
  // grey, not their red or black; enabled they are coloured again.
  QPushButton* const coloured[] = {w->Analysis, w->Aspect_Return, w->Aspect_Cross};
  auto caption = [](QPushButton* b) { return b->palette().color(QPalette::Disabled, QPalette::ButtonText); };
  const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
  for (QPushButton* b : coloured) {
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_EQ(caption(b), grey) << b->text().toStdString();
  }
  TLunarReturns rows;
  ASSERT_TRUE(List_Lunar_Returns(v.Points_2[1].Longitude, 2026, rows).Found);
  w->Choose_Return = [&] {
    TLun_Vybor_Form* c = w->Chooser();
    c->FormActivate();
    c->SpinEdit1->Set_Text(QStringLiteral("2026"));
    c->BitBtn2Click();
    EXPECT_TRUE(c->Select_Row(12));
    c->RadioGroup1->button(1)->setChecked(true);
    c->BitBtn1Click();
    return c->Lunar_Chosen;
  };
  w->Choose_Place = [&] {
    v.Person_1.PlaceName = "Новосибирск";
    v.Person_1.Coords = Place(82, 55, true, 55, 2, true);
    v.Person_1.ZoneHours = 7;
    v.Place_Accepted = 1;
  };
  w->BitBtn6Click();
  ASSERT_TRUE(w->Return_Computed);
  EXPECT_NEAR(v.Person_1.DayNumber, rows[12].X, 1.0 / 86400);
  EXPECT_NEAR(Reduced_Difference(v.Points_1[1].Longitude, v.Points_2[1].Longitude), 0.0, 1e-4);
  const TCalendarMoment local = Day_To_Date(v.Person_1.DayNumber + 8.0 / 24);
  EXPECT_EQ(v.Person_1.LocalHour, local.Hour);
  EXPECT_EQ(v.Person_1.Sex, "F");
  EXPECT_TRUE(w->Karta->isEnabled());
  EXPECT_TRUE(w->Ephemeris->isEnabled());
  EXPECT_EQ(w->Analysis->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::red));
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("Новосибирск")));
  two_chart_grids::Expect_Two_Chart_Grids(*w, QStringLiteral("    Лунара"), QStringLiteral(" лун."),
                                          {130, 60, 100, 80, 80, 50, 4, 100, 50, 50});
  // The report names the return's universal date and time and the place.
  w->Analysis_Click();
  const std::string report = Cp1251_To_Utf8(Read_Bytes(main_ + "TEXTS/Ridud.txt"));
  EXPECT_NE(report.find("Лунное возвращение: " + v.Person_1.DateText + " " + v.Person_1.TimeText + "  Новосибирск"),
            std::string::npos)
      << report;
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  for (const QSize size : {QSize(1024, 740), QSize(1280, 990)}) {
    w->resize(size);
    for (int page : {0, 1, 3, 4}) {
      w->Notebook1->setCurrentIndex(page);
      QApplication::processEvents();
      const QImage image = w->grab().toImage();
      EXPECT_EQ(image.size(), w->size());
      if (!shots.isEmpty()) image.save(shots + QStringLiteral("/ridud_%1_%2.png").arg(size.width()).arg(page));
    }
  }
  if (!shots.isEmpty()) {
    TLun_Vybor_Form* c = w->Chooser();
    c->SpinEdit1->Set_Text(QStringLiteral("2026"));
    c->BitBtn2Click();
    c->show();
    QApplication::processEvents();
    c->grab().toImage().save(shots + QStringLiteral("/ridud_chooser.png"));
    c->hide();
  }
}

TEST_F(RidudWindowTest, PrintsUseTheLunarWordsAndTheReportTheRulersNowSet) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  TRecordingPrinter printer;
  TMessageRecorder messages;
  // Nothing prints before a return: the buttons are off and the handlers
  // only say that there is nothing to print yet.
  EXPECT_FALSE(w->Print_Chart->isEnabled());
  w->Print_Chart_Click();
  w->Print_Aspect_Page(0);
  w->Print_Lots_Click();
  EXPECT_EQ(printer.jobs_begun, 0);
  EXPECT_TRUE(messages.Contains(kNoReturnYet.trimmed()));
  messages.Clear();
  w->Choose_Return = [&] {
    TLun_Vybor_Form* c = w->Chooser();
    c->SpinEdit1->Set_Text(QStringLiteral("2026"));
    c->BitBtn2Click();
    c->Select_Row(3);
    c->BitBtn1Click();
    return c->Lunar_Chosen;
  };
  w->Choose_Place = [&] { v.Place_Accepted = 1; };
  w->BitBtn6Click();
  ASSERT_TRUE(w->Return_Computed);
  EXPECT_TRUE(w->Print_Chart->isEnabled());
  // The subtitle of each table page in its Arial size and style (size 0:
  // a page whose title is not checked here).
  const TFontStyles bold_italic = Font_Bold | Font_Italic;
  struct Print {
    std::function<void()> click;
    const char* header;
    const char* title;
    int size;
    TFontStyles style;
  } const prints[] = {
      {[&] { w->Print_Chart_Click(); }, "ОБРАЩЕНИЕ ЛУНЫ", "дома и планеты обращения", 0, Font_Regular},
      {[&] { w->Print_Aspect_Page(0); }, "АСПЕКТЫ ЛУНАРА", "Аспекты планет и точек лунара", 0, Font_Regular},
      {[&] { w->Print_Aspect_Page(1); }, "АСПЕКТЫ ЛУНАРА", "Угловые расстояния между планетами", 0, Font_Regular},
      {[&] { w->Print_Aspect_Page(2); }, "ВЗАИМНЫЕ АСПЕКТЫ", "Взаимные аспекты планет и точек ", 0, Font_Regular},
      {[&] { w->Print_Aspect_Page(3); }, "ВЗАИМНЫЕ АСПЕКТЫ",
       "По горизонтали - планеты радикса, по вертикали - лунара", 0, Font_Regular},
      {[&] { w->Print_Ephemeris_Click(); }, "ЭФЕМЕРИДЫ ЛУНАРА", "Эфемериды планет и точек лунара и радикса", 11,
       Font_Regular},
      {[&] { w->Print_Midpoints_Click(); }, "МИДПОЙНТЫ", "Мидпойнты Лунара - планета (точка):    Солнце", 12,
       Font_Regular},
      {[&] { w->Print_Lots_Click(); }, "ЖРЕБИИ", "Жребии Лунара и их аспекты", 12, Font_Regular},
      {[&] { w->Print_Formulas_Click(); }, "ФОРМУЛЫ ЖРЕБИЕВ", "Формулы жребиев гороскопа", 12, bold_italic},
      {[&] { w->Print_Strength_Click(); }, "ВЫРАЖЕННОСТЬ ДОМОВ", "Выраженность домов Лунара", 12, bold_italic}};
  for (const Print& p : prints) {
    printer.Clear();
    printer.jobs_begun = printer.jobs_ended = 0;
    p.click();
    EXPECT_EQ(printer.jobs_begun, 1) << p.title;
    EXPECT_EQ(printer.jobs_ended, 1) << p.title;
    EXPECT_NE(printer.Find_Text(QString::fromUtf8(p.header)), nullptr) << p.title;
    const TPrintRecord* title = printer.Find_Text(QString::fromUtf8(p.title));
    ASSERT_NE(title, nullptr) << p.title;
    if (p.size != 0) {
      EXPECT_EQ(title->font.name, QStringLiteral("Arial")) << p.title;
      EXPECT_EQ(title->font.size, p.size) << p.title;
      EXPECT_EQ(title->font.style, p.style) << p.title;
    }
    // Every page but the chart page names the lunar return on its header.
    if (std::string(p.header) != "ОБРАЩЕНИЕ ЛУНЫ")
      EXPECT_NE(printer.Find_Text(QStringLiteral("Лунар на:")), nullptr) << p.title;
  }
  EXPECT_TRUE(messages.messages.empty());  // the lunar ephemeris asks no star question
  // The lot page is laid out as the solar window's: the lots' positions at
  // x = 6.4, the grid in the header colour.
  printer.Clear();
  w->Print_Lots_Click();
  int positions = 0, header_rules = 0, aqua_rules = 0;
  for (const TPrintRecord& r : printer.records) {
    if (r.op == TPrintOp::Text && std::fabs(r.x1 - 6.4) < 1e-9) ++positions;
    if (r.op == TPrintOp::Line && r.pen.color == kHeaderColor) ++header_rules;
    if (r.op == TPrintOp::Line && r.pen.color == Color_Aqua) ++aqua_rules;
  }
  EXPECT_EQ(positions, kLotCount);
  EXPECT_EQ(header_rules, 28 + 17);
  EXPECT_EQ(aqua_rules, 0);
  // "Карта" draws with the settings as they stand, without reading the
  // settings file again.
  const int system = v.Settings.House_System;
  v.Settings.House_System = system == 7 ? 6 : 7;
  w->Karta_Click();
  EXPECT_EQ(v.Settings.House_System, system == 7 ? 6 : 7);
  v.Settings.House_System = system;
  // The report sets the cusp rulers by the sign rulers in force now.
  v.Settings.Sign_Rulers.fill(7);
  v.House_Rulers_1.fill(0);
  w->Analysis_Click();
  for (int h = 1; h <= 12; ++h) EXPECT_EQ(v.House_Rulers_1[h], 7) << h;
  // Help: the panel 650, no daily Ascendant page.
  std::vector<int> topics;
  for (const auto& [button, topic] : w->Page_Help) topics.push_back(topic);
  std::sort(topics.begin(), topics.end());
  EXPECT_EQ(topics, (std::vector<int>{320, 650, 680, 680, 680, 680, 690, 700, 720, 850}));
}

TEST_F(RidudWindowTest, CancelledChoiceOrPlaceLeavesEverythingAsItWas) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  const TInData before = v.Person_1;
  int places = 0;
  w->Choose_Return = [] { return false; };
  w->Choose_Place = [&] { ++places; };
  w->BitBtn6Click();
  EXPECT_EQ(places, 0);
  EXPECT_FALSE(w->Return_Computed);
  // A pick, then the place window cancelled: the record is left whole.
  w->Choose_Return = [&] {
    TLun_Vybor_Form* c = w->Chooser();
    c->SpinEdit1->Set_Text(QStringLiteral("2026"));
    c->BitBtn2Click();
    c->Select_Row(2);
    c->BitBtn1Click();
    return c->Lunar_Chosen;
  };
  w->BitBtn6Click();
  EXPECT_EQ(places, 1);
  EXPECT_FALSE(w->Return_Computed);
  EXPECT_FALSE(w->Karta->isEnabled());
  EXPECT_EQ(v.Person_1.DayNumber, before.DayNumber);
  EXPECT_EQ(v.Person_1.DateText, before.DateText);
  EXPECT_EQ(v.Person_1.LocalDay, before.LocalDay);
  EXPECT_EQ(v.Person_1.Sex, before.Sex);
}

// The window's frame as its program gives it: the colour, the close box, the
// blanks between the date and the time of the caption.
TEST(RidudFrame, FrameOfTheWindow) {
  const TReturnWindowConfig c = Lunar_Window_Config();
  EXPECT_EQ(c.frame.colour, std::optional<TColor>(Color_Silver));
  EXPECT_TRUE(c.frame.close_box);
  EXPECT_EQ(c.caption_time_separator, QStringLiteral("  "));
}

}  // namespace
