#include "shell_window.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPixmap>
#include <QShowEvent>
#include <QStatusBar>
#include <QScreen>
#include <QTimer>

#include "about_form.h"
#include "archive_form.h"
#include "copy_client_form.h"
#include "day_moon_form.h"
#include "eclipses_form.h"
#include "gmt_form.h"
#include "program_start.h"
#include "gradus_form.h"
#include "desktop.h"
#include "dialog_frame.h"
#include "files.h"
#include "glyph_font.h"
#include "legend_form.h"
#include "mainvar7.h"
#include "message_box.h"
#include "notifier.h"
#include "person_entry_form.h"
#include "numbers.h"
#include "person_line.h"
#include "potencial_ruvu_form.h"
#include "z_bonati_form.h"
#include "z_hermes_form.h"
#include "positions.h"
#include "process.h"
#include "registry.h"
#include "text_codec.h"
#include "qt_text.h"

namespace {

constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 720;
constexpr int kPanelWidths[3] = {300, 200, 2};
constexpr int kPersonPanelLength = 43;

// The first line of a file (CP1251 bytes, no line end); empty when the file
// is missing, unreadable or empty.
std::string First_Line(const std::string& path) {
  std::string bytes;
  if (!QFileInfo(To_QString(Resolve_Path(path))).isFile() || !Read_File_Bytes(path, bytes)) return {};
  const std::size_t end = bytes.find_first_of("\r\n");
  return end == std::string::npos ? bytes : bytes.substr(0, end);
}

std::string Field(const std::string& line, TPersonColumn c) {
  const auto first = static_cast<std::size_t>(c.First - 1);
  if (line.size() <= first) return {};
  std::string f = line.substr(first, static_cast<std::size_t>(c.Width));
  const std::size_t a = f.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  const std::size_t b = f.find_last_not_of(' ');
  return f.substr(a, b - a + 1);
}

// Whether the line in Client.dat is the person of an entered line: the same
// name, local date and time, place, zone, season, place text and sex. The
// companion program completes the day number, which the entered line leaves
// blank.
bool Same_Person(const std::string& client, const std::string& entered) {
  for (TPersonColumn c : {kNameColumns, kDateColumns, kTimeColumns, kPlaceNameColumns, kSeasonColumns,
                          kCoordsColumns, kSexColumns}) {
    if (Field(client, c) != Field(entered, c)) return false;
  }
  const std::string zone_a = Field(client, kZoneColumns);
  const std::string zone_b = Field(entered, kZoneColumns);
  double a = 0.0, b = 0.0;
  if (Parse_Double(zone_a, a) && Parse_Double(zone_b, b)) return a == b;
  return zone_a == zone_b;
}

struct TLaunchEntry {
  const char16_t* caption;
  const char16_t* exe;
};

}  // namespace

TOV_2012Form::TOV_2012Form(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("   Астрологическая    программа    \" OrvalisShell\""));
  // A fixed single border with only the system menu and the close box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  setFont(f);

  picture_ = new QLabel(this);
  picture_->setScaledContents(true);
  picture_->setAlignment(Qt::AlignCenter);
  setCentralWidget(picture_);

  for (int i = 0; i < 3; ++i) {
    panels_[i] = new QLabel(this);
    panels_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panels_[i]->setFixedWidth(kPanelWidths[i]);
    panels_[i]->setTextFormat(Qt::PlainText);
    panels_[i]->setFrameShape(QFrame::Panel);
    panels_[i]->setFrameShadow(QFrame::Sunken);
    panels_[i]->hide();
  }
  statusBar()->setSizeGripEnabled(false);

  Build_Menu();

  Run_Archive_Window = [this] { Archive_Form()->exec(); };
  Run_Person_Entry = [this] { Input_Form()->exec(); };
  Run_Tool = [](QDialog* form) { form->exec(); };
  Screen_Width_Source = [] { return Screen_Width(); };

  Fit_To_Screen();
}

