#include "natal_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "chart.h"
#include "chart_houses.h"
#include "chart_info.h"
#include "chart_pages.h"
#include "chart_wheel.h"
#include "chart_window_frame.h"
#include "natal_window_frame.h"
#include "draw_grid.h"
#include "files.h"
#include "glyph_font.h"
#include "legend_form.h"
#include "keyed_text.h"
#include "message_box.h"
#include "numbers.h"
#include "person_line.h"
#include "positions.h"
#include "printer.h"
#include "program_start.h"
#include "process.h"
#include "registry.h"
#include "report_file.h"
#include "settings_dialog.h"
#include "settings_file.h"
#include "qt_text.h"


namespace {
QPushButton* Make_Button(const QString& caption, QWidget* parent, const QString& hint = QString()) {
  return Panel_Button(caption, parent, hint);
}

}  // namespace

// ---------------------------------------------------------------- window

QStringList Missing_Identity(const TNatalWindowConfig& config) {
  QStringList missing;
  if (config.program.trimmed().isEmpty()) missing << QStringLiteral("program");
  if (config.caption_prefix.trimmed().isEmpty()) missing << QStringLiteral("caption_prefix");
  if (config.settings_file.empty()) missing << QStringLiteral("settings_file");
  if (config.texts_file.empty()) missing << QStringLiteral("texts_file");
  if (config.chart_print_title.trimmed().isEmpty()) missing << QStringLiteral("chart_print_title");
  return missing;
}

namespace {
// A configuration without its identity stops the program before any file is
// touched.
const TNatalWindowConfig& Checked(const TNatalWindowConfig& config) {
  const QStringList missing = Missing_Identity(config);
  if (!missing.isEmpty())
    throw std::invalid_argument("natal window configuration without " +
                                missing.join(QStringLiteral(", ")).toStdString());
  return config;
}
}  // namespace

TNatalMainWindow::TNatalMainWindow(const TNatalWindowConfig& config, QWidget* parent)
    : QMainWindow(parent), config_(Checked(config)) {
  Place_Chart_Window(*this);

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  Notebook1 = new QStackedWidget(central);
  row->addWidget(Notebook1, 1);
  Build_Panel(Add_Side_Panel(central, row, config_.panel_width, config_.panel_font_pixels));
  setCentralWidget(central);

  Build_Pages();

  Status_Panels = Add_Status_Panels(*this);

  Notebook1->setCurrentIndex(Page_Karta);
  BitBtn39->setEnabled(false);
  setWindowTitle(config_.caption_prefix);
}

TNatalMainWindow::~TNatalMainWindow() { Clear_Print_Status(); }

