// The solar return window on a temporary main folder: start-up, the search
// with a chosen and a cancelled place, refused years, the daily Ascendant
// table and the wheel modes; screenshots at two screen sizes.
#include "dazuv_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <cmath>

#include "../../common/tests/two_chart_grids.h"
#include "canvas.h"
#include "crossing.h"
#include "dazuv_screen_fixture.h"
#include "glyph_font.h"
#include "message_box.h"
#include "panel_widgets.h"
#include "program_fixture.h"
#include "positions.h"
#include "print_prims.h"
#include "printed_text.h"
#include "printer.h"
#include "return_search.h"

namespace {

using namespace program_test;

// A woman born in Moscow in the main folder.
class DazuvWindowTest : public dazuv_screen::TScreenTest {
 protected:
  std::unique_ptr<TZ_SolarForm> Open() {
    auto w = std::make_unique<TZ_SolarForm>();
    w->resize(1024, 740);
    w->show();
    return w;
  }

  static std::string Trim(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

  static bool All_Empty(const TAspectMatrix& m) {
    for (const auto& row : m)
      for (const auto& cell : row)
        if (cell.AspectIndex != kNoAspect) return false;
    return true;
  }
};

TEST_F(DazuvWindowTest, StartsWithTheNatalChartAndNoReturn) {
  auto w = Open();
  const TMainvar7& v = Mainvar7();
  ASSERT_TRUE(w->Person_Ready());
  EXPECT_EQ(Trim(v.Person_3.PersonName), "Иванова Анна");
  EXPECT_GT(v.Points_2[0].Longitude, 80.0);  // the Sun in Gemini
  EXPECT_LT(v.Points_2[0].Longitude, 90.0);
  EXPECT_FALSE(w->Return_Computed);
  EXPECT_TRUE(All_Empty(v.Aspects_1));
  EXPECT_TRUE(All_Empty(v.Aspects_3));
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("  Гороскоп солнечного возвращения     Иванова Анна")));
  // Two blanks between the birth date and time.
  EXPECT_TRUE(w->windowTitle().contains(QString::fromStdString("   " + v.Person_3.DateText + "  " + v.Person_3.TimeText + "   ")))
      << w->windowTitle().toStdString();
  // Nothing to show before a search.
  w->BitBtn5Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_SolarForm::Page_Karta);
  EXPECT_EQ(w->StringGrid1->item(0, 0), nullptr);
}

TEST_F(DazuvWindowTest, SearchFindsTheReturnAtTheChosenPlace) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  int shown = 0;
  w->Choose_Place = [&] {
    ++shown;
    // The place window reads the return's date for its zone.
    EXPECT_EQ(v.Person_1.DateText.substr(6), "2026");
    v.Person_1.PlaceName = "Новосибирск";
    v.Person_1.Coords = Place(82, 55, true, 55, 2, true);
    v.Person_1.ZoneHours = 7;
    v.Place_Accepted = 1;
  };
  w->SpinEdit1->Set_Text(QStringLiteral("2026"));
  w->RadioGroup1->button(1)->setChecked(true);  // summer time
  w->BitBtn6Click();
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(w->Return_Computed);
  const TReturnSearch r = Find_Solar_Return(v.Points_2[0].Longitude, 15, 6, 2026);
  EXPECT_DOUBLE_EQ(v.Person_1.DayNumber, r.X);
  EXPECT_NEAR(Reduced_Difference(v.Points_1[0].Longitude, v.Points_2[0].Longitude), 0.0, 1e-5);
  // Local time: UT + 7 hours + 1 hour of summer time.
  const TCalendarMoment local = Day_To_Date(r.X + 8.0 / 24);
  EXPECT_EQ(v.Person_1.LocalHour, local.Hour);
  EXPECT_EQ(v.Person_1.LocalDay, local.Day);
  EXPECT_EQ(v.Person_1.Sex, "F");
  EXPECT_EQ(Trim(v.Person_1.PersonName), "Иванова Анна");
  EXPECT_FALSE(All_Empty(v.Aspects_3));
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("   Солярный гороскоп     Иванова Анна")));
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("Новосибирск")));
  EXPECT_TRUE(messages_->messages.empty());
  two_chart_grids::Expect_Two_Chart_Grids(*w, QStringLiteral("    Соляра"), QStringLiteral(" сол."),
                                          {130, 60, 100, 80, 80, 50, 4, 100, 80, 80});
  // The daily Ascendant table follows.
  w->BitBtn5Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_SolarForm::Page_Program);
  ASSERT_NE(w->StringGrid1->item(0, 0), nullptr);
  const TCalendarMoment next = Day_To_Date(Date_To_Day(local.Day, local.Month, local.Year, 0, 0, 0) + 1);
  char date[16];
  std::snprintf(date, sizeof date, " %02d.%02d.%04d", next.Day, next.Month, next.Year);
  EXPECT_EQ(w->StringGrid1->item(0, 0)->text(), QString::fromLatin1(date));
  EXPECT_FALSE(w->StringGrid1->item(364, 1)->text().isEmpty());
  // Three columns of at least 100, 100 and 600 pixels, each wide enough for
  // every text of its column and its heading in the grid's glyph font of 17
  // points; no column of row numbers.
  const QFont glyphs = Screen_Font(TFontChoice{Glyph_Font_Face, 17});
  EXPECT_EQ(w->StringGrid1->font(), glyphs);
  EXPECT_EQ(w->StringGrid1->horizontalHeader()->font(), glyphs);
  const QFontMetrics metrics(glyphs);
  const int least[3] = {100, 100, 600};
  for (int c = 0; c < 3; ++c) {
    int widest = metrics.horizontalAdvance(w->StringGrid1->horizontalHeaderItem(c)->text());
    for (int r = 0; r < w->StringGrid1->rowCount(); ++r)
      widest = std::max(widest, metrics.horizontalAdvance(w->StringGrid1->item(r, c)->text()));
    EXPECT_GE(w->StringGrid1->columnWidth(c), least[c]) << c;
    // The cell's text margins take a few pixels on each side.
    EXPECT_GE(w->StringGrid1->columnWidth(c), widest + 6) << c << ": " << widest;
  }
  EXPECT_TRUE(w->StringGrid1->verticalHeader()->isHidden());
}

