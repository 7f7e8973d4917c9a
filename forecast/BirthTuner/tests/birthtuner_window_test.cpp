// The rectification window on a temporary main folder: start-up with empty
// aspect grids, the computation with an event before and after the birth,
// the ten-second steps and their refusals at the ends of the day, refused
// fields, the click display and its repaint, the resize; screenshots at two
// screen sizes.
#include "birthtuner_window.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QStatusBar>
#include <gtest/gtest.h>

#include "draw_grid.h"
#include "message_box.h"
#include "panel_widgets.h"
#include "program_fixture.h"
#include "window_size.h"

namespace {

using namespace program_test;

class BirthTunerWindowTest : public TProgramFolderTest {
 protected:
  BirthTunerWindowTest() : TProgramFolderTest({"TEXTS"}, {"Set_Rect.dat"}) {}

  std::unique_ptr<TZ_BirthTuner_Form> Open() { return Show_Window<TZ_BirthTuner_Form>(); }

  static void Set(std::array<TSpinEdit*, 6>& f, std::array<int, 6> values) {
    for (std::size_t i = 0; i < 6; ++i) f[i]->Set_Text(QString::number(values[i]));
  }
  static void Event(TZ_BirthTuner_Form& w, int d, int m, int y) {
    w.Event[0]->Set_Text(QString::number(d));
    w.Event[1]->Set_Text(QString::number(m));
    w.Event[2]->Set_Text(QString::number(y));
  }
  static QString Time_Of(const TZ_BirthTuner_Form& w) {
    return w.Birth[3]->Text() + ":" + w.Birth[4]->Text() + ":" + w.Birth[5]->Text();
  }
};

TEST_F(BirthTunerWindowTest, StartsWithTheBirthAndEmptyAspectGrids) {
  auto w = Open();
  const TMainvar7& v = Mainvar7();
  EXPECT_FALSE(w->Chart_Computed());
  // The birth fields hold the local moment of the person.
  EXPECT_EQ(w->Birth[0]->Text() + "." + w->Birth[1]->Text() + "." + w->Birth[2]->Text(), QStringLiteral("15.6.1990"));
  EXPECT_EQ(Time_Of(*w), QStringLiteral("12:30:0"));
  EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("Первичные дирекции  Москва")));
  // No cross aspect before a computation: no conjunction in every cell.
  for (const auto& row : v.Aspects_3)
    for (const auto& cell : row) ASSERT_EQ(cell.AspectIndex, kNoAspect);
  // The ephemeris shows the chart read at start in both halves.
  EXPECT_EQ(v.Points_1[0].Longitude, v.Points_2[0].Longitude);
  EXPECT_EQ(v.Return_Natal_Houses[0], v.Points_1[0].House);
  w->BitBtn8Click();
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_BirthTuner_Form::Page_Ephemeris);
  EXPECT_TRUE(messages_->messages.empty());
}

TEST_F(BirthTunerWindowTest, DirectionsBeforeAndAfterTheBirth) {
  auto w = Open();
  const struct {
    int d, m, y;
    bool negative;
  } events[] = {{1, 9, 2021, false}, {3, 2, 1985, true}};
  for (const auto& e : events) {
    Event(*w, e.d, e.m, e.y);
    w->BitBtn7Click();
    ASSERT_TRUE(w->Chart_Computed());
    EXPECT_EQ(w->Current_View, 1);
    EXPECT_EQ(w->Notebook1->currentIndex(), TZ_BirthTuner_Form::Page_Wheel);
    EXPECT_EQ(w->Direction.Arc < 0, e.negative);
    EXPECT_EQ(w->Direction.Arc_Text.front() == '-', e.negative);
    const TMainvar7& v = Mainvar7();
    EXPECT_NEAR(std::fmod(v.Points_1[0].Longitude - v.Points_2[0].Longitude + 720.0, 360.0),
                std::fmod(w->Direction.Arc + 360.0, 360.0), 1e-9);
  }
  EXPECT_TRUE(messages_->messages.empty());
}

