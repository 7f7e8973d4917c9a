#include "raziz_window.h"

#include "natal_report.h"
#include "raziz_interpreter.h"

TNatalWindowConfig Raziz_Config() {
  return TNatalWindowConfig(QStringLiteral("Raziz"), QStringLiteral("  Натальный гороскоп     "), "Set_Rezu.dat",
                            "TEXTS\\Raziz.txt", QStringLiteral("НАТАЛЬНЫЙ ГОРОСКОП"));
}

TZ_NatalForm::TZ_NatalForm(QWidget* parent) : TNatalMainWindow(Raziz_Config(), parent) {}

TNatal2Form* TZ_NatalForm::Interpreter_Menu() {
  if (!menu_) menu_ = new TNatal2Form(this);
  return menu_;
}

bool TZ_NatalForm::Write_Report() {
  const TMainvar7& v = Mainvar7();
  return Natal_Report(v.Points_1, v.Aspects_1, v.House_Numbers);
}

void TZ_NatalForm::Show_Interpreter() { Interpreter_Menu()->exec(); }
