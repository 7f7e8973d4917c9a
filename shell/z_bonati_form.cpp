/*
 * Dialog that rectifies a birth time from the date of the first marriage by the Hamburg school,
 * and lists Bonatti and Gerich points. Each showing runs FormActivate, which clears all results,
 * fills the date fields with the current date and time and computes the person's chart into
 * Charts[1]; ready_ records whether that chart exists. Calculate copies Person_1 into a marriage
 * record, asks for its place, runs Hamburg_Rectify and shows one or two variants. It then fills
 * both lists from Points_1 through Fill_Bonati_Lists, which alone sets done_. Print is refused
 * until done_ is set, and it prints from the stored result, the stored marriage text and the
 * lists' items.
 */
#include "z_bonati_form.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <QVBoxLayout>

#include "chart.h"
#include "dialog_frame.h"
#include "glyph_font.h"
#include "message_box.h"
#include "numbers.h"
#include "place_form.h"
#include "potencial_ruvu_form.h"
#include "print_prims.h"
#include "rectify_page.h"
#include "time_angles.h"
#include "qt_text.h"

namespace {

// Lon_To_Zodiac_Text fills two strings; only the first is shown.
QString Short_Zodiac(double lon) {
  std::string s, l;
  Lon_To_Zodiac_Text(lon, s, l);
  return To_QString(s);
}

// Printed text is black with a clear brush, so the white background colour paints nothing.
void Text(const QString& s, const QString& font, int size, double x, double y, TFontStyles style = Font_Regular) {
  Print_Text(s, font, size, x, y, style, Color_Black, Color_White, TBrushStyle::Clear);
}

QSpinBox* Spin(QWidget* parent, int lo, int hi) {
  auto* s = new QSpinBox(parent);
  s->setRange(lo, hi);
  return s;
}

}  // namespace

