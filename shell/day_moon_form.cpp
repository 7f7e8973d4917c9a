/*
 * Shows the lunar days of a chosen year at a chosen place, and the text for each day. The calls
 * must come in order. Place_Click builds the year's lunation table, saves it to Texts\F_LunDay.tmp
 * and shows it. Lunation_Click turns one lunar month of that table into days_ and lists them.
 * Day_Click shows one day's start and end times, joined with that day's text from DayMoon.doc.
 * Each showing resets the window through FormActivate, so a place has to be chosen again before
 * any month can be listed.
 */
#include "day_moon_form.h"

#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "files.h"
#include "glyph_font.h"
#include "keyed_text.h"
#include "message_box.h"
#include "place_form.h"
#include "text_codec.h"
#include "time_angles.h"
#include "tool_fields.h"
#include "window_size.h"
#include "qt_text.h"

namespace {

// Lunar days begin at whole minutes; the guard keeps a minute from reading
// as the 59th second of the one before.
constexpr double kMinuteGuard = 1e-6;

// Formats a day number as "date  time". The guard lifts a value lying a hair below a whole minute
// over that minute before it is split into date and time.
std::string Date_Time_Text(double x) {
  std::string date, time;
  Day_To_Date_Text(x + kMinuteGuard, date, time);
  return date + "  " + time;
}

}  // namespace

