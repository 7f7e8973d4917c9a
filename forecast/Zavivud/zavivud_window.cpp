/*
 * Main window of the profection program. The constructor builds a side panel with the date, period
 * and method choices and the action buttons, and a stacked notebook of four pages: wheels,
 * ephemeris with stars, aspect grids and search. Grid cells come on demand from lambdas that read
 * Mainvar7() and the person_ready_ and computed_ flags, so any Redraw shows what the shared slots
 * hold at that moment. FormActivate runs once on first show and computes charts 1, 3 and 2.
 * "Рассчитать !" then calls Profect, which puts the forecast date into Person_1, runs
 * Compute_Profection and lets computed_ be set. The search runs synchronously inside BitBtn18Click
 * and keeps the window alive through its progress callback while the other controls are frozen.
 */
#include "zavivud_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "chart.h"
#include "chart_houses.h"
#include "chart_window_frame.h"
#include "dialog_frame.h"
#include "draw_grid.h"
#include "forecast_chart_page.h"
#include "forecast_grids.h"
#include "forecast_moment.h"
#include "forecast_pages.h"
#include "forecast_wheels.h"
#include "forecast_window_kit.h"
#include "glyph_font.h"
#include "message_box.h"
#include "natal_grids.h"
#include "panel_widgets.h"
#include "place_form.h"
#include "profection.h"
#include "profection_search.h"
#include "search_pages.h"
#include "program_start.h"
#include "profection_grids.h"
#include "double_wheel.h"
#include "settings_file.h"
#include "time_angles.h"
#include "wait_cursor.h"
#include "zavivud_pages.h"

namespace {

// Converts using the view's explicit size, so fixed-width fields without a terminating null
// character are read correctly.
QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// A fixed-column field as the place label shows it: without the blanks
// that fill its column.
QString F(std::string_view s) { return U(s).trimmed(); }

// These are the day, month and year bounds, in that order, for the three spin edits. The year
// bounds are also passed to Read_Date_Fields.
constexpr int kDateMin[3] = {1, 1, 1600};
constexpr int kDateMax[3] = {31, 12, 2200};

// Bundles slot 1 and slot 2 points, own and cross aspects and the three house tables. ready tells
// the ephemeris cell function whether to fill the cell.
TForecastGridCharts Grid_Charts(const TMainvar7& v, bool ready) {
  return TForecastGridCharts{v.Points_1, v.Points_2, v.Aspects_1, v.Aspects_4, v.Profection_Houses,
                             v.Profection_Natal_Houses, ready};
}

constexpr std::string_view kNoPersonMessage =
    " Нет данных клиента: профекции не рассчитываются. Вернитесь в главную программу и выберите клиента из архива. ";
constexpr std::string_view kNotComputedMessage =
    "   Профекции еще не рассчитаны: нажмите \"Рассчитать !\".   ";

// Colours of the page column of the result table, odd and even pages.
constexpr TColor kOddPageColor = 11855100;
constexpr TColor kEvenPageColor = 14811135;

}  // namespace

// Choose_Place is set before Build so that BitBtn11Click can hand it to Choose_Forecast_Place,
// with this window as the place window's parent.
TZ_PrefeForm::TZ_PrefeForm(QWidget* parent) : QMainWindow(parent) {
  Choose_Place = [this](TInData& record) { return Choose_Place_On_Copy(record, this); };
  Build();
}

TZ_PrefeForm::~TZ_PrefeForm() = default;

