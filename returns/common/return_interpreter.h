// The interpreter windows of the solar and the lunar program: the editing
// menu, the switch window and the text pickers, each picker leading to the
// very record that the report (return_report.h) would copy for that factor.
#pragma once

#include <vector>

#include "switch_window.h"
#include "text_picker.h"

class QWidget;
class TPickerMenuForm;

enum class TReturnKind { Solar, Lunar };

// The switch window of the interpreter.
TSwitchWindowConfig Return_Switch_Config(TReturnKind kind);
// The nine pickers in the order of the menu's buttons.
std::vector<TTextPickerTable> Return_Picker_Tables(TReturnKind kind);
// The editing menu: one button per picker, then the switch window (which
// closes the menu), "  Выйти" and " Помощь".
TPickerMenuForm* Make_Return_Interpreter_Menu(TReturnKind kind, QWidget* parent);
