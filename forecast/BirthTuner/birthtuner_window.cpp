/*
 * Builds and runs the window that tunes a birth time by primary directions. A side panel holds
 * birth date and time fields and event date fields. A stacked notebook holds a direction wheel, an
 * ephemeris and star page, and two tabbed grids of cross aspects between direction and radix
 * points. The grids paint through callbacks that read the shared Mainvar7 state on every paint, so
 * they show whatever the last computation or start left there. FormActivate runs once on the first
 * show to start the session. After that the compute, chart and step buttons read and check the
 * fields, call Direct, redraw the grids and return to the view kept in Current_View. computed_
 * decides the wheel picture, the caption form and glyph picking.
 */
#include "birthtuner_window.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chart.h"
#include "chart_houses.h"
#include "dialog_frame.h"
#include "draw_grid.h"
#include "forecast_grids.h"
#include "forecast_moment.h"
#include "chart_window_frame.h"
#include "forecast_window_kit.h"
#include "glyph_font.h"
#include "message_box.h"
#include "natal_grids.h"
#include "natal_moment.h"
#include "program_start.h"
#include "settings_file.h"
#include "window_size.h"

// Only the left button counts; the press position is in the widget's own coordinates, which are
// those of its bitmap for Glyph_At.
void TWheelImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Pressed(event->position().toPoint());
}

void TWheelImage::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Released();
}

