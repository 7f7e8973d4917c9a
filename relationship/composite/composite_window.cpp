#include "composite_window.h"
#include "qt_text.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "program_start.h"
#include "chart.h"
#include "chart_window_frame.h"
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
#include "panel_widgets.h"
#include "dialog_frame.h"
#include "person_pick.h"
#include "person_line.h"
#include "place_form.h"
#include "positions.h"
#include "process.h"
#include "settings_dialog.h"
#include "settings_file.h"
#include "window_size.h"

namespace {

TCompositeGridData Grid_Data(bool ready) {
  TMainvar7& v = Mainvar7();
  return TCompositeGridData{v.Charts[1],        v.Charts[2],        v.Charts[3],
                            v.Aspects_4,        v.Aspects_5,        v.House_Numbers_3,
                            v.House_Numbers_4,  v.House_Numbers_5,  v.House_Numbers_7,
                            ready};
}

}  // namespace

TCompositeForm::TCompositeForm(const TRelationType& type, QWidget* parent) : TPairForm(parent), type_(type) {
  Choose_Place = [this](TInData& record) { return Choose_Place_On_Copy(record, this); };
  Build();
}

void TCompositeForm::Build() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(13);
  setFont(f);
  setWindowTitle(To_QString(type_.Caption));
  Build_Pair_Body({To_QString(type_.Button_A), To_QString(type_.Button_B), QStringLiteral("Рассчитать !"),
                   QStringLiteral("Карты")},
                  [this](QWidget* panel, QVBoxLayout* v) {
                    auto* box = new QGroupBox(panel);
                    auto* bv = new QVBoxLayout(box);
                    bv->setContentsMargins(3, 3, 3, 3);
                    BitBtn8 = Panel_Button(QStringLiteral("Место композита"), box);
                    Place_Label = Panel_Label(box);
                    Place_Label->setText(QStringLiteral("Город"));
                    bv->addWidget(BitBtn8);
                    bv->addWidget(Place_Label);
                    v->addWidget(box);
                  });

  // Page "Karta": three wheel tabs.
  TabbedNotebook1 = new QTabWidget(Notebook1);
  const QString tabs[3] = {QStringLiteral("Композит"), To_QString(type_.Tab_A), To_QString(type_.Tab_B)};
  for (int i = 0; i < 3; ++i) {
    Images[static_cast<std::size_t>(i)] = new TImagePage(TabbedNotebook1);
    Images[static_cast<std::size_t>(i)]->Keep_Wheel_Whole({QSize(140, 72)});  // the legends in the top corners
    TabbedNotebook1->addTab(Images[static_cast<std::size_t>(i)], tabs[i]);
  }
  Notebook1->addWidget(TabbedNotebook1);
  const auto grid_page = [&](QLabel*& caption, TDrawGrid*& grid, QPushButton*& print, const QString& print_caption,
                             QPushButton*& help) {
    QWidget* page = Make_Grid_Page(grid, Composite_Aspect_Caption(0, type_), Notebook1, &caption);
    help = Add_Print_Help_Row(page, print, print_caption, 830);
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
    BitBtn10 = Add_Print_Help_Row(page, BitBtn15, QStringLiteral("  Печать"), 830);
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

  Status_Panels = Add_Status_Panels(*this);

  Connect_Pair_Buttons(590);
  connect(BitBtn8, &QPushButton::clicked, this, &TCompositeForm::BitBtn8Click);
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this] { Draw_Current_Wheel(); });
  for (TImagePage* image : Images)
    connect(image, &TImagePage::Resized, this, [this, image] {
      if (image == Images[static_cast<std::size_t>(Wheel_Tab())]) Draw_Current_Wheel();
    });
  Clear_Composite_View();

  Size_By_Screen(this);
}

int TCompositeForm::Wheel_Tab() const { return TabbedNotebook1 ? std::max(0, TabbedNotebook1->currentIndex()) : 0; }

void TCompositeForm::showEvent(QShowEvent* event) {
  TPairForm::showEvent(event);
  Form_Activate();
}

void TCompositeForm::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  Wheel_Glyph_Size = 15;
  Start_Pair_Session(type_.Settings_File, "Texts\\Composit.txt");
  Status_Panels[0]->setText(QStringLiteral("  "));
  place_chosen_ = false;
  Clear_Composite_View();
}

void TCompositeForm::Clear_Composite_View() {
  computed_ = false;
  TMainvar7& v = Mainvar7();
  Clear_Composite(v.Charts[1]);
  Enable_Results(false);
  if (Notebook1) Notebook1->setCurrentIndex(Page_Karta);
  setWindowTitle(To_QString(type_.Caption));
  Refresh_Views();
}

void TCompositeForm::Refresh_Views() {
  for (TDrawGrid* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4, DrawGrid5})
    if (g) g->viewport()->update();
  Draw_Current_Wheel();
}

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
    Show_Panel_Text(Place_Label, To_QString(record.PlaceName).trimmed());
  } else {
    Place_Label->setText(QStringLiteral("Город"));  // no place chosen
    Place_Label->setToolTip(QString());
  }
}

void TCompositeForm::BitBtn6Click() {
  TMainvar7& v = Mainvar7();
  Read_Settings(v.Settings_File, v.Settings);  // the status bar keeps its house system text
  if (v.Settings.House_System >= 9) {
    Show_Error(QStringLiteral("   Расчеты ведутся только для неравнодомных систем домов. Выберите неравнодомную систему домов   "),
               TMsgButton::Yes);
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
  // A composite without houses (a person without houses, a place where the
  // house routine refuses the MC) is shown all the same, its houses left out.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Compute_Composite_Charts(v, place_record_);
  QApplication::restoreOverrideCursor();
  computed_ = true;
  QString title = (To_QString(type_.Title_Prefix) + To_QString(v.Person_1.PersonName)).left(66);
  title = (title + QStringLiteral("     ")).left(71);
  title = (title + To_QString(v.Person_1.PlaceName).trimmed()).left(96);
  setWindowTitle(title);
  Enable_Results(true);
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
  if (Composite_Report(type_, v)) Open_Pair_Report();
}

TCompositeMenuForm* TCompositeForm::Interpreter_Menu() {
  if (!menu_) menu_ = new TCompositeMenuForm(type_, this);
  return menu_;
}

void TCompositeForm::BitBtn13Click() { Interpreter_Menu()->exec(); }

void TCompositeForm::BitBtn11Click() { Edit_Pair_Settings(); }

void TCompositeForm::Draw_Current_Wheel() {
  if (!TabbedNotebook1) return;
  const int tab = Wheel_Tab();
  TImagePage* image = Images[static_cast<std::size_t>(tab)];
  TMainvar7& v = Mainvar7();
  image->Fit_Bitmap();
  // Before the composite is computed the page stays white, with no picture.
  if (computed_) {
    QImage& bitmap = image->Bitmap();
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
