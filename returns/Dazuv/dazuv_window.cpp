#include "dazuv_window.h"

#include <QButtonGroup>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "canvas.h"
#include "daily_ascendant_pages.h"
#include "glyph_font.h"
#include "message_box.h"
#include "interpreter_menu.h"
#include "panel_widgets.h"
#include "return_interpreter.h"
#include "return_report.h"
#include "return_search.h"

namespace {

QString U(const std::string& s) { return QString::fromStdString(s); }

// The least widths of the daily Ascendant table's columns.
constexpr int kAscendantColumnWidths[3] = {100, 100, 600};

}  // namespace

TReturnWindowConfig Solar_Window_Config() {
  TReturnWindowConfig c = Return_Window_Config({QStringLiteral("соляра"), QStringLiteral("S"),
                                                QStringLiteral("Соляр"), QStringLiteral("Сол")});
  c.frame.colour = Color_Silver;
  c.settings_file = "Set_sola.dat";
  c.texts_file = "TEXTS\\Dazuv.txt";
  c.help_topic = 630;
  c.caption_start = QStringLiteral("  Гороскоп солнечного возвращения     ");
  c.start_limits = {73, 76, 86, 88, 96, 99, 124};
  c.caption_result = QStringLiteral("   Солярный гороскоп     ");
  c.result_limits = {60, 63, 73, 75, 83, 86, 111};
  c.calc_caption = QStringLiteral("Расчет");
  c.body = 1;
  // The solar window's own variants of the aspect pages, under the solar
  // header.
  const TPageHeader aspects_header = Solar_Header(QStringLiteral("АСПЕКТЫ СОЛЯРА"));
  TGridPageLayout& aspects = c.grid_pages[0];
  aspects.title = QStringLiteral("Аспекты планет и точек соляра");
  aspects.title_x = 5.8, aspects.title_y = 1.9;
  aspects.caption.clear();
  aspects.grid_colour = kHeaderColor;
  // Every title stands under the solar header band, whose return line at
  // y = 1.4 reaches about 0.4 lower, and every grid in the shared place
  // under it: frame from 2.5, heads at 2.7, row 1 at 3.3.
  TGridPageLayout& distances = c.grid_pages[1];
  distances.title = QStringLiteral("Угловые расстояния между планетами и точками соляра");
  distances.title_x = 3.0, distances.title_y = 1.9;
  distances.caption.clear();
  TGridPageLayout& cross = c.grid_pages[2];
  cross.title = QStringLiteral("Взаимные аспекты планет и точек соляра и радикса");
  cross.title_x = 4.5, cross.title_y = 1.9;
  cross.caption = QStringLiteral("По горизонтали - планеты радикса, по вертикали - соляра");
  cross.caption_x = 1.5, cross.caption_y = 26.26;
  cross.bottom = 25.96;
  cross.grid_colour = kHeaderColor;
  TGridPageLayout& cross_distances = c.grid_pages[3];
  cross_distances.title = QStringLiteral("Угловые расстояния между планетами соляра и радикса");
  cross_distances.title_x = 3.0, cross_distances.title_y = 1.9;
  cross_distances.caption = QStringLiteral("По горизонтали - планеты радикса, по вертикали - соляра");
  cross_distances.caption_x = 1.5, cross_distances.caption_y = 26.26;
  for (TGridPageLayout& page : c.grid_pages) {
    page.header = aspects_header.print;
    page.job_title = aspects_header.job;
  }
  // The table pages under the solar header; the chart and ephemeris pages
  // keep the cycle header of the Sun.
  c.midpoints_header = Solar_Header(QStringLiteral("МИДПОЙНТЫ"));
  c.midpoints_page.title_start = QStringLiteral("Мидпойнты соляра - планета (точка):    ");
  c.midpoints_page.title_limit = 55;
  c.midpoints_page.title_x = 4.5;
  c.midpoints_page.pair_size = 14;
  c.midpoints_page.cusp_size = 12;
  c.midpoints_page.position_size = 12;
  c.midpoints_page.position_x = 4.4;
  c.midpoints_page.aspect_size = 13;
  c.midpoints_page.return_mark = QStringLiteral("с");
  c.lots_header = Solar_Header(QStringLiteral("ЖРЕБИИ"));
  c.lots_page = Return_Lots_Page_Style(QStringLiteral("Жребии соляра и их аспекты"));
  c.formulas_header = Solar_Header(QStringLiteral("ФОРМУЛЫ ЖРЕБИЕВ"));
  c.strength_header = Solar_Header(QStringLiteral("ВЫРАЖЕННОСТЬ ДОМОВ"));
  c.strength_page.title = QStringLiteral("Выраженность домов соляра");
  c.grid_variant = TReturnGridVariant::Solar;
  c.disable_until_found = false;
  c.cancelled_place_stops = false;
  // The report is opened as it was written.
  c.report_crlf = false;
  return c;
}

