#include "composite_window.h"
#include "qt_text.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "program_start.h"
#include "chart.h"
#include "composite_calc.h"
#include "composite_grids.h"
#include "composite_interpreter.h"
#include "composite_pages.h"
#include "composite_report.h"
#include "composite_wheel.h"
#include "draw_grid.h"
#include "files.h"
#include "glyph_font.h"
#include "message_box.h"
#include "natal_window.h"
#include "person_pick.h"
#include "person_line.h"
#include "place_form.h"
#include "positions.h"
#include "printer.h"
#include "process.h"
#include "return_program.h"
#include "settings_dialog.h"
#include "settings_file.h"

namespace {


QPushButton* Button(const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setAutoDefault(false);
  return b;
}

TCompositeGridData Grid_Data(bool ready) {
  TMainvar7& v = Mainvar7();
  return TCompositeGridData{v.Charts[1],        v.Charts[2],        v.Charts[3],
                            v.Aspects_4,        v.Aspects_5,        v.House_Numbers_3,
                            v.House_Numbers_4,  v.House_Numbers_5,  v.House_Numbers_7,
                            ready};
}

}  // namespace

TCompositeForm::TCompositeForm(const TRelationType& type, QWidget* parent)
    : QMainWindow(parent), type_(type) {
  Choose_Person = [this](TInData& record) { return Pick_Person_From_Archive(this, record); };
  Choose_Place = [this](TInData& record) { return Choose_Place_On_Copy(record, this); };
  Build();
}

