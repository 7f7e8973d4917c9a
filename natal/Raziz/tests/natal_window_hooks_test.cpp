// What a program built on the natal-type window configures besides tables:
// its identity (required), its own moment panel, its chart computation and
// its wheel.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <type_traits>

#include "natal_window.h"
#include "raziz_fixture.h"
#include "settings_file.h"

using namespace raziz_test;

namespace {

static_assert(!std::is_default_constructible_v<TNatalWindowConfig>,
              "a program names its own files: the configuration has no default identity");

TNatalWindowConfig Test_Config() {
  return TNatalWindowConfig(QStringLiteral("TestChart"), QStringLiteral("  Пробный гороскоп  "), "Set_Test.dat",
                            "TEXTS\\Test.txt", QStringLiteral("ПРОБНЫЙ ГОРОСКОП"));
}

// A window like the relocation one: a panel with a single button of its own
// and no moment to type, a second chart computed at activation, a wheel
// drawn by the program.
class TOwnPanelWindow : public TNatalMainWindow {
 public:
  static TNatalWindowConfig Config() {
    TNatalWindowConfig c = Test_Config();
    c.moment_panel = [](TNatalMainWindow& w, QWidget* panel, QVBoxLayout* layout) {
      auto* choose = new QPushButton(QStringLiteral("Выбрать место"), panel);
      choose->setObjectName(QStringLiteral("choose"));
      layout->addWidget(choose);
      QObject::connect(choose, &QPushButton::clicked, &w, [&w] { static_cast<TOwnPanelWindow&>(w).Choose(); });
    };
    return c;
  }
  explicit TOwnPanelWindow(const TNatalWindowConfig& config = Config()) : TNatalMainWindow(config) {}

  void Choose() {
    Compute_Chart_1();
    Wheel_Visible = 1;
    Draw_Wheel();
  }
  int activation_charts = 0, charts_1 = 0, wheels = 0;
  double second_chart_sun = -1;

 protected:
  bool Write_Report() override { return true; }
  void Show_Interpreter() override {}
  void Compute_Activation_Charts() override {
    ++activation_charts;
    TNatalMainWindow::Compute_Activation_Charts();
    second_chart_sun = Mainvar7().Points_1[0].Longitude;
  }
  void Compute_Chart_1() override {
    ++charts_1;
    TNatalMainWindow::Compute_Chart_1();
  }
  void Paint_Wheel(TCanvas& canvas, int width, int height) override {
    ++wheels;
    canvas.brush = TBrush{Color_Red, TBrushStyle::Solid};
    canvas.Fill_Rect(QRect(0, 0, width, height));
  }
};

class NatalWindowHooksTest : public TMainFolder {
 protected:
  void SetUp() override {
    TMainFolder::SetUp();
    // The program's own settings file differs from the natal one in its
    // house system.
    TChartSettings s;
    ASSERT_TRUE(Read_Settings(sys_ + "Set_Rezu.dat", s));
    natal_system_ = s.House_System;
    s.House_System = natal_system_ == 2 ? 3 : 2;
    own_system_ = s.House_System;
    ASSERT_TRUE(Write_Settings(sys_ + "Set_Test.dat", s));
  }
  int natal_system_ = 0, own_system_ = 0;
};

}  // namespace

TEST_F(NatalWindowHooksTest, AConfigurationWithoutItsIdentityIsRefused) {
  const struct {
    const char* field;
    void (*clear)(TNatalWindowConfig&);
  } cases[] = {
      {"program", [](TNatalWindowConfig& c) { c.program.clear(); }},
      {"caption_prefix", [](TNatalWindowConfig& c) { c.caption_prefix = QStringLiteral("   "); }},
      {"settings_file", [](TNatalWindowConfig& c) { c.settings_file.clear(); }},
      {"texts_file", [](TNatalWindowConfig& c) { c.texts_file.clear(); }},
      {"chart_print_title", [](TNatalWindowConfig& c) { c.chart_print_title.clear(); }},
  };
  for (const auto& c : cases) {
    TNatalWindowConfig config = TOwnPanelWindow::Config();
    c.clear(config);
    EXPECT_EQ(Missing_Identity(config), QStringList{QString::fromLatin1(c.field)});
    try {
      TOwnPanelWindow w(config);
      ADD_FAILURE() << "made without " << c.field;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(Missing_Identity(Test_Config()).isEmpty());
  // Nothing of another program's was read or written on the way.
  EXPECT_EQ(Mainvar7().Settings_File, "");
}

TEST_F(NatalWindowHooksTest, OwnPanelOwnFilesOwnComputationOwnWheel) {
  TOwnPanelWindow w;
  w.show();
  ASSERT_TRUE(w.Activated());
  const TMainvar7& v = Mainvar7();
  EXPECT_EQ(v.Settings_File, sys_ + "Set_Test.dat");
  EXPECT_EQ(v.Texts_File, main_ + "TEXTS\\Test.txt");
  EXPECT_EQ(v.Settings.House_System, own_system_);
  EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("  Пробный гороскоп  ")));
  // The panel is the program's: no moment, no steps.
  EXPECT_NE(w.findChild<QPushButton*>(QStringLiteral("choose")), nullptr);
  for (TSpinEdit* e : w.SpinEdit) EXPECT_EQ(e, nullptr);
  EXPECT_EQ(w.BitBtn6, nullptr);
  EXPECT_EQ(w.RadioGroup2, nullptr);
  // The activation computed through the program's hooks, once.
  EXPECT_EQ(w.activation_charts, 1);
  EXPECT_EQ(w.charts_1, 1);
  EXPECT_TRUE(w.Chart_Ready());
  EXPECT_GE(w.second_chart_sun, 0.0);
  // Enter and Esc press nothing in such a window, and nothing asks for a moment.
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
  }
  EXPECT_EQ(w.charts_1, 1);
  EXPECT_TRUE(messages_->messages.empty());
  // The program's button computes and draws its own wheel.
  const int wheels = w.wheels;
  w.findChild<QPushButton*>(QStringLiteral("choose"))->click();
  EXPECT_EQ(w.charts_1, 2);
  EXPECT_GT(w.wheels, wheels);
  const QImage& bitmap = w.Image1->Bitmap();
  EXPECT_EQ(bitmap.pixelColor(bitmap.width() / 2, bitmap.height() / 2), QColor(Qt::red));
  // The natal settings file is untouched by all this.
  TChartSettings natal;
  ASSERT_TRUE(Read_Settings(sys_ + "Set_Rezu.dat", natal));
  EXPECT_EQ(natal.House_System, natal_system_);
}