// Returns an unparented panel, and the frame built by Build_Forecast_Frame takes it over.
QWidget* TZ_PrefeForm::Build_Panel() {
  auto* panel = new QWidget;
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(4);

  auto* time = new QGroupBox(QStringLiteral("Выбор времени"), panel);
  auto* grid = new QGridLayout(time);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(2);
  grid->addWidget(new QLabel(QStringLiteral("День  Месяц    Год"), time), 0, 0, 1, 3);
  const QDate today = QDate::currentDate();
  // Each spin edit starts at today's date, clamped into its range, so a clock year beyond 2200
  // would start at 2200.
  const int starts[3] = {today.day(), today.month(), today.year()};
  for (int i = 0; i < 3; ++i) {
    SpinEdit[static_cast<std::size_t>(i)] =
        new TSpinEdit(kDateMin[i], kDateMax[i], std::clamp(starts[i], kDateMin[i], kDateMax[i]), time);
    grid->addWidget(SpinEdit[static_cast<std::size_t>(i)], 1, i);
  }
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(2, 4);
  v->addWidget(time);

  // The buttons get ids 0, 1, 2 in list order and the first is checked, so checkedId() starts at
  // 0. The callers still clamp -1 to 0.
  const auto radio_group = [panel, v](const QString& title, std::initializer_list<const char*> items) {
    auto* box = new QGroupBox(title, panel);
    auto* bv = new QVBoxLayout(box);
    bv->setContentsMargins(4, 2, 4, 2);
    bv->setSpacing(0);
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const char* item : items) {
      auto* r = new QRadioButton(QString::fromUtf8(item), box);
      group->addButton(r, id++);
      bv->addWidget(r);
    }
    group->button(0)->setChecked(true);
    v->addWidget(box);
    return group;
  };
  // Period ids 0, 1 and 2 become Period_Index, and method ids 0 and 1 become Calc_Method when a
  // computation starts.
  RadioGroup2 = radio_group(QStringLiteral("  Выбор периода  "), {"1 месяц", "3 месяца", "1 год"});
  RadioGroup1 = radio_group(QStringLiteral(" Метод расчета "), {" По МС", " По проф. дуге"});

  BitBtn11 = Panel_Button(QStringLiteral("Место профекций"), panel);
  v->addWidget(BitBtn11);
  Label7 = new QLabel(QStringLiteral("Город"), panel);
  Label7->setWordWrap(true);
  v->addWidget(Label7);
  BitBtn5 = Coloured_Panel_Button(QStringLiteral("Рассчитать !"), panel, Qt::red);
  v->addWidget(BitBtn5);
  BitBtn7 = Panel_Button(QStringLiteral("Карты"), panel);
  BitBtn4 = Panel_Button(QStringLiteral("Печать"), panel);
  BitBtn8 = Panel_Button(QStringLiteral("Эфемериды"), panel);
  BitBtn9 = Panel_Button(QStringLiteral("Аспекты"), panel);
  BitBtn1 = Panel_Button(QStringLiteral("Печать"), panel);
  BitBtn6 = Panel_Button(QStringLiteral("Таблицы"), panel);
  auto* karts = new QHBoxLayout;
  karts->addWidget(BitBtn7);
  karts->addWidget(BitBtn4);
  v->addLayout(karts);
  v->addWidget(BitBtn8);
  auto* aspects = new QHBoxLayout;
  aspects->addWidget(BitBtn9);
  aspects->addWidget(BitBtn1);
  v->addLayout(aspects);
  v->addWidget(BitBtn6);
  // Creates BitBtn29, BitBtn2 and BitBtn3, which Build wires to the settings dialog, help topic
  // 450 and close.
  Add_Panel_Foot(v, panel, {}, BitBtn29, BitBtn2, BitBtn3);
  return panel;
}

