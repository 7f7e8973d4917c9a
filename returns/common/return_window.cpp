/*
 * TReturnWindow is the main window shared by the return programs, shaped by a TReturnWindowConfig.
 * Build lays out the button panel and a stacked notebook of five pages: wheel, aspect tabs, a
 * program page that Set_Program_Page swaps, ephemeris with stars, and minor tabs. Build also
 * records each grid's cell function in grid_cells_. On the first show, Form_Activate starts the
 * session, reads the settings, computes the natal chart and clears the return slots. Search_Return
 * finds the moment, runs the place and season dialogs, computes the return chart and sets
 * Return_Computed, which gates drawing, printing and the report. All chart data lives in
 * Mainvar7().
 */
#include "return_window.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "chart.h"
#include "chart_window_frame.h"
#include "program_start.h"
#include "draw_grid.h"
#include "glyph_font.h"
#include "grid_cells.h"
#include "houses.h"
#include "message_box.h"
#include "chart_window_frame.h"
#include "natal_grids.h"
#include "panel_widgets.h"
#include "person_line.h"
#include "place_form.h"
#include "positions.h"
#include "report_file.h"
#include "help.h"
#include "double_chart_page.h"
#include "return_grids.h"
#include "return_program.h"
#include "return_search.h"
#include "double_wheel.h"
#include "season_forms.h"
#include "settings_dialog.h"
#include "settings_file.h"
#include "window_size.h"

namespace {

// The bytes are decoded as UTF-8 with an explicit length, so the view needs no terminating null.
QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The tooltip is set only for a non-empty hint.
QPushButton* Button(const QString& caption, QWidget* parent, const QString& hint = QString()) {
  auto* b = new QPushButton(caption, parent);
  b->setAutoDefault(false);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

// Installs the cell function and paints the fixed header cells in kHeaderColor.
void Setup(TDrawGrid* grid, const TGridGeometry& g, std::function<TCellContent(int col, int row)> cell) {
  Setup_Cell_Grid(grid, g, std::move(cell));
  grid->Set_Fixed_Color(kHeaderColor);
}

}  // namespace

// Every caption is assembled from the TReturnWords parts. For example, a letter L gives the
// caption "Асп. L/L" for the return's own aspects and "Асп. L/R" for the aspects to the radix.
TReturnWindowConfig Return_Window_Config(const TReturnWords& w) {
  TReturnWindowConfig c;
  c.aspect_return_caption = QStringLiteral("Асп. ") + w.letter + QStringLiteral("/") + w.letter;
  c.aspect_return_hint = QStringLiteral("Аспекты ") + w.noun + QStringLiteral("/") + w.noun;
  c.aspect_cross_caption = QStringLiteral("Асп. ") + w.letter + QStringLiteral("/R");
  c.aspect_cross_hint = QStringLiteral("Аспекты ") + w.noun + QStringLiteral("/Радикс");
  // The four tabs follow Aspect_Grids 0..3: own glyphs, own numbers, cross glyphs, cross numbers.
  c.aspect_tabs = {QStringLiteral("Аспекты ") + w.genitive, QStringLiteral("Аспекты - цифры"),
                   QStringLiteral("Асп ") + w.noun.toLower() + QStringLiteral("/радикс"),
                   w.short_noun + QStringLiteral("/рад цифры")};
  const QString own = QStringLiteral("По горизонтали и вертикали - планеты ") + w.genitive;
  c.aspect_panels = {own, own, QStringLiteral("По горизонтали  - планеты радикса,  по вертикали - ") + w.genitive,
                     QStringLiteral("По горизонтали - планеты радикса, по вертикали - ") + w.genitive};
  c.star_caption = QStringLiteral("Соединения планет и точек ") + w.genitive + QStringLiteral(" со звездами");
  c.minor_tabs = {QStringLiteral("Мидпойнты ") + w.genitive, QStringLiteral("Жребии ") + w.genitive,
                  QStringLiteral("Формулы жребиев"), QStringLiteral("Выраженность домов")};
  c.chart_print_hint = QStringLiteral("Печать карты ") + w.noun + QStringLiteral("а");
  return c;
}

// The style uses a fixed x position of 6.4 and the same header colour as the screen grids.
TLotsPageStyle Return_Lots_Page_Style(const QString& title) {
  TLotsPageStyle s;
  s.title = title;
  s.position_x = 6.4;
  s.grid_colour = kHeaderColor;
  return s;
}

// Choose_Place and Choose_Season are hooks that Search_Return and After_Place call only when they
// are set. By default they run the modal place and season dialogs. The season dialog gets a
// pointer to Person_1, so it edits the return moment in place.
TReturnWindow::TReturnWindow(const TReturnWindowConfig& config, QWidget* parent)
    : QMainWindow(parent), config_(config) {
  Choose_Place = [this] {
    TInput2Form place(this);
    place.exec();
  };
  Choose_Season = [this] {
    TLetoForm season(this);
    season.Set_Moment(&Mainvar7().Person_1);
    season.exec();
  };
  Build();
}

// Builds the whole window once, from the constructor. It relies on config_ already being copied.
void TReturnWindow::Build() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(14);
  setFont(f);
  auto* central = new QWidget(this);
  auto* h = new QHBoxLayout(central);
  h->setContentsMargins(0, 0, 0, 0);
  Notebook1 = new QStackedWidget(central);
  h->addWidget(Notebook1, 1);

