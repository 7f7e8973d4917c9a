// Widgets of the chart windows' panels and pages: the spin edit whose text
// is free and the image page that keeps its own picture.
#pragma once

#include <QAbstractSpinBox>
#include <QImage>
#include <QString>
#include <QWidget>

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
// size changes. The page shows the picture at its top left and white where
// the picture does not reach.
class TImagePage : public QWidget {
  Q_OBJECT

 public:
  explicit TImagePage(QWidget* parent = nullptr);
  QImage& Bitmap() { return bitmap_; }
  // Makes the picture as large as the page, white (a picture of that size
  // already is reused).
  void Fit_Bitmap();
  // The picture as large as the page for a drawer that paints all of it:
  // made anew only when the page's size changed, and not filled.
  QImage& Page_Sized_Bitmap();

 signals:
  void Resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage bitmap_;
};
