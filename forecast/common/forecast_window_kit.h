// Pieces of the progression and direction windows: whole-number fields
// read with their names and ranges, the window caption cut to running
// lengths, the house system's name, and the status bar of four panels.
#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

class QLabel;
class QMainWindow;
class TSpinEdit;

struct TIntField {
  TSpinEdit* edit;
  QString name;
  int min, max;
};

// Each field as a whole number within its range, in `values`. A field that
// is not a whole number or lies outside its range is named in an error box
// that ends with `stopped`, gets the focus, and the result is false.
bool Read_Int_Fields(const std::vector<TIntField>& fields, const QString& stopped, std::vector<int>& values);

// The parts joined one by one, the text cut after each part to the running
// length of the same place in `limits` (characters).
QString Running_Caption(std::initializer_list<QString> parts, std::initializer_list<int> limits);

// The name of house system `system` cut to `length` characters.
QString House_System_Label(int system, int length);

// Four status panels: name, archive, house system and a narrow empty one.
std::array<QLabel*, 4> Add_Status_Panels(QMainWindow* window);
