#include "legend_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "canvas.h"
#include "dialog_frame.h"
#include "draw_grid.h"
#include "glyph_font.h"
#include "mainvar7.h"
#include "numbers.h"
#include "print_prims.h"
#include "qt_text.h"

namespace {

const QString kTitle = QStringLiteral("Условные обозначения в программе");
const QString kArial = QStringLiteral("Arial");

QString Angle_Text(int aspect) { return To_QString(Format_Fixed(Aspect_Angles[static_cast<std::size_t>(aspect)], 1)); }
QString Aspect_Glyph(int aspect) {
  return Glyph_Char(Aspect_Glyphs[static_cast<std::size_t>(Aspect_Codes[static_cast<std::size_t>(aspect)])]);
}

}  // namespace

TLegendCell Legend_Cell(int col, int row) {
  static const char* const headings[Legend_Cols] = {"Планета", "Символ",  " Зодиак", "Символ",
                                                    "     Аспекты", "Градус", "Символ"};
  if (col < 0 || col >= Legend_Cols || row < 0 || row >= Legend_Rows) return {};
  if (row == 0) return {QString::fromUtf8(headings[col]), false};
  const QString blank = QStringLiteral(" ");
  switch (col) {
    case 0:
      if (row <= 43) return {blank + To_QString(Point_Names[static_cast<std::size_t>(row - 1)]), false};
      break;
    case 1:
      if (row <= 31) return {blank + Glyph_Char(Point_Glyphs[static_cast<std::size_t>(row)]), true};
      if (row <= 43) return {To_QString(House_Numerals[static_cast<std::size_t>(row - 31)]), false};
      break;
    case 2:
      if (row <= 12) return {To_QString(Sign_Names[static_cast<std::size_t>(row)]), false};
      break;
    case 3:
      if (row <= 12) return {blank + Glyph_Char(Sign_Glyphs[static_cast<std::size_t>(row)]), true};
      break;
    case 4:
      if (row <= kAspectCount) return {To_QString(Aspect_Names[static_cast<std::size_t>(row - 1)]), false};
      break;
    case 5:
      if (row <= kAspectCount) return {Angle_Text(row - 1), false};
      break;
    case 6:
      if (row <= kAspectCount) return {blank + Aspect_Glyph(row - 1), true};
      break;
  }
  return {};
}

TColor Legend_Cell_Color(int col, int row) {
  const bool heading = row == 0;
  if (col <= 1) return heading ? Rgb_Color(252, 228, 180) : Rgb_Color(255, 255, 225);
  if (col <= 3) return heading ? Rgb_Color(181, 249, 251) : Rgb_Color(235, 254, 254);
  return heading ? Rgb_Color(233, 247, 168) : Rgb_Color(245, 251, 215);
}

namespace {

void Draw_Legend_Cell(TCanvas& canvas, int col, int row, const QRect& rect) {
  const TColor fill = Legend_Cell_Color(col, row);
  canvas.Set_Brush_Color(fill);
  canvas.Fill_Rect(rect);
  const TLegendCell cell = Legend_Cell(col, row);
  if (cell.text.isEmpty()) return;

  int dx = 5, dy = 5;
  TFontChoice font;
  font.name = QStringLiteral("System");
  font.size = 10;
  font.color = Color_Black;
  if (row == 0) {
    dx = col == 0 ? 20 : col == 2 ? 10 : 1;
    dy = 6;
  } else if (cell.glyph) {
    font.name = Glyph_Font_Name;
    dx = 10;
    if (col == 6) {
      font.size = 20;
      dy = 0;
    } else {
      font.size = 17;
      dy = col == 1 ? 3 : 1;
    }
  } else if (col == 5) {
    dx = 15;
    dy = 7;
  }
  canvas.font = font;
  canvas.Text_Out(rect.x() + dx, rect.y() + dy, cell.text);
}

}  // namespace

void Print_Legend_Page() {
  TPrinter& printer = Printer();
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (!printer.Begin_Doc(kTitle)) {
    QGuiApplication::restoreOverrideCursor();
    return;
  }
  TMainvar7& g = Mainvar7();
  Get_Printer_Scale(g.Page_Width_Cm, g.Page_Height_Cm, g.Dots_Per_Cm_X, g.Dots_Per_Cm_Y);

  const auto text = [](const QString& s, const QString& font, int size, double x, double y,
                       TFontStyles style = Font_Regular) {
    Print_Text(s, font, size, x, y, style, Color_Black, Color_White, TBrushStyle::Solid);
  };
  text(kTitle, kArial, 12, 6.9, 2.2, Font_Bold | Font_Italic);

  for (double y : {3.0, 4.0, 26.0}) Print_Line(2, Color_Black, TPenStyle::Solid, 1.9, y, 19.3, y);
  for (double x : {1.9, 5.2, 6.7, 9.3, 10.8, 16.3, 17.8, 19.3}) {
    Print_Line(1, Color_Black, TPenStyle::Solid, x, 3.0, x, 26.0);
  }

  const struct {
    const char* text;
    double x;
  } headings[] = {{"Планета", 3.2}, {"Символ", 5.3},  {"Знак Зодиака", 6.9}, {"Символ", 9.4},
                  {"Аспект", 12.3}, {"Градус", 16.5}, {"Символ", 17.9}};
  for (const auto& h : headings) text(QString::fromUtf8(h.text), kArial, 10, h.x, 3.3);

  for (int i = 1; i <= 43; ++i) {
    const double y = 4.3 + 0.5 * (i - 1);
    text(To_QString(Point_Names[static_cast<std::size_t>(i - 1)]), kArial, 10, 2.4, y);
    if (i <= 31) {
      text(Glyph_Char(Point_Glyphs[static_cast<std::size_t>(i)]), Glyph_Font_Name, 12, 5.7, y, Font_Bold);
    } else {
      text(To_QString(House_Numerals[static_cast<std::size_t>(i - 31)]), kArial, 11, 5.4, y);
    }
  }
  for (int j = 1; j <= 12; ++j) {
    const double y = 4.3 + 0.5 * (j - 1);
    text(To_QString(Sign_Names[static_cast<std::size_t>(j)]), kArial, 10, 7.0, y);
    text(Glyph_Char(Sign_Glyphs[static_cast<std::size_t>(j)]), Glyph_Font_Name, 11, 9.8, y, Font_Bold);
  }
  for (int k = 1; k <= kAspectCount; ++k) {
    const double y = 4.2 + 0.6 * (k - 1);
    text(To_QString(Aspect_Names[static_cast<std::size_t>(k - 1)]), kArial, 10, 11.1, y);
    text(Angle_Text(k - 1), kArial, 10, 16.6, y);
    text(Aspect_Glyph(k - 1), Glyph_Font_Name, 15, 18.3, y - 0.15, Font_Bold);
  }
  printer.End_Doc();
  QGuiApplication::restoreOverrideCursor();
}

