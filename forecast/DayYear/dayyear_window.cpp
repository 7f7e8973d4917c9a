/*
 * Builds and runs the real-progressions window. The left panel holds the date fields, the step
 * choice, the place button and "Рассчитать !". The right side is a stack of three pages: the three
 * wheels, the ephemeris with the stars, and the four aspect grids. The first show runs
 * FormActivate, which prepares natal slots 2 and 3. "Рассчитать !" and the step buttons then fill
 * slot 1 through Progress and repaint. Every grid cell and wheel reads Mainvar7() at paint time
 * and is gated by computed_. natal_current_ lets a date step skip recomputing slot 2 until the
 * settings dialog may have changed it.
 */
#include "dayyear_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chart.h"
#include "chart_houses.h"
#include "chart_wheel.h"
#include "dialog_frame.h"
#include "draw_grid.h"
#include "forecast_grids.h"
#include "forecast_moment.h"
#include "forecast_wheels.h"
#include "chart_window_frame.h"
#include "forecast_window_kit.h"
#include "glyph_font.h"
#include "message_box.h"
#include "natal_grids.h"
#include "natal_moment.h"
#include "panel_widgets.h"
#include "place_form.h"
#include "program_start.h"
#include "settings_file.h"
#include "window_size.h"

namespace {

// Uses the view's explicit size, so the text does not need a terminating null.
QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Bounds for day, month and year, in the same order as SpinEdit. The day may go up to 31 in every
// month.
constexpr int kDateMin[3] = {1, 1, kProgressionFirstYear};
constexpr int kDateMax[3] = {31, 12, kProgressionLastYear};

// Bundles the slots the forecast grids read; `ready` travels with them as the last field.
TForecastGridCharts Grid_Charts(const TMainvar7& v, bool ready) {
  return TForecastGridCharts{v.Points_1, v.Points_2, v.Aspects_1, v.Aspects_4, v.Return_Houses, v.Return_Natal_Houses,
                             ready};
}

}  // namespace

// Choose_Place is set before Build and is a public member, so it can be replaced after
// construction. BitBtn1Click only ever calls it through this member.
TZ_RealProg_Form::TZ_RealProg_Form(QWidget* parent) : QMainWindow(parent) {
  Choose_Place = [this](TInData& record) { return Choose_Place_On_Copy(record, this); };
  Build();
}

QWidget* TZ_RealProg_Form::Build_Panel() {
  auto* panel = new QWidget;
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(4);

  auto* input = new QGroupBox(QStringLiteral("Календарная дата"), panel);
  auto* grid = new QGridLayout(input);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(2);
  // The fields start at today's date, each clamped to its bounds. A current year above 2200, for
  // example, would start at 2200.
  const QDate today = QDate::currentDate();
  const int starts[3] = {today.day(), today.month(), today.year()};
  for (int i = 0; i < 3; ++i)
    SpinEdit[static_cast<std::size_t>(i)] =
        new TSpinEdit(kDateMin[i], kDateMax[i], std::clamp(starts[i], kDateMin[i], kDateMax[i]), input);
  Add_Field_Row(grid, 0, QStringLiteral("День  Месяц    Год"), {SpinEdit[0], SpinEdit[1], SpinEdit[2]});
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(2, 4);
  v->addWidget(input);

  // The five labels follow the order of Progression_Step_Days (1, 3, 7, 10, 30 days). Step_Date
  // passes the checked id of RadioGroup1 as that item index.
  v->addWidget(Step_Group(panel, QStringLiteral("  Шаг  "),
                          {QStringLiteral("  1 день"), QStringLiteral("  3 дня"), QStringLiteral("  7 дней"),
                           QStringLiteral(" 10 дней"), QStringLiteral(" 30 дней")},
                          QStringLiteral("Сдвиг\nс шагом"), RadioGroup1, BitBtn19, BitBtn18));

  BitBtn1 = Panel_Button(QStringLiteral("Выбрать место"), panel, QStringLiteral("Перенос радикса в другое место"));
  v->addWidget(BitBtn1);
  Label7 = new QLabel(QStringLiteral("Город"), panel);
  Label7->setWordWrap(true);
  v->addWidget(Label7);
  BitBtn5 = Coloured_Panel_Button(QStringLiteral("Рассчитать !"), panel, Qt::red);
  v->addWidget(BitBtn5);
  Add_Panel_Foot(v, panel,
                 {{&BitBtn7, QStringLiteral("Карты")},
                  {&BitBtn8, QStringLiteral("Эфемериды")},
                  {&BitBtn9, QStringLiteral("Аспекты")}},
                 BitBtn29, BitBtn2, BitBtn3);
  return panel;
}

