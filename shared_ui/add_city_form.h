// Adds a place the atlas lacks: builds a city line and inserts it first
// under the country chosen in the place window, then lets that window list
// the country's cities again.
#pragma once
#include <QDialog>
#include <functional>
#include <string>

class QLineEdit;
class QPushButton;
class QRadioButton;

// The country a new city goes under: its name and which of the atlas's
// sections of that name (the place window's current choice).
struct TCityCountry {
  std::string name;
  int occurrence = 0;
};

class TInput3KForm : public QDialog {
  Q_OBJECT
 public:
  // `country` gives the chosen country when the city is added; `added` is
  // called once the city line is in the atlas.
  TInput3KForm(std::function<TCityCountry()> country, std::function<void()> added, QWidget* parent = nullptr);

  void FormActivate();
  void Continue_Click();  // " Продолжить"
  void Cancel_Click();    // "  Отменить" (also Esc)
  void Help_Click();      // "   &Помощь"

  QLineEdit* Name_Field() const { return name_; }
  QLineEdit* Lon_Deg_Field() const { return lon_deg_; }
  QLineEdit* Lon_Min_Field() const { return lon_min_; }
  QLineEdit* Lat_Deg_Field() const { return lat_deg_; }
  QLineEdit* Lat_Min_Field() const { return lat_min_; }
  QRadioButton* East_Button() const { return east_; }
  QRadioButton* West_Button() const { return west_; }
  QRadioButton* North_Button() const { return north_; }
  QRadioButton* South_Button() const { return south_; }
  QPushButton* Continue_Button() const { return continue_; }
  QPushButton* Cancel_Button() const { return cancel_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::function<TCityCountry()> country_;
  std::function<void()> added_;
  QLineEdit* name_ = nullptr;
  QLineEdit* lon_deg_ = nullptr;
  QLineEdit* lon_min_ = nullptr;
  QLineEdit* lat_deg_ = nullptr;
  QLineEdit* lat_min_ = nullptr;
  QRadioButton* east_ = nullptr;
  QRadioButton* west_ = nullptr;
  QRadioButton* north_ = nullptr;
  QRadioButton* south_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* help_ = nullptr;
};
