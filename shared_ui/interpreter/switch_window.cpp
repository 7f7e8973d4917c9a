/*
 * Builds an interpreter's switch window from its config and keeps the check boxes in step with
 * Interp_Options of the shared settings. The boxes are made in config order, so boxes_[i] always
 * belongs to config_.boxes[i]. Each time the window is shown, the settings file is read into
 * Mainvar7().Settings and the boxes are ticked from it. " Установить" copies the boxes back,
 * zeroes set_clears and writes the file when set_writes. "  Выйти" writes only when exit_writes,
 * then accepts.
 */
#include "switch_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialog_frame.h"
#include "program_start.h"
#include "glyph_font.h"
#include "mainvar7.h"
#include "registry.h"
#include "settings_file.h"

namespace {

// A number counts only if it indexes Interp_Options, so 0 and numbers at or past its size are
// skipped: such a box shows unticked and sets nothing.
bool Valid_Switch(int n) { return n >= 1 && n < static_cast<int>(TChartSettings{}.Interp_Options.size()); }

}  // namespace

TInterpreterSwitchForm::TInterpreterSwitchForm(TSwitchWindowConfig config, QWidget* parent)
    : QDialog(parent), config_(std::move(config)) {
  setWindowTitle(config_.caption);
  Set_Dialog_Frame(this);
  if (!config_.has_close_box) setWindowFlag(Qt::WindowCloseButtonHint, false);
  Set_Background(this, QColor(0xC0, 0xC0, 0xC0));
  Set_Arial_Font(this);
  // The registry is read once here, before any settings path is built from Sys_Dir.
  if (config_.reads_shell_folders) {
    Read_Shell_Folder_Paths(Mainvar7());
  }

  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(config_.heading, this);
  heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
  layout->addWidget(heading);
  auto* grid = new QGridLayout;
  // The same index i names a config entry and its box; Box, Show_Switches and BitBtn2Click depend
  // on that pairing.
  for (std::size_t i = 0; i < config_.boxes.size(); ++i) {
    const TSwitchBox& b = config_.boxes[i];
    auto* box = new QCheckBox(b.caption, this);
    auto* label = new QLabel(b.texts_present ? QStringLiteral("Есть") : QStringLiteral("Отсутствуют"), this);
    grid->addWidget(box, static_cast<int>(i), 0);
    grid->addWidget(label, static_cast<int>(i), 1);
    boxes_.push_back(box);
  }
  layout->addLayout(grid);
  auto* hint = new QLabel(config_.hint.join(QLatin1Char('\n')), this);
  hint->setStyleSheet(QStringLiteral("color: red;"));
  layout->addWidget(hint);
  auto* row = new QHBoxLayout;
  auto* set = new QPushButton(QStringLiteral(" Установить"), this);
  set->setDefault(true);
  auto* exit_button = new QPushButton(config_.exit_caption, this);
  auto* help = new QPushButton(config_.help_caption, this);
  exit_button->setAutoDefault(false);
  help->setAutoDefault(false);
  row->addWidget(set);
  row->addWidget(exit_button);
  row->addWidget(help);
  layout->addLayout(row);
  connect(set, &QPushButton::clicked, this, &TInterpreterSwitchForm::BitBtn2Click);
  connect(exit_button, &QPushButton::clicked, this, &TInterpreterSwitchForm::Exit_Click);
  const int topic = config_.help_topic;
  connect(help, &QPushButton::clicked, this, [topic] { Show_Help_Topic(topic); });
  // The height is 185 plus 25 per box, but at least 300: 6 boxes give 335, while 4 boxes give 285
  // and so 300.
  Fit_And_Center(this, 640, std::max(300, 185 + 25 * static_cast<int>(boxes_.size())));
}

QCheckBox* TInterpreterSwitchForm::Box(int n) const {
  for (std::size_t i = 0; i < config_.boxes.size(); ++i)
    if (config_.boxes[i].switch_number == n) return boxes_[i];
  return nullptr;
}

std::string TInterpreterSwitchForm::Settings_Path() const { return Mainvar7().Sys_Dir + config_.settings_file; }

void TInterpreterSwitchForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The base handler runs first, and then the file is read again, replacing in memory whatever the
  // boxes had set without writing.
  Form_Activate();
}

void TInterpreterSwitchForm::Form_Activate() {
  Read_Settings(Settings_Path(), Mainvar7().Settings);
  Show_Switches();
}

void TInterpreterSwitchForm::Show_Switches() {
  const TMainvar7& v = Mainvar7();
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const int n = config_.boxes[i].switch_number;
    boxes_[i]->setChecked(Valid_Switch(n) && v.Settings.Interp_Options[static_cast<std::size_t>(n)] == 1);
  }
}

void TInterpreterSwitchForm::BitBtn2Click() {
  TMainvar7& v = Mainvar7();
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const int n = config_.boxes[i].switch_number;
    if (Valid_Switch(n)) v.Settings.Interp_Options[static_cast<std::size_t>(n)] = boxes_[i]->isChecked() ? 1 : 0;
  }
  // This runs after the boxes are taken, so a switch that has a box and is also listed here ends
  // at 0.
  for (int n : config_.set_clears)
    if (Valid_Switch(n)) v.Settings.Interp_Options[static_cast<std::size_t>(n)] = 0;
  // Without set_writes the switches stay only in memory until the file is written elsewhere.
  if (!config_.set_writes) return;
  // Where another program changed the file meanwhile, the switches it set
  // are taken from the file: the boxes show them, so that the next
  // " Установить" does not put back what they showed before.
  bool merged = false;
  if (Save_Settings(Settings_Path(), v.Settings, &merged) && merged) Show_Switches();
}

void TInterpreterSwitchForm::Exit_Click() {
  // The save result is not checked; the window closes either way.
  if (config_.exit_writes) Save_Settings(Settings_Path(), Mainvar7().Settings);
  accept();
}
