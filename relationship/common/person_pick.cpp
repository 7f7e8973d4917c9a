/*
 * Helpers for the person boxes of the side panel. Pick_Person_From_Archive runs the archive dialog
 * modally and reads the chosen person back. Person_Box builds a button with its three labels, and
 * Show_Person_Labels fills those labels from a record.
 */
#include "person_pick.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt_text.h"
#include "archive_form.h"
#include "panel_widgets.h"
#include "person_line.h"

bool Pick_Person_From_Archive(QWidget* parent, TInData& record) {
  TArchiv1Form archive(parent);
  // The flag is reset before the dialog so that a value left from an earlier run cannot count as a
  // choice; only 1 after exec means a person was chosen.
  Mainvar7().Archive_Chosen = 0;
  archive.exec();
  if (Mainvar7().Archive_Chosen != 1) return false;
  TInData read;
  // Reading into a local first leaves record unchanged when the read fails.
  if (!Read_Person(Mainvar7().Sys_Dir, read)) return false;
  record = read;
  return true;
}

QLabel* Panel_Label(QWidget* parent) { return new TElidedPanel(parent); }

void Show_Panel_Text(QLabel* label, const QString& text) {
  label->setText(text);
  label->setToolTip(text);
}

void Show_Person_Labels(const std::array<QLabel*, 3>& labels, const TInData& p) {
  Show_Panel_Text(labels[0], To_QString(p.PersonName).trimmed());
  // The date and time are joined by two spaces and the result is cut to 20 characters.
  Show_Panel_Text(labels[1], (To_QString(p.DateText) + QStringLiteral("  ") + To_QString(p.TimeText)).left(20));
  Show_Panel_Text(labels[2], To_QString(p.PlaceName).trimmed());
}

QWidget* Person_Box(QWidget* panel, const QString& caption, const std::array<QString, 3>& label_captions,
                    QPushButton*& button, std::array<QLabel*, 3>& labels) {
  auto* box = new QGroupBox(panel);
  auto* bv = new QVBoxLayout(box);
  bv->setContentsMargins(3, 3, 3, 3);
  bv->setSpacing(1);
  button = new QPushButton(caption, box);
  button->setAutoDefault(false);
  bv->addWidget(button);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    QLabel*& l = labels[i];
    l = Panel_Label(box);
    l->setText(label_captions[i]);
    bv->addWidget(l);
  }
  // The box is added only when the panel already has a layout; otherwise the caller has to place
  // it.
  if (panel->layout()) panel->layout()->addWidget(box);
  return box;
}
