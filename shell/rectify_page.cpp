#include "rectify_page.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

#include "glyph_font.h"

#include "print_prims.h"
#include "shown_moment.h"
#include "time_angles.h"

void Print_Rectify_Header(const TInData& person, bool with_seconds) {
  const double w = Printer_Scale().width_cm;
  Print_Text(QStringLiteral("      РЕКТИФИКАЦИЯ ГОРОСКОПА"), QStringLiteral("Arial"), 10, 13, 0, Font_Regular,
             Color_Black, Color_White, TBrushStyle::Clear);
  Print_Line(1, Color_Black, TPenStyle::Solid, 1, 0.45, w - 1, 0.45);
  Print_Line(1, Color_Black, TPenStyle::Solid, 1, 0.5, w - 1, 0.5);
  const TCalendarMoment ut = Day_To_Nearest_Second(person.DayNumber);
  QString line = QString::fromStdString(person.PersonName) + QStringLiteral("     ") +
                 QString::fromStdString(person.DateText) + QStringLiteral("  ") +
                 QString::fromStdString(person.TimeText) + QStringLiteral("   ( ") +
                 QStringLiteral("%1.%2.%3   %4:%5").arg(ut.Day).arg(ut.Month).arg(ut.Year).arg(ut.Hour).arg(ut.Minute);
  if (with_seconds) line += QStringLiteral(":%1").arg(ut.Second);
  line += QStringLiteral("  GMT )     ") + QString::fromStdString(person.PlaceName);
  // A long name with a long place ends inside the paper in a smaller size.
  Print_Header_Line(line, QString(), 0.7, 0, Font_Italic, 0, TBrushStyle::Clear);
  Print_Text(QStringLiteral("Координаты   ") + QString::fromStdString(person.Coords), QStringLiteral("Arial"), 10, 1,
             1.1, Font_Italic, Color_Black, Color_White, TBrushStyle::Clear);
}

TRectifyButtons Add_Rectify_Buttons(QDialog* window, QBoxLayout* layout, const std::array<QString, 4>& captions,
                                    int help_topic) {
  TRectifyButtons b;
  auto* row = new QHBoxLayout;
  QPushButton** fields[4] = {&b.Calculate, &b.Print, &b.Help, &b.Exit};
  for (std::size_t i = 0; i < 4; ++i) {
    *fields[i] = new QPushButton(captions[i], window);
    (*fields[i])->setMinimumWidth(120);
    row->addWidget(*fields[i]);
  }
  b.Calculate->setDefault(true);
  layout->addLayout(row);
  QObject::connect(b.Help, &QPushButton::clicked, window, [help_topic] { Show_Help_Topic(help_topic); });
  QObject::connect(b.Exit, &QPushButton::clicked, window, &QDialog::accept);
  return b;
}
