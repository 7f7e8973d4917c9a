// A list of names whose entries keep blanks in front of the name (the city
// atlas's lists do): typing the first letters of a name selects the first
// entry, from the current one on, whose name begins with them, the blanks in
// front not counted, without regard to case, and ё and е taken alike. Keys
// typed within the application's keyboard input interval add to the
// letters; after a pause the search starts again from the entry after the
// current one. The list tells whether the current entry is being changed by
// keys (typed letters, arrows), so that a window can wait for the typing to
// pause before it looks the entry up. The focus alone makes no entry
// current: only keys, the mouse and the program choose one.
#pragma once

#include <QElapsedTimer>
#include <QListWidget>
#include <QString>

// No signals or slots of its own, hence no Q_OBJECT.
class TNameList : public QListWidget {
 public:
  explicit TNameList(QWidget* parent = nullptr) : QListWidget(parent) {}

  void keyboardSearch(const QString& search) override;

  // True while a key pressed in the list is handled.
  bool Changing_By_Keys() const { return by_keys_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool by_keys_ = false;
  QString typed_;
  QElapsedTimer since_key_;
};
