// The fast-body cycle window on a temporary main folder: the body and the
// year, the graph, clicks near and away from a crossing, the place and the
// season, a cancelled place, a graph the ephemeris could not give, the
// report and the pages of the chart held (not of a body chosen since), the
// interpreter's body file, and screenshots at two screen sizes.
#include "cycle_one_window.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "crossing.h"
#include "cycle_one_interpreter.h"
#include "cycle_one_search.h"
#include "positions.h"
#include "picker_menu.h"
#include "printer.h"
#include "settings_file.h"
#include "program_fixture.h"
#include "year_graph.h"

namespace {

using namespace program_test;

constexpr double kSecond = 1.0 / 86400.0;

// The 0:00 UT nearest to day number x (day numbers count from noon).
double Midnight(double x) { return std::round(x - 0.5) + 0.5; }

class CycleOneWindowTest : public TProgramFolderTest {
 protected:
  CycleOneWindowTest() : TProgramFolderTest({"TEXTS", "T_Mercur", "T_Venera", "T_Mars"}, {"Set_Rezu.dat", "Set_cikl.dat"}) {}

  std::unique_ptr<TZ_Cikle1Form> Open() {
    auto w = std::make_unique<TZ_Cikle1Form>();
    w->resize(1024, 740);
    w->show();
    QApplication::processEvents();
    return w;
  }

  // Mercury, Venus ... by the list's row; the graph of `year` drawn.
  static void Graph(TZ_Cikle1Form& w, int row, int year) {
    w.ListBox2->setCurrentRow(row);
    w.SpinEdit1->Set_Text(QString::number(year));
    w.BitBtn6Click();
  }

  // The x of the graph's column for day number x0 (0:00 of a date).
  static int Column_Of(const TZ_Cikle1Form& w, double x0) {
    const double days = x0 - Date_To_Day(1, 1, w.Cycle_Year, 0, 0, 0);
    const int width = const_cast<TZ_Cikle1Form&>(w).Image_Graph->Bitmap().width();
    return kGraphMargin + static_cast<int>(std::lround(days * (width - kGraphMargin) / 365.25));
  }

  // The crossings of the body's natal longitude in the graph's year.
  static std::vector<double> Crossings(int body, int year) {
    const double natal = Mainvar7().Points_2[static_cast<std::size_t>(body - 1)].Longitude;
    const double jan1 = Date_To_Day(1, 1, year, 0, 0, 0);
    std::vector<double> out;
    for (const TCrossing& c : Find_All_Crossings(Body_Longitude(body), natal, jan1 + 3, jan1 + 360, 0.25))
      if (c.Found) out.push_back(c.X);
    return out;
  }

  // A place and summer time the scripted windows choose.
  void Choose_Novosibirsk(TZ_Cikle1Form& w, int* places = nullptr) {
    w.Choose_Place = [places] {
      if (places) ++*places;
      TInData& p = Mainvar7().Person_1;
      p.PlaceName = "Новосибирск";
      p.Coords = Place(82, 55, true, 55, 2, true);
      p.ZoneHours = 7;
      Mainvar7().Place_Accepted = 1;
    };
    w.Choose_Season = [] { Mainvar7().Person_1.SeasonFlag = "L"; };
  }

