/*
 * The overlay window. A left panel holds the solar return year, the solar return and forecast
 * dates, the step choice, and the buttons; the stacked pages hold three wheel tabs, an ephemeris
 * grid, and four grid tabs against the natal chart. The grids are callback driven: they read
 * Mainvar7() and year_.Charts_Computed when they paint, so after a computation the window only
 * redraws them. FormActivate runs once, at the first show; it starts the session, reads the
 * settings, computes the natal chart, and sets the forecast date to today. The compute button then
 * runs Solar_Return, which enables stepping, and Step recomputes on a copy of year_ that is kept
 * only on success.
 */
#include "overlay_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "chart.h"
#include "chart_window_frame.h"
#include "dialog_frame.h"
#include "draw_grid.h"
#include "glyph_font.h"
#include "message_box.h"
#include "panel_widgets.h"
#include "overlay_grids.h"
#include "overlay_wheel.h"
#include "program_start.h"
#include "qt_text.h"
#include "settings_dialog.h"
#include "settings_file.h"
#include "window_size.h"

namespace {

// These bounds serve both as the spinner's range and as the check in Solar_Return.
constexpr int kFirstYear = 1900, kLastYear = 2050;

// Date fields are display only; Show_Forecast_Date and Solar_Return fill them.
QLineEdit* Date_Field(QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setEnabled(false);
  e->setAlignment(Qt::AlignCenter);
  return e;
}

QString House_System_Name(int system) {
  // The clamp keeps the index inside the name table, so an out-of-range setting shows the first or
  // last name.
  return To_QString(House_System_Names[static_cast<std::size_t>(std::clamp(system, 0, kHouseSystemCount - 1))]);
}

// A computation's refusal: the one of equal house systems with its single
// "Да" button, the others with OK.
void Show_Refusal(const std::string& error) {
  // The button is chosen by comparing the message text with kEqualHousesRefused.
  Show_Error(To_QString(error), error == kEqualHousesRefused ? TMsgButton::Yes : TMsgButton::Ok);
}

}  // namespace

// Example: a width of 1024 gives 13; widths of 1000 or 1280 give 15.
int Overlay_Glyph_Size(int screen_width) { return screen_width > 1000 && screen_width <= 1100 ? 13 : 15; }

TZ_Superpos_Form::TZ_Superpos_Form(QWidget* parent) : QMainWindow(parent) { Build(); }

QWidget* TZ_Superpos_Form::Build_Panel() {
  auto* panel = new QWidget;
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, QColor(228, 241, 231));
  panel->setPalette(pal);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(4);

  auto* year_row = new QHBoxLayout;
  year_row->addWidget(new QLabel(QStringLiteral("Год соляра"), panel));
  // Starts at 2010, but FormActivate replaces the text with the current year.
  SpinEdit3 = new TSpinEdit(kFirstYear, kLastYear, 2010, panel);
  year_row->addWidget(SpinEdit3, 1);
  v->addLayout(year_row);

  // Builds a group box of three disabled fields and stores them in `edits`. The column captions
  // appear only on the forecast box.
  const auto date_box = [panel](const QString& caption, std::array<QLineEdit*, 3>& edits, bool with_heads) {
    auto* box = new QGroupBox(caption, panel);
    auto* g = new QGridLayout(box);
    g->setContentsMargins(4, 2, 4, 2);
    g->setSpacing(2);
    if (with_heads) g->addWidget(new QLabel(QStringLiteral("День  Месяц    Год     "), box), 0, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
      edits[static_cast<std::size_t>(i)] = Date_Field(box);
      g->addWidget(edits[static_cast<std::size_t>(i)], 1, i);
    }
    g->setColumnStretch(0, 2);
    g->setColumnStretch(1, 2);
    g->setColumnStretch(2, 3);
    return box;
  };
  v->addWidget(date_box(QStringLiteral(" Дата соляра "), Edit_Solar, false));
  v->addWidget(date_box(QStringLiteral(" Дата прогноза "), Edit_Forecast, true));

  v->addWidget(Step_Group(panel, QStringLiteral("  Шаг  "),
                          {QStringLiteral("  1 день"), QStringLiteral("  3 дня"), QStringLiteral("  7 дней"),
                           QStringLiteral(" 10 дней"), QStringLiteral(" 30 дней")},
                          QStringLiteral("Сдвиг\nс шагом"), RadioGroup1, BitBtn19, BitBtn18));

  BitBtn5 = Panel_Button(QStringLiteral("Рассчитать !"), panel);
  Colour_Button_Text(BitBtn5, Qt::red);
  QFont bold = BitBtn5->font();
  bold.setBold(true);
  BitBtn5->setFont(bold);
  v->addWidget(BitBtn5);
  Add_Panel_Foot(v, panel,
                 {{&BitBtn7, QStringLiteral("Карты")},
                  {&BitBtn9, QStringLiteral("Аспекты")},
                  {&BitBtn8, QStringLiteral("Эфемериды")}},
                 BitBtn29, BitBtn2, BitBtn3);
  return panel;
}

