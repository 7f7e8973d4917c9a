#include "text_memo.h"

#include <QApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace {
bool Holds_Text(const QMimeData* source) { return source != nullptr && source->hasText(); }

// Text as the memo takes it: CR LF, a bare CR, LF and the paragraph and line
// separators each end a line.
QString As_Memo_Lines(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}
bool Is_Line_Break(QChar c) {
  return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The length of the longest line of `text` once `head` characters stand
// before its first line and `tail` after its last.
qsizetype Longest_Line(const QString& text, qsizetype head, qsizetype tail) {
  qsizetype longest = 0;
  qsizetype length = head;
  for (const QChar c : text) {
    if (Is_Line_Break(c)) {
      longest = std::max(longest, length);
      length = 0;
    } else {
      ++length;
    }
  }
  return std::max(longest, length + tail);
}
// The memos whose caret is held still, and the application's flash time
// they give back once none is.
int still_carets = 0;
int kept_flash_time = 0;
}  // namespace

TTextMemo::TTextMemo(QWidget* parent) : QPlainTextEdit(parent) {
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int from, int /*removed*/, int added) { Contents_Change(from, added); });
}

TTextMemo::~TTextMemo() { Hold_Caret_Still(false); }

QString TTextMemo::Text() const {
  // The raw text separates paragraphs by U+2029; a line break typed inside a
  // paragraph (Shift+Enter) is U+2028.
  QString text = document()->toRawText();
  text.replace(QChar::ParagraphSeparator, u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  return text;
}

bool TTextMemo::canInsertFromMimeData(const QMimeData* source) const {
  return Holds_Text(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TTextMemo::insertFromMimeData(const QMimeData* source) {
  if (!Holds_Text(source)) return;
  // The insertion replaces the selection (a drop has put the cursor where
  // the text falls); positions in the document are positions in Text().
  const QTextCursor cursor = textCursor();
  if (insert_check_) {
    const QString before = Text();
    const QString after = before.left(cursor.selectionStart()) + As_Memo_Lines(source->text()) +
                          before.mid(cursor.selectionEnd());
    if (!insert_check_(before, after)) return;
  }
  if (wrap_bound_ > 0 && !wrap_held_back_) {
    // Wrapping goes off while the document is as it was, before the long
    // line is in it: then the line is laid out once, unwrapped.
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const qsizetype head = cursor.selectionStart() - first.position();
    const qsizetype tail = last.position() + last.length() - 1 - cursor.selectionEnd();
    if (Longest_Line(source->text(), head, tail) > wrap_bound_) Hold_Wrap_Back(true);
  }
  QPlainTextEdit::insertFromMimeData(source);
}

void TTextMemo::Set_Text(const QString& text) {
  if (wrap_bound_ <= 0) {
    setPlainText(text);
    return;
  }
  // The old text is taken away before the new one comes: wrapping is set
  // for the new text once, before it is laid out.
  Hold_Wrap_Back(Longest_Line(text, 0, 0) > wrap_bound_);
  setting_text_ = true;
  setPlainText(text);
  setting_text_ = false;
}

void TTextMemo::Hold_Wrap_Back(bool hold) {
  if (hold == wrap_held_back_) return;
  if (hold) wrap_mode_ = lineWrapMode();
  wrap_held_back_ = hold;
  setLineWrapMode(hold ? NoWrap : wrap_mode_);
  Hold_Caret_Still(hold);
}

void TTextMemo::Hold_Caret_Still(bool still) {
  // Each blink of the caret asks the layout of its line where the caret
  // stands, and the layout of a line of a megabyte is made anew for each
  // question: a blinking caret there keeps a processor busy while nobody
  // types. The flash time is the application's; the caret reads it when it
  // starts to blink and when it changes.
  if (still == caret_still_) return;
  caret_still_ = still;
  if (still) {
    if (still_carets++ == 0) {
      kept_flash_time = QApplication::cursorFlashTime();
      QApplication::setCursorFlashTime(0);
    }
  } else if (--still_carets == 0 && QCoreApplication::instance() != nullptr) {
    QApplication::setCursorFlashTime(kept_flash_time);
  }
}

void TTextMemo::Set_Wrap_Bound(int chars) {
  wrap_bound_ = chars;
  if (!wrap_held_back_) wrap_mode_ = lineWrapMode();
  Contents_Change(0, document()->characterCount());
}

bool TTextMemo::Has_Line_Beyond_Bound(int from, int to) const {
  for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() <= to;
       block = block.next()) {
    if (block.length() - 1 > wrap_bound_) return true;  // length() counts the block's end
  }
  return false;
}

void TTextMemo::Contents_Change(int from, int added) {
  if (setting_text_) return;
  if (wrap_bound_ <= 0) {
    Hold_Wrap_Back(false);
    return;
  }
  // Wrapped, only the changed lines can have grown past the bound (the
  // document tells of a change before its layout takes it, so a line typed
  // or brought back by an undo is not laid out wrapped); held back, the long
  // line may have gone anywhere, so every line is looked at (one pass over
  // the blocks, not over the characters).
  Hold_Wrap_Back(wrap_held_back_ ? Has_Line_Beyond_Bound(0, document()->characterCount())
                                 : Has_Line_Beyond_Bound(from, from + added));
}
