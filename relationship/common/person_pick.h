// The choice of one of the two persons of a two-person program: the panel of
// its button and three labels (name, date and time, place), and the archive
// window that rewrites Client.dat, read back into a record only when the
// user chose someone. A cancelled choice leaves the record untouched.
#pragma once

#include <QString>
#include <array>

#include "mainvar7.h"

class QLabel;
class QPushButton;
class QWidget;

// Shows the archive window; when a person was chosen, reads Client.dat into
// `record` and returns true. Otherwise `record` is as it was.
bool Pick_Person_From_Archive(QWidget* parent, TInData& record);

// The person's labels: the name, the date and time (20 characters), the place.
void Show_Person_Labels(const std::array<QLabel*, 3>& labels, const TInData& person);

// A framed box of the button `caption` over the three labels, which show
// their captions (name, date, place) until a person is picked; laid into the
// panel's layout.
QWidget* Person_Box(QWidget* panel, const QString& caption, const std::array<QString, 3>& label_captions,
                    QPushButton*& button, std::array<QLabel*, 3>& labels);

// A label of the side panel: one line, however long the name or place it
// shows, so the panel's buttons and labels keep their places; a text wider
// than the panel is cut there with an ellipsis.
QLabel* Panel_Label(QWidget* parent);
// Shows a text in such a label, the whole of it also as the label's tooltip.
void Show_Panel_Text(QLabel* label, const QString& text);
