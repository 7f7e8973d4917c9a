// The shell's main window: sets up the folders and the values every chart
// program reads, empties the current-person file, installs the glyph font,
// and offers the menu from which the user enters or chooses a person,
// manages archives, starts the chart programs, and opens the help.
#pragma once
#include <QMainWindow>
#include <QMargins>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class TAbout_Form;
class TZCopyClientForm;
class TOboznachForm;
class TArchiv1Form;
class TInput1Form;
class TDayMoonForm;
class TZatmen_Form;
class TGradusForm;
class TGMTForm;

// Texts the launcher shows.
inline const QString kNoClientWarning = QStringLiteral("     Не выбран клиент     ");
inline const QString kCannotStartProgram = QStringLiteral("   Невозможно вызвать программу ");
inline const QString kEntryNotFiled = QStringLiteral(
    "   Новый клиент еще не записан программой OV_2012_Pro в архив и в файл Client.dat.   \n"
    "   Дождитесь ее сообщения или выберите клиента из архива.   ");

class TOV_2012Form : public QMainWindow {
  Q_OBJECT
 public:
  explicit TOV_2012Form(QWidget* parent = nullptr);
  ~TOV_2012Form() override;

  // The windows the shell shows for choosing and entering a person. Each
  // runs its window modally and leaves the result in Archive_Chosen (and
  // Client.dat or InputData.dat). Tests put stand-ins here.
  std::function<void()> Run_Archive_Window;
  std::function<void()> Run_Person_Entry;
  // Shows a tool window modally. Tests put a stand-in here.
  std::function<void(QDialog*)> Run_Tool;
  // The screen width the start-up looks at (the primary screen).
  std::function<int()> Screen_Width_Source;

  // Start-up: folders, values written and read back, ephemeris path, glyph
  // font, Client.dat emptied, picture, status bar. Runs once by itself when
  // the window is first shown.
  void Start_Up();

  // Starts a chart program of the system folder when a usable person is
  // chosen; Launch_Program starts it without the test.
  void Launch_Module(const QString& exe);
  bool Launch_Program(const QString& exe);

  // Menu handlers.
  void Enter_Person_Click();   // "Ввод данных клиента"
  void Choose_Person_Click();  // "Выбор клиента из архива"
  void Archives_Click();       // "Создание и выбор архива"
  void Exit_Click();           // "Выход"
  void About_Click();          // "О программе"
  void Legend_Click();         // "Обозначения  в программе"
  void Help_Click(int topic);

  // The person test of the launcher: a person was chosen or entered, and
  // Client.dat holds it. Shows why not when it fails.
  bool Person_Usable();
  // Shows the person Client.dat holds now when another program changed it
  // since the shell last read or wrote it (a chart program's pick or the
  // companion's filing while another window was active); otherwise the
  // panels stay as the shell's own steps left them. An entered person not
  // filed yet, or an unreadable line, changes nothing.
  void Follow_Client_File();
  // Shows one of the shell's tools on the current person, when there is one.
  void Open_Person_Tool(QDialog* form);
  // The shell's windows, each made when first asked for.
  QDialog* Marriage_Form();
  QDialog* Hermes_Form();
  QDialog* Bonati_Form();

  QString Panel_Text(int panel) const;
  bool Picture_Shown() const;
  // The menu entry with this caption under the top-level menu `menu`.
  QAction* Menu_Action(const QString& menu, const QString& entry) const;
  TZCopyClientForm* Copy_Client_Form();
  TAbout_Form* About_Form();
  TDayMoonForm* Day_Moon_Form();
  TZatmen_Form* Eclipses_Form();
  TGradusForm* Gradus_Form();
  TGMTForm* Time_Notes_Form();
  bool Entry_Pending() const { return pending_entry_.has_value(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // The whole frame, title bar included, inside the screen's free area and
  // in its middle; the client area at most 1000 x 720, its size then fixed.
  void Fit_To_Screen();
  // What the window system adds around the client area (none before it has
  // framed the window, nor on a platform without frames).
  QMargins Frame_Margins() const;
  void Build_Menu();
  void Set_Panel(int panel, const QString& text);
  TArchiv1Form* Archive_Form();
  TInput1Form* Input_Form();
  TOboznachForm* Legend_Form();

  QLabel* picture_ = nullptr;
  QLabel* panels_[3] = {nullptr, nullptr, nullptr};
  TArchiv1Form* archive_form_ = nullptr;
  TAbout_Form* about_form_ = nullptr;
  TInput1Form* input_form_ = nullptr;
  TOboznachForm* legend_form_ = nullptr;
  TZCopyClientForm* copy_client_form_ = nullptr;
  QDialog* marriage_form_ = nullptr;
  QDialog* hermes_form_ = nullptr;
  QDialog* bonati_form_ = nullptr;
  TDayMoonForm* day_moon_form_ = nullptr;
  TZatmen_Form* eclipses_form_ = nullptr;
  TGradusForm* gradus_form_ = nullptr;
  TGMTForm* time_notes_form_ = nullptr;
  bool started_ = false;
  QMargins fitted_frame_;  // the frame the window was last fitted with
  // After an accepted person entry: the line written to InputData.dat, until
  // Client.dat is found holding that person.
  std::optional<std::string> pending_entry_;
  // Client.dat as the shell last read or wrote it.
  std::string client_seen_;
  // Remembers Client.dat as it is now, as seen by the shell.
  void Note_Client_File();
};

// Passes the core's messages to the message boxes.