namespace {

// Takes the length from the view, so the text needs no terminating NUL.
QString U(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Parallel tables for the six birth fields in Birth order: day, month, year, hour, minute, second.
// Both the spin edits and Read_Fields use them, so an index change must be made in all three
// tables.
const char* const kBirthNames[6] = {"День рождения", "Месяц рождения", "Год рождения", "Час", "Мин", "Сек"};
constexpr int kBirthMin[6] = {1, 1, -3000, 0, 0, 0};
// Minute and second go up to 60 on purpose: Valid_Day does not look at the time, and Date_To_Day
// carries the surplus into the next unit.
constexpr int kBirthMax[6] = {31, 12, 3000, 23, 60, 60};
const char* const kEventNames[3] = {"День события", "Месяц события", "Год события"};
// Event years are bounded to 1600..2200; the initial event year is clamped to the same range.
constexpr int kEventMin[3] = {1, 1, 1600};
constexpr int kEventMax[3] = {31, 12, 2200};

// Day, month and year name a day of the calendar (the time is not looked at:
// 60 seconds may be typed and count on into the next minute).
bool Valid_Day(const TCalendarMoment& m) { return Valid_Moment(TCalendarMoment{m.Day, m.Month, m.Year, 0, 0, 0}); }

}  // namespace

// Only the widgets are built here; the session start and chart reading wait for the first show in
// FormActivate.
TZ_BirthTuner_Form::TZ_BirthTuner_Form(QWidget* parent) : QMainWindow(parent) { Build(); }

QWidget* TZ_BirthTuner_Form::Build_Panel() {
  auto* panel = new QWidget;
  auto* v = new QVBoxLayout(panel);
  v->setContentsMargins(4, 4, 4, 4);
  v->setSpacing(4);

  // Three fields under one caption as the window writes it.
  const auto fields = [](QGroupBox* box, const QString& caption, std::size_t first, TSpinEdit** edits,
                         const int* mins, const int* maxs, const int* values, int row0, QGridLayout* grid) {
    // Creates the three edits in edits[first..first+2] with their own limits and initial values,
    // then lays them out in one row under the caption.
    for (std::size_t i = 0; i < 3; ++i) edits[first + i] = new TSpinEdit(mins[i], maxs[i], values[i], box);
    Add_Field_Row(grid, row0, caption, {edits[first], edits[first + 1], edits[first + 2]});
  };
  auto* natal = new QGroupBox(QStringLiteral("РАДИКС"), panel);
  auto* ng = new QGridLayout(natal);
  ng->setContentsMargins(4, 4, 4, 4);
  ng->setSpacing(2);
  const QString date_caption = QStringLiteral("День  Месяц    Год");
  // Placeholders only: FormActivate writes the person's local moment over all six birth fields.
  const int zero[3] = {1, 1, 2000};
  fields(natal, date_caption, 0, Birth.data(), kBirthMin, kBirthMax, zero, 0, ng);
  const int midnight[3] = {0, 0, 0};
  fields(natal, QStringLiteral(" Час       Мин      Сек"), 3, Birth.data(), kBirthMin + 3, kBirthMax + 3, midnight, 2,
         ng);
  // BitBtn19 steps back and BitBtn18 steps forward by ten seconds (see the connections in Build
  // and Step).
  QHBoxLayout* arrows = Shift_Arrows(natal, QStringLiteral("Сдвиг\nпо 10 сек."), BitBtn19, BitBtn18);
  ng->addLayout(arrows, 4, 0, 1, 3);
  BitBtn5 = Coloured_Panel_Button(QStringLiteral("Рассчитать !"), natal, Qt::red);
  ng->addWidget(BitBtn5, 5, 0, 1, 3);
  v->addWidget(natal);

  auto* event = new QGroupBox(QStringLiteral("Выбор времени"), panel);
  auto* eg = new QGridLayout(event);
  eg->setContentsMargins(4, 4, 4, 4);
  eg->setSpacing(2);
  const QDate today = QDate::currentDate();
  // Today's year is clamped so the initial value lies inside the event field's limits.
  const int now[3] = {today.day(), today.month(), std::clamp(today.year(), 1600, 2200)};
  fields(event, date_caption, 0, Event.data(), kEventMin, kEventMax, now, 0, eg);
  v->addWidget(event);

  // Beside the three view buttons the foot gets BitBtn29 for settings, BitBtn2 for help and
  // BitBtn3 to close.
  Add_Panel_Foot(v, panel,
                 {{&BitBtn7, QStringLiteral("Карта")},
                  {&BitBtn9, QStringLiteral("Аспекты")},
                  {&BitBtn8, QStringLiteral("Эфемериды")}},
                 BitBtn29, BitBtn2, BitBtn3);
  return panel;
}

void TZ_BirthTuner_Form::Build() {
  setWindowTitle(QStringLiteral("   Дирекции для ректификации"));
  // Pages are added in the order wheel, ephemeris, aspects. Their indexes must stay equal to
  // Page_Wheel, Page_Ephemeris and Page_Aspects, which Show_View and the buttons use.
  Notebook1 = Build_Forecast_Frame(this, Build_Panel(), 190, TChartFrameStyle{kMoneyGreen, true});

  // Page 0: the wheel.
  Image1 = new TWheelImage(Notebook1);
  Image1->Keep_Wheel_Whole({QSize(160, 72)});  // the legend in the top left corner
  Notebook1->addWidget(Image1);
  // Every resize of the wheel page redraws the wheel and, with it, Glyph_Centres.
  connect(Image1, &TImagePage::Resized, this, &TZ_BirthTuner_Form::Draw_Wheel);
  connect(Image1, &TWheelImage::Pressed, this, &TZ_BirthTuner_Form::Image1MouseDown);
  connect(Image1, &TWheelImage::Released, this, &TZ_BirthTuner_Form::Image1MouseUp);

  // Page 1: the ephemeris and the stars.
  Notebook1->addWidget(Ephemeris_Page(Notebook1, DrawGrid2, DrawGrid5));

  // Page 2: the cross aspects.
  TabbedNotebook2 = new QTabWidget(Notebook1);
  const QString tabs[2] = {QStringLiteral("Аспекты дирекции/радикс"), QStringLiteral("Аспекты дирекции/радикс - цифры")};
  const QString captions[2] = {QStringLiteral("По горизонтали  - планеты радикса,  по вертикали - дирекций"),
                               QStringLiteral("По горизонтали - планеты радикса, по вертикали - дирекций")};
  DrawGrid4 = Add_Grid_Tab(TabbedNotebook2, tabs[0], captions[0]);
  DrawGrid10 = Add_Grid_Tab(TabbedNotebook2, tabs[1], captions[1]);
  Notebook1->addWidget(TabbedNotebook2);

  // Rebuilt on every call from the current Mainvar7 and computed_. computed_ is read through this
  // at paint time, not copied when Build runs, so the grids follow later computations.
  const auto charts = [this] {
    const TMainvar7& v = Mainvar7();
    return TForecastGridCharts{v.Points_1,     v.Points_2,           v.Aspects_1, v.Aspects_3,
                               v.Return_Houses, v.Return_Natal_Houses, computed_};
  };
  const auto setup = Setup_Header_Grid;
  // The ephemeris shows the chart read at start in both halves until the
  // first computation.
  const TForecastEphemerisStyle ephemeris = Direction_Ephemeris_Style();
  setup(DrawGrid2, Forecast_Ephemeris_Geometry(ephemeris), [this, charts, ephemeris](int c, int r) {
    TForecastGridCharts ch = charts();
    // Unlike the cross grids, which stay empty until computed_ is set, the ephemeris is ready as
    // soon as a person was read.
    ch.ready = person_ready_;
    return Forecast_Ephemeris_Cell(ephemeris, c, r, ch);
  });
  // Two header rows stay fixed while the ephemeris scrolls.
  DrawGrid2->Set_Fixed_Rows(2);
  setup(DrawGrid5, Natal_Grid_Geometry(TNatalGrid::Stars), [this](int c, int r) {
    TNatalGridState s;
    s.chart_ready = person_ready_;
    s.star_head_colour = kHeaderColor;
    return Natal_Cell(TNatalGrid::Stars, c, r, Mainvar7(), s);
  });
  const TForecastSquareStyles squares = Direction_Square_Styles();
  setup(DrawGrid4, Square_Grid_Geometry(squares.cross_glyphs),
        [charts, squares](int c, int r) { return Cross_Glyph_Cell(squares, c, r, charts()); });
  setup(DrawGrid10, Square_Grid_Geometry(squares.cross_distances),
        [charts, squares](int c, int r) { return Cross_Number_Cell(squares, c, r, charts()); });

  // Panel 2 is refreshed by the settings dialog and panel 3 carries step and computation notices.
  Status_Panels = Add_Status_Panels(*this);

  connect(BitBtn5, &QPushButton::clicked, this, &TZ_BirthTuner_Form::BitBtn5Click);
  connect(BitBtn7, &QPushButton::clicked, this, &TZ_BirthTuner_Form::BitBtn7Click);
  connect(BitBtn8, &QPushButton::clicked, this, &TZ_BirthTuner_Form::BitBtn8Click);
  connect(BitBtn9, &QPushButton::clicked, this, &TZ_BirthTuner_Form::BitBtn9Click);
  connect(BitBtn18, &QPushButton::clicked, this, &TZ_BirthTuner_Form::BitBtn18Click);
  connect(BitBtn19, &QPushButton::clicked, this, &TZ_BirthTuner_Form::BitBtn19Click);
  connect(BitBtn29, &QPushButton::clicked, this, &TZ_BirthTuner_Form::BitBtn29Click);
  connect(BitBtn2, &QPushButton::clicked, this, [] { Show_Help_Topic(530); });
  connect(BitBtn3, &QPushButton::clicked, this, &QWidget::close);
  // Keeps Current_View in step with a tab the user picks; Show_View blocks this signal when it
  // sets the tab itself.
  connect(TabbedNotebook2, &QTabWidget::currentChanged, this, &TZ_BirthTuner_Form::TabbedNotebook2Click);
}

// Runs on every show; the activated_ flag in FormActivate limits the work to the first one.
void TZ_BirthTuner_Form::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FormActivate();
}