QWidget* TZ_PrefeForm::Build_Search_Page() {
  auto* page = new QWidget(Notebook1);
  auto* pv = new QVBoxLayout(page);
  pv->setContentsMargins(2, 2, 2, 2);
  auto* title = new QLabel(QStringLiteral("Дир. движение"), page);
  title->setAlignment(Qt::AlignCenter);
  pv->addWidget(title);
  PageControl1 = new QTabWidget(page);

  // The point choices: two columns of boxes, scrolled when the page is low.
  const auto point_tab = [this](std::vector<QCheckBox*>& boxes, QWidget* extra) {
    auto* inner = new QWidget;
    auto* g = new QGridLayout(inner);
    g->setContentsMargins(8, 8, 8, 8);
    g->setVerticalSpacing(2);
    // Boxes 0 to 20 fill the left column. Each later box i goes to row i − 21 of the right column,
    // so box 25 lands in row 4.
    const int half = 21;  // the points and groups left, the vertex and the cusps right
    for (int i = 0; i < kSearchPointBoxCount; ++i) {
      auto* box = new QCheckBox(U(Search_Point_Boxes[static_cast<std::size_t>(i)].Caption), inner);
      boxes.push_back(box);
      if (i < half)
        g->addWidget(box, i, 0);
      else
        g->addWidget(box, i - half, 1);
    }
    // The aspect group spans rows 0 to 19 of column 2. The stretch in column 3 and row 21 keeps
    // everything packed to the top left.
    if (extra) g->addWidget(extra, 0, 2, 20, 1, Qt::AlignTop);
    g->setColumnStretch(3, 1);
    g->setRowStretch(21, 1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
  };
  // Natal_Boxes and Profection_Boxes receive their boxes in Search_Point_Boxes order. Put_Choices
  // and Take_Choices rely on that same position.
  PageControl1->addTab(point_tab(Natal_Boxes, nullptr), QStringLiteral("Элементы радикса"));
  auto* aspect_group = new QGroupBox(QStringLiteral("  Аспекты префекций  "));
  auto* av = new QVBoxLayout(aspect_group);
  for (const TSearchAspectBox& b : Search_Aspect_Boxes) {
    auto* box = new QCheckBox(U(b.Caption), aspect_group);
    Aspect_Boxes.push_back(box);
    av->addWidget(box);
  }
  PageControl1->addTab(point_tab(Profection_Boxes, aspect_group), QStringLiteral("Элементы профекций"));

  // The results.
  StringGrid1 = new TDrawGrid(PageControl1);
  PageControl1->addTab(StringGrid1, QStringLiteral("  Профекции  "));
  pv->addWidget(PageControl1, 1);

  auto* row = new QHBoxLayout;
  Search_Progress = new QLabel(page);
  BitBtn18 = Coloured_Panel_Button(QStringLiteral("Рассчитать !"), page, Qt::red);
  BitBtn19 = Panel_Button(QStringLiteral("  Стоп"), page);
  BitBtn17 = Panel_Button(QStringLiteral(" Помощь"), page);
  row->addWidget(Search_Progress, 1);
  for (QPushButton* b : {BitBtn18, BitBtn19, BitBtn17}) row->addWidget(b);
  pv->addLayout(row);
  // Stop stays disabled until Freeze_Controls(true) enables it for a search.
  BitBtn19->setEnabled(false);
  return page;
}

void TZ_PrefeForm::Build() {
  setWindowTitle(QStringLiteral("   Профекции"));
  Notebook1 = Build_Forecast_Frame(this, Build_Panel(), 180);

  // Page 0: the wheels.
  TabbedNotebook3 = Add_Wheel_Tabs(Notebook1, {QStringLiteral("Профекции-профекции"), QStringLiteral("Профекции-радикс")},
                                   Images.data(), [this](int tab) { Draw_Wheel(tab); },
                                   {QSize(160, 72)});  // the legend left, the arc's box right

  // Page 1: the ephemeris and the stars.
  BitBtn15 = Panel_Button(QStringLiteral("  Печать"), Notebook1);
  BitBtn10 = Panel_Button(QStringLiteral("  Помощь"), Notebook1);
  Notebook1->addWidget(Ephemeris_Page(Notebook1, DrawGrid2, DrawGrid5, Button_Row(Notebook1, {BitBtn15, BitBtn10}),
                                      QStringLiteral("Соединения планет и точек префекций со звездами")));

  // Page 2: the aspect grids.
  TabbedNotebook2 = new QTabWidget(Notebook1);
  const QString aspect_tabs[4] = {QStringLiteral("Аспекты префекций"), QStringLiteral("Аспекты - цифры"),
                                  QStringLiteral("Асп префекций/радикс"), QStringLiteral("Префекции/радикс цифры")};
  const QString captions[4] = {QStringLiteral("По горизонтали и вертикали - планеты профекций"),
                               QStringLiteral("По горизонтали и вертикали - планеты профекций"),
                               QStringLiteral("По горизонтали  - планеты радикса,  по вертикали - профекций"),
                               QStringLiteral("По горизонтали - планеты радикса, по вертикали - профекций")};
  for (int i = 0; i < 4; ++i)
    Aspect_Grids[static_cast<std::size_t>(i)] = Add_Grid_Tab(TabbedNotebook2, aspect_tabs[i], captions[i]);
  Notebook1->addWidget(TabbedNotebook2);

  // Page 3: the search.
  Notebook1->addWidget(Build_Search_Page());

  // What each grid shows, from the slots as they stand. Before the first
  // computation slot 1 holds the natal chart: the ephemeris, the stars and
  // the own aspects show it in the profection columns; the grids of the
  // profection against the natal chart stay blank.
  const TForecastEphemerisStyle ephemeris = Profection_Ephemeris_Style();
  // The ephemeris is gated by person_ready_, not computed_, so before a computation it shows
  // whatever slot 1 holds.
  Setup_Header_Grid(DrawGrid2, Forecast_Ephemeris_Geometry(ephemeris), [this, ephemeris](int c, int r) {
    return Forecast_Ephemeris_Cell(ephemeris, c, r, Grid_Charts(Mainvar7(), person_ready_));
  });
  DrawGrid2->Set_Fixed_Rows(2);
  // The stars as the solar return window lays them out: the same heads,
  // places and rows.
  Setup_Header_Grid(DrawGrid5, Two_Chart_Star_Geometry(), [this, stars = Two_Chart_Star_Rules()](int c, int r) {
    TNatalGridState s;
    s.chart_ready = person_ready_;
    TCellContent cell = Natal_Cell(TNatalGrid::Stars, c, r, Mainvar7(), s);
    Apply_Cell_Rules(stars, c, r, cell);
    return cell;
  });
  const TSquareGridStyle glyphs = Profection_Aspect_Style();
  const TSquareGridStyle own_numbers = Profection_Distance_Style(false);
  const TSquareGridStyle cross_numbers = Profection_Distance_Style(true);
  // Grids 0 and 1 read slot 1's own aspects under person_ready_. Grids 2 and 3 read Aspects_4 and
  // Points_2 under computed_, so they stay blank until a computation.
  Setup_Header_Grid(Aspect_Grids[0], Square_Grid_Geometry(glyphs), [this, glyphs](int c, int r) {
    return Square_Aspect_Cell(glyphs, c, r, Mainvar7().Aspects_1, person_ready_);
  });
  Setup_Header_Grid(Aspect_Grids[1], Square_Grid_Geometry(own_numbers), [this, own_numbers](int c, int r) {
    const TMainvar7& v = Mainvar7();
    return Square_Distance_Cell(own_numbers, c, r, v.Points_1, v.Points_1, v.Aspects_1, person_ready_);
  });
  Setup_Header_Grid(Aspect_Grids[2], Square_Grid_Geometry(glyphs), [this, glyphs](int c, int r) {
    return Square_Aspect_Cell(glyphs, c, r, Mainvar7().Aspects_4, computed_);
  });
  Setup_Header_Grid(Aspect_Grids[3], Square_Grid_Geometry(cross_numbers), [this, cross_numbers](int c, int r) {
    const TMainvar7& v = Mainvar7();
    return Square_Distance_Cell(cross_numbers, c, r, v.Points_1, v.Points_2, v.Aspects_4, computed_);
  });

  // The result table: number, aspect, entry, exact, exit, note, page.
  TGridGeometry table;
  table.cols = 7;
  // Adds one row for the heads above kSearchTableRows result rows.
  table.rows = kSearchTableRows + 1;
  table.widths = {40, 75, 120, 115, 125, 60, 60};
  table.row_height = 22;
  // Row 0 holds the heads and column 0 the row numbers. Column 6 is filled for every row from
  // Search_Row_Page. Columns 1 to 5 come from result_.Rows[r − 1] and stay empty past the rows
  // found.
  Setup_Header_Grid(StringGrid1, table, [this](int c, int r) {
    TCellContent cell;
    const TFontChoice system = Cell_Font(QStringLiteral("System"), 10);
    if (r == 0) {
      const char* const heads[7] = {"N", "Аспект", "Вход в орбис", "Точный аспект", "Выход из орбиса", "Примеч.",
                                    "Печать"};
      cell.background = kHeaderColor;
      Add_Text(cell, 3, 3, QString::fromUtf8(heads[c]), system);
      return cell;
    }
    if (c == 0) {
      cell.background = kHeaderColor;
      Add_Text(cell, 3, 3, QString::number(r), system);
      return cell;
    }
    if (c == 6) {
      // Pages alternate colour by parity, so page 3 gets the odd colour.
      cell.background = Search_Row_Page(r) % 2 == 1 ? kOddPageColor : kEvenPageColor;
      Add_Text(cell, 3, 3, U(Search_Page_Cell_Text(r)), system);
      return cell;
    }
    if (r > static_cast<int>(result_.Rows.size())) return cell;
    const TSearchRow& row = result_.Rows[static_cast<std::size_t>(r - 1)];
    if (c == 1)
      Add_Text(cell, 3, 1, U(row.Aspect_Text), Glyph_Cell_Font(12));
    else
      Add_Text(cell, 3, 3, U(c == 2 ? row.Entry : c == 3 ? row.Exact : c == 4 ? row.Exit : row.Note), system);
    return cell;
  });
  // StringGrid1Click prints a page, so a click on column 6 is the only thing the table reacts to.
  StringGrid1->Set_Highlight_Current(false);
  connect(StringGrid1, &TDrawGrid::Cell_Clicked, this, &TZ_PrefeForm::StringGrid1Click);

  Status_Panels = Add_Status_Panels(*this);

  connect(BitBtn5, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn5Click);
  connect(BitBtn11, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn11Click);
  connect(BitBtn29, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn29Click);
  connect(BitBtn7, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn7Click);
  connect(BitBtn8, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn8Click);
  connect(BitBtn9, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn9Click);
  connect(BitBtn6, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn6Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn4Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn1Click);
  connect(BitBtn15, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn15Click);
  connect(BitBtn18, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn18Click);
  connect(BitBtn19, &QPushButton::clicked, this, &TZ_PrefeForm::BitBtn19Click);
  // Each help button opens a fixed help topic number.
  connect(BitBtn2, &QPushButton::clicked, this, [] { Show_Help_Topic(450); });
  connect(BitBtn10, &QPushButton::clicked, this, [] { Show_Help_Topic(280); });
  connect(BitBtn17, &QPushButton::clicked, this, [] { Show_Help_Topic(460); });
  connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
  connect(TabbedNotebook3, &QTabWidget::currentChanged, this, &TZ_PrefeForm::Draw_Wheel);
  // currentChanged passes −1 when no tab is current, and the clamp keeps that index inside the
  // four grids.
  connect(TabbedNotebook2, &QTabWidget::currentChanged, this,
          [this](int tab) { Aspect_Grids[static_cast<std::size_t>(std::clamp(tab, 0, 3))]->Redraw(); });
  // A changed date leaves the pages shown but closes them until the next
  // computation.
  for (TSpinEdit* edit : SpinEdit) {
    edit->installEventFilter(this);
    if (auto* line = edit->findChild<QLineEdit*>()) {
      line->installEventFilter(this);
      connect(line, &QLineEdit::textChanged, this, [this] { Enable_Chart_Buttons(false); });
    }
  }
}

// Matches a press or double click on a spin edit or on one of its direct children. Frozen edits
// are skipped, and the event is always passed on.
bool TZ_PrefeForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
    for (TSpinEdit* edit : SpinEdit)
      if (watched == edit || watched->parent() == edit) {
        if (edit->isEnabled()) Enable_Chart_Buttons(false);
        break;
      }
  return QMainWindow::eventFilter(watched, event);
}

