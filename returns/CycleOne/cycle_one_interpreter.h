// The interpreter windows of the fast-body cycle program: the body handed
// from the main window to the editing menu through Set_cikl_N.dat, the
// menu (caption by body) and its two text pickers, cusps of the return
// houses in the natal houses and points in the return houses, each leading
// to the very record the report copies.
#pragma once

#include <string>
#include <vector>

#include "text_picker.h"

class QWidget;
class TPickerMenuForm;

inline constexpr const char* kCycleBodyFile = "Set_cikl_N.dat";

// Rewrites Sys_Dir + "Set_cikl_N.dat" with the body number. False, with the
// cause, when it cannot be written.
bool Write_Cycle_Body_File(const std::string& sys_dir, int body, std::string* error = nullptr);
// The body number of the file; 0 when it is missing or holds no number.
int Read_Cycle_Body_File(const std::string& sys_dir);

// The menu's caption for the body (3, 4, 5); the designed caption otherwise.
QString Cycle_Menu_Caption(int body);

// The two pickers in the order of the menu's buttons: points in the return
// houses ("P" + point + "_DO.DOC"), cusps of the return houses in the natal
// houses ("KU" + house + "_ND.DOC"), in the body's folder.
std::vector<TTextPickerTable> Cycle_Picker_Tables(int body);

// The menu for the body read from Sys_Dir + "Set_cikl_N.dat"; its
// "  Выйти" writes the program's settings file as the values stand.
TPickerMenuForm* Make_Cycle_Interpreter_Menu(const std::string& sys_dir, QWidget* parent);
