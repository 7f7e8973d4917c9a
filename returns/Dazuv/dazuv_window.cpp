#include "dazuv_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "chart.h"
#include "draw_grid.h"
#include "glyph_font.h"
#include "houses.h"
#include "message_box.h"
#include "natal_grids.h"
#include "natal_window.h"
#include "person_line.h"
#include "place_form.h"
#include "positions.h"
#include "registry.h"
#include "return_program.h"
#include "return_grids.h"
#include "return_search.h"
#include "return_wheel.h"
#include "settings_dialog.h"
#include "settings_file.h"

namespace {

QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QPushButton* Button(const QString& caption, QWidget* parent, const QString& hint = QString()) {
  auto* b = new QPushButton(caption, parent);
  b->setAutoDefault(false);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

QWidget* Grid_Page(TDrawGrid*& grid, const QString& caption, QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(2, 2, 2, 2);
  auto* label = new QLabel(caption, page);
  v->addWidget(label);
  grid = new TDrawGrid(page);
  v->addWidget(grid, 1);
  return page;
}

void Setup(TDrawGrid* grid, const TGridGeometry& g, std::function<TCellContent(int col, int row)> cell) {
  Setup_Cell_Grid(grid, g, std::move(cell));
  grid->Set_Fixed_Color(kHeaderColor);
}

}  // namespace

TZ_SolarForm::TZ_SolarForm(QWidget* parent) : QMainWindow(parent) {
  Choose_Place = [this] {
    TInput2Form place(this);
    place.exec();
  };
  Build();
}

void TZ_SolarForm::Build() {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(14);
  setFont(f);
  auto* central = new QWidget(this);
  auto* h = new QHBoxLayout(central);
  h->setContentsMargins(0, 0, 0, 0);
  Notebook1 = new QStackedWidget(central);
  h->addWidget(Notebook1, 1);

  auto* panel = new QWidget(central);
  panel->setFixedWidth(170);
  panel->setAutoFillBackground(true);
  auto* v = new QVBoxLayout(panel);
  v->addWidget(new QLabel(QStringLiteral("Год обращения"), panel));
  SpinEdit1 = new TSpinEdit(-99999, 99999, 2026, panel);
  v->addWidget(SpinEdit1);
  RadioGroup1 = new QButtonGroup(panel);
  auto* winter = new QRadioButton(QStringLiteral("Зимнее время"), panel);
  auto* summer = new QRadioButton(QStringLiteral("Летнее время"), panel);
  RadioGroup1->addButton(winter, 0);
  RadioGroup1->addButton(summer, 1);
  winter->setChecked(true);
  v->addWidget(winter);
  v->addWidget(summer);
  BitBtn6 = Button(QStringLiteral("Расчет"), panel);
  BitBtn5 = Button(QStringLiteral("Солярн. движение"), panel);
  v->addWidget(BitBtn6);
  v->addWidget(BitBtn5);
  v->addSpacing(12);
  BitBtn4 = Button(QStringLiteral("Карта"), panel);
  BitBtn32 = Button(QStringLiteral("Асп. S/S"), panel, QStringLiteral("Аспекты Соляр/Соляр"));
  BitBtn33 = Button(QStringLiteral("Асп. S/R"), panel, QStringLiteral("Аспекты Соляр/Радикс"));
  BitBtn12 = Button(QStringLiteral("Эфемериды"), panel);
  BitBtn3 = Button(QStringLiteral("Аспекты"), panel);
  BitBtn11 = Button(QStringLiteral("Настройка"), panel);
  BitBtn2 = Button(QStringLiteral(" Помощь"), panel);
  BitBtn1 = Button(QStringLiteral("  Выход"), panel);
  for (QPushButton* b : {BitBtn4, BitBtn32, BitBtn33, BitBtn12, BitBtn3}) v->addWidget(b);
  v->addStretch(1);
  for (QPushButton* b : {BitBtn11, BitBtn2, BitBtn1}) v->addWidget(b);
  QPalette blue = BitBtn11->palette();
  blue.setColor(QPalette::ButtonText, Qt::blue);
  BitBtn11->setPalette(blue);
  h->addWidget(panel);
  setCentralWidget(central);

  // Pages.
  Image1 = new TImagePage(Notebook1);
  Notebook1->addWidget(Image1);
  Aspect_Tabs = new QTabWidget(Notebook1);
  Aspect_Tabs->addTab(Grid_Page(DrawGrid1, QStringLiteral("По горизонтали и вертикали - планеты соляра"), Aspect_Tabs),
                      QStringLiteral("Аспекты соляра"));
  Aspect_Tabs->addTab(Grid_Page(DrawGrid3, QStringLiteral("По горизонтали и вертикали - планеты соляра"), Aspect_Tabs),
                      QStringLiteral("Аспекты - цифры"));
  Aspect_Tabs->addTab(Grid_Page(DrawGrid4, QStringLiteral("По горизонтали  - планеты радикса,  по вертикали - соляра"),
                                Aspect_Tabs),
                      QStringLiteral("Асп соляр/радикс"));
  Notebook1->addWidget(Aspect_Tabs);
  StringGrid1 = new QTableWidget(kDailyAscendantRows, 3, Notebook1);
  StringGrid1->setHorizontalHeaderLabels(
      {QStringLiteral("Дата"), QStringLiteral("Эф. Асц."), QStringLiteral("          Аспекты Асцендента Соляра")});
  StringGrid1->setColumnWidth(0, 110);
  StringGrid1->setColumnWidth(1, 110);
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->verticalHeader()->setDefaultSectionSize(30);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont glyphs(Glyph_Font_Face);
  glyphs.setPixelSize(22);
  StringGrid1->setFont(glyphs);
  Notebook1->addWidget(StringGrid1);
  auto* eph = new QWidget(Notebook1);
  auto* ev = new QVBoxLayout(eph);
  ev->setContentsMargins(2, 2, 2, 2);
  DrawGrid2 = new TDrawGrid(eph);
  ev->addWidget(DrawGrid2, 3);
  ev->addWidget(new QLabel(QStringLiteral("Соединения планет и точек соляра со звездами"), eph));
  DrawGrid5 = new TDrawGrid(eph);
  ev->addWidget(DrawGrid5, 2);
  Notebook1->addWidget(eph);

  const auto state = [this] {
    TNatalGridState s;
    s.chart_ready = Return_Computed;
    return s;
  };
  Setup(DrawGrid1, Natal_Grid_Geometry(TNatalGrid::Aspect_Glyphs),
        [state](int c, int r) { return Natal_Cell(TNatalGrid::Aspect_Glyphs, c, r, Mainvar7(), state()); });
  Setup(DrawGrid3, Natal_Grid_Geometry(TNatalGrid::Aspect_Numbers),
        [state](int c, int r) { return Natal_Cell(TNatalGrid::Aspect_Numbers, c, r, Mainvar7(), state()); });
  Setup(DrawGrid4, Natal_Grid_Geometry(TNatalGrid::Aspect_Glyphs),
        [this](int c, int r) { return Cross_Aspect_Cell(c, r, Mainvar7().Aspects_3, Return_Computed); });
  Setup(DrawGrid2, Natal_Grid_Geometry(TNatalGrid::Ephemeris),
        [state](int c, int r) { return Natal_Cell(TNatalGrid::Ephemeris, c, r, Mainvar7(), state()); });
  Setup(DrawGrid5, Natal_Grid_Geometry(TNatalGrid::Stars),
        [state](int c, int r) { return Natal_Cell(TNatalGrid::Stars, c, r, Mainvar7(), state()); });

  for (int i = 0; i < 4; ++i) {
    Status_Panels[i] = new QLabel(statusBar());
    statusBar()->addWidget(Status_Panels[i], i == 3 ? 0 : 1);
  }

  connect(BitBtn6, &QPushButton::clicked, this, &TZ_SolarForm::BitBtn6Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TZ_SolarForm::BitBtn5Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TZ_SolarForm::BitBtn4Click);
  connect(BitBtn32, &QPushButton::clicked, this, &TZ_SolarForm::BitBtn32Click);
  connect(BitBtn33, &QPushButton::clicked, this, &TZ_SolarForm::BitBtn33Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TZ_SolarForm::BitBtn3Click);
  connect(BitBtn12, &QPushButton::clicked, this, &TZ_SolarForm::BitBtn12Click);
  connect(BitBtn11, &QPushButton::clicked, this, &TZ_SolarForm::BitBtn11Click);
  connect(BitBtn2, &QPushButton::clicked, this, [] { Show_Help_Topic(630); });
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
  connect(Image1, &TImagePage::Resized, this, [this] {
    if (Return_Computed) Draw_Wheel();
  });
  Mark_Aspect_Mode();

  // Window size by the screen, within 1024 x 768 and up.
  const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry()
                                                      : QRect(0, 0, 1280, 1024);
  resize(std::min(1100, screen.width() - 20), std::min(880, screen.height() - 40));
}

void TZ_SolarForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  Form_Activate();
}