  static bool Has_Colour_In_Column(const QImage& image, int x, QRgb colour) {
    for (int y = 0; y < image.height() - kGraphMargin; ++y)
      if (image.pixel(x, y) == colour) return true;
    return false;
  }
};

TEST_F(CycleOneWindowTest, NothingWithoutABodyAndYearsOutsideTheFilesAreRefused) {
  auto w = Open();
  ASSERT_TRUE(w->Person_Ready());
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("   Возвращения и циклы быстрых планет      ")));
  // Three blanks between the birth date and time.
  const TInData& natal = Mainvar7().Person_3;
  EXPECT_TRUE(w->windowTitle().contains(QString::fromStdString(natal.DateText + "   " + natal.TimeText + "   ")))
      << w->windowTitle().toStdString();
  EXPECT_EQ(w->Cycle_Planet, 0);
  EXPECT_EQ(w->Panel3->text(),
            QStringLiteral("Выберите планету для расчета возвращения и щелкните на кнопке \"Расчет\""));
  w->BitBtn6Click();
  w->Interpreter_Click();
  EXPECT_EQ(messages_->messages.size(), 2u);
  EXPECT_TRUE(messages_->Contains(QStringLiteral("   Не выбрана планета   ")));
  EXPECT_FALSE(w->Graph_Ready);
  // Clicks and the chart buttons do nothing yet.
  w->Image_Click(400, Qt::LeftButton);
  w->Karta_Click();
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 0);
  // The arrows stop at the last year the linked files cover (the files
  // run to 5399; the edge year is left out).
  w->SpinEdit1->Set_Text(QStringLiteral("5397"));
  w->SpinEdit1->stepBy(1);
  w->SpinEdit1->stepBy(1);
  EXPECT_EQ(w->SpinEdit1->Text(), QStringLiteral("5398"));
  for (const char* year : {"9000", "-9000"}) {
    messages_->Clear();
    Graph(*w, 0, QString::fromLatin1(year).toInt());
    EXPECT_FALSE(w->Graph_Ready) << year;
    EXPECT_TRUE(messages_->Contains(QStringLiteral("вне диапазона эфемерид"))) << year;
  }
  // A year that is no integer is named by its field, and nothing is drawn.
  for (const char* year : {"2023.5", "абв", " "}) {
    messages_->Clear();
    w->SpinEdit1->Set_Text(QString::fromUtf8(year));
    w->BitBtn6Click();
    EXPECT_FALSE(w->Graph_Ready) << year;
    ASSERT_EQ(messages_->messages.size(), 1u) << year;
    EXPECT_EQ(messages_->messages[0].text.toStdString(),
              "   Поле \"Начало периода\": год должен быть целым числом. Движение планеты не рассчитано.   ")
        << year;
  }
}

