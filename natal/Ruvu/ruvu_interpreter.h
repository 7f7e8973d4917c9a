// The marriage interpreter's windows: the menu of text pickers, the nine
// pickers of the T_RUVU keyed text files and the settings window with the
// report's nine section switches.
#pragma once

#include <array>
#include <vector>

#include "picker_menu.h"
#include "switch_window.h"
#include "text_picker.h"

// The table of picker TRuvu_NForm, N = 1, 2, 3, 4, 6, 7, 12, 13, 14.
TTextPickerTable Ruvu_Table(int n);

// The settings window of the report's nine section switches.
TSwitchWindowConfig Elements_Ruvu_Config();

class TElementsRuvuForm : public TInterpreterSwitchForm {
  Q_OBJECT

 public:
  explicit TElementsRuvuForm(QWidget* parent = nullptr);
};

class TRuvu2Form : public TPickerMenuForm {
  Q_OBJECT

 public:
  explicit TRuvu2Form(QWidget* parent = nullptr);
  // The picker TRuvu_NForm (made on first use).
  TTextPickerForm* Picker(int n);
  TElementsRuvuForm* Elements();

 private:
  static std::vector<TMenuEntry> Entries(TRuvu2Form* self);
  std::array<TTextPickerForm*, 15> pickers_{};
  TElementsRuvuForm* elements_ = nullptr;
};