TEST_F(BirthTunerWindowTest, TenSecondStepsAndTheirRefusals) {
  auto w = Open();
  Event(*w, 1, 9, 2021);
  Set(w->Birth, {15, 6, 1990, 12, 34, 55});
  w->BitBtn18Click();
  EXPECT_EQ(Time_Of(*w), QStringLiteral("12:35:5"));
  EXPECT_TRUE(w->Chart_Computed());
  EXPECT_EQ(Mainvar7().Person_2.LocalSecond, 5);
  // On the aspect page a step stays there.
  w->BitBtn9Click();
  w->TabbedNotebook2->setCurrentIndex(1);
  EXPECT_EQ(w->Current_View, 4);
  w->BitBtn19Click();
  EXPECT_EQ(Time_Of(*w), QStringLiteral("12:34:55"));
  EXPECT_EQ(w->Notebook1->currentIndex(), TZ_BirthTuner_Form::Page_Aspects);
  EXPECT_EQ(w->TabbedNotebook2->currentIndex(), 1);
  // The ends of the day: nothing changes, nothing is computed; on the
  // window of a 1024 x 768 screen the fourth status panel says why in a
  // word it shows whole, the sentence in its tooltip, and the name, archive
  // and house panels stay in view.
  const TWindowSize small = Screen_Window_Size(1024, 768);
  w->resize(small.width, small.height);
  QApplication::processEvents();
  const std::array<QString, 3> kept = {w->Status_Panels[0]->text(), w->Status_Panels[1]->text(),
                                       w->Status_Panels[2]->text()};
  const struct {
    std::array<int, 6> birth;
    bool forwards;
    const char* time;
  } ends[] = {{{15, 6, 1990, 23, 59, 50}, true, "23:59:50"}, {{15, 6, 1990, 0, 0, 10}, false, "0:0:10"}};
  for (const auto& e : ends) {
    Set(w->Birth, e.birth);
    const double before = Mainvar7().Person_2.DayNumber;
    const double sun = Mainvar7().Points_1[0].Longitude;
    if (e.forwards) w->BitBtn18Click(); else w->BitBtn19Click();
    QApplication::processEvents();
    EXPECT_EQ(Time_Of(*w), QString::fromUtf8(e.time));
    EXPECT_EQ(Mainvar7().Person_2.DayNumber, before);
    EXPECT_EQ(Mainvar7().Points_1[0].Longitude, sun);
    EXPECT_EQ(w->Birth[0]->Text(), QStringLiteral("15"));
    const auto* notice = dynamic_cast<const TElidedPanel*>(w->Status_Panels[3]);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text(), e.forwards ? kStepPastMidnightShort : kStepBeforeMidnightShort);
    EXPECT_EQ(notice->Shown_Text(), notice->text()) << "cut at " << notice->width() << " px";
    EXPECT_EQ(notice->toolTip(), e.forwards ? kStepPastMidnight : kStepBeforeMidnight);
    EXPECT_TRUE(w->statusBar()->currentMessage().isEmpty());
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_TRUE(w->Status_Panels[i]->isVisible()) << i;
      EXPECT_EQ(w->Status_Panels[i]->text(), kept[i]);
    }
  }
  // A typed 60 seconds counts on; a step that is made clears the word.
  Set(w->Birth, {15, 6, 1990, 12, 0, 60});
  w->BitBtn18Click();
  EXPECT_EQ(Time_Of(*w), QStringLiteral("12:1:10"));
  EXPECT_TRUE(w->Status_Panels[3]->text().isEmpty());
  EXPECT_TRUE(w->Status_Panels[3]->toolTip().isEmpty());
  EXPECT_TRUE(messages_->messages.empty());
}

