// The composite main window: person A, person B and the place of the
// composite on the right-hand panel; "Рассчитать !" computes both natal
// charts and the composite; the wheel page with three tabs (the composite,
// composite + A, composite + B), the aspect glyph and number grids by the
// current tab, and the ephemeris of the three charts with the composite's
// star conjunctions. One window for the six relation types: every text that
// differs comes from the type's entry.
#pragma once

#include <array>
#include <functional>

#include "mainvar7.h"
#include "pair_form.h"
#include "relation_types.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class TDrawGrid;
class TImagePage;
class TCompositeMenuForm;

class TCompositeForm : public TPairForm {
  Q_OBJECT

 public:
  explicit TCompositeForm(const TRelationType& type, QWidget* parent = nullptr);

  // Start-up at the first showing: folders, ephemeris, glyph font,
  // settings, status bar; nothing chosen.
  void Form_Activate();

  void BitBtn8Click();            // "Место композита"
  void BitBtn6Click() override;   // "Рассчитать !"
  void BitBtn4Click() override;   // "Карты"
  void BitBtn3Click() override;   // "Аспекты"
  void BitBtn5Click() override;   // "Цифры"
  void BitBtn12Click() override;  // "Эфемериды"
  void BitBtn39Click() override;  // "Печать": the wheel page of the current tab
  void BitBtn36Click() override;  // "   Печать" of the aspect glyph page
  void BitBtn17Click() override;  // "  Печать" of the number page
  void BitBtn15Click() override;  // "  Печать" of the ephemeris page
  void BitBtn11Click() override;  // "Настройка"
  void BitBtn7Click() override;   // "Анализ": the report, opened in the text editor
  void BitBtn13Click() override;  // "Интерпретатор...": the menu of the text pickers

  // Redraws the wheel of the current tab.
  void Draw_Current_Wheel();

  // Shows the place window on the record (a copy of person A's); true when a
  // city was accepted.
  std::function<bool(TInData&)> Choose_Place;

  const TRelationType& Type() const { return type_; }
  bool Place_Chosen() const { return place_chosen_; }
  bool Composite_Computed() const { return computed_; }
  // The wheel tab the aspect grid pages were opened from.
  int Aspect_Page_Tab() const { return aspect_page_tab_; }
  const TInData& Place_Record() const { return place_record_; }
  int Wheel_Tab() const;

  int Wheel_Glyph_Size = 15;

  QPushButton* BitBtn8 = nullptr;
  // The grid pages' help buttons.
  QPushButton *BitBtn40 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr;
  QLabel* Place_Label = nullptr;
  QTabWidget* TabbedNotebook1 = nullptr;
  std::array<TImagePage*, 3> Images{};
  TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr, *DrawGrid3 = nullptr, *DrawGrid4 = nullptr,
            *DrawGrid5 = nullptr;
  // The interpreter menu (made on first use).
  TCompositeMenuForm* Interpreter_Menu();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void Pair_Changed() override { Clear_Composite_View(); }
  // Forgets the computed composite: views wait for the next computation.
  void Clear_Composite_View();
  void Refresh_Views();

  const TRelationType& type_;
  bool place_chosen_ = false;
  int aspect_page_tab_ = 0;
  TInData place_record_;
  TCompositeMenuForm* menu_ = nullptr;
};
