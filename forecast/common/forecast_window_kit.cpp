/*
 * Builds the common parts of the forecast windows and reads their input. The frame, the pages, the
 * tabs and the grids are laid out here, and typed whole numbers and dates are checked against
 * their ranges. Errors are shown in an error box, and the failing field gets the focus. The status
 * panels and the house-system label read the shared settings record. Choose_Forecast_Place runs
 * the caller's place chooser on a copy of the record and moves the natal chart only when both the
 * choice and the move succeed.
 */
#include "forecast_window_kit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "chart_window_frame.h"
#include "draw_grid.h"
#include "mainvar7.h"
#include "message_box.h"
#include "natal_moment.h"
#include "natal_place.h"
#include "panel_widgets.h"
#include "settings_dialog.h"
#include "window_size.h"

QStackedWidget* Build_Forecast_Frame(QMainWindow* window, QWidget* panel, int panel_width,
                                     const TChartFrameStyle& style) {
  Size_By_Screen(window);
  Apply_Chart_Frame(*window, style);
  QFont font(QStringLiteral("Arial"));
  // The font size is set in pixels, so the text size does not follow the screen's point scaling.
  font.setPixelSize(13);
  window->setFont(font);
  QStackedWidget* notebook = Install_Notebook_And_Panel(window, panel, panel_width);
  return notebook;
}

QPushButton* Coloured_Panel_Button(const QString& caption, QWidget* parent, Qt::GlobalColor colour) {
  QPushButton* b = Panel_Button(caption, parent);
  Colour_Button_Text(b, colour);
  return b;
}

QWidget* Ephemeris_Page(QWidget* parent, TDrawGrid*& ephemeris, TDrawGrid*& stars, QWidget* bottom,
                        const QString& strip_text) {
  auto* page = new QWidget(parent);
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(2, 2, 2, 2);
  ephemeris = new TDrawGrid(page);
  // The stretch factors 3 and 2 give the ephemeris three fifths of the spare height and the stars
  // two fifths.
  v->addWidget(ephemeris, 3);
  auto* strip = new QLabel(strip_text, page);
  strip->setAlignment(Qt::AlignCenter);
  v->addWidget(strip);
  stars = new TDrawGrid(page);
  v->addWidget(stars, 2);
  if (bottom) v->addWidget(bottom);
  return page;
}

QTabWidget* Add_Wheel_Tabs(QStackedWidget* notebook, const QStringList& tabs, TImagePage** images,
                           std::function<void(int tab)> draw, const std::vector<QSize>& corners) {
  auto* wheels = new QTabWidget(notebook);
  // images must have room for one pointer per caption.
  for (int i = 0; i < tabs.size(); ++i) {
    images[i] = new TImagePage(wheels);
    images[i]->Keep_Wheel_Whole(corners);
    wheels->addTab(images[i], tabs[i]);
    // i is captured by value, so each page redraws only its own tab. Using wheels as the context
    // object drops the connection when the tab widget is destroyed.
    QObject::connect(images[i], &TImagePage::Resized, wheels, [draw, i] { draw(i); });
  }
  notebook->addWidget(wheels);
  return wheels;
}

QWidget* Button_Row(QWidget* parent, std::initializer_list<QPushButton*> buttons) {
  auto* row = new QWidget(parent);
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  // The leading stretch pushes the buttons to the right end. Each button is reparented into the
  // row.
  h->addStretch(1);
  for (QPushButton* b : buttons) {
    b->setParent(row);
    h->addWidget(b);
  }
  return row;
}

TDrawGrid* Add_Grid_Tab(QTabWidget* tabs, const QString& tab, const QString& strip) {
  TDrawGrid* grid = nullptr;
  tabs->addTab(Caption_Grid_Page(grid, strip, tabs), tab);
  return grid;
}

void Setup_Header_Grid(TDrawGrid* grid, const TGridGeometry& geometry, std::function<TCellContent(int, int)> cell) {
  Setup_Cell_Grid(grid, geometry, std::move(cell));
  grid->Set_Fixed_Color(kHeaderColor);
}