void TOV_2012Form::Fit_To_Screen() {
  // Until the window system has framed the window, its frame is taken as
  // the room a title bar and the borders need.
  QMargins frame = Frame_Margins();
  if (frame.isNull()) frame = QMargins(8, kTitleBarRoom - 8, 8, 8);
  fitted_frame_ = Frame_Margins();
  const int frame_w = frame.left() + frame.right(), frame_h = frame.top() + frame.bottom();
  const QSize avail = screen() ? screen()->availableGeometry().size() : QSize(kWindowWidth + frame_w, kWindowHeight + frame_h);
  setFixedSize(std::min(kWindowWidth, avail.width() - frame_w),
               std::max(std::min(kWindowHeight, avail.height() - frame_h), 200));
  if (!screen()) return;
  // A window's position is that of its frame's corner.
  const QRect area = screen()->availableGeometry();
  move(area.x() + (area.width() - width() - frame_w) / 2, area.y() + (area.height() - height() - frame_h) / 2);
}

QMargins TOV_2012Form::Frame_Margins() const {
  const QRect outer = frameGeometry(), inner = geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                  outer.bottom() - inner.bottom());
}

void TOV_2012Form::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The window system has framed the window (or framed it anew): the whole
  // frame is fitted to the screen.
  if (Frame_Margins() != fitted_frame_) Fit_To_Screen();
}

TOV_2012Form::~TOV_2012Form() = default;

// The windows are made when first asked for (none of them is needed for the
// main window's first paint); they then live as long as the main window and
// are shown modally.
namespace {
template <class TMade, class TForm, class... TArgs>
TForm* Made(TForm*& form, TArgs... args) {
  if (!form) form = new TMade(args...);
  return form;
}
}  // namespace

TArchiv1Form* TOV_2012Form::Archive_Form() { return Made<TArchiv1Form>(archive_form_, this); }
TAbout_Form* TOV_2012Form::About_Form() { return Made<TAbout_Form>(about_form_, this); }
TInput1Form* TOV_2012Form::Input_Form() { return Made<TInput1Form>(input_form_, nullptr, this); }
TOboznachForm* TOV_2012Form::Legend_Form() { return Made<TOboznachForm>(legend_form_, this); }
TZCopyClientForm* TOV_2012Form::Copy_Client_Form() { return Made<TZCopyClientForm>(copy_client_form_, this); }
QDialog* TOV_2012Form::Marriage_Form() { return Made<TPotencialRuvuForm>(marriage_form_, this); }
QDialog* TOV_2012Form::Hermes_Form() { return Made<TZ_HermesForm>(hermes_form_, this); }
QDialog* TOV_2012Form::Bonati_Form() { return Made<TZ_BonatiForm>(bonati_form_, this); }
TDayMoonForm* TOV_2012Form::Day_Moon_Form() { return Made<TDayMoonForm>(day_moon_form_, this); }
TZatmen_Form* TOV_2012Form::Eclipses_Form() { return Made<TZatmen_Form>(eclipses_form_, this); }
TGradusForm* TOV_2012Form::Gradus_Form() { return Made<TGradusForm>(gradus_form_, this); }
TGMTForm* TOV_2012Form::Time_Notes_Form() { return Made<TGMTForm>(time_notes_form_, this); }

void TOV_2012Form::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (started_) return;
  started_ = true;
  QTimer::singleShot(0, this, [this] { Start_Up(); });
}

