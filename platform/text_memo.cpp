#include "text_memo.h"

#include <QMimeData>

namespace {
bool Holds_Text(const QMimeData* source) { return source != nullptr && source->hasText(); }
}  // namespace

TTextMemo::TTextMemo(QWidget* parent) : QPlainTextEdit(parent) {}

bool TTextMemo::canInsertFromMimeData(const QMimeData* source) const {
  return Holds_Text(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void TTextMemo::insertFromMimeData(const QMimeData* source) {
  if (Holds_Text(source)) QPlainTextEdit::insertFromMimeData(source);
}