void TZ_BirthTuner_Form::Set_Caption() {
  const TInData& n = Mainvar7().Person_2;
  // Before the first computation the caption uses the person's date and time texts; afterwards it
  // uses the numeric local fields.
  if (!computed_) {
    setWindowTitle(Running_Caption({QStringLiteral("   "), U(n.PersonName), QStringLiteral("  "), U(n.DateText),
                                    QStringLiteral("  "), U(n.TimeText),
                                    QStringLiteral("    Первичные дирекции  ") + U(n.PlaceName)},
                                   {3, 38, 40, 50, 52, 60, 109}));
    return;
  }
  const QString date = QStringLiteral("%1.%2.%3").arg(n.LocalDay).arg(n.LocalMonth).arg(n.LocalYear);
  const QString time = QStringLiteral("%1:%2:%3").arg(n.LocalHour).arg(n.LocalMinute).arg(n.LocalSecond);
  setWindowTitle(Running_Caption({QStringLiteral("   ") + U(n.PersonName), QStringLiteral("  "),
                                  date + QStringLiteral("   ") + time + QStringLiteral("    Первичные дирекции  ") +
                                      U(n.PlaceName)},
                                 {38, 40, 200}));
}

// The order matters: settings must be read before Compute_Chart, which takes the house system and
// other options from them. Chart 1 is copied to chart 3 before the person_ready_ test, so that
// copy happens even without a person.
void TZ_BirthTuner_Form::FormActivate() {
  if (activated_) return;
  activated_ = true;
  TMainvar7& v = Mainvar7();
  person_ready_ = Start_Program_Session(v);
  v.Settings_File = v.Sys_Dir + "Set_Rect.dat";
  Read_Settings(v.Settings_File, v.Settings);
  Fill_Status_Panels(Status_Panels, v);
  Copy_Chart(v.Charts[1], v.Charts[3], v.Person_1, v.Person_3);
  Wheel_Glyph_Size = 15;
  if (person_ready_) {
    Compute_Chart(v.Person_1, v.Settings.House_System, v.Settings, v.Charts[1]);
    Houses_Of_Points(v.Points_1, v.Cusps_1, v.Return_Houses);
    // Chart 2 starts as a copy of chart 1, so Person_2, which fills the birth fields below, holds
    // the radix moment.
    Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_2);
    // Until the first computation both halves of the ephemeris show the
    // chart read at start, houses included.
    Houses_Of_Points(v.Points_1, v.Cusps_2, v.Return_Natal_Houses);
  }
  // No cross aspects before the first computation.
  v.Aspects_3 = TAspectMatrix{};
  // Together with the cleared Aspects_3 this leaves the wheel blank and the cross grids empty
  // until Direct succeeds.
  computed_ = false;
  Set_Caption();
  const TInData& n = v.Person_2;
  const int values[6] = {n.LocalDay, n.LocalMonth, n.LocalYear, n.LocalHour, n.LocalMinute, n.LocalSecond};
  for (std::size_t i = 0; i < 6; ++i) Birth[i]->Set_Text(QString::number(values[i]));
  // View codes: 1 wheel, 2 ephemeris, 3 and 4 the two aspect tabs.
  Current_View = 1;
  Notebook1->setCurrentIndex(Page_Wheel);
}

