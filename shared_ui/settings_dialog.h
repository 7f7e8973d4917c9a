// The settings dialog of the chart programs: the values of the program's
// settings file on ten pages. Every opening rereads the file; "Установить"
// takes every control into the values, writes the file and reads it back
// (the controls show what was read when values of another program were
// taken with it); "  Выйти" writes the values as they stand in memory and
// closes. There is no close box.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "mainvar7.h"
#include "paint_types.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class TCanvas;

// A titled group of radio buttons, one of which (or none) is chosen.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  // The items go into `columns` columns, top to bottom first; with 0
  // columns the caller places the buttons itself.
  TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent = nullptr);

  int Count() const { return static_cast<int>(buttons_.size()); }
  // The chosen item, or -1 when none is.
  int Item_Index() const;
  // Chooses an item; an index outside the items leaves none chosen.
  void Set_Item_Index(int index);
  QRadioButton* Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

 private:
  QButtonGroup* group_ = nullptr;
  std::vector<QRadioButton*> buttons_;
};

// ---------------------------------------------------------------- pages

// Pages in tab order with their help topics.
inline constexpr int Settings_Page_Count = 10;
extern const std::array<const char*, Settings_Page_Count> Settings_Page_Captions;
extern const std::array<int, Settings_Page_Count> Settings_Page_Topics;

// Sign rulers: for each sign 1..12 the point types its group offers.
extern const std::array<std::vector<int>, 13> Sign_Ruler_Choices;

// The rule texts of the planet-status page, drawn in the glyph font:
// the three items of the first group, the four of the second, and check
// boxes 1..25.
QString Status_Group1_Text(int item);
QString Status_Group2_Text(int item);
QString Status_Check_Text(int box);
// The value of Affliction_Rules that check box 1..25 switches.
int Status_Check_Value(int box);

// Draws the aspect-colour preview in a square of `size` pixels.
void Draw_Aspect_Colour_Preview(TCanvas& canvas, int size, const std::array<std::int32_t, 5>& colours);

// The orb of an orb-grid cell's text: a decimal number with '.', from 0 to
// 99.9 (what the settings file can hold). False for anything else.
bool Check_Orb_Text(const QString& text, double& orb);
// An orb as a cell shows it: five characters, one decimal ("  5.0").
QString Orb_Cell_Text(double orb);

// The paint box of the aspect colours.
class TColourPreview : public QWidget {
  Q_OBJECT
 public:
  explicit TColourPreview(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {320, 320}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The picture of the planet-status page: the rules drawn beside the
// controls placed on it.
class TStatusPicture : public QWidget {
  Q_OBJECT
 public:
  explicit TStatusPicture(QWidget* parent = nullptr);

  TRadioGroup* Group1() const { return group1_; }
  TRadioGroup* Group2() const { return group2_; }
  // Check boxes 1..25 (element 0 unused).
  QCheckBox* Check(int box) const { return checks_[static_cast<std::size_t>(box)]; }

  struct TRuleLine {
    QPoint at;
    QString text;
  };
  // Every rule line with its place (top-left of its text), and the headings.
  std::vector<TRuleLine> Rule_Lines() const;
  std::vector<TRuleLine> Headings() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TRadioGroup* group1_ = nullptr;
  TRadioGroup* group2_ = nullptr;
  std::array<QCheckBox*, 26> checks_{};
  int separator_y_ = 0;
};

// ---------------------------------------------------------------- dialog

class TSetRazizForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSetRazizForm(QWidget* parent = nullptr);

  // The controls, for the program and for tests.
  struct TControls {
    TRadioGroup* house_system = nullptr;
    QTableWidget* orbs = nullptr;  // rows 0..42 = points 1..43, columns = aspects 0..17
    TRadioGroup* orb_mode = nullptr;
    // Colour buttons of groups 1..4, with their colours.
    std::array<std::vector<QPushButton*>, 5> colour_buttons;
    std::array<std::vector<TColor>, 5> colour_values;
    TColourPreview* preview = nullptr;
    TRadioGroup* chart_style = nullptr;
    TRadioGroup* syn_chart_style = nullptr;
    TRadioGroup* comp_chart_style = nullptr;
    TRadioGroup* show_degrees = nullptr;
    TRadioGroup* pictures = nullptr;  // hidden
    std::array<QCheckBox*, 5> aspect_kinds{};  // 1..4
    TRadioGroup* aspect_group = nullptr;
    QCheckBox* angular_cusps = nullptr;
    QCheckBox* all_cusps = nullptr;
    std::array<QCheckBox*, 32> shown_points{};  // 1..31
    std::array<TRadioGroup*, 13> sign_rulers{};  // 1..12
    TStatusPicture* status = nullptr;
    TRadioGroup* comp_kind_1 = nullptr;
    TRadioGroup* comp_kind_2 = nullptr;
    TRadioGroup* print_kind = nullptr;
    QPushButton* apply = nullptr;
    QPushButton* help = nullptr;
    QPushButton* exit = nullptr;
  };
  const TControls& Controls() const { return c_; }

  // The page shown (0-based tab order) and its help index (1..10).
  void Show_Page(int index);
  int Current_Page() const;
  int Settings_Tab() const { return settings_tab_; }

  // "Установить": every control into the values, the file written and read
  // back. A cell of the orb grid that does not read names itself and
  // nothing changes, in memory or on disk; a failed write leaves the file
  // and the values as they were (the core says why). False in both cases.
  bool Apply();
  // "  Выйти": writes the values as they stand and closes.
  void Exit();
  // "Помощь": the topic of the page shown.
  void Help();
  // A colour button of group 1..4: the colour goes into the values at once.
  void Choose_Colour(int group, TColor colour);
  // Escape does not leave the dialog.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load();
  // Every control set from the values.
  void Show_Values(const TChartSettings& settings);
  QWidget* Make_House_Page();
  QWidget* Make_Orb_Page();
  QWidget* Make_Colour_Page();
  QWidget* Make_Chart_Page();
  QWidget* Make_Aspect_Page();
  QWidget* Make_Points_Page();
  QWidget* Make_Rulers_Page();
  QWidget* Make_Status_Page();
  QWidget* Make_Composite_Page();
  QWidget* Make_Printer_Page();

  TControls c_;
  QStackedWidget* pages_ = nullptr;
  std::array<QAbstractButton*, Settings_Page_Count> tabs_{};
  int settings_tab_ = 1;
  bool leaving_ = false;
};