void TNatalMainWindow::Build_Panel(QWidget* panel) {
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(5, 5, 5, 5);
  v->setSpacing(3);
  if (config_.moment_panel) config_.moment_panel(*this, panel, v);
  else Build_Moment_Panel(panel, v);

  auto* line = new QFrame(panel);
  line->setFrameShape(QFrame::HLine);
  v->addWidget(line);

  BitBtn4 = Make_Button(QStringLiteral("Карта"), panel);
  BitBtn39 = Make_Button(QStringLiteral("Печать"), panel);
  BitBtn12 = Make_Button(QStringLiteral("Эфемериды"), panel);
  BitBtn3 = Make_Button(QStringLiteral("Аспекты"), panel);
  BitBtn5 = Make_Button(QStringLiteral("Цифры"), panel);
  BitBtn14 = Make_Button(QStringLiteral("Миноры..."), panel);
  for (QPushButton* b : {BitBtn4, BitBtn39, BitBtn12, BitBtn3, BitBtn5, BitBtn14}) {
    b->setMinimumWidth(40);
    b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  }
  auto* pages = new QGridLayout;
  pages->setSpacing(3);
  pages->addWidget(BitBtn4, 0, 0);
  pages->addWidget(BitBtn39, 0, 1);
  pages->addWidget(BitBtn12, 1, 0);
  pages->addWidget(BitBtn3, 1, 1);
  pages->addWidget(BitBtn5, 2, 0);
  pages->addWidget(BitBtn14, 2, 1);
  v->addLayout(pages);

  BitBtn13 = Make_Button(QStringLiteral("Интерпретатор..."), panel);
  BitBtn7 = Make_Button(QStringLiteral("Анализ"), panel);
  Bold_Caption(BitBtn7, QColor(Qt::red));
  BitBtn11 = Make_Button(QStringLiteral("Настройка"), panel);
  Bold_Caption(BitBtn11, QColor(Qt::blue));
  BitBtn28 = Make_Button(QStringLiteral("Обозначения"), panel);
  BitBtn2 = Make_Button(QStringLiteral(" Помощь"), panel);
  BitBtn1 = Make_Button(QStringLiteral("  Выход"), panel);
  v->addWidget(BitBtn13);
  v->addWidget(BitBtn7);
  v->addWidget(BitBtn11);
  if (config_.has_legend) v->addWidget(BitBtn28);
  else BitBtn28->hide();
  v->addStretch(1);
  v->addWidget(BitBtn2);
  v->addWidget(BitBtn1);

  connect(BitBtn4, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn4Click);
  connect(BitBtn39, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn39Click);
  connect(BitBtn12, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn12Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn3Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn5Click);
  connect(BitBtn14, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn14Click);
  connect(BitBtn13, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn13Click);
  connect(BitBtn7, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn7Click);
  connect(BitBtn11, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn11Click);
  connect(BitBtn28, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn28Click);
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Show_Help_Topic(config_.help_topic); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TNatalMainWindow::Build_Moment_Panel(QWidget* panel, QVBoxLayout* v) {
  const std::array<std::pair<int, int>, 6> ranges = {
      std::pair{1, 31}, {1, 12}, {config_.year_min, config_.year_max}, {0, 23}, {0, 59}, {0, 59}};
  auto spin_row = [&](const QString& label, int first) {
    auto* l = new QLabel(label, panel);
    v->addWidget(l);
    auto* h = new QHBoxLayout;
    h->setSpacing(3);
    for (int i = first; i < first + 3; ++i) {
      SpinEdit[i] = new TSpinEdit(ranges[i].first, ranges[i].second, config_.design_values[i], panel);
      SpinEdit[i]->setMinimumWidth(30);
      SpinEdit[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
      h->addWidget(SpinEdit[i], i == first + 2 ? 4 : 3);
    }
    v->addLayout(h);
  };
  spin_row(QStringLiteral("День   Месяц    Год"), 0);
  spin_row(QStringLiteral("Час      Мин     Сек"), 3);

  BitBtn6 = Make_Button(QStringLiteral("Рассчитать..."), panel, QStringLiteral("Рассчитать текущий гороскоп"));
  Bold_Caption(BitBtn6);
  Button1 = Make_Button(QStringLiteral("Восстановить"), panel, config_.restore_hint);
  BitBtn8 = Make_Button(QStringLiteral("Сохранить"), panel, QStringLiteral("Сохранить текущий гороскоп"));
  v->addWidget(BitBtn6);
  v->addWidget(Button1);
  v->addWidget(BitBtn8);

  auto* step_box = new QGroupBox(QStringLiteral("Шаг по времени"), panel);
  auto* grid = new QGridLayout(step_box);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setSpacing(1);
  RadioGroup2 = new QButtonGroup(this);
  static const char* steps[kTimeStepCount] = {"30 сек", " 1 мин", " 5 мин ", "10 мин", "20 мин", " 1 час"};
  for (int i = 0; i < kTimeStepCount; ++i) {
    auto* r = new QRadioButton(QString::fromUtf8(steps[i]), step_box);
    RadioGroup2->addButton(r, i);
    grid->addWidget(r, i / 2, i % 2);
  }
  RadioGroup2->button(1)->setChecked(true);
  v->addWidget(step_box);

  auto* shift = new QHBoxLayout;
  shift->addWidget(new QLabel(QStringLiteral("Сдвиг"), panel));
  BitBtn19 = Make_Button(QStringLiteral("◀"), panel, QStringLiteral("Уменьшение времени"));
  BitBtn18 = Make_Button(QStringLiteral("▶"), panel, QStringLiteral("Увеличение времени"));
  shift->addWidget(BitBtn19);
  shift->addWidget(BitBtn18);
  v->addLayout(shift);
  connect(BitBtn6, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn6Click);
  connect(Button1, &QPushButton::clicked, this, &TNatalMainWindow::Button1Click);
  connect(BitBtn8, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn8Click);
  connect(BitBtn18, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn18Click);
  connect(BitBtn19, &QPushButton::clicked, this, &TNatalMainWindow::BitBtn19Click);
}

void TNatalMainWindow::Setup_Grid(TDrawGrid* grid, TNatalGrid kind) {
  Setup_Cell_Grid(grid, Natal_Grid_Geometry(kind, config_.info_row_height), [this, kind](int col, int row) {
    if (kind == TNatalGrid::Information && chart_ready_) Compute_Chart_Info(Info_Point_Count);
    return Natal_Cell(kind, col, row, Mainvar7(), Grid_State());
  });
}

QPushButton* TNatalMainWindow::Help_Button(const QString& caption, int topic, QWidget* parent) {
  auto* b = Make_Button(caption, parent);
  connect(b, &QPushButton::clicked, this, [topic] { Show_Help_Topic(topic); });
  return b;
}

QPushButton* TNatalMainWindow::Print_Button(const QString& caption, void (TNatalMainWindow::*handler)(),
                                            QWidget* parent) {
  auto* b = Make_Button(caption, parent);
  connect(b, &QPushButton::clicked, this, handler);
  return b;
}

QWidget* TNatalMainWindow::Button_Bar(QWidget* parent, std::initializer_list<QWidget*> widgets) {
  auto* bar = new QWidget(parent);
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(4, 3, 4, 3);
  for (QWidget* w : widgets) {
    if (w) {
      w->setParent(bar);
      h->addWidget(w);
    } else {
      h->addStretch(1);
    }
  }
  return bar;
}

QWidget* TNatalMainWindow::Make_Grid_Page(TDrawGrid*& grid, TNatalGrid kind, QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  grid = new TDrawGrid(page);
  Setup_Grid(grid, kind);
  v->addWidget(grid, 1);
  return page;
}

void TNatalMainWindow::Build_Pages() {
  // 0 "Karta"
  Image1 = new TImagePage(Notebook1);
  Image1->Keep_Wheel_Whole();
  connect(Image1, &TImagePage::Resized, this, [this] { Draw_Wheel(); });
  Notebook1->addWidget(Image1);

  // 1 "Aspects"
  QWidget* p1 = Make_Grid_Page(DrawGrid1, TNatalGrid::Aspect_Glyphs, Notebook1);
  BitBtn36 = Print_Button(QStringLiteral("   Печать"), &TNatalMainWindow::BitBtn36Click, p1);
  p1->layout()->addWidget(Button_Bar(p1, {BitBtn36, Help_Button(QStringLiteral("  Помощь"), 290, p1), nullptr}));
  Notebook1->addWidget(p1);

  // 2 "Aspects_Cifra"
  QWidget* p2 = Make_Grid_Page(DrawGrid2, TNatalGrid::Aspect_Numbers, Notebook1);
  BitBtn17 = Print_Button(QStringLiteral("  Печать"), &TNatalMainWindow::BitBtn17Click, p2);
  p2->layout()->addWidget(Button_Bar(p2, {BitBtn17, Help_Button(QStringLiteral("  Помощь"), 290, p2), nullptr}));
  Notebook1->addWidget(p2);

  // 3 "Эфемериды"
  QWidget* p3 = Make_Grid_Page(DrawGrid5, TNatalGrid::Ephemeris, Notebook1);
  auto* bar = new QLabel(config_.star_bar_caption, p3);
  bar->setAlignment(Qt::AlignCenter);
  Strip_Caption(bar);
  p3->layout()->addWidget(bar);
  DrawGrid4 = new TDrawGrid(p3);
  Setup_Grid(DrawGrid4, TNatalGrid::Stars);
  DrawGrid4->setFixedHeight(config_.star_grid_height);
  p3->layout()->addWidget(DrawGrid4);
  BitBtn15 = Print_Button(QStringLiteral("  Печать"), &TNatalMainWindow::BitBtn15Click, p3);
  p3->layout()->addWidget(Button_Bar(p3, {BitBtn15, Help_Button(QStringLiteral("  Помощь"), 280, p3), nullptr}));
  Notebook1->addWidget(p3);

  // 4 "Миноры натала"
  TabbedNotebook1 = new QTabWidget(Notebook1);
  {
    // Midpoints, with the point list on the right.
    auto* tab = new QWidget(TabbedNotebook1);
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(0, 0, 0, 0);
    auto* h = new QHBoxLayout;
    DrawGrid9 = new TDrawGrid(tab);
    Setup_Grid(DrawGrid9, TNatalGrid::Midpoints);
    h->addWidget(DrawGrid9, 1);
    ListBox1 = new QListWidget(tab);
    ListBox1->setFixedWidth(195);
    for (const char* n : Midpoint_List_Names) ListBox1->addItem(QString::fromUtf8(n));
    // A click (also on the item already chosen) and a move with the keys
    // both choose the point.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    h->addWidget(ListBox1);
    v->addLayout(h, 1);
    auto* orb_label = new QLabel(QStringLiteral("Орбис для\nмидпойнтов"), tab);
    Label8 = new QLabel(Midpoint_Orb_Text, tab);
    Label8->setMinimumWidth(40);
    // The orb's value in the application's font, bold, smaller than the
    // window's.
    Bold_Caption(Label8);
    QFont orb_font = QApplication::font();
    orb_font.setBold(true);
    Label8->setFont(orb_font);
    SpinButton1_Up = new QToolButton(tab);
    SpinButton1_Up->setArrowType(Qt::UpArrow);
    SpinButton1_Down = new QToolButton(tab);
    SpinButton1_Down->setArrowType(Qt::DownArrow);
    connect(SpinButton1_Up, &QToolButton::clicked, this, &TNatalMainWindow::SpinButton1UpClick);
    connect(SpinButton1_Down, &QToolButton::clicked, this, &TNatalMainWindow::SpinButton1DownClick);
    BitBtn26 = Print_Button(QStringLiteral("Печать"), &TNatalMainWindow::BitBtn26Click, tab);
    v->addWidget(Button_Bar(tab, {BitBtn26, Help_Button(QStringLiteral("Помощь"), 300, tab), nullptr, orb_label,
                                  Label8, SpinButton1_Up, SpinButton1_Down}));
    TabbedNotebook1->addTab(tab, config_.minor_tabs[0]);
  }
  // The buttons of the lot, lot-formula and house-strength tabs.
  const auto minor_caption = [this](const char* padded, const char* plain) {
    return QString::fromUtf8(config_.plain_minor_buttons ? plain : padded);
  };
  {
    QWidget* tab = Make_Grid_Page(DrawGrid7, TNatalGrid::Lots, TabbedNotebook1);
    BitBtn20 = Print_Button(minor_caption("  Печать", "Печать"), &TNatalMainWindow::BitBtn20Click, tab);
    tab->layout()->addWidget(
        Button_Bar(tab, {BitBtn20, Help_Button(minor_caption("  Помощь", "Помощь"), 310, tab), nullptr}));
    TabbedNotebook1->addTab(tab, config_.minor_tabs[1]);
  }
  {
    QWidget* tab = Make_Grid_Page(DrawGrid8, TNatalGrid::Lot_Formulas, TabbedNotebook1);
    BitBtn24 = Print_Button(minor_caption("  Печать", "Печать"), &TNatalMainWindow::BitBtn24Click, tab);
    tab->layout()->addWidget(Button_Bar(tab, {BitBtn24, Help_Button(minor_caption("  Помощь", "Помощь"), 320, tab),
                                              nullptr, new QLabel(config_.lot_formula_label, tab)}));
    TabbedNotebook1->addTab(tab, config_.minor_tabs[2]);
  }
  {
    QWidget* tab = Make_Grid_Page(DrawGrid6, TNatalGrid::House_Strength, TabbedNotebook1);
    BitBtn21 = Print_Button(minor_caption(" Печать", "Печать"), &TNatalMainWindow::BitBtn21Click, tab);
    tab->layout()->addWidget(
        Button_Bar(tab, {BitBtn21, Help_Button(minor_caption(" Помощь", "Помощь"), 330, tab), nullptr}));
    TabbedNotebook1->addTab(tab, config_.minor_tabs[3]);
  }
  {
    auto* tab = new QWidget(TabbedNotebook1);
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto* title = new QLabel(QStringLiteral("Сведения о космограмме и гороскопе"), tab);
    title->setAlignment(Qt::AlignCenter);
    Strip_Caption(title);
    v->addWidget(title);
    DrawGrid3 = new TDrawGrid(tab);
    Setup_Grid(DrawGrid3, TNatalGrid::Information);
    v->addWidget(DrawGrid3, 1);
    RadioGroup1 = new QButtonGroup(this);
    auto* r10 = new QRadioButton(QStringLiteral("10 планет"), tab);
    auto* r12 = new QRadioButton(QStringLiteral("+ Хирон и Прозерпина"), tab);
    RadioGroup1->addButton(r10, 0);
    RadioGroup1->addButton(r12, 1);
    r10->setChecked(true);
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    BitBtn16 = Print_Button(QStringLiteral("Печать"), &TNatalMainWindow::BitBtn16Click, tab);
    v->addWidget(Button_Bar(tab, {BitBtn16, Help_Button(QStringLiteral("Помощь"), 340, tab), nullptr, r10, r12}));
    TabbedNotebook1->addTab(tab, config_.minor_tabs[4]);
  }
  TabbedNotebook1->setCurrentIndex(4);
  Notebook1->addWidget(TabbedNotebook1);

  // 5 "Параметры натала": shown by no button.
  Notebook1->addWidget(new QWidget(Notebook1));
}

TNatalGridState TNatalMainWindow::Grid_State() const {
  TNatalGridState s;
  s.chart_ready = chart_ready_;
  s.midpoint_point = Midpoint_Point;
  s.midpoint_orb = Midpoint_Page_Orb;
  s.info_point_count = Info_Point_Count;
  s.text_raise = config_.grid_text_raise;
  return s;
}

// ---------------------------------------------------------------- start-up

void TNatalMainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!activated_) Form_Activate();
}