// Reads nine fields, six birth values then three event values, into values[0..8]. Read_Int_Fields
// gets the names and limits for its messages and the stopped text that ends each message. Then the
// birth date and the event date are checked, in that order, as real calendar days. On a failure
// the day field of the failing date gets the focus and the function returns false.
bool TZ_BirthTuner_Form::Read_Fields(TCalendarMoment& birth, TCalendarMoment& event, const QString& stopped) {
  std::vector<TIntField> fields;
  for (std::size_t i = 0; i < 6; ++i)
    fields.push_back({Birth[i], QString::fromUtf8(kBirthNames[i]), kBirthMin[i], kBirthMax[i]});
  for (std::size_t i = 0; i < 3; ++i)
    fields.push_back({Event[i], QString::fromUtf8(kEventNames[i]), kEventMin[i], kEventMax[i]});
  std::vector<int> values;
  if (!Read_Int_Fields(fields, stopped, values)) return false;
  birth = TCalendarMoment{values[0], values[1], values[2], values[3], values[4], values[5]};
  // The event is a date only; its time is midnight.
  event = TCalendarMoment{values[6], values[7], values[8], 0, 0, 0};
  for (const auto& [m, edit, what] : {std::tuple{birth, Birth[0], "рождения"}, std::tuple{event, Event[0], "события"}}) {
    if (Valid_Day(m)) continue;
    Show_Error(QStringLiteral(" Дата %1 не существует: %2.%3.%4. %5 ")
                   .arg(QString::fromUtf8(what))
                   .arg(m.Day, 2, 10, QChar(u'0'))
                   .arg(m.Month, 2, 10, QChar(u'0'))
                   .arg(m.Year, 4, 10, QChar(u'0'))
                   .arg(stopped));
    edit->setFocus();
    return false;
  }
  return true;
}

