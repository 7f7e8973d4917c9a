// The relocation interpreter's windows: the menu of text pickers, the seven
// pickers of the T_RELOC keyed text files and the settings window with the
// report's seven section switches.
#pragma once

#include <array>
#include <vector>

#include "picker_menu.h"
#include "switch_window.h"
#include "text_picker.h"

// The table of picker TRelNForm, N = 2..8.
TTextPickerTable Rel_Table(int n);

// The settings window of the report's seven section switches.
TSwitchWindowConfig Elements_Reloc_Config();

class TElementsRelocForm : public TInterpreterSwitchForm {
  Q_OBJECT

 public:
  explicit TElementsRelocForm(QWidget* parent = nullptr);
};

class TReloc2Form : public TPickerMenuForm {
  Q_OBJECT

 public:
  explicit TReloc2Form(QWidget* parent = nullptr);
  // The picker TRelNForm (made on first use).
  TTextPickerForm* Picker(int n);
  TElementsRelocForm* Elements();

 private:
  static std::vector<TMenuEntry> Entries(TReloc2Form* self);
  std::array<TTextPickerForm*, 9> pickers_{};
  TElementsRelocForm* elements_ = nullptr;
};
