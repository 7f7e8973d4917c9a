#include "ridud_window.h"

#include "forecast_pages.h"
#include "lunar_chooser.h"
#include "message_box.h"
#include "interpreter_menu.h"
#include "return_interpreter.h"
#include "return_report.h"
#include "return_search.h"
#include "time_angles.h"

TReturnWindowConfig Lunar_Window_Config() {
  TReturnWindowConfig c = Return_Window_Config({QStringLiteral("лунара"), QStringLiteral("L"),
                                                QStringLiteral("Лунар"), QStringLiteral("Лун")});
  c.frame.colour = Color_Silver;
  c.settings_file = "Set_luna.dat";
  c.texts_file = "TEXTS\\Ridud.txt";
  c.help_topic = 650;
  c.caption_start = QStringLiteral("  Гороскоп лунного возвращения     ");
  c.start_limits = {1000, 1000, 1000, 1000, 1000, 1000, 1000};
  c.caption_result = c.caption_start;
  c.result_limits = c.start_limits;
  c.calc_caption = QStringLiteral("Рассчитать");
  c.body = 2;
  // The aspect and distance tables on the forecast pages with the lunar
  // words; the table pages under the same header.
  const TForecastWords words = Lunar_Words();
  c.grid_pages = {Forecast_Aspects_Layout(words, false), Forecast_Distances_Layout(words, false),
                  Forecast_Aspects_Layout(words, true), Forecast_Distances_Layout(words, true)};
  for (TGridPageLayout& page : c.grid_pages) page.header = Forecast_Header(words, page.job_title).print;
  c.ephemeris_header = Forecast_Header(words, QStringLiteral("ЭФЕМЕРИДЫ ЛУНАРА"));
  c.ephemeris_page.title = QStringLiteral("Эфемериды планет и точек лунара и радикса");
  c.ephemeris_page.return_word = QStringLiteral(" лун.");
  c.ephemeris_page.return_house_word = QStringLiteral("лун.");
  c.ephemeris_page.offer_stars = false;
  c.midpoints_header = Forecast_Header(words, QStringLiteral("МИДПОЙНТЫ"));
  c.midpoints_page.title_start = QStringLiteral("Мидпойнты Лунара - планета (точка):    ");
  c.midpoints_page.title_limit = 60;
  c.midpoints_page.title_x = 4.5;
  c.midpoints_page.cusp_size = 12;
  // The aspects of each midpoint as the tab shows them.
  c.midpoints_page.return_mark = QStringLiteral("с");
  c.lots_header = Forecast_Header(words, QStringLiteral("ЖРЕБИИ"));
  c.lots_page = Return_Lots_Page_Style(QStringLiteral("Жребии Лунара и их аспекты"));
  c.formulas_header = Forecast_Header(words, QStringLiteral("ФОРМУЛЫ ЖРЕБИЕВ"));
  c.strength_header = Forecast_Header(words, QStringLiteral("ВЫРАЖЕННОСТЬ ДОМОВ"));
  c.strength_page.title = QStringLiteral("Выраженность домов Лунара");
  // The ephemeris, midpoint and lot pages print their subtitles in plain
  // Arial; the formula and house strength pages keep the solar pages'
  // bold italic.
  c.ephemeris_page.title_style = c.midpoints_page.title_style = c.lots_page.title_style = Font_Regular;
  c.grid_variant = TReturnGridVariant::Lunar;
  c.disable_until_found = true;
  c.cancelled_place_stops = true;
  // The report is opened as it was written; "Карта" draws with the settings
  // as they stand (an orb changed with the arrows is kept).
  c.report_crlf = false;
  c.karta_rereads_settings = false;
  return c;
}

TZ_LunaForm::TZ_LunaForm(QWidget* parent) : TReturnWindow(Lunar_Window_Config(), parent) {
  chooser_ = new TLun_Vybor_Form(this);
  Choose_Return = [this] { return chooser_->exec() == QDialog::Accepted && chooser_->Lunar_Chosen; };
}

bool TZ_LunaForm::Find_Return(double& x, bool& summer) {
  TMainvar7& v = Mainvar7();
  chooser_->Natal_Moon = v.Points_2[1].Longitude;
  chooser_->Birth_Year = v.Person_3.LocalYear;
  if (!Choose_Return || !Choose_Return()) return false;
  const TInData& p4 = v.Person_4;
  const double start = Date_To_Day(p4.LocalDay, p4.LocalMonth, p4.LocalYear, kReturnStartHour,
                                   kReturnStartMinute, kReturnStartSecond);
  const TReturnSearch found = Find_Lunar_Return(v.Points_2[1].Longitude, start);
  if (!found.Found) {
    Show_Error(QString::fromStdString(found.Error));
    return false;
  }
  x = found.X;
  summer = p4.SeasonFlag == kSummerFlag;
  return true;
}

bool TZ_LunaForm::Write_Report() {
  // The rulers of the return's cusps by the sign rulers now in the settings.
  Set_Return_House_Rulers(Mainvar7());
  return Write_Return_Report(Lunar_Report_Style(), Mainvar7());
}

void TZ_LunaForm::Show_Interpreter() {
  Return_Interpreter_Menu(TReturnKind::Lunar, this)->exec();
}
