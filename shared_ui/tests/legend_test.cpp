// The legend of symbols: the table's cells, its colours as drawn, and the
// printed page on the recording printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>

#include "draw_grid.h"
#include "help.h"
#include "legend_form.h"
#include "mainvar7.h"
#include "message_box.h"
#include "print_prims.h"
#include "printer.h"
#include "test_files.h"

namespace {

QString G(int code) { return Glyph_Char(code); }

TEST(Legend, CellsShowNamesGlyphsAndAngles) {
  const QString b = QStringLiteral(" ");
  struct Case {
    int col, row;
    QString text;
    bool glyph;
  } cases[] = {
      {0, 0, QStringLiteral("Планета"), false},
      {2, 0, QStringLiteral(" Зодиак"), false},
      {4, 0, QStringLiteral("     Аспекты"), false},
      {5, 0, QStringLiteral("Градус"), false},
      {6, 0, QStringLiteral("Символ"), false},
      {0, 1, QStringLiteral(" Солнце"), false},
      {0, 13, QStringLiteral(" Сев.Лун.Узел"), false},
      {0, 31, QStringLiteral(" Вертекс"), false},
      {0, 32, QStringLiteral(" Куспид I дома"), false},
      {0, 43, QStringLiteral(" Куспид XII дома"), false},
      {1, 1, b + G(0x4C), true},
      {1, 31, b + G(0x6A), true},
      {1, 32, QStringLiteral("    I"), false},
      {1, 39, QStringLiteral(" VIII"), false},
      {1, 43, QStringLiteral("  XII"), false},
      {2, 1, QStringLiteral("Овен"), false},
      {2, 12, QStringLiteral("Рыбы"), false},
      {3, 1, b + G(0x40), true},
      {3, 12, b + G(0x4B), true},
      {4, 1, QStringLiteral("Соединение"), false},
      {4, 13, QStringLiteral("Полутораквинтиль"), false},
      {5, 1, QStringLiteral("0.0"), false},
      {5, 6, QStringLiteral("51.4"), false},
      {5, 12, QStringLiteral("102.8"), false},
      {5, 18, QStringLiteral("180.0"), false},
  };
  for (const auto& c : cases) {
    const TLegendCell cell = Legend_Cell(c.col, c.row);
    EXPECT_EQ(cell.text, c.text) << c.col << "," << c.row;
    EXPECT_EQ(cell.glyph, c.glyph) << c.col << "," << c.row;
  }
  // The aspect glyphs by row, as the font codes them.
  const int aspect_codes[18] = {110, 115, 116, 117, 118, 119, 120, 121, 124,
                                125, 126, 149, 129, 130, 132, 134, 135, 168};
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(Legend_Cell(6, k).text, b + G(aspect_codes[k - 1])) << k;

  // Row 44 is empty everywhere, as are the cells below each list.
  for (int col = 0; col < Legend_Cols; ++col) EXPECT_TRUE(Legend_Cell(col, 44).text.isEmpty()) << col;
  for (int col : {2, 3}) EXPECT_TRUE(Legend_Cell(col, 13).text.isEmpty());
  for (int col : {4, 5, 6}) EXPECT_TRUE(Legend_Cell(col, 19).text.isEmpty());
}

class LegendForm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "legend_test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }
  void SetUp() override { Reset_Mainvar7(); }
  TMessageRecorder messages;
};