  // The panel, 160 pixels wide, in the screen-capped area that scrolls it
  // only on a screen too low for it.
  auto* panel = new QWidget;
  auto* v = new QVBoxLayout(panel);
  // Close enough for the whole panel to stand in a window 550 pixels high
  // (the two gaps between the groups of buttons give way first).
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(3);
  // Each gap is a 12-pixel spacer with a Preferred vertical policy, so it is the first thing to
  // shrink.
  const auto group_gap = [v] { v->addSpacerItem(new QSpacerItem(0, 12, QSizePolicy::Minimum, QSizePolicy::Preferred)); };
  // Panel_Top, Panel_Below_Calc and Panel_Below_Exit start empty. They are slots where a program
  // can put its own widgets above the calculation button, below it, and below Exit.
  Panel_Top = new QVBoxLayout;
  Panel_Top->setContentsMargins(0, 0, 0, 0);
  v->addLayout(Panel_Top);
  BitBtn6 = Button(config_.calc_caption, panel);
  v->addWidget(BitBtn6);
  Panel_Below_Calc = new QVBoxLayout;
  Panel_Below_Calc->setContentsMargins(0, 0, 0, 0);
  v->addLayout(Panel_Below_Calc);
  group_gap();
  Karta = Button(QStringLiteral("Карта"), panel);
  Print_Chart = Button(QStringLiteral("Печать"), panel, config_.chart_print_hint);
  Aspect_Return = Button(config_.aspect_return_caption, panel, config_.aspect_return_hint);
  Aspect_Cross = Button(config_.aspect_cross_caption, panel, config_.aspect_cross_hint);
  Ephemeris = Button(QStringLiteral("Эфемериды"), panel);
  Aspekty = Button(QStringLiteral("Аспекты"), panel);
  Minors = Button(QStringLiteral("Миноры..."), panel);
  Interpreter = Button(QStringLiteral("Интерпретатор..."), panel);
  Analysis = Button(QStringLiteral("Анализ"), panel);
  Colour_Button_Text(Analysis, Qt::red);
  Nastrojka = Button(QStringLiteral("Настройка"), panel);
  Help = Button(QStringLiteral(" Помощь"), panel);
  Exit = Button(QStringLiteral("  Выход"), panel);
  for (QPushButton* b : {Karta, Print_Chart, Aspect_Return, Aspect_Cross, Ephemeris, Aspekty, Minors}) v->addWidget(b);
  group_gap();
  v->addWidget(Interpreter);
  v->addWidget(Analysis);
  v->addStretch(1);
  for (QPushButton* b : {Nastrojka, Help, Exit}) v->addWidget(b);
  Panel_Below_Exit = new QVBoxLayout;
  Panel_Below_Exit->setContentsMargins(0, 0, 0, 0);
  v->addLayout(Panel_Below_Exit);
  Colour_Button_Text(Nastrojka, Qt::blue);
  h->addWidget(new TPanelScrollArea(panel, 160, central));
  setCentralWidget(central);

  // Pages: 0 wheel, 1 aspects, 2 the program's own, 3 ephemeris, 4 minors.
  Image1 = new TImagePage(Notebook1);
  Image1->Keep_Wheel_Whole({QSize(180, 55)});  // the legend in the top left corner
  Notebook1->addWidget(Image1);
  Aspect_Tabs = new QTabWidget(Notebook1);
  for (int i = 0; i < 4; ++i) {
    // Each page's print button captures its own index i, and Print_Aspect_Page chooses the page
    // settings and matrix from it.
    QWidget* page = Make_Grid_Page(Aspect_Grids[i], config_.aspect_panels[i], Aspect_Tabs);
    Aspect_Print[i] = Button(QStringLiteral("  Печать"), page);
    // In a Page_Bar list, nullptr stands for a stretch. Help topic 680 goes with all four aspect
    // pages.
    page->layout()->addWidget(Page_Bar(page, {Aspect_Print[i], nullptr}, 680));
    connect(Aspect_Print[i], &QPushButton::clicked, this, [this, i] { Print_Aspect_Page(i); });
    Aspect_Tabs->addTab(page, config_.aspect_tabs[i]);
  }
  Notebook1->addWidget(Aspect_Tabs);
  // A blank placeholder at index 2 (Page_Program). Set_Program_Page replaces it without moving the
  // later pages.
  Notebook1->addWidget(new QWidget(Notebook1));
  auto* eph = new QWidget(Notebook1);
  auto* ev = new QVBoxLayout(eph);
  ev->setContentsMargins(2, 2, 2, 2);
  Ephemeris_Grid = new TDrawGrid(eph);
  // The ephemeris grid and the star grid share the height in the ratio 3:2.
  ev->addWidget(Ephemeris_Grid, 3);
  ev->addWidget(new QLabel(config_.star_caption, eph));
  Star_Grid = new TDrawGrid(eph);
  ev->addWidget(Star_Grid, 2);
  Ephemeris_Print = Button(QStringLiteral("  Печать"), eph);
  ev->addWidget(Page_Bar(eph, {Ephemeris_Print, nullptr}, 850));
  Notebook1->addWidget(eph);