TZ_SolarForm::TZ_SolarForm(QWidget* parent) : TReturnWindow(Solar_Window_Config(), parent) {
  QWidget* panel = BitBtn6->parentWidget();
  Panel_Top->addWidget(new QLabel(QStringLiteral("Год обращения"), panel));
  SpinEdit1 = new TSpinEdit(-99999, 99999, QDate::currentDate().year(), panel);
  Panel_Top->addWidget(SpinEdit1);
  RadioGroup1 = new QButtonGroup(panel);
  auto* winter = new QRadioButton(QStringLiteral("Зимнее время"), panel);
  auto* summer = new QRadioButton(QStringLiteral("Летнее время"), panel);
  RadioGroup1->addButton(winter, 0);
  RadioGroup1->addButton(summer, 1);
  winter->setChecked(true);
  Panel_Top->addWidget(winter);
  Panel_Top->addWidget(summer);
  BitBtn5 = new QPushButton(QStringLiteral("Солярн. движение"), panel);
  BitBtn5->setAutoDefault(false);
  Panel_Below_Calc->addWidget(BitBtn5);
  connect(BitBtn5, &QPushButton::clicked, this, &TZ_SolarForm::BitBtn5Click);

  StringGrid1 = new QTableWidget(kDailyAscendantRows, 3);
  StringGrid1->setHorizontalHeaderLabels(
      {QStringLiteral("Дата"), QStringLiteral("Эф. Асц."), QStringLiteral("          Аспекты Асцендента Соляра")});
  for (int c = 0; c < 3; ++c) StringGrid1->setColumnWidth(c, kAscendantColumnWidths[c]);
  StringGrid1->setTextElideMode(Qt::ElideNone);
  StringGrid1->setWordWrap(false);
  StringGrid1->verticalHeader()->hide();
  StringGrid1->verticalHeader()->setDefaultSectionSize(30);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The whole grid, heading row included, in the glyph font of 17 points.
  const QFont glyphs = Screen_Font(TFontChoice{Glyph_Font_Face, 17});
  StringGrid1->setFont(glyphs);
  StringGrid1->horizontalHeader()->setFont(glyphs);
  // Headings start at the left of their cells, as the rows do; the third
  // heading's leading blanks place it.
  StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(2, 2, 2, 2);
  StringGrid1->setParent(page);
  v->addWidget(StringGrid1, 1);
  BitBtn31 = new QPushButton(QStringLiteral("  Печать"), page);
  BitBtn31->setAutoDefault(false);
  connect(BitBtn31, &QPushButton::clicked, this, &TZ_SolarForm::BitBtn31Click);
  v->addWidget(Page_Bar(page, {BitBtn31, nullptr}, 640));
  Set_Program_Page(page);
}

bool TZ_SolarForm::Find_Return(double& x, bool& summer) {
  const TMainvar7& v = Mainvar7();
  int year = 0;
  std::string error;
  if (!Parse_Return_Year(SpinEdit1->Text().toStdString(), v.Person_3.LocalYear, "Год обращения", year, error)) {
    Show_Error(U(error));
    return false;
  }
  const TReturnSearch found =
      Find_Solar_Return(v.Points_2[0].Longitude, v.Person_3.LocalDay, v.Person_3.LocalMonth, year);
  if (!found.Found) {
    Show_Error(U(found.Error));
    return false;
  }
  x = found.X;
  summer = RadioGroup1->checkedId() == 1;
  return true;
}

void TZ_SolarForm::Return_Shown() {
  StringGrid1->clearContents();
  table_filled_ = false;
}

bool TZ_SolarForm::Write_Report() { return Write_Return_Report(Solar_Report_Style(), Mainvar7()); }

void TZ_SolarForm::Show_Interpreter() {
  Return_Interpreter_Menu(TReturnKind::Solar, this)->exec();
}

void TZ_SolarForm::Fill_Ascendant_Table() {
  const TMainvar7& v = Mainvar7();
  Daily_Ascendant_Table(v.Person_1, v.Sid_Hour, v.Sid_Min, v.Sid_Sec, v.Points_1, v.Points_2, Ascendant_Table);
  table_filled_ = true;
}

void TZ_SolarForm::BitBtn31Click() {
  // Like every page of the window, the table waits for a return and says so.
  if (!Return_Computed) {
    Show_Info(kNoReturnYet);
    return;
  }
  // The table of the return shown, also when its page was not opened.
  if (!table_filled_) Fill_Ascendant_Table();
  Print_Daily_Ascendant_Pages(Solar_Header(QStringLiteral("АСПЕКТЫ АСЦЕНДЕНТА")), Ascendant_Table);
}

void TZ_SolarForm::BitBtn5Click() {
  if (!Return_Computed) return;
  Fill_Ascendant_Table();
  Notebook1->setCurrentIndex(Page_Program);
  for (int i = 1; i <= kDailyAscendantRows; ++i) {
    const TDailyAscendantRow& row = Ascendant_Table[i];
    StringGrid1->setItem(i - 1, 0, new QTableWidgetItem(U(row.DateText)));
    StringGrid1->setItem(i - 1, 1, new QTableWidgetItem(U(row.AscText)));
    StringGrid1->setItem(i - 1, 2, new QTableWidgetItem(U(row.AspectText)));
  }
  // Each column keeps its width unless its texts need more: the dates and
  // positions of the glyph font are wider than 100 pixels, and a day with
  // many aspects may pass 600; the grid then scrolls across.
  for (int c = 0; c < 3; ++c) {
    StringGrid1->resizeColumnToContents(c);
    StringGrid1->setColumnWidth(c, std::max(kAscendantColumnWidths[c], StringGrid1->columnWidth(c)));
  }
}
