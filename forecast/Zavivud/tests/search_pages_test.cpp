// The printed pages of the aspect search on the recording printer: the
// header, the title and heads, fifty numbered rows a page with the results
// of that page, the notes spelt out, the frame; and the page column of the
// result table with its question.
#include "search_pages.h"

#include <gtest/gtest.h>

#include "message_box.h"
#include "page_records.h"
#include "print_prims.h"
#include "printed_text.h"
#include "printer.h"
#include "qt_test_app.h"

namespace {

// Checks the printing of one page of aspect-search results on a printer that records every drawing
// call. Each test builds sixty result rows in the fixture, prints a page through
// Print_Search_Page, then reads the records back by page position or by drawing operation. At
// fifty rows a page, the sixty rows fill page 1, part of page 2 and nothing of page 8. The
// page-number helpers are checked apart, by row index alone.
class SearchPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
    natal = Page_Natal_Record();
    forecast = Page_Forecast_Record();
    // Every third row (r % 3 == 0) has no exact or exit date and carries a note, alternating by
    // parity: row 3 is odd and gets Сход, row 6 gets Расх; the other rows carry both dates and no
    // note.
    for (int r = 1; r <= 60; ++r)
      rows.push_back({Search_Aspect_Text(1, 90, r % 43 + 1), "0" + std::to_string(r % 9 + 1) + ".03.2026",
                      r % 3 ? "10.04.2026" : "", r % 3 ? "20.05.2026" : "", r % 3 ? "" : (r % 2 ? "Сход" : "Расх")});
  }
  // The text printed at a page position, or an empty string when nothing is there.
  QString At(double x, double y) const { return printed_text::Text_Or_Empty(printer, x, y); }

  TRecordingPrinter printer;
  TInData natal, forecast;
  std::vector<TSearchRow> rows;
};

TEST_F(SearchPagesTest, PageShowsItsFiftyRowsUnderTheHeader) {
  const struct {
    int page;
    int first_filled, last_filled;  // rows of the page that hold results
  } cases[] = {{1, 1, 50}, {2, 51, 60}, {8, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    printer.Clear();
    ASSERT_TRUE(Print_Search_Page(rows, c.page, forecast, natal));
    EXPECT_NE(printer.Find_Text(QStringLiteral("ПРОФЕКЦИИ")), nullptr);
    EXPECT_EQ(At(1, 1.1), QStringLiteral("Профекции на:"));
    EXPECT_EQ(At(7.5, 1.9), QStringLiteral("Профекционные аспекты"));
    EXPECT_EQ(At(2.2, 2.9), QStringLiteral("Номер"));
    EXPECT_EQ(At(12.1, 2.9), QStringLiteral("Выход из орбиса"));
    // Row i of page n is result (n - 1) * 50 + i, so i = 1 on page 2 is row 51. Row tops step by
    // 0.45 from 3.6, and row 50 starts at 25.65, above the bottom line at 26.5.
    for (int i = 1; i <= 50; ++i) {
      const int r = (c.page - 1) * 50 + i;
      const double y = 3.6 + (i - 1) * 0.45;
      EXPECT_EQ(At(2.5, y + 0.15), QString::number(r)) << "every row shows its number";
      if (r >= c.first_filled && r <= c.last_filled) {
        const TSearchRow& row = rows[static_cast<std::size_t>(r - 1)];
        const TPrintRecord* glyphs = printed_text::Text_At(printer, 3.8, y + 0.1);
        ASSERT_NE(glyphs, nullptr) << r;
        EXPECT_EQ(glyphs->text, QString::fromStdString(row.Aspect_Text));
        EXPECT_EQ(glyphs->font.name, Glyph_Font_Name);
        EXPECT_EQ(At(5.9, y + 0.15), QString::fromStdString(row.Entry)) << r;
        EXPECT_EQ(At(10.0, y + 0.15), QString::fromStdString(row.Exact)) << r;
        EXPECT_EQ(At(12.3, y + 0.15), QString::fromStdString(row.Exit)) << r;
        // Abbreviated notes appear spelt out in full; a row without a note prints empty text.
        const QString note = row.Note == "Сход" ? "Сходящийся" : row.Note == "Расх" ? "Расходящийся" : "";
        EXPECT_EQ(At(15.2, y + 0.15), note) << r;
      } else {
        EXPECT_EQ(printed_text::Text_At(printer, 3.8, y + 0.1), nullptr) << "an empty row has its number alone";
        EXPECT_EQ(At(5.9, y + 0.15), QString()) << r;
      }
    }
    // The frame: the top, the line under the heads and the thick bottom,
    // and the seven column lines from top to bottom.
    int verticals = 0, bottom = 0, rules = 0;
    // Lines are told apart by place and pen: the verticals span 2.7 to 26.5, the bottom lies at
    // 26.5 with pen width 2, and the aqua horizontals run from 2 to 18.
    for (const TPrintRecord& l : printer.Of(TPrintOp::Line)) {
      if (std::abs(l.x1 - l.x2) < 1e-3 && std::abs(l.y1 - 2.7) < 0.01 && std::abs(l.y2 - 26.5) < 0.01) ++verticals;
      if (std::abs(l.y1 - 26.5) < 0.01 && std::abs(l.y2 - 26.5) < 0.01 && l.pen.width == 2) ++bottom;
      if (std::abs(l.y1 - l.y2) < 1e-3 && std::abs(l.x1 - 2.0) < 0.01 && std::abs(l.x2 - 18.0) < 0.01 &&
          l.pen.color == Color_Aqua)
        ++rules;
    }
    EXPECT_EQ(verticals, 7);
    EXPECT_EQ(bottom, 1);
    // One aqua rule for each of the fifty row slots, whether or not the row holds a result.
    EXPECT_EQ(rules, 50);
  }
}

TEST_F(SearchPagesTest, PageColumnAndQuestion) {
  const struct {
    int row, page;
  } cases[] = {{0, 1}, {1, 1}, {50, 1}, {51, 2}, {100, 2}, {351, 8}, {400, 8}};
  for (const auto& c : cases) {
    // Row 50 falls on page 1, row 51 on page 2, and row 0 also counts as page 1.
    EXPECT_EQ(Search_Row_Page(c.row), c.page) << c.row;
    EXPECT_EQ(Search_Page_Cell_Text(c.row), std::to_string(c.page) + " стр.") << c.row;
  }
  EXPECT_EQ(Search_Page_Question(3), "   Печатать страницу 3 ?   ");
}

TEST_F(SearchPagesTest, APrinterThatCannotStartPrintsNothing) {
  TMessageRecorder messages;
  printer.fail_begin = true;
  // When the printer refuses to begin, the page reports failure and no text is recorded.
  EXPECT_FALSE(Print_Search_Page(rows, 1, forecast, natal));
  EXPECT_TRUE(printer.Of(TPrintOp::Text).empty());
}

}  // namespace