void TCompositeForm::Build() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(13);
  setFont(f);
  setWindowTitle(To_QString(type_.Caption));
  auto* central = new QWidget(this);
  auto* h = new QHBoxLayout(central);
  h->setContentsMargins(0, 0, 0, 0);
  Notebook1 = new QStackedWidget(central);
  h->addWidget(Notebook1, 1);

  auto* panel = new QWidget(central);
  panel->setFixedWidth(170);
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(3);
  Person_Box(panel, To_QString(type_.Button_A), Button1, Labels_A);
  Person_Box(panel, To_QString(type_.Button_B), Button2, Labels_B);
  {
    auto* box = new QGroupBox(panel);
    auto* bv = new QVBoxLayout(box);
    bv->setContentsMargins(3, 3, 3, 3);
    BitBtn8 = Button(QStringLiteral("Место композита"), box);
    Place_Label = new QLabel(box);
    bv->addWidget(BitBtn8);
    bv->addWidget(Place_Label);
    v->addWidget(box);
  }
  BitBtn6 = Button(QStringLiteral("Рассчитать !"), panel);
  BitBtn4 = Button(QStringLiteral("Карты"), panel);
  BitBtn39 = Button(QStringLiteral("Печать"), panel);
  BitBtn12 = Button(QStringLiteral("Эфемериды"), panel);
  BitBtn3 = Button(QStringLiteral("Аспекты"), panel);
  BitBtn5 = Button(QStringLiteral("Цифры"), panel);
  BitBtn7 = Button(QStringLiteral("Анализ"), panel);
  BitBtn13 = Button(QStringLiteral("Интерпретатор..."), panel);
  BitBtn11 = Button(QStringLiteral("Настройка"), panel);
  BitBtn2 = Button(QStringLiteral(" Помощь"), panel);
  BitBtn1 = Button(QStringLiteral("  Выход"), panel);
  v->addWidget(BitBtn6);
  v->addSpacing(6);
  for (QPushButton* b : {BitBtn4, BitBtn39, BitBtn12, BitBtn3, BitBtn5, BitBtn7, BitBtn13}) v->addWidget(b);
  v->addStretch(1);
  for (QPushButton* b : {BitBtn11, BitBtn2, BitBtn1}) v->addWidget(b);
  h->addWidget(panel);
  setCentralWidget(central);

  // Page "Karta": three wheel tabs.
  TabbedNotebook1 = new QTabWidget(Notebook1);
  const QString tabs[3] = {QStringLiteral("Композит"), To_QString(type_.Tab_A), To_QString(type_.Tab_B)};
  for (int i = 0; i < 3; ++i) {
    Images[static_cast<std::size_t>(i)] = new TImagePage(TabbedNotebook1);
    TabbedNotebook1->addTab(Images[static_cast<std::size_t>(i)], tabs[i]);
  }
  Notebook1->addWidget(TabbedNotebook1);
  // A grid page's row of buttons: its print button and help (topic 830).
  const auto button_bar = [&](QWidget* page, QPushButton*& print, const QString& print_caption,
                              QPushButton*& help) {
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    print = Button(print_caption, page);
    help = Button(QStringLiteral("  Помощь"), page);
    bar->addWidget(print);
    bar->addWidget(help);
    bar->addStretch(1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(bar);
    connect(help, &QPushButton::clicked, this, [] { Show_Help_Topic(830); });
  };
  const auto grid_page = [&](QLabel*& caption, TDrawGrid*& grid, QPushButton*& print, const QString& print_caption,
                             QPushButton*& help) {
    QWidget* page = Make_Grid_Page(grid, Composite_Aspect_Caption(0, type_), Notebook1, &caption);
    button_bar(page, print, print_caption, help);
    Notebook1->addWidget(page);
  };
  grid_page(Panel3, DrawGrid1, BitBtn36, QStringLiteral("   Печать"), BitBtn40);
  grid_page(Panel4, DrawGrid2, BitBtn17, QStringLiteral("  Печать"), BitBtn9);
  {
    auto* page = new QWidget(Notebook1);
    auto* pv = new QVBoxLayout(page);
    pv->setContentsMargins(2, 2, 2, 2);
    DrawGrid3 = new TDrawGrid(page);
    DrawGrid3->setFixedHeight(28);
    pv->addWidget(DrawGrid3);
    DrawGrid5 = new TDrawGrid(page);
    pv->addWidget(DrawGrid5, 3);
    pv->addWidget(new QLabel(QStringLiteral("Соединения планет и точек композита со звездами"), page));
    DrawGrid4 = new TDrawGrid(page);
    pv->addWidget(DrawGrid4, 2);
    button_bar(page, BitBtn15, QStringLiteral("  Печать"), BitBtn10);
    Notebook1->addWidget(page);
  }

  const auto cell = [this](TCompositeGrid grid, bool by_tab) {
    return [this, grid, by_tab](int c, int r) {
      return Composite_Cell(grid, c, r, by_tab ? Wheel_Tab() : 0, Grid_Data(computed_), type_);
    };
  };
  const std::tuple<TDrawGrid*, TCompositeGrid, bool> grids[] = {
      {DrawGrid1, TCompositeGrid::Aspect_Glyphs, true}, {DrawGrid2, TCompositeGrid::Aspect_Numbers, true},
      {DrawGrid3, TCompositeGrid::Header, false},       {DrawGrid5, TCompositeGrid::Ephemeris, false},
      {DrawGrid4, TCompositeGrid::Stars, false}};
  for (const auto& [grid, kind, by_tab] : grids) {
    Setup_Cell_Grid(grid, Composite_Grid_Geometry(kind), cell(kind, by_tab));
    grid->Set_Fixed_Color(kHeaderColor);
  }

  for (std::size_t i = 0; i < Status_Panels.size(); ++i) {
    Status_Panels[i] = new QLabel(statusBar());
    statusBar()->addWidget(Status_Panels[i], i == 3 ? 0 : 1);
  }
  // Where a page printed to a file went.
  Set_Print_Status_Notifier([this](const QString& text) {
    Status_Panels[0]->setText(QStringLiteral("  ") + text);
    Status_Panels[0]->setToolTip(text);
  });

  connect(Button1, &QPushButton::clicked, this, &TCompositeForm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TCompositeForm::Button2Click);
  connect(BitBtn8, &QPushButton::clicked, this, &TCompositeForm::BitBtn8Click);
  connect(BitBtn6, &QPushButton::clicked, this, &TCompositeForm::BitBtn6Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TCompositeForm::BitBtn4Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TCompositeForm::BitBtn3Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TCompositeForm::BitBtn5Click);
  connect(BitBtn12, &QPushButton::clicked, this, &TCompositeForm::BitBtn12Click);
  connect(BitBtn11, &QPushButton::clicked, this, &TCompositeForm::BitBtn11Click);
  connect(BitBtn7, &QPushButton::clicked, this, &TCompositeForm::BitBtn7Click);
  connect(BitBtn13, &QPushButton::clicked, this, &TCompositeForm::BitBtn13Click);
  connect(BitBtn39, &QPushButton::clicked, this, &TCompositeForm::BitBtn39Click);
  connect(BitBtn36, &QPushButton::clicked, this, &TCompositeForm::BitBtn36Click);
  connect(BitBtn17, &QPushButton::clicked, this, &TCompositeForm::BitBtn17Click);
  connect(BitBtn15, &QPushButton::clicked, this, &TCompositeForm::BitBtn15Click);
  connect(BitBtn2, &QPushButton::clicked, this, [] { Show_Help_Topic(590); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this] { Draw_Current_Wheel(); });
  for (TImagePage* image : Images)
    connect(image, &TImagePage::Resized, this, [this, image] {
      if (image == Images[static_cast<std::size_t>(Wheel_Tab())]) Draw_Current_Wheel();
    });
  Clear_Composite_View();

  // Window size by the screen, within 1024 x 768 and up.
  const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                      : QRect(0, 0, 1280, 1024);
  resize(std::min(1100, screen.width() - 20), std::min(880, screen.height() - 40));
}