  Minor_Tabs = new QTabWidget(Notebook1);
  {
    // Midpoints, with the point list on the right and the orb under it.
    QWidget* tab = Make_Grid_Page(Minor_Grids[0], QString(), Minor_Tabs);
    // The cast takes the page's layout to be a QVBoxLayout. The grid is lifted out of it and put
    // back beside the point list, in a row inserted at the top with stretch 1.
    auto* v_tab = static_cast<QVBoxLayout*>(tab->layout());
    v_tab->removeWidget(Minor_Grids[0]);
    auto* row = new QHBoxLayout;
    row->addWidget(Minor_Grids[0], 1);
    Midpoint_List = new QListWidget(tab);
    Midpoint_List->setFixedWidth(190);
    for (const char* n : Midpoint_List_Names) Midpoint_List->addItem(QString::fromUtf8(n));
    // Clicking the current row again reaches Midpoint_List_Click through itemClicked. Keyboard
    // moves reach it through currentRowChanged.
    connect(Midpoint_List, &QListWidget::itemClicked, this, [this] { Midpoint_List_Click(); });
    connect(Midpoint_List, &QListWidget::currentRowChanged, this, [this] { Midpoint_List_Click(); });
    row->addWidget(Midpoint_List);
    v_tab->insertLayout(0, row, 1);
    Midpoint_Orb_Label = new QLabel(Midpoint_Grid_Orb_Text, tab);
    Midpoint_Orb_Label->setMinimumWidth(40);
    Midpoint_Orb_Up_Button = new QToolButton(tab);
    Midpoint_Orb_Up_Button->setArrowType(Qt::UpArrow);
    Midpoint_Orb_Down_Button = new QToolButton(tab);
    Midpoint_Orb_Down_Button->setArrowType(Qt::DownArrow);
    connect(Midpoint_Orb_Up_Button, &QToolButton::clicked, this, &TReturnWindow::Midpoint_Orb_Up);
    connect(Midpoint_Orb_Down_Button, &QToolButton::clicked, this, &TReturnWindow::Midpoint_Orb_Down);
    Minor_Print[0] = Button(QStringLiteral("  Печать"), tab);
    v_tab->addWidget(Page_Bar(tab,
                              {Minor_Print[0], nullptr, new QLabel(QStringLiteral("Орбис для\nмидпойнтов"), tab),
                               Midpoint_Orb_Label, Midpoint_Orb_Up_Button, Midpoint_Orb_Down_Button},
                              720));
    Minor_Tabs->addTab(tab, config_.minor_tabs[0]);
  }
  // These are the help topics of the minor tabs. The midpoint tab's 720 is also passed directly
  // above.
  const int minor_topics[4] = {720, 700, 320, config_.strength_help_topic};
  for (int i = 1; i < 4; ++i) {
    QWidget* tab = Make_Grid_Page(Minor_Grids[i], QString(), Minor_Tabs);
    // The lots tab's caption keeps the leading blanks. The formulas and strength captions have
    // none.
    Minor_Print[i] = Button(i == 1 ? QStringLiteral("  Печать") : QStringLiteral("Печать"), tab);
    if (i == 2)
      tab->layout()->addWidget(
          Page_Bar(tab, {Minor_Print[i], nullptr, new QLabel(QStringLiteral("2,7,8 - куспиды домов"), tab)},
                   minor_topics[i]));
    else
      tab->layout()->addWidget(Page_Bar(tab, {Minor_Print[i], nullptr}, minor_topics[i]));
    Minor_Tabs->addTab(tab, config_.minor_tabs[i]);
  }
  // When formulas_print is off, the button is only hidden. It stays connected below.
  if (!config_.formulas_print) Minor_Print[2]->hide();
  Notebook1->addWidget(Minor_Tabs);

