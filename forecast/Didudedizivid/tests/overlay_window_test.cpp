// The overlay window on a temporary main folder: start-up without an
// overlay, the solar year and its date steps, the refusals of the panel,
// the three wheels and their orientations, the grids before and after the
// first overlay; screenshots at two screen sizes.
#include "overlay_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "draw_grid.h"
#include "houseless_charts.h"
#include "houses.h"
#include "panel_widgets.h"
#include "overlay_grids.h"
#include "overlay_wheel.h"
#include "program_fixture.h"
#include "settings_file.h"
#include "time_angles.h"
#include "wheel_extent.h"

namespace {

using namespace program_test;

class OverlayWindowTest : public TProgramFolderTest {
 protected:
  OverlayWindowTest() : TProgramFolderTest({"TEXTS"}, {"Set_super.dat"}) {}

  std::unique_ptr<TZ_Superpos_Form> Open() { return Show_Window<TZ_Superpos_Form>(); }

  static QString Date(const std::array<QLineEdit*, 3>& e) {
    return e[0]->text() + "." + e[1]->text() + "." + e[2]->text();
  }

  static bool Blank(const QImage& image) {
    for (int y = 0; y < image.height(); y += 7)
      for (int x = 0; x < image.width(); x += 7)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
  }
};

TEST_F(OverlayWindowTest, StartsWithTheNatalChartAndNothingElse) {
  auto w = Open();
  const TMainvar7& v = Mainvar7();
  ASSERT_TRUE(w->Person_Ready());
  // Read without the summer hour: 08:30 UT in zone 3 is 11:30.
  EXPECT_EQ(v.Person_1.LocalHour, 11);
  EXPECT_GT(v.Points_1[0].Longitude, 80.0);
  EXPECT_FALSE(w->Year().Charts_Computed);
  EXPECT_FALSE(w->BitBtn18->isEnabled());
  EXPECT_FALSE(w->BitBtn19->isEnabled());
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("  Наложения.   Иванова Анна")));
  EXPECT_EQ(w->PageControl1->currentIndex(), 1);
  // Views wait for an overlay: empty wheels, grids with heads only.
  for (int tab = 0; tab < 3; ++tab) {
    w->Draw_Wheel(tab);
    EXPECT_TRUE(Blank(w->Images[static_cast<std::size_t>(tab)]->Bitmap())) << tab;
  }
  EXPECT_TRUE(Overlay_Ephemeris_Cell(2, 1, v, w->Year().Charts_Computed).texts.empty());
  EXPECT_FALSE(Overlay_Ephemeris_Cell(0, 1, v, w->Year().Charts_Computed).texts.empty());
  // A step before the first overlay does nothing.
  w->BitBtn18Click();
  EXPECT_TRUE(messages_->messages.empty());
}

// A person born beyond the polar circle, whose charts a calculation casts
// four times: one box about the houses for each click.
TEST_F(OverlayWindowTest, ABirthWithoutHousesShowsOneBoxPerClick) {
  Put_Client(houseless::Murmansk_1990_Person());
  const TBoxCounts one_box = One_Box(kHighLatitudeMessage);
  auto w = Open();
  EXPECT_EQ(Boxes_Of_The_Action(), one_box) << "opening";
  w->SpinEdit3->Set_Text(QStringLiteral("2026"));
  w->BitBtn5Click();
  ASSERT_TRUE(w->Year().Charts_Computed);
  EXPECT_EQ(Boxes_Of_The_Action(), one_box) << "calculation";
  w->BitBtn18Click();
  EXPECT_EQ(Boxes_Of_The_Action(), one_box) << "step";
}