TCompositeForm::~TCompositeForm() { Set_Print_Status_Notifier({}); }

int TCompositeForm::Wheel_Tab() const { return TabbedNotebook1 ? std::max(0, TabbedNotebook1->currentIndex()) : 0; }

void TCompositeForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  Form_Activate();
}

void TCompositeForm::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();
  // The persons are chosen in the window: Client.dat is not read here.
  Start_Program_Session(v, TClientFile::Keep);
  Wheel_Glyph_Size = 15;
  v.Settings_File = v.Sys_Dir + std::string(type_.Settings_File);
  Read_Settings(v.Settings_File, v.Settings);
  v.Edit_File = v.Sys_Dir + "ReEditR.tmp";
  v.Texts_File = v.Main_Dir + "Texts\\Composit.txt";
  Status_Panels[0]->setText(QStringLiteral("  "));
  Status_Panels[1]->setText(QStringLiteral(" Архив:  ") + To_QString(v.Archive_Name));
  Show_House_System();
  person_a_chosen_ = person_b_chosen_ = place_chosen_ = false;
  Clear_Composite_View();
}

void TCompositeForm::Show_House_System() {
  const int system = std::clamp(Mainvar7().Settings.House_System, 0, kHouseSystemCount - 1);
  Status_Panels[2]->setText((QStringLiteral(" Дома:  ") + To_QString(House_System_Names[static_cast<std::size_t>(system)])).left(30));
}

void TCompositeForm::Clear_Composite_View() {
  computed_ = false;
  TMainvar7& v = Mainvar7();
  Clear_Composite(v.Charts[1]);
  for (QPushButton* b : {BitBtn4, BitBtn39, BitBtn12, BitBtn3, BitBtn5, BitBtn7, BitBtn36, BitBtn17, BitBtn15})
    if (b) b->setEnabled(false);
  if (Notebook1) Notebook1->setCurrentIndex(Page_Karta);
  setWindowTitle(To_QString(type_.Caption));
  Refresh_Views();
}

