/*
 * A dialog that lists the lunar returns of one year, lets the user pick one, and hands the pick to
 * the shared Person_4 record. "Показать лунары" checks the typed year against Birth_Year and fills
 * Lunar_Returns from Natal_Moon. The grid paints its rows straight from that array. A click on a
 * dated row goes through Select_Row, which writes the date into Person_4 and sets Lunar_Chosen.
 * "Продолжить" stores the season flag and accepts. Every showing clears the list and the pick, so
 * Natal_Moon and Birth_Year must be set before the dialog is shown.
 */
#include "lunar_chooser.h"

#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "draw_grid.h"
#include "mainvar7.h"
#include "message_box.h"
#include "natal_grids.h"
#include "panel_widgets.h"

namespace {

// The instruction shown in the memo, one entry per line; the empty entries become blank lines once
// the entries are joined with newlines.
const char* const kInstruction[] = {
    "Выберите год лунара и щелкните на кнопке ", "\"Показать лунары\".", "",
    "Затем щелкните на нужном месяце лунара в ", "списке слева. ", "",
    "В соответствии с датой лунара установите ", "\"Зимнее\" или \"Летнее\" время на эту дату.", "",
    "Выбрав лунар, щелкните на кнопке ", "\"Продолжить\"."};

}  // namespace

TLun_Vybor_Form::TLun_Vybor_Form(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("   Выберите год и месяц лунара"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(14);
  setFont(f);
  // Cleared at construction as well, so the grid has rows to paint before any listing is made.
  Clear_Lunar_Returns(Lunar_Returns);

  auto* h = new QHBoxLayout(this);
  DrawGrid1 = new TDrawGrid(this);
  DrawGrid1->Set_Col_Count(2);
  // One fixed header row plus kLunarRows data rows, so grid row N reads Lunar_Returns[N] and row 0
  // is never read from the array.
  DrawGrid1->Set_Row_Count(kLunarRows + 1);
  DrawGrid1->Set_Fixed_Cols(1);
  DrawGrid1->Set_Fixed_Rows(1);
  DrawGrid1->Set_Default_Col_Width(120);
  DrawGrid1->Set_Default_Row_Height(32);
  DrawGrid1->Set_Fixed_Color(kHeaderColor);
  DrawGrid1->setMinimumSize(262, 33 * 15 + 8);
  DrawGrid1->Set_On_Draw_Cell([this](TCanvas& canvas, int col, int row, const QRect& rect, unsigned) {
    TCellContent c;
    const TFontChoice font{QStringLiteral("Arial"), 11, Font_Bold, Color_Black};
    // The header row and the number column share the fixed colour; a cleared row still paints,
    // showing whatever text clearing left in it.
    if (row == 0 || col == 0) c.background = kHeaderColor;
    if (row == 0) {
      c.texts.push_back({col == 0 ? 7 : 10, 5,
                         col == 0 ? QStringLiteral("Номер Лунара") : QStringLiteral("Дата Лунара"), font});
    } else if (row <= kLunarRows) {
      const TLunarReturnRow& r = Lunar_Returns[row];
      c.texts.push_back({20, 5,
                         col == 0 ? QString::number(r.Number) : QString::fromStdString(r.DateText), font});
    }
    Paint_Cell(canvas, rect, c);
  });
  h->addWidget(DrawGrid1);

  auto* right = new QVBoxLayout;
  right->addWidget(new QLabel(QStringLiteral("Год лунара"), this));
  // The spin range is only a bound for typing; Parse_Return_Year decides which years are accepted,
  // and it refuses, for example, a year before Birth_Year.
  SpinEdit1 = new TSpinEdit(-99999, 99999, QDate::currentDate().year(), this);
  right->addWidget(SpinEdit1);
  BitBtn2 = new QPushButton(QStringLiteral("Показать лунары"), this);
  // With auto-default off, Enter does not press a focused button, so only a real click lists
  // returns or leaves.
  BitBtn2->setAutoDefault(false);
  right->addWidget(BitBtn2);
  auto* box = new QGroupBox(QStringLiteral("  Укажите время  "), this);
  auto* bv = new QVBoxLayout(box);
  RadioGroup1 = new QButtonGroup(box);
  auto* winter = new QRadioButton(QStringLiteral(" Зимнее время"), box);
  auto* summer = new QRadioButton(QStringLiteral(" Летнее время"), box);
  // The ids matter: BitBtn1Click maps id 1 to kSummerFlag and any other id to kStandardFlag.
  RadioGroup1->addButton(winter, 0);
  RadioGroup1->addButton(summer, 1);
  winter->setChecked(true);
  bv->addWidget(winter);
  bv->addWidget(summer);
  right->addWidget(box);
  Label2 = new QLabel(QStringLiteral("Выбран лунар:  "), this);
  right->addWidget(Label2);
  auto* memo = new QPlainTextEdit(this);
  QStringList lines;
  for (const char* line : kInstruction) lines << QString::fromUtf8(line);
  memo->setPlainText(lines.join(QLatin1Char('\n')));
  memo->setReadOnly(true);
  memo->setMinimumWidth(340);
  right->addWidget(memo, 1);
  BitBtn1 = new QPushButton(QStringLiteral("Продолжить"), this);
  BitBtn1->setAutoDefault(false);
  right->addWidget(BitBtn1);
  h->addLayout(right);

  connect(BitBtn2, &QPushButton::clicked, this, &TLun_Vybor_Form::BitBtn2Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TLun_Vybor_Form::BitBtn1Click);
  // The grid tells of a new current cell only when it changes, so a click
  // picks through its own signal as well: a click on the row already current
  // (row 1 at first, or the row picked at an earlier showing) picks it too.
  // A click on the fixed column selects no cell and picks nothing.
  connect(DrawGrid1, &TDrawGrid::Cell_Selected, this, [this](int, int row) { Select_Row(row); });
  connect(DrawGrid1, &TDrawGrid::Cell_Clicked, this, [this](int col, int row) {
    if (col == DrawGrid1->Col() && row == DrawGrid1->Row()) Select_Row(row);
  });
}

void TLun_Vybor_Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base show, on every showing, including each exec from the lunar window.
  FormActivate();
}

