#include "person_entry_form.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "files.h"
#include "glyph_font.h"
#include "mainvar7.h"
#include "message_box.h"
#include "person_line.h"
#include "place_form.h"
#include "process.h"
#include "text_memo.h"
#include "time_angles.h"

namespace {

QSpinBox* Number_Field(QWidget* parent, int min, int max) {
  auto* box = new QSpinBox(parent);
  box->setRange(min, max);
  box->setMinimumWidth(64);
  return box;
}

QString Date_Text(int day, int month, int year) {
  return QString::fromStdString(Two_Digits(day) + "." + Two_Digits(month) + "." + Four_Digit_Year(year));
}

}  // namespace

TInput1Form::TInput1Form(TInput2Form* place_form, QWidget* parent) : QDialog(parent), place_form_(place_form) {
  if (!place_form_) place_form_ = new TInput2Form(this);
  // The time typed here is written after the place is chosen: the place
  // window may move it where the zone field cannot hold the offset of the day.
  place_form_->Set_Moves_Birth_Time(true);
  Set_Dialog_Frame(this);
  Set_Background(this, QColor(228, 241, 231));
  Set_Arial_Font(this);
  setWindowTitle(QStringLiteral("   Ввод данных"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;

  left->addWidget(new QLabel(QStringLiteral("Имя, название"), this));
  name_ = new QLineEdit(this);
  name_->setMaxLength(35);
  left->addWidget(name_);

  auto* numbers = new QGridLayout;
  day_ = Number_Field(this, 1, 31);
  month_ = Number_Field(this, 1, 12);
  // The year field takes any four digits, so that a year outside the
  // range is refused with a word instead of silently going back to the
  // previous one.
  year_ = Number_Field(this, 0, 9999);
  hour_ = Number_Field(this, 0, 23);
  minute_ = Number_Field(this, 0, 59);
  second_ = Number_Field(this, 0, 59);
  const std::pair<const char*, QSpinBox*> fields[] = {{"День", day_},  {"Месяц", month_}, {"Год", year_},
                                                      {"Час", hour_},  {"Мин.", minute_}, {"Сек.", second_}};
  for (int k = 0; k < 6; ++k) {
    const int row = (k / 3) * 2;
    numbers->addWidget(new QLabel(QString::fromUtf8(fields[k].first), this), row, k % 3);
    numbers->addWidget(fields[k].second, row + 1, k % 3);
  }
  left->addLayout(numbers);

  auto* choices = new QHBoxLayout;
  auto* season = new QGroupBox(this);
  auto* season_layout = new QVBoxLayout(season);
  winter_ = new QRadioButton(QStringLiteral("  Зимнее время"), season);
  summer_ = new QRadioButton(QStringLiteral("  Летнее время"), season);
  season_layout->addWidget(winter_);
  season_layout->addWidget(summer_);
  winter_->setChecked(true);
  auto* sex = new QGroupBox(this);
  auto* sex_layout = new QVBoxLayout(sex);
  male_ = new QRadioButton(QStringLiteral("  Мужчина"), sex);
  female_ = new QRadioButton(QStringLiteral("  Женщина"), sex);
  sex_layout->addWidget(male_);
  sex_layout->addWidget(female_);
  male_->setChecked(true);
  choices->addWidget(season);
  choices->addWidget(sex);
  left->addLayout(choices);

  left->addWidget(new QLabel(QStringLiteral("Памятная запись о клиенте"), this));
  note_ = new TTextMemo(this);
  note_->setMaximumHeight(80);
  left->addWidget(note_);
  left->addStretch();

  auto* hint = new QVBoxLayout;
  hint->setSpacing(0);
  hint->addWidget(new QLabel(QStringLiteral("Для перехода между пунктами нажмите <Tab>"), this));
  hint->addWidget(new QLabel(QStringLiteral("или укажите нужный пункт ") + QStringLiteral("\"мышкой\""), this));
  left->addLayout(hint);
  columns->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  auto* notes_caption = new QVBoxLayout;
  notes_caption->setSpacing(0);
  notes_caption->addWidget(new QLabel(QStringLiteral("Справочные данные о переходе "), this));
  notes_caption->addWidget(new QLabel(QStringLiteral(" на зимнее/летнее время "), this));
  right->addLayout(notes_caption);
  season_notes_ = new QPushButton(QStringLiteral(" Зимнее/летнее"), this);
  calendar_button_ = new QPushButton(QStringLiteral(" Календарь"), this);
  season_notes_->setAutoDefault(false);
  calendar_button_->setAutoDefault(false);
  right->addWidget(season_notes_);
  right->addWidget(calendar_button_);
  calendar_ = new QCalendarWidget(this);
  calendar_->setGridVisible(true);
  calendar_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
  calendar_->setFirstDayOfWeek(Qt::Monday);
  right->addWidget(calendar_);
  right->addStretch();
  columns->addLayout(right);
  layout->addLayout(columns, 1);

  auto* buttons = new QHBoxLayout;
  continue_ = new QPushButton(QStringLiteral("Продолжить"), this);
  cancel_ = new QPushButton(QStringLiteral("   Отменить"), this);
  help_ = new QPushButton(QStringLiteral("   Помощь"), this);
  continue_->setDefault(true);
  for (QPushButton* b : {continue_, cancel_, help_}) {
    b->setMinimumWidth(110);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);

  setTabOrder(name_, day_);
  setTabOrder(day_, month_);
  setTabOrder(month_, year_);
  setTabOrder(year_, hour_);
  setTabOrder(hour_, minute_);
  setTabOrder(minute_, second_);
  setTabOrder(second_, winter_);
  setTabOrder(winter_, male_);
  setTabOrder(male_, note_);
  setTabOrder(note_, continue_);
  note_->setTabChangesFocus(true);

  connect(note_, &QPlainTextEdit::textChanged, this, [this] { Limit_Note(); });
  connect(continue_, &QPushButton::clicked, this, [this] { Continue_Click(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Cancel_Click(); });
  connect(help_, &QPushButton::clicked, this, [this] { Help_Click(); });
  connect(calendar_button_, &QPushButton::clicked, this, [this] { Calendar_Click(); });
  connect(season_notes_, &QPushButton::clicked, this, [this] { Season_Notes_Click(); });

  Fit_And_Center(this, 720, 500);
}

void TInput1Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TInput1Form::FormActivate() {
  // Name, note, date and time afresh; the second, the time kind and the sex
  // as left by the previous entry.
  name_->clear();
  const QDateTime now = QDateTime::currentDateTime();
  day_->setValue(now.date().day());
  month_->setValue(now.date().month());
  year_->setValue(now.date().year());
  hour_->setValue(now.time().hour());
  minute_->setValue(now.time().minute());
  note_->clear();
  name_->setFocus();
}

void TInput1Form::Limit_Note() {
  const QString text = note_->Text();
  if (text.size() <= kNoteLimit) return;
  const QSignalBlocker block(note_);
  note_->setPlainText(text.left(kNoteLimit));
  note_->moveCursor(QTextCursor::End);
}

void TInput1Form::Continue_Click() {
  TMainvar7& g = Mainvar7();
  if (name_->text().trimmed().isEmpty()) {
    // A nameless person could never be told apart in the archive.
    Show_Error(QStringLiteral(" Не введено поле \"Имя, название\". Данные не записаны. "));
    name_->setFocus();
    return;
  }
  const int day = day_->value(), month = month_->value(), year = year_->value();
  if (year < kFirstYear || year > kLastYear) {
    Show_Error(QStringLiteral(" Поле \"Год\": допустимы годы от %1 до %2. Данные не записаны. ")
                   .arg(kFirstYear)
                   .arg(kLastYear));
    year_->setFocus();
    year_->selectAll();
    return;
  }
  if (!QDate(year, month, day).isValid()) {
    // Nothing is stored for a date the calendar does not have.
    Show_Error(QStringLiteral(" Такой даты нет: ") + Date_Text(day, month, year) + u' ');
    day_->setFocus();
    return;
  }

  TInData entry;
  entry.PersonName = name_->text().trimmed().toStdString();
  entry.DateText = Date_Text(day, month, year).toStdString();
  entry.TimeText = Two_Digits(hour_->value()) + ":" + Two_Digits(minute_->value()) + ":" +
                   Two_Digits(second_->value());
  entry.SeasonFlag = std::string(summer_->isChecked() ? kSummerFlag : kStandardFlag);
  entry.Sex = female_->isChecked() ? "F" : "M";
  QString note = note_->Text();
  for (QChar& c : note) {
    if (c == u'\r' || c == u'\n' || c == QChar(12) || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
      c = u' ';
  }
  entry.Note = note.trimmed().toStdString();

  // Name and note must go into the file as they are, before the place is
  // asked for.
  std::string line, error;
  if (!Make_Person_Line(entry, false, line, &error)) {
    Show_Error(u' ' + QString::fromStdString(error) + u' ');
    return;
  }

  const TInData saved = g.Person_1;
  g.Person_1.DateText = entry.DateText;
  g.Person_1.TimeText = entry.TimeText;
  place_form_->exec();

  if (g.Place_Accepted == 1) {
    // The zone field holds the zone nearest to the offset of the day: the
    // local time moves by the difference, so that the moment stays right.
    if (const int minutes = place_form_->Birth_Time_Move_Minutes(); minutes != 0)
      Move_Birth_Moment(entry.DateText, entry.TimeText, minutes);
    entry.PlaceName = g.Person_1.PlaceName;
    entry.ZoneText = g.Person_1.ZoneText;
    entry.Coords = g.Person_1.Coords;
    const std::string path = Join_Path(g.Sys_Dir, "InputData.dat");
    if (!Make_Person_Line(entry, false, line, &error) || !Write_File_Atomic(path, line + "\r\n", &error)) {
      g.Person_1 = saved;
      g.Archive_Chosen = 0;
      Show_Error(QStringLiteral(" Данные не записаны в ") + QString::fromStdString(path) + QStringLiteral(" \n") +
                 QString::fromStdString(error));
      return;
    }
    g.Person_1.DateText = entry.DateText;
    g.Person_1.TimeText = entry.TimeText;
    g.Archive_Chosen = 1;
    note_->clear();
    QDialog::done(QDialog::Accepted);
    return;
  }
  // The place choice was cancelled: nothing is written and the person's
  // date, time and place are as they were. No entry was accepted, so no
  // person counts as chosen either (else the caller would take the
  // InputData.dat of an earlier entry for this one). The window stays open
  // with everything typed, for another choice of the place or "Отменить".
  g.Person_1 = saved;
  g.Archive_Chosen = 0;
}

void TInput1Form::Cancel_Click() {
  Mainvar7().Archive_Chosen = 0;
  QDialog::done(QDialog::Rejected);
}

void TInput1Form::reject() { Cancel_Click(); }

void TInput1Form::Calendar_Click() {
  const QDate date(year_->value(), month_->value(), day_->value());
  if (!date.isValid()) {
    Show_Error(QStringLiteral(" Такой даты нет: ") + Date_Text(day_->value(), month_->value(), year_->value()) +
               u' ');
    return;
  }
  calendar_->setSelectedDate(date);
}

void TInput1Form::Season_Notes_Click() {
  const std::string path = Join_Path(Mainvar7().Main_Dir, "System\\Times.txt");
  if (!Open_Text_Editor(QString::fromStdString(path))) {
    Show_Error(QStringLiteral("   Невозможно вызвать редактор текста Notepad.exe   "));
  }
}

void TInput1Form::Help_Click() { Show_Help_Topic(100); }