// Refuses with a warning while no person is loaded. A failed computation shows kEqualHousesRefused
// and leaves computed_ as it was. Callers redraw the grids and views whatever the result.
bool TZ_BirthTuner_Form::Direct(const TCalendarMoment& birth, const TCalendarMoment& event) {
  if (!person_ready_) {
    Show_Warning(QStringLiteral(" Нет данных клиента: дирекции не рассчитываются. Вернитесь в главную программу "
                                "и выберите клиента из архива. "));
    return false;
  }
  // A new moment is computed: the word about a refused step no longer holds.
  Show_Status_Notice(Status_Panels[3], QString());
  // The wait cursor is restored before any message box can appear.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool done = Compute_Directions(Mainvar7(), birth, event, Direction);
  QApplication::restoreOverrideCursor();
  if (!done) {
    Show_Error(U(kEqualHousesRefused), TMsgButton::Yes);
    return false;
  }
  // Only a successful computation switches the caption to the numeric form and enables the wheel
  // and picking.
  computed_ = true;
  Set_Caption();
  return true;
}

// Redrawing is enough, because each grid's callback reads the state afresh; the wheel is not among
// these and is drawn by Show_View.
void TZ_BirthTuner_Form::Refresh_Grids() {
  for (TDrawGrid* g : {DrawGrid2, DrawGrid5, DrawGrid4, DrawGrid10}) g->Redraw();
}

void TZ_BirthTuner_Form::Show_View() {
  switch (Current_View) {
    case 2:
      Notebook1->setCurrentIndex(Page_Ephemeris);
      break;
    case 3:
    case 4: {
      Notebook1->setCurrentIndex(Page_Aspects);
      // Blocks currentChanged so TabbedNotebook2Click does not run for this change made by the
      // code.
      const QSignalBlocker block(TabbedNotebook2);
      TabbedNotebook2->setCurrentIndex(Current_View - 3);
      break;
    }
    // Code 1 and any other value show the wheel, redrawn so it reflects the latest computation.
    default:
      Notebook1->setCurrentIndex(Page_Wheel);
      Draw_Wheel();
      break;
  }
}

// Computes and stays on the view in use.
void TZ_BirthTuner_Form::BitBtn5Click() {
  TCalendarMoment birth, event;
  if (!Read_Fields(birth, event, QStringLiteral("Дирекции не рассчитаны."))) return;
  Direct(birth, event);
  Refresh_Grids();
  Show_View();
}