TEST_F(DazuvWindowTest, CancelledPlaceKeepsTheLastPlace) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  w->Choose_Place = [] {};  // cancelled: the place window changes nothing
  w->SpinEdit1->Set_Text(QStringLiteral("2030"));
  w->BitBtn6Click();
  ASSERT_TRUE(w->Return_Computed);
  EXPECT_EQ(Trim(v.Person_1.PlaceName), "Москва");
  EXPECT_EQ(Trim(v.Person_1.Coords), Trim(Place(37, 37, true, 55, 45, true)));
  EXPECT_EQ(v.Person_1.DateText.substr(6), "2030");
}

TEST_F(DazuvWindowTest, RefusedYearsChangeNothing) {
  struct Case {
    const char* text;
    const char* message_part;
  } const cases[] = {
      {"20.5", "Год обращения"},
      {"1989", "Год обращения"},  // before the birth
      {"9000", "эфемерид"},      // outside the ephemeris files
  };
  auto w = Open();
  TMainvar7& v = Mainvar7();
  int shown = 0;
  w->Choose_Place = [&] { ++shown; };
  for (const Case& c : cases) {
    messages_->Clear();
    const TInData before = v.Person_1;
    w->SpinEdit1->Set_Text(QString::fromUtf8(c.text));
    w->BitBtn6Click();
    EXPECT_FALSE(w->Return_Computed) << c.text;
    EXPECT_EQ(shown, 0) << c.text;
    EXPECT_TRUE(messages_->Contains(QString::fromUtf8(c.message_part))) << c.text;
    EXPECT_EQ(v.Person_1.DayNumber, before.DayNumber) << c.text;
    EXPECT_EQ(v.Person_1.DateText, before.DateText) << c.text;
  }
}