void TCompositeForm::Refresh_Views() {
  for (TDrawGrid* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4, DrawGrid5})
    if (g) g->viewport()->update();
  Draw_Current_Wheel();
}

void TCompositeForm::Choose(bool person_a) {
  TInData record;
  if (!Choose_Person || !Choose_Person(record)) return;
  TMainvar7& v = Mainvar7();
  TInData& slot_person = person_a ? v.Person_2 : v.Person_3;
  TChartSlot& slot = v.Charts[person_a ? 2 : 3];
  slot_person = record;
  Show_Person_Labels(person_a ? Labels_A : Labels_B, record);
  Compute_Chart(slot_person, v.Settings.House_System, v.Settings, slot);
  (person_a ? person_a_chosen_ : person_b_chosen_) = true;
  Clear_Composite_View();
}

void TCompositeForm::Button1Click() { Choose(true); }
void TCompositeForm::Button2Click() { Choose(false); }

void TCompositeForm::BitBtn8Click() {
  if (!person_a_chosen_ || !person_b_chosen_) {
    Show_Error(QStringLiteral("Место композита выбирается после выбора обоих партнеров: выберите ") +
               (person_a_chosen_ ? QString() : QStringLiteral("\"") + To_QString(type_.Button_A) + QStringLiteral("\"")) +
               (!person_a_chosen_ && !person_b_chosen_ ? QStringLiteral(" и ") : QString()) +
               (person_b_chosen_ ? QString() : QStringLiteral("\"") + To_QString(type_.Button_B) + QStringLiteral("\"")) +
               QStringLiteral("."));
    return;
  }
  // The place window takes the zone of the place on person A's date.
  TInData record = Mainvar7().Person_2;
  if (place_chosen_) {
    record.PlaceName = place_record_.PlaceName;
    record.Coords = place_record_.Coords;
  }
  place_chosen_ = false;
  Clear_Composite_View();
  if (Choose_Place && Choose_Place(record)) {
    place_record_ = record;
    place_chosen_ = true;
    Place_Label->setText(To_QString(record.PlaceName).trimmed());
  } else {
    Place_Label->clear();
  }
}

