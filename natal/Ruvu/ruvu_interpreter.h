// The marriage interpreter's windows: the menu of text pickers, the nine
// pickers of the T_RUVU keyed text files and the settings window with the
// report's nine section switches.
#pragma once

#include "interpreter_menu.h"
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

// The menu of the pickers and the switch window.
TInterpreterMenuConfig Ruvu_Menu_Config();

class TRuvu2Form : public TInterpreterMenuForm {
  Q_OBJECT

 public:
  explicit TRuvu2Form(QWidget* parent = nullptr);
};
