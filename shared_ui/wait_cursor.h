// The hourglass while a long piece of work runs in the window thread (a
// page being built, a chart computed): set when made, the normal cursor
// given back when it ends or, earlier, by Release (before a question).
#pragma once

#include <QApplication>

class TWaitCursor {
 public:
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { Release(); }
  void Release() {
    if (held_) QApplication::restoreOverrideCursor();
    held_ = false;
  }
  TWaitCursor(const TWaitCursor&) = delete;
  TWaitCursor& operator=(const TWaitCursor&) = delete;

 private:
  bool held_ = true;
};