void TZ_Superpos_Form::Build() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize full = screen ? screen->geometry().size() : QSize(1024, 768);
  // The glyph size is fixed once, from the primary screen. Without a screen, the 1024 x 768
  // fallback gives 13.
  Wheel_Glyph_Size = Overlay_Glyph_Size(full.width());
  Size_By_Screen(this);
  setWindowTitle(QStringLiteral(" Наложения"));

  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  setFont(font);
  Notebook1 = Install_Notebook_And_Panel(this, Build_Panel(), 200);

  // Page 0: the three wheels.
  PageControl1 = new QTabWidget(Notebook1);
  const QString tabs[3] = {QStringLiteral(" Профекции "), QStringLiteral(" Прогрессии  "),
                           QStringLiteral(" Транзиты  ")};
  for (int i = 0; i < 3; ++i) {
    Images[static_cast<std::size_t>(i)] = new TImagePage(PageControl1);
    // The legends in the four corners.
    Images[static_cast<std::size_t>(i)]->Keep_Wheel_Whole({QSize(100, 100), QSize(150, 60)});
    PageControl1->addTab(Images[static_cast<std::size_t>(i)], tabs[i]);
    // A resized page redraws only if it is the current tab; the other tabs are drawn when
    // PageControl1Change selects them.
    connect(Images[static_cast<std::size_t>(i)], &TImagePage::Resized, this, [this, i] {
      if (PageControl1->currentIndex() == i) Draw_Wheel(i);
    });
  }
  Notebook1->addWidget(PageControl1);

  // Page 1: the ephemeris.
  DrawGrid2 = new TDrawGrid(Notebook1);
  Setup_Cell_Grid(DrawGrid2, Overlay_Ephemeris_Geometry(),
                  [this](int c, int r) { return Overlay_Ephemeris_Cell(c, r, Mainvar7(), year_.Charts_Computed); });
  DrawGrid2->Set_Fixed_Color(kHeaderColor);
  Notebook1->addWidget(DrawGrid2);

  // Page 2: the grids of the forecast charts against the natal chart.
  TabbedNotebook1 = new QTabWidget(Notebook1);
  const QString grid_tabs[4] = {QStringLiteral("Профекции - радикс"), QStringLiteral("Прогрессии - радикс"),
                                QStringLiteral("Транзиты - радикс"), QStringLiteral("Аспекты - цифры")};
  const QString captions[4] = {
      QStringLiteral("По вертикали - планеты профекций, по горизонтали - радикса"),
      QStringLiteral("По вертикали - планеты прогрессий, по горизонтали - радикса"),
      QStringLiteral("По вертикали - планеты транзитов, по горизонтали - радикса"),
      QStringLiteral("Профекции-радикс   По вертикали - планеты профекций, по горизонтали - радикса")};
  // The first three tabs show angle glyphs; the fourth shows the profected chart's distances to
  // the natal chart.
  for (int i = 0; i < 4; ++i)
    TabbedNotebook1->addTab(Caption_Grid_Page(Aspect_Grids[static_cast<std::size_t>(i)], captions[i], TabbedNotebook1),
                            grid_tabs[i]);
  // Tab i's grid reads the matrix selected here: Aspects_4 (profected), Aspects_5 (progressed) or
  // Aspects_6 (transit).
  const std::array<TAspectMatrix* (*)(TMainvar7&), 3> matrices = {
      [](TMainvar7& v) { return &v.Aspects_4; }, [](TMainvar7& v) { return &v.Aspects_5; },
      [](TMainvar7& v) { return &v.Aspects_6; }};
  for (int i = 0; i < 3; ++i) {
    const auto matrix = matrices[static_cast<std::size_t>(i)];
    Setup_Cell_Grid(Aspect_Grids[static_cast<std::size_t>(i)], Overlay_Aspect_Geometry(50),
                    [this, matrix](int c, int r) {
                      return Overlay_Aspect_Cell(c, r, *matrix(Mainvar7()), year_.Charts_Computed);
                    });
  }
  // Wider columns than the glyph grids (64 against 50), to make room for the distance text.
  Setup_Cell_Grid(Aspect_Grids[3], Overlay_Aspect_Geometry(64), [this](int c, int r) {
    const TMainvar7& v = Mainvar7();
    return Overlay_Distance_Cell(c, r, v.Points_4, v.Points_1, year_.Charts_Computed);
  });
  for (TDrawGrid* g : Aspect_Grids) g->Set_Fixed_Color(kHeaderColor);
  {
    // Signals are blocked while the distance tab is selected as the first tab shown.
    const QSignalBlocker block(TabbedNotebook1);
    TabbedNotebook1->setCurrentIndex(3);
  }
  Notebook1->addWidget(TabbedNotebook1);

  Status_Panels = Add_Status_Panels(*this);

  connect(BitBtn5, &QPushButton::clicked, this, &TZ_Superpos_Form::BitBtn5Click);
  connect(BitBtn29, &QPushButton::clicked, this, &TZ_Superpos_Form::BitBtn29Click);
  connect(BitBtn18, &QPushButton::clicked, this, &TZ_Superpos_Form::BitBtn18Click);
  connect(BitBtn19, &QPushButton::clicked, this, &TZ_Superpos_Form::BitBtn19Click);
  connect(BitBtn7, &QPushButton::clicked, this, &TZ_Superpos_Form::BitBtn7Click);
  connect(BitBtn9, &QPushButton::clicked, this, &TZ_Superpos_Form::BitBtn9Click);
  connect(BitBtn8, &QPushButton::clicked, this, &TZ_Superpos_Form::BitBtn8Click);
  connect(BitBtn2, &QPushButton::clicked, this, [] { Show_Help_Topic(490); });
  connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TZ_Superpos_Form::PageControl1Change);
  // Stepping stays off until a solar return has been computed.
  BitBtn18->setEnabled(false);
  BitBtn19->setEnabled(false);
}