// The pages are added to Notebook1 in the order of TPage: wheels 0, ephemeris 1, aspects 2. The
// page indexes used elsewhere depend on that order.
void TZ_RealProg_Form::Build() {
  setWindowTitle(QStringLiteral(" Реальные прогрессии"));
  // No close box: "Выход" is the way out.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // Money green, and no border icons: "  Выход" is the way out.
  Notebook1 = Build_Forecast_Frame(this, Build_Panel(), 170, TChartFrameStyle{kMoneyGreen, false});

  // Page 0: the wheels.
  PageControl1 = Add_Wheel_Tabs(Notebook1,
                                {QStringLiteral(" Радикс "), QStringLiteral(" Прогрессии "),
                                 QStringLiteral("Прогрессии + Радикс ")},
                                Images.data(), [this](int tab) { Draw_Wheel(tab); },
                                // The date box top left, the arc and age box top
                                // right, the legend bottom left.
                                {QSize(190, 55), QSize(150, 90), QSize(135, 70)});

  // Page 1: the ephemeris and the stars.
  BitBtn10 = Panel_Button(QStringLiteral("  Помощь"), Notebook1);
  // This page becomes index 1, which is Page_Ephemeris.
  Notebook1->addWidget(Ephemeris_Page(Notebook1, DrawGrid2, DrawGrid5, Button_Row(Notebook1, {BitBtn10})));

  // Page 2: the aspect grids.
  auto* aspects = new QWidget(Notebook1);
  auto* av = new QVBoxLayout(aspects);
  av->setContentsMargins(0, 0, 0, 0);
  // The tabs are added in the order of Aspect_Grids. The currentChanged lambda below indexes that
  // array by tab index.
  TabbedNotebook2 = new QTabWidget(aspects);
  const QString aspect_tabs[4] = {QStringLiteral("Аспекты прогрессий"), QStringLiteral("Аспекты прогрессий - цифры"),
                                  QStringLiteral("Аспекты прогрессии/радикс"),
                                  QStringLiteral("Аспекты прогрессии/радикс - цифры")};
  const QString captions[4] = {QStringLiteral("По горизонтали и вертикали - планеты прогрессий"),
                               QStringLiteral("По горизонтали и вертикали - планеты прогрессий"),
                               QStringLiteral("По горизонтали  - планеты радикса,  по вертикали - прогрессий"),
                               QStringLiteral("По горизонтали - планеты радикса, по вертикали - прогрессий")};
  for (int i = 0; i < 4; ++i)
    Aspect_Grids[static_cast<std::size_t>(i)] = Add_Grid_Tab(TabbedNotebook2, aspect_tabs[i], captions[i]);
  av->addWidget(TabbedNotebook2, 1);
  auto* aspect_buttons = new QHBoxLayout;
  BitBtn40 = Panel_Button(QStringLiteral("  Помощь"), aspects);
  aspect_buttons->addStretch(1);
  aspect_buttons->addWidget(BitBtn40);
  av->addLayout(aspect_buttons);
  // The aspect page becomes index 2, which is Page_Aspects.
  Notebook1->addWidget(aspects);

  // What each grid shows, from the slots as they stand.
  const auto setup = Setup_Header_Grid;
  const TForecastEphemerisStyle ephemeris = Progression_Ephemeris_Style();
  // Each cell function captures only its style by value and calls Mainvar7() and reads computed_
  // on every draw. A plain Redraw after a computation therefore shows the new slots without
  // setting the grid up again.
  setup(DrawGrid2, Forecast_Ephemeris_Geometry(ephemeris), [this, ephemeris](int c, int r) {
    return Forecast_Ephemeris_Cell(ephemeris, c, r, Grid_Charts(Mainvar7(), computed_));
  });
  // The first two rows of the ephemeris stay fixed as headers.
  DrawGrid2->Set_Fixed_Rows(2);
  setup(DrawGrid5, Natal_Grid_Geometry(TNatalGrid::Stars), [this](int c, int r) {
    TNatalGridState s;
    s.chart_ready = computed_;
    s.star_head_colour = kHeaderColor;
    return Natal_Cell(TNatalGrid::Stars, c, r, Mainvar7(), s);
  });
  const TForecastSquareStyles squares = Progression_Square_Styles();
  setup(Aspect_Grids[0], Square_Grid_Geometry(squares.own_glyphs), [this, squares](int c, int r) {
    return Moved_Aspect_Cell(squares, c, r, Grid_Charts(Mainvar7(), computed_));
  });
  setup(Aspect_Grids[1], Square_Grid_Geometry(squares.own_distances), [this, squares](int c, int r) {
    return Moved_Distance_Cell(squares, c, r, Grid_Charts(Mainvar7(), computed_));
  });
  setup(Aspect_Grids[2], Square_Grid_Geometry(squares.cross_glyphs), [this, squares](int c, int r) {
    return Cross_Glyph_Cell(squares, c, r, Grid_Charts(Mainvar7(), computed_));
  });
  setup(Aspect_Grids[3], Square_Grid_Geometry(squares.cross_distances), [this, squares](int c, int r) {
    return Cross_Number_Cell(squares, c, r, Grid_Charts(Mainvar7(), computed_));
  });

  Status_Panels = Add_Status_Panels(*this);

  // Both step buttons call Step_Date: BitBtn18 forwards, BitBtn19 backwards.
  connect(BitBtn5, &QPushButton::clicked, this, &TZ_RealProg_Form::BitBtn5Click);
  connect(BitBtn18, &QPushButton::clicked, this, &TZ_RealProg_Form::BitBtn18Click);
  connect(BitBtn19, &QPushButton::clicked, this, &TZ_RealProg_Form::BitBtn19Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TZ_RealProg_Form::BitBtn1Click);
  connect(BitBtn7, &QPushButton::clicked, this, &TZ_RealProg_Form::BitBtn7Click);
  connect(BitBtn8, &QPushButton::clicked, this, &TZ_RealProg_Form::BitBtn8Click);
  connect(BitBtn9, &QPushButton::clicked, this, &TZ_RealProg_Form::BitBtn9Click);
  connect(BitBtn29, &QPushButton::clicked, this, &TZ_RealProg_Form::BitBtn29Click);
  connect(BitBtn2, &QPushButton::clicked, this, [] { Show_Help_Topic(440); });
  connect(BitBtn10, &QPushButton::clicked, this, [] { Show_Help_Topic(280); });
  connect(BitBtn40, &QPushButton::clicked, this, [] { Show_Help_Topic(290); });
  connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TZ_RealProg_Form::PageControl1Change);
  connect(Notebook1, &QStackedWidget::currentChanged, this, &TZ_RealProg_Form::Notebook1PageChanged);
  // Only the grid of the newly shown aspect tab is redrawn; Refresh_Grids redraws all four.
  connect(TabbedNotebook2, &QTabWidget::currentChanged, this, [this](int) { Aspect_Grids[static_cast<std::size_t>(TabbedNotebook2->currentIndex())]->Redraw(); });
  // The step buttons stay disabled until Progress succeeds; Step_Date also checks computed_
  // itself.
  for (QPushButton* b : {BitBtn18, BitBtn19}) b->setEnabled(false);
  {
    // Blocked so that PageControl1Change does not run during construction. Without the block it
    // would set Current_View to 3 and draw a wheel before the window is shown.
    const QSignalBlocker block(PageControl1);
    PageControl1->setCurrentIndex(Tab_Biwheel);
  }
}