  // With a grid variant, all ten grids take their cells from the return-grid layout. Otherwise
  // most use the natal cells, and the cross grids borrow the solar layout's square styles 2 and 3.
  if (config_.grid_variant) {
    Setup_Layout_Grids(Return_Grid_Layout(*config_.grid_variant));
  } else {
    // The state is rebuilt on every cell request, so the grids follow Return_Computed as later
    // searches change it.
    const auto state = [this] {
      TNatalGridState s;
      s.chart_ready = Return_Computed;
      return s;
    };
    // Returns a cell function for the given natal grid kind, reading Mainvar7() at draw time.
    const auto natal = [state](TNatalGrid kind) {
      return [state, kind](int c, int r) { return Natal_Cell(kind, c, r, Mainvar7(), state()); };
    };
    Setup_Grid(Aspect_Grids[0], Natal_Grid_Geometry(TNatalGrid::Aspect_Glyphs), natal(TNatalGrid::Aspect_Glyphs));
    Setup_Grid(Aspect_Grids[1], Natal_Grid_Geometry(TNatalGrid::Aspect_Numbers), natal(TNatalGrid::Aspect_Numbers));
    // The cross grids as the solar window draws them.
    const TReturnGridLayout solar = Return_Grid_Layout(TReturnGridVariant::Solar);
    const TSquareGridStyle cross_glyphs = solar.square[2], cross_numbers = solar.square[3];
    Setup_Grid(Aspect_Grids[2], Square_Grid_Geometry(cross_glyphs), [this, cross_glyphs](int c, int r) {
      return Square_Aspect_Cell(cross_glyphs, c, r, Mainvar7().Aspects_3, Return_Computed);
    });
    Setup_Grid(Aspect_Grids[3], Square_Grid_Geometry(cross_numbers), [this, cross_numbers](int c, int r) {
      const TMainvar7& g = Mainvar7();
      return Square_Distance_Cell(cross_numbers, c, r, g.Points_1, g.Points_2, g.Aspects_3, Return_Computed);
    });
    Setup_Grid(Ephemeris_Grid, Natal_Grid_Geometry(TNatalGrid::Ephemeris), natal(TNatalGrid::Ephemeris));
    Setup_Grid(Star_Grid, Natal_Grid_Geometry(TNatalGrid::Stars), natal(TNatalGrid::Stars));
    // The midpoint cells read Midpoint_Point and Midpoint_Grid_Orb when drawn, so a list click or
    // an orb step needs only a repaint.
    Setup_Grid(Minor_Grids[0], Natal_Grid_Geometry(TNatalGrid::Midpoints), [this](int c, int r) {
      return Return_Midpoint_Cell(c, r, Mainvar7(), Midpoint_Point, Midpoint_Grid_Orb, Return_Computed);
    });
    Setup_Grid(Minor_Grids[1], Natal_Grid_Geometry(TNatalGrid::Lots), natal(TNatalGrid::Lots));
    Setup_Grid(Minor_Grids[2], Natal_Grid_Geometry(TNatalGrid::Lot_Formulas), natal(TNatalGrid::Lot_Formulas));
    Setup_Grid(Minor_Grids[3], Natal_Grid_Geometry(TNatalGrid::House_Strength), natal(TNatalGrid::House_Strength));
  }

  // The panels are used in the order 0 name, 1 archive, 2 house system.
  Status_Panels = Add_Status_Panels(*this);

  connect(BitBtn6, &QPushButton::clicked, this, &TReturnWindow::BitBtn6Click);
  connect(Karta, &QPushButton::clicked, this, &TReturnWindow::Karta_Click);
  connect(Print_Chart, &QPushButton::clicked, this, &TReturnWindow::Print_Chart_Click);
  connect(Ephemeris_Print, &QPushButton::clicked, this, &TReturnWindow::Print_Ephemeris_Click);
  connect(Minor_Print[0], &QPushButton::clicked, this, &TReturnWindow::Print_Midpoints_Click);
  connect(Minor_Print[1], &QPushButton::clicked, this, &TReturnWindow::Print_Lots_Click);
  connect(Minor_Print[2], &QPushButton::clicked, this, &TReturnWindow::Print_Formulas_Click);
  connect(Minor_Print[3], &QPushButton::clicked, this, &TReturnWindow::Print_Strength_Click);
  connect(Aspect_Return, &QPushButton::clicked, this, &TReturnWindow::Aspect_Return_Click);
  connect(Aspect_Cross, &QPushButton::clicked, this, &TReturnWindow::Aspect_Cross_Click);
  connect(Aspekty, &QPushButton::clicked, this, &TReturnWindow::Aspekty_Click);
  connect(Ephemeris, &QPushButton::clicked, this, &TReturnWindow::Ephemeris_Click);
  connect(Minors, &QPushButton::clicked, this, &TReturnWindow::Minors_Click);
  connect(Nastrojka, &QPushButton::clicked, this, &TReturnWindow::Settings_Click);
  connect(Interpreter, &QPushButton::clicked, this, &TReturnWindow::Interpreter_Click);
  connect(Analysis, &QPushButton::clicked, this, &TReturnWindow::Analysis_Click);
  const int topic = config_.help_topic;
  connect(Help, &QPushButton::clicked, this, [topic] { Show_Help_Topic(topic); });
  // Records the panel's help button with its topic, as Page_Bar does for each page's help button.
  Page_Help.emplace_back(Help, topic);
  connect(Exit, &QPushButton::clicked, this, &QWidget::close);
  // Every resize of the image page refits and redraws the wheel.
  connect(Image1, &TImagePage::Resized, this, [this] { Draw_Wheel(); });
  Mark_Aspect_Mode();
  // With disable_until_found set, the chart buttons start disabled until a search succeeds.
  // Otherwise they are enabled from the start.
  Enable_Return_Buttons(!config_.disable_until_found);

