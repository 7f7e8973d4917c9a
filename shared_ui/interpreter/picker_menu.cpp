/*
 * Lays out a grey dialog: a column of entry buttons, then a row with the exit and help buttons.
 * buttons_ records every button in the order shown, which is the order Button(i) indexes. An
 * entry's click runs its show callable and then accepts the dialog if the entry closes the menu.
 * Exit rejects the dialog, and help opens the given topic. The dialog's height grows with the
 * number of buttons.
 */
#include "picker_menu.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "dialog_frame.h"
#include "glyph_font.h"
#include "message_box.h"

TPickerMenuForm::TPickerMenuForm(const QString& caption, std::vector<TMenuEntry> entries, int help_topic,
                                 QWidget* parent, const TMenuFooter& footer)
    : QDialog(parent) {
  setWindowTitle(caption);
  Set_Dialog_Frame(this);
  Set_Background(this, QColor(0xC0, 0xC0, 0xC0));
  Set_Arial_Font(this);
  auto* v = new QVBoxLayout(this);
  v->setSpacing(3);
  for (TMenuEntry& e : entries) {
    auto* b = new QPushButton(e.caption, this);
    b->setAutoDefault(false);
    if (!e.style.isEmpty()) b->setStyleSheet(e.style);
    // show and closes are copied into the slot because `entries` is a by-value parameter that is
    // gone once the constructor returns.
    auto show = e.show;
    const bool closes = e.closes_menu;
    connect(b, &QPushButton::clicked, this, [this, show, closes] {
      // An entry with no show callable only closes the menu, or does nothing.
      if (show) show();
      if (closes) accept();
    });
    buttons_.push_back(b);
    v->addWidget(b);
  }
  auto* row = new QHBoxLayout;
  auto* exit_button = new QPushButton(footer.exit_caption, this);
  auto* help_button = new QPushButton(footer.help_caption, this);
  exit_button->setAutoDefault(false);
  help_button->setAutoDefault(false);
  connect(exit_button, &QPushButton::clicked, this, &QDialog::reject);
  connect(help_button, &QPushButton::clicked, this, [help_topic] { Show_Help_Topic(help_topic); });
  const std::array<QPushButton*, 2> order = footer.help_first ? std::array<QPushButton*, 2>{help_button, exit_button}
                                                             : std::array<QPushButton*, 2>{exit_button, help_button};
  for (QPushButton* b : order) {
    row->addWidget(b);
    buttons_.push_back(b);
  }
  v->addLayout(row);
  // Example: three entries give five buttons, so the client area is 480 x 210.
  Fit_And_Center(this, 480, 40 + 34 * static_cast<int>(buttons_.size()));
}

void TPickerMenuForm::Set_Client_Size(int width, int height) { Fit_And_Center(this, width, height); }
