/*
 * Main window of the transit program: a left panel of inputs and buttons beside a three-page
 * notebook holding the wheels, the ephemeris and star grids, and the aspect grids. Choosing a city
 * fills a copy of Person_1 through the place window. Calculating builds the transit record,
 * recomputes the natal chart and then the transit chart, and enables the chart buttons. The step
 * buttons move the moment and recompute. The flags computed_, City_Chosen and person_ready_ decide
 * what is drawn or printed, and View_State remembers which view a step redraws. The grids take
 * their cells through lambdas that read Mainvar7 on every call.
 */
#include "transit_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "chart.h"
#include "chart_pages.h"
#include "chart_window_frame.h"
#include "chart_wheel.h"
#include "draw_grid.h"
#include "glyph_font.h"
#include "grid_cells.h"
#include "message_box.h"
#include "natal_grids.h"
#include "natal_moment.h"
#include "panel_widgets.h"
#include "place_form.h"
#include "program_start.h"
#include "cross_grids.h"
#include "double_wheel.h"
#include "settings_dialog.h"
#include "settings_file.h"
#include "transit_grids.h"
#include "transit_moment.h"
#include "transit_pages.h"
#include "wait_cursor.h"
#include "window_size.h"

namespace {

QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// A fixed-column field as shown: without the blanks that fill its column.
QString F(std::string_view s) {
  // Only trailing blanks are removed. Leading blanks stay.
  QString t = U(s);
  while (t.endsWith(u' ')) t.chop(1);
  return t;
}

// The range of each input, in the order of the six fields.
constexpr int kFieldMin[6] = {1, 1, kTransitFirstYear, 0, 0, 0};
// The day may be up to 31 whatever the month; Read_Moment rejects impossible dates later through
// Valid_Moment.
constexpr int kFieldMax[6] = {31, 12, kTransitLastYear, 23, 59, 59};

QString House_System_Name(int system) {
  // A house system outside the table is clamped to its nearest end, so -1 shows the first name.
  return U(House_System_Names[static_cast<std::size_t>(std::clamp(system, 0, kHouseSystemCount - 1))]);
}

}  // namespace

TZ_TransitChartForm::TZ_TransitChartForm(QWidget* parent) : QMainWindow(parent) {
  // Choose_Place is a replaceable callable. BitBtn8Click checks that it is set before calling it.
  Choose_Place = [this](TInData& record) { return Choose_Place_On_Copy(record, this); };
  Build();
}

