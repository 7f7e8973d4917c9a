// The menu of an interpreter: one button per text picker (or other window),
// each showing its window modally, then "  Выйти" and "  Помощь".
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QPushButton;

// A menu of buttons, each showing a window modally.
struct TMenuEntry {
  QString caption;
  std::function<void()> show;
  bool closes_menu = false;  // the menu closes after the window
  QString style;             // e.g. "color: blue;"
};

// The two closing buttons of a menu: their captions and which stands first.
struct TMenuFooter {
  QString exit_caption = QStringLiteral("  Выйти");
  QString help_caption = QStringLiteral("  Помощь");
  bool help_first = false;
};

class TPickerMenuForm : public QDialog {
  Q_OBJECT

 public:
  TPickerMenuForm(const QString& caption, std::vector<TMenuEntry> entries, int help_topic, QWidget* parent = nullptr,
                  const TMenuFooter& footer = {});
  // The entries' buttons in order, then the closing buttons in the order shown.
  QPushButton* Button(int i) const { return buttons_.at(static_cast<std::size_t>(i)); }
  // A menu of a designed size: the client area `width` x `height` (cut to
  // the screen), centred, the buttons spread over it.
  void Set_Client_Size(int width, int height);

 private:
  std::vector<QPushButton*> buttons_;
};