TEST_F(CycleOneWindowTest, GraphReadsAsAPlotOfTheYear) {
  auto w = Open();
  Graph(*w, 0, 2023);
  ASSERT_TRUE(w->Graph_Ready) << messages_->messages.size();
  EXPECT_EQ(w->Cycle_Planet, 3);
  EXPECT_EQ(w->Panel3->text(), QStringLiteral("Щелкните мышкой в зоне, где нужно рассчитать точное движение планеты"));
  const QImage image = w->Image_Graph->Bitmap().convertToFormat(QImage::Format_RGB32);
  const int W = image.width(), H = image.height();
  ASSERT_GT(W, 300);
  // The red curve runs through the plot from left to right.
  const QRgb red = qRgb(255, 0, 0);
  for (int i = 1; i <= 10; ++i) {
    const int x = kGraphMargin + 5 + (W - kGraphMargin - 10) * i / 11;
    EXPECT_TRUE(Has_Colour_In_Column(image, x, red)) << "column " << x;
  }
  // The curve stands where Mercury is on 1 July.
  const double july = Date_To_Day(1, 7, 2023, 0, 0, 0);
  double lon = 0, speed = 0;
  ASSERT_TRUE(Point_Longitude(3, july, lon, speed));
  const int x = Column_Of(*w, july);
  const int y = Graph_Y(lon, H);
  bool found = false;
  for (int dy = -4; dy <= 4 && !found; ++dy)
    for (int dx = -2; dx <= 2 && !found; ++dx) found = image.pixel(x + dx, y + dy) == red;
  EXPECT_TRUE(found) << x << "," << y;
  // The sign column and the plot area keep their colours; the date strip is white.
  EXPECT_EQ(image.pixel(15, 5), qRgb(255, 252, 215));
  EXPECT_EQ(image.pixel(W - 8, H - 5), qRgb(255, 255, 255));
  // "Карта" with a graph but no return yet: the wheel tab, its image cleared.
  w->Karta_Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_Cikle1Form::Page_Karta);
  EXPECT_EQ(w->TabbedNotebook1->currentWidget(), w->Wheel_Tab);
  const QImage wheel = w->Image1->Bitmap().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(wheel.isNull());
  for (int y = 0; y < wheel.height(); y += 7)
    for (int x = 0; x < wheel.width(); x += 7) ASSERT_EQ(wheel.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST_F(CycleOneWindowTest, ClickNearACrossingShowsTheReturnAtTheChosenPlace) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  Graph(*w, 0, 2023);
  ASSERT_TRUE(w->Graph_Ready);
  const std::vector<double> crossings = Crossings(3, 2023);
  ASSERT_FALSE(crossings.empty());
  const double crossing = crossings.front();
  const double day = Midnight(crossing);
  int places = 0;
  Choose_Novosibirsk(*w, &places);
  w->Image_Click(Column_Of(*w, day), Qt::LeftButton);
  ASSERT_TRUE(w->Return_Computed) << (messages_->messages.empty() ? "" : messages_->messages[0].text.toStdString());
  EXPECT_EQ(places, 1);
  const TCalendarMoment d = Day_To_Date(day);
  EXPECT_EQ(w->Click_Day, d.Day);
  EXPECT_EQ(w->Click_Month, d.Month);
  // The return nearest to the click.
  EXPECT_NEAR(v.Person_1.DayNumber, crossing, 30 * kSecond);
  EXPECT_NEAR(Reduced_Difference(v.Points_1[2].Longitude, v.Points_2[2].Longitude), 0.0, 1e-4);
  // Local time: UT + 7 hours + the summer hour.
  const TCalendarMoment local = Day_To_Date(v.Person_1.DayNumber + 8.0 / 24);
  EXPECT_EQ(v.Person_1.LocalHour, local.Hour);
  EXPECT_EQ(v.Person_1.LocalDay, local.Day);
  EXPECT_EQ(w->Chart_Planet, 3);
  EXPECT_EQ(w->Result_Labels[0]->text(), QStringLiteral("Обращение "));
  EXPECT_EQ(w->Result_Labels[1]->text(), QStringLiteral("Меркурия"));
  EXPECT_EQ(w->Result_Labels[3]->text(), QStringLiteral("Новосибирск"));
  // The four labels of the found moment stand in order under "  Выход", the
  // last of the panel's buttons, inside the window.
  QApplication::processEvents();
  int below = w->Exit->mapTo(w.get(), QPoint(0, w->Exit->height())).y();
  for (const QLabel* l : w->Result_Labels) {
    const int top = l->mapTo(w.get(), QPoint(0, 0)).y();
    EXPECT_GE(top, below) << l->text().toStdString();
    below = top + l->height();
  }
  EXPECT_LE(below, w->centralWidget()->height());
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_Cikle1Form::Page_Karta);
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 1);
  // The caption stays the natal one.
  EXPECT_FALSE(w->windowTitle().contains(QStringLiteral("Новосибирск")));
  EXPECT_TRUE(messages_->messages.empty());
  // The graph takes further clicks: the right button tells the date.
  w->Image_Click(Column_Of(*w, day), Qt::RightButton);
  EXPECT_TRUE(messages_->Contains(QStringLiteral("  %1.%2.2023  ").arg(d.Day).arg(d.Month)));
  EXPECT_EQ(places, 1);
  // "Карта" shows the wheel again and keeps the settings as the window
  // holds them: a midpoint orb raised by its arrow stays raised.
  w->TabbedNotebook1->setCurrentIndex(0);
  w->Midpoint_Orb_Up();
  const double orb = v.Settings.Midpoint_Orb;
  w->Karta_Click();
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 1);
  EXPECT_EQ(v.Settings.Midpoint_Orb, orb);
  EXPECT_EQ(w->Midpoint_Orb_Label->text(), Orb_Display_Text(orb));
}

