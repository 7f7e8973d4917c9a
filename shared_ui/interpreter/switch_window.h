// The switch window of an interpreter: one check box per report section,
// beside each a label telling whether the section's texts come with the
// installation, a hint, and " Установить", "  Выйти", "  Помощь". The boxes
// show the switches (Interp_Options) as the settings file holds them each
// time the window is shown. A program describes its window in a
// TSwitchWindowConfig; the window itself is the same for every interpreter.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

class QCheckBox;

struct TSwitchBox {
  QString caption;
  int switch_number = 0;  // 1..18 of Interp_Options
  bool texts_present = false;  // "Есть" beside the box, else "Отсутствуют"
};

struct TSwitchWindowConfig {
  QString caption;
  QString heading;
  std::vector<TSwitchBox> boxes;
  QStringList hint = {QStringLiteral("Щелчком мышки в левом списке укажите элементы, которые Вы хотите "),
                      QStringLiteral("включить в итоговый текст  - они будут отмечены птичкой")};
  std::string settings_file;  // below Sys_Dir, e.g. "Set_Rezu.dat"; required
  int help_topic = 800;
  QString exit_caption = QStringLiteral("  Выйти");
  QString help_caption = QStringLiteral("  Помощь");
  // " Установить" writes the file; otherwise it only takes the boxes into
  // the switches and "  Выйти" writes the file.
  bool set_writes = true;
  bool exit_writes = false;
  // Switches without a box that " Установить" turns off.
  std::vector<int> set_clears;
  // The shell's main and system folders are read from the registry when
  // the window is made.
  bool reads_shell_folders = false;
  bool has_close_box = true;
};

class TInterpreterSwitchForm : public QDialog {
  Q_OBJECT

 public:
  explicit TInterpreterSwitchForm(TSwitchWindowConfig config, QWidget* parent = nullptr);

  const TSwitchWindowConfig& Config() const { return config_; }
  // The box of switch number n (nullptr when the window has none).
  QCheckBox* Box(int n) const;
  // Reads the settings file again and ticks the boxes from its switches.
  void Form_Activate();
  // Sets the boxes from the switches in memory.
  void Show_Switches();
  // " Установить": the switches from the boxes (and the file written, when
  // the window writes there).
  void BitBtn2Click();
  // "  Выйти": the file written when the window writes there; then closed.
  void Exit_Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string Settings_Path() const;

  TSwitchWindowConfig config_;
  std::vector<QCheckBox*> boxes_;
};
