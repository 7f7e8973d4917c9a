// The natal interpreter's windows: the menu of text pickers, the fifteen
// pickers of the T_RAZIZ keyed text files and the settings window with the
// report's fifteen section switches.
#pragma once

#include "interpreter_menu.h"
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

// The menu of the pickers and the switch window.
TInterpreterMenuConfig Natal_Menu_Config();

class TNatal2Form : public TInterpreterMenuForm {
  Q_OBJECT

 public:
  explicit TNatal2Form(QWidget* parent = nullptr);
};