bool Read_Int_Fields(const std::vector<TIntField>& fields, const QString& stopped, std::vector<int>& values) {
  // values is refilled with zeros first. After a failure it holds the fields read so far, followed
  // by zeros.
  values.assign(fields.size(), 0);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TIntField& f = fields[i];
    int value = 0;
    if (!f.edit->Read_Int(value)) {
      Show_Error(QStringLiteral(" Поле \"%1\": \"%2\" не является целым числом. %3 ").arg(f.name, f.edit->Text(), stopped));
      f.edit->setFocus();
      return false;
    }
    // Reading stops at the first bad field, so only that field is reported. For example, Месяц =
    // 13 against 1..12 gives the out-of-range box and focuses that field.
    if (value < f.min || value > f.max) {
      Show_Error(QStringLiteral(" Поле \"%1\": %2 вне пределов %3..%4. %5 ")
                     .arg(f.name, QString::number(value), QString::number(f.min), QString::number(f.max), stopped));
      f.edit->setFocus();
      return false;
    }
    values[i] = value;
  }
  return true;
}

bool Read_Date_Fields(const std::array<TSpinEdit*, 3>& fields, int first_year, int last_year, const QString& stopped,
                      TCalendarMoment& date) {
  // The day range alone allows 31 in any month. Valid_Moment below rejects dates such as
  // 31.4.2020, and the day field then gets the focus.
  const std::vector<TIntField> named = {{fields[0], QStringLiteral("День"), 1, 31},
                                        {fields[1], QStringLiteral("Месяц"), 1, 12},
                                        {fields[2], QStringLiteral("Год"), first_year, last_year}};
  std::vector<int> values;
  if (!Read_Int_Fields(named, stopped, values)) return false;
  const TCalendarMoment read{values[0], values[1], values[2], 0, 0, 0};
  if (!Valid_Moment(read)) {
    Show_Error(QStringLiteral(" Дата не существует: %1. %2 ").arg(QString::fromStdString(Moment_Date_Text(read)), stopped));
    fields[0]->setFocus();
    return false;
  }
  // date is written only on success. A failure leaves it as it was.
  date = read;
  return true;
}

// For example, parts "abcdef" and "ghij" with limits {4, 6} give "abcd", then "abcdghij" cut to
// "abcdgh". Parts after the last limit are added uncut.
QString Running_Caption(std::initializer_list<QString> parts, std::initializer_list<int> limits) {
  QString caption;
  auto limit = limits.begin();
  for (const QString& part : parts) {
    caption += part;
    if (limit != limits.end()) caption.truncate(*limit++);
  }
  return caption;
}

QString House_System_Label(int system, int length) {
  // A system number out of range is clamped to the first or last name rather than indexing past
  // the table.
  const std::string_view name = House_System_Names[static_cast<std::size_t>(std::clamp(system, 0, kHouseSystemCount - 1))];
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).left(length);
}

void Fill_Status_Panels(const std::array<QLabel*, 4>& panels, const TMainvar7& v) {
  const auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); };
  // Only the first three panels are filled. The fourth is left as it stands.
  panels[0]->setText(QStringLiteral("  Имя:  ") + text(v.Person_1.PersonName).trimmed());
  panels[1]->setText(QStringLiteral(" Архив:  ") + text(v.Archive_Name));
  panels[2]->setText(QStringLiteral(" Дома:  ") + House_System_Label(v.Settings.House_System, 30));
}

void Run_Settings_Dialog(QWidget* parent, QLabel* house_panel) {
  TSetRazizForm dialog(parent);
  dialog.exec();
  // The panel is refreshed after the dialog closes however it was closed, from the settings as
  // they stand then.
  house_panel->setText(QStringLiteral("Дома: ") + House_System_Label(Mainvar7().Settings.House_System, 28));
}

bool Choose_Forecast_Place(const std::function<bool(TInData&)>& choose) {
  TMainvar7& v = Mainvar7();
  // The chooser edits a copy of Person_3, so a cancelled choice changes nothing. An empty chooser
  // counts as a cancel.
  TInData record = v.Person_3;
  if (!choose || !choose(record)) return false;
  std::string error;
  if (!Move_Natal_Chart(v, record, error)) {
    Show_Error(QStringLiteral(" %1 Место не изменено. ").arg(QString::fromStdString(error)));
    return false;
  }
  return true;
}
