/*
 * Runs the fast-body cycle window. Choosing a list row sets Cycle_Planet and narrows the year
 * spin. "Рассчитать !" checks the year, then fixes Graph_Planet and Cycle_Year and draws the year
 * graph; Graph_Ready gates both graph clicks and the chart actions. A left click turns x into a
 * date and checks that the body is near its natal longitude. It then searches the nearest return
 * and hands it to the cycle window, whose Return_Shown fills the result labels. Three body fields
 * are in play: Cycle_Planet (the list's choice), Graph_Planet (the graph's body) and Chart_Planet
 * (the chart held).
 */
#include "cycle_one_window.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "cycle_one_interpreter.h"
#include "cycle_one_report.h"
#include "cycle_one_search.h"
#include "cycle_window.h"
#include "message_box.h"
#include "picker_menu.h"
#include "positions.h"
#include "year_graph.h"

namespace {

QString U(const std::string& s) { return QString::fromStdString(s); }

const QString kNoBody = QStringLiteral("   Не выбрана планета   ");

QString No_Analysis(int body) {
  return QStringLiteral("   Для циклов ") + Genitive_Name(body) + QStringLiteral(" анализ не предусмотрен   ");
}

}  // namespace

// Positions are cut to whole pixels; y is passed on but Image_Click does not use it.
void TGraphPage::mousePressEvent(QMouseEvent* event) {
  emit Clicked(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()), event->button());
}

TReturnWindowConfig Cycle_One_Window_Config() {
  TReturnWindowConfig c = Cycle_Window_Config();
  c.settings_file = "Set_cikl.dat";
  c.texts_file = "TEXTS\\Cicl.txt";
  c.help_topic = 660;
  c.frame.colour = kMoneyGreen;
  c.caption_start = QStringLiteral("   Возвращения и циклы быстрых планет      ");
  c.caption_time_separator = QStringLiteral("   ");
  c.start_limits = {78, 81, 91, 94, 102, 105, 130};
  c.calc_caption = QStringLiteral("Рассчитать !");
  c.aspect_tabs = {QStringLiteral("Аспекты обращения"), QStringLiteral("Аспекты - цифры"),
                   QStringLiteral("Асп обращ/радикс"), QStringLiteral("Обращ/рад цифры")};
  c.aspect_panels = {QStringLiteral("По горизонтали и вертикали - планеты обращения"),
                     QStringLiteral("По горизонтали и вертикали - планеты обращения"),
                     QStringLiteral("По горизонтали  - планеты радикса,  по вертикали - обращения"),
                     QStringLiteral("По горизонтали - планеты радикса, по вертикали - обращения")};
  c.minor_tabs = {QStringLiteral("Мидпойнты обращения"), QStringLiteral("Жребии обращения"),
                  QStringLiteral("Формулы жребиев"), QStringLiteral("Выраженность домов")};
  c.grid_variant = TReturnGridVariant::Cycle_One;
  c.body = 0;
  c.disable_until_found = false;
  // A cancelled place window casts the chart at the place the record holds
  // (the natal place at the first search); the graph then takes no clicks
  // until it is drawn again.
  c.cancelled_place_stops = false;
  // The report is opened as written: header lines with CR LF, the texts'
  // lines with CR and a blank.
  c.report_crlf = false;
  c.minors_first_tab = true;
  c.formulas_print = false;
  return c;
}

// Widgets go into the panel that holds BitBtn6; the spin starts at the current year over a wide
// range that Bound_Years narrows later.
TZ_Cikle1Form::TZ_Cikle1Form(QWidget* parent) : TCycleWindow(Cycle_One_Window_Config(), parent) {
  QWidget* panel = BitBtn6->parentWidget();
  Panel_Top->addWidget(new QLabel(QStringLiteral("Начало периода"), panel));
  SpinEdit1 = new TSpinEdit(-99999, 99999, QDate::currentDate().year(), panel);
  Panel_Top->addWidget(SpinEdit1);
  ListBox2 = new QListWidget(panel);
  for (const char* item : Cycle_Body_Items) ListBox2->addItem(QString::fromUtf8(item));
  // Sized to show all seven rows of Cycle_Body_Items without scrolling.
  ListBox2->setFixedHeight(ListBox2->sizeHintForRow(0) * 7 + 6);
  Panel_Top->addWidget(ListBox2);
  connect(ListBox2, &QListWidget::currentRowChanged, this, [this] { ListBox2Click(); });
  QPalette red = BitBtn6->palette();
  red.setColor(QPalette::ButtonText, Qt::red);
  BitBtn6->setPalette(red);
  // The found moment under "  Выход".
  for (QLabel*& l : Result_Labels) {
    l = new QLabel(QStringLiteral(" "), panel);
    Panel_Below_Exit->addWidget(l);
  }

  // The graph's tab before the wheel's.
  auto* graph_tab = new QWidget;
  auto* gv = new QVBoxLayout(graph_tab);
  gv->setContentsMargins(2, 2, 2, 2);
  Image_Graph = new TGraphPage(graph_tab);
  gv->addWidget(Image_Graph, 1);
  Panel3 = new QLabel(graph_tab);
  Panel3->setFrameShape(QFrame::Panel);
  Panel3->setFrameShadow(QFrame::Sunken);
  gv->addWidget(Panel3);
  Add_Graph_Tab(graph_tab, QStringLiteral(" Движение планеты "));
  TabbedNotebook1->setTabText(TabbedNotebook1->indexOf(Wheel_Tab), QStringLiteral(" Карта обращения "));
  TabbedNotebook1->setCurrentWidget(graph_tab);
  connect(Image_Graph, &TGraphPage::Clicked, this,
          [this](int x, int, Qt::MouseButton button) { Image_Click(x, button); });
  // Redraw_Graph does nothing while Graph_Planet is 0, so resizes before the first drawing, or
  // after a failed one, draw nothing.
  connect(Image_Graph, &TImagePage::Resized, this, [this] { Redraw_Graph(); });
}

