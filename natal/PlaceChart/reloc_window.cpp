/*
 * Runs the relocation chart window on the common natal window. The configuration adds a place
 * button and a save button to the moment panel; charts are computed for the natal person
 * (Person_3) and the relocated one (Person_1). Choosing a place rewrites Person_1's zone, season
 * and local clock for the same UT moment, then recomputes and redraws. Saving files Person_1's
 * local date and time as a person line and starts a companion program; the report is refused while
 * Archive_Chosen is 0, as the constructor sets it. The place and season dialogs can be replaced by
 * choosers installed in function-local statics.
 */
#include "reloc_window.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "chart.h"
#include "chart_houses.h"
#include "message_box.h"
#include "natal_moment.h"
#include "person_line.h"
#include "place_form.h"
#include "process.h"
#include "reloc_interpreter.h"
#include "relocation_report.h"
#include "season_forms.h"
#include "shown_moment.h"
#include "text_codec.h"

namespace {

// Empty until Set_Place_Chooser installs one; while empty, Choose_Place_Click opens the place
// dialog on its copy of the person.
TPlaceChooser& Place_Chooser() {
  static TPlaceChooser chooser;
  return chooser;
}
// Empty until Set_Season_Chooser installs one; while empty, the season dialog is shown instead.
TSeasonChooser& Season_Chooser() {
  static TSeasonChooser chooser;
  return chooser;
}

QString U(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void TZ_RelocForm::Set_Place_Chooser(TPlaceChooser chooser) { Place_Chooser() = std::move(chooser); }
void TZ_RelocForm::Set_Season_Chooser(TSeasonChooser chooser) { Season_Chooser() = std::move(chooser); }

TNatalWindowConfig Reloc_Config() {
  // Set_Relo.dat is also the settings file of the interpreter's switch window.
  TNatalWindowConfig c(QStringLiteral("PlaceChart"), QStringLiteral("  Натальный гороскоп     "), "Set_Relo.dat",
                       "Texts\\Reloc.txt", QStringLiteral("ГОРОСКОП РЕЛОКАЦИИ"));
  c.help_topic = 350;
  c.star_bar_caption = QStringLiteral("Соединения планет и точек гороскопа релокации со звездами");
  c.minor_tabs = {QStringLiteral("Мидпойнты"), QStringLiteral("Жребии"), QStringLiteral("Формулы жребиев"),
                  QStringLiteral("Выраженность домов"), QStringLiteral("Информация")};
  c.lot_formula_label = QStringLiteral("2,7,8 - куспиды домов");
  c.star_grid_height = 149;
  c.plain_minor_buttons = true;
  c.lots_print_asks_cusp_page = false;
  c.grid_text_raise = 2;
  c.settings_status_prefix = QStringLiteral("Дома: ");
  c.has_legend = false;
  // Called with the window being built; the static_cast requires that window to be a TZ_RelocForm,
  // as the constructor below is the one that passes this configuration.
  c.moment_panel = [](TNatalMainWindow& window, QWidget* panel, QVBoxLayout* layout) {
    auto& w = static_cast<TZ_RelocForm&>(window);
    w.Place_Button = new QPushButton(QStringLiteral("Выбрать место"), panel);
    w.Save_Button = new QPushButton(QStringLiteral("Сохранить"), panel);
    layout->addWidget(w.Place_Button);
    layout->addWidget(w.Save_Button);
    QObject::connect(w.Place_Button, &QPushButton::clicked, &w, &TZ_RelocForm::Choose_Place_Click);
    QObject::connect(w.Save_Button, &QPushButton::clicked, &w, &TZ_RelocForm::Save_Click);
  };
  return c;
}

TZ_RelocForm::TZ_RelocForm(QWidget* parent) : TNatalMainWindow(Reloc_Config(), parent) {
  // Zero makes Write_Report refuse until a place has been chosen.
  Mainvar7().Archive_Chosen = 0;
}

TReloc2Form* TZ_RelocForm::Interpreter_Menu() {
  // Built on first use and parented to the window, so later calls reuse the same menu and it is
  // deleted with the window.
  if (!menu_) menu_ = new TReloc2Form(this);
  return menu_;
}

void TZ_RelocForm::Compute_Chart_1() {
  // Both charts with the house system in force: the report compares houses
  // of the same system.
  TMainvar7& v = Mainvar7();
  Compute_Chart(v.Person_3, v.Settings.House_System, v.Settings, v.Charts[2]);
  Compute_Chart(v.Person_1, v.Settings.House_System, v.Settings, v.Charts[1]);
  // The house numbers are taken among Cusps_1 only after both charts are computed, and the chart
  // is marked ready last.
  Houses_Of_Points(v.Points_1, v.Cusps_1, v.House_Numbers);
  Set_Chart_Ready();
}

void TZ_RelocForm::Compute_Activation_Charts() {
  TMainvar7& v = Mainvar7();
  Copy_Chart(v.Charts[1], v.Charts[2], v.Person_1, v.Person_3);
  Compute_Chart_1();
  // Cleared on each activation after the charts are computed, so an earlier accepted place does
  // not count as accepted now.
  v.Place_Accepted = 0;
}

void TZ_RelocForm::Choose_Place_Click() {
  TMainvar7& v = Mainvar7();
  if (!Person_Ready()) {
    Show_Warning(QStringLiteral(" Нет данных клиента: гороскоп не рассчитывается. Вернитесь в главную программу "
                                "и выберите клиента из архива. "));
    return;
  }
  // The place window works on a copy: a cancelled choice leaves the place,
  // zone and season of the relocated chart as they were.
  TInData record = v.Person_1;
  const bool accepted = Place_Chooser() ? Place_Chooser()(record, this) : Choose_Place_On_Copy(record, this);
  // Archive_Chosen becomes 1 once the chooser has run, whatever its answer, which lets
  // Write_Report proceed; Place_Accepted holds the answer itself.
  v.Archive_Chosen = 1;
  v.Place_Accepted = accepted ? 1 : 0;
  if (!accepted) return;
  bool ok = false;
  const double zone = QString::fromStdString(record.ZoneText).trimmed().toDouble(&ok);
  // Zones from -13 to 14 hours are taken: "3" gives 3.0, while "15" or text that is no number is
  // refused with an error, leaving Person_1 as it was.
  if (!ok || zone < -13.0 || zone > 14.0) {
    Show_Error(QStringLiteral(" Поле \"Пояс\": \"%1\" не является часовым поясом. Место не принято. ")
                   .arg(U(record.ZoneText)));
    return;
  }
  record.ZoneHours = zone;
  bool summer = false;
  // An installed chooser answers directly; otherwise the modal season dialog sets Summer_Time,
  // which is read after it closes.
  if (Season_Chooser()) {
    summer = Season_Chooser()(this);
  } else {
    TZima_Leto_Form season(this, QStringLiteral("в это время в новом месте релокации "));
    season.exec();
    summer = v.Summer_Time == 1;
  }
  record.SeasonFlag = summer ? kSummerFlag : kStandardFlag;
  // The same moment in UT, read on the clocks of the new place (to the
  // nearest second: it is shown and may be filed).
  const TCalendarMoment local =
      Day_To_Nearest_Second(v.Person_3.DayNumber + zone / 24.0 + (summer ? 1.0 / 24.0 : 0.0));
  record.LocalDay = local.Day;
  record.LocalMonth = local.Month;
  record.LocalYear = local.Year;
  record.LocalHour = local.Hour;
  record.LocalMinute = local.Minute;
  record.LocalSecond = local.Second;
  // Person_1 is replaced only here, after every check; its UT fields come unchanged from the copy,
  // so the relocated chart keeps the natal moment and the title below shows it.
  v.Person_1 = record;
  Compute_Chart_1();
  Wheel_Visible = 1;
  BitBtn39->setEnabled(true);
  Refresh_Grids();
  Draw_Wheel();
  // Only pages 1 to 3 are shown again after the recomputation.
  if (Shown_Page >= 1 && Shown_Page <= 3) Show_Page_By_Shown_Page();
  const TInData& p = v.Person_1;
  setWindowTitle(QStringLiteral("  Гороскоп релокации имеет дату и время GMT   %1.%2.%3  %4:%5:%6   %7")
                     .arg(p.UtDay).arg(p.UtMonth).arg(p.UtYear).arg(p.UtHour).arg(p.UtMinute).arg(p.UtSecond)
                     .arg(U(p.PlaceName)));
}

void TZ_RelocForm::Save_Click() {
  TMainvar7& v = Mainvar7();
  if (!Person_Ready()) {
    Show_Warning(QStringLiteral(" Нет данных клиента: сохранять нечего. "));
    return;
  }
  // The line is built on a copy with date and time texts made from the local fields; Person_1
  // takes the texts only after Save_Person_Line succeeds, so a failed save leaves it unchanged and
  // starts nothing.
  TInData person = v.Person_1;
  const TCalendarMoment m{person.LocalDay, person.LocalMonth, person.LocalYear,
                          person.LocalHour, person.LocalMinute, person.LocalSecond};
  person.DateText = Moment_Date_Text(m);
  person.TimeText = Moment_Time_Text(m);
  if (!Save_Person_Line(v.Sys_Dir, person)) return;  // the failure has been reported
  v.Person_1.DateText = person.DateText;
  v.Person_1.TimeText = person.TimeText;
  setWindowTitle(QStringLiteral("  Гороскоп релокации   ") + U(person.PersonName) + QStringLiteral("   ") +
                 U(person.DateText) + QStringLiteral("  ") + U(person.TimeText) + QStringLiteral("  ") +
                 U(person.PlaceName));
  // The companion program is looked for in the system folder; failing to start it is reported,
  // while the saved line stays.
  const QString companion = U(v.Sys_Dir) + QStringLiteral("OV_2012_Pro.exe");
  if (!Start_Program(companion))
    Show_Error(QStringLiteral("   Невозможно вызвать программу ") + companion + QStringLiteral("   "));
}

bool TZ_RelocForm::Write_Report() {
  if (Mainvar7().Archive_Chosen == 0) {
    Show_Warning(QStringLiteral(" Не рассчитан гороскоп релокации (выберите место)"));
    return false;
  }
  return Relocation_Report();
}

// Runs the menu, built on first use, as a modal dialog that returns when it is closed.
void TZ_RelocForm::Show_Interpreter() { Interpreter_Menu()->exec(); }
