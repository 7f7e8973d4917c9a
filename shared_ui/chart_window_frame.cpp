#include "chart_window_frame.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "draw_grid.h"
#include "panel_widgets.h"
#include "printer.h"

QPushButton* Panel_Button(const QString& caption, QWidget* parent, const QString& hint) {
  auto* b = new QPushButton(caption, parent);
  b->setAutoDefault(false);
  if (!hint.isEmpty()) b->setToolTip(hint);
  return b;
}

void Colour_Button_Text(QPushButton* button, Qt::GlobalColor colour) {
  // A disabled button keeps the grey caption of the style, so that it does
  // not look pressable.
  QPalette p = button->palette();
  p.setColor(QPalette::Active, QPalette::ButtonText, colour);
  p.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
  button->setPalette(p);
}

void Bold_Caption(QWidget* widget, std::optional<QColor> colour) {
  // Every colour of the application's palette set on the widget, so that
  // none is taken from the panel.
  const QPalette application = QGuiApplication::palette();
  QPalette p;
  for (int g = 0; g < QPalette::NColorGroups; ++g)
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto group = static_cast<QPalette::ColorGroup>(g);
      const auto role = static_cast<QPalette::ColorRole>(r);
      p.setBrush(group, role, application.brush(group, role));
    }
  if (colour) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(group, role, *colour);
  }
  widget->setPalette(p);
  QFont f = widget->font();
  f.setBold(true);
  widget->setFont(f);
}

void Strip_Caption(QLabel* label) {
  Bold_Caption(label);
  QPalette p = label->palette();
  p.setColor(QPalette::Window, QColor(0xd3, 0xe9, 0xd9));
  label->setPalette(p);
  label->setAutoFillBackground(true);
  label->setContentsMargins(2, 2, 2, 2);
}

QWidget* Caption_Grid_Page(TDrawGrid*& grid, const QString& caption, QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(2, 2, 2, 2);
  if (!caption.isEmpty()) {
    auto* label = new QLabel(caption, page);
    label->setAlignment(Qt::AlignCenter);
    v->addWidget(label);
  }
  grid = new TDrawGrid(page);
  v->addWidget(grid, 1);
  return page;
}

QStackedWidget* Install_Notebook_And_Panel(QMainWindow* window, QWidget* panel, int panel_width) {
  auto* central = new QWidget(window);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* notebook = new QStackedWidget(central);
  row->addWidget(notebook, 1);
  row->addWidget(new TPanelScrollArea(panel, panel_width, central));
  window->setCentralWidget(central);
  return notebook;
}

QHBoxLayout* Shift_Arrows(QWidget* parent, const QString& label, QPushButton*& back, QPushButton*& forward) {
  auto* arrows = new QHBoxLayout;
  back = Panel_Button(QStringLiteral("◄"), parent, QStringLiteral("Уменьшение времени"));
  forward = Panel_Button(QStringLiteral("►"), parent, QStringLiteral("Увеличение времени"));
  for (QPushButton* b : {back, forward}) b->setFixedWidth(40);
  auto* text = new QLabel(label, parent);
  text->setAlignment(Qt::AlignCenter);
  arrows->addWidget(back);
  arrows->addWidget(text, 1);
  arrows->addWidget(forward);
  return arrows;
}

QGroupBox* Step_Group(QWidget* parent, const QString& title, const QStringList& steps, const QString& label,
                      QButtonGroup*& group, QPushButton*& back, QPushButton*& forward) {
  auto* box = new QGroupBox(title, parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setSpacing(0);
  group = new QButtonGroup(box);
  for (int i = 0; i < steps.size(); ++i) {
    auto* r = new QRadioButton(steps[i], box);
    group->addButton(r, i);
    grid->addWidget(r, i % 3, i / 3);
  }
  if (!steps.isEmpty()) group->button(0)->setChecked(true);
  grid->addLayout(Shift_Arrows(box, label, back, forward), 3, 0, 1, 2);
  return box;
}

void Add_Panel_Foot(QVBoxLayout* layout, QWidget* panel,
                    std::initializer_list<std::pair<QPushButton**, QString>> pages, QPushButton*& settings,
                    QPushButton*& help, QPushButton*& exit) {
  for (const auto& [button, caption] : pages) {
    *button = Panel_Button(caption, panel);
    layout->addWidget(*button);
  }
  layout->addStretch(1);
  settings = Panel_Button(QStringLiteral("Настройка"), panel);
  Colour_Button_Text(settings, Qt::blue);
  help = Panel_Button(QStringLiteral(" Помощь"), panel);
  exit = Panel_Button(QStringLiteral("  Выход"), panel);
  for (QPushButton* b : {settings, help, exit}) layout->addWidget(b);
}

void Apply_Chart_Frame(QMainWindow& window, const TChartFrameStyle& style) {
  if (style.colour) Set_Background(&window, To_QColor(*style.colour));
  if (!style.close_box) window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Show_Status_Notice(QLabel* panel, const QString& text, const QString& whole) {
  panel->setText(text);
  panel->setToolTip(text.isEmpty() ? QString() : whole.isEmpty() ? text : whole);
}

std::array<QLabel*, 4> Add_Status_Panels(QMainWindow& window) {
  std::array<QLabel*, 4> panels{};
  for (std::size_t i = 0; i < panels.size(); ++i) {
    panels[i] = i < kStatusPanelWidths.size() ? new QLabel(&window) : new TElidedPanel(&window);
    panels[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panels[i]->setFrameShape(QFrame::Panel);
    panels[i]->setFrameShadow(QFrame::Sunken);
    if (i < kStatusPanelWidths.size()) panels[i]->setFixedWidth(kStatusPanelWidths[i]);
    window.statusBar()->addWidget(panels[i], i == 3 ? 1 : 0);
  }
  // The printer tells where a page went while the panel lives; a later
  // window's panels take over.
  const QPointer<QLabel> last = panels[3];
  Set_Print_Status_Notifier([last](const QString& text) {
    if (!last) return;
    // The whole path in the tooltip, however narrow the panel.
    Show_Status_Notice(last, QStringLiteral(" ") + text, text);
  });
  return panels;
}

void Add_Field_Row(QGridLayout* grid, int row, const QString& caption, std::initializer_list<QWidget*> fields) {
  QWidget* owner = grid->parentWidget();
  auto* label = new QLabel(caption, owner);
  grid->addWidget(label, row, 0, 1, static_cast<int>(fields.size()));
  int column = 0;
  for (QWidget* field : fields) grid->addWidget(field, row + 1, column++);
}