// Every wheel is drawn for the new size, each on its own tab shown in turn;
// the bi-wheel's tab stays shown. The first resize, before the activation,
// draws them white.
void TZ_RealProg_Form::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  Draw_Tabs_In_Turn(*PageControl1, {Tab_Natal, Tab_Progressed, Tab_Biwheel}, [this](int tab) { Draw_Wheel(tab); });
  DrawGrid2->Redraw();
  DrawGrid5->Redraw();
}

void TZ_RealProg_Form::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Runs on every show, but FormActivate returns at once after the first time.
  FormActivate();
}

// Fills the window title with the name, date, time and place of slot 2. The second list holds one
// number per text piece and is handed to Running_Caption with them. Label7 gets the same place
// name, trimmed.
void TZ_RealProg_Form::Set_Caption(bool place_chosen) {
  const TInData& n = Mainvar7().Person_2;
  const QString kind = place_chosen ? QStringLiteral("    Прогрессии на  ") : QStringLiteral("    Реальные прогрессии  ");
  setWindowTitle(Running_Caption({QStringLiteral("   "), U(n.PersonName), QStringLiteral("  "), U(n.DateText),
                                  QStringLiteral("  "), U(n.TimeText), kind + U(n.PlaceName)},
                                 {3, 38, 40, 50, 52, 60, place_chosen ? 104 : 110}));
  Label7->setText(U(n.PlaceName).trimmed());
}

