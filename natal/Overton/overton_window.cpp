/*
 * Builds and drives the harmonics window. The constructor lays out the side panel and the tabs.
 * Form_Activate runs once, on the first show, to read the person and compute the natal chart, and
 * "Рассчитать..." computes the harmonic chart of the typed order from the natal points. All chart
 * data lives in the shared Mainvar7 state. The grids read it through cell callbacks at paint time,
 * while person_ready_ and Harmonic_Computed decide what the grids, wheels and printing may show.
 * The wheels are painted into page-sized bitmaps only on a computation, a resize or a tab change,
 * and only once a harmonic chart exists.
 */
#include "overton_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chart.h"
#include "chart_houses.h"
#include "chart_pages.h"
#include "chart_wheel.h"
#include "chart_window_frame.h"
#include "natal_window_frame.h"
#include "draw_grid.h"
#include "glyph_font.h"
#include "harmonic_chart.h"
#include "harmonic_pages.h"
#include "aspects.h"
#include "message_box.h"
#include "natal_grids.h"
#include "natal_window.h"
#include "program_start.h"
#include "qt_text.h"
#include "settings_dialog.h"
#include "settings_file.h"
#include "stars.h"

namespace {

// Topic number passed to Show_Help_Topic by the " Помощь" button.
constexpr int kHelpTopic = 380;

}  // namespace

// The panel and tabs are built before the status bar is added, and the window opens on the natal
// wheel tab, which stays blank until the first computation.
TZ_OvertonForm::TZ_OvertonForm(QWidget* parent) : QMainWindow(parent) {
  Place_Chart_Window(*this);
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  TabbedNotebook1 = new QTabWidget(central);
  row->addWidget(TabbedNotebook1, 1);
  Build_Panel(Add_Side_Panel(central, row, 200));
  setCentralWidget(central);
  Build_Tabs();
  Status_Panels = Add_Status_Panels(*this);
  TabbedNotebook1->setCurrentIndex(Tab_Radix);
  setWindowTitle(QStringLiteral("   Гармоники"));
}

TZ_OvertonForm::~TZ_OvertonForm() { Clear_Print_Status(); }

