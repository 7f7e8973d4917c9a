/*
 * Runs the trutine of Hermes for the current person. The constructor builds five radio buttons
 * whose ids are pregnancy lengths in days, plus a result list and the rectify buttons.
 * FormActivate, called on each show, rereads the person, casts the natal chart and empties the
 * results. It sets ready_ and houses_. "Рассчитать" appends a headed block of variants from
 * Hermes_Trutine to the list, then writes the whole list to Hermes1.doc. "Печать" prints result_
 * on one page, and only after a calculation has set done_.
 */
#include "z_hermes_form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "chart.h"
#include "dialog_frame.h"
#include "files.h"
#include "glyph_font.h"
#include "marriage_rules.h"
#include "message_box.h"
#include "person_line.h"
#include "potencial_ruvu_form.h"
#include "print_prims.h"
#include "rectify_page.h"
#include "time_angles.h"
#include "qt_text.h"

namespace {

// Row i labels the button whose id is kPregnancyDays[i]. The day column here is only display text;
// the id is what Pregnancy_Days returns.
const char* const kLengthLines[5] = {
    "   7 месяцев                       6,5 месяцев                          191 день",
    "   8 месяцев                         7 месяцев                           219 дней",
    "   9 месяцев                         8 месяцев                           246 дней",
    " 10 месяцев                         9 месяцев                           273 дня",
    " 11 месяцев                       10 месяцев                           301 день  "};
// Picked by the position of the chosen length in kPregnancyDays, not by parsing these texts.
const char* const kLengthHeads[5] = {
    "  Исходный срок беременности 191 день", "  Исходный срок беременности 219 дней",
    "  Исходный срок беременности 246 дней", "  Исходный срок беременности 273 дня ",
    "  Исходный срок беременности 301 день"};
// Entry 0 is empty so that the slot numbers 1..6 of Variant_Texts index this table directly.
const char* const kSlotPrefixes[7] = {"",
                                      "  Первый вариант      ",
                                      "  Второй вариант      ",
                                      "  Третий вариант      ",
                                      "  Четвертый вариант   ",
                                      "  Пятый вариант       ",
                                      "  Шестой вариант      "};
// The printed first column, indexed by variant 0..5.
const char* const kRowWords[6] = {"Первый", "Второй", "Третий", "Четвертый", "Пятый", "Шестой"};

// Black text on a clear brush, so no background box is painted behind the letters on the page.
void Text(const QString& s, const QString& font, int size, double x, double y, TFontStyles style = Font_Regular) {
  Print_Text(s, font, size, x, y, style, Color_Black, Color_White, TBrushStyle::Clear);
}

}  // namespace

