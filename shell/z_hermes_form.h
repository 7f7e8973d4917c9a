// The trutine of Hermes on the current person: a pregnancy length is chosen,
// "Рассчитать" lists the epoch variants with their rectified birth moments
// (and saves the list to Hermes1.doc in the system folder), "Печать" prints
// the results on one page.
#pragma once
#include <QDialog>

#include "rectify_page.h"

#include "hermes.h"

class QButtonGroup;
class QListWidget;
class QPushButton;
class QRadioButton;

class TZ_HermesForm : public QDialog {
  Q_OBJECT
 public:
  explicit TZ_HermesForm(QWidget* parent = nullptr);

  // Rereads the person from Client.dat, computes the natal chart, empties
  // the results. False (the user told why) when there is no person.
  bool FormActivate();
  // "  Рассчитать": a block of results for the chosen length below the
  // earlier ones; for a natal chart without houses the block says that
  // nothing was calculated.
  void BitBtn1Click();
  void BitBtn4Click();  // " Печать"

  // The chosen pregnancy length in days.
  int Pregnancy_Days() const;
  void Choose_Pregnancy_Days(int days);
  QListWidget* List() const { return list_; }
  QPushButton* Calculate_Button() const { return buttons_.Calculate; }
  QPushButton* Print_Button() const { return buttons_.Print; }
  const THermesResult& Result() const { return result_; }
  bool Trutine_Done() const { return done_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The searches for the length and the block's rows below its heading.
  void Run_Trutine(int pregnancy_days);
  bool Save_List();

  QButtonGroup* lengths_ = nullptr;
  QListWidget* list_ = nullptr;
  TRectifyButtons buttons_;
  THermesResult result_;
  bool done_ = false;
  bool ready_ = false;
  bool houses_ = false;  // the natal chart's houses were cast
};