QWidget* TZ_TransitChartForm::Build_Panel() {
  auto* panel = new QWidget;
  auto* v = new QVBoxLayout(panel);
  // Close enough for the whole panel to stand in a window 550 pixels high.
  v->setContentsMargins(4, 2, 4, 2);
  v->setSpacing(2);

  // The moment and the city.
  auto* input = new QGroupBox(QStringLiteral("Дата, время транзита"), panel);
  auto* grid = new QGridLayout(input);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(2);
  // The fields start from the current date and time with 0 seconds. Each value is clamped to its
  // field's range, so the year stays within 1600..2200.
  const QDateTime now = QDateTime::currentDateTime();
  const int starts[6] = {now.date().day(), now.date().month(), now.date().year(), now.time().hour(),
                         now.time().minute(), 0};
  for (int i = 0; i < 6; ++i)
    SpinEdit[static_cast<std::size_t>(i)] =
        new TSpinEdit(kFieldMin[i], kFieldMax[i], std::clamp(starts[i], kFieldMin[i], kFieldMax[i]), input);
  Add_Field_Row(grid, 0, QStringLiteral("День    Месяц     Год"), {SpinEdit[0], SpinEdit[1], SpinEdit[2]});
  Add_Field_Row(grid, 2, QStringLiteral("  Час        Мин        Сек "), {SpinEdit[3], SpinEdit[4], SpinEdit[5]});
  grid->setColumnStretch(2, 4);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 3);
  BitBtn8 = Panel_Button(QStringLiteral("Город"), input, QStringLiteral("Выбор города для расчета транзитов"));
  grid->addWidget(BitBtn8, 4, 0, 1, 3);
  Label7 = new QLabel(QStringLiteral("Город     "), input);
  Label7->setWordWrap(true);
  grid->addWidget(Label7, 5, 0, 1, 3);
  auto* season = new QGroupBox(QStringLiteral("Выбор времени"), input);
  auto* sv = new QVBoxLayout(season);
  sv->setContentsMargins(4, 2, 4, 2);
  sv->setSpacing(0);
  Winter = new QRadioButton(QStringLiteral(" Зимнее время"), season);
  Summer = new QRadioButton(QStringLiteral(" Летнее время"), season);
  Winter->setChecked(true);
  sv->addWidget(Winter);
  sv->addWidget(Summer);
  grid->addWidget(season, 6, 0, 1, 3);
  BitBtn6 = Panel_Button(QStringLiteral("Рассчитать..."), input, QStringLiteral("Рассчитать текущий гороскоп"));
  Colour_Button_Text(BitBtn6, Qt::red);
  grid->addWidget(BitBtn6, 7, 0, 1, 3);
  v->addWidget(input);

  // The time steps.
  v->addWidget(Step_Group(panel, QStringLiteral("Сдвиг по времени"),
                          {QStringLiteral(" 5 мин "), QStringLiteral("10 мин"), QStringLiteral("30 мин"),
                           QStringLiteral(" 1 час"), QStringLiteral(" 6 час"), QStringLiteral(" 12 час")},
                          QStringLiteral("Сдвиг"), RadioGroup2, BitBtn19, BitBtn18));

  // Pages and prints.
  BitBtn4 = Panel_Button(QStringLiteral("Карты"), panel);
  BitBtn39 = Panel_Button(QStringLiteral("Печать"), panel);
  BitBtn12 = Panel_Button(QStringLiteral("Эфемериды"), panel);
  BitBtn3 = Panel_Button(QStringLiteral("Аспекты"), panel);
  BitBtn5 = Panel_Button(QStringLiteral("Печать"), panel);
  BitBtn11 = Panel_Button(QStringLiteral("Настройка"), panel);
  Colour_Button_Text(BitBtn11, Qt::blue);
  BitBtn2 = Panel_Button(QStringLiteral(" Помощь"), panel);
  BitBtn1 = Panel_Button(QStringLiteral("  Выход"), panel);
  auto* karts = new QHBoxLayout;
  karts->addWidget(BitBtn4);
  karts->addWidget(BitBtn39);
  v->addLayout(karts);
  v->addWidget(BitBtn12);
  auto* aspects = new QHBoxLayout;
  aspects->addWidget(BitBtn3);
  aspects->addWidget(BitBtn5);
  v->addLayout(aspects);
  v->addStretch(1);
  // Added after the stretch, so these three sit at the bottom of the panel.
  for (QPushButton* b : {BitBtn11, BitBtn2, BitBtn1}) v->addWidget(b);
  return panel;
}