// The word about a refused step goes as soon as another moment is computed,
// whichever button computes it; a refused field computes nothing and
// leaves the word.
TEST_F(BirthTunerWindowTest, ANewComputationClearsTheRefusedStepWord) {
  auto w = Open();
  Event(*w, 1, 9, 2021);
  const struct {
    const char* what;
    void (TZ_BirthTuner_Form::*click)();
    std::array<int, 6> birth;
  } cases[] = {
      {"Рассчитать !", &TZ_BirthTuner_Form::BitBtn5Click, {15, 6, 1990, 12, 30, 10}},
      {"Карта", &TZ_BirthTuner_Form::BitBtn7Click, {15, 6, 1990, 18, 0, 0}},
      {"a step made", &TZ_BirthTuner_Form::BitBtn19Click, {15, 6, 1990, 23, 59, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Set(w->Birth, {15, 6, 1990, 23, 59, 50});
    w->BitBtn18Click();
    ASSERT_EQ(w->Status_Panels[3]->text(), kStepPastMidnightShort);
    // A field refused: nothing computed, the word stays.
    w->Birth[4]->Set_Text(QStringLiteral("6a"));
    (w.get()->*c.click)();
    EXPECT_EQ(w->Status_Panels[3]->text(), kStepPastMidnightShort);
    messages_->Clear();
    Set(w->Birth, c.birth);
    const double before = Mainvar7().Person_2.DayNumber;
    (w.get()->*c.click)();
    EXPECT_NE(Mainvar7().Person_2.DayNumber, before);
    EXPECT_TRUE(w->Status_Panels[3]->text().isEmpty());
    EXPECT_TRUE(w->Status_Panels[3]->toolTip().isEmpty());
  }
  EXPECT_TRUE(messages_->messages.empty());
}

TEST_F(BirthTunerWindowTest, RefusedFieldsAndHouseSystems) {
  const struct {
    const char* what;
    int field;  // 0..5 birth, 6..8 event
    const char* text;
    int house_system;
    const char* message;
  } cases[] = {
      {"minutes not a number", 4, "3a", 0, "Поле \"Мин\""},
      {"event year out of range", 8, "2300", 0, "Поле \"Год события\""},
      {"birth day the month lacks", 0, "31", 0, "Дата рождения не существует: 31.06.1990"},
      {"equal houses", 3, "12", 9, "неравнодомных"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset_Mainvar7();
    auto w = Open();
    Event(*w, 1, 9, 2021);
    messages_->Clear();
    Mainvar7().Settings.House_System = c.house_system;
    const double before = Mainvar7().Points_1[0].Longitude;
    (c.field < 6 ? w->Birth[static_cast<std::size_t>(c.field)] : w->Event[static_cast<std::size_t>(c.field - 6)])
        ->Set_Text(QString::fromUtf8(c.text));
    w->BitBtn5Click();
    ASSERT_EQ(messages_->messages.size(), 1u);
    EXPECT_TRUE(messages_->Contains(QString::fromUtf8(c.message))) << messages_->messages[0].text.toStdString();
    // The refusal of equal houses has a single "Да" button.
    EXPECT_EQ(messages_->messages[0].button, c.house_system >= 9 ? TMsgButton::Yes : TMsgButton::Ok);
    EXPECT_FALSE(w->Chart_Computed());
    EXPECT_EQ(Mainvar7().Points_1[0].Longitude, before);
  }
}

// A click on a glyph shows its position in the corner; letting go draws the
// wheel again, so nothing of the box stays. A resize draws the computed
// wheel in full.
TEST_F(BirthTunerWindowTest, ClickDisplayAndResizeRedrawTheWheel) {
  auto w = Open();
  Event(*w, 1, 9, 2021);
  w->BitBtn7Click();
  ASSERT_TRUE(w->Chart_Computed());
  QApplication::processEvents();
  const QImage wheel = w->Image1->Bitmap().copy();
  const QPoint sun = w->Glyph_Centres.natal[0];
  ASSERT_NE(sun, QPoint(0, 0));
  w->Image1MouseDown(sun);
  const QImage with_box = w->Image1->Bitmap().copy();
  EXPECT_EQ(with_box.pixel(60, 20), qRgb(252, 228, 180));
  w->Image1MouseUp();
  EXPECT_EQ(w->Image1->Bitmap(), wheel);
  // A click beside every glyph draws nothing.
  w->Image1MouseDown(QPoint(2, w->Image1->height() - 2));
  EXPECT_EQ(w->Image1->Bitmap(), wheel);

  w->resize(1280, 990);
  QApplication::processEvents();
  EXPECT_EQ(w->Image1->Bitmap().size(), w->Image1->size());
  EXPECT_NE(w->Glyph_Centres.natal[0], sun);  // placed again on the larger wheel
}

// The star grid under the ephemeris in its colours.
TEST_F(BirthTunerWindowTest, StarGridHeadsInTheirColours) {
  auto w = Open();
  w->Notebook1->setCurrentIndex(TZ_BirthTuner_Form::Page_Ephemeris);
  QApplication::processEvents();
  Expect_Star_Grid_Heads(w->DrawGrid5);
}

TEST_F(BirthTunerWindowTest, PagesAndScreenshots) {
  auto w = Open();
  Event(*w, 1, 9, 2021);
  w->BitBtn7Click();
  ASSERT_TRUE(w->Chart_Computed());
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  for (const QSize size : {QSize(1024, 740), QSize(1280, 990)}) {
    w->resize(size);
    QApplication::processEvents();
    const struct {
      int page, tab;
    } views[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    for (const auto& view : views) {
      w->Notebook1->setCurrentIndex(view.page);
      if (view.page == 2) w->TabbedNotebook2->setCurrentIndex(view.tab);
      QApplication::processEvents();
      const QImage image = w->grab().toImage();
      EXPECT_EQ(image.size(), w->size());
      if (!shots.isEmpty())
        image.save(shots + QStringLiteral("/birthtuner_%1_%2_%3.png").arg(size.width()).arg(view.page).arg(view.tab));
    }
  }
}

// The frame as the window's design gives it: money green, the close box, and
// the fields under the spaced captions.
TEST_F(BirthTunerWindowTest, FrameOfTheWindow) {
  auto w = Open();
  EXPECT_EQ(w->palette().color(QPalette::Window), QColor(192, 220, 192));
  EXPECT_EQ(bool(w->windowFlags() & Qt::WindowCloseButtonHint), true);
  QStringList labels;
  for (const QLabel* l : w->findChildren<QLabel*>()) labels << l->text();
  EXPECT_EQ(labels.count(QStringLiteral("День  Месяц    Год")), 2);  // the birth and the event
  EXPECT_EQ(labels.count(QStringLiteral(" Час       Мин      Сек")), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w->Status_Panels[static_cast<std::size_t>(i)]->width(), i == 0 ? 300 : 250);
}

}  // namespace