void TZ_Superpos_Form::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The activated_ guard inside FormActivate makes later show events do nothing here.
  FormActivate();
}

void TZ_Superpos_Form::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Nothing is drawn before activation; after it, the listed wheel tabs are redrawn through
  // Draw_Tabs_In_Turn.
  if (!activated_) return;
  Draw_Tabs_In_Turn(*PageControl1, {Tab_Profections, Tab_Progressions}, [this](int tab) { Draw_Wheel(tab); });
}

void TZ_Superpos_Form::Set_House_Panel(const QString& prefix) {
  Status_Panels[2]->setText(prefix + House_System_Name(Mainvar7().Settings.House_System));
}

void TZ_Superpos_Form::FormActivate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();
  // The person is read with the summer hour ignored. The result gates every later Solar_Return.
  person_ready_ = Start_Program_Session(v, TClientFile::Read, TSummerHour::Ignored);
  // The settings are read before the house panel is set, so the panel names the loaded system.
  v.Settings_File = v.Sys_Dir + "Set_super.dat";
  Read_Settings(v.Settings_File, v.Settings);
  Status_Panels[0]->setText(QStringLiteral("  Имя:  ") + To_QString(v.Person_1.PersonName));
  Status_Panels[1]->setText(QStringLiteral(" Архив:  ") + To_QString(v.Archive_Name));
  Set_House_Panel(QStringLiteral(" Дома:  "));
  const QDate today = QDate::currentDate();
  year_.Forecast_Day = today.day();
  year_.Forecast_Month = today.month();
  year_.Forecast_Year = today.year();
  Show_Forecast_Date();
  SpinEdit3->Set_Text(QString::number(today.year()));
  // The natal chart is computed only when a person was loaded.
  if (person_ready_) Compute_Chart(v.Person_1, v.Settings.House_System, v.Settings, v.Charts[1]);
  const TInData& p = v.Person_1;
  setWindowTitle(QStringLiteral("  Наложения.   ") + To_QString(p.PersonName) + QStringLiteral("  ") +
                 To_QString(p.DateText) + QStringLiteral("  ") + To_QString(p.TimeText) + QStringLiteral("  ") +
                 To_QString(p.PlaceName));
  BitBtn18->setEnabled(false);
  BitBtn19->setEnabled(false);
  // The wheels and grids stay blank until a solar return succeeds.
  year_.Charts_Computed = false;
  Notebook1->setCurrentIndex(Page_Wheels);
  {
    // Signals are blocked so PageControl1Change does not draw here; the wheel is drawn once,
    // explicitly, below.
    const QSignalBlocker block(PageControl1);
    PageControl1->setCurrentIndex(Tab_Progressions);
  }
  Draw_Wheel(PageControl1->currentIndex());
}

