#include "chart_window_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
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
  QPalette p = button->palette();
  p.setColor(QPalette::ButtonText, colour);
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