void TOV_2012Form::Build_Menu() {
  QMenuBar* bar = menuBar();
  auto add = [this](QMenu* menu, const QString& caption, std::function<void()> action) {
    QAction* a = menu->addAction(caption);
    connect(a, &QAction::triggered, this, [action = std::move(action)] { action(); });
  };
  auto launches = [this, add](QMenu* menu, std::initializer_list<TLaunchEntry> entries, bool blank_panels) {
    for (const auto& e : entries) {
      const QString exe = QString::fromUtf16(e.exe);
      add(menu, QString::fromUtf16(e.caption), [this, exe, blank_panels] {
        Launch_Module(exe);
        if (blank_panels) {
          Set_Panel(0, QStringLiteral(" "));
          Set_Panel(1, QStringLiteral(" "));
        }
      });
    }
  };

  QMenu* input = bar->addMenu(QStringLiteral("   Ввод данных"));
  add(input, QStringLiteral("Ввод данных клиента"), [this] { Enter_Person_Click(); });
  add(input, QStringLiteral("Выбор клиента из архива"), [this] { Choose_Person_Click(); });
  add(input, QStringLiteral("Создание и выбор архива"), [this] { Archives_Click(); });
  input->addSeparator();
  add(input, QStringLiteral("Выход"), [this] { Exit_Click(); });

  QMenu* natal = bar->addMenu(QStringLiteral("   Индивидуальный гороскоп "));
  launches(natal,
           {{u"Натальный  гороскоп", u"Raziz.exe"},
            {u"Кармический гороскоп", u"Rozov.exe"},
            {u"Гороскоп релокации ", u"PlaceChart.exe"}},
           false);
  natal->addSeparator();
  launches(natal, {{u"Гармоники", u"Overton.exe"}}, false);

  QMenu* rect = bar->addMenu(QStringLiteral("   Ректификация"));
  add(rect, QStringLiteral("Трутина Гермеса"), [this] { Open_Person_Tool(Hermes_Form()); });
  add(rect, QStringLiteral("Гамбургская школа, Герих, Бонати"), [this] { Open_Person_Tool(Bonati_Form()); });
  launches(rect, {{u" Дирекции для ректификации", u"BirthTuner.exe"}}, false);

  QMenu* forecast = bar->addMenu(QStringLiteral("   Прогнозы"));
  launches(forecast,
           {{u"Первичные дирекции", u"Zaroru.exe"},
            {u"Медленные прогрессии", u"Ruvireva.exe"},
            {u"Реальные прогрессии", u"DayYear.exe"},
            {u"Профекции", u"Zavivud.exe"},
            {u"Транзиты", u"Vevedur.exe"},
            {u"Транзитная карта", u"TransitChart.exe"},
            {u"Наложения", u"Didudedizivid.exe"}},
           false);
  forecast->addSeparator();
  launches(forecast,
           {{u"Солнечное возвращение", u"Dazuv.exe"},
            {u"Лунное возвращение", u"Ridud.exe"},
            {u"Возвращение Меркурия", u"CycleOne.exe"},
            {u"Возвращение Венеры", u"CycleOne.exe"},
            {u"Возвращение Марса", u"CycleOne.exe"},
            {u"Возвращение Юпитера", u"CycleTwo.exe"},
            {u"Возвращение Сатурна", u"CycleTwo.exe"},
            {u"Возвращение Хирона", u"CycleTwo.exe"},
            {u"Возвращения Сев. лунного узла", u"CycleTwo.exe"},
            {u"Возвращения астероидов", u"CycleOne.exe"}},
           false);
  forecast->addSeparator();
  launches(forecast,
           {{u"Циклы Урана", u"CycleTwo.exe"}, {u"Циклы Нептуна", u"CycleTwo.exe"}, {u"Циклы Плутона", u"CycleTwo.exe"}},
           false);

  QMenu* pair = bar->addMenu(QStringLiteral("   Синастрический блок"));
  add(pair, QStringLiteral("Потенциал брака в радиксе"), [this] { Open_Person_Tool(Marriage_Form()); });
  pair->addSeparator();
  launches(pair,
           {{u"Синастрия \"мужчина-женщина\"", u"SynCouple.exe"},
            {u"Синастрия \"деловое партнерство\"", u"SynBusiness.exe"},
            {u"Синастрия \"начальник-подчиненный\"", u"SynChief.exe"},
            {u"Синастрия \"родитель-ребенок\"", u"SynKin.exe"},
            {u"Синастрия \"учитель-ученик\"", u"SynTeacher.exe"},
            {u"Синастрия \"мастер-клиент\"", u"SynMaster.exe"}},
           true);
  pair->addSeparator();
  launches(pair,
           {{u"Композит \"мужчина-женщина\"", u"CompCouple.exe"},
            {u"Композит \"деловое партнерство\"", u"CompBusiness.exe"},
            {u"Композит \"начальник-подчиненный\"", u"CompChief.exe"},
            {u"Композит \"родитель-ребенок\"", u"CompKin.exe"},
            {u"Композит \"учитель-ученик\"", u"CompTeacher.exe"},
            {u"Композит \"мастер-клиент\"", u"CompMaster.exe"}},
           true);
  pair->addSeparator();
  launches(pair, {{u"Гороскоп брака", u"Ruvu.exe"}}, false);

  QMenu* about_all = bar->addMenu(QStringLiteral("   Обо всем"));
  add(about_all, QStringLiteral("Сабианские градусы"), [this] { Run_Tool(Gradus_Form()); });
  add(about_all, QStringLiteral("Лунные дни"), [this] { Run_Tool(Day_Moon_Form()); });
  add(about_all, QStringLiteral("Затмения"), [this] { Run_Tool(Eclipses_Form()); });
  about_all->addSeparator();
  add(about_all, QStringLiteral("Обозначения  в программе"), [this] { Legend_Click(); });
  add(about_all, QStringLiteral("Изменения времени"), [this] { Run_Tool(Time_Notes_Form()); });

  QMenu* help = bar->addMenu(QStringLiteral("   Помощь   "));
  add(help, QStringLiteral("Помощь"), [this] { Help_Click(10); });
  add(help, QStringLiteral("О программе"), [this] { About_Click(); });
  add(help, QStringLiteral("Перед началом работы"), [this] { Help_Click(60); });
  add(help, QStringLiteral("Возможные проблемы"), [this] { Help_Click(90); });
  add(help, QStringLiteral("Контакты"), [this] { Help_Click(80); });
}

