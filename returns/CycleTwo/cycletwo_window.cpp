#include "cycletwo_window.h"

#include <QDate>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "chart.h"
#include "houses.h"
#include "message_box.h"
#include "motion_plots.h"
#include "panel_widgets.h"
#include "person_line.h"
#include "positions.h"
#include "cycle_common.h"
#include "qt_text.h"
#include "return_grids.h"
#include "return_search.h"
#include "time_angles.h"
#include "wait_cursor.h"

namespace {

QString U(const std::string& s) { return QString::fromStdString(s); }
int Round(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

TYearRange Plot_Years(int planet) {
  // The 20-year plot reaches 20 years past its first year and the 2-year
  // plot one year before and after its middle year; a moment's person line
  // holds years from 1.
  const TYearRange covered =
      Ephemeris_Years(Mainvar7().Sys_Dir, Ephemeris_File_Prefix(planet), QDate::currentDate().year());
  if (!covered.Valid()) return covered;
  return TYearRange{std::max(covered.first + 1, kFirstPersonYear + 1), covered.last - 21};
}

TReturnWindowConfig Cycle_Two_Window_Config() {
  TReturnWindowConfig c = Cycle_Window_Config();
  c.frame.colour = Color_White;
  c.settings_file = "Set_Retur2.dat";
  c.help_topic = 740;
  c.strength_help_topic = 330;
  c.calc_caption = QStringLiteral("Рассчитать !");
  c.grid_variant = TReturnGridVariant::Cycle_Two;
  return c;
}

TZ_Cikl2Form::TZ_Cikl2Form(QWidget* parent) : TCycleWindow(Cycle_Two_Window_Config(), parent) {
  QWidget* panel = BitBtn6->parentWidget();
  Panel_Top->addWidget(new QLabel(QStringLiteral("Начало периода"), panel));
  SpinEdit1 = new TSpinEdit(-99999, 99999, QDate::currentDate().year() - 5, panel);
  Panel_Top->addWidget(SpinEdit1);
  ListBox2 = new QListWidget(panel);
  for (const char* name : {"   Юпитер", "   Сатурн", "   Уран", "   Нептун", "   Плутон", "   Хирон",
                           "   Сев. Лун. узел"})
    ListBox2->addItem(QString::fromUtf8(name));
  ListBox2->setFixedHeight(ListBox2->fontMetrics().height() * 7 + 12);
  Panel_Top->addWidget(ListBox2);
  connect(ListBox2, &QListWidget::currentRowChanged, this, [this] { ListBox2Click(); });
  QPalette red = BitBtn6->palette();
  red.setColor(QPalette::ButtonText, Qt::red);
  BitBtn6->setPalette(red);
  ListBox3 = new QListWidget(panel);
  ListBox3->setFixedHeight(ListBox3->fontMetrics().height() * 4 + 12);
  ListBox3->setFocusPolicy(Qt::NoFocus);
  Panel_Below_Calc->addWidget(ListBox3);
  Interpreter->setText(QStringLiteral("Интерпретатор"));
  Analysis->hide();

  // The two plot tabs before the wheel.
  auto* long_tab = new QWidget(TabbedNotebook1);
  auto* lv = new QVBoxLayout(long_tab);
  lv->setContentsMargins(0, 0, 0, 0);
  Image_Long = new TImagePage(long_tab);
  lv->addWidget(Image_Long, 1);
  Panel3 = new QLabel(long_tab);
  Panel3->setFrameShape(QFrame::Panel);
  Panel3->setFrameShadow(QFrame::Sunken);
  lv->addWidget(Panel3);
  Add_Graph_Tab(long_tab, QStringLiteral("Движение планеты (20 лет)"));
  auto* short_tab = new QWidget(TabbedNotebook1);
  auto* sv = new QVBoxLayout(short_tab);
  sv->setContentsMargins(0, 0, 0, 0);
  Image_Short = new TImagePage(short_tab);
  sv->addWidget(Image_Short, 1);
  auto* hint = new QLabel(QStringLiteral("Для расчета карты щелкните мышкой в точке аспекта"), short_tab);
  hint->setFrameShape(QFrame::Panel);
  hint->setFrameShadow(QFrame::Sunken);
  sv->addWidget(hint);
  Add_Graph_Tab(short_tab, QStringLiteral("Движение планеты (2 года)"));
  TabbedNotebook1->setCurrentIndex(0);
  Image_Long->installEventFilter(this);
  Image_Short->installEventFilter(this);
  // A plot that changes size is drawn again at its new size.
  connect(Image_Long, &TImagePage::Resized, this, [this] {
    if (Long_Plot_Drawn) Draw_Long_Plot();
  });
  connect(Image_Short, &TImagePage::Resized, this, [this] {
    if (Short_Plot_Drawn) Draw_Short_Plot();
  });
}

void TZ_Cikl2Form::Cycle_Activate() {
  TMainvar7& v = Mainvar7();
  const TInData& p = v.Person_1;
  setWindowTitle(QStringLiteral(" Натальный гороскоп   ") + U(p.PersonName) + QStringLiteral("   ") + U(p.DateText) +
                 QStringLiteral(" ") + U(p.TimeText) + QStringLiteral("  ") + U(p.PlaceName) +
                 QStringLiteral("  (") + U(p.DateText2) + QStringLiteral(" ") + U(p.TimeText2) +
                 QStringLiteral("GMT)"));
  // The wheel draws no aspect lines until one of its modes is chosen.
  Wheel_Aspects_Return = false;
  Wheel_Aspects_Cross = false;
  Mark_Aspect_Mode();
  SpinEdit1->Set_Text(QString::number(QDate::currentDate().year() - 5));
  Panel3->setText(QStringLiteral("Выберите планету и начало периода и щелкните на кнопке \"Рассчитать !\""));
  Print_Chart->setEnabled(false);
}

void TZ_Cikl2Form::ListBox2Click() {
  const int row = ListBox2->currentRow();
  if (row >= 0 && row < static_cast<int>(kCycleTwoBodies.size())) Cycle_Planet = kCycleTwoBodies[static_cast<std::size_t>(row)];
}

double TZ_Cikl2Form::Natal_Longitude() const {
  return Mainvar7().Points_2[static_cast<std::size_t>(Plot_Planet - 1)].Longitude;
}

void TZ_Cikl2Form::BitBtn6Click() {
  if (Cycle_Planet == 0) {
    Show_Message(QStringLiteral("   Не выбрана планета   "));
    return;
  }
  TMainvar7& v = Mainvar7();
  if (!Person_Ready()) {
    Show_Error(QStringLiteral("Не прочитаны данные человека: расчет невозможен."));
    return;
  }
  int year = 0;
  QString year_error;
  if (!Read_Period_Year(SpinEdit1->Text(), year, year_error)) {
    Show_Error(year_error);
    return;
  }
  if (!Plot_Years(Cycle_Planet).Holds(year)) {
    Show_Error(Year_Outside_Message(year, Plot_Years(Cycle_Planet)));
    return;
  }
  Cycle_Year = year;
  Plot_Planet = Cycle_Planet;
  Notebook1->setCurrentIndex(Page_Karta);
  // Both plots start empty; the natal chart with the house system now set.
  Short_Plot_Drawn = false;
  // Silver to its corners at whatever size its tab has when first shown.
  Image_Short->Fit_Bitmap(To_QColor(Color_Silver));
  Image_Short->update();
  {
    TWaitCursor wait;
    Compute_Chart(v.Person_3, v.Settings.House_System, v.Settings, v.Charts[2]);
  }
  TabbedNotebook1->setCurrentIndex(0);
  Panel3->setText(QStringLiteral("Расчет движения планеты на интервале 20 лет"));
  Draw_Long_Plot();
  Panel3->setText(QStringLiteral("Щелкните мышкой в зоне, где нужно рассчитать точное движение планеты"));
}

void TZ_Cikl2Form::Draw_Long_Plot() {
  Image_Long->Fit_Bitmap();
  QImage& bitmap = Image_Long->Bitmap();
  TMotionCurve curve;
  {
    TWaitCursor wait;
    curve = Motion_Curve(Plot_Planet, Date_To_Day(1, 1, Cycle_Year, 0, 0, 0), kLongStep, kLongSteps);
  }
  TCanvas c(bitmap);
  Draw_Motion_20_Years(Plot_Planet, Natal_Longitude(), Cycle_Year, curve, c, bitmap.width(), bitmap.height());
  Image_Long->update();
  Long_Plot_Drawn = true;
  if (!curve.Ok)
    Show_Error(QStringLiteral("Дата вне диапазона файлов эфемерид: выберите другой год.\n") + U(curve.Error));
}

void TZ_Cikl2Form::Draw_Short_Plot() {
  Image_Short->Fit_Bitmap();
  QImage& bitmap = Image_Short->Bitmap();
  TMotionCurve curve;
  {
    TWaitCursor wait;
    curve = Motion_Curve(Plot_Planet, Date_To_Day(1, 1, Plot_Year - 1, 0, 0, 0), kShortStep, kShortSteps);
  }
  TCanvas c(bitmap);
  Draw_Motion_2_Years(Plot_Planet, Natal_Longitude(), Plot_Sign, Plot_Year, curve, c, bitmap.width(),
                      bitmap.height());
  Image_Short->update();
  Short_Plot_Drawn = true;
  if (!curve.Ok)
    Show_Error(QStringLiteral("Дата вне диапазона файлов эфемерид: выберите другой год.\n") + U(curve.Error));
}

void TZ_Cikl2Form::Image1MouseDown(int x, int y) {
  if (!Long_Plot_Drawn) return;
  const int w = Image_Long->Bitmap().width(), h = Image_Long->Bitmap().height();
  Plot_Year = Cycle_Year + Round(std::max(0, x - kGraphMargin) / static_cast<double>(w - kGraphMargin) * 20.0);
  // A click in the date strip counts as the last sign.
  const int plot_y = std::clamp(y, 0, h - kGraphMargin - 1);
  const int lon = Round(plot_y / static_cast<double>(h - kGraphMargin) * 360.0);
  double degrees = 0;
  Plot_Sign = std::min(Sign_Of_Longitude(lon, degrees), 12);
  Notebook1->setCurrentIndex(Page_Karta);
  TabbedNotebook1->setCurrentIndex(1);
  Draw_Short_Plot();
}

void TZ_Cikl2Form::Image2MouseDown(int x) {
  if (!Short_Plot_Drawn) return;
  TMainvar7& v = Mainvar7();
  Print_Chart->setEnabled(true);
  const int w = Image_Short->Bitmap().width();
  const double f = std::max(0, x - kGraphMargin) / static_cast<double>(w - kGraphMargin);
  const int days = Round(f * 365.25 * 2.0);
  const TCalendarMoment click = Shift_Date(1, 1, Plot_Year - 1, 0, 0, 0, days, 0, 0, 0);
  Click_Day = click.Day;
  Click_Month = click.Month;
  Click_Year = click.Year;
  const double jd = Date_To_Day(Click_Day, Click_Month, Click_Year, 0, 0, 0);
  double lon = 0, speed = 0;
  std::string error;
  if (!Point_Longitude(Plot_Planet, jd, lon, speed, &error)) {
    Show_Error(QStringLiteral("Дата вне диапазона файлов эфемерид: выберите другой год.\n") + U(error));
    return;
  }
  int offset = 0;
  if (!Click_Aspect(Natal_Longitude(), lon, offset)) {
    Show_Message(QStringLiteral("   Аспекта в этой точке нет   "));
    return;
  }
  Cycle_Aspect = offset;
  TAspectMoment moment;
  {
    TWaitCursor wait;
    moment = Find_Aspect_Moment(Plot_Planet, Natal_Longitude(), offset, jd);
  }
  Last_Search_Calls = moment.Calls;
  if (!moment.Found) {
    if (moment.Ephemeris_Failed)
      Show_Error(U(moment.Error));
    else
      Show_Message(U(moment.Error));
    return;
  }
  if (!Take_Moment(moment.X, Plot_Planet, offset)) return;
  Write_Input_Data();
  const TInData& p = v.Person_1;
  ListBox3->clear();
  ListBox3->addItem(U(Aspect_Word(Chart_Aspect)));
  ListBox3->addItem(Genitive_Name(Chart_Planet));
  ListBox3->addItem(Moment_Label_Text(p.DateText, p.TimeText));
  ListBox3->addItem(U(p.PlaceName));
}

void TZ_Cikl2Form::Write_Input_Data() {
  // The person line of the moment: its local date and time, the season
  // letter of the person line.
  TMainvar7& v = Mainvar7();
  TInData line = v.Person_1;
  Date_To_Text(line.LocalDay, line.LocalMonth, line.LocalYear, line.LocalHour, line.LocalMinute, line.LocalSecond,
               line.DateText, line.TimeText);
  Save_Person_Line(v.Sys_Dir, line);  // a failure has been reported; the chart is shown all the same
}

void TZ_Cikl2Form::Show_Interpreter() {
  Show_Message(QStringLiteral("   Интерпретаторы для обращений данных планет не разрабатывались   "));
}

bool TZ_Cikl2Form::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == Image_Long) {
      Image1MouseDown(at.x(), at.y());
      return true;
    }
    if (watched == Image_Short) {
      Image2MouseDown(at.x());
      return true;
    }
  }
  return TCycleWindow::eventFilter(watched, event);
}