void TNatalMainWindow::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();

  // The shell's folders, the ephemeris, the glyph font and the person.
  person_ready_ = Start_Program_Session(v);
  Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_3);
  Wheel_Glyph_Size = 15;
  v.Settings_File = v.Sys_Dir + config_.settings_file;
  Read_Settings(v.Settings_File, v.Settings);
  if (person_ready_ && SpinEdit[0]) Put_Person_Into_Spin_Edits(config_.start_moment_held_in_range);
  v.Texts_File = v.Main_Dir + config_.texts_file;
  Shown_Page = 1;
  if (RadioGroup2) RadioGroup2->button(1)->setChecked(true);

  Show_Session_Status(Status_Panels, v);

  Notebook1->setCurrentIndex(Page_Karta);
  Info_Point_Count = 10;
  if (person_ready_) Compute_Activation_Charts();
  Set_Caption();
  Wheel_Visible = 0;
  Draw_Wheel();
  Refresh_Grids();
}

void TNatalMainWindow::Put_Person_Into_Spin_Edits(bool held_in_range) {
  const TInData& p = Mainvar7().Person_1;
  Put_Spin_Edits(TCalendarMoment{p.LocalDay, p.LocalMonth, p.LocalYear, p.LocalHour, p.LocalMinute, p.LocalSecond},
                 held_in_range);
}