// The tab change is made with signals blocked, so currentChanged does not draw a wheel before
// Draw_Wheels redraws both at the new size.
void TZ_PrefeForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Before the start-up and during a search nothing moves.
  if (!activated_ || searching_) return;
  Notebook1->setCurrentIndex(Page_Wheels);
  {
    const QSignalBlocker block(TabbedNotebook3);
    TabbedNotebook3->setCurrentIndex(Tab_Natal);
  }
  Draw_Wheels();
}

// FormActivate guards itself with activated_, so only the first show does the start-up work.
void TZ_PrefeForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FormActivate();
}

// The search loop reads stop_search_ through control.Stop. When the search returns, BitBtn18Click
// sees close_after_search_ and calls close() again.
void TZ_PrefeForm::closeEvent(QCloseEvent* event) {
  // A running search ends first; the window closes when it has.
  if (searching_) {
    stop_search_ = true;
    close_after_search_ = true;
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

// Covers both print buttons and the charts, ephemeris, aspects and tables buttons.
void TZ_PrefeForm::Enable_Chart_Buttons(bool on) {
  for (QPushButton* b : {BitBtn4, BitBtn7, BitBtn8, BitBtn9, BitBtn1, BitBtn6}) b->setEnabled(on);
}

// Chart 1 is computed from Person_1 and then copied to slots 3 and 2. Each copy is recomputed from
// its own person record. This only happens when a person was read.
void TZ_PrefeForm::FormActivate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();
  // The profections reckon from the clock of the birth place without a
  // summer hour.
  person_ready_ = Start_Program_Session(v, TClientFile::Read, TSummerHour::Ignored);
  // The settings come from Set_Vadi.dat in the system directory, and Compute_Chart uses them
  // through v.Settings.
  v.Settings_File = v.Sys_Dir + "Set_Vadi.dat";
  Read_Settings(v.Settings_File, v.Settings);
  // A missing or short choices file leaves every box clear.
  Put_Choices(Read_Search_Choices(v.Sys_Dir));
  Fill_Status_Panels(Status_Panels, v);
  if (person_ready_) {
    Compute_Chart(v.Person_1, v.Settings.House_System, v.Settings, v.Charts[1]);
    Copy_Chart(v.Charts[1], v.Charts[3], v.Person_1, v.Person_3);
    Compute_Chart(v.Person_3, v.Settings.House_System, v.Settings, v.Charts[3]);
    Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_2);
    Compute_Chart(v.Person_2, v.Settings.House_System, v.Settings, v.Charts[2]);
  }
  // Even without a computation, slot 1's houses are filled and the cross aspects are cleared.
  // computed_ is set false further down, so the wheels stay white.
  Unprofected_Slot_1();
  Wheel_Glyph_Size = 15;
  Label7->setText(F(v.Person_1.PlaceName));
  Enable_Chart_Buttons(true);
  computed_ = false;
  {
    const QSignalBlocker block(TabbedNotebook3);
    Notebook1->setCurrentIndex(Page_Wheels);
    TabbedNotebook3->setCurrentIndex(Tab_Profection);
  }
  Draw_Wheels();
}