void TZ_Superpos_Form::Show_Forecast_Date() {
  Edit_Forecast[0]->setText(QString::number(year_.Forecast_Day));
  Edit_Forecast[1]->setText(QString::number(year_.Forecast_Month));
  Edit_Forecast[2]->setText(QString::number(year_.Forecast_Year));
}

void TZ_Superpos_Form::Solar_Return() {
  if (!person_ready_) {
    Show_Warning(QStringLiteral(" Нет данных клиента: наложения не рассчитываются. Вернитесь в главную программу "
                                "и выберите клиента из архива. "));
    return;
  }
  int year = 0;
  // A failed read or a year outside 1900..2050 is reported with the spinner's text, and focus goes
  // back to the spinner.
  if (!SpinEdit3->Read_Int(year) || year < kFirstYear || year > kLastYear) {
    Show_Error(QStringLiteral(" Год соляра \"%1\": нужен год от %2 до %3. Соляр не рассчитан. ")
                   .arg(SpinEdit3->Text())
                   .arg(kFirstYear)
                   .arg(kLastYear));
    SpinEdit3->setFocus();
    return;
  }
  TMainvar7& v = Mainvar7();
  Set_House_Panel(QStringLiteral(" Дома:  "));
  std::string error;
  // The wait cursor is restored before any refusal message is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = Compute_Solar_Return(v, year_, year, error);
  QApplication::restoreOverrideCursor();
  // On refusal the fields, buttons and pictures are left as they were.
  if (!ok) {
    Show_Refusal(error);
    return;
  }
  const TInData& p = v.Person_1;
  setWindowTitle(QStringLiteral("   ") + To_QString(p.PersonName) + QStringLiteral("  ") + To_QString(p.DateText) +
                 QStringLiteral("  ") + To_QString(p.TimeText) + QStringLiteral("  ") + To_QString(p.PlaceName));
  const TInData& r = v.Person_2;
  Edit_Solar[0]->setText(QString::number(r.LocalDay));
  Edit_Solar[1]->setText(QString::number(r.LocalMonth));
  Edit_Solar[2]->setText(QString::number(r.LocalYear));
  Show_Forecast_Date();
  // A solar return now exists, so the step buttons become usable.
  BitBtn18->setEnabled(true);
  BitBtn19->setEnabled(true);
  Notebook1->setCurrentIndex(Page_Wheels);
  Draw_Wheel(PageControl1->currentIndex());
  Refresh_Grids();
}

void TZ_Superpos_Form::BitBtn5Click() { Solar_Return(); }

void TZ_Superpos_Form::BitBtn29Click() {
  // After the modal settings dialog closes, the panel is updated and the solar return is
  // recomputed with the new settings. Solar_Return rewrites the panel with its own prefix once it
  // passes its checks.
  TSetRazizForm dialog(this);
  dialog.exec();
  Set_House_Panel(QStringLiteral("Дома: "));
  Solar_Return();
}

