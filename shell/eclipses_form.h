// The eclipses window: the solar and lunar eclipses of a calendar year with
// their dates and times in Universal Time, positions and kinds.
#pragma once
#include <QDialog>
#include <string>

class QListWidget;
class QSpinBox;
class QPushButton;

// "DD°MM’" and the sign in the genitive, padded to 9 characters (UTF-8).
std::string Lon_To_Degree_Sign_Text(double longitude);

class TZatmen_Form : public QDialog {
  Q_OBJECT
 public:
  explicit TZatmen_Form(QWidget* parent = nullptr);

  void FormActivate();
  void Calculate_Click();  // "Рассчитать"

  QSpinBox* Year_Field() const { return year_; }
  QListWidget* List() const { return list_; }
  QPushButton* Calculate_Button() const { return calculate_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QSpinBox* year_ = nullptr;
  QPushButton* calculate_ = nullptr;
  QListWidget* list_ = nullptr;
};