// Refuses without a person, with an equal house system, or with a bad date, and stopped is the
// text used when the date fields are rejected. Otherwise it recomputes slots 3 and 2 and profects
// to the chosen date.
bool TZ_PrefeForm::Profect(const QString& stopped) {
  TMainvar7& v = Mainvar7();
  if (!person_ready_) {
    Show_Warning(U(kNoPersonMessage));
    return false;
  }
  if (!Unequal_House_System(v.Settings.House_System)) {
    Show_Error(U(kEqualHousesRefused));
    return false;
  }
  TCalendarMoment date;
  if (!Read_Date_Fields(SpinEdit, kDateMin[2], kDateMax[2], stopped, date)) return false;
  const int day = date.Day, month = date.Month, year = date.Year;
  TWaitCursor wait;
  // The natal charts again, so changed settings take effect.
  Compute_Chart(v.Person_3, v.Settings.House_System, v.Settings, v.Charts[3]);
  Compute_Chart(v.Person_2, v.Settings.House_System, v.Settings, v.Charts[2]);
  // The chosen date at the natal clock time.
  const TInData& n = v.Person_2;
  // The forecast record is Person_1 with the chosen date and Person_2's clock time. For example, 5
  // 3 2030 with a birth time of 14:20:00 gives 5 3 2030 14:20:00.
  TInData forecast = v.Person_1;
  forecast.LocalDay = day, forecast.LocalMonth = month, forecast.LocalYear = year;
  forecast.LocalHour = n.LocalHour, forecast.LocalMinute = n.LocalMinute, forecast.LocalSecond = n.LocalSecond;
  Date_To_Text(day, month, year, n.LocalHour, n.LocalMinute, n.LocalSecond, forecast.DateText, forecast.TimeText);
  const double t = ::Forecast_Day_Number(n, day, month, year);
  // Person_1 is restored only on failure. On success it keeps the forecast date that Set_Caption
  // later shows.
  const TInData before = v.Person_1;
  v.Person_1 = forecast;
  std::string arc;
  if (!Compute_Profection(v, Calc_Method, kProfectionAspectOrb, v.Settings.House_System,
                          Profection_Years(t, n.DayNumber), arc)) {
    v.Person_1 = before;
    return false;
  }
  Forecast_Day = t;
  Arc_Text = arc;
  return true;
}