void TZ_OvertonForm::Build_Panel(QWidget* panel) {
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(5, 5, 5, 5);
  v->setSpacing(3);
  auto* label = new QLabel(QStringLiteral("Укажите\nномер гармоники"), panel);
  label->setAlignment(Qt::AlignCenter);
  v->addWidget(label);
  // The range is kHarmonicMin..kHarmonicMax and the field starts at the minimum; the typed text is
  // still checked by Read_Harmonic_Number on every computation.
  SpinEdit1 = new TSpinEdit(kHarmonicMin, kHarmonicMax, kHarmonicMin, panel);
  v->addWidget(SpinEdit1);
  BitBtn6 = Panel_Button(QStringLiteral("Рассчитать..."), panel);
  Bold_Caption(BitBtn6);
  v->addWidget(BitBtn6);
  v->addSpacing(20);
  BitBtn11 = Panel_Button(QStringLiteral("Настройка"), panel);
  Bold_Caption(BitBtn11, QColor(Qt::blue));
  BitBtn10 = Panel_Button(QStringLiteral("  Печать"), panel);
  BitBtn2 = Panel_Button(QStringLiteral(" Помощь"), panel);
  BitBtn1 = Panel_Button(QStringLiteral("  Выход"), panel);
  v->addWidget(BitBtn11);
  v->addWidget(BitBtn10);
  v->addStretch(1);
  v->addWidget(BitBtn2);
  v->addWidget(BitBtn1);
  connect(BitBtn6, &QPushButton::clicked, this, &TZ_OvertonForm::BitBtn6Click);
  connect(BitBtn11, &QPushButton::clicked, this, &TZ_OvertonForm::BitBtn11Click);
  // The "  Печать" button BitBtn10 is wired to BitBtn16Click.
  connect(BitBtn10, &QPushButton::clicked, this, &TZ_OvertonForm::BitBtn16Click);
  connect(BitBtn2, &QPushButton::clicked, this, [] { Show_Help_Topic(kHelpTopic); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TZ_OvertonForm::Build_Tabs() {
  Image1 = new TImagePage(TabbedNotebook1);
  Image2 = new TImagePage(TabbedNotebook1);
  for (TImagePage* image : {Image1, Image2}) image->Keep_Wheel_Whole();
  // Only the shown tab's wheel is drawn (the other is drawn when its tab is
  // chosen); before the first computation neither page has a picture.
  for (TImagePage* image : {Image1, Image2})
    connect(image, &TImagePage::Resized, this, [this] { Redraw_Shown_Wheel(); });
  TabbedNotebook1->addTab(Image1, QStringLiteral("Карта гармоники"));
  TabbedNotebook1->addTab(Image2, QStringLiteral("Радикс"));

  // The harmonic chart through the natal window's grids of one chart.
  const auto natal_cell = [this](TNatalGrid kind) {
    return [this, kind](int col, int row) {
      TNatalGridState s;
      s.chart_ready = Harmonic_Computed == 1;
      s.text_raise = 2;
      return Natal_Cell(kind, col, row, Mainvar7(), s);
    };
  };

  auto* ephemeris = new QWidget(TabbedNotebook1);
  auto* ev = new QVBoxLayout(ephemeris);
  ev->setContentsMargins(0, 0, 0, 0);
  ev->setSpacing(0);
  DrawGrid5 = new TDrawGrid(ephemeris);
  // Grid_State is taken for each cell: natal columns show once the person has been read, and
  // harmonic columns show after the first computation.
  Setup_Cell_Grid(DrawGrid5, Harmonic_Ephemeris_Geometry(), [this](int col, int row) {
    return Harmonic_Ephemeris_Cell(col, row, Mainvar7(), Grid_State());
  });
  ev->addWidget(DrawGrid5, 1);
  auto* bar = new QLabel(QStringLiteral("Соединения планет и точек гороскопа со звездами"), ephemeris);
  bar->setAlignment(Qt::AlignCenter);
  Strip_Caption(bar);
  ev->addWidget(bar);
  DrawGrid4 = new TDrawGrid(ephemeris);
  Setup_Cell_Grid(DrawGrid4, Natal_Grid_Geometry(TNatalGrid::Stars), natal_cell(TNatalGrid::Stars));
  // The star grid keeps a fixed 149-pixel height, and the ephemeris grid above it takes the rest
  // through stretch factor 1.
  DrawGrid4->setFixedHeight(149);
  ev->addWidget(DrawGrid4);
  TabbedNotebook1->addTab(ephemeris, QStringLiteral("Эфемериды"));

  // The glyph grid of the natal window, cut to points 1..31.
  TGridGeometry glyphs = Natal_Grid_Geometry(TNatalGrid::Aspect_Glyphs);
  // Cuts the natal glyph geometry to 32 x 32, that is one header row and column plus points 1..31;
  // widths is truncated to match the column count.
  glyphs.cols = glyphs.rows = 32;
  glyphs.widths.resize(32);
  DrawGrid1 = new TDrawGrid(TabbedNotebook1);
  Setup_Cell_Grid(DrawGrid1, glyphs, natal_cell(TNatalGrid::Aspect_Glyphs));
  TabbedNotebook1->addTab(DrawGrid1, QStringLiteral("Аспекты"));

  DrawGrid2 = new TDrawGrid(TabbedNotebook1);
  Setup_Cell_Grid(DrawGrid2, Harmonic_Distance_Geometry(), [this](int col, int row) {
    return Harmonic_Distance_Cell(col, row, Mainvar7(), Grid_State());
  });
  TabbedNotebook1->addTab(DrawGrid2, QStringLiteral("Аспекты-цифры"));

  // A wheel is painted only while its tab is shown, so switching tabs paints the newly shown one.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this] { Redraw_Shown_Wheel(); });
}

// Harmonic columns need Harmonic_Computed to be exactly 1; natal columns need only the person.
THarmonicGridState TZ_OvertonForm::Grid_State() const {
  return THarmonicGridState{person_ready_, Harmonic_Computed == 1};
}

void TZ_OvertonForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!activated_) Form_Activate();
}

// The activated_ test is repeated here, so a direct call after the first show does nothing.
// Settings are read from Set_Harm.dat under Sys_Dir before the natal chart is computed, because
// Compute_Chart takes its house system and settings from them. The chart is computed into
// Charts[2] only when a person was read.
void TZ_OvertonForm::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();
  person_ready_ = Start_Program_Session(v, TClientFile::Read, TSummerHour::Ignored);
  Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_3);
  Wheel_Glyph_Size = 15;
  v.Settings_File = v.Sys_Dir + "Set_Harm.dat";
  Read_Settings(v.Settings_File, v.Settings);
  Show_Session_Status(Status_Panels, v);
  if (person_ready_) {
    Compute_Chart(v.Person_3, v.Settings.House_System, v.Settings, v.Charts[2]);
    const TInData& p = v.Person_3;
    // The caption keeps the blanks that pad the record's fixed-width fields.
    setWindowTitle(QStringLiteral("  Натальный гороскоп     ") + To_QString(p.PersonName) + QStringLiteral("   ") +
                   To_QString(p.DateText) + QStringLiteral("  ") + To_QString(p.TimeText) + QStringLiteral("   ") +
                   To_QString(p.PlaceName));
  }
  // Until "Рассчитать..." is pressed, both wheels stay white and the harmonic columns stay blank;
  // Wheel_Visible reaches the natal wheel drawer as true.
  Harmonic_Computed = 0;
  Wheel_Visible = 1;
  Refresh_Grids();
}

