// The marriage chart program's main window: the natal-type window for the
// moment of a wedding.
#pragma once

#include "natal_window.h"

class TRuvu2Form;

// The window's configuration for the marriage chart.
TNatalWindowConfig Ruvu_Config();

class TZ_RuvuForm : public TNatalMainWindow {
  Q_OBJECT

 public:
  explicit TZ_RuvuForm(QWidget* parent = nullptr);
  TRuvu2Form* Interpreter_Menu();

 protected:
  bool Write_Report() override;
  void Show_Interpreter() override;

 private:
  TRuvu2Form* menu_ = nullptr;
};