void TZ_Cikle1Form::Cycle_Activate() {
  // Clicks and chart actions stay off until the next successful "Рассчитать !".
  Graph_Ready = false;
  TabbedNotebook1->setCurrentIndex(0);
  Panel3->setText(QStringLiteral("Выберите планету для расчета возвращения и щелкните на кнопке \"Расчет\""));
  Image_Graph->Fit_Bitmap();
  Image_Graph->update();
  // Mercury's files bound the spin until a body is chosen.
  Bound_Years(3);
}

void TZ_Cikle1Form::Bound_Years(int body) {
  const TYearRange years =
      Ephemeris_Years(Mainvar7().Sys_Dir, Ephemeris_File_Prefix(body), QDate::currentDate().year());
  // When no file range is found, the spin keeps its previous bounds.
  if (years.Valid()) SpinEdit1->Set_Range(years.first, years.last);
}

void TZ_Cikle1Form::ListBox2Click() {
  const int row = ListBox2->currentRow();
  // A list with no current row reports row -1, which is ignored here.
  if (row < 0 || row >= static_cast<int>(kCycleOneBodies.size())) return;
  Cycle_Planet = kCycleOneBodies[static_cast<std::size_t>(row)];
  Bound_Years(Cycle_Planet);
}

void TZ_Cikle1Form::BitBtn6Click() {
  if (Cycle_Planet == 0) {
    Show_Info(kNoBody);
    return;
  }
  if (!Person_Ready()) {
    Show_Error(QStringLiteral("Не прочитаны данные человека: расчет невозможен."));
    return;
  }
  const TMainvar7& v = Mainvar7();
  int year = 0;
  // The range is read again at this point and checked against the typed year, not taken from the
  // spin's bounds.
  const TYearRange years =
      Ephemeris_Years(v.Sys_Dir, Ephemeris_File_Prefix(Cycle_Planet), QDate::currentDate().year());
  QString year_error;
  if (!Read_Period_Year(SpinEdit1->Text(), year, year_error)) {
    Show_Error(year_error);
    return;
  }
  if (!years.Holds(year)) {
    Show_Error(Year_Outside_Message(year, years));
    return;
  }
  // Blanks the labels of an earlier return before the new graph is drawn.
  Set_Results(false);
  Notebook1->setCurrentIndex(Page_Karta);
  TabbedNotebook1->setCurrentIndex(0);
  Years = years;
  Cycle_Year = year;
  // From here on, clicks search this body even if another list row is chosen, until the next
  // "Рассчитать !".
  Graph_Planet = Cycle_Planet;
  Panel3->setText(QStringLiteral("Расчет эфемерид ") + Genitive_Name(Cycle_Planet));
  Graph_Ready = Redraw_Graph();
}

bool TZ_Cikle1Form::Redraw_Graph() {
  if (Graph_Planet == 0) return false;
  Image_Graph->Fit_Bitmap();
  QImage& bitmap = Image_Graph->Bitmap();
  std::string error;
  bool ok = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    TCanvas canvas(bitmap);
    // The natal longitude is entry Graph_Planet - 1 of Points_2; for example, Mars (5) reads entry
    // 4.
    ok = Draw_Year_Graph(canvas, Graph_Planet, Cycle_Year,
                         Mainvar7().Points_2[static_cast<std::size_t>(Graph_Planet - 1)].Longitude, bitmap.width(),
                         bitmap.height(), &error);
  }
  QApplication::restoreOverrideCursor();
  Image_Graph->update();
  if (!ok) {
    // Nothing to click on: the graph could not be drawn.
    Graph_Ready = false;
    // Zeroed so that later resizes skip redrawing a graph that failed.
    Graph_Planet = 0;
    Panel3->setText(QString());
    Show_Error(U(Ephemeris_Failure_Message({Cycle_Planet}, error)));
    return false;
  }
  Panel3->setText(QStringLiteral("Щелкните мышкой в зоне, где нужно рассчитать точное движение планеты"));
  return true;
}