void TZ_TransitChartForm::Build() {
  Size_By_Screen(this);
  // Silver, and no border icons: "  Выход" is the way out.
  Apply_Chart_Frame(*this, TChartFrameStyle{Color_Silver, false});

  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  setFont(font);
  // The pages added below get the notebook indices in the order they are added: wheels, ephemeris,
  // aspects.
  Notebook1 = Install_Notebook_And_Panel(this, Build_Panel(), 192);

  // Page 0: the wheels.
  TabbedNotebook2 = new QTabWidget(Notebook1);
  const QString wheel_tabs[3] = {QStringLiteral("Транзит"), QStringLiteral("Радикс-транзит"), QStringLiteral("Радикс")};
  for (int i = 0; i < 3; ++i) {
    Images[static_cast<std::size_t>(i)] = new TImagePage(TabbedNotebook2);
    Images[static_cast<std::size_t>(i)]->Keep_Wheel_Whole({QSize(140, 67)});  // the legend in the top left corner
    TabbedNotebook2->addTab(Images[static_cast<std::size_t>(i)], wheel_tabs[i]);
    // i is captured by value. A resized page is redrawn only while it is the current tab.
    connect(Images[static_cast<std::size_t>(i)], &TImagePage::Resized, this, [this, i] {
      if (TabbedNotebook2->currentIndex() == i) Draw_Wheel(i);
    });
  }
  Notebook1->addWidget(TabbedNotebook2);

  // Page 1: the ephemerides and the stars.
  auto* eph = new QWidget(Notebook1);
  auto* ev = new QVBoxLayout(eph);
  ev->setContentsMargins(2, 2, 2, 2);
  DrawGrid5 = new TDrawGrid(eph);
  ev->addWidget(DrawGrid5, 3);
  auto* star_caption = new QLabel(QStringLiteral("Соединения планет и точек транзитов со звездами"), eph);
  star_caption->setAlignment(Qt::AlignCenter);
  ev->addWidget(star_caption);
  DrawGrid4 = new TDrawGrid(eph);
  ev->addWidget(DrawGrid4, 2);
  auto* eph_buttons = new QHBoxLayout;
  BitBtn15 = Panel_Button(QStringLiteral("  Печать"), eph);
  BitBtn10 = Panel_Button(QStringLiteral("  Помощь"), eph);
  eph_buttons->addStretch(1);
  eph_buttons->addWidget(BitBtn15);
  eph_buttons->addWidget(BitBtn10);
  ev->addLayout(eph_buttons);
  Notebook1->addWidget(eph);

  // Page 2: the aspect grids.
  TabbedNotebook1 = new QTabWidget(Notebook1);
  const QString aspect_tabs[4] = {QStringLiteral("Аспекты транзитов"), QStringLiteral("Аспекты транзитов-цифры"),
                                  QStringLiteral("Аспекты транзиты/радикс"),
                                  QStringLiteral("Аспекты транзиты/радикс цифры")};
  const QString captions[4] = {QStringLiteral("По горизонтали и вертикали - планеты транзитов"),
                               QStringLiteral("По горизонтали и вертикали - планеты транзитов"),
                               QStringLiteral("По горизонтали  - планеты радикса,  по вертикали - транзитов"),
                               QStringLiteral("По горизонтали - планеты радикса, по вертикали - транзитов")};
  for (int i = 0; i < 4; ++i)
    TabbedNotebook1->addTab(Caption_Grid_Page(Aspect_Grids[static_cast<std::size_t>(i)], captions[i], TabbedNotebook1),
                            aspect_tabs[i]);
  Notebook1->addWidget(TabbedNotebook1);

  // What each grid shows, from the slots as they stand.
  const auto state = [this] {
    TNatalGridState s;
    s.chart_ready = computed_;
    s.star_head_colour = kHeaderColor;
    return s;
  };
  const auto setup = [](TDrawGrid* grid, const TGridGeometry& g, std::function<TCellContent(int, int)> cell) {
    Setup_Cell_Grid(grid, g, std::move(cell));
    grid->Set_Fixed_Color(kHeaderColor);
  };
  const TSquareGridStyle glyphs = Transit_Aspect_Style();
  const TSquareGridStyle own_numbers = Transit_Distance_Style(false), cross_numbers = Transit_Distance_Style(true);
  // Grid 0 shows the transit chart's own aspect glyphs, grid 1 its own distances, grid 2 the cross
  // glyphs from Aspects_3, and grid 3 the cross distances of transit against natal points.
  setup(Aspect_Grids[0], Square_Grid_Geometry(glyphs),
        [this, glyphs](int c, int r) { return Square_Aspect_Cell(glyphs, c, r, Mainvar7().Aspects_1, computed_); });
  setup(Aspect_Grids[1], Square_Grid_Geometry(own_numbers), [this, own_numbers](int c, int r) {
    const TMainvar7& v = Mainvar7();
    return Square_Distance_Cell(own_numbers, c, r, v.Points_1, v.Points_1, v.Aspects_1, computed_);
  });
  setup(Aspect_Grids[2], Square_Grid_Geometry(glyphs),
        [this, glyphs](int c, int r) { return Square_Aspect_Cell(glyphs, c, r, Mainvar7().Aspects_3, computed_); });
  setup(Aspect_Grids[3], Square_Grid_Geometry(cross_numbers), [this, cross_numbers](int c, int r) {
    const TMainvar7& v = Mainvar7();
    return Square_Distance_Cell(cross_numbers, c, r, v.Points_1, v.Points_2, v.Aspects_3, computed_);
  });
  setup(DrawGrid5, Transit_Ephemeris_Geometry(), [this](int c, int r) {
    const TMainvar7& v = Mainvar7();
    return Transit_Ephemeris_Cell(c, r, v.Points_1, v.Points_2, v.Return_Natal_Houses, computed_);
  });
  // Two fixed rows, matching the heading rows 0 and 1 of Transit_Ephemeris_Cell.
  DrawGrid5->Set_Fixed_Rows(2);
  TGridGeometry stars = Natal_Grid_Geometry(TNatalGrid::Stars);
  // Replaces the widths of the seven star columns with this window's own.
  stars.widths = {108, 72, 72, 95, 125, 32, 105};
  setup(DrawGrid4, stars, [state](int c, int r) { return Natal_Cell(TNatalGrid::Stars, c, r, Mainvar7(), state()); });

  Status_Panels = Add_Status_Panels(*this);

  connect(BitBtn8, &QPushButton::clicked, this, &TZ_TransitChartForm::BitBtn8Click);
  connect(BitBtn6, &QPushButton::clicked, this, &TZ_TransitChartForm::BitBtn6Click);
  connect(BitBtn18, &QPushButton::clicked, this, &TZ_TransitChartForm::BitBtn18Click);
  connect(BitBtn19, &QPushButton::clicked, this, &TZ_TransitChartForm::BitBtn19Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TZ_TransitChartForm::BitBtn4Click);
  connect(BitBtn39, &QPushButton::clicked, this, &TZ_TransitChartForm::BitBtn39Click);
  connect(BitBtn12, &QPushButton::clicked, this, &TZ_TransitChartForm::BitBtn12Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TZ_TransitChartForm::BitBtn3Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TZ_TransitChartForm::BitBtn5Click);
  connect(BitBtn11, &QPushButton::clicked, this, &TZ_TransitChartForm::BitBtn11Click);
  connect(BitBtn15, &QPushButton::clicked, this, &TZ_TransitChartForm::BitBtn15Click);
  connect(BitBtn2, &QPushButton::clicked, this, [] { Show_Help_Topic(480); });
  connect(BitBtn10, &QPushButton::clicked, this, [] { Show_Help_Topic(280); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(TabbedNotebook2, &QTabWidget::currentChanged, this, &TZ_TransitChartForm::TabbedNotebook2Click);
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TZ_TransitChartForm::TabbedNotebook1Change);
  // The chart, print and step buttons stay disabled until the first calculation.
  Enable_Chart_Buttons(false);
}

void TZ_TransitChartForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Runs on every show. The activated_ flag limits the work to the first one.
  FormActivate();
}

