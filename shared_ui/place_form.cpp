#include "place_form.h"

#include <map>

#include <QCollator>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "add_city_form.h"
#include "program_start.h"
#include "dialog_frame.h"
#include "files.h"
#include "glyph_font.h"
#include "mainvar7.h"
#include "message_box.h"
#include "name_list.h"
#include "registry.h"
#include "qt_text.h"

namespace {

const char* const kRegionCaptions[kRegionCount + 1] = {
    "",          "     Россия",   "     С Н Г",     "      Европа", " Сев. Америка",
    "Южн. Америка", "      Африка", "        Азия", "    Австралия"};

// Fills a list with entries (UTF-8) in alphabetical order; each item keeps
// its entry as it stands in the atlas.
// Which of several equal entries an item is (0: the first in the file).
constexpr int kOccurrenceRole = Qt::UserRole + 1;

void Fill_Sorted(QListWidget* list, std::vector<std::string> entries) {
  QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(entries.begin(), entries.end(), [&](const std::string& a, const std::string& b) {
    return collator.compare(To_QString(a).trimmed(), To_QString(b).trimmed()) < 0;
  });
  const QSignalBlocker block(list);
  list->clear();
  // Equal entries stay in file order; each knows which of them it is.
  std::map<std::string, int> seen;
  for (const auto& e : entries) {
    auto* item = new QListWidgetItem(To_QString(e), list);
    item->setData(Qt::UserRole, To_QString(e));
    item->setData(kOccurrenceRole, seen[e]++);
  }
  list->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
}

void Clear_List(QListWidget* list) {
  const QSignalBlocker block(list);
  list->clear();
}

bool Choose_In(QListWidget* list, const QString& name) {
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->text().trimmed() == name.trimmed()) {
      list->setCurrentRow(row);
      return true;
    }
  }
  return false;
}

// "минуту", "минуты" or "минут" after "на N".
QString Minutes_Word(int n) {
  const int last_two = n % 100, last = n % 10;
  if (last_two >= 11 && last_two <= 14) return QStringLiteral("минут");
  if (last == 1) return QStringLiteral("минуту");
  if (last >= 2 && last <= 4) return QStringLiteral("минуты");
  return QStringLiteral("минут");
}

// An offset in hours as "−10 ч 30 мин" ("+5 ч 45 мин", "−44 мин").
QString Offset_In_Hours_And_Minutes(double hours) {
  const long total = std::lround(std::fabs(hours) * 60.0);
  QString text = hours < 0 ? QStringLiteral("\u2212") : QStringLiteral("+");
  if (total / 60 != 0) text += QString::number(total / 60) + QStringLiteral(" ч");
  if (total % 60 != 0) {
    if (total / 60 != 0) text += u' ';
    text += QString::number(total % 60) + QStringLiteral(" мин");
  }
  return text;
}

// The zone filled in as a box names it: "-10" for the zone text "-10.".
QString Zone_Words(const TAtlasPlace& place) {
  QString zone = To_QString(place.zone_text).trimmed();
  if (zone.endsWith(u'.')) zone.chop(1);
  return zone;
}

// The first sentence of a city's box: the offset of the day and the zone
// filled in.
QString Zone_Missed_Text(const TAtlasPlace& place) {
  return QStringLiteral(" В этот день разница с Гринвичем (без летнего времени) здесь была ") +
         Offset_In_Hours_And_Minutes(place.day_hours) +
         QStringLiteral(", а в поле пояса поставлено ближайшее значение, которое оно вмещает: ") + Zone_Words(place) +
         QStringLiteral(" час.\n");
}

// A time text "HH:MM:SS" as a box shows it: "12:30", the seconds only where
// there are any.
QString Clock_Words(const std::string& time_text) {
  QString clock = To_QString(time_text);
  if (clock.size() == 8 && clock.endsWith(QStringLiteral(":00"))) clock.chop(3);
  return clock;
}

}  // namespace

