/*
 * Builds an interpreter menu from its config. Entries turns each picker pair into a button that
 * opens that picker modally, then adds the settings button that opens the switch window and closes
 * the menu. Picker and Switches make their windows only on first click and keep them as children
 * of the menu. Entries runs in the base initializer, before config_ is filled, so it reads the
 * config parameter and only stores self in the lambdas. The lambdas use self only when clicked.
 */
#include "interpreter_menu.h"

std::vector<std::pair<QString, int>> Menu_Pickers(std::initializer_list<std::pair<const char*, int>> buttons) {
  std::vector<std::pair<QString, int>> pickers;
  for (const auto& [caption, n] : buttons) pickers.emplace_back(QString::fromUtf8(caption), n);
  return pickers;
}

std::vector<TMenuEntry> TInterpreterMenuForm::Entries(TInterpreterMenuForm* self,
                                                      const TInterpreterMenuConfig& config) {
  std::vector<TMenuEntry> entries;
  for (const auto& [caption, n] : config.pickers) {
    // A structured binding cannot be captured by a lambda before C++20, so the number is copied
    // first.
    const int picker = n;
    entries.push_back({caption, [self, picker] { self->Picker(picker)->exec(); }, false, {}});
  }
  entries.push_back({QStringLiteral("Настройка интерпретатора"), [self] { self->Switches()->exec(); }, true,
                     QStringLiteral("color: blue; font-weight: bold;")});
  return entries;
}

TInterpreterMenuForm::TInterpreterMenuForm(TInterpreterMenuConfig config, QWidget* parent)
    : TPickerMenuForm(config.caption, Entries(this, config), config.help_topic, parent, config.footer),
      config_(std::move(config)) {}

TTextPickerForm* TInterpreterMenuForm::Picker(int n) {
  // The reference points into the map: the first lookup of n inserts a null, and the assignment
  // below stores the new form there.
  TTextPickerForm*& p = pickers_[n];
  if (!p) p = new TTextPickerForm(config_.table(n), this);
  return p;
}

TInterpreterSwitchForm* TInterpreterMenuForm::Switches() {
  if (!switches_) switches_ = new TInterpreterSwitchForm(config_.switches(), this);
  return switches_;
}