void TZ_TransitChartForm::Enable_Chart_Buttons(bool on) {
  // The step buttons are included, so stepping is impossible before a calculation.
  for (QPushButton* b : {BitBtn4, BitBtn39, BitBtn12, BitBtn3, BitBtn5, BitBtn18, BitBtn19}) b->setEnabled(on);
}

void TZ_TransitChartForm::FormActivate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();
  // person_ready_ records whether the session supplied a client. Calculation refuses to run
  // without one.
  person_ready_ = Start_Program_Session(v);
  v.Settings_File = v.Sys_Dir + "Set_trancha.dat";
  Read_Settings(v.Settings_File, v.Settings);
  Wheel_Glyph_Size = 15;
  Status_Panels[0]->setText(QStringLiteral("  Имя:  ") + F(v.Person_1.PersonName));
  Status_Panels[1]->setText(QStringLiteral(" Архив:  ") + U(v.Archive_Name));
  Status_Panels[2]->setText(QStringLiteral(" Дома:  ") + House_System_Name(v.Settings.House_System));
  {
    // The blockers keep these index changes from reaching TabbedNotebook2Click and
    // TabbedNotebook1Change, which would draw a wheel and overwrite View_State.
    const QSignalBlocker block_wheels(TabbedNotebook2);
    const QSignalBlocker block_aspects(TabbedNotebook1);
    Notebook1->setCurrentIndex(Page_Karts);
    TabbedNotebook2->setCurrentIndex(Tab_Natal);
    TabbedNotebook1->setCurrentIndex(0);
  }
  if (person_ready_) {
    // Slot 1 is computed from Person_1, Copy_Chart goes from slot 1 to slot 2 along with the two
    // records, and slot 2 is then computed from Person_2.
    Compute_Chart(v.Person_1, v.Settings.House_System, v.Settings, v.Charts[1]);
    Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_2);
    Compute_Chart(v.Person_2, v.Settings.House_System, v.Settings, v.Charts[2]);
  }
  // No cross aspects until the transits are computed.
  v.Aspects_3 = TAspectMatrix{};
  // Every activation needs a city to be chosen again before calculating.
  City_Chosen = false;
  computed_ = false;
  Label7->setText(QStringLiteral("Город не выбран"));
  const TInData& n = v.Person_2;
  // The fields keep the blanks that pad them.
  setWindowTitle(QStringLiteral("   Транзитная карта   ") + U(n.PersonName) + QStringLiteral("   ") + U(n.PlaceName) +
                 QStringLiteral("   ") + U(n.DateText) + QStringLiteral("  ") + U(n.TimeText));
  View_State = 1;
  // Nothing is painted yet on any tab. The transit tabs need computed_ and the natal tab needs
  // City_Chosen, and both were just cleared.
  Draw_Wheel(TabbedNotebook2->currentIndex());
}