TEST_F(CycleOneWindowTest, ClickAwayFromACrossingChangesNothing) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  Graph(*w, 2, 2024);  // Mars
  ASSERT_TRUE(w->Graph_Ready);
  // Far from every crossing: Mars is more than 3 degrees away.
  double far = Date_To_Day(1, 1, 2024, 0, 0, 0) + 10;
  double lon = 0, speed = 0;
  for (; far < Date_To_Day(31, 12, 2024, 0, 0, 0); far += 5) {
    ASSERT_TRUE(Point_Longitude(5, far, lon, speed));
    if (!Click_Near_Natal(v.Points_2[4].Longitude, lon)) break;
  }
  int places = 0;
  Choose_Novosibirsk(*w, &places);
  const TInData before = v.Person_1;
  w->Image_Click(Column_Of(*w, far), Qt::LeftButton);
  EXPECT_TRUE(messages_->Contains(QStringLiteral("   Аспекта в этой точке нет. Щелкните точнее...   ")));
  EXPECT_EQ(places, 0);
  EXPECT_FALSE(w->Return_Computed);
  EXPECT_EQ(v.Person_1.DayNumber, before.DayNumber);
}

// A cancelled place window still casts the chart of the return found: at
// the natal place at the first search, at the place of the last search
// later, with the season asked as ever. The wheel and the result labels
// show it, no message is given, and the graph takes no more clicks (a
// redraw after a resize included) until "Рассчитать !" draws it again.
TEST_F(CycleOneWindowTest, CancelledPlaceCastsAtThePlaceHeldAndBlocksTheGraph) {
  auto w = Open();
  TMainvar7& v = Mainvar7();
  Graph(*w, 0, 2023);  // Mercury
  ASSERT_TRUE(w->Graph_Ready);
  const std::vector<double> crossings = {Crossings(3, 2023).at(0), Crossings(3, 2024).at(0)};
  int places = 0, seasons = 0;
  w->Choose_Place = [&places] { ++places; };  // cancelled
  w->Choose_Season = [&seasons] {
    ++seasons;
    Mainvar7().Person_1.SeasonFlag = "Z";
  };
  const auto click = [&](double crossing) { w->Image_Click(Column_Of(*w, Midnight(crossing)), Qt::LeftButton); };
  const auto expect_shown_at = [&](double crossing, const char* place) {
    ASSERT_TRUE(w->Return_Computed);
    EXPECT_NEAR(v.Person_1.DayNumber, crossing, 30 * kSecond);
    EXPECT_EQ(QString::fromStdString(v.Person_1.PlaceName).trimmed(), QString::fromUtf8(place));
    EXPECT_NEAR(Reduced_Difference(v.Points_1[2].Longitude, v.Points_2[2].Longitude), 0.0, 1e-4);
    EXPECT_EQ(w->Chart_Planet, 3);
    EXPECT_EQ(w->TabbedNotebook1->currentWidget(), w->Wheel_Tab);
    EXPECT_EQ(w->Result_Labels[0]->text(), QStringLiteral("Обращение "));
    EXPECT_EQ(w->Result_Labels[1]->text(), QStringLiteral("Меркурия"));
    EXPECT_EQ(w->Result_Labels[2]->text().toStdString(),
              Moment_Label_Text(v.Person_1.DateText, v.Person_1.TimeText).toStdString());
    EXPECT_EQ(w->Result_Labels[3]->text(), QString::fromStdString(v.Person_1.PlaceName));
    EXPECT_TRUE(messages_->messages.empty());
  };

  // The first search: the natal place, in its zone.
  click(crossings[0]);
  EXPECT_EQ(places, 1);
  EXPECT_EQ(seasons, 1);
  expect_shown_at(crossings[0], "Москва");
  const TCalendarMoment local = Day_To_Date(v.Person_1.DayNumber + v.Person_3.ZoneHours / 24.0);
  EXPECT_EQ(v.Person_1.LocalHour, local.Hour);
  EXPECT_EQ(v.Person_1.LocalDay, local.Day);
  // The graph is blocked, also once the window is resized and the graph
  // drawn anew at the page's new size.
  EXPECT_FALSE(w->Graph_Ready);
  w->TabbedNotebook1->setCurrentIndex(0);
  QApplication::processEvents();
  const QSize drawn = w->Image_Graph->Bitmap().size();
  w->resize(900, 680);
  QApplication::processEvents();
  ASSERT_NE(w->Image_Graph->Bitmap().size(), drawn) << "the graph was not drawn anew";
  EXPECT_EQ(w->Panel3->text(), QStringLiteral("Щелкните мышкой в зоне, где нужно рассчитать точное движение планеты"));
  EXPECT_FALSE(w->Graph_Ready);
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
    w->Image_Click(Column_Of(*w, Midnight(crossings[0])), button);
  EXPECT_EQ(places, 1);
  EXPECT_TRUE(messages_->messages.empty());
  EXPECT_NEAR(v.Person_1.DayNumber, crossings[0], 30 * kSecond);
  // "Карта", "Анализ" and the chart page's "  Печать" do nothing meanwhile.
  {
    TRecordingPrinter printer;
    w->TabbedNotebook1->setCurrentIndex(0);
    w->Karta_Click();
    w->Analysis_Click();
    w->Print_Chart_Click();
    EXPECT_EQ(w->TabbedNotebook1->currentIndex(), 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(main_ + "TEXTS/Cicl.txt")));
    EXPECT_EQ(printer.jobs_begun, 0);
    EXPECT_TRUE(messages_->messages.empty());
  }

  // "Рассчитать !" again: a search with a place, then one of the next year
  // cancelled, which keeps the place of the last.
  Graph(*w, 0, 2023);
  ASSERT_TRUE(w->Graph_Ready);
  {
    // ... and act again on the chart held once the graph is drawn anew.
    TRecordingPrinter printer;
    w->TabbedNotebook1->setCurrentIndex(0);
    w->Karta_Click();
    EXPECT_EQ(w->TabbedNotebook1->currentWidget(), w->Wheel_Tab);
    w->Print_Chart_Click();
    EXPECT_EQ(printer.jobs_begun, 1);
  }
  Choose_Novosibirsk(*w, &places);
  click(crossings[0]);
  EXPECT_EQ(places, 2);
  EXPECT_TRUE(w->Graph_Ready);
  Graph(*w, 0, 2024);
  w->Choose_Place = [&places] { ++places; };
  click(crossings[1]);
  EXPECT_EQ(places, 3);
  expect_shown_at(crossings[1], "Новосибирск");
  EXPECT_FALSE(w->Graph_Ready);
}