void TNatalMainWindow::Put_Spin_Edits(const TCalendarMoment& m, bool held_in_range) {
  const int values[6] = {m.Day, m.Month, m.Year, m.Hour, m.Minute, m.Second};
  for (int i = 0; i < 6; ++i) {
    if (held_in_range) SpinEdit[i]->Set_Value(values[i]);
    else SpinEdit[i]->Set_Text(QString::number(values[i]));
  }
}

bool TNatalMainWindow::Read_Spin_Edits(TCalendarMoment& m) {
  if (!SpinEdit[0]) return false;  // a panel of the program's own has none
  int values[6] = {};
  for (int i = 0; i < 6; ++i) {
    if (!SpinEdit[i]->Read_Int(values[i])) {
      Show_Error(QStringLiteral(" Поле \"%1\": \"%2\" не является целым числом. Гороскоп не рассчитан. ")
                     .arg(QString::fromUtf8(Moment_Field_Names[i]), SpinEdit[i]->Text()));
      SpinEdit[i]->setFocus();
      return false;
    }
  }
  m = TCalendarMoment{values[0], values[1], values[2], values[3], values[4], values[5]};
  return true;
}

bool TNatalMainWindow::Read_Valid_Moment(TCalendarMoment& m) {
  if (!Read_Spin_Edits(m)) return false;
  if (Valid_Moment(m)) return true;
  // The calendar arithmetic would quietly carry 31.02 into March: computing
  // and saving refuse such a moment alike.
  Show_Error(QStringLiteral(" Дата или время не существуют: %1 %2 ")
                 .arg(QString::fromStdString(Moment_Date_Text(m)), QString::fromStdString(Moment_Time_Text(m))));
  SpinEdit[0]->setFocus();
  return false;
}