// Harmonic_Computed is set before the first tab switch, so the currentChanged redraws are not
// skipped. The harmonic chart is computed before the switch to Tab_Harmonic, so that switch paints
// the new chart rather than the previous one.
void TZ_OvertonForm::BitBtn6Click() {
  if (!person_ready_) {
    Show_Warning(QStringLiteral(" Нет данных клиента: гороскоп не рассчитывается. Вернитесь в главную программу "
                                "и выберите клиента из архива. "));
    return;
  }
  int n = 0;
  QString error;
  // A rejected text leaves Harmonic_Computed and the previous harmonic chart untouched, and focus
  // returns to the field for correction.
  if (!Read_Harmonic_Number(SpinEdit1->Text(), n, error)) {
    Show_Error(error);
    SpinEdit1->setFocus();
    return;
  }
  TMainvar7& v = Mainvar7();
  Harmonic_Computed = 1;
  TabbedNotebook1->setCurrentIndex(Tab_Radix);
  Draw_Natal_Wheel();
  Harmonic_Number = n;
  Harmonic_Title = Harmonic_Title_Text(n);
  // Always from the natal chart: another order replaces the harmonic chart.
  Harmonic_Chart(v.Points_2, n, v.Points_1, v.Cusps_1);
  // Star conjunctions, aspects and houses all come from the new Points_1, so they must follow
  // Harmonic_Chart. The houses are placed among the natal cusps Cusps_2, not the harmonic Cusps_1.
  Star_Conjunctions(v.Points_1, v.Person_1, v.Star_Table_1);
  Aspect_Matrix(v.Points_1, v.Settings, v.Aspects_1);
  Houses_Of_Points(v.Points_1, v.Cusps_2, v.House_Numbers_3);
  TabbedNotebook1->setCurrentIndex(Tab_Harmonic);
  Draw_Harmonic_Wheel_Page();
  Refresh_Grids();
}

