// The synastry main window: person A and person B on the right-hand panel;
// "Рассчитать" computes both natal charts and the synastry; the bi-wheel,
// the grids of the cross-aspect glyphs and of the angular distances, the
// ephemeris of both persons, their printed pages, the report and the
// interpreter. One window for the six relation types: every text that
// differs comes from the type's entry.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "mainvar7.h"
#include "synastry_types.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class TDrawGrid;
class TImagePage;
class TSynastryMenuForm;

class TSynastryForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSynastryForm(const TSynastryType& type, QWidget* parent = nullptr);

  // Start-up at the first showing: folders, ephemeris, glyph font,
  // settings, status bar; nothing chosen.
  void Form_Activate();

  void Button1Click();   // person A
  void Button2Click();   // person B
  void BitBtn6Click();   // "Рассчитать"
  void BitBtn4Click();   // "Карта"
  void BitBtn3Click();   // "Аспекты"
  void BitBtn5Click();   // "Цифры"
  void BitBtn12Click();  // "Эфемериды"
  void BitBtn7Click();   // "Анализ": the report, opened in the text editor
  void BitBtn13Click();  // "Интерпретатор..."
  void BitBtn11Click();  // "Настройка"
  void BitBtn39Click();  // "Печать": the chart page
  void BitBtn36Click();  // the glyph page
  void BitBtn17Click();  // the distance page
  void BitBtn15Click();  // the ephemeris page

  // Draws the bi-wheel again on the picture's present size.
  void Draw_Wheel();

  // Shows the archive window and reads the chosen person into the record;
  // false when nothing was chosen (tests put their own choice here).
  std::function<bool(TInData&)> Choose_Person;

  const TSynastryType& Type() const { return type_; }
  bool Person_A_Chosen() const { return person_a_chosen_; }
  bool Person_B_Chosen() const { return person_b_chosen_; }
  bool Synastry_Computed() const { return computed_; }
  TSynastryMenuForm* Interpreter_Menu();

  QPushButton *Button1 = nullptr, *Button2 = nullptr, *BitBtn6 = nullptr, *BitBtn4 = nullptr,
              *BitBtn39 = nullptr, *BitBtn12 = nullptr, *BitBtn3 = nullptr, *BitBtn5 = nullptr,
              *BitBtn7 = nullptr, *BitBtn13 = nullptr, *BitBtn11 = nullptr, *BitBtn2 = nullptr,
              *BitBtn1 = nullptr, *BitBtn36 = nullptr, *BitBtn17 = nullptr, *BitBtn15 = nullptr;
  std::array<QLabel*, 3> Labels_A{}, Labels_B{};  // name, date, place
  QStackedWidget* Notebook1 = nullptr;
  TImagePage* Image1 = nullptr;
  QLabel *Panel3 = nullptr, *Panel4 = nullptr, *Role_A_Label = nullptr, *Role_B_Label = nullptr;
  TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr, *DrawGrid5 = nullptr;
  std::array<QLabel*, 4> Status_Panels{};

  enum TPage { Page_Karta = 0, Page_Aspects = 1, Page_Aspects_Cifra = 2, Page_Ephemeris = 3 };

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void Choose(bool person_a);
  // Forgets the computed synastry: the views, the prints and the report
  // wait for the next computation.
  void Clear_Synastry_View();
  void Refresh_Views();
  void Show_House_System(const QString& prefix, int width);
  void Show_Page(TPage page);

  const TSynastryType& type_;
  bool activated_ = false;
  bool person_a_chosen_ = false, person_b_chosen_ = false;
  bool computed_ = false;
  TSynastryMenuForm* menu_ = nullptr;
};
