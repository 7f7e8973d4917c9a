#include "name_list.h"

#include <QApplication>

namespace {

QString Without_Leading_Blanks(const QString& text) {
  qsizetype n = 0;
  while (n < text.size() && text[n].isSpace()) ++n;
  return text.mid(n);
}

}  // namespace

void TNameList::keyboardSearch(const QString& search) {
  const bool again = !since_key_.isValid() || since_key_.elapsed() > QApplication::keyboardInputInterval();
  since_key_.start();
  typed_ = again ? search : typed_ + search;
  const QString letters = Without_Leading_Blanks(typed_);
  if (letters.isEmpty() || count() == 0) return;
  // A new search looks past the current entry, so the same letter after a
  // pause goes on to the next name; more letters may keep the current one.
  const int current = currentRow();
  const int start = current < 0 ? 0 : (again ? current + 1 : current) % count();
  for (int k = 0; k < count(); ++k) {
    const int row = (start + k) % count();
    const QListWidgetItem* entry = item(row);
    if ((entry->flags() & Qt::ItemIsEnabled) &&
        Without_Leading_Blanks(entry->text()).startsWith(letters, Qt::CaseInsensitive)) {
      setCurrentRow(row);
      return;
    }
  }
}