TZ_BonatiForm::TZ_BonatiForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("  Ректификация по Гамбургской школе,  методу Бонати и числу Гериха"));
  setModal(true);
  Set_Arial_Font(this);
  auto* layout = new QVBoxLayout(this);
  person_ = new QLabel(this);
  layout->addWidget(person_);

  auto* input = new QGroupBox(QStringLiteral("Введите дату  ПЕРВОГО  брака"), this);
  auto* grid = new QGridLayout(input);
  day_ = Spin(input, 1, 31);
  month_ = Spin(input, 1, 12);
  // This range is the marriage field's own and differs from kFirstYear..kLastYear of the shared
  // year field.
  year_ = Spin(input, 1600, 2200);
  hour_ = Spin(input, 0, 23);
  minute_ = Spin(input, 0, 59);
  const std::pair<const char*, QSpinBox*> fields[] = {
      {"День", day_}, {"Месяц", month_}, {"Год", year_}, {"Час", hour_}, {"Мин.", minute_}};
  int col = 0;
  // Captions go in row 0 and fields in row 1; after the loop col is 5, so the two radio groups
  // take columns 5 and 6 across both rows.
  for (const auto& [caption, spin] : fields) {
    grid->addWidget(new QLabel(QString::fromUtf8(caption), input), 0, col);
    grid->addWidget(spin, 1, col++);
  }
  auto* season = new QGroupBox(input);
  auto* sl = new QVBoxLayout(season);
  winter_ = new QRadioButton(QStringLiteral("  Зимнее время"), season);
  summer_ = new QRadioButton(QStringLiteral("  Летнее время"), season);
  winter_->setChecked(true);
  sl->addWidget(winter_);
  sl->addWidget(summer_);
  auto* given = new QGroupBox(input);
  auto* gl = new QVBoxLayout(given);
  marriage_ = new QRadioButton(QStringLiteral("  Брак был"), given);
  no_marriage_ = new QRadioButton(QStringLiteral("  Брака не было"), given);
  marriage_->setChecked(true);
  gl->addWidget(marriage_);
  gl->addWidget(no_marriage_);
  grid->addWidget(season, 0, col, 2, 1);
  grid->addWidget(given, 0, col + 1, 2, 1);
  layout->addWidget(input);

  auto* res = new QGroupBox(
      QStringLiteral("Результаты   ректификации - дата и время рождения по Гамбургской школе:"), this);
  auto* rl = new QGridLayout(res);
  rl->setHorizontalSpacing(0);
  QFont glyph(Glyph_Font_Name);
  glyph.setPointSize(11);
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(11);
  // Each variant's column: the date and the heading across it, below them
  // the marriage place's MC and ascendant on the left and the birth place's
  // on the right, under "На место рождения" of the heading.
  const int birth_side = QFontMetrics(arial).horizontalAdvance(QStringLiteral("На место брака     "));
  // Index k matches the texts of Show_Variant: 0 date and 1 heading span both sub-columns, 2 and 3
  // are the marriage place's MC and ascendant on the left, 5 and 4 the birth place's on the right.
  // Column c uses grid columns 2c and 2c+1; for example c=1, k=4 lands in row 3, grid column 3.
  const struct {
    int row, side, span;
  } places[kResultLabels] = {{0, 0, 2}, {1, 0, 2}, {2, 0, 1}, {3, 0, 1}, {3, 1, 1}, {2, 1, 1}};
  for (int c = 0; c < 2; ++c) {
    for (int k = 0; k < kResultLabels; ++k) {
      auto* l = new QLabel(res);
      // The date and the heading are plain text; the positions below them
      // are glyph texts.
      l->setFont(k >= 2 ? glyph : arial);
      l->setTextFormat(Qt::PlainText);
      QPalette pal = l->palette();
      // The first variant is red and the second blue, on screen only.
      pal.setColor(QPalette::WindowText, c == 0 ? QColor(Qt::red) : QColor(Qt::blue));
      l->setPalette(pal);
      if (places[k].span == 2) l->setMinimumWidth(300);
      if (places[k].span == 1 && places[k].side == 0) l->setMinimumWidth(birth_side);
      results_[c][k] = l;
      rl->addWidget(l, places[k].row, 2 * c + places[k].side, 1, places[k].span);
    }
    // Extra width goes to each variant's right sub-column, so the left labels keep the width of
    // the heading's first phrase.
    rl->setColumnStretch(2 * c + 1, 1);
  }
  layout->addWidget(res);

  auto* lists = new QHBoxLayout;
  auto* b1 = new QGroupBox(this);
  auto* b1l = new QVBoxLayout(b1);
  b1l->addWidget(new QLabel(QStringLiteral("По методу  Бонати,\nодин из углов может быть в точках:"), b1));
  list1_ = new QListWidget(b1);
  list1_->setFont(glyph);
  b1l->addWidget(list1_);
  auto* b2 = new QGroupBox(this);
  auto* b2l = new QVBoxLayout(b2);
  b2l->addWidget(new QLabel(QStringLiteral("По Числу Гериха,\nAsc или МС могут быть в точках:"), b2));
  list2_ = new QListWidget(b2);
  list2_->setFont(glyph);
  b2l->addWidget(list2_);
  lists->addWidget(b1);
  lists->addWidget(b2);
  layout->addLayout(lists, 1);

  buttons_ = Add_Rectify_Buttons(
      this, layout, {QStringLiteral(" Рассчитать"), QStringLiteral(" Печатать"), QStringLiteral(" Помощь"),
                     QStringLiteral(" Выйти")},
      520);
  // Only Calculate and Print are connected here.
  connect(buttons_.Calculate, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(buttons_.Print, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

  // The place is chosen on the copy passed in; a false return means no place was chosen.
  Choose_Marriage_Place = [this](TInData& record) { return Choose_Place_On_Copy(record, this); };
  Fit_And_Center(this, 820, 720);
}

void TZ_BonatiForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

// Both lists and all twelve result labels are emptied, and the person line is rebuilt from
// Person_1; a Sex other than "M" or "F" shows no sex word.
void TZ_BonatiForm::Clear_Results() {
  list1_->clear();
  list2_->clear();
  for (auto& column : results_)
    for (QLabel* l : column) l->clear();
  const TInData& p = Mainvar7().Person_1;
  const QString sex = p.Sex == "M" ? QStringLiteral("Мужчина    ") : p.Sex == "F" ? QStringLiteral("Женщина    ") : QString();
  person_->setText(sex + To_QString(p.PersonName) + QStringLiteral("   ") + To_QString(p.DateText) + QStringLiteral("  ") + To_QString(p.TimeText));
}

// While Tool_Person_Ready refuses the person, this returns false with ready_ false and no chart
// computed, so Calculate tries again.
bool TZ_BonatiForm::FormActivate() {
  TMainvar7& g = Mainvar7();
  done_ = false;
  ready_ = false;
  hamburg_ = THamburgResult{};
  Clear_Results();
  const QDate today = QDate::currentDate();
  const QTime now = QTime::currentTime();
  day_->setValue(today.day());
  month_->setValue(today.month());
  year_->setValue(today.year());
  hour_->setValue(now.hour());
  minute_->setValue(now.minute());
  if (!Tool_Person_Ready(g.Person_1)) return false;
  Compute_Chart(g.Person_1, 0, g.Settings, g.Charts[1]);
  ready_ = true;
  return true;
}

void TZ_BonatiForm::Show_Variant(int column, const THamburgVariant& v) {
  const QString texts[kResultLabels] = {To_QString(Hamburg_Date_Text(v.C)),
                                        QStringLiteral("На место брака     На место рождения"),
                                        QStringLiteral("МС ") + Short_Zodiac(v.Target_Mc),
                                        QStringLiteral("Асц ") + Short_Zodiac(v.Asc_Marriage),
                                        QStringLiteral("Асц ") + Short_Zodiac(v.Asc_Birth),
                                        QStringLiteral("МС ") + Short_Zodiac(v.Mc_Birth)};
  for (int k = 0; k < kResultLabels; ++k) results_[column][k]->setText(texts[k]);
}

// The left-out message takes the first column's date label, and page_line is kept for printing;
// the lists are still filled, so done_ is set and printing is allowed.
void TZ_BonatiForm::Leave_Out_Hamburg(const QString& label, const QString& page_line) {
  results_[0][0]->setText(label);
  hamburg_left_out_ = page_line;
  Fill_Bonati_Lists();
}

void TZ_BonatiForm::BitBtn1Click() {
  // ready_ is false when the person was not ready at showing; the retry makes Calculate do nothing
  // until FormActivate succeeds.
  if (!ready_ && !FormActivate()) return;
  TMainvar7& g = Mainvar7();
  hamburg_ = THamburgResult{};
  done_ = false;
  Clear_Results();
  // The choice is stored at press time, so the printout follows the last calculation, not the
  // radio buttons.
  marriage_given_ = marriage_->isChecked();
  hamburg_left_out_.clear();
  // With no marriage only a label is set; the lists are still filled at the end.
  if (!marriage_given_) {
    results_[0][0]->setText(QStringLiteral("Расчеты не проводились"));
  } else {
    // The calendar arithmetic would carry 31.02 into March and compute for
    // another day: such a date is refused.
    if (!QDate(year_->value(), month_->value(), day_->value()).isValid()) {
      Show_Error(QStringLiteral(" Дата брака не существует: %1.%2.%3. Расчет не проводится. ")
                     .arg(day_->value(), 2, 10, QChar(u'0'))
                     .arg(month_->value(), 2, 10, QChar(u'0'))
                     .arg(year_->value(), 4, 10, QChar(u'0')));
      day_->setFocus();
      return;
    }
    TInData m = g.Person_1;
    // "L" marks summer time and "Z" winter time in the record.
    m.SeasonFlag = summer_->isChecked() ? "L" : "Z";
    m.LocalDay = day_->value();
    m.LocalMonth = month_->value();
    m.LocalYear = year_->value();
    m.LocalHour = hour_->value();
    m.LocalMinute = minute_->value();
    m.LocalSecond = 0;
    m.DayNumber = Date_To_Day(m.LocalDay, m.LocalMonth, m.LocalYear, m.LocalHour, m.LocalMinute, 0);
    Date_To_Text(m.LocalDay, m.LocalMonth, m.LocalYear, m.LocalHour, m.LocalMinute, 0, m.DateText, m.TimeText);
    if (!Choose_Marriage_Place(m)) {
      // Without the place no Hamburg result; the methods that need no place
      // are still computed, and the label and the page say what is missing.
      Show_Warning(QStringLiteral("   Место брака не выбрано: расчет по Гамбургской школе не проводится.   "));
      Leave_Out_Hamburg(QStringLiteral("Место брака не выбрано: расчеты не проводились"),
                        QStringLiteral("МЕСТО БРАКА НЕ ВЫБРАНО, РАСЧЕТЫ НЕ ПРОВОДЯТСЯ"));
      return;
    }
    // On a bad zone the method returns before the lists are filled, so done_ stays false and Print
    // is refused.
    double zone = 0.0;
    if (!Parse_Double(m.ZoneText, zone)) {
      Show_Error(QStringLiteral("   Часовой пояс места брака не число: ") + To_QString(m.ZoneText) + QStringLiteral("   "));
      return;
    }
    m.ZoneHours = zone;
    // This text is used only by the printout.
    marriage_text_ = m.DateText + "  " + m.TimeText + "    " + m.PlaceName;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hamburg_ = Hamburg_Rectify(g.Person_1, m);
    QApplication::restoreOverrideCursor();
    if (!hamburg_.Ok) {
      // Beyond the polar circle the houses of the marriage or the birth place
      // cannot be cast (the core's message has said so): no Hamburg result,
      // but the Bonatti and Gerich lists, which need no houses, as for a
      // place not chosen.
      Leave_Out_Hamburg(kHousesNotBuilt,
                        QStringLiteral("ДОМА НЕ ПОСТРОЕНЫ, РАСЧЕТЫ НЕ ПРОВОДЯТСЯ"));
      return;
    }
    Show_Variant(0, hamburg_.First);
    // When no second variant is needed, column 1 stays empty from Clear_Results.
    if (hamburg_.Second_Needed) Show_Variant(1, hamburg_.Second);
  }
  Fill_Bonati_Lists();
}

// The lists depend only on Points_1, not on the marriage data, so they are filled even when the
// Hamburg step is left out.
void TZ_BonatiForm::Fill_Bonati_Lists() {
  const TMainvar7& g = Mainvar7();
  for (const std::string& l : Bonati_Lines(g.Points_1)) list1_->addItem(To_QString(l));
  for (const std::string& l : Gerich_Lines(g.Points_1)) list2_->addItem(To_QString(l));
  done_ = true;
}

void TZ_BonatiForm::BitBtn2Click() {
  if (!done_) {
    Show_Info(kNothingCalculated);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TPrinter& printer = Printer();
  if (printer.Begin_Doc(QStringLiteral("Ректификация"))) {
    double w = 0, h = 0, dx = 0, dy = 0;
    // Only the width is used; all positions below are in the same units as w.
    Get_Printer_Scale(w, h, dx, dy);
    Print_Rectify_Header(Mainvar7().Person_1, false);
    const QString arial = QStringLiteral("Arial Cyr");
    Text(QStringLiteral("Результаты ректификации по Гамбургской школе"), arial, 12, 5, 2.7, Font_Bold);
    Print_Line(1, Color_Black, TPenStyle::Solid, 2, 3.5, 2, 3.5);
    // The box runs from 3.5 to 10; rules at 5 and 7 divide it, and the thick line at w/2 from 5
    // down splits the two variants.
    Print_Rectangle(2, 3.5, w - 2, 10);
    Print_Line(1, Color_Black, TPenStyle::Solid, 2, 5, w - 2, 5);
    Print_Line(1, Color_Black, TPenStyle::Solid, 2, 7, w - 2, 7);
    Print_Line(2, Color_Black, TPenStyle::Solid, w / 2, 5, w / 2, 10);
    // A left-out message comes first; it is set only when a marriage was given, and otherwise the
    // no-marriage line is printed.
    if (!hamburg_left_out_.isEmpty()) {
      Text(hamburg_left_out_, arial, 11, 6, 4.1, Font_Italic);
    } else if (marriage_given_) {
      Text(QStringLiteral("Дата и место брака:   ") + To_QString(marriage_text_), arial, 11, 3.5, 4.1, Font_Italic);
      auto variant = [&](const THamburgVariant& v, const QString& head, double shift) {
        Text(head, arial, 11, 4.5 + shift, 5.3);
        Text(To_QString(Hamburg_Date_Text(v.C)), arial, 11, 3 + shift, 6);
        Text(QStringLiteral("     На место брака      На место рождения"), arial, 10, 2.4 + shift, 7.3);
        Text(QStringLiteral("Асц ") + Short_Zodiac(v.Asc_Marriage), Glyph_Font_Name, 11, 3.5 + shift, 8.2);
        Text(QStringLiteral("Асц ") + Short_Zodiac(v.Asc_Birth), Glyph_Font_Name, 11, 6.5 + shift, 8.2);
        Text(QStringLiteral("МС ") + Short_Zodiac(v.Target_Mc), Glyph_Font_Name, 11, 3.5 + shift, 9);
        Text(QStringLiteral("МС ") + Short_Zodiac(v.Mc_Birth), Glyph_Font_Name, 11, 6.5 + shift, 9);
      };
      variant(hamburg_.First, QStringLiteral("Первый вариант"), 0);
      // The shift moves the second variant into the right half: with w = 20 it is 8, so its
      // heading starts at 12.5, right of the midline at 10.
      if (hamburg_.Second_Needed) variant(hamburg_.Second, QStringLiteral("Второй вариант"), w / 2 - 2);
    } else {
      Text(QStringLiteral("БРАКА НЕ БЫЛО, РАСЧЕТЫ НЕ ПРОВОДЯТСЯ"), arial, 11, 6, 4.1, Font_Italic);
    }
    // The list section starts at 11, just below the box, and each item moves 0.5 down.
    double y = 11;
    Text(QStringLiteral("Результаты ректификации по методу Бонати:"), arial, 12, 1.5, y, Font_Underline);
    y += 0.8;
    Text(QStringLiteral("Один из углов гороскопа может быть в точках мидпойнтов: "), arial, 11, 1.5, y);
    for (int i = 0; i < list1_->count(); ++i) {
      y += 0.5;
      Text(QStringLiteral("      ") + list1_->item(i)->text(), Glyph_Font_Name, 11, 1.5, y);
    }
    y += 1.0;
    Text(QStringLiteral("Результаты ректификации по методу Числа Гериха: "), arial, 12, 1.5, y, Font_Underline);
    y += 0.8;
    Text(QStringLiteral("Asc или МС могут быть в точках: "), arial, 11, 1.5, y);
    for (int i = 0; i < list2_->count(); ++i) {
      y += 0.5;
      Text(QStringLiteral("      ") + list2_->item(i)->text(), Glyph_Font_Name, 11, 1.5, y);
    }
    printer.End_Doc();
  }
  // The cursor is restored even when Begin_Doc fails.
  QApplication::restoreOverrideCursor();
}
