// The lunar return window: the shared return window whose search first
// shows the chooser of the year's lunar returns, then refines the picked
// one; its buttons that need a return stay disabled until the first one.
#pragma once

#include <functional>

#include "return_window.h"

class TLun_Vybor_Form;

TReturnWindowConfig Lunar_Window_Config();

class TZ_LunaForm : public TReturnWindow {
  Q_OBJECT

 public:
  explicit TZ_LunaForm(QWidget* parent = nullptr);

  TLun_Vybor_Form* Chooser() const { return chooser_; }
  // Shows the chooser modally (tests drive it here); true when a return was
  // picked and handed over in Person_4.
  std::function<bool()> Choose_Return;

 protected:
  bool Find_Return(double& x, bool& summer) override;
  bool Write_Report() override;
  void Show_Interpreter() override;

 private:
  TLun_Vybor_Form* chooser_ = nullptr;
};