void TZ_Cikle1Form::Image_Click(int x, Qt::MouseButton button) {
  if (!Graph_Ready) return;
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  // For example, x 430 on a bitmap 830 wide in 2023 gives day 183, which is 3 July.
  const TCalendarMoment d = Click_Date(x, Image_Graph->Bitmap().width(), Cycle_Year);
  // A right click only reports the date; the stored click date and the chart stay as they were.
  if (button == Qt::RightButton) {
    Show_Info(QStringLiteral("  %1.%2.%3  ").arg(d.Day).arg(d.Month).arg(d.Year));
    return;
  }
  Click_Day = d.Day;
  Click_Month = d.Month;
  Click_Year = d.Year;
  const TMainvar7& v = Mainvar7();
  const double natal = v.Points_2[static_cast<std::size_t>(Graph_Planet - 1)].Longitude;
  // The search starts from 0:00 of the clicked day.
  const double click_x = Date_To_Day(d.Day, d.Month, d.Year, 0, 0, 0);
  double lon = 0, speed = 0;
  std::string error;
  if (!Point_Longitude(Graph_Planet, click_x, lon, speed, &error)) {
    Show_Error(U(Ephemeris_Failure_Message({Graph_Planet}, error)));
    return;
  }
  // The test uses the shorter difference with a 3 degree orb, so 359.5 and 0.5 count as 1 degree
  // apart.
  if (!Click_Near_Natal(natal, lon)) {
    Show_Info(QStringLiteral("   Аспекта в этой точке нет. Щелкните точнее...   "));
    return;
  }
  Cycle_Aspect = 0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TReturnSearch found = Find_Cycle_Return(Graph_Planet, natal, click_x);
  QApplication::restoreOverrideCursor();
  // The error text gives the cause: no crossing within 120 days, or an ephemeris failure.
  if (!found.Found) {
    Show_Error(U(found.Error));
    return;
  }
  Take_Moment(found.X, Graph_Planet, 0);
  // Without a place the chart is shown all the same, and the graph waits
  // for "Рассчитать !".
  if (Mainvar7().Place_Accepted == 0) Graph_Ready = false;
}

void TZ_Cikle1Form::Return_Shown() {
  // The base class does its work before the labels are filled.
  TCycleWindow::Return_Shown();
  Set_Results(true);
}

void TZ_Cikle1Form::Set_Results(bool found) {
  if (!found) {
    // On a blank result, each label gets a single space.
    for (QLabel* l : Result_Labels) l->setText(QStringLiteral(" "));
    return;
  }
  const TInData& p = Mainvar7().Person_1;
  Result_Labels[0]->setText(QStringLiteral("Обращение "));
  // The labels name Chart_Planet, the body of the chart shown, which may differ from the list's
  // current choice.
  Result_Labels[1]->setText(Genitive_Name(Chart_Planet));
  Result_Labels[2]->setText(Moment_Label_Text(p.DateText, p.TimeText));
  Result_Labels[3]->setText(U(p.PlaceName));
}

bool TZ_Cikle1Form::Write_Report() {
  // The report is that of the chart held, whatever body is chosen now.
  if (!Cycle_Body_Has_Texts(Chart_Planet)) {
    Show_Info(No_Analysis(Chart_Planet));
    return false;
  }
  // Chart_Planet is 3..5 at this point, the only range for which the header has a title.
  return Write_Cycle_Report(Chart_Planet, Mainvar7());
}

// Acts on the list's current choice, not on the chart held, unlike Write_Report.
void TZ_Cikle1Form::Show_Interpreter() {
  if (Cycle_Planet == 0) {
    Show_Info(kNoBody);
    return;
  }
  if (!Cycle_Body_Has_Texts(Cycle_Planet)) {
    Show_Info(No_Analysis(Cycle_Planet));
    return;
  }
  const TMainvar7& v = Mainvar7();
  std::string error;
  // The body is written to a file in Sys_Dir before the menu is built, so that the menu can read
  // it; on failure, no menu is shown.
  if (!Write_Cycle_Body_File(v.Sys_Dir, Cycle_Planet, &error)) {
    Show_Error(U(error));
    return;
  }
  TPickerMenuForm* menu = Make_Cycle_Interpreter_Menu(v.Sys_Dir, this);
  menu->exec();
  // The menu has this window as parent, but it is deleted as soon as exec returns.
  delete menu;
}
