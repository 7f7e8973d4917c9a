#include "chart_window_frame.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "draw_grid.h"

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
  auto* scroll = new QScrollArea(central);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  scroll->setFixedWidth(panel_width);
  scroll->setWidget(panel);
  row->addWidget(scroll);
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
