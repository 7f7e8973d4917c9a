// The main window of a two-person program, as the composite and synastry
// windows share it: the right-hand panel (the two persons' boxes, the
// computing button, the page buttons, the report, the interpreter, the
// settings, help and exit), the notebook of pages on the left, the status
// bar, the choice of each person and the state of what was chosen and
// computed. Each program adds its own pages and fills the handlers.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <string_view>

#include "mainvar7.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

// The captions that differ between the programs.
struct TPairPanelCaptions {
  QString Button_A, Button_B;  // the persons' buttons
  QString Compute;             // "Рассчитать !" or "Рассчитать"
  QString Chart;               // the wheel page's button
};

class TPairForm : public QMainWindow {
 public:
  explicit TPairForm(QWidget* parent = nullptr);

  void Button1Click();  // person A
  void Button2Click();  // person B
  virtual void BitBtn6Click() = 0;   // compute
  virtual void BitBtn4Click() = 0;   // the wheel page
  virtual void BitBtn3Click() = 0;   // "Аспекты"
  virtual void BitBtn5Click() = 0;   // "Цифры"
  virtual void BitBtn12Click() = 0;  // "Эфемериды"
  virtual void BitBtn7Click() = 0;   // "Анализ": the report, opened in the text editor
  virtual void BitBtn13Click() = 0;  // "Интерпретатор..."
  virtual void BitBtn11Click() = 0;  // "Настройка"
  virtual void BitBtn39Click() = 0;  // "Печать": the chart page
  virtual void BitBtn36Click() = 0;  // "Печать" of the aspect glyph page
  virtual void BitBtn17Click() = 0;  // "Печать" of the number page
  virtual void BitBtn15Click() = 0;  // "Печать" of the ephemeris page

  // Shows the archive window and reads the chosen person into the record;
  // false when nothing was chosen (tests put their own choice here).
  std::function<bool(TInData&)> Choose_Person;

  bool Person_A_Chosen() const { return person_a_chosen_; }
  bool Person_B_Chosen() const { return person_b_chosen_; }

  QPushButton *Button1 = nullptr, *Button2 = nullptr, *BitBtn6 = nullptr, *BitBtn4 = nullptr,
              *BitBtn39 = nullptr, *BitBtn12 = nullptr, *BitBtn3 = nullptr, *BitBtn5 = nullptr,
              *BitBtn7 = nullptr, *BitBtn13 = nullptr, *BitBtn11 = nullptr, *BitBtn2 = nullptr,
              *BitBtn1 = nullptr;
  // The grid pages' print buttons.
  QPushButton *BitBtn36 = nullptr, *BitBtn17 = nullptr, *BitBtn15 = nullptr;
  std::array<QLabel*, 3> Labels_A{}, Labels_B{};  // name, date, place
  QStackedWidget* Notebook1 = nullptr;
  QLabel *Panel3 = nullptr, *Panel4 = nullptr;  // captions of the two aspect pages
  std::array<QLabel*, 4> Status_Panels{};

  enum TPage { Page_Karta = 0, Page_Aspects = 1, Page_Aspects_Cifra = 2, Page_Ephemeris = 3 };

 protected:
  // The window's body: the notebook and the panel. `extra` lays the
  // program's own boxes under the persons' (may be empty).
  void Build_Pair_Body(const TPairPanelCaptions& captions,
                       const std::function<void(QWidget* panel, QVBoxLayout* layout)>& extra = {});
  // Connects the panel's and the grid pages' buttons to the handlers and
  // "Помощь" to the help topic. Call once every button exists.
  void Connect_Pair_Buttons(int help_topic);

  // Under a grid page (its layout a QVBoxLayout): the row of the page's
  // print button `print_caption` and "  Помощь" with `help_topic`. The help
  // button is returned.
  QPushButton* Add_Print_Help_Row(QWidget* page, QPushButton*& print, const QString& print_caption,
                                  int help_topic);

  // The start at the first showing: the persons are chosen in the window
  // (Client.dat is not read), the program's settings file and report file,
  // the archive and the house system in the status bar.
  void Start_Pair_Session(std::string_view settings_file, std::string_view texts_file);
  // The house system's name after `prefix`, cut to `width` characters.
  void Show_House_System(const QString& prefix, int width);
  // The settings window, then the house system again in the status bar.
  void Edit_Pair_Settings();
  // Opens the written report in the text editor (an error box when it
  // cannot be started).
  void Open_Pair_Report();
  // The buttons that wait for a computation.
  void Enable_Results(bool on);

  // The former pair's results are gone (a person was chosen again).
  virtual void Pair_Changed() = 0;

  bool person_a_chosen_ = false, person_b_chosen_ = false;
  bool computed_ = false;
  bool activated_ = false;

 private:
  void Choose(bool person_a);
};