QString Zone_Correction_Text(const TAtlasPlace& place) {
  const int later = Birth_Time_Correction_Minutes(place);
  const int minutes = std::abs(later);
  // The example: a birth at 12:00 on the clocks of the place.
  const int example = 12 * 60 + later;
  const QString example_time = QStringLiteral("%1:%2").arg(example / 60, 2, 10, QLatin1Char('0'))
                                   .arg(example % 60, 2, 10, QLatin1Char('0'));
  return Zone_Missed_Text(place) + QStringLiteral("Чтобы момент рождения был верным, введите время рождения на ") +
         QString::number(minutes) + u' ' + Minutes_Word(minutes) +
         (later > 0 ? QStringLiteral(" позже") : QStringLiteral(" раньше")) +
         QStringLiteral(", чем показывали часы (например, ") + example_time + QStringLiteral(" вместо 12:00). ");
}

QString Zone_Correction_Text(const TAtlasPlace& place, const std::string& date_text, const std::string& time_text) {
  std::string date = date_text, time = time_text;
  if (!Move_Birth_Moment(date, time, Birth_Time_Correction_Minutes(place))) return Zone_Correction_Text(place);
  // The date is named where the move crosses midnight.
  const QString written =
      date == date_text
          ? QStringLiteral("Поэтому вместо введенного времени рождения ") + Clock_Words(time_text) +
                QStringLiteral(" будет записано время ") + Clock_Words(time)
          : QStringLiteral("Поэтому вместо введенных даты и времени рождения ") + To_QString(date_text) + u' ' +
                Clock_Words(time_text) + QStringLiteral(" будет записано ") + To_QString(date) + u' ' +
                Clock_Words(time);
  return Zone_Missed_Text(place) + written + QStringLiteral(" при поясе ") + Zone_Words(place) +
         QStringLiteral(" час., чтобы момент рождения был верным. Если изменить пояс кнопками около поля, будет "
                        "записано время, как оно введено. ");
}

bool Move_Birth_Moment(std::string& date_text, std::string& time_text, int minutes) {
  const QDate date = QDate::fromString(To_QString(date_text), QStringLiteral("dd.MM.yyyy"));
  const QTime time = QTime::fromString(To_QString(time_text), QStringLiteral("HH:mm:ss"));
  if (!date.isValid() || !time.isValid()) return false;
  constexpr int kDay = 24 * 60 * 60;
  const long long seconds = time.msecsSinceStartOfDay() / 1000 + 60LL * minutes;
  const long long days = seconds >= 0 ? seconds / kDay : -((-seconds + kDay - 1) / kDay);
  const QDate moved = date.addDays(days);
  const QTime clock = QTime(0, 0).addSecs(static_cast<int>(seconds - days * kDay));
  date_text = moved.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
  time_text = clock.toString(QStringLiteral("HH:mm:ss")).toStdString();
  return true;
}

