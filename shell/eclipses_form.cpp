#include "eclipses_form.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "lunar_astronomy.h"
#include "message_box.h"
#include "time_angles.h"
#include "tool_fields.h"
#include "window_size.h"

namespace {

const char* const kSignGenitives[12] = {"Овна     ", "Тельца   ", "Близнецов", "Рака     ",
                                        "Льва     ", "Девы     ", "Весов    ", "Скорпиона",
                                        "Стрельца ", "Козерога ", "Водолея  ", "Рыб      "};

QString Kind_Text(std::uint8_t kind) {
  switch (kind) {
    case kEclipseTotal: return QStringLiteral("полное");
    case kEclipseAnnular: return QStringLiteral("кольцеобразное");
    case kEclipsePartial: return QStringLiteral("частное");
    case kEclipseAnnularTotal: return QStringLiteral("кольцеобр/полное");
    case kEclipsePenumbral: return QStringLiteral("полутеневое");
    default: return QString();
  }
}

}  // namespace

std::string Lon_To_Degree_Sign_Text(double longitude) {
  int d = static_cast<int>(Trunc(longitude));
  const int m = static_cast<int>(Trunc(Frac(longitude) * 60));
  int s = 1;
  while (d > 29 && s < 12) {
    d -= 30;
    ++s;
  }
  return Two_Digits(d) + "°" + Two_Digits(m) + "’" + kSignGenitives[s - 1];
}

TZatmen_Form::TZatmen_Form(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("   Обстоятельства солнечных и лунных затмений"));
  setModal(true);
  Set_Arial_Font(this);
  list_ = new QListWidget(this);
  list_->setFont(Courier_Font(15));
  year_ = Make_Year_Field(this);
  calculate_ = new QPushButton(QStringLiteral("Рассчитать"), this);
  auto* close = new QPushButton(QStringLiteral(" Выход"), this);

  auto* panel = new QVBoxLayout;
  panel->addWidget(new QLabel(QStringLiteral("Выберите нужный год"), this));
  panel->addWidget(new QLabel(QStringLiteral("и щелкните на кнопке"), this));
  panel->addWidget(new QLabel(QStringLiteral("\"Рассчитать\""), this));
  panel->addSpacing(12);
  auto* year_row = new QHBoxLayout;
  year_row->addWidget(new QLabel(QStringLiteral("Год"), this));
  year_row->addWidget(year_);
  panel->addLayout(year_row);
  panel->addWidget(calculate_);
  panel->addStretch(1);
  panel->addWidget(close);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(panel);

  connect(calculate_, &QPushButton::clicked, this, [this] { Calculate_Click(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  Size_By_Screen(this);
}

void TZatmen_Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TZatmen_Form::FormActivate() { year_->setValue(QDate::currentDate().year()); }

void TZatmen_Form::Calculate_Click() {
  int year = 0;
  if (!Year_From_Field(year_, year)) return;
  // The eclipses of the calendar year: from 1 January 0 h UT to the next one.
  TEclipseRecords records;
  std::string error;
  if (!Find_Eclipses(records, Date_To_Day(1, 1, year, 0, 0, 0), Date_To_Day(1, 1, year + 1, 0, 0, 0), &error)) {
    // No eclipse is shown at a position that could not be computed.
    Show_Error(u' ' + QString::fromStdString(error) + u' ');
    return;
  }
  list_->clear();
  for (const char* line : {" ", "                       ОБСТОЯТЕЛЬСТВА ЗАТМЕНИЙ ", " ",
                           " N     Дата     Время GMT  Градус затмения    Тип затмения  ", " "})
    list_->addItem(QString::fromUtf8(line));
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TEclipseRecord& r = records[i];
    if (!r.Present) continue;
    std::string date, time;
    Day_To_Date_Text(r.Time, date, time);
    list_->addItem(QStringLiteral(" ") + QString::number(i + 1) + QStringLiteral("  ") +
                   QString::fromStdString(date) + QStringLiteral("  ") + QString::fromStdString(time) +
                   QStringLiteral("   ") + QString::fromStdString(Lon_To_Degree_Sign_Text(r.Position)) +
                   QStringLiteral("  ") + (r.IsLunar ? QStringLiteral("Лунное") : QStringLiteral("Солнечное")) +
                   u' ' + Kind_Text(r.Kind));
  }
  for (const char* line : {" ", " ", " Примечание: ", " Даты и время затмений приведены по Гринвичскому времени.",
                           " Для перехода к местному времени нужно учесть часовой пояс и, ",
                           " при необходимости, Зимнее/Летнее время.", " "})
    list_->addItem(QString::fromUtf8(line));
}
