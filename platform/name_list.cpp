#include "name_list.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTimer>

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

TNameList::TNameList(QWidget* parent) : QListWidget(parent), wait_(new QTimer(this)) {
  wait_->setSingleShot(true);
  connect(wait_, &QTimer::timeout, this, [this] { Choose(); });
  connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) { Current_Changed(current); });
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Clicked(item); });
  // Entries cleared or taken out: nothing of theirs is left to choose.
  connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { Drop_Choice(); });
  connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, [this] { Drop_Choice(); });
}

void TNameList::Current_Changed(QListWidgetItem* current) {
  if (moved_) moved_();
  switch (by_) {
    case TBy::Keys:
      // Letters typed pass other entries on the way to the one meant.
      pressed_ = nullptr;
      wait_->start(QApplication::keyboardInputInterval());
      return;
    case TBy::Mouse:
      // The press makes the entry current before it selects it: the choice
      // waits until the press is handled.
      pressed_ = current;
      wait_->start(0);
      return;
    case TBy::Program:
      Drop_Choice();
      Choose();
      return;
  }
}

void TNameList::Clicked(QListWidgetItem* item) {
  if (item == pressed_) {
    pressed_ = nullptr;
    Finish_Choice();
    return;
  }
  Drop_Choice();
  Choose();
}

void TNameList::Choose() {
  wait_->stop();
  if (choose_) choose_();
}

void TNameList::Finish_Choice() {
  if (wait_->isActive()) Choose();
}

void TNameList::Drop_Choice() {
  wait_->stop();
  pressed_ = nullptr;
}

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
  by_ = TBy::Keys;
  QListWidget::keyPressEvent(event);
  by_ = TBy::Program;
  // The pause is counted from the last key, not from the last entry the
  // keys passed: a letter that keeps the entry current ("Ка" after "К") is
  // typing too.
  if (wait_->isActive()) wait_->start(QApplication::keyboardInputInterval());
}

void TNameList::mousePressEvent(QMouseEvent* event) {
  pressed_ = nullptr;
  by_ = TBy::Mouse;
  QListWidget::mousePressEvent(event);
  by_ = TBy::Program;
}

void TNameList::mouseMoveEvent(QMouseEvent* event) {
  // A drag with the button down moves the current entry too.
  by_ = TBy::Mouse;
  QListWidget::mouseMoveEvent(event);
  by_ = TBy::Program;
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
