// The two season-time questions: standard or summer time at a computed
// return moment (TLetoForm), and at a newly chosen place (TZima_Leto_Form).
#pragma once
#include <QDialog>

#include "mainvar7.h"

class QLabel;
class QPushButton;
class QRadioButton;

// Asks which time applied at the moment of the caller's record and writes
// the answer into its season flag as a Latin letter: "Z" standard time, "L"
// summer time. The window cannot be cancelled; the last choice stays for the
// next opening.
class TLetoForm : public QDialog {
  Q_OBJECT
 public:
  explicit TLetoForm(QWidget* parent = nullptr);

  // The record whose local date and time the caption shows and whose season
  // flag the answer sets. Must be given before the window is shown.
  void Set_Moment(TInData* moment) { moment_ = moment; }

  // Handlers.
  void FormActivate();
  void Continue_Click();

  QRadioButton* Winter_Button() const { return winter_; }
  QRadioButton* Summer_Button() const { return summer_; }
  QPushButton* Continue_Button() const { return continue_; }

 public slots:
  void reject() override;  // Esc does not close the window

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  TInData* moment_ = nullptr;
  QLabel* text_ = nullptr;
  QRadioButton* winter_ = nullptr;
  QRadioButton* summer_ = nullptr;
  QPushButton* continue_ = nullptr;
  bool closing_ = false;
};

// Asks whether standard or summer time applied at a new place; sets
// Summer_Time to 0 or 1 on "Продолжить". The close box leaves it as it was.
// The question's second line names the place (the place of the transits
// unless the caller names another).
class TZima_Leto_Form : public QDialog {
  Q_OBJECT
 public:
  explicit TZima_Leto_Form(QWidget* parent = nullptr,
                           const QString& place_line = QStringLiteral("в это время в новом месте транзитов "));

  void FormActivate();
  void Continue_Click();

  QRadioButton* Winter_Button() const { return winter_; }
  QRadioButton* Summer_Button() const { return summer_; }
  QPushButton* Continue_Button() const { return continue_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QRadioButton* winter_ = nullptr;
  QRadioButton* summer_ = nullptr;
  QPushButton* continue_ = nullptr;
};
