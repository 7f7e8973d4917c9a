// A list of names whose entries keep blanks in front of the name (the city
// atlas's lists do): typing the first letters of a name selects the first
// entry, from the current one on, whose name begins with them, the blanks in
// front not counted, without regard to case, and ё and е taken alike. Keys
// typed within the application's keyboard input interval add to the
// letters; after a pause the search starts again from the entry after the
// current one. The focus alone makes no entry current: only keys, the mouse
// and the program choose one.
//
// The window learns of an entry chosen through one handler, called once the
// entry is the one meant and the list shows it selected:
// - an entry the program makes current, at once;
// - one the keys reach, once the typing pauses for the keyboard input
//   interval, counted from the last key (the entries passed on the way, and
//   a letter that keeps the entry current, call nothing);
// - one a mouse press makes current, once the press has selected it (after
//   the press is handled, or at its release if that comes first): a box the
//   handler opens shows over the entry clicked, not over the one before.
//   The click of that press is the same choice; a click on the entry that
//   was already current chooses it again.
// A choice still waiting is forgotten when its entries are cleared.
//
// What hangs on the choice (the cities of a country) may be let go as soon
// as the current entry moves, before the choice is made: the window learns
// of each move at once, whoever makes it, ahead of the choice it leads to.
#pragma once

#include <QElapsedTimer>
#include <QListWidget>
#include <QString>
#include <functional>

class QTimer;

// No signals or slots of its own, hence no Q_OBJECT.
class TNameList : public QListWidget {
 public:
  explicit TNameList(QWidget* parent = nullptr);

  void keyboardSearch(const QString& search) override;

  // What the window does with the entry chosen (its current entry).
  void Set_Choice_Handler(std::function<void()> handler) { choose_ = std::move(handler); }
  // What the window does as soon as the current entry moves (the keys, the
  // mouse or the program), before that entry's choice, waiting or not.
  void Set_Move_Handler(std::function<void()> handler) { moved_ = std::move(handler); }
  // A choice still waiting (for the typing to pause, for the press to end)
  // is made now: before another control of the window acts on it.
  void Finish_Choice();
  // A choice still waiting is forgotten.
  void Drop_Choice();
  // Runs while a choice waits.
  QTimer* Choice_Timer() const { return wait_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  enum class TBy { Program, Keys, Mouse };
  void Current_Changed(QListWidgetItem* current);
  void Clicked(QListWidgetItem* item);
  void Choose();

  TBy by_ = TBy::Program;
  // The entry the last mouse press made current; the click of that press is
  // the same choice. The next press forgets it (a box opened after the press
  // takes its release, so the click may never come).
  QListWidgetItem* pressed_ = nullptr;
  QTimer* wait_ = nullptr;
  std::function<void()> choose_;
  std::function<void()> moved_;
  QString typed_;
  QElapsedTimer since_key_;
};
