#include "panel_widgets.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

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
  setMinimumSize(kMinimumSide, kMinimumSide);
  // The paint covers every pixel it is asked for.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TImagePage::Picture_Size() const { return {std::max(1, width()), std::max(1, height())}; }

QImage& TImagePage::Page_Sized_Bitmap() {
  white_ = false;
  const QSize size = Picture_Size();
  if (bitmap_.size() != size) bitmap_ = QImage(size, QImage::Format_RGB32);
  return bitmap_;
}

void TImagePage::Fit_Bitmap(const QColor& blank) {
  // A window-sized picture is megabytes of fresh memory: it is made only
  // when something draws on it or reads it.
  white_ = true;
  white_size_ = Picture_Size();
  blank_ = blank;
}

QImage& TImagePage::Bitmap() {
  if (white_) {
    white_ = false;
    if (bitmap_.size() != white_size_) bitmap_ = QImage(white_size_, QImage::Format_RGB32);
    bitmap_.fill(blank_);
  }
  return bitmap_;
}

void TImagePage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect asked = event->rect();
  const QRect shown = white_ ? QRect() : asked & bitmap_.rect();
  if (!shown.isEmpty()) painter.drawImage(shown.topLeft(), bitmap_, shown);
  for (const QRect& r : QRegion(asked) - QRegion(shown)) painter.fillRect(r, white_ ? blank_ : QColor(Qt::white));
}

int Wheel_Page_Width(int height, const std::vector<QSize>& corners) {
  // The wheel's radius is half the height. A box's inner corner (w, h) lies
  // outside the circle when the centre is at least w plus the circle's half
  // chord at the box's inner edge from the page's side.
  const double r = height / 2.0;
  int width = height;
  for (const QSize& corner : corners) {
    if (corner.width() <= 0 || corner.height() <= 0) continue;
    const double dy = r - corner.height();  // from the centre up to the box's inner edge
    const double half_chord = dy <= 0 ? r : std::sqrt(r * r - dy * dy);
    width = std::max(width, static_cast<int>(std::ceil(2.0 * (corner.width() + half_chord))));
  }
  return width;
}

void TImagePage::Keep_Wheel_Whole(const std::vector<QSize>& corners) {
  wheel_ = true;
  corners_ = corners;
  Update_Minimum_Width();
}

bool TImagePage::Wheel_Fits() const { return !wheel_ || width() >= Wheel_Page_Width(kMinimumSide, corners_); }

void TImagePage::Update_Minimum_Width() {
  if (!wheel_) return;
  // Wide enough for the smallest wheel whatever the page's height, so the
  // window can be made lower and narrower in one step.
  int wanted = Wheel_Page_Width(kMinimumSide, corners_);
  // Within the screen: what the window holds beside the page stays in view.
  const QScreen* shown_on = screen() ? screen() : QGuiApplication::primaryScreen();
  if (shown_on) {
    const QWidget* top = window();
    const int beside = top != this ? std::max(0, top->width() - width()) : 0;
    wanted = std::min(wanted, shown_on->availableGeometry().width() - 16 - beside);
  }
  wanted = std::max(wanted, kMinimumSide);
  if (minimumWidth() != wanted) setMinimumWidth(wanted);
}

void TImagePage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Update_Minimum_Width();
  emit Resized();
}

// ---------------------------------------------------------------- TPanelScrollArea

TPanelScrollArea::TPanelScrollArea(QWidget* panel, int width, QWidget* parent) : QScrollArea(parent), width_(width) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWidgetResizable(true);
  setFixedWidth(width);
  setWidget(panel);
}

QSize TPanelScrollArea::minimumSizeHint() const {
  QSize hint = QScrollArea::minimumSizeHint();
  if (const QWidget* panel = widget()) {
    int whole = panel->minimumSizeHint().height();
    const QScreen* shown_on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (shown_on) whole = std::min(whole, shown_on->availableGeometry().height() - kWindowChromeHeight);
    hint.setHeight(std::max(hint.height(), whole));
  }
  return hint;
}

void TPanelScrollArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  const QWidget* panel = widget();
  if (!panel) return;
  const bool scrolls = panel->minimumSizeHint().height() > viewport()->height();
  const int wanted = width_ + (scrolls ? verticalScrollBar()->sizeHint().width() : 0);
  if (width() != wanted) setFixedWidth(wanted);
}

void Draw_Tabs_In_Turn(QTabWidget& tabs, std::initializer_list<int> order, const std::function<void(int tab)>& draw) {
  for (const int tab : order) {
    {
      const QSignalBlocker block(tabs);
      tabs.setCurrentIndex(tab);
    }
    draw(tab);
  }
}

// ------------------------------------------------------------- TElidedPanel

TElidedPanel::TElidedPanel(QWidget* parent) : QLabel(parent) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize TElidedPanel::sizeHint() const { return {2, QLabel::sizeHint().height()}; }

QSize TElidedPanel::minimumSizeHint() const { return {2, QLabel::minimumSizeHint().height()}; }

QRect TElidedPanel::Text_Rect() const {
  // As a framed label places its text: inside the margin, half an "x" in
  // from the left edge.
  QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  int in = indent();
  if (in < 0) in = frameWidth() > 0 ? fontMetrics().horizontalAdvance(u'x') / 2 - margin() : 0;
  if (in > 0 && (alignment() & Qt::AlignLeft)) r.setLeft(r.left() + in);
  return r;
}

QString TElidedPanel::Shown_Text() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, Text_Rect().width()));
}

void TElidedPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawFrame(&p);
  style()->drawItemText(&p, Text_Rect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                        isEnabled(), Shown_Text(), foregroundRole());
}
