// The natal interpreter's windows: the menu of text pickers, the fifteen
// pickers of the T_RAZIZ keyed text files and the settings window with the
// report's fifteen section switches.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "text_picker.h"

class QCheckBox;

// The table of picker TNatwNForm, N = 1..15.
TTextPickerTable Natw_Table(int n);

class TElementsNatalForm : public QDialog {
  Q_OBJECT

 public:
  explicit TElementsNatalForm(QWidget* parent = nullptr);
  QCheckBox* Box(int n) const { return boxes_.at(static_cast<std::size_t>(n - 1)); }
  // Reads the settings file again and ticks the boxes from its switches.
  void Form_Activate();
  // " Установить": the switches from the boxes, then the whole file written.
  void BitBtn2Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::array<QCheckBox*, 15> boxes_{};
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