void TLun_Vybor_Form::FormActivate() {
  SpinEdit1->Set_Text(QString::number(QDate::currentDate().year()));
  Lunar_Chosen = false;
  Chosen_Row = 0;
  Clear_Lunar_Returns(Lunar_Returns);
  DrawGrid1->viewport()->update();
}

void TLun_Vybor_Form::BitBtn2Click() {
  int year = 0;
  std::string error;
  // On a refused year the error is shown and the list from the last listing stays as it was.
  if (!Parse_Return_Year(SpinEdit1->Text().toStdString(), Birth_Year, "Год лунара", year, error)) {
    Show_Error(QString::fromStdString(error));
    return;
  }
  // A new list leaves the pick made so far (and its label) as it is.
  const TReturnSearch r = List_Lunar_Returns(Natal_Moon, year, Lunar_Returns);
  // Recorded even when the listing fails.
  Last_Calls = r.Calls;
  if (!r.Found) Show_Error(QString::fromStdString(r.Error));
  DrawGrid1->viewport()->update();
}

bool TLun_Vybor_Form::Select_Row(int row) {
  // Refuses the header row (0), rows past kLunarRows, and rows that are not filled, which covers
  // every row after FormActivate clears the list.
  if (row < 1 || row > kLunarRows || !Lunar_Returns[row].Filled) return false;
  const TLunarReturnRow& r = Lunar_Returns[row];
  // Person_4 lives in the shared Mainvar7 state; TZ_LunaForm::Find_Return reads this date as the
  // start of its refined search.
  TInData& p4 = Mainvar7().Person_4;
  p4.LocalDay = r.Day;
  p4.LocalMonth = r.Month;
  p4.LocalYear = r.Year;
  Label2->setText(QStringLiteral("Выбран лунар:  ") + QString::fromStdString(r.DateText));
  Lunar_Chosen = true;
  Chosen_Row = row;
  return true;
}

void TLun_Vybor_Form::reject() {
  // Neither Escape nor a close request (which rejects) leaves the window:
  // only "Продолжить" does.
}

void TLun_Vybor_Form::BitBtn1Click() {
  // Without a pick the dialog simply stays open.
  if (!Lunar_Chosen) return;
  // The season flag is written only here, so a pick made without "Продолжить" leaves SeasonFlag
  // untouched.
  Mainvar7().Person_4.SeasonFlag =
      std::string(RadioGroup1->checkedId() == 1 ? kSummerFlag : kStandardFlag);
  accept();
}
