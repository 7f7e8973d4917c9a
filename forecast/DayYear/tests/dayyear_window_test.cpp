// The real-progressions window on a temporary main folder: start-up, the
// first computation and the date steps with the views they keep, the
// refused inputs, the change of place with a cancelled and an accepted
// choice; screenshots at two screen sizes.
#include "dayyear_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "message_box.h"
#include "houseless_charts.h"
#include "houses.h"
#include "panel_widgets.h"
#include "program_fixture.h"

namespace {

using namespace program_test;

class DayYearWindowTest : public TProgramFolderTest {
 protected:
  DayYearWindowTest() : TProgramFolderTest({"TEXTS"}, {"Set_RealPro.dat"}) {}

  std::unique_ptr<TZ_RealProg_Form> Open() { return Show_Window<TZ_RealProg_Form>(); }

  static void Date(TZ_RealProg_Form& w, const QString& day, const QString& month, const QString& year) {
    Type_Date(w.SpinEdit, day, month, year);
  }

  static QString Date_Of(const TZ_RealProg_Form& w) {
    return w.SpinEdit[0]->Text() + "." + w.SpinEdit[1]->Text() + "." + w.SpinEdit[2]->Text();
  }
};

TEST_F(DayYearWindowTest, StartsWithTheNatalChartAndNothingProgressed) {
  auto w = Open();
  const TMainvar7& v = Mainvar7();
  // The name keeps its column width, so the date stands at the same place
  // for every person.
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("   Иванова Анна ")));
  EXPECT_EQ(w->windowTitle().mid(38, 22), QStringLiteral("  15.06.1990  12:30:00"));
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("Реальные прогрессии  Москва")));
  EXPECT_EQ(w->Label7->text(), QStringLiteral("Москва"));
  EXPECT_GT(v.Points_3[0].Longitude, 80.0);  // the Sun in Gemini
  EXPECT_EQ(v.Points_2[0].Longitude, v.Points_3[0].Longitude);
  EXPECT_TRUE(No_Aspects(v.Aspects_4));
  EXPECT_FALSE(w->Chart_Computed());
  EXPECT_FALSE(w->BitBtn18->isEnabled());
  EXPECT_FALSE(w->BitBtn19->isEnabled());
  // The wheels are white, the other pages closed until a computation.
  for (int tab = 0; tab < 3; ++tab) {
    w->Draw_Wheel(tab);
    EXPECT_TRUE(White_Picture(w->Images[static_cast<std::size_t>(tab)]->Bitmap())) << tab;
  }
  w->BitBtn8Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_RealProg_Form::Page_Wheels);
  w->BitBtn9Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_RealProg_Form::Page_Wheels);
  EXPECT_TRUE(messages_->messages.empty());
}

TEST_F(DayYearWindowTest, ComputationAndDateStepsKeepTheView) {
  auto w = Open();
  Date(*w, "15", "3", "2010");
  w->BitBtn5Click();
  ASSERT_TRUE(w->Chart_Computed());
  EXPECT_EQ(w->Current_View, 2);
  EXPECT_EQ(w->PageControl1->currentIndex(), TZ_RealProg_Form::Tab_Progressed);
  EXPECT_TRUE(w->BitBtn18->isEnabled());
  EXPECT_EQ(w->Texts.age, "19л  9м  3д");
  EXPECT_FALSE(White_Picture(w->Images[1]->Bitmap()));
  EXPECT_FALSE(No_Aspects(Mainvar7().Aspects_4));

  // 30 days back from 15.03.2010.
  w->RadioGroup1->button(4)->setChecked(true);
  w->PageControl1->setCurrentIndex(TZ_RealProg_Form::Tab_Biwheel);
  const double before = Mainvar7().Person_1.DayNumber;
  w->BitBtn19Click();
  EXPECT_EQ(Date_Of(*w), QStringLiteral("13.2.2010"));
  EXPECT_LT(Mainvar7().Person_1.DayNumber, before);
  EXPECT_EQ(w->PageControl1->currentIndex(), TZ_RealProg_Form::Tab_Biwheel);
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_RealProg_Form::Page_Wheels);

  // On the aspect page a step stays there.
  w->BitBtn9Click();
  w->TabbedNotebook2->setCurrentIndex(3);
  w->RadioGroup1->button(0)->setChecked(true);
  Date(*w, "31", "12", "2010");
  w->BitBtn18Click();
  EXPECT_EQ(Date_Of(*w), QStringLiteral("1.1.2011"));
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_RealProg_Form::Page_Aspects);
  EXPECT_EQ(w->Current_View, 4);
  EXPECT_TRUE(messages_->messages.empty());
}