  // The window is sized and framed last, once every widget exists.
  Size_By_Screen(this);
  Apply_Chart_Frame(*this, config_.frame);
}

void TReturnWindow::Setup_Layout_Grids(const TReturnGridLayout& layout) {
  // The layout is captured by value, so the cell functions keep their own copy after the argument
  // is gone.
  const auto grid = [this, layout](TDrawGrid* target, TReturnGrid kind) {
    Setup_Grid(target, Return_Grid_Geometry(layout, kind), [this, layout, kind](int c, int r) {
      // A fresh state is built for each cell from the current members: readiness, midpoint point
      // and orb.
      TReturnGridState s;
      s.ready = Return_Computed;
      s.midpoint_point = Midpoint_Point;
      s.midpoint_orb = Midpoint_Grid_Orb;
      return Return_Grid_Cell(layout, kind, c, r, Mainvar7(), s);
    });
  };
  grid(Aspect_Grids[0], TReturnGrid::Aspects);
  grid(Aspect_Grids[1], TReturnGrid::Distances);
  grid(Aspect_Grids[2], TReturnGrid::Cross_Aspects);
  grid(Aspect_Grids[3], TReturnGrid::Cross_Distances);
  grid(Ephemeris_Grid, TReturnGrid::Ephemeris);
  grid(Star_Grid, TReturnGrid::Stars);
  grid(Minor_Grids[0], TReturnGrid::Midpoints);
  grid(Minor_Grids[1], TReturnGrid::Lots);
  grid(Minor_Grids[2], TReturnGrid::Lot_Formulas);
  grid(Minor_Grids[3], TReturnGrid::House_Strength);
}

// The cell function is kept in grid_cells_ as well, so Grid_Cell can answer for this grid later.
void TReturnWindow::Setup_Grid(TDrawGrid* grid, const TGridGeometry& geometry,
                               std::function<TCellContent(int, int)> cell) {
  Setup(grid, geometry, cell);
  grid_cells_.emplace_back(grid, std::move(cell));
}

// A linear search by pointer. A grid never set up gets default-constructed content, and if a grid
// was registered twice, its first entry answers.
TCellContent TReturnWindow::Grid_Cell(const TDrawGrid* grid, int col, int row) const {
  for (const auto& [g, cell] : grid_cells_)
    if (g == grid) return cell(col, row);
  return {};
}

// Reparents each widget into the bar, turns each nullptr into a stretch, and puts a help button
// right after the first entry. For example, {print, nullptr, label} gives print, help, stretch,
// label. An empty list gets no help button.
QWidget* TReturnWindow::Page_Bar(QWidget* page, std::initializer_list<QWidget*> widgets, int topic) {
  auto* bar = new QWidget(page);
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(4, 2, 4, 2);
  bool first = true;
  for (QWidget* w : widgets) {
    if (w) {
      w->setParent(bar);
      h->addWidget(w);
    } else {
      h->addStretch(1);
    }
    if (first) {
      QPushButton* help = Button(QStringLiteral("  Помощь"), bar);
      connect(help, &QPushButton::clicked, this, [topic] { Show_Help_Topic(topic); });
      Page_Help.emplace_back(help, topic);
      h->addWidget(help);
      first = false;
    }
  }
  return bar;
}

// insertWidget pushes the old page to Page_Program + 1. Removing and deleting it then leaves the
// new page at Page_Program, with the later indexes unchanged.
void TReturnWindow::Set_Program_Page(QWidget* page) {
  QWidget* old = Notebook1->widget(Page_Program);
  Notebook1->insertWidget(Page_Program, page);
  Notebook1->removeWidget(old);
  delete old;
}

// Runs on every show, but activated_ makes Form_Activate act only the first time.
void TReturnWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  Form_Activate();
}

void TReturnWindow::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();
  // person_ready_ records whether the person's data could be read. Search_Return refuses to search
  // without it.
  person_ready_ = Start_Program_Session(v);
  Wheel_Glyph_Size = 15;
  v.Settings_File = v.Sys_Dir + config_.settings_file;
  Read_Settings(v.Settings_File, v.Settings);
  Status_Panels[0]->setText((QStringLiteral("  Имя:  ") + U(v.Person_1.PersonName)).left(43));
  Status_Panels[1]->setText(QStringLiteral(" Архив:  ") + U(v.Archive_Name));
  // The clamp keeps an out-of-range house system setting from indexing past House_System_Names.
  Status_Panels[2]->setText(
      (QStringLiteral(" Дома:  ") +
       U(House_System_Names[std::clamp(v.Settings.House_System, 0, kHouseSystemCount - 1)]))
          .left(30));
  v.Texts_File = v.Main_Dir + config_.texts_file;
  // The settings orb replaces the member's initial value only when the config asks for it.
  if (config_.midpoint_orb_from_settings) {
    Midpoint_Grid_Orb = v.Settings.Midpoint_Orb;
    Midpoint_Grid_Orb_Text = Orb_Display_Text(Midpoint_Grid_Orb);
    Midpoint_Orb_Label->setText(Midpoint_Grid_Orb_Text);
  }
  Notebook1->setCurrentIndex(Page_Karta);
  Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_3);
  // The natal chart is computed into Charts[2] only when the person was read.
  if (person_ready_) Compute_Chart(v.Person_3, v.Settings.House_System, v.Settings, v.Charts[2]);
  // The return slots hold nothing (no aspect: 255) until a return is found.
  Clear_Return_Slots(v);
  Set_Caption(config_.caption_start, config_.start_limits);
  // Set after the clear, so the Draw_Wheel below leaves the page white.
  Return_Computed = false;
  Wheel_Aspects_Return = true;
  Wheel_Aspects_Cross = false;
  Mark_Aspect_Mode();
  Draw_Wheel();
}

