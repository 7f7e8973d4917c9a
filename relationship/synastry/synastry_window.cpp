#include "synastry_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "qt_text.h"
#include "chart.h"
#include "dialog_frame.h"
#include "draw_grid.h"
#include "files.h"
#include "glyph_font.h"
#include "message_box.h"
#include "natal_window.h"
#include "person_pick.h"
#include "process.h"
#include "program_start.h"
#include "settings_dialog.h"
#include "settings_file.h"
#include "synastry_calc.h"
#include "synastry_grids.h"
#include "synastry_interpreter.h"
#include "synastry_pages.h"
#include "synastry_report.h"
#include "synastry_wheel.h"
#include "window_size.h"

namespace {


QPushButton* Button(const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setAutoDefault(false);
  return b;
}

// A grid page: the caption line, the grid, and the page's "Печать" and
// "Помощь" under it.
QWidget* Grid_Page(QWidget* parent, QWidget* caption, TDrawGrid*& grid, QPushButton*& print,
                   const QString& print_caption) {
  auto* page = new QWidget(parent);
  auto* pv = new QVBoxLayout(page);
  pv->setContentsMargins(2, 2, 2, 2);
  caption->setParent(page);
  pv->addWidget(caption);
  grid = new TDrawGrid(page);
  pv->addWidget(grid, 1);
  auto* row = new QHBoxLayout;
  print = Button(print_caption, page);
  QPushButton* help = Button(QStringLiteral("  Помощь"), page);
  QObject::connect(help, &QPushButton::clicked, page, [] { Show_Help_Topic(570); });
  row->addWidget(print);
  row->addWidget(help);
  row->addStretch(1);
  pv->addLayout(row);
  return page;
}

}  // namespace

TSynastryForm::TSynastryForm(const TSynastryType& type, QWidget* parent) : QMainWindow(parent), type_(type) {
  Choose_Person = [this](TInData& record) { return Pick_Person_From_Archive(this, record); };
  Build();
}