void TZ_SolarForm::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();
  Read_Program_Folders(v);
  Set_Ephemeris_Path(v.Sys_Dir);
  Install_Glyph_Font();
  person_ready_ = Read_Person(v.Sys_Dir, v.Person_1);
  Wheel_Glyph_Size = 15;
  v.Settings_File = v.Sys_Dir + "Set_sola.dat";
  Read_Settings(v.Settings_File, v.Settings);
  Status_Panels[0]->setText((QStringLiteral("  Имя:  ") + U(v.Person_1.PersonName)).left(43));
  Status_Panels[1]->setText(QStringLiteral(" Архив:  ") + U(v.Archive_Name));
  Status_Panels[2]->setText(
      (QStringLiteral(" Дома:  ") +
       U(House_System_Names[std::clamp(v.Settings.House_System, 0, kHouseSystemCount - 1)]))
          .left(30));
  SpinEdit1->Set_Text(QString::number(QDate::currentDate().year()));
  v.Texts_File = v.Main_Dir + "TEXTS\\Dazuv.txt";
  Notebook1->setCurrentIndex(Page_Karta);
  Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_3);
  if (person_ready_) Compute_Chart(v.Person_3, v.Settings.House_System, v.Settings, v.Charts[2]);
  // The return matrices hold no aspect until a return is found.
  Clear_Return_Slots(v);
  Set_Caption(QStringLiteral("  Гороскоп солнечного возвращения     "), {73, 76, 86, 88, 96, 99, 124});
  Return_Computed = false;
  Wheel_Aspects_Return = true;
  Wheel_Aspects_Cross = false;
  Mark_Aspect_Mode();
  Draw_Wheel();
}

