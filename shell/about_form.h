// The About box of the shell.
#pragma once
#include <QDialog>

class QPushButton;

class TAbout_Form : public QDialog {
  Q_OBJECT
 public:
  explicit TAbout_Form(QWidget* parent = nullptr);
  QPushButton* Ok_Button() const { return ok_; }

 private:
  QPushButton* ok_ = nullptr;
};