void TNatalMainWindow::Compute_Chart_1() {
  TMainvar7& v = Mainvar7();
  Compute_Chart(v.Person_1, v.Settings.House_System, v.Settings, v.Charts[1]);
  if (config_.houses_of_points) Houses_Of_Points(v.Points_1, v.Cusps_1, v.House_Numbers);
  chart_ready_ = true;
}

void TNatalMainWindow::Compute_Activation_Charts() { Compute_Chart_1(); }

QString TNatalMainWindow::Caption_Text() const {
  const TInData& p = Mainvar7().Person_1;
  // The caption keeps the blanks that pad the record's fixed-width fields.
  return config_.caption_prefix + To_QString(p.PersonName) + QStringLiteral("   ") + To_QString(p.DateText) +
         QStringLiteral("  ") + To_QString(p.TimeText) + QStringLiteral("   ") + To_QString(p.PlaceName);
}

void TNatalMainWindow::Set_Caption() { setWindowTitle(Caption_Text()); }

bool TNatalMainWindow::Require_Person() {
  if (person_ready_) return true;
  Show_Warning(QStringLiteral(" Нет данных клиента: гороскоп не рассчитывается. Вернитесь в главную программу "
                              "и выберите клиента из архива. "));
  return false;
}

bool TNatalMainWindow::Require_Chart() {
  if (chart_ready_) return true;
  return Require_Person();
}

