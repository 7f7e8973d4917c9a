// The place choice: a region, a country and a city from the city atlases.
// A city gives Person_1 its place name, place text and the zone of the
// country on Person_1's date; the zone may be corrected by half hours.
#pragma once
#include <QDialog>
#include <array>
#include <string>

#include "city_atlas.h"
#include "name_list.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TInput3KForm;

struct TInData;

// Runs the place choice on a copy of a person record: the window fills the
// record's place name, place text and zone when a city is accepted (true).
// The current person, the person-chosen flag and the place flag are given
// back whatever the user does there.
bool Choose_Place_On_Copy(TInData& record, QWidget* parent);

// The message of a city click whose zone text misses the offset of the
// date: that offset, the zone filled in and how much later (or earlier) to
// enter the birth time.
QString Zone_Correction_Text(const TAtlasPlace& place);
// The same message where the window moves the birth time itself: that
// offset, the zone filled in and the date and time that will be written in
// place of those typed (`date_text` "DD.MM.YYYY", `time_text` "HH:MM:SS").
// Zone_Correction_Text's message when they do not read.
QString Zone_Correction_Text(const TAtlasPlace& place, const std::string& date_text, const std::string& time_text);

// Moves a local date and time ("DD.MM.YYYY", "HH:MM:SS") by whole minutes,
// the date with it across midnight. False, leaving both as they were, when
// they do not read as a day of the calendar and a time of day.
bool Move_Birth_Moment(std::string& date_text, std::string& time_text, int minutes);

class TInput2Form : public QDialog {
  Q_OBJECT
 public:
  explicit TInput2Form(QWidget* parent = nullptr);

  // Handlers.
  void FormActivate();                 // each opening
  void Region_Click(int region);       // region 1..8
  void Country_Click();                // the country list's current entry
  void City_Click();                   // the city list's current entry
  void Zone_Up_Click();
  void Zone_Down_Click();
  void Continue_Click();               // " Продолжить"
  void Cancel_Click();                 // "  Отменить" (also Esc)
  void Add_City_Click();               // "Добавить город"
  void Help_Click();                   // "   &Помощь"

  // The window of the person entry, whose typed birth time is still to be
  // written: where the zone text cannot hold the offset of the day, the
  // time is moved so that the moment stays right, and the city's box says
  // what will be written. Other windows leave the time to the user.
  void Set_Moves_Birth_Time(bool moves) { moves_birth_time_ = moves; }
  // Minutes by which the typed birth time is to be moved: the correction of
  // the last city taken while the zone field holds the zone that city filled
  // in; 0 once the zone is stepped to another value, where the zone text
  // holds the offset, or when the window does not move the time.
  int Birth_Time_Move_Minutes() const;

  // The country entry whose cities are listed (UTF-8, as in the atlas), or
  // empty.
  const std::string& Current_Country() const { return country_; }
  // Which of several headers with the chosen entry it is (0: the first).
  int Current_Country_Occurrence() const { return country_occurrence_; }

  QPushButton* Region_Button(int region) const { return regions_[static_cast<std::size_t>(region)]; }
  TNameList* Country_List() const { return countries_; }
  TNameList* City_List() const { return cities_; }
  QLineEdit* Zone_Field() const { return zone_; }
  QToolButton* Zone_Up_Button() const { return up_; }
  QToolButton* Zone_Down_Button() const { return down_; }
  QPushButton* Continue_Button() const { return continue_; }
  QPushButton* Cancel_Button() const { return cancel_; }
  QPushButton* Add_City_Button() const { return add_city_; }
  QPushButton* Help_Button() const { return help_; }
  TInput3KForm* Add_City_Form();

  // Selects a list entry by its text without regard to surrounding blanks
  // and runs the list's click; false when there is none.
  bool Choose_Country(const QString& name);
  bool Choose_City(const QString& name);

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Step_Zone(double delta);
  // The city list, its flag and the country whose cities it held are let go.
  void Leave_Country();
  void Finish_Waiting_Choices();
  void Report_Skipped_Lines();
  void Restore_Person();

  std::array<QPushButton*, kRegionCount + 1> regions_{};
  TNameList* countries_ = nullptr;
  TNameList* cities_ = nullptr;
  QLineEdit* zone_ = nullptr;
  QToolButton* up_ = nullptr;
  QToolButton* down_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* add_city_ = nullptr;
  QPushButton* help_ = nullptr;
  TInput3KForm* add_city_form_ = nullptr;

  TAtlas atlas_;
  bool moves_birth_time_ = false;
  // The zone the last city taken filled in, and the minutes its box told.
  std::string filled_zone_text_;
  int filled_move_minutes_ = 0;
  std::string country_;
  int country_occurrence_ = 0;
  bool countries_loaded_ = false;
  bool cities_loaded_ = false;
  bool city_taken_ = false;
  // Person_1's place as it was when the window opened, given back when the
  // choice is not completed.
  std::string saved_place_name_, saved_coords_, saved_zone_text_;
  double saved_zone_hours_ = 0.0;
};
