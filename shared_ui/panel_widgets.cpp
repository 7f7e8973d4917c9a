#include "panel_widgets.h"

#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "canvas.h"
#include "numbers.h"
#include "qt_text.h"

// ---------------------------------------------------------------- TSpinEdit

TSpinEdit::TSpinEdit(int min_value, int max_value, int value, QWidget* parent)
    : QAbstractSpinBox(parent), min_(min_value), max_(max_value) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setAlignment(Qt::AlignRight);
  lineEdit()->setText(QString::number(value));
}

QString TSpinEdit::Text() const { return lineEdit()->text(); }
void TSpinEdit::Set_Text(const QString& text) { lineEdit()->setText(text); }
void TSpinEdit::Set_Value(int value) { Set_Text(QString::number(std::clamp(value, min_, max_))); }

void TSpinEdit::Set_Range(int min_value, int max_value) {
  min_ = min_value;
  max_ = std::max(min_value, max_value);
}

bool TSpinEdit::Read_Int(int& value) const { return Parse_Int(To_Utf8(Text().trimmed()), value); }

void TSpinEdit::stepBy(int steps) {
  int v = min_;
  if (!Read_Int(v)) v = min_;
  v = std::clamp(v + steps, min_, max_);
  Set_Text(QString::number(v));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const { return StepUpEnabled | StepDownEnabled; }

QValidator::State TSpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

// ---------------------------------------------------------------- TImagePage

TImagePage::TImagePage(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setMinimumSize(200, 200);
  // The paint covers every pixel it is asked for.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& TImagePage::Page_Sized_Bitmap() {
  const QSize size(std::max(1, width()), std::max(1, height()));
  if (bitmap_.size() != size) bitmap_ = QImage(size, QImage::Format_RGB32);
  return bitmap_;
}

void TImagePage::Fit_Bitmap() { Page_Sized_Bitmap().fill(Qt::white); }

void TImagePage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect asked = event->rect();
  const QRect shown = asked & bitmap_.rect();
  if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), bitmap_, shown);
  for (const QRect& r : QRegion(asked) - QRegion(shown)) painter.fillRect(r, Qt::white);
}

void TImagePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit Resized();
}