// ---------------------------------------------------------------- drawing

void TNatalMainWindow::Draw_Wheel() {
  if (Wheel_Visible != 0 && chart_ready_) {
    // The wheel's drawer paints the whole picture white first.
    QImage& bitmap = Image1->Page_Sized_Bitmap();
    TCanvas canvas(bitmap);
    Paint_Wheel(canvas, bitmap.width(), bitmap.height());
  } else {
    // A hidden wheel is a white page: no picture is drawn for it.
    Image1->Fit_Bitmap();
  }
  Image1->update();
}

void TNatalMainWindow::Paint_Wheel(TCanvas& canvas, int width, int height) {
  const TMainvar7& v = Mainvar7();
  Draw_Chart_Wheel(canvas, width, height, v.Points_1, v.Cusps_1, v.Aspects_1, Wheel_Glyph_Size, true);
}

void TNatalMainWindow::Refresh_Grids() {
  for (TDrawGrid* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4, DrawGrid5, DrawGrid6, DrawGrid7, DrawGrid8, DrawGrid9})
    g->Redraw();
}

void TNatalMainWindow::Show_Page_By_Shown_Page() {
  switch (Shown_Page) {
    case 1:
      Notebook1->setCurrentIndex(Page_Karta);
      Draw_Wheel();
      break;
    case 2:
      Notebook1->setCurrentIndex(Page_Ephemeris);
      break;
    case 3:
      Notebook1->setCurrentIndex(Page_Aspects);
      break;
    case 4:
      Notebook1->setCurrentIndex(Page_Aspects_Cifra);
      break;
    case 5:
      Notebook1->setCurrentIndex(Page_Minors);
      Midpoint_Point = 1;
      break;
    default:
      break;
  }
  Refresh_Grids();
}

// ---------------------------------------------------------------- panel

