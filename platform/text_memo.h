// The editable plain-text memo: a plain-text editor whose pastes (the paste
// call, Ctrl+V, the context menu, a middle click, a drop) take only data that
// exists and holds text; anything else is ignored. Its text is read as typed.
//
// A clipboard or selection that nobody owns gives data with no formats at
// all, and Qt's own text editors read past its empty list of formats and
// bring the program down; an image alone has nothing a plain text can take.
#pragma once

#include <QPlainTextEdit>

// No signals or slots of its own, hence no Q_OBJECT.
class TTextMemo : public QPlainTextEdit {
 public:
  explicit TTextMemo(QWidget* parent = nullptr);

  // The text with '\n' between lines and every other character as typed: a
  // no-break space stays one (the plain text of the editor makes it a blank,
  // and a save would write another text than the one on the screen).
  QString Text() const;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};
