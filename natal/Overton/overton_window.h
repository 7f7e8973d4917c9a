// The harmonics program's main window: the natal chart of the current person
// and its harmonic chart of order 2..128 on five tabs (the harmonic wheel,
// the natal wheel, the ephemeris of both with the star conjunctions of the
// harmonic chart, and two aspect grids of the harmonic chart), the order and
// "Рассчитать..." on the right-hand panel with the settings, printing of the
// shown tab, help and exit.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>

#include "harmonic_grids.h"

class QLabel;
class QPushButton;
class QTabWidget;
class TDrawGrid;
class TImagePage;
class TSpinEdit;

class TZ_OvertonForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TZ_OvertonForm(QWidget* parent = nullptr);
  ~TZ_OvertonForm() override;

  // Start-up, once, at the first activation: folders, ephemeris, glyph
  // font, the person (without the summer hour), settings, status bar and
  // the natal chart. Nothing is drawn yet.
  void Form_Activate();
  bool Person_Ready() const { return person_ready_; }

  void BitBtn6Click();   // "Рассчитать...": the harmonic chart of the order typed
  void BitBtn11Click();  // "Настройка"
  void BitBtn16Click();  // "  Печать": the shown tab

  // Redraws the wheel of the shown tab (after a resize).
  void Redraw_Shown_Wheel();

  int Harmonic_Number = 0;
  QString Harmonic_Title;
  int Harmonic_Computed = 0;
  int Wheel_Visible = 0;
  int Wheel_Glyph_Size = 15;

  // Tab indexes.
  enum TTab { Tab_Harmonic = 0, Tab_Radix = 1, Tab_Ephemeris = 2, Tab_Aspects = 3, Tab_Aspect_Numbers = 4 };

  TSpinEdit* SpinEdit1 = nullptr;
  QPushButton* BitBtn6 = nullptr;
  QPushButton* BitBtn11 = nullptr;
  QPushButton* BitBtn10 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QTabWidget* TabbedNotebook1 = nullptr;
  TImagePage* Image1 = nullptr;  // harmonic wheel
  TImagePage* Image2 = nullptr;  // natal wheel
  TDrawGrid* DrawGrid1 = nullptr;
  TDrawGrid* DrawGrid2 = nullptr;
  TDrawGrid* DrawGrid4 = nullptr;
  TDrawGrid* DrawGrid5 = nullptr;
  std::array<QLabel*, 4> Status_Panels{};

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build_Panel(QWidget* panel);
  void Build_Tabs();
  void Draw_Natal_Wheel();
  void Draw_Harmonic_Wheel_Page();
  void Refresh_Grids();
  THarmonicGridState Grid_State() const;

  bool activated_ = false;
  bool person_ready_ = false;
};