// A graph the ephemeris could not give (here a damaged file of the years
// asked for) is not drawn: one box says why, and the page takes no clicks.
TEST_F(CycleOneWindowTest, GraphThatCouldNotBeDrawnTakesNoClicks) {
  auto w = Open();
  // Ceres of the year 5000: its file is named as present, so the year is
  // taken, but cannot be read. (The link is removed before the file is
  // written, so the shared file it points to is left alone.)
  const std::string file = sys_ + "seas_48.se1";
  ASSERT_TRUE(QFile::remove(QString::fromStdString(file)));
  Write_Bytes(file, std::string(4096, 'x'));
  Set_Ephemeris_Path(sys_);  // no file kept open from before
  int places = 0;
  Choose_Novosibirsk(*w, &places);
  Graph(*w, 3, 5000);
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_EQ(messages_->messages[0].kind, TMsgKind::Error);
  EXPECT_FALSE(w->Graph_Ready);
  EXPECT_TRUE(w->Panel3->text().isEmpty());
  messages_->Clear();
  // The right button would tell a date of a graph that takes clicks; the
  // left one is tried only when it did not.
  w->Image_Click(400, Qt::RightButton);
  ASSERT_TRUE(messages_->messages.empty()) << messages_->messages[0].text.toStdString();
  w->Image_Click(400, Qt::LeftButton);
  EXPECT_TRUE(messages_->messages.empty());
  EXPECT_EQ(places, 0);
  EXPECT_FALSE(w->Return_Computed);
}