TEST_F(OverlayWindowTest, SolarYearStepsAndTheirEnd) {
  auto w = Open();
  w->SpinEdit3->Set_Text(QStringLiteral("2026"));
  w->BitBtn5Click();
  ASSERT_TRUE(w->Year().Charts_Computed);
  const TMainvar7& v = Mainvar7();
  EXPECT_EQ(v.Person_2.LocalYear, 2026);
  EXPECT_EQ(Date(w->Edit_Solar), Date(w->Edit_Forecast));
  EXPECT_TRUE(w->BitBtn18->isEnabled());
  EXPECT_FALSE(Blank(w->Images[1]->Bitmap()));
  const double profected_sun = v.Points_4[0].Longitude;
  // 30-day steps forwards until the year's end refuses one.
  w->RadioGroup1->button(4)->click();
  int steps = 0;
  while (messages_->messages.empty() && steps < 20) {
    w->BitBtn18Click();
    ++steps;
  }
  EXPECT_EQ(steps, 13);  // 12 steps of 30 days fit in 365 days, the 13th does not
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_EQ(messages_->messages[0].text, QStringLiteral("  Новая дата прогноза выходит за пределы этого солярного года  "));
  // Twelve steps of 30 days: the profected Sun moved on by 360 days' worth
  // of thirty degrees a year.
  EXPECT_NEAR(Norm_Angle(v.Points_4[0].Longitude - profected_sun), 30.0 * 360.0 / 365.25, 1e-6);
  const QString last = Date(w->Edit_Forecast);
  // The refused step changed nothing; a 1-day step back is accepted.
  EXPECT_EQ(Date(w->Edit_Forecast), last);
  w->RadioGroup1->button(0)->click();
  w->BitBtn19Click();
  EXPECT_NE(Date(w->Edit_Forecast), last);
  EXPECT_EQ(messages_->messages.size(), 1u);
}

TEST_F(OverlayWindowTest, RefusalsOfThePanel) {
  auto w = Open();
  const struct {
    const char* year;
    int house_system;
    const char* message_part;
  } cases[] = {
      {"20x6", 0, "Год соляра"},
      {"1899", 0, "от 1900 до 2050"},
      {"1985", 0, "раньше года рождения"},
      {"2026", 9, "неравнодомных"},
  };
  for (const auto& c : cases) {
    messages_->Clear();
    Mainvar7().Settings.House_System = c.house_system;
    w->SpinEdit3->Set_Text(QString::fromUtf8(c.year));
    w->BitBtn5Click();
    ASSERT_EQ(messages_->messages.size(), 1u) << c.year;
    EXPECT_TRUE(messages_->messages[0].text.contains(QString::fromUtf8(c.message_part)))
        << messages_->messages[0].text.toStdString();
    // The refusal of equal houses has a single "Да" button.
    EXPECT_EQ(messages_->messages[0].button, c.house_system >= 9 ? TMsgButton::Yes : TMsgButton::Ok) << c.year;
    EXPECT_FALSE(w->Year().Charts_Computed) << c.year;
    EXPECT_FALSE(w->BitBtn18->isEnabled());
  }
}

TEST_F(OverlayWindowTest, ThreeWheelsAndTheirOrientations) {
  auto w = Open();
  w->SpinEdit3->Set_Text(QStringLiteral("2026"));
  w->BitBtn5Click();
  ASSERT_TRUE(w->Year().Charts_Computed);
  std::array<QImage, 3> wheels;
  for (int tab = 0; tab < 3; ++tab) {
    w->PageControl1->setCurrentIndex(tab);
    QApplication::processEvents();
    wheels[static_cast<std::size_t>(tab)] = w->Images[static_cast<std::size_t>(tab)]->Bitmap();
    EXPECT_FALSE(Blank(wheels[static_cast<std::size_t>(tab)])) << tab;
  }
  EXPECT_NE(wheels[0], wheels[1]);
  EXPECT_NE(wheels[1], wheels[2]);
  // Each orientation draws its own wheel.
  std::array<QImage, 4> styles;
  for (int style = 0; style < 4; ++style) {
    Mainvar7().Settings.Chart_Style = style;
    w->Draw_Wheel(1);
    styles[static_cast<std::size_t>(style)] = w->Images[1]->Bitmap();
  }
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(styles[static_cast<std::size_t>(a)], styles[static_cast<std::size_t>(b)]) << a << b;
  // The grids' bodies show the overlay now.
  EXPECT_FALSE(Overlay_Ephemeris_Cell(2, 1, Mainvar7(), true).texts.empty());
}

