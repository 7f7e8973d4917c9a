// The lists the interpreters' text pickers are made of: the chart points,
// the houses, the signs, the aspect families, and a picker of one aspect
// family between two points.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "text_picker.h"

// The chart points first..last (1..18), each indented by two blanks; the
// nodes (13, 14) named `north` and `south`.
QStringList Picker_Points(int first, int last, const char* north = "  Сев. Лунный узел",
                          const char* south = "  Южный Лунный узел");
// first, first + 1, ..., last.
std::vector<int> Picker_Range(int first, int last);
// The twelve houses in Roman numerals through `form` ("%1" the numeral, padded to `width`).
QStringList Picker_Houses(const char* form = "  %1 дом", int width = 0);
// The twelve signs Овен .. Рыбы, each indented by two blanks.
QStringList Picker_Signs();

// The two hint lines over a picker's buttons: `first`, then the line that
// sends the user to "Редактировать".
QStringList Picker_Hint(const char* first = "Выберите мышкой нужные элементы в списках,");

TPickList Pick_List(const QString& heading, QStringList items, std::vector<int> values, int key, bool required);

// The aspect families of the interpreters: their list items and aspect codes.
enum class TAspectFamily { Major, Minor, Creative, Karmic };
QStringList Aspect_Family_Items(TAspectFamily family);
std::vector<int> Aspect_Family_Codes(TAspectFamily family);

// A picker of the aspects of one family between two of the points: the
// left point in K3, the right in K7, the aspect code in K4 from the list
// between them; the lower point ends in K3. The file is `prefix` + K3 + ".DOC".
TTextPickerTable Aspect_Pick_Table(const QString& caption, TAspectFamily family, const char* prefix,
                                   const QStringList& points);