// Each part is appended and the whole title is then cut to limits[i], so the limits are running
// lengths. For example, with limits[0] = 30, a long name is cut at 30 characters, and the date
// still follows if limits[2] allows it.
void TReturnWindow::Set_Caption(const QString& prefix, const std::array<int, 7>& limits) {
  const TInData& p = Mainvar7().Person_1;
  QString t = prefix;
  const QString parts[7] = {U(p.PersonName), QStringLiteral("   "), U(p.DateText), config_.caption_time_separator,
                            U(p.TimeText),   QStringLiteral("   "), U(p.PlaceName)};
  for (int i = 0; i < 7; ++i) t = (t + parts[i]).left(limits[i]);
  setWindowTitle(t);
}

void TReturnWindow::BitBtn6Click() { Search_Return(); }

// Person_1 and Archive_Chosen are saved before the dialogs, so a cancel or a failed After_Place
// restores them. Set_Return_Moment runs twice: before the place dialog, so it sees the return's
// date, and after it, to apply the chosen place's zone.
void TReturnWindow::Search_Return() {
  TMainvar7& v = Mainvar7();
  if (!person_ready_) {
    Show_Error(QStringLiteral("Не прочитаны данные человека: расчет невозможен."));
    return;
  }
  double x = 0;
  bool summer = false;
  if (!Find_Return(x, summer)) return;
  Notebook1->setCurrentIndex(Page_Karta);
  const TInData before = v.Person_1;
  const auto chosen_before = v.Archive_Chosen;
  // The place window reads the date of the return for its zone.
  Set_Return_Moment(v.Person_1, x, summer);
  // Reset so that only this run of the dialog can mark the place as accepted.
  v.Place_Accepted = 0;
  if (Choose_Place) Choose_Place();
  // When cancelled_place_stops is off, a cancelled place dialog still goes on with the place
  // already held.
  if ((config_.cancelled_place_stops && v.Place_Accepted == 0) || !After_Place(summer)) {
    v.Person_1 = before;
    v.Archive_Chosen = chosen_before;
    return;
  }
  // The local time with the zone of the place now chosen (or kept).
  Set_Return_Moment(v.Person_1, x, summer);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Compute_Return_Chart(v);
  QApplication::restoreOverrideCursor();
  if (config_.caption_after_return) Set_Caption(config_.caption_result, config_.result_limits);
  Show_Wheel_Page();
  // Set before Refresh_Grids and Draw_Wheel, so both draw the new chart rather than the empty
  // state.
  Return_Computed = true;
  Enable_Return_Buttons(true);
  Refresh_Grids();
  Draw_Wheel();
  Return_Shown();
}

// summer keeps the value Find_Return gave unless the season step runs. This always returns true,
// so it never cancels the search by itself.
bool TReturnWindow::After_Place(bool& summer) {
  if (!config_.season_after_place) return true;
  TInData& p = Mainvar7().Person_1;
  // The season window shows the local standard time at the place chosen.
  Set_Return_Moment(p, p.DayNumber, false);
  if (Choose_Season) Choose_Season();
  summer = p.SeasonFlag == "L" || p.SeasonFlag == kSummerFlag;
  return true;
}

// The updates only schedule repaints. Each cell is then fetched again from its cell function.
void TReturnWindow::Refresh_Grids() {
  for (TDrawGrid* g : Aspect_Grids) g->viewport()->update();
  for (TDrawGrid* g : Minor_Grids) g->viewport()->update();
  Ephemeris_Grid->viewport()->update();
  Star_Grid->viewport()->update();
}

// Interpreter, Nastrojka, Help and Exit are never touched here. With aspect_modes_always set, the
// two aspect-mode buttons stay enabled even when on is false.
void TReturnWindow::Enable_Return_Buttons(bool on) {
  for (QPushButton* b : {Karta, Print_Chart, Aspect_Return, Aspect_Cross, Ephemeris, Aspekty, Minors, Analysis})
    b->setEnabled(on || (config_.aspect_modes_always && (b == Aspect_Return || b == Aspect_Cross)));
}