void TSynastryForm::Build() {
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
  BitBtn6 = Button(QStringLiteral("Рассчитать"), panel);
  BitBtn4 = Button(QStringLiteral("Карта"), panel);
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

  // Page "Karta": the bi-wheel, drawn again whenever the page changes size.
  Image1 = new TImagePage(Notebook1);
  Notebook1->addWidget(Image1);
  Panel3 = new QLabel(Synastry_Glyph_Caption(type_));
  Notebook1->addWidget(Grid_Page(Notebook1, Panel3, DrawGrid1, BitBtn36, QStringLiteral("   Печать")));
  Panel4 = new QLabel(Synastry_Distance_Caption(type_));
  Notebook1->addWidget(Grid_Page(Notebook1, Panel4, DrawGrid2, BitBtn17, QStringLiteral("  Печать")));
  // The role names stand over their persons' halves of the ephemeris.
  auto* roles = new QWidget;
  auto* rl = new QHBoxLayout(roles);
  rl->setContentsMargins(165, 0, 0, 0);
  Role_A_Label = new QLabel(To_QString(type_.Role_A), roles);
  Role_A_Label->setFixedWidth(315);
  Role_B_Label = new QLabel(To_QString(type_.Role_B), roles);
  for (QLabel* l : {Role_A_Label, Role_B_Label}) {
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
  }
  rl->addWidget(Role_A_Label);
  rl->addWidget(Role_B_Label);
  rl->addStretch(1);
  Notebook1->addWidget(Grid_Page(Notebook1, roles, DrawGrid5, BitBtn15, QStringLiteral("  Печать")));

  const auto cross = [this](bool glyphs) {
    return [this, glyphs](int col, int row) {
      const TMainvar7& m = Mainvar7();
      return Cross_Grid_Cell(glyphs, col, row, TCrossGrid{m.Points_2, m.Points_3, m.Aspects_4, computed_, type_.Glyph_Size});
    };
  };
  Setup_Cell_Grid(DrawGrid1, Cross_Grid_Geometry(true), cross(true));
  Setup_Cell_Grid(DrawGrid2, Cross_Grid_Geometry(false), cross(false));
  Setup_Cell_Grid(DrawGrid5, Synastry_Ephemeris_Geometry(), [this](int col, int row) {
    const TMainvar7& m = Mainvar7();
    return Synastry_Ephemeris_Cell(col, row,
                                   TSynastryGridData{m.Points_2, m.Points_3, m.Houses_A_In_B, m.Houses_B_In_A, computed_},
                                   type_);
  });

  const int widths[4] = {300, 250, 250, 2};
  for (std::size_t i = 0; i < Status_Panels.size(); ++i) {
    Status_Panels[i] = new QLabel(statusBar());
    Status_Panels[i]->setMinimumWidth(std::min(widths[i], 200));
    statusBar()->addWidget(Status_Panels[i], i == 3 ? 0 : 1);
  }

  connect(Button1, &QPushButton::clicked, this, &TSynastryForm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TSynastryForm::Button2Click);
  connect(BitBtn6, &QPushButton::clicked, this, &TSynastryForm::BitBtn6Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TSynastryForm::BitBtn4Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TSynastryForm::BitBtn3Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TSynastryForm::BitBtn5Click);
  connect(BitBtn12, &QPushButton::clicked, this, &TSynastryForm::BitBtn12Click);
  connect(BitBtn7, &QPushButton::clicked, this, &TSynastryForm::BitBtn7Click);
  connect(BitBtn13, &QPushButton::clicked, this, &TSynastryForm::BitBtn13Click);
  connect(BitBtn11, &QPushButton::clicked, this, &TSynastryForm::BitBtn11Click);
  connect(BitBtn39, &QPushButton::clicked, this, &TSynastryForm::BitBtn39Click);
  connect(BitBtn36, &QPushButton::clicked, this, &TSynastryForm::BitBtn36Click);
  connect(BitBtn17, &QPushButton::clicked, this, &TSynastryForm::BitBtn17Click);
  connect(BitBtn15, &QPushButton::clicked, this, &TSynastryForm::BitBtn15Click);
  connect(BitBtn2, &QPushButton::clicked, this, [] { Show_Help_Topic(560); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  // Every type redraws the wheel when the window changes size.
  connect(Image1, &TImagePage::Resized, this, [this] { Draw_Wheel(); });
  Clear_Synastry_View();

  // Size from the screen, fitted to its free area and centred.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize full = screen ? screen->geometry().size() : QSize(1024, 768);
  const TWindowSize size = Screen_Window_Size(full.width(), full.height());
  Fit_And_Center(this, size.width, size.height);
}

void TSynastryForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  Form_Activate();
}

void TSynastryForm::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();
  // The persons are chosen in the window: Client.dat is not read here.
  Start_Program_Session(v, TClientFile::Keep);
  v.Settings_File = v.Sys_Dir + std::string(type_.Settings_File);
  Read_Settings(v.Settings_File, v.Settings);
  v.Edit_File = v.Sys_Dir + "ReEditR.tmp";
  v.Texts_File = v.Main_Dir + "TEXTS\\Sinast.txt";
  Status_Panels[0]->setText(QString());
  Status_Panels[1]->setText(QStringLiteral(" Архив:  ") + To_QString(v.Archive_Name));
  Show_House_System(QStringLiteral(" Дома:  "), 30);
  person_a_chosen_ = person_b_chosen_ = false;
  Clear_Synastry_View();
}

void TSynastryForm::Show_House_System(const QString& prefix, int width) {
  const int system = std::clamp(Mainvar7().Settings.House_System, 0, kHouseSystemCount - 1);
  Status_Panels[2]->setText((prefix + To_QString(House_System_Names[static_cast<std::size_t>(system)])).left(width));
}

void TSynastryForm::Clear_Synastry_View() {
  computed_ = false;
  Clear_Synastry(Mainvar7());
  for (QPushButton* b : {BitBtn4, BitBtn39, BitBtn12, BitBtn3, BitBtn5, BitBtn7, BitBtn36, BitBtn17, BitBtn15})
    if (b) b->setEnabled(false);
  if (Notebook1) Notebook1->setCurrentIndex(Page_Karta);
  Refresh_Views();
}

void TSynastryForm::Refresh_Views() {
  for (TDrawGrid* g : {DrawGrid1, DrawGrid2, DrawGrid5})
    if (g) g->viewport()->update();
  Draw_Wheel();
}

void TSynastryForm::Choose(bool person_a) {
  TInData record;
  // A cancelled choice changes nothing: the person chosen before stays.
  if (!Choose_Person || !Choose_Person(record)) return;
  TMainvar7& v = Mainvar7();
  (person_a ? v.Person_2 : v.Person_3) = record;
  Show_Person_Labels(person_a ? Labels_A : Labels_B, record);
  Compute_Chart(record, v.Settings.House_System, v.Settings, v.Charts[person_a ? 2 : 3]);
  (person_a ? person_a_chosen_ : person_b_chosen_) = true;
  // The synastry of the former pair is gone: nothing may mix two pairs.
  Clear_Synastry_View();
}

