// The solar return window: the shared return window with the year and the
// season on top of its panel, the solar return search, and the daily
// Ascendant table on its own page ("Солярн. движение").
#pragma once

#include "daily_ascendant.h"
#include "return_window.h"

class QButtonGroup;
class QTableWidget;
class TSpinEdit;

TReturnWindowConfig Solar_Window_Config();

class TZ_SolarForm : public TReturnWindow {
  Q_OBJECT

 public:
  explicit TZ_SolarForm(QWidget* parent = nullptr);

  void BitBtn5Click();   // "Солярн. движение"
  void BitBtn31Click();  // "  Печать" of the daily Ascendant table

  TDailyAscendantTable Ascendant_Table;
  TSpinEdit* SpinEdit1 = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn31 = nullptr;
  QTableWidget* StringGrid1 = nullptr;

 protected:
  bool Find_Return(double& x, bool& summer) override;
  void Return_Shown() override;
  bool Write_Report() override;
  void Show_Interpreter() override;

 private:
  void Fill_Ascendant_Table();
  bool table_filled_ = false;
};