void TReturnWindow::Interpreter_Click() { Show_Interpreter(); }

void TReturnWindow::Analysis_Click() {
  // Both the allowed check and a found return are required. The report is shown only if
  // Write_Report reports success.
  if (!Chart_Actions_Allowed() || !Return_Computed) return;
  const TMainvar7& v = Mainvar7();
  if (Write_Report()) Show_Report(v.Main_Dir, v.Texts_File, config_.report_crlf);
}

void TReturnWindow::Print_Found(const std::function<void()>& print) {
  if (!Return_Computed) {
    // A page of empty return slots would print a chart with every point at
    // 0° Aries: the page waits for the search, and says so.
    Show_Info(kNoReturnYet);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  print();
  QApplication::restoreOverrideCursor();
}

// Indexes outside 0..3 do nothing. Pages 0 and 1 print Aspects_1, and pages 2 and 3 print
// Aspects_3.
void TReturnWindow::Print_Aspect_Page(int i) {
  if (i < 0 || i > 3) return;
  Print_Found([this, i] {
    const TMainvar7& v = Mainvar7();
    Print_Grid_Page(config_.grid_pages[static_cast<std::size_t>(i)], v.Points_1, v.Points_2,
                    i < 2 ? v.Aspects_1 : v.Aspects_3, Page_Body(), Page_Angle(), v.Settings.Print_Kind);
  });
}

namespace {
// Returns the config header when it is set to print, and otherwise fills the caller's cycle
// object. The result may refer to that object, which is why each caller declares cycle before the
// call.
const TPageHeader& Or_Cycle(const TPageHeader& header, TPageHeader& cycle, int body, int angle) {
  if (header.print) return header;
  cycle = Cycle_Header(body, angle);
  return cycle;
}
}  // namespace

void TReturnWindow::Print_Chart_Click() {
  if (!Chart_Actions_Allowed()) return;
  Print_Found([this] {
    const TMainvar7& v = Mainvar7();
    TPageHeader cycle;
    Print_Return_Chart_Page(Or_Cycle(config_.chart_header, cycle, Page_Body(), Page_Angle()), v.Points_1, v.Points_2, v.Cusps_1,
                            v.Cusps_2, Wheel_Aspects_Return, Wheel_Aspects_Cross, v.Aspects_1, v.Aspects_3);
  });
}

void TReturnWindow::Print_Ephemeris_Click() {
  // The star question follows the ephemeris page: no hourglass over it.
  if (!Return_Computed) {
    Show_Info(kNoReturnYet);
    return;
  }
  const TMainvar7& v = Mainvar7();
  TPageHeader cycle;
  Print_Return_Ephemeris_Page(Or_Cycle(config_.ephemeris_header, cycle, Page_Body(), Page_Angle()), config_.ephemeris_page,
                              v.Points_1, v.Points_2, v.Return_Natal_Houses, v.Star_Table_1);
}

// Prints with the current Midpoint_Point and orb, so the page matches the grid on screen.
void TReturnWindow::Print_Midpoints_Click() {
  Print_Found([this] {
    const TMainvar7& v = Mainvar7();
    TPageHeader cycle;
    Print_Return_Midpoints_Page(Or_Cycle(config_.midpoints_header, cycle, Page_Body(), Page_Angle()), config_.midpoints_page,
                                v.Points_1, v.Points_2, Midpoint_Point, Midpoint_Grid_Orb);
  });
}

void TReturnWindow::Print_Lots_Click() {
  Print_Found([this] {
    const TMainvar7& v = Mainvar7();
    TPageHeader cycle;
    Print_Return_Lots_Page(Or_Cycle(config_.lots_header, cycle, Page_Body(), Page_Angle()), config_.lots_page, v.Lots_1,
                           v.Lot_Aspects_1);
  });
}

void TReturnWindow::Print_Formulas_Click() {
  Print_Found([this] {
    TPageHeader cycle;
    Print_Return_Lot_Formulas_Page(Or_Cycle(config_.formulas_header, cycle, Page_Body(), Page_Angle()));
  });
}

void TReturnWindow::Print_Strength_Click() {
  Print_Found([this] {
    TPageHeader cycle;
    Print_Return_House_Strength_Page(Or_Cycle(config_.strength_header, cycle, Page_Body(), Page_Angle()), config_.strength_page,
                                     Mainvar7().House_Scores_1);
  });
}

// Row r selects point r + 1, so row 0 is the Sun. With no current row (-1), the previous point
// stays selected.
void TReturnWindow::Midpoint_List_Click() {
  Midpoint_Orb_Label->setText(Midpoint_Grid_Orb_Text);
  if (Midpoint_List->currentRow() >= 0) Midpoint_Point = Midpoint_List->currentRow() + 1;
  Minor_Grids[0]->viewport()->update();
}

void TReturnWindow::Midpoint_Orb_Up() {
  // The orb moves by 0.1 with no bound here. With midpoint_orb_from_settings on, the new value is
  // also written into the in-memory settings.
  Midpoint_Grid_Orb += 0.1;
  if (config_.midpoint_orb_from_settings) Mainvar7().Settings.Midpoint_Orb = Midpoint_Grid_Orb;
  Midpoint_Grid_Orb_Text = Orb_Display_Text(Midpoint_Grid_Orb);
  Midpoint_Orb_Label->setText(Midpoint_Grid_Orb_Text);
}

void TReturnWindow::Midpoint_Orb_Down() {
  // The mirror of Midpoint_Orb_Up, stepping down by 0.1 with the same write-back to the settings.
  Midpoint_Grid_Orb -= 0.1;
  if (config_.midpoint_orb_from_settings) Mainvar7().Settings.Midpoint_Orb = Midpoint_Grid_Orb;
  Midpoint_Grid_Orb_Text = Orb_Display_Text(Midpoint_Grid_Orb);
  Midpoint_Orb_Label->setText(Midpoint_Grid_Orb_Text);
}

void TReturnWindow::Show_Wheel_Page() { Notebook1->setCurrentIndex(Page_Karta); }

void TReturnWindow::Karta_Click() {
  if (!Karta_Allowed()) return;
  TMainvar7& v = Mainvar7();
  Show_Wheel_Page();
  // Rereading the settings lets changes saved to the settings file show on the redrawn wheel.
  if (config_.karta_rereads_settings) Read_Settings(v.Settings_File, v.Settings);
  Draw_Wheel();
}

void TReturnWindow::Mark_Aspect_Mode() {
  // Coloured only while the button can be pressed: a disabled one keeps the
  // style's grey caption.
  for (QPushButton* b : {Aspect_Return, Aspect_Cross}) {
    // The active mode is shown in red and the other in black.
    const bool on = b == Aspect_Return ? Wheel_Aspects_Return : Wheel_Aspects_Cross;
    Colour_Button_Text(b, on ? Qt::red : Qt::black);
  }
}

void TReturnWindow::Aspect_Return_Click() {
  // The two wheel aspect modes are exclusive: choosing one clears the other.
  Wheel_Aspects_Return = true;
  Wheel_Aspects_Cross = false;
  Mark_Aspect_Mode();
  Draw_Wheel();
}

void TReturnWindow::Aspect_Cross_Click() {
  Wheel_Aspects_Return = false;
  Wheel_Aspects_Cross = true;
  Mark_Aspect_Mode();
  Draw_Wheel();
}

void TReturnWindow::Aspekty_Click() {
  // The aspects page opens even before a search. Its grids then draw with the not-ready state.
  Notebook1->setCurrentIndex(Page_Aspects);
  Refresh_Grids();
}

void TReturnWindow::Ephemeris_Click() {
  // With disable_until_found set, the page opens only after a return has been found.
  if (config_.disable_until_found && !Return_Computed) return;
  Notebook1->setCurrentIndex(Page_Ephemeris);
}

void TReturnWindow::Minors_Click() {
  if (config_.disable_until_found && !Return_Computed) return;
  Notebook1->setCurrentIndex(Page_Minors);
  // Repaints the three other minor grids and brings the first tab forward.
  if (config_.minors_first_tab) {
    for (int i = 1; i < 4; ++i) Minor_Grids[static_cast<std::size_t>(i)]->viewport()->update();
    Minor_Tabs->setCurrentIndex(0);
  }
  // The midpoint grid starts again at the Sun.
  Midpoint_Point = 1;
  {
    // Blocks currentRowChanged for this scope, so selecting row 0 does not run
    // Midpoint_List_Click.
    const QSignalBlocker quiet(Midpoint_List);
    Midpoint_List->setCurrentRow(0);
  }
  Minor_Grids[0]->viewport()->update();
}

void TReturnWindow::Settings_Click() {
  TSetRazizForm dialog(this);
  dialog.exec();
  // The label set here reads "Дома: " cut at 28 characters, while Form_Activate writes " Дома:  "
  // cut at 30.
  const int system = std::clamp(Mainvar7().Settings.House_System, 0, kHouseSystemCount - 1);
  Status_Panels[2]->setText((QStringLiteral("Дома: ") + U(House_System_Names[system])).left(28));
}

void TReturnWindow::Draw_Wheel() {
  TMainvar7& v = Mainvar7();
  // The bitmap is refitted to the page before any drawing, so each redraw matches the current
  // size.
  Image1->Fit_Bitmap();
  // Before the return is computed the page stays white, with no picture.
  if (Return_Computed) {
    QImage& bitmap = Image1->Bitmap();
    TCanvas canvas(bitmap);
    Draw_Return_Wheel(canvas, bitmap.width(), bitmap.height(), v.Points_1, v.Points_2, v.Cusps_1, v.Cusps_2,
                      Wheel_Aspects_Return, Wheel_Aspects_Cross, v.Aspects_1, v.Aspects_3, Wheel_Glyph_Size,
                      Return_Computed, v.Settings);
  }
  Image1->update();
}
