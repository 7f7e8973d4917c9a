// The daily Ascendant pages of a solar return on the recording printer: one
// question before each further page, the pages stop at the first "No".
#include "daily_ascendant_pages.h"

#include <gtest/gtest.h>

#include "message_box.h"
#include "printer.h"
#include "qt_test_app.h"
#include "grid_pages.h"

namespace {

class DailyAscendantPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Test_App();
    Reset_Mainvar7();
  }

  TRecordingPrinter printer;
  TMessageRecorder messages;
};

// Each case prints to a cleared printer and asks a new list of answers. Page 1 holds days 1 to 55;
// an early "No" ends the printing after page 1. Yes then No prints page 2, up to day 117.
TEST_F(DailyAscendantPagesTest, DailyAscendantPagesStopAtTheFirstNo) {
  TDailyAscendantTable table{};
  for (int i = 1; i <= kDailyAscendantRows; ++i) table[i].DateText = " день " + std::to_string(i);
  struct Case {
    std::vector<TMsgAnswer> answers;
    // `pages` counts the printed pages. Five Yes answers reach day 365 on page 6 and ask five
    // questions.
    int pages, last_day, questions;
  } const cases[] = {{{TMsgAnswer::No}, 1, 55, 1},
                     {{TMsgAnswer::Yes, TMsgAnswer::No}, 2, 117, 2},
                     {{TMsgAnswer::Yes, TMsgAnswer::Yes, TMsgAnswer::Yes, TMsgAnswer::Yes, TMsgAnswer::Yes}, 6,
                      365, 5}};
  for (const Case& c : cases) {
    printer.Clear();
    messages.messages.clear();
    messages.answers.assign(c.answers.begin(), c.answers.end());
    ASSERT_TRUE(Print_Daily_Ascendant_Pages(Solar_Header(QStringLiteral("АСПЕКТЫ АСЦЕНДЕНТА")), table));
    // Every page after the first starts with exactly one New_Page, so two pages give one.
    EXPECT_EQ(printer.Of(TPrintOp::New_Page).size(), static_cast<std::size_t>(c.pages - 1));
    EXPECT_EQ(messages.messages.size(), static_cast<std::size_t>(c.questions));
    EXPECT_EQ(messages.messages[0].text, QStringLiteral("   Печатать 2-ю страницу?   "));
    const TPrintRecord* last = printer.Find_Text(QString::fromStdString(table[c.last_day].DateText));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->page, c.pages);
    // The day after the last printed one must not appear, so printing really stopped there.
    EXPECT_EQ(printer.Find_Text(QString::fromStdString(" день " + std::to_string(c.last_day + 1))), nullptr);
  }
  // Day 1 on page 1 at 4.1, day 56 first on page 2 at 2.1.
  EXPECT_NEAR(printer.Find_Text(QStringLiteral(" день 1"))->y1, 4.1, 1e-3);
  // The printer still holds the six-page run of the last case here.
  EXPECT_NEAR(printer.Find_Text(QStringLiteral(" день 56"))->y1, 2.1, 1e-3);
  EXPECT_EQ(messages.messages.back().text, QStringLiteral("   Печатать 6-ю страницу?   "));
}

}  // namespace