void TCompositeForm::BitBtn6Click() {
  TMainvar7& v = Mainvar7();
  Read_Settings(v.Settings_File, v.Settings);
  Show_House_System();
  if (v.Settings.House_System >= 9) {
    Show_Error(QStringLiteral("   Расчеты ведутся только для неравнодомных систем домов. Выберите неравнодомную систему домов   "));
    return;
  }
  QStringList missing;
  if (!person_a_chosen_) missing << QStringLiteral("\"") + To_QString(type_.Button_A) + QStringLiteral("\"");
  if (!person_b_chosen_) missing << QStringLiteral("\"") + To_QString(type_.Button_B) + QStringLiteral("\"");
  if (!place_chosen_) missing << QStringLiteral("место композита");
  if (!missing.isEmpty()) {
    Show_Error(QStringLiteral("Для расчета композита не выбраны: ") + missing.join(QStringLiteral(", ")) +
               QStringLiteral("."));
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = Compute_Composite_Charts(v, place_record_);
  QApplication::restoreOverrideCursor();
  if (!ok) {
    Clear_Composite_View();
    return;
  }
  computed_ = true;
  QString title = (To_QString(type_.Title_Prefix) + To_QString(v.Person_1.PersonName)).left(66);
  title = (title + QStringLiteral("     ")).left(71);
  title = (title + To_QString(v.Person_1.PlaceName).trimmed()).left(96);
  setWindowTitle(title);
  for (QPushButton* b : {BitBtn4, BitBtn39, BitBtn12, BitBtn3, BitBtn5, BitBtn7, BitBtn36, BitBtn17, BitBtn15})
    b->setEnabled(true);
  Notebook1->setCurrentIndex(Page_Karta);
  TabbedNotebook1->setCurrentIndex(0);
  Refresh_Views();
}

void TCompositeForm::BitBtn4Click() {
  if (!computed_) return;
  Notebook1->setCurrentIndex(Page_Karta);
  Draw_Current_Wheel();
}

void TCompositeForm::BitBtn3Click() {
  if (!computed_) return;
  aspect_page_tab_ = Wheel_Tab();
  Panel3->setText(Composite_Aspect_Caption(aspect_page_tab_, type_));
  Notebook1->setCurrentIndex(Page_Aspects);
  DrawGrid1->viewport()->update();
}

void TCompositeForm::BitBtn5Click() {
  if (!computed_) return;
  aspect_page_tab_ = Wheel_Tab();
  Panel4->setText(Composite_Aspect_Caption(aspect_page_tab_, type_));
  Notebook1->setCurrentIndex(Page_Aspects_Cifra);
  DrawGrid2->viewport()->update();
}

void TCompositeForm::BitBtn12Click() {
  if (!computed_) return;
  Notebook1->setCurrentIndex(Page_Ephemeris);
}

void TCompositeForm::BitBtn39Click() {
  if (computed_) Print_Composite_Wheel_Page(type_, Wheel_Tab());
}

void TCompositeForm::BitBtn36Click() {
  if (computed_) Print_Composite_Aspects(type_, aspect_page_tab_);
}

void TCompositeForm::BitBtn17Click() {
  if (computed_) Print_Composite_Numbers(type_, aspect_page_tab_);
}

void TCompositeForm::BitBtn15Click() {
  if (computed_) Print_Composite_Ephemeris(type_);
}

void TCompositeForm::BitBtn7Click() {
  if (!computed_) return;
  TMainvar7& v = Mainvar7();
  Read_Settings(v.Settings_File, v.Settings);
  if (!Composite_Report(type_, v)) return;
  // The report keeps its bare CR line ends.
  if (!Open_Text_Editor(To_QString(Resolve_Path(v.Texts_File))))
    Show_Error(QStringLiteral("   Невозможно вызвать редактор текста Notepad.exe   "));
}

TCompositeMenuForm* TCompositeForm::Interpreter_Menu() {
  if (!menu_) menu_ = new TCompositeMenuForm(type_, this);
  return menu_;
}

void TCompositeForm::BitBtn13Click() { Interpreter_Menu()->exec(); }

void TCompositeForm::BitBtn11Click() {
  TSetRazizForm dialog(this);
  dialog.exec();
  const int system = std::clamp(Mainvar7().Settings.House_System, 0, kHouseSystemCount - 1);
  Status_Panels[2]->setText((QStringLiteral("Дома: ") + To_QString(House_System_Names[static_cast<std::size_t>(system)])).left(28));
}

void TCompositeForm::Draw_Current_Wheel() {
  if (!TabbedNotebook1) return;
  const int tab = Wheel_Tab();
  TImagePage* image = Images[static_cast<std::size_t>(tab)];
  TMainvar7& v = Mainvar7();
  image->Fit_Bitmap();
  QImage& bitmap = image->Bitmap();
  {
    TCanvas canvas(bitmap);
    const TCompositeCharts charts{&v.Points_1, &v.Cusps_1, &v.Points_2, &v.Cusps_2, &v.Points_3,
                                  &v.Cusps_3,  &v.Aspects_1, &v.Aspects_4, &v.Aspects_5};
    const TCompositeLegend legend{To_QString(type_.Genitive_A), To_QString(type_.Genitive_B)};
    const int style = v.Settings.Comp_Chart_Style;
    if (tab == 0)
      Draw_Composite_Wheel(canvas, bitmap.width(), bitmap.height(), charts, legend, Wheel_Glyph_Size, style,
                           computed_, v.Settings);
    else
      Draw_Composite_Bi_Wheel(canvas, bitmap.width(), bitmap.height(), charts, legend, tab == 1,
                              Wheel_Glyph_Size, style, computed_, v.Settings);
  }
  image->update();
}