void TZ_OvertonForm::BitBtn11Click() {
  TSetRazizForm dialog(this);
  dialog.exec();
  // Only the house system in status panel 2 is refreshed after the dialog; no chart is recomputed
  // here.
  Status_Panels[2]->setText(House_System_Status(QStringLiteral("Дома: "), Mainvar7()));
}

void TZ_OvertonForm::Draw_Natal_Wheel() {
  QImage& bitmap = Image2->Page_Sized_Bitmap();  // the drawer paints it all
  {
    TCanvas canvas(bitmap);
    const TMainvar7& v = Mainvar7();
    Draw_Chart_Wheel(canvas, bitmap.width(), bitmap.height(), v.Points_2, v.Cusps_2, v.Aspects_2, Wheel_Glyph_Size,
                     Wheel_Visible != 0);
  }
  Image2->update();
}

void TZ_OvertonForm::Draw_Harmonic_Wheel_Page() {
  QImage& bitmap = Image1->Page_Sized_Bitmap();  // the drawer paints it all
  {
    TCanvas canvas(bitmap);
    const TMainvar7& v = Mainvar7();
    Draw_Harmonic_Wheel(canvas, bitmap.width(), bitmap.height(), v.Points_1, v.Cusps_1, v.Aspects_1,
                        Wheel_Glyph_Size, v.Settings);
  }
  Image1->update();
}

void TZ_OvertonForm::Redraw_Shown_Wheel() {
  // Before the first computation both wheels stay white.
  if (Harmonic_Computed != 1) return;
  // Grid tabs are not touched here, since they repaint through their own callbacks.
  if (TabbedNotebook1->currentIndex() == Tab_Radix) Draw_Natal_Wheel();
  else if (TabbedNotebook1->currentIndex() == Tab_Harmonic) Draw_Harmonic_Wheel_Page();
}

void TZ_OvertonForm::Refresh_Grids() {
  for (TDrawGrid* g : {DrawGrid1, DrawGrid2, DrawGrid4, DrawGrid5}) g->Redraw();
}

// The natal wheel tab prints the natal page with Person_3 as soon as a person is read, while every
// other tab needs a computed harmonic chart. Past these checks the wait cursor is set and always
// restored.
void TZ_OvertonForm::BitBtn16Click() {
  const int tab = TabbedNotebook1->currentIndex();
  if (!person_ready_) {
    Show_Warning(QStringLiteral(" Нет данных клиента: печатать нечего. "));
    return;
  }
  // The natal chart exists from the start; the harmonic pages wait for
  // "Рассчитать...".
  if (tab != Tab_Radix && Harmonic_Computed != 1) {
    Show_Warning(QStringLiteral(" Гармоника не рассчитана: укажите номер гармоники и нажмите \"Рассчитать...\". "));
    return;
  }
  const TMainvar7& v = Mainvar7();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  switch (tab) {
    case Tab_Harmonic:
      // Count 17 is passed here, but the harmonic wheel printer does not read it.
      Print_Harmonic_Wheel_Page(v.Points_1, v.Aspects_1, v.Cusps_1, Harmonic_Title, 17);
      break;
    case Tab_Radix:
      Print_Chart_Page(v.Points_2, v.Person_3, v.Aspects_2, v.Cusps_2, QStringLiteral("НАТАЛЬНЫЙ ГОРОСКОП"), 17);
      break;
    case Tab_Ephemeris:
      // This may show the star question and start a second job while the wait cursor is still up.
      Print_Harmonic_Ephemeris_Page(v.Points_1, Harmonic_Number);
      break;
    case Tab_Aspects:
      Print_Harmonic_Aspects_Page(v.Points_1, v.Aspects_1, Harmonic_Number);
      break;
    case Tab_Aspect_Numbers:
      Print_Harmonic_Numbers_Page(v.Points_1, v.Aspects_1, Harmonic_Number);
      break;
    default:
      break;
  }
  QApplication::restoreOverrideCursor();
}