TEST_F(CycleOneWindowTest, ReportAndPagesAreOfTheChartHeld) {
  auto w = Open();
  TRecordingPrinter printer;
  Graph(*w, 0, 2023);
  // Nothing before a return.
  w->Analysis_Click();
  w->Print_Chart_Click();
  EXPECT_EQ(printer.jobs_begun, 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(main_ + "TEXTS/Cicl.txt")));
  Choose_Novosibirsk(*w);
  const std::vector<double> crossings = Crossings(3, 2023);
  ASSERT_FALSE(crossings.empty());
  w->Image_Click(Column_Of(*w, Midnight(crossings.front())), Qt::LeftButton);
  ASSERT_TRUE(w->Return_Computed);
  // Mercury's text for the return house it stands in.
  Write_Bytes(main_ + "T_Mercur/P3_DO.doc",
              Record({Mainvar7().Return_Houses[2], 0, 3, 0, 0, 0, 0}, "текст\r\nдалее\r\n"));
  // Venus chosen since: the report and the pages stay Mercury's.
  w->ListBox2->setCurrentRow(1);
  EXPECT_EQ(w->Cycle_Planet, 4);
  w->Analysis_Click();
  const std::string report = Cp1251_To_Utf8(Read_Bytes(main_ + "TEXTS/Cicl.txt"));
  EXPECT_NE(report.find("Обращение Меркурия  "), std::string::npos) << report;
  EXPECT_NE(report.find("АНАЛИЗ ГОРОСКОПА ОБРАЩЕНИЯ МЕРКУРИЯ"), std::string::npos);
  EXPECT_EQ(report.find("ВЕНЕРЫ"), std::string::npos);
  EXPECT_EQ(launches_->launches.size(), 1u);
  // The editor gets the report as written: the text's lines end with CR
  // and a blank, not with CR LF.
  EXPECT_NE(report.find("текст\r далее\r "), std::string::npos) << report;
  EXPECT_EQ(report.find("текст\r\n"), std::string::npos);
  TMessageRecorder no_stars;
  no_stars.default_answer = TMsgAnswer::No;
  struct Print {
    std::function<void()> click;
    const char* title;
  } const prints[] = {
      {[&] { w->Print_Chart_Click(); }, "дома и планеты обращения"},
      {[&] { w->Print_Aspect_Page(0); }, "Аспекты планет и точек обращения"},
      {[&] { w->Print_Aspect_Page(1); }, "Угловые расстояния между планетами"},
      {[&] { w->Print_Aspect_Page(2); }, "Взаимные аспекты планет и точек обращения"},
      {[&] { w->Print_Aspect_Page(3); }, "Угловые расстояния между планетами обращения и радикса"},
      {[&] { w->Print_Ephemeris_Click(); }, "Эфемериды планет и точек обращения и радикса"},
      {[&] { w->Print_Midpoints_Click(); }, nullptr},
      {[&] { w->Print_Lots_Click(); }, nullptr},
      {[&] { w->Print_Strength_Click(); }, nullptr},
  };
  for (const Print& p : prints) {
    printer.Clear();
    printer.jobs_begun = printer.jobs_ended = 0;
    p.click();
    EXPECT_EQ(printer.jobs_begun, 1) << (p.title ? p.title : "");
    EXPECT_EQ(printer.jobs_ended, 1);
    EXPECT_NE(printer.Find_Text(QStringLiteral("ОБРАЩЕНИЕ МЕРКУРИЯ")), nullptr) << (p.title ? p.title : "");
    if (p.title) EXPECT_NE(printer.Find_Text(QString::fromUtf8(p.title)), nullptr) << p.title;
  }
  // A return of Ceres has no report.
  Graph(*w, 3, 2023);
  ASSERT_TRUE(w->Graph_Ready);
  const std::vector<double> ceres = Crossings(19, 2023);
  if (ceres.empty()) return;
  w->Image_Click(Column_Of(*w, Midnight(ceres.front())), Qt::LeftButton);
  ASSERT_EQ(w->Chart_Planet, 19);
  messages_->Clear();
  w->Analysis_Click();
  EXPECT_TRUE(messages_->Contains(QStringLiteral("   Для циклов Цереры анализ не предусмотрен   ")));
}

