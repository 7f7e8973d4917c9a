// The editable plain-text memo: a plain-text editor whose pastes (the paste
// call, Ctrl+V, the context menu, a middle click, a drop) take only data that
// exists and holds text; anything else is ignored. Its text is read as typed.
//
// A clipboard or selection that nobody owns gives data with no formats at
// all, and Qt's own text editors read past its empty list of formats and
// bring the program down; an image alone has nothing a plain text can take.
#pragma once

#include <QPlainTextEdit>
#include <functional>

// No signals or slots of its own, hence no Q_OBJECT.
class TTextMemo : public QPlainTextEdit {
 public:
  // Whether a paste or a drop is taken, asked with the memo's text before it
  // and as it would leave it (both as Text() gives them); false leaves the
  // memo as it is.
  using TInsertCheck = std::function<bool(const QString& before, const QString& after)>;

  explicit TTextMemo(QWidget* parent = nullptr);
  ~TTextMemo() override;

  // The text with '\n' between lines and every other character as typed: a
  // no-break space stays one (the plain text of the editor makes it a blank,
  // and a save would write another text than the one on the screen).
  QString Text() const;

  void Set_Insert_Check(TInsertCheck check) { insert_check_ = std::move(check); }

  // Lines are wrapped (in the wrap mode set before) only while none is
  // longer than `chars` characters: laying out one wrapped line of a
  // megabyte takes minutes, an unwrapped one a second. A longer line, typed,
  // pasted or loaded, turns wrapping off before it is laid out; wrapping
  // comes back once no such line is left. 0 (the default): no bound.
  // While wrapping is held back the caret does not blink (it stays shown):
  // each blink would lay the long line out again, and an idle window would
  // keep a processor busy. It blinks again when wrapping comes back.
  void Set_Wrap_Bound(int chars);
  // Whether wrapping is off for a line beyond the bound.
  bool Wrap_Held_Back() const { return wrap_held_back_; }
  // setPlainText, with wrapping off first when the text holds a line
  // beyond the bound.
  void Set_Text(const QString& text);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void Contents_Change(int from, int added);
  void Hold_Wrap_Back(bool hold);
  void Hold_Caret_Still(bool still);
  bool Has_Line_Beyond_Bound(int from, int to) const;

  TInsertCheck insert_check_;
  int wrap_bound_ = 0;
  LineWrapMode wrap_mode_ = WidgetWidth;
  bool wrap_held_back_ = false;
  bool setting_text_ = false;  // within Set_Text
  bool caret_still_ = false;
};
