#include "text_memo.h"

#include <QMimeData>
#include <QTextDocument>

namespace {
bool Holds_Text(const QMimeData* source) { return source != nullptr && source->hasText(); }
}  // namespace

TTextMemo::TTextMemo(QWidget* parent) : QPlainTextEdit(parent) {}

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
  if (Holds_Text(source)) QPlainTextEdit::insertFromMimeData(source);
}