// The caption keeps the blanks that pad the record's fixed-width fields.
void TZ_PrefeForm::Set_Caption(const QString& kind, const TInData& place_record) {
  const TInData& p = Mainvar7().Person_1;
  setWindowTitle(kind + U(p.PersonName) + QStringLiteral("  ") + U(p.DateText) + QStringLiteral("  ") +
                 U(p.TimeText) + QStringLiteral("  ") + U(place_record.PlaceName));
}

// A failed Profect leaves computed_, the pages and the buttons as they were.
void TZ_PrefeForm::BitBtn5Click() {
  if (Searching()) return;
  Calc_Method = std::max(0, RadioGroup1->checkedId());
  Period_Index = std::max(0, RadioGroup2->checkedId());
  if (!Profect(QStringLiteral("Профекции не рассчитаны."))) return;
  const TMainvar7& v = Mainvar7();
  Set_Caption(QStringLiteral("   Профекции  "), v.Person_1);
  computed_ = true;
  Refresh_Grids();
  Notebook1->setCurrentIndex(Page_Wheels);
  {
    const QSignalBlocker block(TabbedNotebook3);
    TabbedNotebook3->setCurrentIndex(Tab_Profection);
  }
  Draw_Wheels();
  // Re-enables the chart buttons that an edited date had disabled.
  Enable_Chart_Buttons(true);
}

// Ignored during a search or without a person. A cancelled place choice returns before anything
// changes.
void TZ_PrefeForm::BitBtn11Click() {
  if (Searching() || !person_ready_) return;
  // The place window works on a copy of the natal record: a cancelled
  // choice changes nothing.
  if (!Choose_Forecast_Place(Choose_Place)) return;
  TMainvar7& v = Mainvar7();
  // Slot 1 holds the natal chart at the new place until the next
  // computation: the profection of the old place is shown no more.
  Copy_Chart(v.Charts[2], v.Charts[1], v.Person_2, v.Person_1);
  Unprofected_Slot_1();
  computed_ = false;
  Refresh_Grids();
  Draw_Wheels();
  // The label shows Person_2's place.
  Label7->setText(F(v.Person_2.PlaceName));
}

// Clears the cross aspects and sorts slot 1's points into the houses of cusps 1, 2 and 3, for the
// three house tables that the grids and pages read.
void TZ_PrefeForm::Unprofected_Slot_1() {
  TMainvar7& v = Mainvar7();
  v.Aspects_4 = TAspectMatrix{};
  Houses_Of_Points(v.Points_1, v.Cusps_1, v.Profection_Houses);
  Houses_Of_Points(v.Points_1, v.Cusps_2, v.Profection_Natal_Houses);
  Houses_Of_Points(v.Points_1, v.Cusps_3, v.Search_Natal_Houses);
}

void TZ_PrefeForm::BitBtn29Click() {
  Run_Settings_Dialog(this, Status_Panels[2]);
}

void TZ_PrefeForm::BitBtn7Click() { Notebook1->setCurrentIndex(Page_Wheels); }
void TZ_PrefeForm::BitBtn8Click() { Notebook1->setCurrentIndex(Page_Ephemeris); }
void TZ_PrefeForm::BitBtn9Click() { Notebook1->setCurrentIndex(Page_Aspects); }
void TZ_PrefeForm::BitBtn6Click() { Notebook1->setCurrentIndex(Page_Search); }

