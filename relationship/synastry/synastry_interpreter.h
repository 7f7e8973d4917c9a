// The synastry interpreter's windows: the menu of the text pickers of the
// type's text folder (each person's points, asteroids and trans-Neptunian
// points in the other's houses, the four aspect groups, and where the type
// has them the cusps in the other's houses) and the window of the report's
// section switches.
#pragma once

#include <map>

#include "picker_menu.h"
#include "switch_window.h"
#include "synastry_types.h"
#include "text_picker.h"

// The pickers by their number: 1, 2 (points 1..18), 5..8 (aspect groups),
// 9, 10 (asteroids), 11, 12 (trans-Neptunian points), 3, 4 (cusps).
enum TSynastryPicker {
  Picker_A_In_B = 1, Picker_B_In_A = 2, Picker_Cusps_A_In_B = 3, Picker_Cusps_B_In_A = 4,
  Picker_Major = 5, Picker_Minor = 6, Picker_Karmic = 7, Picker_Creative = 8,
  Picker_Asteroids_A_In_B = 9, Picker_Asteroids_B_In_A = 10, Picker_Outer_A_In_B = 11, Picker_Outer_B_In_A = 12
};

// The table of picker n of the type.
TTextPickerTable Synastry_Picker_Table(const TSynastryType& type, int n);

// The settings window of the type's report switches.
TSwitchWindowConfig Synastry_Switch_Config(const TSynastryType& type);

class TSynastryMenuForm : public TPickerMenuForm {
  Q_OBJECT

 public:
  TSynastryMenuForm(const TSynastryType& type, QWidget* parent = nullptr);
  // Picker n (made on first use).
  TTextPickerForm* Picker(int n);
  TInterpreterSwitchForm* Switches();

 private:
  static std::vector<TMenuEntry> Entries(TSynastryMenuForm* self, const TSynastryType& type);
  const TSynastryType& type_;
  std::map<int, TTextPickerForm*> pickers_;
  TInterpreterSwitchForm* switches_ = nullptr;
};