TEST_F(DazuvWindowTest, ReportAndPrintsWaitForAReturn) {
  auto w = Open();
  TRecordingPrinter printer;
  w->Analysis_Click();
  // Each page says why nothing was printed.
  const std::function<void()> unprinted[] = {[&] { w->Print_Aspect_Page(0); }, [&] { w->Print_Chart_Click(); },
                                             [&] { w->Print_Ephemeris_Click(); }, [&] { w->Print_Midpoints_Click(); },
                                             [&] { w->BitBtn31Click(); }};
  for (std::size_t i = 0; i < std::size(unprinted); ++i) {
    messages_->messages.clear();
    unprinted[i]();
    EXPECT_TRUE(messages_->Contains(kNoReturnYet.trimmed())) << i;
  }
  EXPECT_EQ(printer.jobs_begun, 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(main_ + "TEXTS/Dazuv.txt")));
  w->Choose_Place = [] {};
  w->SpinEdit1->Set_Text(QStringLiteral("2026"));
  w->BitBtn6Click();
  ASSERT_TRUE(w->Return_Computed);
  // The first cusp's text for whichever natal house it falls in.
  std::string texts;
  for (int house = 1; house <= 12; ++house) texts += Record({1, 0, 0, 0, house, 0, 0}, "текст\r\nдалее\r\n");
  Write_Bytes(main_ + "T_SOLAR/Ku1_nd.doc", texts);
  w->Analysis_Click();
  const std::string report = Cp1251_To_Utf8(Read_Bytes(main_ + "TEXTS/Dazuv.txt"));
  // The editor gets the report as written: the text's lines end with CR
  // and a blank, not with CR LF.
  EXPECT_NE(report.find("текст\r далее\r "), std::string::npos) << report;
  EXPECT_EQ(report.find("текст\r\n"), std::string::npos);
  EXPECT_NE(report.find("Солнечное возвращение: "), std::string::npos) << report;
  EXPECT_NE(report.find(" GMT) "), std::string::npos);
  EXPECT_NE(report.find("АНАЛИЗ СОЛЯРНОГО ГОРОСКОПА"), std::string::npos);
  // The solar pages: under the solar header, titles of their own; the two
  // cross pages with their caption under the frame, at (1.5, 26.26).
  const char* const cross_caption = "По горизонтали - планеты радикса, по вертикали - соляра";
  struct Case {
    int tab;
    const char* title;
    const char* caption;
  } const cases[] = {{0, "Аспекты планет и точек соляра", nullptr},
                     {1, "Угловые расстояния между планетами и точками соляра", nullptr},
                     {2, "Взаимные аспекты планет и точек соляра и радикса", cross_caption},
                     {3, "Угловые расстояния между планетами соляра и радикса", cross_caption}};
  // The solar header's natal line: the birth's local date and time and,
  // in the GMT brackets, its universal date and time (12:30 summer time in
  // Moscow is 8:30 UT), the name padded as the record keeps it, the line
  // ending with the place's last letter (its padding prints nothing).
  const QString natal_line = QStringLiteral("Иванова Анна").leftJustified(35) +
                             QStringLiteral("  15.06.1990   12:30:00    (15.06.1990   08:30:00  GMT )     ") +
                             QStringLiteral("Москва");
  for (const Case& c : cases) {
    printer.Clear();
    w->Print_Aspect_Page(c.tab);
    EXPECT_NE(printer.Find_Text(QString::fromUtf8(c.title)), nullptr) << c.tab;
    EXPECT_NE(printer.Find_Text(QStringLiteral("АСПЕКТЫ СОЛЯРА")), nullptr) << c.tab;
    EXPECT_EQ(printed_text::Text_Or_Empty(printer, 1, 1.0).toStdString(), natal_line.toStdString()) << c.tab;
    if (!c.caption) continue;
    const TPrintRecord* caption = printer.Find_Text(QString::fromUtf8(c.caption));
    ASSERT_NE(caption, nullptr) << c.tab;
    EXPECT_NEAR(caption->x1, 1.5, printed_text::kHalfDot) << c.tab;
    EXPECT_NEAR(caption->y1, 26.26, printed_text::kHalfDot) << c.tab;
    EXPECT_EQ(caption->font, (TFontChoice{QStringLiteral("Arial"), 9, Font_Regular, Color_Black})) << c.tab;
  }
  EXPECT_EQ(printer.jobs_begun, 4);
  EXPECT_EQ(printer.jobs_ended, 4);
  // The other prints: the header each page begins with and its title.
  TMessageRecorder messages;
  messages.default_answer = TMsgAnswer::No;  // no star page, no second Ascendant page
  struct Print {
    std::function<void()> click;
    const char* header;
    const char* title;
  } const prints[] = {
      {[&] { w->Print_Chart_Click(); }, "ОБРАЩЕНИЕ СОЛНЦА", "дома и планеты обращения"},
      {[&] { w->Print_Ephemeris_Click(); }, "ОБРАЩЕНИЕ СОЛНЦА", "Эфемериды планет и точек обращения и радикса"},
      {[&] { w->Print_Midpoints_Click(); }, "МИДПОЙНТЫ", "Мидпойнты соляра - планета (точка):    Солнце"},
      {[&] { w->Print_Lots_Click(); }, "ЖРЕБИИ", "Жребии соляра и их аспекты"},
      {[&] { w->Print_Formulas_Click(); }, "ФОРМУЛЫ ЖРЕБИЕВ", "Формулы жребиев гороскопа"},
      {[&] { w->Print_Strength_Click(); }, "ВЫРАЖЕННОСТЬ ДОМОВ", "Выраженность домов соляра"},
      {[&] { w->BitBtn31Click(); }, "АСПЕКТЫ АСЦЕНДЕНТА", "Аспекты асцендента соляра с планетами соляра и радикса"}};
  for (const Print& p : prints) {
    printer.Clear();
    printer.jobs_begun = printer.jobs_ended = 0;
    p.click();
    EXPECT_EQ(printer.jobs_begun, 1) << p.header;
    EXPECT_EQ(printer.jobs_ended, 1) << p.header;
    EXPECT_NE(printer.Find_Text(QString::fromUtf8(p.header)), nullptr) << p.header;
    EXPECT_NE(printer.Find_Text(QString::fromUtf8(p.title)), nullptr) << p.title;
    // The chart and ephemeris pages begin with the cycle header instead.
    if (std::string(p.header) != "ОБРАЩЕНИЕ СОЛНЦА")
      EXPECT_EQ(printed_text::Text_Or_Empty(printer, 1, 1.0).toStdString(), natal_line.toStdString()) << p.header;
  }
  // The midpoint page follows the tab's point and orb.
  w->Midpoint_List->setCurrentRow(4);
  EXPECT_EQ(w->Midpoint_Point, 5);
  w->Midpoint_Orb_Down();
  EXPECT_EQ(w->Midpoint_Orb_Label->text(), QStringLiteral("0.9"));
  printer.Clear();
  w->Print_Midpoints_Click();
  EXPECT_NE(printer.Find_Text(QStringLiteral("Мидпойнты соляра - планета (точка):    Марс")), nullptr);
  w->Minors_Click();
  EXPECT_EQ(w->Midpoint_Point, 1);
  EXPECT_EQ(w->Midpoint_Grid_Orb_Text, QStringLiteral("0.9"));
}