TEST_F(LegendForm, GridIsLaidOutAndDrawnInItsColours) {
  TOboznachForm form;
  form.show();
  TDrawGrid* grid = form.Grid();
  ASSERT_EQ(grid->Col_Count(), 7);
  ASSERT_EQ(grid->Row_Count(), 45);
  for (int c = 0; c < 7; ++c) EXPECT_EQ(grid->Col_Width(c), Legend_Col_Widths[c]);
  EXPECT_EQ(grid->Row_Height(0), 33);
  EXPECT_EQ(grid->Row_Height(44), 33);

  // The user drags a column's right border in the heading row; a drag
  // that starts elsewhere resizes nothing.
  auto drag = [&](QPoint from, int dx) {
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
      QMouseEvent e(type, QPointF(at), grid->viewport()->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
      QApplication::sendEvent(grid->viewport(), &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(dx / 2, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, from + QPoint(dx, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
  };
  const QRect heading = grid->Cell_Rect(4, 0);
  ASSERT_FALSE(heading.isEmpty());
  drag(QPoint(heading.right() + 1, heading.center().y()), 80);
  EXPECT_EQ(grid->Col_Width(4), 300);
  drag(QPoint(heading.right() + 1, grid->Cell_Rect(4, 2).center().y()), 50);  // not the heading row
  drag(QPoint(heading.center().x(), heading.center().y()), 50);                // not a border
  EXPECT_EQ(grid->Col_Width(4), 300);
  EXPECT_EQ(grid->Col_Width(5), 70);
  drag(QPoint(grid->Cell_Rect(4, 0).right() + 1, heading.center().y()), -400);  // never narrower than a sliver
  EXPECT_GT(grid->Col_Width(4), 0);
  EXPECT_LT(grid->Col_Width(4), 20);

  // A resized column is set back on the next opening.
  drag(QPoint(grid->Cell_Rect(4, 0).right() + 1, heading.center().y()), 200);
  EXPECT_GT(grid->Col_Width(4), 200);
  form.hide();
  form.show();
  EXPECT_EQ(grid->Col_Width(4), 220);

  const QImage image = grid->Render();
  auto colour_at = [&](int col, int row) {
    const QRect r = grid->Cell_Rect(col, row);
    // A point inside the cell away from its texts.
    return image.pixelColor(r.left() + 2, r.bottom() - 2);
  };
  EXPECT_EQ(colour_at(0, 0), QColor(252, 228, 180));
  EXPECT_EQ(colour_at(1, 2), QColor(255, 255, 225));
  EXPECT_EQ(colour_at(3, 0), QColor(181, 249, 251));
  EXPECT_EQ(colour_at(2, 5), QColor(235, 254, 254));
  EXPECT_EQ(colour_at(6, 0), QColor(233, 247, 168));
  EXPECT_EQ(colour_at(5, 3), QColor(245, 251, 215));
  EXPECT_EQ(colour_at(4, 14), QColor(245, 251, 215));  // below the aspects: filled, empty

  // Texts are drawn: a name cell holds dark pixels, an empty cell none.
  auto dark_pixels = [&](int col, int row) {
    const QRect r = grid->Cell_Rect(col, row);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += image.pixelColor(x, y).lightness() < 100;
    return n;
  };
  EXPECT_GT(dark_pixels(0, 1), 10);
  EXPECT_GT(dark_pixels(5, 2), 5);
  EXPECT_EQ(dark_pixels(2, 13), 0);
}

TEST_F(LegendForm, PrintedPage) {
  TRecordingPrinter printer;
  TOboznachForm form;
  form.Print_Button()->click();
  EXPECT_EQ(printer.jobs_begun, 1);
  EXPECT_EQ(printer.jobs_ended, 1);
  EXPECT_TRUE(printer.Of(TPrintOp::New_Page).empty());
  EXPECT_NEAR(Mainvar7().Dots_Per_Cm_X, 240.0, 1e-9);

  const auto texts = printer.Of(TPrintOp::Text);
  EXPECT_EQ(texts.size(), 1u + 7 + 43 * 2 + 12 * 2 + 18 * 3);
  for (const auto& t : texts) {
    EXPECT_EQ(t.font.color, Color_Black);
    EXPECT_EQ(t.brush.color, Color_White);
    EXPECT_EQ(t.brush.style, TBrushStyle::Solid);
  }
  auto expect_text = [&](const QString& s, double x, double y, const QString& font, int size, unsigned style) {
    for (const auto& t : texts) {
      if (t.text == s && std::abs(t.x1 - x) < 0.01 && std::abs(t.y1 - y) < 0.01) {
        EXPECT_EQ(t.font.name, font) << s.toStdString();
        EXPECT_EQ(t.font.size, size) << s.toStdString();
        EXPECT_EQ(t.font.style, style) << s.toStdString();
        return;
      }
    }
    ADD_FAILURE() << "no text " << s.toStdString() << " at " << x << "," << y;
  };
  const QString arial = QStringLiteral("Arial");
  expect_text(QStringLiteral("Условные обозначения в программе"), 6.9, 2.2, arial, 12, Font_Bold | Font_Italic);
  // The printed headings differ from the screen's.
  expect_text(QStringLiteral("Знак Зодиака"), 6.9, 3.3, arial, 10, Font_Regular);
  expect_text(QStringLiteral("Аспект"), 12.3, 3.3, arial, 10, Font_Regular);
  expect_text(QStringLiteral("Символ"), 17.9, 3.3, arial, 10, Font_Regular);
  // Point and sign rows 0.5 cm apart, aspect rows 0.6 cm.
  expect_text(QStringLiteral("Солнце"), 2.4, 4.3, arial, 10, Font_Regular);
  expect_text(G(0x6A), 5.7, 4.3 + 0.5 * 30, Glyph_Font_Name, 12, Font_Bold);
  expect_text(QStringLiteral("Куспид I дома"), 2.4, 4.3 + 0.5 * 31, arial, 10, Font_Regular);
  expect_text(QStringLiteral("  XII"), 5.4, 4.3 + 0.5 * 42, arial, 11, Font_Regular);
  expect_text(QStringLiteral("Рыбы"), 7.0, 4.3 + 0.5 * 11, arial, 10, Font_Regular);
  expect_text(G(0x4B), 9.8, 4.3 + 0.5 * 11, Glyph_Font_Name, 11, Font_Bold);
  expect_text(QStringLiteral("Соединение"), 11.1, 4.2, arial, 10, Font_Regular);
  expect_text(QStringLiteral("102.8"), 16.6, 4.2 + 0.6 * 11, arial, 10, Font_Regular);
  expect_text(G(168), 18.3, 4.2 + 0.6 * 17 - 0.15, Glyph_Font_Name, 15, Font_Bold);

  const auto lines = printer.Of(TPrintOp::Line);
  ASSERT_EQ(lines.size(), 11u);
  int thick = 0;
  for (const auto& l : lines) {
    if (std::abs(l.y1 - l.y2) < 1e-6) {  // horizontal rules
      ++thick;
      EXPECT_EQ(l.pen.width, 2);
      EXPECT_NEAR(l.x1, 1.9, 0.01);
      EXPECT_NEAR(l.x2, 19.3, 0.01);
    } else {
      EXPECT_EQ(l.pen.width, 1);
      EXPECT_NEAR(l.y1, 3.0, 0.01);
      EXPECT_NEAR(l.y2, 26.0, 0.01);
    }
  }
  EXPECT_EQ(thick, 3);
}

TEST_F(LegendForm, PrinterThatCannotStartPrintsNothing) {
  TRecordingPrinter printer;
  printer.fail_begin = true;
  Print_Legend_Page();
  EXPECT_EQ(printer.jobs_ended, 0);
  EXPECT_TRUE(printer.Of(TPrintOp::Text).empty());
}

TEST_F(LegendForm, HelpOpensItsTopic) {
  QTemporaryDir dir;
  test_files::Write_Bytes(dir.path() + QStringLiteral("/Help/780.html"), "");
  Mainvar7().Main_Dir = dir.path().toStdString() + "/";
  THelpRecorder help;
  TOboznachForm form;
  form.Help_Button()->click();
  ASSERT_EQ(help.opened.size(), 1u);
  EXPECT_TRUE(help.opened[0].endsWith(QStringLiteral("Help/780.html")));
  EXPECT_TRUE(messages.messages.empty());
}

}  // namespace
