// The menu of an interpreter whose entries are its text pickers: one button
// per picker (each picker made from the program's table on first use), then
// "Настройка интерпретатора", which shows the switch window and closes the
// menu with it. A program describes its menu in a TInterpreterMenuConfig.
#pragma once

#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "picker_menu.h"
#include "switch_window.h"
#include "text_picker.h"

struct TInterpreterMenuConfig {
  QString caption;
  // The buttons in order: the caption and the number of the picker it shows.
  std::vector<std::pair<QString, int>> pickers;
  // The table of picker n and the switch window's description.
  std::function<TTextPickerTable(int n)> table;
  std::function<TSwitchWindowConfig()> switches;
  int help_topic = 790;
  TMenuFooter footer;
};

// The menu's buttons from the captions of a program's table of
// {UTF-8 caption, picker number}.
std::vector<std::pair<QString, int>> Menu_Pickers(std::initializer_list<std::pair<const char*, int>> buttons);

class TInterpreterMenuForm : public TPickerMenuForm {
  Q_OBJECT

 public:
  explicit TInterpreterMenuForm(TInterpreterMenuConfig config, QWidget* parent = nullptr);
  // Picker n (made on first use).
  TTextPickerForm* Picker(int n);
  // The switch window (made on first use).
  TInterpreterSwitchForm* Switches();

 private:
  static std::vector<TMenuEntry> Entries(TInterpreterMenuForm* self, const TInterpreterMenuConfig& config);

  TInterpreterMenuConfig config_;
  std::map<int, TTextPickerForm*> pickers_;
  TInterpreterSwitchForm* switches_ = nullptr;
};
