// Rectification by the Hamburg school, Bonatti and the Gerich number on the
// current person: the date of the first marriage and its place give up to
// two rectified birth moments; the Bonatti midpoints and the Gerich points
// are listed for any person. "Печатать" prints the results on one page.
#pragma once
#include <QDialog>

#include "rectify_page.h"
#include <functional>

#include "bonati.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TZ_BonatiForm : public QDialog {
  Q_OBJECT
 public:
  explicit TZ_BonatiForm(QWidget* parent = nullptr);

  bool FormActivate();
  void BitBtn1Click();  // " Рассчитать"
  void BitBtn2Click();  // " Печатать"

  // The place choice for the marriage: fills the record's place name, place
  // text and zone; false when the user cancelled. By default the shared
  // place window, run on a copy (the current person and the person-chosen
  // flag are given back afterwards). Tests put a stand-in here.
  std::function<bool(TInData&)> Choose_Marriage_Place;

  QSpinBox* Day() const { return day_; }
  QSpinBox* Month() const { return month_; }
  QSpinBox* Year() const { return year_; }
  QSpinBox* Hour() const { return hour_; }
  QSpinBox* Minute() const { return minute_; }
  QRadioButton* Summer_Button() const { return summer_; }
  QRadioButton* No_Marriage_Button() const { return no_marriage_; }
  QListWidget* Bonati_List() const { return list1_; }
  QListWidget* Gerich_List() const { return list2_; }
  // The result labels of the red (0) and blue (1) column, each text its own:
  // 0 the rectified date, 1 the heading, 2 the MC and 3 the ascendant at the
  // marriage place, 4 the ascendant and 5 the MC at the birth place.
  static constexpr int kResultLabels = 6;
  QLabel* Result_Label(int column, int k) const { return results_[column][k]; }
  QLabel* Person_Label() const { return person_; }
  const THamburgResult& Hamburg() const { return hamburg_; }
  bool Bonati_Done() const { return done_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Clear_Results();
  // The Bonatti and Gerich lists of the natal chart; the calculation is done.
  void Fill_Bonati_Lists();
  void Show_Variant(int column, const THamburgVariant& v);
  // The Hamburg calculation left out: the first label and the page's line
  // in its frame say why; the Bonatti and Gerich lists are filled.
  void Leave_Out_Hamburg(const QString& label, const QString& page_line);

  QLabel* person_ = nullptr;
  QSpinBox *day_ = nullptr, *month_ = nullptr, *year_ = nullptr, *hour_ = nullptr, *minute_ = nullptr;
  QRadioButton *winter_ = nullptr, *summer_ = nullptr, *marriage_ = nullptr, *no_marriage_ = nullptr;
  QLabel* results_[2][kResultLabels] = {};
  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  TRectifyButtons buttons_;
  THamburgResult hamburg_;
  bool marriage_given_ = false;
  // Why the Hamburg computation was left out (the printout's line in its
  // frame); empty when it was made or no marriage was given.
  QString hamburg_left_out_;
  std::string marriage_text_;
  bool done_ = false;
  bool ready_ = false;
};