void TNatalMainWindow::keyPressEvent(QKeyEvent* event) {
  if (config_.calc_is_default && BitBtn6 &&
      (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)) {
    BitBtn6Click();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TNatalMainWindow::BitBtn6Click() {
  if (!Require_Person()) return;
  TCalendarMoment m;
  if (!Read_Valid_Moment(m)) return;
  Wheel_Visible = 1;
  BitBtn39->setEnabled(true);
  Set_Local_Moment(Mainvar7().Person_1, m);
  Compute_Chart_1();
  Set_Caption();
  Show_Page_By_Shown_Page();
  if (config_.calc_font) {
    QFont f(config_.calc_font->first);
    f.setPointSize(config_.calc_font->second);
    setFont(f);
  }
}

void TNatalMainWindow::BitBtn18Click() { Step_Moment(true); }

void TNatalMainWindow::BitBtn19Click() { Step_Moment(false); }

void TNatalMainWindow::Step_Moment(bool forward) {
  if (!Require_Person()) return;
  TCalendarMoment m;
  if (!Read_Valid_Moment(m)) return;
  if (config_.restore_and_steps_show_wheel) Wheel_Visible = 1;
  const TCalendarMoment next = Step_Local_Moment(m, std::max(0, RadioGroup2->checkedId()), forward);
  Put_Spin_Edits(next);
  Set_Local_Moment(Mainvar7().Person_1, next);
  Compute_Chart_1();
  Notebook1->setCurrentIndex(Page_Karta);
  Draw_Wheel();
  Show_Page_By_Shown_Page();
}

void TNatalMainWindow::Button1Click() {
  if (!Require_Person()) return;
  TMainvar7& v = Mainvar7();
  Copy_Chart(v.Charts[2], v.Charts[1], v.Person_3, v.Person_1);
  Put_Person_Into_Spin_Edits();
  TCalendarMoment m;
  if (!Read_Spin_Edits(m)) return;
  Set_Local_Moment(v.Person_1, m);
  Compute_Chart_1();
  Set_Caption();
  Notebook1->setCurrentIndex(Page_Karta);
  if (config_.restore_and_steps_show_wheel) Wheel_Visible = 1;
  Draw_Wheel();
  Refresh_Grids();
}

void TNatalMainWindow::BitBtn8Click() {
  if (!Require_Person()) return;
  TCalendarMoment m;
  if (!Read_Valid_Moment(m)) return;
  TMainvar7& v = Mainvar7();
  TInData person = v.Person_1;
  person.DateText = Moment_Date_Text(m);
  person.TimeText = Moment_Time_Text(m);
  if (!Save_Person_Line(v.Sys_Dir, person)) return;  // the failure has been reported
  v.Person_1.DateText = person.DateText;
  v.Person_1.TimeText = person.TimeText;
  const QString companion = To_QString(v.Sys_Dir) + QStringLiteral("OV_2012_Pro.exe");
  if (!Start_Program(companion))
    Show_Error(QStringLiteral("   Невозможно вызвать программу ") + companion + QStringLiteral("   "));
  Set_Caption();
}

void TNatalMainWindow::BitBtn7Click() {
  if (!Require_Chart()) return;
  TMainvar7& v = Mainvar7();
  if (!Write_Report()) return;
  Show_Report(v.Main_Dir, v.Texts_File);
}

void TNatalMainWindow::Show_Settings_Dialog() {
  TSetRazizForm dialog(this);
  dialog.exec();
}

void TNatalMainWindow::BitBtn11Click() {
  Show_Settings_Dialog();
  Status_Panels[2]->setText(House_System_Status(config_.settings_status_prefix, Mainvar7()));
}

void TNatalMainWindow::BitBtn13Click() { Show_Interpreter(); }

void TNatalMainWindow::BitBtn28Click() {
  if (!legend_) legend_ = new TOboznachForm(this);
  legend_->exec();
}

// ---------------------------------------------------------------- pages

void TNatalMainWindow::BitBtn4Click() {
  Shown_Page = 1;
  BitBtn39->setEnabled(true);
  Notebook1->setCurrentIndex(Page_Karta);
  Draw_Wheel();
}

void TNatalMainWindow::BitBtn12Click() {
  Shown_Page = 2;
  Notebook1->setCurrentIndex(Page_Ephemeris);
}

void TNatalMainWindow::BitBtn3Click() {
  Shown_Page = 3;
  Notebook1->setCurrentIndex(Page_Aspects);
}

void TNatalMainWindow::BitBtn5Click() {
  Shown_Page = 4;
  Notebook1->setCurrentIndex(Page_Aspects_Cifra);
}

void TNatalMainWindow::BitBtn14Click() {
  Shown_Page = 5;
  Notebook1->setCurrentIndex(Page_Minors);
  Midpoint_Point = 1;
  DrawGrid7->Redraw();
  DrawGrid8->Redraw();
  DrawGrid9->Redraw();
}

void TNatalMainWindow::ListBox1Click() {
  Label8->setText(Midpoint_Orb_Text);
  if (ListBox1->currentRow() >= 0) Midpoint_Point = ListBox1->currentRow() + 1;
  DrawGrid9->Redraw();
}

void TNatalMainWindow::SpinButton1UpClick() {
  Midpoint_Page_Orb += 0.1;
  Midpoint_Orb_Text = Orb_Display_Text(Midpoint_Page_Orb);
  Label8->setText(Midpoint_Orb_Text);
}

void TNatalMainWindow::SpinButton1DownClick() {
  Midpoint_Page_Orb -= 0.1;
  Midpoint_Orb_Text = Orb_Display_Text(Midpoint_Page_Orb);
  Label8->setText(Midpoint_Orb_Text);
}

void TNatalMainWindow::RadioGroup1Click() {
  Info_Point_Count = RadioGroup1->checkedId() == 1 ? 12 : 10;
  if (chart_ready_) Compute_Chart_Info(Info_Point_Count);
  DrawGrid3->Redraw();
}

// ---------------------------------------------------------------- printing

void TNatalMainWindow::Print_With_Wait(const std::function<void()>& print) {
  if (!Require_Chart()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  print();
  QApplication::restoreOverrideCursor();
}

void TNatalMainWindow::BitBtn39Click() {
  Print_With_Wait([this] {
    const TMainvar7& v = Mainvar7();
    Print_Chart_Page(v.Points_1, v.Person_1, v.Aspects_1, v.Cusps_1, config_.chart_print_title, 17);
  });
}

void TNatalMainWindow::BitBtn36Click() {
  Print_With_Wait([] { Print_Aspects_Page(Mainvar7().Points_1, Mainvar7().Aspects_1); });
}

void TNatalMainWindow::BitBtn17Click() {
  Print_With_Wait([] { Print_Aspect_Numbers_Page(Mainvar7().Points_1); });
}

void TNatalMainWindow::BitBtn15Click() {
  Print_With_Wait([] { Print_Ephemeris_Page(Mainvar7().Points_1); });
}

void TNatalMainWindow::BitBtn26Click() {
  Print_With_Wait([this] { Print_Midpoints_Page(Mainvar7().Points_1, Midpoint_Point, Midpoint_Page_Orb); });
}

void TNatalMainWindow::BitBtn20Click() {
  Print_With_Wait([this] {
    const TMainvar7& v = Mainvar7();
    Print_Lots_Page(v.Points_1, v.Lots_1, v.Lot_Aspects_1);
    if (config_.lots_print_asks_cusp_page &&
        Ask_Yes_No(QStringLiteral("Печатать аспекты жребиев с куспидами домов?")))
      Print_Lot_Cusp_Aspects_Page(v.Points_1, v.Lots_1, v.Lot_Aspects_1);
  });
}

void TNatalMainWindow::BitBtn24Click() {
  Print_With_Wait([] { Print_Lot_Formulas_Page(); });
}

void TNatalMainWindow::BitBtn21Click() {
  Print_With_Wait([] { Print_House_Strength_Page(Mainvar7().Points_1, Mainvar7().House_Scores_1); });
}

void TNatalMainWindow::BitBtn16Click() {
  if (!Require_Chart()) return;
  Info_Point_Count = RadioGroup1->checkedId() == 1 ? 12 : 10;
  Compute_Chart_Info(Info_Point_Count);
  Print_Info_Page();
}
