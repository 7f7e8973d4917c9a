#include "cycle_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "glyph_font.h"
#include "panel_widgets.h"
#include "return_search.h"

TReturnWindowConfig Cycle_Window_Config() {
  TReturnWindowConfig c = Return_Window_Config({QStringLiteral("обращения"), QStringLiteral("О"),
                                                QStringLiteral("Обращ"), QStringLiteral("Обращ")});
  c.star_caption = QStringLiteral("Соединения планет и точек гороскопа обращения со звездами");
  c.aspect_return_caption = QStringLiteral("Аспекты");
  c.aspect_return_hint = QStringLiteral("Аспекты обращения");
  c.aspect_cross_caption = QStringLiteral("Взаим. аспекты");
  c.aspect_cross_hint = QStringLiteral("Аспекты обращения и радикса");
  c.chart_print_hint = QStringLiteral("Печать карты обращения");
  c.disable_until_found = true;
  c.aspect_modes_always = true;
  c.cancelled_place_stops = true;
  c.season_after_place = true;
  c.midpoint_orb_from_settings = true;
  c.caption_after_return = false;
  // The settings stay as the window holds them (the midpoint orb changed
  // by its arrows included) until they are written.
  c.karta_rereads_settings = false;
  return c;
}

TCycleWindow::TCycleWindow(const TReturnWindowConfig& config, QWidget* parent) : TReturnWindow(config, parent) {
  // Page 0: the graph tabs and the wheel with its buttons under it.
  TabbedNotebook1 = new QTabWidget(Notebook1);
  Notebook1->removeWidget(Image1);
  Wheel_Tab = new QWidget(TabbedNotebook1);
  auto* v = new QVBoxLayout(Wheel_Tab);
  v->setContentsMargins(0, 0, 0, 0);
  Image1->setParent(Wheel_Tab);
  v->addWidget(Image1, 1);
  Image1->show();  // a widget given a new parent is hidden
  auto* bar = new QWidget(Wheel_Tab);
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(4, 2, 4, 2);
  for (QPushButton* b : {Aspect_Return, Aspect_Cross, Print_Chart}) {
    b->setParent(bar);
    h->addWidget(b);
  }
  auto* help = new QPushButton(QStringLiteral(" Помощь"), bar);
  help->setAutoDefault(false);
  connect(help, &QPushButton::clicked, this, [] { Show_Help_Topic(670); });
  Page_Help.emplace_back(help, 670);
  h->addWidget(help);
  h->addStretch(1);
  v->addWidget(bar);
  TabbedNotebook1->addTab(Wheel_Tab, QStringLiteral("Карта"));
  // The captions of these windows' own buttons.
  Print_Chart->setText(QStringLiteral("  Печать"));
  Aspect_Print[2]->setText(QStringLiteral("  Печать "));
  // Help of the lots, lot formulas and house strength tabs (the return
  // window makes the page help buttons in page order: four aspect tabs,
  // ephemeris, midpoints, then these three).
  for (std::size_t i = 6; i < 9 && i < Page_Help.size(); ++i) Page_Help[i].first->setText(QStringLiteral("Помощь"));
  Notebook1->insertWidget(Page_Karta, TabbedNotebook1);
  Notebook1->setCurrentIndex(Page_Karta);
}

void TCycleWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  Form_Activate();
}

void TCycleWindow::Form_Activate() {
  if (cycle_activated_) return;
  cycle_activated_ = true;
  TReturnWindow::Form_Activate();
  Cycle_Planet = 0;
  Chart_Planet = 0;
  Chart_Aspect = 0;
  Cycle_Activate();
}

void TCycleWindow::Add_Graph_Tab(QWidget* page, const QString& caption) {
  TabbedNotebook1->insertTab(TabbedNotebook1->indexOf(Wheel_Tab), page, caption);
}

void TCycleWindow::Show_Wheel_Page() {
  Notebook1->setCurrentIndex(Page_Karta);
  TabbedNotebook1->setCurrentWidget(Wheel_Tab);
}

bool TCycleWindow::Take_Moment(double x, int planet, int aspect) {
  moment_ = x;
  moment_planet_ = planet;
  moment_aspect_ = aspect;
  moment_shown_ = false;
  Search_Return();
  moment_planet_ = 0;
  return moment_shown_;
}

bool TCycleWindow::Find_Return(double& x, bool& summer) {
  x = moment_;
  summer = false;
  return moment_planet_ != 0;
}

void TCycleWindow::Return_Shown() {
  Chart_Planet = moment_planet_;
  Chart_Aspect = moment_aspect_;
  moment_shown_ = true;
}