TInput2Form::TInput2Form(QWidget* parent) : QDialog(parent) {
  Set_Dialog_Frame(this);
  Set_Background(this, QColor(228, 241, 231));
  Set_Arial_Font(this);
  setWindowTitle(QStringLiteral("   Выбор  региона,  страны  и  города "));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* region_column = new QVBoxLayout;
  for (int r = 1; r <= kRegionCount; ++r) {
    auto* b = new QPushButton(QString::fromUtf8(kRegionCaptions[r]), this);
    b->setAutoDefault(false);
    b->setMinimumWidth(120);
    regions_[static_cast<std::size_t>(r)] = b;
    region_column->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, r] { Region_Click(r); });
  }
  region_column->addStretch();
  top->addLayout(region_column);

  auto* country_column = new QVBoxLayout;
  country_column->addWidget(new QLabel(QStringLiteral("Страна"), this));
  countries_ = new TNameList(this);
  country_column->addWidget(countries_);
  top->addLayout(country_column, 1);

  auto* city_column = new QVBoxLayout;
  city_column->addWidget(new QLabel(QStringLiteral("Город"), this));
  cities_ = new TNameList(this);
  city_column->addWidget(cities_);
  top->addLayout(city_column, 1);
  layout->addLayout(top, 1);

  auto* zone_row = new QHBoxLayout;
  zone_row->addWidget(new QLabel(QStringLiteral(" Разница с Гринвичем (без летнего времени) "), this));
  zone_ = new QLineEdit(this);
  zone_->setReadOnly(true);
  zone_->setMaxLength(5);
  zone_->setFixedWidth(60);
  zone_row->addWidget(zone_);
  auto* arrows = new QVBoxLayout;
  arrows->setSpacing(0);
  up_ = new QToolButton(this);
  up_->setArrowType(Qt::UpArrow);
  down_ = new QToolButton(this);
  down_->setArrowType(Qt::DownArrow);
  up_->setFixedSize(22, 14);
  down_->setFixedSize(22, 14);
  arrows->addWidget(up_);
  arrows->addWidget(down_);
  zone_row->addLayout(arrows);
  zone_row->addWidget(new QLabel(QStringLiteral("час."), this));
  zone_row->addStretch();
  layout->addLayout(zone_row);
  auto* hint = new QLabel(QStringLiteral(" Вы можете откорректировать эту разницу в соответствии со своими представлениями"),
                          this);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  layout->addWidget(new QLabel(QStringLiteral("(Щелкните на кнопочках около времени)"), this));

  auto* buttons = new QHBoxLayout;
  continue_ = new QPushButton(QStringLiteral(" Продолжить"), this);
  cancel_ = new QPushButton(QStringLiteral("  Отменить"), this);
  add_city_ = new QPushButton(QStringLiteral("Добавить город"), this);
  help_ = new QPushButton(QStringLiteral("   &Помощь"), this);
  continue_->setDefault(true);
  for (QPushButton* b : {continue_, cancel_, add_city_, help_}) {
    b->setMinimumWidth(110);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);

  // A country's cities are read, and a city is looked up, once the typing
  // pauses on it or once the click has selected it: one click, one lookup
  // (and at most one message, shown over the city clicked).
  countries_->Set_Choice_Handler([this] { Country_Click(); });
  // The cities of the country left go as soon as another one is highlighted,
  // as the country's click clears them first: while a typed country waits
  // for the typing to pause, no city of the one before can be taken.
  countries_->Set_Move_Handler([this] { Leave_Country(); });
  cities_->Set_Choice_Handler([this] { City_Click(); });
  connect(up_, &QToolButton::clicked, this, [this] { Zone_Up_Click(); });
  connect(down_, &QToolButton::clicked, this, [this] { Zone_Down_Click(); });
  connect(continue_, &QPushButton::clicked, this, [this] { Continue_Click(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel_Click(); });
  connect(add_city_, &QPushButton::clicked, this, [this] { Add_City_Click(); });
  connect(help_, &QPushButton::clicked, this, [this] { Help_Click(); });

  Fit_And_Center(this, 760, 540);
}

TInput3KForm* TInput2Form::Add_City_Form() {
  if (!add_city_form_)
    add_city_form_ = new TInput3KForm([this] { return TCityCountry{country_, country_occurrence_}; },
                                      [this] { Country_Click(); }, this);
  return add_city_form_;
}

void TInput2Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

// A country or city still waiting for the typing to pause is taken before
// another control of the window acts.
void TInput2Form::Finish_Waiting_Choices() {
  countries_->Finish_Choice();
  cities_->Finish_Choice();
}

int TInput2Form::Birth_Time_Move_Minutes() const {
  if (!moves_birth_time_ || !city_taken_) return 0;
  return Mainvar7().Person_1.ZoneText == filled_zone_text_ ? filled_move_minutes_ : 0;
}

void TInput2Form::FormActivate() {
  TMainvar7& g = Mainvar7();
  Read_Shell_Folder_Paths(g);
  countries_loaded_ = cities_loaded_ = city_taken_ = false;
  g.Region_Number = 0;
  g.Place_Accepted = 0;
  Clear_List(countries_);
  Clear_List(cities_);
  filled_zone_text_.clear();
  filled_move_minutes_ = 0;
  country_.clear();
  country_occurrence_ = 0;
  atlas_ = {};
  saved_place_name_ = g.Person_1.PlaceName;
  saved_coords_ = g.Person_1.Coords;
  saved_zone_text_ = g.Person_1.ZoneText;
  saved_zone_hours_ = g.Person_1.ZoneHours;
}