// Each of the three wheels on pages wider than tall, taller than wide (a
// window narrowed by hand) and near square fills the page's smaller side,
// centred.
TEST_F(OverlayWindowTest, EachWheelFillsItsPagesSmallerSide) {
  auto w = Open();
  w->SpinEdit3->Set_Text(QStringLiteral("2026"));
  w->BitBtn5Click();
  ASSERT_TRUE(w->Year().Charts_Computed);
  for (const QSize size : wheel_extent::kPageShapes) {
    for (int tab = 0; tab < 3; ++tab) {
      TImagePage* page = w->Images[static_cast<std::size_t>(tab)];
      page->resize(size);
      w->Draw_Wheel(tab);
      // (The page keeps its smallest width, 484 pixels, beside its legends.)
      ASSERT_EQ(page->Bitmap().size(), page->size());
      wheel_extent::Expect_Fills_The_Smaller_Side(page->Bitmap(), "overlay wheel " + std::to_string(tab));
    }
  }
}

TEST(OverlayWheel, AnglesRadiiAndGlyphSizes) {
  // The solar Ascendant at 100: orientation 0 puts it on the left (180),
  // counterclockwise; 1 on the right (0), clockwise; 2 and 3 put 0 Aries on
  // the left and on the right.
  const struct {
    int style;
    double lon, angle;
  } angles[] = {{0, 100, 180}, {0, 130, 150}, {1, 100, 0}, {1, 130, 30},
                {2, 0, 180},   {2, 30, 150},  {3, 130, 130}, {3, 0, 0}};
  for (const auto& c : angles) EXPECT_DOUBLE_EQ(Overlay_Angle(c.style, c.lon, 100.0), c.angle) << c.style;
  // 800 x 600: the radii of the rings.
  const double ks[6] = {0.15, 0.44, 0.6, 0.76, 0.92, 0.99};
  const int radii[6] = {45, 132, 180, 228, 276, 297};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Overlay_Radius(800, 600, ks[i]), radii[i]) << ks[i];
  const struct {
    int screen, size;
  } glyphs[] = {{800, 15}, {1000, 15}, {1050, 13}, {1100, 13}, {1280, 15}};
  for (const auto& g : glyphs) EXPECT_EQ(Overlay_Glyph_Size(g.screen), g.size) << g.screen;
}

TEST(OverlayWheel, CrowdedGlyphsTakeSlotsThenTheirOwnAngle) {
  // Five points at one angle in the inner band 55..122 (an 800 x 600
  // picture; step 33): the outer slot (55 + 33 + 16.5) and the inner slot
  // (55 + 16.5) of their sector, the two of the next sector, then the
  // point's own angle in the middle of the band.
  TGlyphSlotTable table = New_Glyph_Slot_Table(60, 2);
  const struct {
    bool placed;
    double angle;
    int radius;
  } inner[] = {{true, 9.0, 104}, {true, 9.0, 71}, {true, 15.0, 104}, {true, 15.0, 71}, {false, 10.0, 88}};
  for (const auto& want : inner) {
    double angle = -1;
    int radius = -1;
    EXPECT_EQ(Place_Overlay_Glyph(true, 55, 122, 10.0, table, angle, radius), want.placed);
    EXPECT_NEAR(angle, want.angle, 1e-9);
    EXPECT_EQ(radius, want.radius);
  }
  // The outer rings fill their slots from the inner edge.
  TGlyphSlotTable ring = New_Glyph_Slot_Table(60, 2);
  double angle = -1;
  int radius = -1;
  ASSERT_TRUE(Place_Overlay_Glyph(false, 231, 263, 359.99, ring, angle, radius));
  EXPECT_NEAR(angle, 3.0, 1e-9);  // the nudge carries 359.99 past 360 into the first sector
  EXPECT_EQ(radius, 239);
}