void TZ_SolarForm::Set_Caption(const QString& prefix, const std::array<int, 7>& limits) {
  const TInData& p = Mainvar7().Person_1;
  QString t = prefix;
  const QString parts[7] = {U(p.PersonName), QStringLiteral("   "), U(p.DateText), QStringLiteral("  "),
                            U(p.TimeText),   QStringLiteral("   "), U(p.PlaceName)};
  for (int i = 0; i < 7; ++i) t = (t + parts[i]).left(limits[i]);
  setWindowTitle(t);
}

void TZ_SolarForm::BitBtn6Click() {
  TMainvar7& v = Mainvar7();
  if (!person_ready_) {
    Show_Error(QStringLiteral("Не прочитаны данные человека: расчет соляра невозможен."));
    return;
  }
  int year = 0;
  std::string error;
  if (!Parse_Return_Year(SpinEdit1->Text().toStdString(), v.Person_3.LocalYear, "Год обращения", year,
                         error)) {
    Show_Error(U(error));
    return;
  }
  Notebook1->setCurrentIndex(Page_Karta);
  const TReturnSearch found =
      Find_Solar_Return(v.Points_2[0].Longitude, v.Person_3.LocalDay, v.Person_3.LocalMonth, year);
  if (!found.Found) {
    Show_Error(U(found.Error));
    return;
  }
  const bool summer = RadioGroup1->checkedId() == 1;
  // The place window reads the date of the return for its zone.
  Set_Return_Moment(v.Person_1, found.X, summer);
  v.Place_Accepted = 0;
  if (Choose_Place) Choose_Place();
  // With the zone of the place now chosen (or kept).
  Set_Return_Moment(v.Person_1, found.X, summer);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Compute_Return_Chart(v);
  QApplication::restoreOverrideCursor();
  Set_Caption(QStringLiteral("   Солярный гороскоп     "), {60, 63, 73, 75, 83, 86, 111});
  Notebook1->setCurrentIndex(Page_Karta);
  Return_Computed = true;
  for (TDrawGrid* g : {DrawGrid1, DrawGrid2, DrawGrid3, DrawGrid4, DrawGrid5}) g->viewport()->update();
  StringGrid1->clearContents();
  Draw_Wheel();
}