// Reads the six fields in order and stops at the first one that is not an integer or is out of
// range. It then shows the error with the stopped suffix and gives that field focus. m is assigned
// before the date check, so on a false return it may hold an impossible date such as 31.04.
bool TZ_TransitChartForm::Read_Moment(TCalendarMoment& m, const QString& stopped) {
  int values[6] = {};
  for (int i = 0; i < 6; ++i) {
    TSpinEdit* edit = SpinEdit[static_cast<std::size_t>(i)];
    const QString name = QString::fromUtf8(Moment_Field_Names[static_cast<std::size_t>(i)]);
    if (!edit->Read_Int(values[i])) {
      Show_Error(QStringLiteral(" Поле \"%1\": \"%2\" не является целым числом. %3 ").arg(name, edit->Text(), stopped));
      edit->setFocus();
      return false;
    }
    if (values[i] < kFieldMin[i] || values[i] > kFieldMax[i]) {
      Show_Error(QStringLiteral(" Поле \"%1\": %2 вне пределов %3..%4. %5 ")
                     .arg(name, QString::number(values[i]), QString::number(kFieldMin[i]),
                          QString::number(kFieldMax[i]), stopped));
      edit->setFocus();
      return false;
    }
  }
  m = TCalendarMoment{values[0], values[1], values[2], values[3], values[4], values[5]};
  if (Valid_Moment(m)) return true;
  // Within its range, only the day can be one the month does not have.
  Show_Error(QStringLiteral(" Поле \"%1\": даты %2 не существует. %3 ")
                 .arg(QString::fromUtf8(Moment_Field_Names[0]), QString::fromStdString(Moment_Date_Text(m)), stopped));
  SpinEdit[0]->setFocus();
  return false;
}

void TZ_TransitChartForm::Put_Moment(const TCalendarMoment& m) {
  const int values[6] = {m.Day, m.Month, m.Year, m.Hour, m.Minute, m.Second};
  // Writes day, month, year, hour, minute, second back in field order. The next Read_Moment reads
  // these values.
  for (int i = 0; i < 6; ++i) SpinEdit[static_cast<std::size_t>(i)]->Set_Text(QString::number(values[i]));
}

