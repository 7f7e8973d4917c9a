// A list of names whose entries keep blanks in front of the name (the city
// atlas's lists do): typing the first letters of a name selects the first
// entry, from the current one on, whose name begins with them, the blanks in
// front not counted, without regard to case, and ё and е taken alike. Keys
// typed within the application's keyboard input interval add to the
// letters; after a pause the search starts again from the entry after the
// current one.
#pragma once

#include <QElapsedTimer>
#include <QListWidget>
#include <QString>

// No signals or slots of its own, hence no Q_OBJECT.
class TNameList : public QListWidget {
 public:
  explicit TNameList(QWidget* parent = nullptr) : QListWidget(parent) {}

  void keyboardSearch(const QString& search) override;

 private:
  QString typed_;
  QElapsedTimer since_key_;
};
