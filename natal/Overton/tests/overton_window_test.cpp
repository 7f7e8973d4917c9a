// The harmonics window end to end on a temporary main folder: start-up with
// the person of Client.dat read without the summer hour, the natal chart,
// the harmonic chart against the ephemeris library, the refused orders, the
// grids, the wheels, the print button on each tab and a missing person.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "chart_houses.h"
#include "harmonic_chart.h"
#include "harmonic_grids.h"
#include "natal_window.h"
#include "overton_fixture.h"
#include "overton_window.h"
#include "printer.h"

using namespace overton_test;

namespace {

class OvertonWindowTest : public TMainFolder {
 protected:
  std::unique_ptr<TZ_OvertonForm> Open() {
    auto w = std::make_unique<TZ_OvertonForm>();
    w->show();
    return w;
  }
  static QString Cell_Text(const TCellContent& c) {
    QString text;
    for (const TCellText& t : c.texts) text += t.text;
    return text;
  }
  const double x_ = Date_To_Day(15, 6, 1990, 8, 30, 0);
};

}  // namespace

TEST_F(OvertonWindowTest, ActivationComputesTheNatalChartAndDrawsNothing) {
  auto w = Open();
  ASSERT_TRUE(w->Person_Ready());
  EXPECT_TRUE(messages_->messages.empty());
  const TMainvar7& v = Mainvar7();
  EXPECT_EQ(v.Settings_File, sys_ + "Set_Harm.dat");
  // The local time without the summer hour: 8:30 UT in zone 3 is 11:30.
  EXPECT_EQ(v.Person_1.LocalHour, 11);
  EXPECT_EQ(v.Person_3.LocalHour, 11);
  EXPECT_NEAR(v.Person_3.DayNumber, x_, 1e-7);  // the day number as the person line keeps it
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("  Натальный гороскоп     Иванова Анна                          15.06.1990  ")));
  EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("   Москва                   ")));
  EXPECT_NEAR(v.Points_2[0].Longitude, Swe_Longitude(SE_SUN, x_), 1e-6);
  EXPECT_NEAR(v.Points_2[5].Longitude, Swe_Longitude(SE_JUPITER, x_), 1e-6);
  // The system's own sidereal time and obliquity stay within 0.01 degree of
  // the library's houses.
  EXPECT_LT(Arc(v.Cusps_2[1], Swe_Ascendant(x_, 37 + 37 / 60.0, 55 + 45 / 60.0)), 0.01);
  EXPECT_EQ(w->Harmonic_Computed, 0);
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), TZ_OvertonForm::Tab_Radix);
  const QStringList tabs = {QStringLiteral("Карта гармоники"), QStringLiteral("Радикс"), QStringLiteral("Эфемериды"),
                            QStringLiteral("Аспекты"), QStringLiteral("Аспекты-цифры")};
  for (int i = 0; i < tabs.size(); ++i) EXPECT_EQ(w->TabbedNotebook1->tabText(i), tabs[i]);
  EXPECT_EQ(w->Status_Panels[0]->text(), QStringLiteral("  Имя:  Иванова Анна"));
  EXPECT_TRUE(w->Status_Panels[2]->text().startsWith(QStringLiteral(" Дома:  ")));
  EXPECT_FALSE(Picture_Drawn(w->Image2->Bitmap()));
  // A resize before the first computation draws nothing.
  w->resize(w->width() - 40, w->height() - 30);
  QApplication::processEvents();
  EXPECT_FALSE(Picture_Drawn(w->Image2->Bitmap()));
}