void TInput2Form::Region_Click(int region) {
  if (region < 1 || region > kRegionCount) return;
  TMainvar7& g = Mainvar7();
  g.Region_Number = region;
  Clear_List(countries_);
  Clear_List(cities_);
  country_.clear();
  country_occurrence_ = 0;
  // The countries-loaded flag changes only once a file is read: a region whose
  // atlas cannot be opened leaves it, so a city taken earlier in this opening
  // still counts.
  g.Atlas_File = Join_Path(g.Sys_Dir, Atlas_File_Names[static_cast<std::size_t>(region)]);
  std::string error;
  if (!Load_Atlas(g.Atlas_File, atlas_, &error, region)) {
    atlas_ = {};
    Show_Error(QStringLiteral(" Не удается открыть атлас городов ") + To_QString(g.Atlas_File) + u' ');
    return;
  }
  Fill_Sorted(countries_, Atlas_Countries(atlas_));
  countries_loaded_ = true;
  if (!atlas_.skipped_notes.empty()) Report_Skipped_Lines();
}

void TInput2Form::Leave_Country() {
  cities_loaded_ = false;
  Clear_List(cities_);
  country_.clear();
  country_occurrence_ = 0;
}

void TInput2Form::Country_Click() {
  // A choice of the list still waiting is this one.
  countries_->Choice_Timer()->stop();
  if (!countries_loaded_) return;
  QListWidgetItem* item = countries_->currentItem();
  if (!item) return;
  Leave_Country();
  country_ = item->data(Qt::UserRole).toString().toStdString();
  country_occurrence_ = item->data(kOccurrenceRole).toInt();
  // The file is read again: a city may have been added to it.
  std::string error;
  TAtlas atlas;
  if (!Load_Atlas(Mainvar7().Atlas_File, atlas, &error, Mainvar7().Region_Number)) {
    Show_Error(QStringLiteral(" Не удается открыть атлас городов ") + To_QString(Mainvar7().Atlas_File) + u' ');
    return;
  }
  atlas_ = std::move(atlas);
  Fill_Sorted(cities_, Atlas_Cities(atlas_, country_, country_occurrence_));
  cities_loaded_ = true;
}

void TInput2Form::City_Click() {
  cities_->Choice_Timer()->stop();
  if (!cities_loaded_) return;
  QListWidgetItem* item = cities_->currentItem();
  if (!item) return;
  TMainvar7& g = Mainvar7();
  TAtlasPlace place;
  std::string error;
  const TPlaceLookup found = Lookup_Atlas_Place(atlas_, g.Region_Number, country_,
                                                item->data(Qt::UserRole).toString().toStdString(),
                                                g.Person_1.DateText, place, &error, country_occurrence_);
  switch (found) {
    case TPlaceLookup::Found:
      break;
    case TPlaceLookup::Russia_Before_1991:
      // Nothing of this city is taken; an earlier choice stays as it was.
      Show_Message(QStringLiteral("  Для дат рождения ранее 31 марта 1991 года выберите регион СНГ  "));
      return;
    default:
      Show_Error(u' ' + To_QString(error) + u' ');
      return;
  }
  g.Person_1.PlaceName = place.place_name;
  g.Person_1.Coords = place.coords;
  g.Person_1.ZoneHours = place.zone_hours;
  g.Person_1.ZoneText = place.zone_text;
  zone_->setText(To_QString(place.zone_text));
  city_taken_ = true;
  g.Place_Accepted = 1;
  const int later_minutes = Birth_Time_Correction_Minutes(place);
  const bool told = std::abs(later_minutes) > kZoneMissTolerance;
  std::string date = g.Person_1.DateText, time = g.Person_1.TimeText;
  const bool moved = told && moves_birth_time_ && Move_Birth_Moment(date, time, later_minutes);
  filled_zone_text_ = place.zone_text;
  filled_move_minutes_ = moved ? later_minutes : 0;
  if (!told) return;
  Show_Info(moved ? Zone_Correction_Text(place, g.Person_1.DateText, g.Person_1.TimeText)
                  : Zone_Correction_Text(place));
}

