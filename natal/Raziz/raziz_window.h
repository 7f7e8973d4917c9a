// The natal chart program's main window.
#pragma once

#include "natal_window.h"

class TNatal2Form;

// The window's configuration for the natal chart.
TNatalWindowConfig Raziz_Config();

class TZ_NatalForm : public TNatalMainWindow {
  Q_OBJECT

 public:
  explicit TZ_NatalForm(QWidget* parent = nullptr);
  TNatal2Form* Interpreter_Menu();

 protected:
  bool Write_Report() override;
  void Show_Interpreter() override;

 private:
  TNatal2Form* menu_ = nullptr;
};