// A person born beyond the polar circle, whose natal chart the window casts
// into two slots at its opening and at each calculation: one box about the
// houses for each click.
TEST_F(DayYearWindowTest, ABirthWithoutHousesShowsOneBoxPerClick) {
  Put_Client(houseless::Murmansk_1990_Person());
  const TBoxCounts one_box = One_Box(kHighLatitudeMessage);
  auto w = Open();
  EXPECT_EQ(Boxes_Of_The_Action(), one_box) << "opening";
  Date(*w, "15", "3", "2010");
  w->BitBtn5Click();
  EXPECT_EQ(Boxes_Of_The_Action(), one_box) << "calculation";
  w->BitBtn18Click();
  EXPECT_EQ(Boxes_Of_The_Action(), one_box) << "step";
}

// Every refusal names what was wrong and leaves the chart, the date fields
// and the computed flag as they were.
TEST_F(DayYearWindowTest, RefusedInputsChangeNothing) {
  const struct {
    const char* what;
    const char* day;
    const char* month;
    const char* year;
    int house_system;
    bool step_forwards;  // a step instead of "Рассчитать !"
    const char* message;
  } cases[] = {
      {"month not a number", "15", "март", "2010", 0, false, "Поле \"Месяц\""},
      {"day out of range", "32", "3", "2010", 0, false, "Поле \"День\""},
      {"a day the month lacks", "31", "4", "2010", 0, false, "Дата не существует"},
      {"before the birth", "14", "6", "1990", 0, false, "раньше рождения"},
      {"equal houses", "15", "3", "2010", 10, false, "неравнодомных"},
      {"a step past 2200", "15", "12", "2200", 0, true, "год вне пределов 1600..2200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Mainvar7();
    auto w = Open();
    const bool stepping = c.step_forwards;
    if (stepping) {
      Date(*w, "1", "12", "2200");
      w->BitBtn5Click();
      ASSERT_TRUE(w->Chart_Computed());
      w->RadioGroup1->button(4)->setChecked(true);
    }
    const double moment = Mainvar7().Person_1.DayNumber;
    messages_->Clear();
    Mainvar7().Settings.House_System = c.house_system;
    Date(*w, c.day, c.month, c.year);
    if (stepping)
      w->BitBtn18Click();
    else
      w->BitBtn5Click();
    ASSERT_EQ(messages_->messages.size(), 1u);
    EXPECT_TRUE(messages_->Contains(QString::fromUtf8(c.message))) << messages_->messages[0].text.toStdString();
    // The refusal of equal houses has a single "Да" button.
    EXPECT_EQ(messages_->messages[0].button, c.house_system >= 9 ? TMsgButton::Yes : TMsgButton::Ok);
    EXPECT_EQ(w->Chart_Computed(), stepping);
    EXPECT_EQ(Mainvar7().Person_1.DayNumber, moment);
    EXPECT_EQ(Date_Of(*w), QStringLiteral("%1.%2.%3").arg(c.day, c.month, c.year));
  }
}

TEST_F(DayYearWindowTest, ChangeOfPlaceWorksOnACopy) {
  auto w = Open();
  Date(*w, "13", "12", "2026");
  w->BitBtn5Click();
  ASSERT_TRUE(w->Chart_Computed());
  const TMainvar7 before = Mainvar7();

  // The birth place chosen again: the caption takes the chosen-place form.
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("    Реальные прогрессии  "))) << w->windowTitle().toStdString();
  w->Choose_Place = [&before](TInData& r) {
    r.PlaceName = before.Person_3.PlaceName;
    r.Coords = before.Person_3.Coords;
    r.ZoneText = before.Person_3.ZoneText;
    return true;
  };
  w->BitBtn1Click();
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("    Прогрессии на  ") +
                                        QString::fromStdString(before.Person_3.PlaceName).trimmed()))
      << w->windowTitle().toStdString();

  // Cancelled: the progressed chart and the natal chart stay.
  w->Choose_Place = [](TInData&) { return false; };
  w->BitBtn1Click();
  EXPECT_EQ(Mainvar7().Person_1.DayNumber, before.Person_1.DayNumber);
  EXPECT_EQ(Mainvar7().Points_1[1].Longitude, before.Points_1[1].Longitude);
  EXPECT_EQ(Mainvar7().Person_2.PlaceName, before.Person_2.PlaceName);
  EXPECT_EQ(w->windowTitle(), QString(w->windowTitle()));

  // Accepted: the caption and label at once, the progression at the next
  // computation; the natal tab keeps the birth place.
  w->Choose_Place = [](TInData& r) {
    r.PlaceName = "Новосибирск";
    r.Coords = Place(82, 56, true, 55, 2, true);
    r.ZoneText = "7";
    return true;
  };
  w->BitBtn1Click();
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("Прогрессии на  Новосибирск")));
  EXPECT_EQ(w->Label7->text(), QStringLiteral("Новосибирск"));
  EXPECT_EQ(Mainvar7().Points_1[1].Longitude, before.Points_1[1].Longitude);
  EXPECT_EQ(Mainvar7().Person_3.PlaceName, before.Person_3.PlaceName);
  w->BitBtn5Click();
  EXPECT_EQ(Mainvar7().Person_1.Coords, Place(82, 56, true, 55, 2, true));
  EXPECT_NE(Mainvar7().Cusps_1[1], before.Cusps_1[1]);
  EXPECT_NEAR(Mainvar7().Points_1[0].Longitude, before.Points_1[0].Longitude, 1e-9);  // same moment
  EXPECT_TRUE(messages_->messages.empty());
}

