// The composite interpreter's windows: the menu of the fourteen text
// pickers of the type's text folder and the settings window of the
// report's fourteen section switches.
#pragma once

#include <array>

#include "picker_menu.h"
#include "relation_types.h"
#include "switch_window.h"
#include "text_picker.h"

// The table of picker n (0..13) of the type.
TTextPickerTable Composite_Picker_Table(const TRelationType& type, int n);

// The settings window of the type's report switches.
TSwitchWindowConfig Composite_Switch_Config(const TRelationType& type);

class TCompositeMenuForm : public TPickerMenuForm {
  Q_OBJECT

 public:
  TCompositeMenuForm(const TRelationType& type, QWidget* parent = nullptr);
  // Picker n (made on first use).
  TTextPickerForm* Picker(int n);
  TInterpreterSwitchForm* Switches();

 private:
  static std::vector<TMenuEntry> Entries(TCompositeMenuForm* self, const TRelationType& type);
  const TRelationType& type_;
  std::array<TTextPickerForm*, 14> pickers_{};
  TInterpreterSwitchForm* switches_ = nullptr;
};