TEST_F(OvertonWindowTest, TheHarmonicChartIsTheNatalChartMultiplied) {
  auto w = Open();
  const TMainvar7& v = Mainvar7();
  w->SpinEdit1->Set_Text(QStringLiteral("5"));
  w->BitBtn6Click();
  ASSERT_EQ(w->Harmonic_Computed, 1);
  EXPECT_TRUE(messages_->messages.empty());
  EXPECT_EQ(w->Harmonic_Number, 5);
  EXPECT_EQ(w->Harmonic_Title, QStringLiteral("5-я гармоника"));
  EXPECT_EQ(w->TabbedNotebook1->currentIndex(), TZ_OvertonForm::Tab_Harmonic);
  // Against the library: the harmonic of each body is N times its longitude.
  const std::pair<int, int> bodies[] = {{0, SE_SUN}, {1, SE_MOON}, {2, SE_MERCURY}, {4, SE_MARS}, {9, SE_PLUTO}};
  for (const auto& [entry, body] : bodies)
    EXPECT_LT(Arc(v.Points_1[entry].Longitude, 5 * Swe_Longitude(body, x_)), 1e-5) << entry;
  EXPECT_LT(Arc(v.Cusps_1[1], 5 * Swe_Ascendant(x_, 37 + 37 / 60.0, 55 + 45 / 60.0)), 5 * 0.01);
  for (int i = 1; i <= 12; ++i) EXPECT_NEAR(v.Cusps_1[i], Norm_Angle(5 * v.Cusps_2[i]), 1e-9) << i;
  // Houses of the harmonic entries among the natal cusps.
  for (int e : {0, 1, 30, 31})
    EXPECT_EQ(v.House_Numbers_3[e], House_Of_Lon(v.Cusps_2, v.Points_1[e].Longitude)) << e;
  // The distance grid shows the harmonic distances; the ephemeris grid both
  // longitudes and the harmonic column only for the points and the angles.
  const THarmonicGridState s{true, true};
  char field[16];
  std::snprintf(field, sizeof field, "%5.1f", Arc(v.Points_1[0].Longitude, v.Points_1[1].Longitude));
  EXPECT_EQ(Cell_Text(Harmonic_Distance_Cell(1, 2, v, s)), QString::fromLatin1(field));
  EXPECT_TRUE(Cell_Text(Harmonic_Distance_Cell(3, 3, v, s)).isEmpty());
  EXPECT_EQ(Cell_Text(Harmonic_Ephemeris_Cell(6, 1, v, s)),
            QString::fromStdString(Lon_To_Zodiac_Long_Text(v.Points_1[0].Longitude)));
  EXPECT_TRUE(Cell_Text(Harmonic_Ephemeris_Cell(2, 1, v, s))
                  .startsWith(QString::fromStdString(Lon_To_Zodiac_Long_Text(v.Points_2[0].Longitude))));
  EXPECT_FALSE(Cell_Text(Harmonic_Ephemeris_Cell(6, 35, v, s)).isEmpty());  // cusp 4
  EXPECT_TRUE(Cell_Text(Harmonic_Ephemeris_Cell(6, 33, v, s)).isEmpty());   // cusp 2
  EXPECT_TRUE(Cell_Text(Harmonic_Ephemeris_Cell(6, 1, v, THarmonicGridState{true, false})).isEmpty());
  // Both wheels drawn.
  EXPECT_TRUE(Picture_Drawn(w->Image1->Bitmap()));
  EXPECT_TRUE(Picture_Drawn(w->Image2->Bitmap()));

  // The same order again gives the same chart; another replaces it, always
  // from the natal chart.
  const TChartPoints first = v.Points_1;
  w->BitBtn6Click();
  for (int e = 0; e <= 42; ++e) EXPECT_EQ(v.Points_1[e].Longitude, first[e].Longitude) << e;
  w->SpinEdit1->Set_Text(QStringLiteral("2"));
  w->BitBtn6Click();
  EXPECT_LT(Arc(v.Points_1[0].Longitude, 2 * Swe_Longitude(SE_SUN, x_)), 1e-5);
}

TEST_F(OvertonWindowTest, AnOrderOutsideTwoToOneHundredTwentyEightIsRefused) {
  auto w = Open();
  w->SpinEdit1->Set_Text(QStringLiteral("3"));
  w->BitBtn6Click();
  const TChartPoints before = Mainvar7().Points_1;
  for (const char* text : {"1", "129", "0", "7.5", "семь", ""}) {
    SCOPED_TRACE(text);
    messages_->Clear();
    w->SpinEdit1->Set_Text(QString::fromUtf8(text));
    w->BitBtn6Click();
    ASSERT_EQ(messages_->messages.size(), 1u);
    EXPECT_EQ(messages_->messages[0].kind, TMsgKind::Error);
    EXPECT_TRUE(messages_->Contains(QStringLiteral("Номер гармоники")));
    EXPECT_EQ(w->Harmonic_Number, 3);
    EXPECT_EQ(Mainvar7().Points_1[0].Longitude, before[0].Longitude);
  }
}

// The image page shows its picture at the top left and white beyond it;
// fitting the picture to an unchanged page keeps it and makes it white.
TEST_F(OvertonWindowTest, TheImagePageShowsItsPictureAndWhiteBeyond) {
  TImagePage page;
  page.resize(300, 200);
  page.Bitmap() = QImage(100, 50, QImage::Format_RGB32);
  page.Bitmap().fill(Qt::red);
  const QImage shown = page.grab().toImage();
  EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(99, 49), qRgb(255, 0, 0));
  EXPECT_EQ(shown.pixel(150, 20), qRgb(255, 255, 255));
  EXPECT_EQ(shown.pixel(20, 150), qRgb(255, 255, 255));
  page.Fit_Bitmap();
  ASSERT_EQ(page.Bitmap().size(), QSize(300, 200));
  const uchar* bits = page.Bitmap().constBits();
  page.Bitmap().fill(Qt::blue);
  page.Fit_Bitmap();
  EXPECT_EQ(page.Bitmap().constBits(), bits);
  EXPECT_FALSE(Picture_Drawn(page.Bitmap()));
}