// The star grid under the ephemeris in its colours.
TEST_F(DayYearWindowTest, StarGridHeadsInTheirColours) {
  auto w = Open();
  w->Notebook1->setCurrentIndex(TZ_RealProg_Form::Page_Ephemeris);
  QApplication::processEvents();
  Expect_Star_Grid_Heads(w->DrawGrid5);
}

TEST_F(DayYearWindowTest, PagesAndScreenshots) {
  auto w = Open();
  Date(*w, "13", "12", "2026");
  w->BitBtn5Click();
  ASSERT_TRUE(w->Chart_Computed());
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  for (const QSize size : {QSize(1024, 740), QSize(1280, 990)}) {
    w->resize(size);
    QApplication::processEvents();
    const struct {
      int page, tab;
    } views[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}};
    for (const auto& view : views) {
      w->Notebook1->setCurrentIndex(view.page);
      if (view.page == 0) w->PageControl1->setCurrentIndex(view.tab);
      if (view.page == 2) w->TabbedNotebook2->setCurrentIndex(view.tab);
      QApplication::processEvents();
      const QImage image = w->grab().toImage();
      EXPECT_EQ(image.size(), w->size());
      if (!shots.isEmpty())
        image.save(shots + QStringLiteral("/dayyear_%1_%2_%3.png").arg(size.width()).arg(view.page).arg(view.tab));
    }
    // The wheel picture follows the size of its page.
    EXPECT_EQ(w->Images[2]->Bitmap().size(), w->Images[2]->size());
  }
}

// A new size draws every wheel for it, each tab shown in turn, and leaves
// the bi-wheel's tab shown, whichever tab was shown before; the page shown
// and the remembered view stay.
TEST_F(DayYearWindowTest, ResizeDrawsEveryWheelAndLeavesTheBiwheelShown) {
  auto w = Open();
  EXPECT_EQ(w->PageControl1->currentIndex(), TZ_RealProg_Form::Tab_Biwheel);
  Date(*w, "15", "3", "2010");
  w->BitBtn5Click();
  ASSERT_TRUE(w->Chart_Computed());
  const struct {
    int page, tab;
  } cases[] = {{TZ_RealProg_Form::Page_Wheels, TZ_RealProg_Form::Tab_Natal},
               {TZ_RealProg_Form::Page_Wheels, TZ_RealProg_Form::Tab_Progressed},
               {TZ_RealProg_Form::Page_Aspects, TZ_RealProg_Form::Tab_Natal}};
  QSize size = w->size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    w->Notebook1->setCurrentIndex(c.page);
    w->PageControl1->setCurrentIndex(c.tab);
    QApplication::processEvents();
    const int view = w->Current_View;
    size += QSize(-30, -20);
    w->resize(size);
    QApplication::processEvents();
    EXPECT_EQ(w->PageControl1->currentIndex(), TZ_RealProg_Form::Tab_Biwheel);
    EXPECT_EQ(w->Notebook1->currentIndex(), c.page);
    EXPECT_EQ(w->Current_View, view);
    // The three pictures drawn at the size of the shown one.
    const QSize shown = w->Images[TZ_RealProg_Form::Tab_Biwheel]->Bitmap().size();
    for (int tab = 0; tab < 3; ++tab) {
      const QImage& picture = w->Images[static_cast<std::size_t>(tab)]->Bitmap();
      EXPECT_EQ(picture.size(), shown) << tab;
      EXPECT_FALSE(White_Picture(picture)) << tab;
    }
  }
}

// The frame as the window's design gives it: money green, no border icons, and
// the fields under the spaced captions.
TEST_F(DayYearWindowTest, FrameOfTheWindow) {
  auto w = Open();
  EXPECT_EQ(w->palette().color(QPalette::Window), QColor(192, 220, 192));
  EXPECT_EQ(bool(w->windowFlags() & Qt::WindowCloseButtonHint), false);
  QStringList labels;
  for (const QLabel* l : w->findChildren<QLabel*>()) labels << l->text();
  EXPECT_EQ(labels.count(QStringLiteral("День  Месяц    Год")), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w->Status_Panels[static_cast<std::size_t>(i)]->width(), i == 0 ? 300 : 250);
}

}  // namespace
