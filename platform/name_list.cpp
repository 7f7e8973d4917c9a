#include "name_list.h"

#include <QApplication>
#include <QSignalBlocker>

namespace {

// The name as the search compares it: without the blanks in front, and
// with ё as е (a Russian reader types either, and the lists write either).
QString Searched_Form(const QString& text) {
  qsizetype n = 0;
  while (n < text.size() && text[n].isSpace()) ++n;
  QString name = text.mid(n);
  name.replace(u'ё', u'е');
  name.replace(u'Ё', u'Е');
  return name;
}

}  // namespace

void TNameList::keyboardSearch(const QString& search) {
  const bool again = !since_key_.isValid() || since_key_.elapsed() > QApplication::keyboardInputInterval();
  since_key_.start();
  typed_ = again ? search : typed_ + search;
  const QString letters = Searched_Form(typed_);
  if (letters.isEmpty() || count() == 0) return;
  // A new search looks past the current entry, so the same letter after a
  // pause goes on to the next name; more letters may keep the current one.
  const int current = currentRow();
  const int start = current < 0 ? 0 : (again ? current + 1 : current) % count();
  for (int k = 0; k < count(); ++k) {
    const int row = (start + k) % count();
    const QListWidgetItem* entry = item(row);
    if ((entry->flags() & Qt::ItemIsEnabled) &&
        Searched_Form(entry->text()).startsWith(letters, Qt::CaseInsensitive)) {
      setCurrentRow(row);
      return;
    }
  }
}

void TNameList::keyPressEvent(QKeyEvent* event) {
  by_keys_ = true;
  QListWidget::keyPressEvent(event);
  by_keys_ = false;
}

void TNameList::focusInEvent(QFocusEvent* event) {
  // The view would make the first entry current without selecting it, and
  // a window that looks up its current entry would take that for a choice.
  const bool none = currentItem() == nullptr;
  {
    const QSignalBlocker quiet(this);
    QListWidget::focusInEvent(event);
    if (none && currentItem() != nullptr) setCurrentRow(-1, QItemSelectionModel::NoUpdate);
  }
}