void TSynastryForm::Button1Click() { Choose(true); }
void TSynastryForm::Button2Click() { Choose(false); }

void TSynastryForm::BitBtn6Click() {
  if (!person_a_chosen_ || !person_b_chosen_) {
    QStringList missing;
    if (!person_a_chosen_) missing << QStringLiteral("\"") + To_QString(type_.Button_A) + QStringLiteral("\"");
    if (!person_b_chosen_) missing << QStringLiteral("\"") + To_QString(type_.Button_B) + QStringLiteral("\"");
    Show_Message(QStringLiteral("  Не выбраны клиенты  \n\nВыберите: ") + missing.join(QStringLiteral(", ")) +
                 QStringLiteral("."));
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Compute_Synastry_Charts(Mainvar7());
  QApplication::restoreOverrideCursor();
  computed_ = true;
  for (QPushButton* b : {BitBtn4, BitBtn39, BitBtn12, BitBtn3, BitBtn5, BitBtn7, BitBtn36, BitBtn17, BitBtn15})
    b->setEnabled(true);
  Notebook1->setCurrentIndex(Page_Karta);
  Refresh_Views();
}

void TSynastryForm::Show_Page(TPage page) {
  if (!computed_) return;
  Notebook1->setCurrentIndex(page);
  if (page == Page_Karta) Draw_Wheel();
  for (TDrawGrid* g : {DrawGrid1, DrawGrid2, DrawGrid5}) g->viewport()->update();
}

void TSynastryForm::BitBtn4Click() { Show_Page(Page_Karta); }
void TSynastryForm::BitBtn3Click() { Show_Page(Page_Aspects); }
void TSynastryForm::BitBtn5Click() { Show_Page(Page_Aspects_Cifra); }
void TSynastryForm::BitBtn12Click() { Show_Page(Page_Ephemeris); }

void TSynastryForm::BitBtn7Click() {
  if (!computed_) return;
  TMainvar7& v = Mainvar7();
  if (!Synastry_Report(type_, v)) return;
  // The report keeps its bare CR line ends.
  if (!Open_Text_Editor(QString::fromStdString(Resolve_Path(v.Texts_File))))
    Show_Error(QStringLiteral("   Невозможно вызвать редактор текста Notepad.exe   "));
}

TSynastryMenuForm* TSynastryForm::Interpreter_Menu() {
  if (!menu_) menu_ = new TSynastryMenuForm(type_, this);
  return menu_;
}

void TSynastryForm::BitBtn13Click() { Interpreter_Menu()->exec(); }

void TSynastryForm::BitBtn11Click() {
  TSetRazizForm dialog(this);
  dialog.exec();
  Show_House_System(QStringLiteral("Дома: "), 28);
  Draw_Wheel();
}

void TSynastryForm::Draw_Wheel() {
  if (!Image1) return;
  TMainvar7& v = Mainvar7();
  Image1->Fit_Bitmap();
  QImage& bitmap = Image1->Bitmap();
  {
    TCanvas canvas(bitmap);
    Draw_Synastry_Wheel(canvas, bitmap.width(), bitmap.height(), v.Points_2, v.Points_3, v.Cusps_2, v.Cusps_3,
                        v.Aspects_4, v.Settings.Syn_Chart_Style, type_, computed_, v.Settings);
  }
  Image1->update();
}

// The four pages wait for a computed synastry in every type.
void TSynastryForm::BitBtn39Click() {
  if (!computed_) return;
  const TMainvar7& v = Mainvar7();
  Print_Synastry_Chart_Page(v.Points_2, v.Points_3, v.Cusps_2, v.Cusps_3, v.Aspects_4, type_,
                            To_QString(type_.Chart_Title));
}

void TSynastryForm::BitBtn36Click() {
  if (!computed_) return;
  const TMainvar7& v = Mainvar7();
  Print_Synastry_Glyph_Page(v.Points_2, v.Points_3, v.Aspects_4, type_, To_QString(type_.Aspect_Title));
}

void TSynastryForm::BitBtn17Click() {
  if (!computed_) return;
  const TMainvar7& v = Mainvar7();
  Print_Synastry_Distance_Page(v.Points_2, v.Points_3, v.Aspects_4, type_, To_QString(type_.Aspect_Title));
}

void TSynastryForm::BitBtn15Click() {
  if (!computed_) return;
  const TMainvar7& v = Mainvar7();
  Print_Synastry_Ephemeris_Page(v.Points_2, v.Points_3, v.Houses_A_In_B, v.Houses_B_In_A, type_,
                                To_QString(type_.Ephemeris_Title));
}
