// The synastry main window: person A and person B on the right-hand panel;
// "Рассчитать" computes both natal charts and the synastry; the bi-wheel,
// the grids of the cross-aspect glyphs and of the angular distances, the
// ephemeris of both persons, their printed pages, the report and the
// interpreter. One window for the six relation types: every text that
// differs comes from the type's entry.
#pragma once

#include "mainvar7.h"
#include "pair_form.h"
#include "synastry_types.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class TDrawGrid;
class TImagePage;
class TSynastryMenuForm;

class TSynastryForm : public TPairForm {
  Q_OBJECT

 public:
  explicit TSynastryForm(const TSynastryType& type, QWidget* parent = nullptr);

  // Start-up at the first showing: folders, ephemeris, glyph font,
  // settings, status bar; nothing chosen.
  void Form_Activate();

  void BitBtn6Click() override;   // "Рассчитать"
  void BitBtn4Click() override;   // "Карта"
  void BitBtn3Click() override;   // "Аспекты"
  void BitBtn5Click() override;   // "Цифры"
  void BitBtn12Click() override;  // "Эфемериды"
  void BitBtn7Click() override;   // "Анализ": the report, opened in the text editor
  void BitBtn13Click() override;  // "Интерпретатор..."
  void BitBtn11Click() override;  // "Настройка"
  void BitBtn39Click() override;  // "Печать": the chart page
  void BitBtn36Click() override;  // the glyph page
  void BitBtn17Click() override;  // the distance page
  void BitBtn15Click() override;  // the ephemeris page

  // Draws the bi-wheel again on the picture's present size.
  void Draw_Wheel();

  const TSynastryType& Type() const { return type_; }
  bool Synastry_Computed() const { return computed_; }
  TSynastryMenuForm* Interpreter_Menu();

  TImagePage* Image1 = nullptr;
  QLabel *Role_A_Label = nullptr, *Role_B_Label = nullptr;
  TDrawGrid *DrawGrid1 = nullptr, *DrawGrid2 = nullptr, *DrawGrid5 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void Pair_Changed() override { Clear_Synastry_View(); }
  // A grid page: the caption line, the grid, and the page's print button and
  // help under it.
  QWidget* Grid_Page(QWidget* caption, TDrawGrid*& grid, QPushButton*& print, const QString& print_caption);
  // Forgets the computed synastry: the views, the prints and the report
  // wait for the next computation.
  void Clear_Synastry_View();
  void Refresh_Views();
  void Show_Page(TPage page);

  const TSynastryType& type_;
  TSynastryMenuForm* menu_ = nullptr;
};
