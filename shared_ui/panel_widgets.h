// Widgets of the chart windows' panels and pages: the spin edit whose text
// is free, the image page that keeps its own picture, the scroll area of a
// side panel, the status panel that cuts its text to its room, and the
// routine that shows a notebook's tabs in turn to draw each of them.
#pragma once

#include <QAbstractSpinBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QTabWidget;

// A spin edit whose text is free, as the chart programs' spin edits are: the
// arrows step the value within the range, the text is read when a command
// needs it and may hold anything the user typed.
class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  TSpinEdit(int min_value, int max_value, int value, QWidget* parent = nullptr);
  QString Text() const;
  void Set_Text(const QString& text);
  // The value held within the range, as its text.
  void Set_Value(int value);
  // The range the arrows keep to (a typed value is the caller's to check).
  void Set_Range(int min_value, int max_value);
  // The text read as an integer; false when it is not one.
  bool Read_Int(int& value) const;

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
  QValidator::State validate(QString& input, int& pos) const override;

 private:
  int min_ = 0, max_ = 0;
};

// An image page that keeps its own picture and tells the window when its
// size changes. The picture is as large as the page. A page fitted white
// holds no picture until one is asked for: it shows white, and the picture
// is made (white, of the size the page had when fitted) the first time
// Bitmap() is called.
class TImagePage : public QWidget {
  Q_OBJECT

 public:
  explicit TImagePage(QWidget* parent = nullptr);
  QImage& Bitmap();
  // Makes the picture of Picture_Size(), white or `blank` (a picture of that
  // size already is reused); no memory is touched before the picture is asked
  // for. Until then the page shows `blank` to its corners at any size.
  void Fit_Bitmap(const QColor& blank = Qt::white);
  // The picture of Picture_Size() for a drawer that paints all of it: made
  // anew only when that size changed, and not filled.
  QImage& Page_Sized_Bitmap();
  // The size of the page's picture: the page's own size.
  QSize Picture_Size() const;
  // A page that draws a wheel centred on its picture, as large as the
  // picture's smaller side (Wheel_Half_Side), with boxes (legends) of the
  // `corners` sizes in its corners, each measured from the picture's
  // nearest edges. The page's minimum width is that of the smallest wheel
  // (200 pixels) with the boxes clear beside it, within the screen's width;
  // it does not follow the page's height, so the window takes any size it
  // is given, also lower and narrower in one step. On a page near square
  // the boxes may reach into the wheel's outer band. Any page is at least
  // 200 x 200 pixels.
  void Keep_Wheel_Whole(const std::vector<QSize>& corners = {});
  // False only for a wheel page squeezed (by a screen too narrow for the
  // window) below that minimum width.
  bool Wheel_Fits() const;

 signals:
  void Resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Update_Minimum_Width();
  static constexpr int kMinimumSide = 200;

  QImage bitmap_;
  // Fitted blank and not asked for since: the page shows blank_, and the
  // picture is made of this size when asked for.
  bool white_ = false;
  QSize white_size_;
  QColor blank_ = Qt::white;
  bool wheel_ = false;  // the minimum width holds the smallest wheel and its boxes
  std::vector<QSize> corners_;
};

// The width a page `height` pixels high needs for a centred wheel as tall as
// the page and boxes of the `corners` sizes in its corners clear of the wheel.
int Wheel_Page_Width(int height, const std::vector<QSize>& corners);

// A window's redrawing of its wheel tabs on a resize: each of the tabs in
// `order` becomes the shown tab in turn (without the notebook reporting the
// change) and its wheel is drawn (`draw` with the tab's index); the last one
// stays shown.
void Draw_Tabs_In_Turn(QTabWidget& tabs, std::initializer_list<int> order, const std::function<void(int tab)>& draw);

// The scroll area of a window's side panel, `width` pixels wide and as high
// as the whole panel, so a window made smaller keeps every button and field
// of the panel in view; only a screen too low for the panel makes it scroll,
// and then the area widens by its scroll bar, so the bar covers nothing of
// the panel.
class TPanelScrollArea : public QScrollArea {
 public:
  TPanelScrollArea(QWidget* panel, int width, QWidget* parent = nullptr);
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int width_;
};

// A status panel (or a one-line label of a side panel) that asks for no
// width of its own: it takes the room its bar gives it and shows as much of
// its text as fits there, cut with an ellipsis (text() keeps the whole text).
class TElidedPanel : public QLabel {
 public:
  explicit TElidedPanel(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The text as the panel shows it at its present width.
  QString Shown_Text() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect Text_Rect() const;
};

// The room a main window needs above and below its pages and panels on the
// screen: the title bar and frame, a menu bar and the status bar.
inline constexpr int kWindowChromeHeight = 110;