void TInput2Form::Report_Skipped_Lines() {
  // One message for the whole file, however many lines it leaves out.
  constexpr std::size_t kShown = 15;
  const auto& notes = atlas_.skipped_notes;
  QString text = QStringLiteral(" В атласе городов ") + To_QString(Resolve_Path(Mainvar7().Atlas_File)) +
                 QStringLiteral(" пропущены строки, которые не читаются: ");
  for (std::size_t i = 0; i < notes.size() && i < kShown; ++i) text += u'\n' + To_QString(notes[i]);
  if (notes.size() > kShown) {
    text += QStringLiteral("\n... и еще ") + QString::number(notes.size() - kShown);
  }
  Show_Warning(text);
}

void TInput2Form::Step_Zone(double delta) {
  // The step is meant for the zone of the city typed.
  Finish_Waiting_Choices();
  TInData& person = Mainvar7().Person_1;
  const double hours = person.ZoneHours + delta;
  bool exact = false;
  const std::string text = Zone_Text_For(hours, &exact);
  if (!exact) {
    // The zone columns hold four characters; a value they cannot hold would
    // make the text and the number disagree.
    Show_Warning(QStringLiteral(" Разница с Гринвичем ") + QString::number(hours, 'f', 2) +
                 QStringLiteral(" час. не помещается в поле пояса (четыре знака) "));
    return;
  }
  person.ZoneHours = hours;
  person.ZoneText = text;
  zone_->setText(To_QString(text));
}

void TInput2Form::Zone_Up_Click() { Step_Zone(0.5); }
void TInput2Form::Zone_Down_Click() { Step_Zone(-0.5); }

void TInput2Form::Restore_Person() {
  TInData& person = Mainvar7().Person_1;
  person.PlaceName = saved_place_name_;
  person.Coords = saved_coords_;
  person.ZoneText = saved_zone_text_;
  person.ZoneHours = saved_zone_hours_;
}

void TInput2Form::Continue_Click() {
  Finish_Waiting_Choices();
  TMainvar7& g = Mainvar7();
  if (!countries_loaded_ || !cities_loaded_ || !city_taken_) {
    // The window stays open so that a city can still be chosen; leaving it
    // is "  Отменить".
    Show_Message(QStringLiteral("   Не выбран город!   "));
    g.Place_Accepted = 0;
    return;
  }
  QDialog::done(QDialog::Accepted);
}

void TInput2Form::Cancel_Click() {
  countries_->Drop_Choice();
  cities_->Drop_Choice();
  TMainvar7& g = Mainvar7();
  g.Place_Accepted = 0;
  g.Archive_Chosen = 0;
  Restore_Person();
  QDialog::done(QDialog::Rejected);
}

void TInput2Form::reject() { Cancel_Click(); }

void TInput2Form::Add_City_Click() {
  Finish_Waiting_Choices();
  if (countries_loaded_ && cities_loaded_ && !country_.empty()) {
    Add_City_Form()->exec();
  } else {
    Show_Info(QStringLiteral("   Не выбран континент и страна  "));
  }
}

void TInput2Form::Help_Click() { Show_Help_Topic(120); }

bool TInput2Form::Choose_Country(const QString& name) { return Choose_In(countries_, name); }
bool TInput2Form::Choose_City(const QString& name) { return Choose_In(cities_, name); }

bool Choose_Place_On_Copy(TInData& record, QWidget* parent) {
  TMainvar7& g = Mainvar7();
  const TInData saved_person = g.Person_1;
  const auto saved_chosen = g.Archive_Chosen;
  const auto saved_accepted = g.Place_Accepted;
  g.Person_1 = record;
  g.Place_Accepted = 0;
  TInput2Form form(parent);
  form.exec();
  const bool accepted = g.Place_Accepted == 1;
  if (accepted) record = g.Person_1;
  g.Person_1 = saved_person;
  g.Archive_Chosen = saved_chosen;
  g.Place_Accepted = saved_accepted;
  return accepted;
}