void TZ_SolarForm::BitBtn5Click() {
  if (!Return_Computed) return;
  TMainvar7& v = Mainvar7();
  Daily_Ascendant_Table(v.Person_1, v.Sid_Hour, v.Sid_Min, v.Sid_Sec, v.Points_1, v.Points_2,
                        Ascendant_Table);
  Notebook1->setCurrentIndex(Page_Aspects_Cifra);
  for (int i = 1; i <= kDailyAscendantRows; ++i) {
    const TDailyAscendantRow& row = Ascendant_Table[i];
    StringGrid1->setItem(i - 1, 0, new QTableWidgetItem(U(row.DateText)));
    StringGrid1->setItem(i - 1, 1, new QTableWidgetItem(U(row.AscText)));
    StringGrid1->setItem(i - 1, 2, new QTableWidgetItem(U(row.AspectText)));
  }
}

void TZ_SolarForm::BitBtn4Click() {
  if (!Return_Computed) return;
  TMainvar7& v = Mainvar7();
  Notebook1->setCurrentIndex(Page_Karta);
  Read_Settings(v.Settings_File, v.Settings);
  Draw_Wheel();
}

void TZ_SolarForm::Mark_Aspect_Mode() {
  for (QPushButton* b : {BitBtn32, BitBtn33}) {
    QPalette p = b->palette();
    const bool on = (b == BitBtn32) == Wheel_Aspects_Return;
    p.setColor(QPalette::ButtonText, on ? Qt::red : Qt::black);
    b->setPalette(p);
  }
}

void TZ_SolarForm::BitBtn32Click() {
  Wheel_Aspects_Return = true;
  Wheel_Aspects_Cross = false;
  Mark_Aspect_Mode();
  Draw_Wheel();
}

void TZ_SolarForm::BitBtn33Click() {
  Wheel_Aspects_Return = false;
  Wheel_Aspects_Cross = true;
  Mark_Aspect_Mode();
  Draw_Wheel();
}

void TZ_SolarForm::BitBtn3Click() { Notebook1->setCurrentIndex(Page_Aspects); }
void TZ_SolarForm::BitBtn12Click() { Notebook1->setCurrentIndex(Page_Ephemeris); }

void TZ_SolarForm::BitBtn11Click() {
  TSetRazizForm dialog(this);
  dialog.exec();
  const int system = std::clamp(Mainvar7().Settings.House_System, 0, kHouseSystemCount - 1);
  Status_Panels[2]->setText((QStringLiteral("Дома: ") + U(House_System_Names[system])).left(28));
}

void TZ_SolarForm::Draw_Wheel() {
  TMainvar7& v = Mainvar7();
  Image1->Fit_Bitmap();
  QImage& bitmap = Image1->Bitmap();
  {
    TCanvas canvas(bitmap);
    Draw_Return_Wheel(canvas, bitmap.width(), bitmap.height(), v.Points_1, v.Points_2, v.Cusps_1,
                      v.Cusps_2, Wheel_Aspects_Return, Wheel_Aspects_Cross, v.Aspects_1, v.Aspects_3,
                      Wheel_Glyph_Size, Return_Computed, v.Settings);
  }
  Image1->update();
}