// Runs once, guarded by activated_. When a client record is available, chart 1 is copied into slot
// 3 (birth place, kept as is) and into slot 2 (the chart that gets progressed). Each slot is then
// computed with the house system just read. When no record is available the slots are left alone,
// and Progress later refuses with a warning.
void TZ_RealProg_Form::FormActivate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();
  person_ready_ = Start_Program_Session(v);
  v.Settings_File = v.Sys_Dir + "Set_RealPro.dat";
  // The settings must be read before the Compute_Chart calls below, which take the house system
  // and the settings from them.
  Read_Settings(v.Settings_File, v.Settings);
  Fill_Status_Panels(Status_Panels, v);
  Wheel_Glyph_Size = 15;
  if (person_ready_) {
    Copy_Chart(v.Charts[1], v.Charts[3], v.Person_1, v.Person_3);
    Compute_Chart(v.Person_3, v.Settings.House_System, v.Settings, v.Charts[3]);
    Houses_Of_Points(v.Points_3, v.Cusps_3, v.House_Numbers_3);
    Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_2);
    Compute_Chart(v.Person_2, v.Settings.House_System, v.Settings, v.Charts[2]);
  }
  // No progression and no cross aspects until the first computation.
  v.Aspects_4 = TAspectMatrix{};
  Set_Caption(false);
  // With computed_ false the wheels stay white, and "Эфемериды" and "Аспекты" do nothing.
  computed_ = false;
  for (QPushButton* b : {BitBtn18, BitBtn19}) b->setEnabled(false);
  {
    // Blocked so that Notebook1PageChanged does not touch Current_View; it is set to 1 just after.
    const QSignalBlocker block(Notebook1);
    Notebook1->setCurrentIndex(Page_Wheels);
  }
  TabbedNotebook2->setCurrentIndex(0);
  Current_View = 1;
}

// Passes the field bounds and the `stopped` text on to Read_Date_Fields. The callers do nothing
// further when it returns false.
bool TZ_RealProg_Form::Read_Date(TCalendarMoment& date, const QString& stopped) {
  return Read_Date_Fields(SpinEdit, kProgressionFirstYear, kProgressionLastYear, stopped, date);
}

