/*
 * The synastry main window, built once per relation type: a notebook with the bi-wheel page, two
 * cross-aspect grid pages and the ephemeris page, each with its own print button. None of the
 * views keeps its own copy of the data: each grid cell and each wheel drawing reads the shared
 * Mainvar7 state when it is painted, and the flag computed_ decides whether it shows anything. The
 * order is construction, then the session start at the first showing, then choosing both persons
 * and computing. Changing a person or the pair calls Clear_Synastry_View, so every view, print and
 * the report wait again for the next computation.
 */
#include "synastry_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "qt_text.h"
#include "chart.h"
#include "draw_grid.h"
#include "files.h"
#include "glyph_font.h"
#include "message_box.h"
#include "chart_window_frame.h"
#include "panel_widgets.h"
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


TSynastryForm::TSynastryForm(const TSynastryType& type, QWidget* parent) : TPairForm(parent), type_(type) {
  Build();
}

void TSynastryForm::Build() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(13);
  setFont(f);
  setWindowTitle(To_QString(type_.Caption));
  Build_Pair_Body({To_QString(type_.Button_A), To_QString(type_.Button_B), QStringLiteral("Рассчитать"),
                   QStringLiteral("Карта")});

  // Page "Karta": the bi-wheel, drawn again whenever the page changes size.
  Image1 = new TImagePage(Notebook1);
  // The kept size matches the legend boxes of the wheel geometry (5..140 by 5..67 px).
  Image1->Keep_Wheel_Whole({QSize(140, 67)});  // the two legends in the top corners
  Notebook1->addWidget(Image1);
  Panel3 = new QLabel(Synastry_Glyph_Caption(type_));
  Notebook1->addWidget(Grid_Page(Panel3, DrawGrid1, BitBtn36, QStringLiteral("   Печать")));
  Panel4 = new QLabel(Synastry_Distance_Caption(type_));
  Notebook1->addWidget(Grid_Page(Panel4, DrawGrid2, BitBtn17, QStringLiteral("  Печать")));
  // The role names stand over their persons' halves of the ephemeris.
  auto* roles = new QWidget;
  auto* rl = new QHBoxLayout(roles);
  // Fixed pixels, not taken from the grid geometry: the 165 px margin and the 315 px width of A's
  // label put B's label over the second half of the ephemeris.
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
  Notebook1->addWidget(Grid_Page(roles, DrawGrid5, BitBtn15, QStringLiteral("  Печать")));

  // Makes the cell callback of one cross grid. Mainvar7 is read on every call, so a repaint shows
  // the latest computation. computed_ goes into each cell, so the grid can show nothing before the
  // first computation.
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

  Status_Panels = Add_Status_Panels(*this);
  Connect_Pair_Buttons(560);
  // Every type redraws the wheel when the window changes size.
  connect(Image1, &TImagePage::Resized, this, [this] { Draw_Wheel(); });
  // Runs after every page and grid exists, so the notebook opens on the wheel page with empty
  // views.
  Clear_Synastry_View();

  Size_By_Screen(this);
}

QWidget* TSynastryForm::Grid_Page(QWidget* caption, TDrawGrid*& grid, QPushButton*& print,
                                  const QString& print_caption) {
  auto* page = new QWidget(Notebook1);
  auto* pv = new QVBoxLayout(page);
  pv->setContentsMargins(2, 2, 2, 2);
  caption->setParent(page);
  pv->addWidget(caption);
  grid = new TDrawGrid(page);
  pv->addWidget(grid, 1);
  Add_Print_Help_Row(page, print, print_caption, 570);
  return page;
}

void TSynastryForm::showEvent(QShowEvent* event) {
  TPairForm::showEvent(event);
  Form_Activate();
}

void TSynastryForm::Form_Activate() {
  // showEvent fires on every showing; the session (settings of the type, the text file) starts
  // only the first time.
  if (activated_) return;
  activated_ = true;
  Start_Pair_Session(type_.Settings_File, "TEXTS\\Sinast.txt");
  Status_Panels[0]->setText(QString());
  Clear_Synastry_View();
}

void TSynastryForm::Clear_Synastry_View() {
  computed_ = false;
  Clear_Synastry(Mainvar7());
  Enable_Results(false);
  if (Notebook1) Notebook1->setCurrentIndex(Page_Karta);
  Refresh_Views();
}

void TSynastryForm::Refresh_Views() {
  for (TDrawGrid* g : {DrawGrid1, DrawGrid2, DrawGrid5})
    if (g) g->viewport()->update();
  Draw_Wheel();
}

void TSynastryForm::BitBtn6Click() {
  // Both persons must be chosen. The message quotes only the buttons still missing, e.g. only B's
  // button when A is chosen.
  if (!person_a_chosen_ || !person_b_chosen_) {
    QStringList missing;
    if (!person_a_chosen_) missing << QStringLiteral("\"") + To_QString(type_.Button_A) + QStringLiteral("\"");
    if (!person_b_chosen_) missing << QStringLiteral("\"") + To_QString(type_.Button_B) + QStringLiteral("\"");
    Show_Message(QStringLiteral("  Не выбраны клиенты  \n\nВыберите: ") + missing.join(QStringLiteral(", ")) +
                 QStringLiteral("."));
    return;
  }
  // The wait cursor is restored right after the computation.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Compute_Synastry_Charts(Mainvar7());
  QApplication::restoreOverrideCursor();
  // computed_ is set before Refresh_Views, so Draw_Wheel paints the chart rather than a white
  // page.
  computed_ = true;
  Enable_Results(true);
  Notebook1->setCurrentIndex(Page_Karta);
  Refresh_Views();
}

void TSynastryForm::Show_Page(TPage page) {
  // Before a computation the page buttons do nothing. Only the wheel page needs an explicit
  // redraw; the grids just repaint from the shared state.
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
  // The report opens only when Synastry_Report has written it; on failure it has already shown its
  // own error box.
  if (Synastry_Report(type_, v)) Open_Pair_Report();
}

TSynastryMenuForm* TSynastryForm::Interpreter_Menu() {
  // Created once, parented to the window and reused, so its state lasts between showings.
  if (!menu_) menu_ = new TSynastryMenuForm(type_, this);
  return menu_;
}

void TSynastryForm::BitBtn13Click() { Interpreter_Menu()->exec(); }

void TSynastryForm::BitBtn11Click() {
  Edit_Pair_Settings();
  // Only the wheel is redrawn after the settings change; the grids repaint on their next update.
  Draw_Wheel();
}

void TSynastryForm::Draw_Wheel() {
  if (!Image1) return;
  TMainvar7& v = Mainvar7();
  // The bitmap is fitted before the computed_ check, so before a computation the page is cleared
  // to its new size.
  Image1->Fit_Bitmap();
  // Before the synastry is computed the page stays white, with no picture.
  if (computed_) {
    QImage& bitmap = Image1->Bitmap();
    TCanvas canvas(bitmap);
    Draw_Synastry_Wheel(canvas, bitmap.width(), bitmap.height(), v.Points_2, v.Points_3, v.Cusps_2, v.Cusps_3,
                        v.Aspects_4, v.Settings.Syn_Chart_Style, type_, true, v.Settings);
  }
  Image1->update();
}

// The four pages wait for a computed synastry in every type.
void TSynastryForm::BitBtn39Click() {
  // Every print handler returns silently before a computation, like the page buttons.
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