TOboznachForm::TOboznachForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("   Условные обозначения в программе"));
  setModal(true);
  QFont arial(kArial);
  arial.setPointSize(9);
  setFont(arial);

  grid_ = new TDrawGrid(this);
  grid_->Set_Col_Count(Legend_Cols);
  grid_->Set_Row_Count(Legend_Rows);
  grid_->Set_Fixed_Cols(0);
  grid_->Set_Fixed_Rows(1);
  grid_->Scroll_To(0, 1);
  grid_->Set_Default_Row_Height(Legend_Row_Height);
  Set_Column_Widths();
  grid_->Set_On_Draw_Cell(
      [](TCanvas& canvas, int col, int row, const QRect& rect, unsigned) { Draw_Legend_Cell(canvas, col, row, rect); });
  grid_->viewport()->setMouseTracking(true);
  grid_->viewport()->installEventFilter(this);

  print_button_ = new QPushButton(QStringLiteral(" Печатать"), this);
  help_button_ = new QPushButton(QStringLiteral("   Помощь"), this);
  exit_button_ = new QPushButton(QStringLiteral("   Выйти"), this);
  connect(print_button_, &QPushButton::clicked, this, &TOboznachForm::Print_Click);
  connect(help_button_, &QPushButton::clicked, this, [] { Show_Help_Topic(Legend_Help_Topic); });
  connect(exit_button_, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {print_button_, help_button_, exit_button_}) {
    b->setMinimumWidth(110);
    buttons->addWidget(b);
    buttons->addSpacing(20);
  }
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(grid_, 1);
  layout->addLayout(buttons);

  // The whole width of the table (and a scroll bar); as much height as the
  // screen gives with the title bar and the frame in view: centred, the
  // window keeps a title bar's room above it and below it.
  const QSize full = grid_->Full_Size();
  QSize want(full.width() + 40, full.height() + 80);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    want = want.boundedTo(screen->availableGeometry().size() - QSize(16, 2 * kTitleBarRoom));
  Fit_And_Center(this, want.width(), want.height());
}

void TOboznachForm::Set_Column_Widths() {
  for (int c = 0; c < Legend_Cols; ++c) grid_->Set_Col_Width(c, Legend_Col_Widths[c]);
}

void TOboznachForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Set_Column_Widths();
}

void TOboznachForm::Print_Click() { Print_Legend_Page(); }

namespace {
constexpr int kBorderGrip = 3;   // pixels either side of a column border
constexpr int kMinColWidth = 10;
}  // namespace

int TOboznachForm::Border_Col_At(const QPoint& pos) const {
  for (int c = 0; c < Legend_Cols; ++c) {
    const QRect r = grid_->Cell_Rect(c, 0);
    if (r.isEmpty() || pos.y() < r.top() || pos.y() > r.bottom()) continue;
    if (std::abs(pos.x() - (r.right() + 1)) <= kBorderGrip) return c;
  }
  return -1;
}

bool TOboznachForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched != grid_->viewport()) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      const int col = e->button() == Qt::LeftButton ? Border_Col_At(e->position().toPoint()) : -1;
      if (col < 0) break;
      drag_col_ = col;
      drag_x_ = e->position().toPoint().x();
      drag_width_ = grid_->Col_Width(col);
      return true;
    }
    case QEvent::MouseMove: {
      auto* e = static_cast<QMouseEvent*>(event);
      const QPoint pos = e->position().toPoint();
      if (drag_col_ >= 0) {
        grid_->Set_Col_Width(drag_col_, std::max(kMinColWidth, drag_width_ + pos.x() - drag_x_));
        return true;
      }
      if (Border_Col_At(pos) >= 0) grid_->viewport()->setCursor(Qt::SplitHCursor);
      else grid_->viewport()->unsetCursor();
      break;
    }
    case QEvent::MouseButtonRelease:
      if (drag_col_ >= 0) {
        drag_col_ = -1;
        return true;
      }
      break;
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}