void TZ_TransitChartForm::BitBtn8Click() {
  TCalendarMoment m;
  if (!Read_Moment(m, QStringLiteral("Город не выбран."))) return;
  TMainvar7& v = Mainvar7();
  // The place window works on a copy that carries the local moment (the
  // zone of the city is the one in force on that date); a cancelled choice
  // leaves the record, and a city chosen earlier, as they were.
  TInData record = v.Person_1;
  record.LocalDay = m.Day, record.LocalMonth = m.Month, record.LocalYear = m.Year;
  record.LocalHour = m.Hour, record.LocalMinute = m.Minute, record.LocalSecond = m.Second;
  // The texts straight from the six values: through a day number the
  // truncating calendar would show 23:10:05 as 23:10:04.
  record.DateText = Moment_Date_Text(m);
  record.TimeText = Moment_Time_Text(m);
  // A missing callable or a cancelled choice returns before Person_1 or City_Chosen changes.
  if (!Choose_Place || !Choose_Place(record)) return;
  v.Person_1 = record;
  City_Chosen = true;
  Label7->setText(F(v.Person_1.PlaceName));
}

void TZ_TransitChartForm::BitBtn6Click() {
  // Checks in order: city chosen, client present, moment readable. Each failure returns before any
  // slot changes.
  if (!City_Chosen) {
    Show_Error(QStringLiteral("   Не выбран город   "));
    return;
  }
  if (!person_ready_) {
    Show_Warning(QStringLiteral(" Нет данных клиента: транзиты не рассчитываются. Вернитесь в главную программу "
                                "и выберите клиента из архива. "));
    return;
  }
  TCalendarMoment m;
  if (!Read_Moment(m, QStringLiteral("Транзиты не рассчитаны."))) return;
  TMainvar7& v = Mainvar7();
  // Works on a copy, so a zone text that is not a number leaves Person_1 untouched.
  TInData record = v.Person_1;
  std::string error;
  const bool summer = Summer->isChecked();
  if (!Set_Transit_Record(record, m, summer, error)) {
    Show_Error(QStringLiteral(" %1 Транзиты не рассчитаны. ").arg(QString::fromStdString(error)));
    return;
  }
  TWaitCursor wait;
  // The natal chart again, with the settings as they are now.
  Compute_Chart(v.Person_2, v.Settings.House_System, v.Settings, v.Charts[2]);
  v.Summer_Time = summer ? 1 : 0;
  v.Person_1 = record;
  // The house-system result is not checked. computed_ is set either way.
  Compute_Transit_Chart(v);
  computed_ = true;
  Label7->setText(F(v.Person_1.PlaceName));
  Notebook1->setCurrentIndex(Page_Karts);
  {
    // Blocked, so the tab switch neither draws a second time nor changes View_State; Draw_Wheel
    // below paints the tab once.
    const QSignalBlocker block(TabbedNotebook2);
    TabbedNotebook2->setCurrentIndex(Tab_Natal_Transit);
  }
  Draw_Wheel(Tab_Natal_Transit);
  Enable_Chart_Buttons(true);
  // All six grids are repainted, because every grid reads slots that have just changed.
  Refresh_Grids();
}

void TZ_TransitChartForm::BitBtn18Click() { Shift_Transit_Time(true); }
void TZ_TransitChartForm::BitBtn19Click() { Shift_Transit_Time(false); }