// A new size draws the profection and the progression wheels and leaves the
// progressions' tab shown, whichever tab was shown before; the page shown
// stays.
TEST_F(OverlayWindowTest, ResizeLeavesTheProgressionTabShown) {
  auto w = Open();
  w->SpinEdit3->Set_Text(QStringLiteral("2026"));
  w->BitBtn5Click();
  ASSERT_TRUE(w->Year().Charts_Computed);
  const struct {
    int page, tab;
  } cases[] = {{TZ_Superpos_Form::Page_Wheels, TZ_Superpos_Form::Tab_Transits},
               {TZ_Superpos_Form::Page_Wheels, TZ_Superpos_Form::Tab_Profections},
               {TZ_Superpos_Form::Page_Aspects, TZ_Superpos_Form::Tab_Transits}};
  QSize size = w->size();
  for (const auto& c : cases) {
    w->Notebook1->setCurrentIndex(c.page);
    w->PageControl1->setCurrentIndex(c.tab);
    QApplication::processEvents();
    size += QSize(-20, -10);
    w->resize(size);
    QApplication::processEvents();
    EXPECT_EQ(w->PageControl1->currentIndex(), TZ_Superpos_Form::Tab_Progressions) << c.page << "/" << c.tab;
    EXPECT_EQ(w->Notebook1->currentIndex(), c.page);
    EXPECT_FALSE(Blank(w->Images[TZ_Superpos_Form::Tab_Progressions]->Bitmap()));
  }
}

TEST(OverlayGrids, TransitColumnLeavesLotsVertexAndCuspsEmpty) {
  TMainvar7 v;
  for (auto* points : {&v.Points_1, &v.Points_2, &v.Points_3, &v.Points_4, &v.Points_5, &v.Points_6})
    for (auto& p : *points) p.Longitude = 123.0;
  for (const int row : {1, 16, 19, 30})
    EXPECT_FALSE(Overlay_Ephemeris_Cell(7, row, v, true).texts.empty()) << row;
  for (const int row : {17, 18, 31, 32, 43}) {
    EXPECT_TRUE(Overlay_Ephemeris_Cell(7, row, v, true).texts.empty()) << row;
    EXPECT_FALSE(Overlay_Ephemeris_Cell(6, row, v, true).texts.empty()) << row;
  }
  // The retrograde mark: on the natal column, not on the directed one.
  v.Points_1[4].Speed = v.Points_3[4].Speed = -0.1;
  EXPECT_EQ(Overlay_Ephemeris_Cell(2, 5, v, true).texts.size(), 2u);
  EXPECT_EQ(Overlay_Ephemeris_Cell(4, 5, v, true).texts.size(), 1u);
}

TEST_F(OverlayWindowTest, Screenshots) {
  auto w = Open();
  w->SpinEdit3->Set_Text(QStringLiteral("2026"));
  w->BitBtn5Click();
  ASSERT_TRUE(w->Year().Charts_Computed);
  const QString shots = qEnvironmentVariable("ORVALIS_SCREENSHOTS");
  for (const QSize size : {QSize(1024, 740), QSize(1280, 990)}) {
    w->resize(size);
    QApplication::processEvents();
    for (int page = 0; page < 5; ++page) {
      if (page < 3) {
        w->Notebook1->setCurrentIndex(0);
        w->PageControl1->setCurrentIndex(page);
      } else {
        w->Notebook1->setCurrentIndex(page - 2);
      }
      QApplication::processEvents();
      const QImage image = w->grab().toImage();
      EXPECT_EQ(image.size(), w->size());
      if (!shots.isEmpty()) image.save(shots + QStringLiteral("/overlay_%1_%2.png").arg(size.width()).arg(page));
    }
  }
}

}  // namespace