// A picture is made only for a wheel that is drawn: none before the first
// computation (the pages show white), and after it a resize redraws the
// shown wheel, whose picture is reused while its size stays.
TEST_F(OvertonWindowTest, PicturesOnlyForTheDrawnWheel) {
  auto w = Open();
  w->resize(w->width() - 40, w->height() - 30);
  QApplication::processEvents();
  EXPECT_TRUE(w->Image1->Bitmap().isNull());
  EXPECT_TRUE(w->Image2->Bitmap().isNull());
  EXPECT_EQ(w->Image2->grab().toImage().pixel(10, 10), qRgb(255, 255, 255));
  w->BitBtn6Click();  // both wheels drawn, the harmonic tab shown
  const uchar* harmonic = w->Image1->Bitmap().constBits();
  w->Redraw_Shown_Wheel();
  EXPECT_EQ(w->Image1->Bitmap().constBits(), harmonic);
  EXPECT_TRUE(Picture_Drawn(w->Image1->Bitmap()));
  w->resize(w->width() - 60, w->height() - 40);
  QApplication::processEvents();
  EXPECT_EQ(w->Image1->Bitmap().size(), w->Image1->Picture_Size());
  EXPECT_TRUE(Picture_Drawn(w->Image1->Bitmap()));
}

TEST_F(OvertonWindowTest, TheShownWheelFollowsTheWindowSize) {
  auto w = Open();
  w->BitBtn6Click();
  w->TabbedNotebook1->setCurrentIndex(TZ_OvertonForm::Tab_Radix);
  w->resize(w->width() - 60, w->height() - 40);
  QApplication::processEvents();
  EXPECT_EQ(w->Image2->Bitmap().size(), w->Image2->Picture_Size());
  EXPECT_TRUE(Picture_Drawn(w->Image2->Bitmap()));
  w->TabbedNotebook1->setCurrentIndex(TZ_OvertonForm::Tab_Harmonic);
  QApplication::processEvents();
  EXPECT_EQ(w->Image1->Bitmap().size(), w->Image1->Picture_Size());
  EXPECT_TRUE(Picture_Drawn(w->Image1->Bitmap()));
}

TEST_F(OvertonWindowTest, PrintingPrintsTheShownTabAndWaitsForTheHarmonic) {
  auto w = Open();
  TRecordingPrinter printer;
  // Before "Рассчитать..." only the natal chart can be printed.
  for (int tab = 0; tab < 5; ++tab) {
    SCOPED_TRACE(tab);
    messages_->Clear();
    const int before = printer.jobs_begun;
    w->TabbedNotebook1->setCurrentIndex(tab);
    w->BitBtn16Click();
    if (tab == TZ_OvertonForm::Tab_Radix) {
      EXPECT_EQ(printer.jobs_ended - before, 1);
      EXPECT_TRUE(messages_->messages.empty());
    } else {
      EXPECT_EQ(printer.jobs_begun, before);
      EXPECT_TRUE(messages_->Contains(QStringLiteral("Гармоника не рассчитана")));
    }
  }
  w->SpinEdit1->Set_Text(QStringLiteral("5"));
  w->BitBtn6Click();
  struct Case {
    int tab;
    const char* title;
    int jobs;
  };
  const Case cases[] = {{TZ_OvertonForm::Tab_Harmonic, "5-я гармоника", 1},
                        {TZ_OvertonForm::Tab_Radix, "НАТАЛЬНЫЙ ГОРОСКОП", 1},
                        {TZ_OvertonForm::Tab_Ephemeris, "ЭФЕМЕРИДЫ 5-й ГАРМОНИКИ", 2},
                        {TZ_OvertonForm::Tab_Aspects, "АСПЕКТЫ 5-й ГАРМОНИКИ", 1},
                        {TZ_OvertonForm::Tab_Aspect_Numbers, "АСПЕКТЫ-ЦИФРЫ  5-й ГАРМОНИКИ", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    messages_->Clear();
    printer.Clear();
    const int before = printer.jobs_ended;
    w->TabbedNotebook1->setCurrentIndex(c.tab);
    w->BitBtn16Click();
    EXPECT_EQ(printer.jobs_ended - before, c.jobs);  // the star page on the default Yes
    ASSERT_FALSE(printer.Of(TPrintOp::Begin).empty());
    EXPECT_EQ(printer.Of(TPrintOp::Begin)[0].text, QString::fromUtf8(c.title));
    EXPECT_NE(printer.Find_Text(QString::fromUtf8(c.title)), nullptr);
  }
}

TEST_F(OvertonWindowTest, WithoutClientDatTheWindowStaysUsable) {
  ASSERT_TRUE(QFile::remove(QString::fromStdString(sys_ + "Client.dat")));
  auto w = Open();
  EXPECT_FALSE(w->Person_Ready());
  EXPECT_FALSE(messages_->messages.empty());
  messages_->Clear();
  w->BitBtn6Click();
  EXPECT_EQ(w->Harmonic_Computed, 0);
  EXPECT_TRUE(messages_->Contains(QStringLiteral("Нет данных клиента")));
  TRecordingPrinter printer;
  w->BitBtn16Click();
  EXPECT_EQ(printer.jobs_begun, 0);
}