void TZ_TransitChartForm::Shift_Transit_Time(bool forwards) {
  // Stepping needs a completed calculation.
  if (!computed_) return;
  TCalendarMoment m;
  if (!Read_Moment(m, QStringLiteral("Время не изменено."))) return;
  // checkedId is -1 when no step is checked, which falls to item 0, the 5-minute step.
  const int item = std::max(0, RadioGroup2->checkedId());
  const TCalendarMoment next = Step_Transit_Moment(m, item, forwards);
  // 31.12.2200 23:00 stepped 12 hours forwards lands in 2201. The step is refused and the fields
  // keep their values.
  if (!Transit_Year_In_Range(next)) {
    Show_Error(QStringLiteral(" Сдвиг дает %1 %2: год вне пределов %3..%4. Время не изменено. ")
                   .arg(QString::fromStdString(Moment_Date_Text(next)), QString::fromStdString(Moment_Time_Text(next)))
                   .arg(kTransitFirstYear)
                   .arg(kTransitLastYear));
    return;
  }
  // The fields are updated first, so the next step starts from the stepped moment.
  Put_Moment(next);
  TMainvar7& v = Mainvar7();
  // The zone and season of the last calculation are reused. A season changed on the panel takes
  // effect only at the next calculation.
  Move_Transit_Record(v.Person_1, next);
  Compute_Transit_Chart(v);
  // Only the view named by View_State is redrawn.
  Redraw_View();
}

void TZ_TransitChartForm::Redraw_View() {
  // View_State 1..3 selects wheel tabs 0..2, 4 the ephemeris page, and 5..8 aspect tabs 0..3. Any
  // other value redraws nothing.
  if (View_State >= 1 && View_State <= 3) {
    Notebook1->setCurrentIndex(Page_Karts);
    {
      const QSignalBlocker block(TabbedNotebook2);
      TabbedNotebook2->setCurrentIndex(View_State - 1);
    }
    Draw_Wheel(View_State - 1);
  } else if (View_State == 4) {
    DrawGrid4->Redraw();
    DrawGrid5->Redraw();
  } else if (View_State >= 5 && View_State <= 8) {
    Notebook1->setCurrentIndex(Page_Aspects);
    {
      const QSignalBlocker block(TabbedNotebook1);
      TabbedNotebook1->setCurrentIndex(View_State - 5);
    }
    Aspect_Grids[static_cast<std::size_t>(View_State - 5)]->Redraw();
  }
}

void TZ_TransitChartForm::Refresh_Grids() {
  for (TDrawGrid* g : Aspect_Grids) g->Redraw();
  DrawGrid4->Redraw();
  DrawGrid5->Redraw();
}

void TZ_TransitChartForm::Draw_Wheel(int tab) {
  // Tabs outside 0..2 are ignored.
  if (tab < 0 || tab > 2) return;
  TMainvar7& v = Mainvar7();
  TImagePage* image = Images[static_cast<std::size_t>(tab)];
  // The bitmap is refitted to the page before each drawing.
  image->Fit_Bitmap();
  // A wheel not computed yet leaves its page white, with no picture.
  const bool drawn = tab == Tab_Transit || tab == Tab_Natal_Transit ? computed_ : City_Chosen && person_ready_;
  if (drawn) {
    QImage& bitmap = image->Bitmap();
    TCanvas canvas(bitmap);
    const int w = bitmap.width(), h = bitmap.height();
    if (tab == Tab_Transit) {
      Draw_Chart_Wheel(canvas, w, h, v.Points_1, v.Cusps_1, v.Aspects_1, Wheel_Glyph_Size, computed_, v.Settings);
    } else if (tab == Tab_Natal_Transit) {
      Draw_Double_Wheel(canvas, w, h, Transit_Wheel_Geometry(),
                        Double_Wheel_Charts(v.Points_1, v.Cusps_1, v.Points_2, v.Cusps_2, &v.Aspects_1, &v.Aspects_3),
                        false, true, Wheel_Glyph_Size, computed_, v.Settings);
    } else {
      Draw_Chart_Wheel(canvas, w, h, v.Points_2, v.Cusps_2, v.Aspects_2, Wheel_Glyph_Size,
                       City_Chosen && person_ready_, v.Settings);
    }
  }
  // The page is repainted even when nothing was drawn.
  image->update();
}

void TZ_TransitChartForm::TabbedNotebook2Click(int tab) {
  // Tab 0 becomes View_State 1, so Redraw_View can subtract 1 again.
  View_State = tab + 1;
  Draw_Wheel(tab);
}

