// What the two rectification windows share: the heading of their printed
// page, the message when nothing has been calculated yet and the words shown
// where a calculation was left out because the natal or the marriage chart
// has no houses.
#pragma once
#include <QString>
#include <array>

class QBoxLayout;
class QDialog;
class QPushButton;

#include "mainvar7.h"

inline const QString kNothingCalculated = QStringLiteral("   Расчеты по ректификации еще не проведены...   ");
inline const QString kHousesNotBuilt = QStringLiteral("Дома не построены: расчеты не проводились");

// "      РЕКТИФИКАЦИЯ ГОРОСКОПА" with two rules below it, the person's line
// (name, local date and time, the UT moment, place) and the coordinates. The
// UT time ends with the seconds when `with_seconds`. Call inside a print job
// after Get_Printer_Scale.
void Print_Rectify_Header(const TInData& person, bool with_seconds);

// The row of buttons of the two windows: calculate (the default button),
// print, help (opens `help_topic`) and exit (closes the window), with the
// window's own captions in that order. The caller connects the first two.
struct TRectifyButtons {
  QPushButton* Calculate = nullptr;
  QPushButton* Print = nullptr;
  QPushButton* Help = nullptr;
  QPushButton* Exit = nullptr;
};
TRectifyButtons Add_Rectify_Buttons(QDialog* window, QBoxLayout* layout, const std::array<QString, 4>& captions,
                                    int help_topic);
