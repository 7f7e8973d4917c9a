// The interpreter windows of the solar and the lunar program: the editing
// menu, the switch window and the text pickers, each picker leading to the
// very record that the report (return_report.h) would copy for that factor.
#pragma once

#include <vector>

#include "switch_window.h"
#include "text_picker.h"

class QWidget;
class TInterpreterMenuForm;

enum class TReturnKind { Solar, Lunar };

// The switch window of the interpreter.
TSwitchWindowConfig Return_Switch_Config(TReturnKind kind);
// The nine pickers in the order of the menu's buttons.
std::vector<TTextPickerTable> Return_Picker_Tables(TReturnKind kind);
// The editing menu of `window`: one button per picker, then the switch
// window (which closes the menu), "  Выйти" and " Помощь". It is made on
// first use and kept as the window's child with its pickers, so a picker
// shown again still holds the choices it has not forgotten.
TInterpreterMenuForm* Return_Interpreter_Menu(TReturnKind kind, QWidget* window);
