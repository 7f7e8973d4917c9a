// The composite main window: person A, person B and the place of the
// composite on the right-hand panel; "Рассчитать !" computes both natal
// charts and the composite; the wheel page with three tabs (the composite,
// composite + A, composite + B), the aspect glyph and number grids by the
// current tab, and the ephemeris of the three charts with the composite's
// star conjunctions. One window for the six relation types: every text that
// differs comes from the type's entry.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "mainvar7.h"
#include "relation_types.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TDrawGrid;
class TImagePage;
class TCompositeMenuForm;

class TCompositeForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TCompositeForm(const TRelationType& type, QWidget* parent = nullptr);
  ~TCompositeForm() override;

  // Start-up at the first showing: folders, ephemeris, glyph font,
  // settings, status bar; nothing chosen.
  void Form_Activate();

  void Button1Click();   // person A
  void Button2Click();   // person B
  void BitBtn8Click();   // "Место композита"
  void BitBtn6Click();   // "Рассчитать !"
  void BitBtn4Click();   // "Карты"
  void BitBtn3Click();   // "Аспекты"
  void BitBtn5Click();   // "Цифры"
  void BitBtn12Click();  // "Эфемериды"
  void BitBtn39Click();  // "Печать": the wheel page of the current tab
  void BitBtn36Click();  // "   Печать" of the aspect glyph page
  void BitBtn17Click();  // "  Печать" of the number page
  void BitBtn15Click();  // "  Печать" of the ephemeris page
  void BitBtn11Click();  // "Настройка"
  void BitBtn7Click();   // "Анализ": the report, opened in the text editor
  void BitBtn13Click();  // "Интерпретатор...": the menu of the text pickers

  // Redraws the wheel of the current tab.
  void Draw_Current_Wheel();

  // Shows the archive window and reads the chosen person into the record;
  // false when nothing was chosen (tests put their own choice here).
  std::function<bool(TInData&)> Choose_Person;
  // Shows the place window on the record (a copy of person A's); true when a
  // city was accepted.
  std::function<bool(TInData&)> Choose_Place;

  const TRelationType& Type() const { return type_; }
  bool Person_A_Chosen() const { return person_a_chosen_; }
  bool Person_B_Chosen() const { return person_b_chosen_; }
  bool Place_Chosen() const { return place_chosen_; }
  bool Composite_Computed() const { return computed_; }
  // The wheel tab the aspect grid pages were opened from.
  int Aspect_Page_Tab() const { return aspect_page_tab_; }
  const TInData& Place_Record() const { return place_record_; }
  int Wheel_Tab() const;

  int Wheel_Glyph_Size = 15;

  QPushButton *Button1 = nullptr, *Button2 = nullptr, *BitBtn8 = nullptr, *BitBtn6 = nullptr,
              *BitBtn4 = nullptr, *BitBtn39 = nullptr, *BitBtn12 = nullptr, *BitBtn3 = nullptr,
              *BitBtn5 = nullptr, *BitBtn7 = nullptr, *BitBtn13 = nullptr, *BitBtn11 = nullptr,
              *BitBtn2 = nullptr, *BitBtn1 = nullptr;
  // The grid pages' print and help buttons.
  QPushButton *BitBtn36 = nullptr, *BitBtn40 = nullptr, *BitBtn17 = nullptr, *BitBtn9 = nullptr,
              *BitBtn15 = nullptr, *BitBtn10 = nullptr;
  std::array<QLabel*, 3> Labels_A{}, Labels_B{};  // name, date, place
  QLabel* Place_Label = nullptr;
  QStackedWidget* Notebook1 = nullptr;
  QTabWidget* TabbedNotebook1 = nullptr;
  std::array<TImagePage*, 3> Images{};
  QLabel *Panel3 = nullptr, *Panel4 = nullptr;
  TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr, *DrawGrid3 = nullptr, *DrawGrid4 = nullptr,
            *DrawGrid5 = nullptr;
  std::array<QLabel*, 4> Status_Panels{};
  // The interpreter menu (made on first use).
  TCompositeMenuForm* Interpreter_Menu();

  enum TPage { Page_Karta = 0, Page_Aspects = 1, Page_Aspects_Cifra = 2, Page_Ephemeris = 3 };

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void Choose(bool person_a);
  // Forgets the computed composite: views wait for the next computation.
  void Clear_Composite_View();
  void Refresh_Views();
  void Show_House_System();

  const TRelationType& type_;
  bool activated_ = false;
  bool person_a_chosen_ = false, person_b_chosen_ = false, place_chosen_ = false;
  bool computed_ = false;
  int aspect_page_tab_ = 0;
  TInData place_record_;
  TCompositeMenuForm* menu_ = nullptr;
};
