// The relocation interpreter's windows: the menu of text pickers, the seven
// pickers of the T_RELOC keyed text files and the settings window with the
// report's seven section switches.
#pragma once

#include "interpreter_menu.h"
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

// The menu of the pickers and the switch window.
TInterpreterMenuConfig Reloc_Menu_Config();

class TReloc2Form : public TInterpreterMenuForm {
  Q_OBJECT

 public:
  explicit TReloc2Form(QWidget* parent = nullptr);
};