TZ_HermesForm::TZ_HermesForm(QWidget* parent) : QDialog(parent) {
  setModal(true);
  Set_Arial_Font(this);
  auto* layout = new QVBoxLayout(this);
  auto* heading = new QLabel(QStringLiteral("Установите продолжительность беременности"), this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  layout->addWidget(heading, 0, Qt::AlignHCenter);

  auto* group = new QGroupBox(this);
  auto* glayout = new QVBoxLayout(group);
  glayout->addWidget(new QLabel(QStringLiteral("Лунных месяцев            Календарных месяцев               Число дней"), group));
  lengths_ = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(kLengthLines[i]), group);
    // Using the day count as the id lets checkedId yield the length directly and lets
    // Choose_Pregnancy_Days find a button by days.
    lengths_->addButton(b, kPregnancyDays[static_cast<std::size_t>(i)]);
    glayout->addWidget(b);
  }
  layout->addWidget(group);

  list_ = new QListWidget(this);
  layout->addWidget(list_, 1);

  buttons_ = Add_Rectify_Buttons(
      this, layout, {QStringLiteral("  Рассчитать"), QStringLiteral(" Печать"), QStringLiteral("   Помощь"),
                     QStringLiteral("   Выйти")},
      510);
  connect(buttons_.Calculate, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(buttons_.Print, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  // A days value that is no button id leaves the current choice unchanged.
  Choose_Pregnancy_Days(273);
  Fit_And_Center(this, 760, 600);
}

void TZ_HermesForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

// checkedId is -1 while no button is checked, so 273 days is the fallback then.
int TZ_HermesForm::Pregnancy_Days() const { return lengths_->checkedId() > 0 ? lengths_->checkedId() : 273; }

void TZ_HermesForm::Choose_Pregnancy_Days(int days) {
  if (QAbstractButton* b = lengths_->button(days)) b->setChecked(true);
}

// Each show discards earlier results and the list. On failure ready_ stays false, so the next
// "Рассчитать" tries the activation again.
bool TZ_HermesForm::FormActivate() {
  TMainvar7& g = Mainvar7();
  done_ = false;
  ready_ = false;
  result_ = THermesResult{};
  list_->clear();
  Choose_Pregnancy_Days(273);
  if (!Read_Person(g.Sys_Dir, g.Person_1) || !Tool_Person_Ready(g.Person_1)) {
    setWindowTitle(QStringLiteral("Трутина Гермеса"));
    return false;
  }
  // Whether houses were cast; without them BitBtn1Click skips the search.
  houses_ = Compute_Chart(g.Person_1, 0, g.Settings, g.Charts[1]);
  const TInData& p = g.Person_1;
  setWindowTitle(QStringLiteral("  ") + To_QString(p.PersonName) + QStringLiteral(" ") + To_QString(p.DateText) + QStringLiteral("  ") +
                 To_QString(p.TimeText) + QStringLiteral("  ") + To_QString(p.PlaceName) + QStringLiteral(" ") +
                 QStringLiteral("Трутина Гермеса"));
  ready_ = true;
  return true;
}

void TZ_HermesForm::BitBtn1Click() {
  // When no person can be made ready, nothing is added or saved.
  if (!ready_ && !FormActivate()) return;
  const int n = Pregnancy_Days();
  QFont glyph(Glyph_Font_Name);
  glyph.setPointSize(12);
  list_->setFont(glyph);
  int index = 0;
  // If n matches none of the five lengths, index stays 0 and the 191-day heading is shown.
  for (int i = 0; i < 5; ++i)
    if (kPregnancyDays[static_cast<std::size_t>(i)] == n) index = i;
  // Taken before the new rows are added, so the scroll below lands on the block's first blank
  // line.
  const int first_new = list_->count();
  list_->addItem(QStringLiteral(" "));
  list_->addItem(QString::fromUtf8(kLengthHeads[index]));
  list_->addItem(QStringLiteral(" "));
  if (houses_) {
    Run_Trutine(n);
  } else {
    // The trutine starts from the natal ascendant, descendant and the Moon's
    // house: a chart without houses gives none of them, so nothing is
    // searched (the core said why when the chart was cast).
    list_->addItem(kHousesNotBuilt);
  }
  // The list keeps the earlier blocks: the new one is brought into view.
  list_->scrollToItem(list_->item(first_new), QAbstractItemView::PositionAtTop);
  // The file gets every block in the list, including the earlier ones and a block that only
  // reports missing houses.
  Save_List();
}

void TZ_HermesForm::Run_Trutine(int pregnancy_days) {
  TMainvar7& g = Mainvar7();
  // Only repainting may happen while the searches run.
  QWidget* const controls[] = {buttons_.Calculate, buttons_.Print, buttons_.Help, buttons_.Exit,
                               lengths_->button(pregnancy_days)->parentWidget()};
  for (QWidget* w : controls) w->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The callback repaints during the searches but drops user input, so with the controls disabled
  // the calculation cannot be started again while it runs.
  result_ = Hermes_Trutine(Hermes_Natal(g.Person_1, g.Points_1, g.Cusps_1), pregnancy_days,
                           [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
  QApplication::restoreOverrideCursor();
  for (QWidget* w : controls) w->setEnabled(true);

  list_->addItem(QStringLiteral("                              Дата       Время    Асцендент   МС"));
  // Slots whose text is empty are left out, so the block lists only the variants that were found.
  for (int slot = 1; slot <= 6; ++slot) {
    const std::string& text = result_.Variant_Texts[static_cast<std::size_t>(slot)];
    if (!text.empty()) list_->addItem(QString::fromUtf8(kSlotPrefixes[slot]) + To_QString(text));
  }
  list_->addItem(QStringLiteral(" "));
  list_->addItem(QStringLiteral("   (Указано гринвичское время рождения)"));
  // Set only here, so printing needs a trutine run on a chart with houses.
  done_ = true;
}

bool TZ_HermesForm::Save_List() {
  std::vector<std::string> lines;
  for (int i = 0; i < list_->count(); ++i) lines.push_back(list_->item(i)->text().toStdString());
  const std::string path = Join_Path(Mainvar7().Sys_Dir, "Hermes1.doc");
  std::string error;
  if (Write_Report_File(path, lines, &error)) return true;
  Show_Error(QStringLiteral(" Не удается записать файл ") + To_QString(path) + QStringLiteral(" \n") + To_QString(error));
  return false;
}

void TZ_HermesForm::BitBtn4Click() {
  // Without a finished calculation there is nothing to print.
  if (!done_) {
    Show_Info(kNothingCalculated);
    return;
  }
  const TInData& person = Mainvar7().Person_1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TPrinter& printer = Printer();
  // If the document cannot be started nothing is printed, but the wait cursor is still restored
  // below.
  if (printer.Begin_Doc(QStringLiteral("Трутина Гермеса"))) {
    double w = 0, h = 0, dx = 0, dy = 0;
    Get_Printer_Scale(w, h, dx, dy);
    Print_Rectify_Header(person, true);
    const QString arial = QStringLiteral("Arial");
    Text(QStringLiteral("Результаты ректификации по Трутине Гермеса"), arial, 12, 5.5, 3.2, Font_Bold);
    // The zero-length line only sets the pen for the rectangle that follows.
    Print_Line(1, Color_Black, TPenStyle::Solid, 2.5, 4, 2.5, 4);  // the frame's pen, black and thin
    // w is the page width from Get_Printer_Scale, so the frame keeps a 2.5 margin at both sides
    // and ends at 10.
    Print_Rectangle(2.5, 4, w - 2.5, 10);
    Text(QStringLiteral("Исходный срок беременности: %1 дн.").arg(result_.Pregnancy_Days), arial, 12, 6.5, 4.2,
         Font_Italic);
    Text(QStringLiteral("Расчетный срок беременности: %1 дн.").arg(result_.Adjusted_Days), arial, 12, 6.5, 4.8,
         Font_Italic);
    Print_Line(1, Color_Black, TPenStyle::Solid, 2.5, 5.5, w - 2.5, 5.5);
    const std::pair<const char*, double> heads[] = {
        {"Вариант", 3.4}, {"Дата рождения", 5.7}, {"Время рождения", 8.6}, {"Асцендент", 12.2}, {"MC", 15.8}};
    for (const auto& [head, x] : heads) Text(QString::fromUtf8(head), arial, 10, x, 6.3);
    Print_Line(1, Color_Black, TPenStyle::Solid, 2.5, 7, w - 2.5, 7);
    // Column separators run from the heading row (6) down to the frame's bottom edge (10).
    for (double x : {5.5, 8.5, 11.5, 14.5}) Print_Line(1, Color_Black, TPenStyle::Solid, x, 6, x, 10);
    double y = 7.2;
    // At most six rows, 0.5 apart from 7.2: the last one sits at 9.7, still inside the frame
    // ending at 10.
    for (std::size_t i = 0; i < result_.Variants.size() && i < 6; ++i, y += 0.5) {
      const THermesVariant& v = result_.Variants[i];
      const TCalendarMoment m = Day_To_Date(v.Birth);
      std::string asc_s, asc_l, mc_s, mc_l;
      Lon_To_Zodiac_Text(v.Target, asc_s, asc_l);
      Lon_To_Zodiac_Text(v.Mc, mc_s, mc_l);
      Text(QString::fromUtf8(kRowWords[i]), arial, 11, 3.0, y);
      Text(To_QString(Two_Digits(m.Day) + "." + Two_Digits(m.Month) + "." + Four_Digit_Year(m.Year)), arial, 11, 6.0, y);
      // Marked GMT, matching the note the list carries below its variants.
      Text(To_QString(Two_Digits(m.Hour) + ":" + Two_Digits(m.Minute)) + QStringLiteral(" GMT"), arial, 11, 8.9, y);
      Text(To_QString(asc_s), Glyph_Font_Name, 12, 12.4, y);
      Text(To_QString(mc_s), Glyph_Font_Name, 12, 15.4, y);
    }
    printer.End_Doc();
  }
  QApplication::restoreOverrideCursor();
}