// Computes and always goes to the wheel.
void TZ_BirthTuner_Form::BitBtn7Click() {
  TCalendarMoment birth, event;
  if (!Read_Fields(birth, event, QStringLiteral("Дирекции не рассчитаны."))) return;
  Direct(birth, event);
  Refresh_Grids();
  Current_View = 1;
  Show_View();
}

// Only switches page; nothing is read or computed.
void TZ_BirthTuner_Form::BitBtn8Click() {
  Current_View = 2;
  Notebook1->setCurrentIndex(Page_Ephemeris);
}

void TZ_BirthTuner_Form::BitBtn9Click() {
  Notebook1->setCurrentIndex(Page_Aspects);
  // Switching to tab 0 fires currentChanged when the tab changes, which also sets view 3.
  TabbedNotebook2->setCurrentIndex(0);
  Current_View = 3;
}

void TZ_BirthTuner_Form::TabbedNotebook2Click(int tab) { Current_View = tab == 0 ? 3 : 4; }

void TZ_BirthTuner_Form::BitBtn18Click() { Step(true); }
void TZ_BirthTuner_Form::BitBtn19Click() { Step(false); }

// Step_Ten_Seconds changes hour, minute and second in place and fails at the ends of the day.
void TZ_BirthTuner_Form::Step(bool forwards) {
  TCalendarMoment birth, event;
  if (!Read_Fields(birth, event, QStringLiteral("Время не изменено."))) return;
  if (!Step_Ten_Seconds(birth.Hour, birth.Minute, birth.Second, forwards)) {
    // The ends of the day: the date fields never change, and the fourth
    // status panel says why nothing moved, beside the name, archive and
    // house panels.
    QApplication::beep();
    Show_Status_Notice(Status_Panels[3], forwards ? kStepPastMidnightShort : kStepBeforeMidnightShort,
                       forwards ? kStepPastMidnight : kStepBeforeMidnight);
    return;
  }
  // The stepped time is written back before Direct, so the fields show the moment that was
  // computed.
  Birth[3]->Set_Text(QString::number(birth.Hour));
  Birth[4]->Set_Text(QString::number(birth.Minute));
  Birth[5]->Set_Text(QString::number(birth.Second));
  Direct(birth, event);
  Refresh_Grids();
  Show_View();
}

void TZ_BirthTuner_Form::BitBtn29Click() {
  Run_Settings_Dialog(this, Status_Panels[2]);
}

// Drawing fills Glyph_Centres, which Image1MouseDown uses to find a glyph, so picking always
// matches the last drawn wheel.
void TZ_BirthTuner_Form::Draw_Wheel() {
  const TMainvar7& v = Mainvar7();
  Image1->Fit_Bitmap();
  // Before the directions are computed the page stays white, with no picture.
  if (computed_) {
    QImage& bitmap = Image1->Bitmap();
    TCanvas canvas(bitmap);
    Draw_Direction_Wheel(canvas, bitmap.width(), bitmap.height(), v.Points_1, v.Points_2, computed_,
                         Direction.Life_Point, true, Direction.Arc_Text, Wheel_Glyph_Size, v.Aspects_3, v.Cusps_2,
                         v.Cusps_1, v.Settings, &Glyph_Centres);
  }
  Image1->update();
}

void TZ_BirthTuner_Form::Image1MouseDown(QPoint at) {
  if (!computed_) return;
  const TMainvar7& v = Mainvar7();
  int point = 0;
  double longitude = 0;
  // A press that hits no glyph changes nothing.
  if (!Glyph_At(Glyph_Centres, v.Points_2, v.Points_1, v.Settings, at.x(), at.y(), point, longitude)) return;
  {
    // The canvas is scoped so its drawing ends before update asks for a repaint.
    TCanvas canvas(Image1->Bitmap());
    Draw_Glyph_Box(canvas, point, longitude);
  }
  Image1->update();
}

// The box goes away with the wheel drawn again, legend and all.
void TZ_BirthTuner_Form::Image1MouseUp() {
  if (computed_) Draw_Wheel();
}
