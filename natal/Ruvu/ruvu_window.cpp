#include "ruvu_window.h"

#include "marriage_report.h"
#include "ruvu_interpreter.h"

TNatalWindowConfig Ruvu_Config() {
  TNatalWindowConfig c(QStringLiteral("Ruvu"), QStringLiteral("  Гороскоп брака     "), "Set_Ruvu.dat",
                       "TEXTS\\Ruvu.txt", QStringLiteral("ГОРОСКОП БРАКА"));
  c.help_topic = 370;
  c.year_min = 1600;
  c.year_max = 2200;
  c.design_values = {1, 1, 1600, 0, 0, 0};
  c.calc_is_default = false;
  c.has_legend = false;
  c.restore_hint = QStringLiteral("Восстановит исходный гороскоп");
  c.star_bar_caption = QStringLiteral("Соединения планет и точек гороскопа со звездами");
  c.minor_tabs = {QStringLiteral("Мидпойнты"), QStringLiteral("Жребии"), QStringLiteral("Формулы жребиев"),
                  QStringLiteral("Выраженность домов"), QStringLiteral("Информация")};
  c.lot_formula_label = QStringLiteral("2,7,8 - куспиды домов");
  c.plain_minor_buttons = true;
  c.calc_font = std::pair{QStringLiteral("Arial Cyr"), 10};  // the window's font after "Рассчитать..."
  c.lots_print_asks_cusp_page = false;
  c.info_row_height = 18;
  c.panel_width = 160;
  c.panel_font_pixels = 11;
  c.grid_text_raise = 2;
  c.settings_status_prefix = QStringLiteral("Дома: ");
  // The marriage report takes the houses from the chart points itself.
  c.houses_of_points = false;
  // A wedding outside 1600..2200 starts at the nearest year of the range;
  // "Восстановить" brings back the moment as read.
  c.start_moment_held_in_range = true;
  // The wheel waits for the first "Рассчитать...".
  c.restore_and_steps_show_wheel = false;
  return c;
}

TZ_RuvuForm::TZ_RuvuForm(QWidget* parent) : TNatalMainWindow(Ruvu_Config(), parent) {}

TRuvu2Form* TZ_RuvuForm::Interpreter_Menu() {
  if (!menu_) menu_ = new TRuvu2Form(this);
  return menu_;
}

bool TZ_RuvuForm::Write_Report() { return Marriage_Report(); }

void TZ_RuvuForm::Show_Interpreter() { Interpreter_Menu()->exec(); }