// Aspect tab 0 becomes View_State 5.
void TZ_TransitChartForm::TabbedNotebook1Change(int tab) { View_State = tab + 5; }

void TZ_TransitChartForm::BitBtn4Click() {
  Notebook1->setCurrentIndex(Page_Karts);
  View_State = 1;
}

void TZ_TransitChartForm::BitBtn12Click() {
  View_State = 4;
  Notebook1->setCurrentIndex(Page_Ephemeris);
}

void TZ_TransitChartForm::BitBtn3Click() {
  Notebook1->setCurrentIndex(Page_Aspects);
  // View_State follows whichever aspect tab is already current.
  View_State = 5 + TabbedNotebook1->currentIndex();
}

void TZ_TransitChartForm::BitBtn11Click() {
  TSetRazizForm dialog(this);
  dialog.exec();
  // The house-system name is refreshed after the dialog whether it was accepted or not.
  Status_Panels[2]->setText(QStringLiteral(" Дома: ") + House_System_Name(Mainvar7().Settings.House_System));
}

void TZ_TransitChartForm::BitBtn39Click() {
  // Printing works only from the wheel page after a calculation, and prints the chart of the
  // current tab.
  if (Notebook1->currentIndex() != Page_Karts || !computed_) return;
  const TMainvar7& v = Mainvar7();
  switch (TabbedNotebook2->currentIndex()) {
    case Tab_Transit:
      if (Ask_Yes_No(QStringLiteral("   Транзитную карту печатать?   ")))
        Print_Chart_Page(v.Points_1, v.Person_1, v.Aspects_1, v.Cusps_1, QStringLiteral("ТРАНЗИТНАЯ КАРТА"));
      break;
    case Tab_Natal_Transit:
      if (Ask_Yes_No(QStringLiteral("   Карту транзиты/радикс печатать?   ")))
        Print_Transit_Chart_Page(v.Points_1, v.Points_2, v.Person_1, v.Person_2, v.Cusps_1, v.Cusps_2, v.Aspects_3,
                                 v.Settings);
      break;
    case Tab_Natal:
      if (Ask_Yes_No(QStringLiteral("   Карту радикса печатать?   ")))
        Print_Chart_Page(v.Points_2, v.Person_2, v.Aspects_2, v.Cusps_2, QStringLiteral("НАТАЛЬНЫЙ ГОРОСКОП"));
      break;
    default:
      break;
  }
}

void TZ_TransitChartForm::BitBtn5Click() {
  // Printing works only from the aspect page after a calculation, and prints the grid of the
  // current tab.
  if (Notebook1->currentIndex() != Page_Aspects || !computed_) return;
  const TMainvar7& v = Mainvar7();
  switch (TabbedNotebook1->currentIndex()) {
    case 0:
      // Mode 0 prints Aspects_1. The Aspects_3 passed here is not used in that mode.
      if (Ask_Yes_No(QStringLiteral("   Аспекты транзитов печатать?   "))) Print_Transit_Aspects_Page(0, v.Aspects_3);
      break;
    case 1:
      if (Ask_Yes_No(QStringLiteral("   Аспекты транзитов (цифры) печатать?   ")))
        Print_Transit_Distances_Page(v.Points_1, v.Points_2, 0);
      break;
    case 2:
      if (Ask_Yes_No(QStringLiteral("   Взаимные аспекты транзит/радикс печатать?   ")))
        Print_Transit_Aspects_Page(1, v.Aspects_3);
      break;
    case 3:
      if (Ask_Yes_No(QStringLiteral("   Взаимные аспекты транзит/радикс (цифры) печатать?   ")))
        Print_Transit_Distances_Page(v.Points_1, v.Points_2, 1);
      break;
    default:
      break;
  }
}

void TZ_TransitChartForm::BitBtn15Click() {
  if (!computed_) return;
  const TMainvar7& v = Mainvar7();
  // The ephemeris page takes the houses among the natal cusps from Mainvar7 itself.
  Print_Transit_Ephemeris_Page(v.Points_1, v.Points_2);
}
