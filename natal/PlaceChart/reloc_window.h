// The relocation chart program's main window: the person's birth moment cast
// for another place. Chart 2 keeps the natal chart, chart 1 the relocated one,
// which every page, print and "Сохранить" show; "Выбрать место" replaces the
// natal window's moment panel.
#pragma once

#include <functional>

#include "natal_window.h"

class QPushButton;
class TReloc2Form;

// The window's configuration for the relocation chart.
TNatalWindowConfig Reloc_Config();

// What the place and season windows give: the place accepted into the
// record (name, place text, zone), and whether summer time applied there.
// Tests replace them; by default the two modal windows.
using TPlaceChooser = std::function<bool(TInData& record, QWidget* parent)>;
using TSeasonChooser = std::function<bool(QWidget* parent)>;

class TZ_RelocForm : public TNatalMainWindow {
  Q_OBJECT

 public:
  explicit TZ_RelocForm(QWidget* parent = nullptr);
  TReloc2Form* Interpreter_Menu();

  // "Выбрать место": the place and season windows, then the relocated chart.
  void Choose_Place_Click();
  // "Сохранить": the person line of the relocated chart.
  void Save_Click();

  QPushButton* Place_Button = nullptr;
  QPushButton* Save_Button = nullptr;

  static void Set_Place_Chooser(TPlaceChooser chooser);
  static void Set_Season_Chooser(TSeasonChooser chooser);

 protected:
  bool Write_Report() override;
  void Show_Interpreter() override;
  void Compute_Chart_1() override;
  void Compute_Activation_Charts() override;

 private:
  TReloc2Form* menu_ = nullptr;
};
