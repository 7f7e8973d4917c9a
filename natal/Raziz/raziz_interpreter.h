// The natal interpreter's windows: the menu of text pickers, the fifteen
// pickers of the T_RAZIZ keyed text files and the settings window with the
// report's fifteen section switches.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "picker_menu.h"
#include "switch_window.h"
#include "text_picker.h"

// The table of picker TNatwNForm, N = 1..15.
TTextPickerTable Natw_Table(int n);

// The settings window of the report's fifteen section switches.
TSwitchWindowConfig Elements_Natal_Config();

class TElementsNatalForm : public TInterpreterSwitchForm {
  Q_OBJECT

 public:
  explicit TElementsNatalForm(QWidget* parent = nullptr);
};

class TNatal2Form : public TPickerMenuForm {
  Q_OBJECT

 public:
  explicit TNatal2Form(QWidget* parent = nullptr);
  // The picker TNatwNForm (made on first use).
  TTextPickerForm* Picker(int n);
  TElementsNatalForm* Elements();

 private:
  static std::vector<TMenuEntry> Entries(TNatal2Form* self);
  std::array<TTextPickerForm*, 16> pickers_{};
  TElementsNatalForm* elements_ = nullptr;
};