// Tabs other than 0 and 1 are ignored. The bitmap is always refitted and the page updated, but it
// is drawn only after a computation.
void TZ_PrefeForm::Draw_Wheel(int tab) {
  if (tab < 0 || tab > 1) return;
  const TMainvar7& v = Mainvar7();
  TImagePage* image = Images[static_cast<std::size_t>(tab)];
  image->Fit_Bitmap();
  // Before the profection is computed the pages stay white, with no picture.
  if (computed_) {
    QImage& bitmap = image->Bitmap();
    TCanvas canvas(bitmap);
    // Both tabs get the same charts and aspects, and the two flags tell Draw_Double_Wheel which
    // layout to draw.
    Draw_Double_Wheel(canvas, bitmap.width(), bitmap.height(), Profection_Wheel_Geometry(U(Arc_Text)),
                      Double_Wheel_Charts(v.Points_1, v.Cusps_1, v.Points_2, v.Cusps_2, &v.Aspects_1, &v.Aspects_4),
                      tab == Tab_Profection, tab == Tab_Natal, Wheel_Glyph_Size, computed_, v.Settings);
  }
  image->update();
}

void TZ_PrefeForm::Draw_Wheels() {
  for (int tab = 0; tab < 2; ++tab) Draw_Wheel(tab);
}

// StringGrid1 is not redrawn here, and the search refreshes it itself.
void TZ_PrefeForm::Refresh_Grids() {
  for (TDrawGrid* g : Aspect_Grids) g->Redraw();
  DrawGrid2->Redraw();
  DrawGrid5->Redraw();
}

// Returns false silently during a search, and warns when no person is loaded. Otherwise it returns
// true after a computation, or for a page that already shows slot 1 before one, and explains the
// refusal if neither holds.
bool TZ_PrefeForm::Printable(bool shown_before_computation) {
  if (Searching()) return false;
  if (!person_ready_) {
    Show_Warning(U(kNoPersonMessage));
    return false;
  }
  if (computed_ || shown_before_computation) return true;
  Show_Message(U(kNotComputedMessage));
  return false;
}

// On the wheel page, the Natal tab prints the mutual aspects. On the aspect page it defers to
// BitBtn1Click, and on other pages nothing happens.
void TZ_PrefeForm::BitBtn4Click() {
  if (Notebook1->currentIndex() == Page_Wheels) {
    // The wheels stay blank until the first computation.
    if (Printable(false))
      Print_Profection_Chart_Page(TabbedNotebook3->currentIndex() == Tab_Natal, U(Arc_Text));
  } else if (Notebook1->currentIndex() == Page_Aspects) {
    BitBtn1Click();
  }
}

// Tabs 0 and 2 print aspect glyphs and tabs 1 and 3 print distances. Tabs 2 and 3 are the mutual
// ones, which need a computation first.
void TZ_PrefeForm::BitBtn1Click() {
  if (Notebook1->currentIndex() != Page_Aspects) return;
  const int tab = TabbedNotebook2->currentIndex();
  const bool mutual = tab >= 2;
  // The own tables show slot 1 from the start, those against the natal
  // chart only after a computation.
  if (!Printable(!mutual)) return;
  const TMainvar7& v = Mainvar7();
  const TForecastWords words = Profection_Words();
  if (tab == 0 || tab == 2)
    Print_Forecast_Aspects_Page(v.Points_1, v.Points_3, v.Person_1, v.Person_3, v.Aspects_1, v.Aspects_4, mutual,
                                words);
  else
    Print_Forecast_Distances_Page(v.Points_1, v.Points_3, v.Person_1, v.Person_3, mutual, words);
}

// The ephemeris shows slot 1 from the start, so it prints before a computation too.
void TZ_PrefeForm::BitBtn15Click() {
  if (Printable(true)) Print_Profection_Ephemeris_Page();
}

// Turns the stored point and aspect sets back into per-box states, indexed in the same order the
// boxes were created.
void TZ_PrefeForm::Put_Choices(const TSearchChoices& c) {
  const TPointBoxStates natal = Point_Boxes_Of(c.Natal), profected = Point_Boxes_Of(c.Profection);
  for (std::size_t i = 0; i < natal.size(); ++i) {
    Natal_Boxes[i]->setChecked(natal[i]);
    Profection_Boxes[i]->setChecked(profected[i]);
  }
  const TAspectBoxStates aspects = Aspect_Boxes_Of(c.Aspects);
  for (std::size_t i = 0; i < aspects.size(); ++i) Aspect_Boxes[i]->setChecked(aspects[i]);
}

// Reads the boxes in the same order Put_Choices wrote them and packs them into sets.
TSearchChoices TZ_PrefeForm::Take_Choices() const {
  TPointBoxStates natal{}, profected{};
  for (std::size_t i = 0; i < natal.size(); ++i) {
    natal[i] = Natal_Boxes[i]->isChecked();
    profected[i] = Profection_Boxes[i]->isChecked();
  }
  TAspectBoxStates aspects{};
  for (std::size_t i = 0; i < aspects.size(); ++i) aspects[i] = Aspect_Boxes[i]->isChecked();
  return TSearchChoices{Point_Set_Of(natal), Point_Set_Of(profected), Aspect_Set_Of(aspects)};
}