void TZ_RealProg_Form::Put_Date(const TCalendarMoment& date) {
  SpinEdit[0]->Set_Text(QString::number(date.Day));
  SpinEdit[1]->Set_Text(QString::number(date.Month));
  SpinEdit[2]->Set_Text(QString::number(date.Year));
}

// Returns false and changes no window state when there is no client, equal houses, or a date
// before the birth. In each of those cases the previous progression and the enabled buttons stay
// as they were.
bool TZ_RealProg_Form::Progress(const TCalendarMoment& date) {
  if (!person_ready_) {
    Show_Warning(QStringLiteral(" Нет данных клиента: прогрессии не рассчитываются. Вернитесь в главную программу "
                                "и выберите клиента из архива. "));
    return false;
  }
  TProgression p;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // natal_current_ is true only after an earlier success with unchanged settings. Only then does
  // Compute_Progression skip recomputing slot 2.
  const TProgressionResult result = Compute_Progression(Mainvar7(), date, p, natal_current_);
  QApplication::restoreOverrideCursor();
  switch (result) {
    case TProgressionResult::Equal_Houses:
      Show_Error(U(kEqualHousesRefused), TMsgButton::Yes);
      return false;
    case TProgressionResult::Before_Birth:
      Show_Error(QStringLiteral(" Дата %1 раньше рождения: прогрессии считаются только от даты рождения вперед. ")
                     .arg(QString::fromStdString(Moment_Date_Text(date))));
      return false;
    case TProgressionResult::Computed:
      break;
  }
  // The arc, age and date texts are kept for the wheel pictures drawn by Draw_Wheel.
  Texts = TProgressionTexts{p.Arc_Text, p.Age_Text, p.Date_Text};
  computed_ = true;
  // Slot 2 now matches the current settings, so the next step does not recompute it.
  natal_current_ = true;
  for (QPushButton* b : {BitBtn18, BitBtn19}) b->setEnabled(true);
  return true;
}

// After a successful computation this switches to the wheels page. It selects the progressed tab
// with its signal blocked, so no single wheel is drawn there; Draw_Wheels then draws all three
// wheels and Refresh_Grids redraws every grid.
void TZ_RealProg_Form::BitBtn5Click() {
  TCalendarMoment date;
  if (!Read_Date(date, QStringLiteral("Прогрессии не рассчитаны."))) return;
  if (!Progress(date)) return;
  Current_View = 2;
  Notebook1->setCurrentIndex(Page_Wheels);
  {
    const QSignalBlocker block(PageControl1);
    PageControl1->setCurrentIndex(Tab_Progressed);
  }
  Current_View = 2;
  Draw_Wheels();
  Refresh_Grids();
}

void TZ_RealProg_Form::BitBtn18Click() { Step_Date(true); }
void TZ_RealProg_Form::BitBtn19Click() { Step_Date(false); }

// Steps from the date now in the fields, not from the last computed date, so manual edits are
// honoured. With no button checked the id is -1, which becomes item 0 (1 day). For example,
// 28.02.2023 with item 2 forwards gives 07.03.2023.
void TZ_RealProg_Form::Step_Date(bool forwards) {
  if (!computed_) return;
  TCalendarMoment date;
  if (!Read_Date(date, QStringLiteral("Дата не изменена."))) return;
  const int item = std::max(0, RadioGroup1->checkedId());
  const TCalendarMoment next = Step_Progression_Date(date, item, forwards);
  // The year range is checked before any computation. The fields are rewritten only after Progress
  // succeeds, so a refused step leaves the date unchanged.
  if (!Progression_Year_In_Range(next)) {
    Show_Error(QStringLiteral(" Сдвиг дает %1: год вне пределов %2..%3. Дата не изменена. ")
                   .arg(QString::fromStdString(Moment_Date_Text(next)))
                   .arg(kProgressionFirstYear)
                   .arg(kProgressionLastYear));
    return;
  }
  if (!Progress(next)) return;
  Put_Date(next);
  // Views 1 to 3 bring back their wheel tab without firing PageControl1Change. Views 4 to 7
  // (aspect tabs) leave the wheel tab as it is.
  if (Current_View >= 1 && Current_View <= 3) {
    const QSignalBlocker block(PageControl1);
    PageControl1->setCurrentIndex(Current_View - 1);
  }
  Draw_Wheels();
  Refresh_Grids();
}