void TZ_Superpos_Form::BitBtn18Click() { Step(true); }
void TZ_Superpos_Form::BitBtn19Click() { Step(false); }

void TZ_Superpos_Form::Step(bool forwards) {
  // There is no stepping until charts exist.
  if (!year_.Charts_Computed) return;
  // Example: an id of 7 clamps to item 4, which is 30 days. A negative id falls to item 0, which
  // is 1 day.
  const int item = std::clamp(RadioGroup1->checkedId(), 0, static_cast<int>(kForecastStepDays.size()) - 1);
  TCalendarMoment next;
  if (!Step_Forecast_Date(year_, forwards, kForecastStepDays[static_cast<std::size_t>(item)], next)) {
    Show_Warning(To_QString(kLeavesSolarYearMessage));
    return;
  }
  // The new date goes into a copy, so a refused computation leaves year_ and the shown date
  // unchanged.
  TOverlayYear stepped = year_;
  stepped.Forecast_Day = next.Day;
  stepped.Forecast_Month = next.Month;
  stepped.Forecast_Year = next.Year;
  std::string error;
  if (!Compute_Superposition(Mainvar7(), stepped, error)) {
    Show_Refusal(error);
    return;
  }
  year_ = stepped;
  Show_Forecast_Date();
  Refresh_Grids();
  // The wheel is redrawn only when the wheels page is showing; BitBtn7Click redraws it on return
  // to that page.
  if (Notebook1->currentIndex() == Page_Wheels) Draw_Wheel(PageControl1->currentIndex());
}

void TZ_Superpos_Form::Refresh_Grids() {
  DrawGrid2->Redraw();
  for (TDrawGrid* g : Aspect_Grids) g->Redraw();
}

void TZ_Superpos_Form::Draw_Wheel(int tab) {
  // Only the three wheel tabs have images.
  if (tab < 0 || tab > 2) return;
  const TMainvar7& v = Mainvar7();
  TImagePage* image = Images[static_cast<std::size_t>(tab)];
  image->Fit_Bitmap();
  // Before the year's charts are computed the pages stay white, with no picture.
  if (year_.Charts_Computed) {
    QImage& bitmap = image->Bitmap();
    TCanvas canvas(bitmap);
    TOverlayCharts charts;
    charts.natal = &v.Points_1;
    charts.solar = &v.Points_2;
    charts.directed = &v.Points_3;
    charts.natal_cusps = &v.Cusps_1;
    charts.solar_cusps = &v.Cusps_2;
    charts.directed_cusps = &v.Cusps_3;
    const TChartPoints* inner[3] = {&v.Points_4, &v.Points_5, &v.Points_6};
    const TCusps* inner_cusps[3] = {&v.Cusps_4, &v.Cusps_5, &v.Cusps_6};
    // Transits have no arc text, so they pass an empty string.
    const std::string* arcs[3] = {&year_.Profection_Arc_Text, &year_.Progression_Arc_Text, nullptr};
    charts.inner = inner[tab];
    charts.inner_cusps = inner_cusps[tab];
    // The tab index doubles as the TOverlayMethod value: 0 profections, 1 progressions, 2
    // transits.
    Draw_Overlay_Wheel(canvas, bitmap.width(), bitmap.height(), Overlay_Preset(static_cast<TOverlayMethod>(tab)),
                       charts, Wheel_Glyph_Size, arcs[tab] ? To_QString(*arcs[tab]) : QString(),
                       To_QString(year_.Direction_Arc_Text), year_.Charts_Computed, v.Settings);
  }
  // The page repaints even when nothing was drawn, so it shows the fitted blank bitmap.
  image->update();
}

void TZ_Superpos_Form::PageControl1Change(int tab) { Draw_Wheel(tab); }

void TZ_Superpos_Form::BitBtn7Click() {
  Notebook1->setCurrentIndex(Page_Wheels);
  // The wheel may be stale after stepping on another page, so it is redrawn here.
  Draw_Wheel(PageControl1->currentIndex());
}

void TZ_Superpos_Form::BitBtn9Click() { Notebook1->setCurrentIndex(Page_Aspects); }

void TZ_Superpos_Form::BitBtn8Click() { Notebook1->setCurrentIndex(Page_Ephemeris); }