QAction* TOV_2012Form::Menu_Action(const QString& menu, const QString& entry) const {
  for (QAction* top : menuBar()->actions()) {
    if (top->text() != menu || !top->menu()) continue;
    for (QAction* a : top->menu()->actions()) {
      if (!a->isSeparator() && a->text() == entry) return a;
    }
  }
  return nullptr;
}

void TOV_2012Form::Start_Up() {
  TMainvar7& g = Mainvar7();
  // The main folder is the current folder; the system folder lies below it.
  QString main_dir = QDir::currentPath();
  if (!main_dir.endsWith(u'/')) main_dir += u'/';
  g.Main_Dir = To_Utf8(main_dir);
  g.Sys_Dir = g.Main_Dir + "System/";
  g.Archive_Name = "Archiv1";
  g.Archive_Full_Name = g.Main_Dir + "Archivs/Archiv1";
  g.Editor_Path = "Notepad.exe";
  g.Editor_Flag = true;

  const QString& key = Shell_Registry_Key;
  // All five in one write of the settings.
  const bool written = Registry_Write_Values(key, {{QStringLiteral("rMainDir"), To_QString(g.Main_Dir)},
                                                   {QStringLiteral("rSysDir"), To_QString(g.Sys_Dir)},
                                                   {QStringLiteral("rNameArchiv"), To_QString(g.Archive_Name)},
                                                   {QStringLiteral("rFullNameArchiv"), To_QString(g.Archive_Full_Name)},
                                                   {QStringLiteral("boolEditor"), g.Editor_Flag ? 1 : 0}});
  if (!written)
    Show_Error(QStringLiteral(" Не удается записать папки программы в параметры пользователя; "
                              "другие программы системы их не найдут "));

  // The folders as the other programs will read them; no person is chosen
  // at start: Client.dat is emptied.
  g.Archive_Chosen = 0;
  pending_entry_.reset();
  Start_Program_Session(g, TClientFile::Empty);
  Note_Client_File();

  g.Screen_Width = Screen_Width_Source ? Screen_Width_Source() : Screen_Width();
  picture_->clear();
  const std::string picture = Join_Path(g.Main_Dir, "Images/OV_2012.bmp");
  if (g.Screen_Width >= 1024 && File_Exists(picture)) {
    QImage image(To_QString(picture));
    if (!image.isNull()) picture_->setPixmap(QPixmap::fromImage(image));
  }

  Set_Panel(0, QStringLiteral("   Не выбран клиент  "));
  Set_Panel(1, QStringLiteral(" Архив:  ") + To_QString(g.Archive_Name));
  Set_Panel(2, QString());
  for (QLabel* p : panels_) {
    if (p->isHidden()) {
      statusBar()->addWidget(p);
      p->show();
    }
  }
}

void TOV_2012Form::Set_Panel(int panel, const QString& text) { panels_[panel]->setText(text); }

QString TOV_2012Form::Panel_Text(int panel) const { return panels_[panel]->text(); }

bool TOV_2012Form::Picture_Shown() const { return !picture_->pixmap().isNull(); }

bool TOV_2012Form::Launch_Program(const QString& exe) {
  const QString path = To_QString(Mainvar7().Sys_Dir) + exe;
  if (Start_Program(path)) return true;
  Show_Error(kCannotStartProgram + path + QStringLiteral("   "));
  return false;
}

