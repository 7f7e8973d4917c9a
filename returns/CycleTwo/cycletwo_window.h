// The slow-body cycle window: the cycle window with the first year and the
// body list on top of its panel and the result list under "Рассчитать !";
// its graph tabs hold the 20-year and the 2-year motion plots. A click on
// the 20-year plot draws the 2-year plot of the year and sign under it; a
// click on the 2-year plot finds the aspect of the body to its natal
// position at that date, refines its moment and shows its chart. Every
// accepted moment is written to InputData.dat as a person line.
#pragma once

#include "cycle_common.h"
#include "cycle_motion.h"
#include "cycle_window.h"

class QLabel;
class QListWidget;
class TImagePage;
class TSpinEdit;

TReturnWindowConfig Cycle_Two_Window_Config();

// The first years the 20-year plot of `planet` may start at: those whose
// plots, 2-year plots included, lie within the ephemeris files of the
// system folder.
TYearRange Plot_Years(int planet);

class TZ_Cikl2Form : public TCycleWindow {
  Q_OBJECT

 public:
  explicit TZ_Cikl2Form(QWidget* parent = nullptr);

  void ListBox2Click();   // the body of the list's current row
  void BitBtn6Click() override;  // "Рассчитать !": the 20-year plot
  // Clicks on the plots, in pixels of their images.
  void Image1MouseDown(int x, int y);
  void Image2MouseDown(int x);

  // The body plotted (the list's body at the last "Рассчитать !": the
  // plots, their clicks and the search keep to it), middle year and sign
  // of the 2-year plot.
  int Plot_Planet = 0;
  int Plot_Year = 0;
  int Plot_Sign = 0;
  bool Long_Plot_Drawn = false;
  bool Short_Plot_Drawn = false;
  // Ephemeris positions taken by the last search.
  int Last_Search_Calls = 0;

  TSpinEdit* SpinEdit1 = nullptr;
  QListWidget* ListBox2 = nullptr;
  QListWidget* ListBox3 = nullptr;
  TImagePage* Image_Long = nullptr;   // the 20-year plot
  TImagePage* Image_Short = nullptr;  // the 2-year plot
  QLabel* Panel3 = nullptr;

 protected:
  void Cycle_Activate() override;
  // No report and no interpreter texts for these bodies.
  bool Write_Report() override { return false; }
  void Show_Interpreter() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Draw_Long_Plot();
  void Draw_Short_Plot();
  double Natal_Longitude() const;
  // InputData.dat: the person line of the moment shown, with its local
  // date and time.
  void Write_Input_Data();
};