// Button n gets group id n, so idClicked passes the month number. The buttons fill columns of
// seven: button 9 goes to row (9-1)%7 = 1, column (9-1)/7 = 1.
TDayMoonForm::TDayMoonForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("   Лунные дни"));
  setModal(true);
  Set_Arial_Font(this);

  year_ = Make_Year_Field(this);
  place_button_ = new QPushButton(QStringLiteral("Выбор места"), this);
  auto* months = new QGroupBox(QStringLiteral("  Лунный месяц  "), this);
  auto* grid = new QGridLayout(months);
  lunation_group_ = new QButtonGroup(this);
  for (int n = 1; n <= kLunationsListed; ++n) {
    auto* b = new QRadioButton(QStringLiteral("  %1").arg(n, 2, 10, QLatin1Char('0')), months);
    lunation_group_->addButton(b, n);
    grid->addWidget(b, (n - 1) % 7, (n - 1) / 7);
  }
  auto* heading = new QLabel(QStringLiteral("  День            Дата"), this);
  list_ = new QListWidget(this);
  memo_ = new QPlainTextEdit(this);
  memo_->setReadOnly(true);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setFont(Courier_Font(16));
  auto* help = new QPushButton(QStringLiteral("Помощь"), this);
  auto* close = new QPushButton(QStringLiteral(" Выход"), this);

  auto* left = new QVBoxLayout;
  auto* year_row = new QHBoxLayout;
  year_row->addWidget(new QLabel(QStringLiteral("Год"), this));
  year_row->addWidget(year_);
  left->addLayout(year_row);
  left->addWidget(place_button_);
  left->addWidget(months);
  left->addWidget(heading);
  left->addWidget(list_, 1);
  left->addWidget(help);
  left->addWidget(close);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addWidget(memo_, 1);
  list_->setMinimumWidth(190);

  connect(place_button_, &QPushButton::clicked, this, [this] { Place_Click(); });
  connect(lunation_group_, &QButtonGroup::idClicked, this, [this](int id) { Lunation_Click(id); });
  // The row is turned into a day number by adding one, so the first row is day 1. With no current
  // row, currentRow gives -1, which becomes 0, and Day_Click rejects 0.
  connect(list_, &QListWidget::itemClicked, this, [this] { Day_Click(list_->currentRow() + 1); });
  connect(help, &QPushButton::clicked, this, [this] { Help_Click(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  // Place_Click calls this with a TInData that it has already prepared, and ignores the returned
  // value.
  Run_Place_Choice = [this](TInData& place) { return Choose_Place_On_Copy(place, this); };
  Size_By_Screen(this);
}

QRadioButton* TDayMoonForm::Lunation_Button(int n) const {
  return qobject_cast<QRadioButton*>(lunation_group_->button(n));
}

// Runs after the base handler, so every showing starts from an empty state.
void TDayMoonForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

// An exclusive group will not let its checked button be unchecked, so exclusivity is switched off
// while all the buttons are cleared.
void TDayMoonForm::FormActivate() {
  year_->setValue(QDate::currentDate().year());
  lunation_group_->setExclusive(false);
  for (QAbstractButton* b : lunation_group_->buttons()) b->setChecked(false);
  lunation_group_->setExclusive(true);
  place_chosen_ = false;
  lunation_ = 0;
  days_ = {};
  list_->clear();
  memo_->clear();
}

std::string TDayMoonForm::Texts_Path(const char* name) const {
  return Join_Path(Join_Path(Mainvar7().Main_Dir, "Texts"), name);
}

// An unreadable year ends the call with no change. The first choice starts from the shell's
// Person_1; later choices start from the last place chosen.
void TDayMoonForm::Place_Click() {
  int year = 0;
  if (!Year_From_Field(year_, year)) return;
  // The place is chosen for the moment of the year shown, so the zone is that
  // of the year; the shell's own person is not touched.
  TInData place = place_.PlaceName.empty() ? Mainvar7().Person_1 : place_;
  place.DateText = "01.07." + Four_Digit_Year(year);
  // Whatever the user did there, the table is built: at the place chosen,
  // or at the place the window held when the choice was cancelled.
  Run_Place_Choice(place);
  place_ = place;
  place_chosen_ = true;
  table_year_ = year;
  // A new table makes the month and days shown from the old one invalid, so they are dropped.
  lunation_ = 0;
  days_ = {};
  list_->clear();
  lunations_ = Build_Lunation_Table(year);
  lunation_text_ = Lunation_Table_Text(lunations_);
  setWindowTitle(QStringLiteral("   Лунные дни на ") + QString::number(year) + QStringLiteral("г.   ") +
                 To_QString(place_.PlaceName));
  // The table is also kept in Texts\F_LunDay.tmp, as the other lunar-day files.
  Make_Folders(Join_Path(Mainvar7().Main_Dir, "Texts"));
  std::string bytes, error;
  Utf8_To_Cp1251(lunation_text_, bytes);
  // A failed write is only reported; the table is still built and shown.
  if (!Write_File_Atomic(Texts_Path("F_LunDay.tmp"), bytes, &error))
    Show_Error(QStringLiteral(" Не удается записать файл ") + To_QString(Texts_Path("F_LunDay.tmp")) + u' ');
  Show_Lunation_Table();
}

void TDayMoonForm::Show_Lunation_Table() {
  memo_->setPlainText(To_QString(lunation_text_));
}

// Clicks made before any place is chosen leave no button checked. The check on the button covers a
// direct call, where no click has checked it.
void TDayMoonForm::Lunation_Click(int n) {
  if (!place_chosen_) {
    Show_Message(QStringLiteral("   Не выбрано место (город)   "));
    lunation_group_->setExclusive(false);
    for (QAbstractButton* b : lunation_group_->buttons()) b->setChecked(false);
    lunation_group_->setExclusive(true);
    return;
  }
  if (n < 1 || n > kLunationsListed) return;
  if (Lunation_Button(n) && !Lunation_Button(n)->isChecked()) Lunation_Button(n)->setChecked(true);
  lunation_ = n;
  list_->clear();
  Show_Lunation_Table();
  // The title names the year of the table shown.
  setWindowTitle(QStringLiteral("   Лунные дни на ") + QString::number(n) + QStringLiteral(" лунный месяц  ") +
                 QString::number(table_year_) + QStringLiteral("г.   ") + To_QString(place_.PlaceName));
  double longitude = 0, latitude = 0;
  std::string error;
  // Coordinates that cannot be read empty days_, so Day_Click then rejects every day.
  if (!Parse_Place_Text(place_.Coords, longitude, latitude, &error)) {
    Show_Error(u' ' + To_QString(error) + u' ');
    days_ = {};
    return;
  }
  // Month n runs from new moon n-1 to new moon n. For example, month 3 uses table entries 2 and 3.
  days_ = Build_Lunar_Days(lunations_.New_Moon_Table[static_cast<std::size_t>(n - 1)],
                           lunations_.New_Moon_Table[static_cast<std::size_t>(n)], longitude, latitude,
                           place_.ZoneHours);
  for (int j = 1; j <= days_.Count; ++j) {
    std::string date, time;
    Day_To_Date_Text(days_.Entries[static_cast<std::size_t>(j - 1)].Start + kMinuteGuard, date, time);
    // Numbers below 10 get one more space, so the dates line up: "  9   " and " 10   " are both
    // six characters wide.
    list_->addItem((j < 10 ? QStringLiteral("  ") : QStringLiteral(" ")) + QString::number(j) +
                   QStringLiteral("   ") + To_QString(date));
  }
}

// The end of day n is the start of entry n. Because n is at most Count, Entries must hold Count+1
// entries.
void TDayMoonForm::Day_Click(int n) {
  if (n < 1 || n > days_.Count) return;
  const TLunarDayEntry& begin = days_.Entries[static_cast<std::size_t>(n - 1)];
  const TLunarDayEntry& end = days_.Entries[static_cast<std::size_t>(n)];
  const std::string doc = Join_Path(Mainvar7().Main_Dir, "T_DayMoon\\DayMoon.doc");
  // A missing or unreadable text file: the message, and the page stays.
  std::vector<std::string> probe;
  // The lines that are read are not used. The read only makes sure the file can be opened before
  // anything is written.
  if (!Read_Text_Lines(doc, QStringLiteral("текстов лунных дней"), probe)) return;

  std::string page = "\r\n";
  page += " Начало лунного дня    " + Date_Time_Text(begin.Start) + " GMT\r\n";
  page += std::string(23, ' ') + Date_Time_Text(begin.LocalStart) + " местного времени\r\n\r\n";
  page += " Конец лунного дня     " + Date_Time_Text(end.Start) + " GMT\r\n";
  page += std::string(23, ' ') + Date_Time_Text(end.LocalStart) + " местного времени\r\n\r\n";

  Make_Folders(Join_Path(Mainvar7().Main_Dir, "Texts"));
  const std::string day_text = Texts_Path("TmpFile2.tmp");
  std::string error;
  // The file is emptied first, so an empty body afterwards means no record was written for day n.
  if (!Write_File_Atomic(day_text, "", &error)) {
    Show_Error(QStringLiteral(" Не удается записать файл ") + To_QString(day_text) + u' ');
    return;
  }
  // A text of a single line is shown too: the window shows what the file holds.
  if (!Append_Written_Text_Record(doc, day_text, {0, n, 0, 0, 0, 0, 0})) return;
  std::string body;
  Read_File_Bytes(day_text, body);
  if (body.empty()) {
    page += " Текст для " + std::to_string(n) + "-го лунного дня еще не написан.\r\n";
  } else if (!Convert_Line_Ends(Mainvar7().Main_Dir, day_text) || !Read_File_Bytes(day_text, body)) {
    return;
  }
  std::string page_bytes;
  // Only the heading is converted to cp1251; the body is appended as the bytes of the file. The
  // whole page is then converted back for display, with CRLF turned into LF.
  Utf8_To_Cp1251(page, page_bytes);
  page_bytes += body;
  if (!Write_File_Atomic(Texts_Path("TmpFile1.tmp"), page_bytes, &error))
    Show_Error(QStringLiteral(" Не удается записать файл ") + To_QString(Texts_Path("TmpFile1.tmp")) + u' ');
  memo_->setPlainText(To_QString(Cp1251_To_Utf8(page_bytes)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TDayMoonForm::Help_Click() { Show_Help_Topic(760); }