// Empty aspect choices are refused on any tab. Any other refusal, and the search itself, happen
// only while the results tab is current.
void TZ_PrefeForm::BitBtn18Click() {
  // One search at a time.
  if (searching_) return;
  const TSearchChoices choices = Take_Choices();
  TMainvar7& v = Mainvar7();
  const std::string refusal = Search_Start_Refusal(choices, v.Settings.House_System);
  if (choices.Aspects.none()) {
    Show_Error(U(refusal));
    return;
  }
  if (PageControl1->currentIndex() != Tab_Results) return;
  if (!refusal.empty()) {
    Show_Error(U(refusal));
    return;
  }
  // The caption names the natal chart that is profected (at the place of
  // the profections), before the computation, with the record's padded
  // fields.
  const TInData& n = v.Person_2;
  setWindowTitle(QStringLiteral("   ") + U(n.PersonName) + QStringLiteral("  ") + U(n.DateText) +
                 QStringLiteral("  ") + U(n.TimeText) + QStringLiteral("    профекции   ") + U(n.PlaceName));
  Period_Index = std::max(0, RadioGroup2->checkedId());
  if (!Profect(QStringLiteral("Поиск не выполнен."))) return;
  // The choices are kept for the next start; a file that cannot be written
  // has been reported, and the search goes on with the boxes as they are.
  Write_Search_Choices(v.Sys_Dir, choices);

  // From here until the search returns, searching_ blocks other actions and Freeze_Controls leaves
  // only Stop usable.
  searching_ = true;
  stop_search_ = false;
  result_ = TSearchOutcome{};
  pairs_done_ = 0;
  Freeze_Controls(true);
  StringGrid1->Redraw();
  TSearchControl control;
  control.Stop = &stop_search_;
  // The callback runs inside the search. processEvents lets the Stop button and a close request
  // reach stop_search_ while the search is still running.
  control.Progress = [this](int done, int total) {
    pairs_done_ = done;
    pairs_chosen_ = total;
    Show_Progress();
    QCoreApplication::processEvents();
  };
  {
    // The wait cursor is scoped to the search call alone, so it is gone before the final redraw.
    TWaitCursor wait;
    result_ = Search_Profection_Aspects(v.Points_1, v.Points_3, Forecast_Day, Period_Index, choices, control);
  }
  // The final counts come from the outcome, including when the search was stopped early.
  pairs_done_ = result_.Pairs_Done;
  pairs_chosen_ = result_.Pairs_Total;
  searching_ = false;
  stop_search_ = false;
  Freeze_Controls(false);
  StringGrid1->Redraw();
  Show_Progress();
  // A close asked for during the search is carried out now that the search has ended.
  if (close_after_search_) close();
}

// Only sets the flag, and the running search sees it through control.Stop.
void TZ_PrefeForm::BitBtn19Click() {
  if (searching_) stop_search_ = true;
}

// Every control but "Стоп" waits while the search runs.
void TZ_PrefeForm::Freeze_Controls(bool frozen) {
  // Only widgets enabled at freeze time are recorded, so unfreezing leaves the already disabled
  // chart buttons disabled.
  if (frozen) {
    frozen_.clear();
    for (QWidget* w : findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<TSpinEdit*>(w) ||
                           qobject_cast<QTabBar*>(w) || w == StringGrid1;
      if (control && w != BitBtn19 && w->isEnabled()) {
        w->setEnabled(false);
        frozen_.push_back(w);
      }
    }
  } else {
    for (QWidget* w : frozen_) w->setEnabled(true);
    frozen_.clear();
  }
  BitBtn19->setEnabled(frozen);
}

// For example, after a stop this reads " Пары точек: 12 из 40, поиск остановлен". The notes are
// added only once the search has ended.
void TZ_PrefeForm::Show_Progress() {
  QString text = QStringLiteral(" Пары точек: %1 из %2").arg(pairs_done_).arg(pairs_chosen_);
  if (!searching_ && result_.Stopped) text += QStringLiteral(", поиск остановлен");
  if (!searching_ && result_.Row_Limit_Reached)
    text += QStringLiteral(", таблица заполнена (%1 строк)").arg(result_.Rows.size());
  Search_Progress->setText(text);
}

// Reacts only to the page column and not during a search. After the question it checks again that
// the search page is still current before printing that page's rows.
void TZ_PrefeForm::StringGrid1Click(int col, int row) {
  if (col != 6 || searching_) return;
  const int page = Search_Row_Page(row);
  if (!Ask_Yes_No(U(Search_Page_Question(page)))) return;
  if (Notebook1->currentIndex() != Page_Search) return;
  const TMainvar7& v = Mainvar7();
  Print_Search_Page(result_.Rows, page, v.Person_1, v.Person_3);
}