bool TOV_2012Form::Person_Usable() {
  TMainvar7& g = Mainvar7();
  if (g.Archive_Chosen == 0) {
    Show_Warning(kNoClientWarning);
    return false;
  }
  const std::string client = First_Line(Join_Path(g.Sys_Dir, "Client.dat"));
  // An entered person counts once the companion program has completed it and
  // Client.dat holds it; until then Client.dat is empty or holds someone else.
  if (pending_entry_ && !Same_Person(client, *pending_entry_)) {
    Show_Warning(kEntryNotFiled);
    return false;
  }
  TInData person = g.Person_1;
  std::string error;
  if (!Parse_Person_Line(client, person, TSummerHour::Added, &error)) {
    Show_Warning(kNoClientWarning + QStringLiteral("\n") + To_QString(error));
    return false;
  }
  // The person the chart will open is the one the status bar names.
  Follow_Client_File();
  return true;
}

void TOV_2012Form::Note_Client_File() {
  std::string bytes;
  if (!Read_File_Bytes(Join_Path(Mainvar7().Sys_Dir, "Client.dat"), bytes)) bytes.clear();
  client_seen_ = bytes;
}

void TOV_2012Form::Follow_Client_File() {
  TMainvar7& g = Mainvar7();
  if (g.Archive_Chosen == 0) return;  // nobody chosen (also before start-up)
  std::string bytes;
  if (!Read_File_Bytes(Join_Path(g.Sys_Dir, "Client.dat"), bytes)) bytes.clear();
  if (bytes == client_seen_) return;  // as the shell left it: its panels stand
  client_seen_ = bytes;
  const std::string client = First_Line(Join_Path(g.Sys_Dir, "Client.dat"));
  if (pending_entry_ && !Same_Person(client, *pending_entry_)) return;
  TInData person = g.Person_1;
  if (!Parse_Person_Line(client, person, TSummerHour::Added, nullptr)) return;
  g.Person_1 = person;
  pending_entry_.reset();
  Set_Panel(0, (QStringLiteral("  Имя:  ") + To_QString(g.Person_1.PersonName)).left(kPersonPanelLength));
}

void TOV_2012Form::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Follow_Client_File();
}

void TOV_2012Form::Launch_Module(const QString& exe) {
  if (!Person_Usable()) return;
  Launch_Program(exe);
}

void TOV_2012Form::Open_Person_Tool(QDialog* form) {
  if (!Person_Usable()) return;
  Run_Tool(form);
}

void TOV_2012Form::Enter_Person_Click() {
  Run_Person_Entry();
  TMainvar7& g = Mainvar7();
  if (g.Archive_Chosen != 1) {
    pending_entry_.reset();
    return;
  }
  pending_entry_ = First_Line(Join_Path(g.Sys_Dir, "InputData.dat"));
  Launch_Program(QStringLiteral("OV_2012_Pro.exe"));
}

void TOV_2012Form::Choose_Person_Click() {
  Run_Archive_Window();
  Note_Client_File();
  // A choice from the archive replaces any entered person.
  pending_entry_.reset();
  TMainvar7& g = Mainvar7();
  if (g.Archive_Chosen != 0 && Read_Person(g.Sys_Dir, g.Person_1)) {
    Set_Panel(0, (QStringLiteral("  Имя:  ") + To_QString(g.Person_1.PersonName)).left(kPersonPanelLength));
  } else {
    Set_Panel(0, QStringLiteral(" Имя: Никто не выбран"));
  }
}

void TOV_2012Form::Archives_Click() {
  Copy_Client_Form()->exec();
  Note_Client_File();
  Set_Panel(0, QStringLiteral("  Имя:  НИКТО НЕ ВЫБРАН !"));
  Set_Panel(1, QStringLiteral(" Архив:  ") + To_QString(Mainvar7().Archive_Name));
}

void TOV_2012Form::Exit_Click() {
  Remove_Glyph_Font();
  close();
}

void TOV_2012Form::About_Click() { About_Form()->exec(); }

void TOV_2012Form::Legend_Click() { Legend_Form()->exec(); }

void TOV_2012Form::Help_Click(int topic) { Show_Help_Topic(topic); }