TEST_F(CycleOneWindowTest, InterpreterGetsTheBodyThroughItsFile) {
  auto w = Open();
  w->ListBox2->setCurrentRow(4);  // Pallas
  w->Interpreter_Click();
  EXPECT_TRUE(messages_->Contains(QStringLiteral("   Для циклов Паллады анализ не предусмотрен   ")));
  EXPECT_FALSE(QFile::exists(QString::fromStdString(sys_ + "Set_cikl_N.dat")));
  w->ListBox2->setCurrentRow(2);  // Mars
  QString caption;
  QTimer::singleShot(0, [&] {
    if (QWidget* m = QApplication::activeModalWidget()) {
      caption = m->windowTitle();
      static_cast<QDialog*>(m)->reject();
    }
  });
  w->Interpreter_Click();
  EXPECT_EQ(Read_Bytes(sys_ + "Set_cikl_N.dat"), "5\r\n");
  EXPECT_EQ(caption, QStringLiteral("   Редактирование элементов интерпретатора обращения Марса"));
  // The menu's designed size and its closing buttons.
  Write_Cycle_Body_File(sys_, 3);
  std::unique_ptr<TPickerMenuForm> menu(Make_Cycle_Interpreter_Menu(sys_, w.get()));
  EXPECT_EQ(menu->size(), QSize(631, 452));
  EXPECT_EQ(menu->Button(0)->text(), QStringLiteral("Планеты гороскопа обращения в домах "));
  EXPECT_EQ(menu->Button(1)->text(), QStringLiteral("Куспиды домов гороскопа обращения в домах радикса"));
  EXPECT_EQ(menu->Button(2)->text(), QStringLiteral("  Выйти"));
  EXPECT_EQ(menu->Button(3)->text(), QStringLiteral(" Помощь"));
  menu.reset();
  // The menu's "  Выйти" writes the settings as they stand: the midpoint
  // orb changed on the midpoint tab.
  w->Midpoint_Orb_Up();
  const double orb = Mainvar7().Settings.Midpoint_Orb;
  QTimer::singleShot(0, [] {
    if (auto* m = qobject_cast<TPickerMenuForm*>(QApplication::activeModalWidget())) m->Button(2)->click();
  });
  w->Interpreter_Click();
  TChartSettings read;
  ASSERT_TRUE(Read_Settings(sys_ + "Set_cikl.dat", read));
  EXPECT_NEAR(read.Midpoint_Orb, orb, 1e-9);
}

TEST_F(CycleOneWindowTest, HelpButtonsOpenTheirTopics) {
  auto w = Open();
  // Panel, wheel tab, four aspect tabs, ephemeris, four minor tabs.
  std::vector<int> topics;
  for (const auto& [button, topic] : w->Page_Help) topics.push_back(topic);
  std::sort(topics.begin(), topics.end());
  EXPECT_EQ(topics, (std::vector<int>{320, 660, 670, 680, 680, 680, 680, 690, 700, 720, 850}));
}

