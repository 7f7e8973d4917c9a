// The marriage potential of the current person: the rules of the person's
// sex read on the natal chart, written to Ruvu32.txt in the system folder and
// shown line by line. The report is rebuilt each time the window is shown.
#pragma once
#include <QDialog>
#include <QString>
#include <string>

#include "mainvar7.h"

class QLabel;
class QListWidget;
class QPushButton;

// The orbs the report's aspects use: those of the natal program's settings
// file (only the orbs and the orb mode; the shell keeps its own house system
// and other values), or, when the file is missing or cannot be read, the
// natal program's shipped orbs. `source` tells the user which.
void Marriage_Orbs(const std::string& sys_dir, TChartSettings& settings, QString& source);

// Whether a tool can work on the person: one read from Client.dat (a name,
// a place text that holds coordinates). Says why not when it cannot.
bool Tool_Person_Ready(const TInData& person);

class TPotencialRuvuForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPotencialRuvuForm(QWidget* parent = nullptr);

  // Computes the chart of Person_1, writes the report and fills the list.
  // False (the list empty, the user told why) when it could not.
  bool FormActivate();

  QListWidget* List() const { return list_; }
  QLabel* Orbs_Label() const { return orbs_; }
  QPushButton* Exit_Button() const { return exit_; }
  QPushButton* Help_Button() const { return help_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QListWidget* list_ = nullptr;
  QLabel* orbs_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* help_ = nullptr;
};
