// Entry of a new person: name, local date and time, standard or summer
// time, sex and a note; then the birth place through the place choice, and
// the person line (without a day number) written to InputData.dat in the
// system folder for the companion program.
#pragma once
#include <QDialog>

#include "text_memo.h"

class QCalendarWidget;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TInput2Form;

class TInput1Form : public QDialog {
  Q_OBJECT
 public:
  // The place choice shown for the birth place; the window makes its own
  // when none is given.
  explicit TInput1Form(TInput2Form* place_form = nullptr, QWidget* parent = nullptr);

  // Handlers.
  void FormActivate();       // each opening
  void Continue_Click();     // "Продолжить"
  void Cancel_Click();       // "   Отменить" (also Esc)
  void Calendar_Click();     // " Календарь"
  void Season_Notes_Click(); // " Зимнее/летнее"
  void Help_Click();         // "   Помощь"

  TInput2Form* Place_Form() const { return place_form_; }
  QLineEdit* Name_Field() const { return name_; }
  QSpinBox* Day_Field() const { return day_; }
  QSpinBox* Month_Field() const { return month_; }
  QSpinBox* Year_Field() const { return year_; }
  QSpinBox* Hour_Field() const { return hour_; }
  QSpinBox* Minute_Field() const { return minute_; }
  QSpinBox* Second_Field() const { return second_; }
  QRadioButton* Winter_Button() const { return winter_; }
  QRadioButton* Summer_Button() const { return summer_; }
  QRadioButton* Male_Button() const { return male_; }
  QRadioButton* Female_Button() const { return female_; }
  TTextMemo* Note_Field() const { return note_; }
  QCalendarWidget* Calendar() const { return calendar_; }
  QPushButton* Continue_Button() const { return continue_; }
  QPushButton* Cancel_Button() const { return cancel_; }
  QPushButton* Calendar_Button() const { return calendar_button_; }
  QPushButton* Season_Notes_Button() const { return season_notes_; }

  // Longest note, in characters.
  static constexpr int kNoteLimit = 113;
  // Years the entry accepts.
  static constexpr int kFirstYear = 1890;
  static constexpr int kLastYear = 2100;

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Limit_Note();

  TInput2Form* place_form_ = nullptr;
  QLineEdit* name_ = nullptr;
  QSpinBox* day_ = nullptr;
  QSpinBox* month_ = nullptr;
  QSpinBox* year_ = nullptr;
  QSpinBox* hour_ = nullptr;
  QSpinBox* minute_ = nullptr;
  QSpinBox* second_ = nullptr;
  QRadioButton* winter_ = nullptr;
  QRadioButton* summer_ = nullptr;
  QRadioButton* male_ = nullptr;
  QRadioButton* female_ = nullptr;
  TTextMemo* note_ = nullptr;
  QCalendarWidget* calendar_ = nullptr;
  QPushButton* season_notes_ = nullptr;
  QPushButton* calendar_button_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* help_ = nullptr;
};