void TZ_RealProg_Form::BitBtn1Click() {
  // The place window works on a copy of the natal record at the birth
  // place: a cancelled choice changes nothing.
  if (!person_ready_ || !Choose_Forecast_Place(Choose_Place)) return;
  Set_Caption(true);
}

// Tab indexes outside 0..2 are ignored. Fit_Bitmap runs even before a computation, so after a
// resize the page still gets a bitmap of the new size, left white.
void TZ_RealProg_Form::Draw_Wheel(int tab) {
  if (tab < 0 || tab > 2) return;
  const TMainvar7& v = Mainvar7();
  TImagePage* image = Images[static_cast<std::size_t>(tab)];
  image->Fit_Bitmap();
  // Before the progressions are computed the pages stay white, with no picture.
  if (computed_) {
    QImage& bitmap = image->Bitmap();
    TCanvas canvas(bitmap);
    const int w = bitmap.width(), h = bitmap.height();
    // Tab 0 draws slot 3 at the birth place, tab 1 draws slot 1, and tab 2 draws slot 1 inside
    // slot 2 with the cross aspects.
    if (tab == Tab_Natal)
      Draw_Chart_Wheel(canvas, w, h, v.Points_3, v.Cusps_3, v.Aspects_3, Wheel_Glyph_Size, computed_, v.Settings);
    else if (tab == Tab_Progressed)
      Draw_Progressed_Wheel(canvas, w, h, computed_, Texts, Wheel_Glyph_Size, v.Aspects_1, v.Cusps_1, v.Points_1,
                            v.Settings);
    else
      Draw_Progression_Biwheel(canvas, w, h, v.Points_1, v.Points_2, computed_, Texts, true, Wheel_Glyph_Size,
                               v.Aspects_4, v.Cusps_2, v.Cusps_1, v.Settings);
  }
  // Schedules a repaint of the page so the new bitmap is shown.
  image->update();
}

void TZ_RealProg_Form::Draw_Wheels() {
  for (int tab = 0; tab < 3; ++tab) Draw_Wheel(tab);
}

void TZ_RealProg_Form::Refresh_Grids() {
  for (TDrawGrid* g : Aspect_Grids) g->Redraw();
  DrawGrid2->Redraw();
  DrawGrid5->Redraw();
}

// The wheels page is always reachable; the other two pages only after a computation.
void TZ_RealProg_Form::BitBtn7Click() { Notebook1->setCurrentIndex(Page_Wheels); }

void TZ_RealProg_Form::BitBtn8Click() {
  if (computed_) Notebook1->setCurrentIndex(Page_Ephemeris);
}

void TZ_RealProg_Form::BitBtn9Click() {
  if (computed_) Notebook1->setCurrentIndex(Page_Aspects);
}

void TZ_RealProg_Form::BitBtn29Click() {
  // The third status panel is handed to the settings dialog.
  Run_Settings_Dialog(this, Status_Panels[2]);
  natal_current_ = false;  // the house system or the orbs may have changed
}

// Maps wheel tab 0..2 to Current_View 1..3 and draws only that wheel.
void TZ_RealProg_Form::PageControl1Change(int tab) {
  Current_View = tab + 1;
  Draw_Wheel(tab);
}

void TZ_RealProg_Form::Notebook1PageChanged(int page) {
  // Aspect tabs 0..3 become views 4..7. Switching to the other pages leaves Current_View
  // unchanged.
  if (page == Page_Aspects) Current_View = 4 + TabbedNotebook2->currentIndex();
}