TEST_F(CycleOneWindowTest, ButtonCaptionsColourAndTheMinorsButton) {
  auto w = Open();
  struct Case {
    QPushButton* button;
    const char* text;
  } const cases[] = {
      {w->Print_Chart, "  Печать"},        {w->Aspect_Return, "Аспекты"},
      {w->Aspect_Cross, "Взаим. аспекты"}, {w->Aspect_Print[0], "  Печать"},
      {w->Aspect_Print[1], "  Печать"},    {w->Aspect_Print[2], "  Печать "},
      {w->Aspect_Print[3], "  Печать"},    {w->Ephemeris_Print, "  Печать"},
      {w->Minor_Print[0], "  Печать"},     {w->Minor_Print[1], "  Печать"},
      {w->Minor_Print[3], "Печать"},       {w->Interpreter, "Интерпретатор..."},
      {w->Help, " Помощь"},                {w->Exit, "  Выход"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.button->text(), QString::fromUtf8(c.text)) << c.text;
  // The lot formulas tab has no print button.
  w->Notebook1->setCurrentIndex(TZ_Cikle1Form::Page_Minors);
  w->Minor_Tabs->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_FALSE(w->Minor_Print[2]->isVisible());
  // Help captions by topic: the wheel's, the grid tabs', the lots', the
  // formulas' and the house strength's.
  const std::map<int, QString> help = {{670, QStringLiteral(" Помощь")}, {680, QStringLiteral("  Помощь")},
                                       {850, QStringLiteral("  Помощь")}, {720, QStringLiteral("  Помощь")},
                                       {700, QStringLiteral("Помощь")},   {320, QStringLiteral("Помощь")},
                                       {690, QStringLiteral("Помощь")}};
  for (const auto& [button, topic] : w->Page_Help)
    if (help.count(topic)) EXPECT_EQ(button->text(), help.at(topic)) << topic;
  EXPECT_EQ(w->palette().color(QPalette::Window), QColor(192, 220, 192));
  // "Миноры..." opens the midpoint tab at the Sun.
  w->Midpoint_List->setCurrentRow(5);
  w->Minor_Tabs->setCurrentIndex(3);
  w->Minors_Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_Cikle1Form::Page_Minors);
  EXPECT_EQ(w->Minor_Tabs->currentIndex(), 0);
  EXPECT_EQ(w->Midpoint_Point, 1);
}

TEST_F(CycleOneWindowTest, Screenshots) {
  auto w = Open();
  Graph(*w, 1, 2023);  // Venus
  ASSERT_TRUE(w->Graph_Ready);
  Choose_Novosibirsk(*w);
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  for (const QSize size : {QSize(1024, 740), QSize(1280, 990)}) {
    w->resize(size);
    QApplication::processEvents();
    // The graph follows the page's size.
    EXPECT_EQ(w->Image_Graph->Bitmap().width(), w->Image_Graph->width());
    w->Notebook1->setCurrentIndex(TZ_Cikle1Form::Page_Karta);
    w->TabbedNotebook1->setCurrentIndex(0);
    QApplication::processEvents();
    if (!shots.isEmpty()) w->grab().save(shots + QStringLiteral("/cycleone_%1_graph.png").arg(size.width()));
    const std::vector<double> crossings = Crossings(4, 2023);
    if (!crossings.empty() && !w->Return_Computed)
      w->Image_Click(Column_Of(*w, Midnight(crossings.front())), Qt::LeftButton);
    for (int page : {0, 1, 3, 4}) {
      w->Notebook1->setCurrentIndex(page);
      QApplication::processEvents();
      const QImage image = w->grab().toImage();
      EXPECT_EQ(image.size(), w->size());
      if (!shots.isEmpty())
        image.save(shots + QStringLiteral("/cycleone_%1_%2.png").arg(size.width()).arg(page));
    }
  }
}

// The window's frame as its program gives it: the colour, the close box, the
// blanks between the date and the time of the caption.
TEST(CycleOneFrame, FrameOfTheWindow) {
  const TReturnWindowConfig c = Cycle_One_Window_Config();
  EXPECT_EQ(c.frame.colour, std::optional<TColor>(kMoneyGreen));
  EXPECT_TRUE(c.frame.close_box);
  EXPECT_EQ(c.caption_time_separator, QStringLiteral("   "));
}

}  // namespace