TEST_F(DazuvWindowTest, HelpButtonsOpenTheirTopics) {
  auto w = Open();
  // Panel, four aspect tabs, ephemeris, four minor tabs, the daily Ascendant.
  std::vector<int> topics;
  for (const auto& [button, topic] : w->Page_Help) topics.push_back(topic);
  std::sort(topics.begin(), topics.end());
  EXPECT_EQ(topics, (std::vector<int>{320, 630, 640, 680, 680, 680, 680, 690, 700, 720, 850}));
  for (const auto& [button, topic] : w->Page_Help) EXPECT_TRUE(button->isEnabled()) << topic;
}

TEST_F(DazuvWindowTest, WheelModesAndScreenshots) {
  auto w = Open();
  w->Choose_Place = [] {};
  w->SpinEdit1->Set_Text(QStringLiteral("2026"));
  w->BitBtn6Click();
  ASSERT_TRUE(w->Return_Computed);
  w->Aspect_Cross_Click();
  EXPECT_TRUE(w->Wheel_Aspects_Cross);
  EXPECT_FALSE(w->Wheel_Aspects_Return);
  w->Aspect_Return_Click();
  EXPECT_TRUE(w->Wheel_Aspects_Return);
  EXPECT_FALSE(w->Wheel_Aspects_Cross);
  w->BitBtn5Click();
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  for (const QSize size : {QSize(1024, 740), QSize(1280, 990)}) {
    w->resize(size);
    QApplication::processEvents();
    for (int page : {0, 1, 2, 3, 4}) {
      w->Notebook1->setCurrentIndex(page);
      QApplication::processEvents();
      const QImage image = w->grab().toImage();
      EXPECT_EQ(image.size(), w->size());
      if (!shots.isEmpty())
        image.save(shots + QStringLiteral("/dazuv_%1_%2.png").arg(size.width()).arg(page));
    }
  }
}

// The window's frame as its program gives it: the colour, the close box, the
// blanks between the date and the time of the caption.
TEST(DazuvFrame, FrameOfTheWindow) {
  const TReturnWindowConfig c = Solar_Window_Config();
  EXPECT_EQ(c.frame.colour, std::optional<TColor>(Color_Silver));
  EXPECT_TRUE(c.frame.close_box);
  EXPECT_EQ(c.caption_time_separator, QStringLiteral("  "));
}

}  // namespace
