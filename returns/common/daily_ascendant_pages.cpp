/*
 * Prints the daily Ascendant table. It opens a return page under the header, prints the title and
 * rows 1..55, then for pages 2..6 asks the user before each page and, on Yes, starts a new page
 * with the next 62 rows. Print_Rows draws the heads, then the rows 0.4 units apart, then the
 * column and bottom rules, whose length follows the y of the last row.
 */
#include "daily_ascendant_pages.h"

#include <QApplication>

#include "message_box.h"
#include "print_prims.h"
#include "printer.h"

namespace {

void Text(const QString& text, double x, double y, int size, TFontStyles style = Font_Regular,
          const QString& font = QStringLiteral("Arial")) {
  Print_Text(text, font, size, x, y, style, Color_Black, Color_White, TBrushStyle::Solid);
}
void Rule(double x1, double y1, double x2, double y2) {
  Print_Line(1, Color_Black, TPenStyle::Solid, x1, y1, x2, y2);
}

// 55 + 5 × 62 = 365, so six pages hold every row exactly once.
constexpr int kFirstPageDays = 55;
constexpr int kPageDays = 62;

// The heads, rows first_day..last_day and the frame of one page whose head
// rules stand at `top` and top + 1.
void Print_Rows(const TDailyAscendantTable& table, int first_day, int last_day, double top, double aspects_x) {
  Rule(1.5, top, 19, top);
  Rule(1.5, top + 1, 19, top + 1);
  Text(QStringLiteral("Дата"), 1.8, top + 0.3, 10);
  Text(QStringLiteral("Эф. Асц."), 4.4, top + 0.3, 10);
  Text(QStringLiteral("Аспекты асцендента соляра"), aspects_x, top + 0.3, 10);
  double y = top + 1.1;
  for (int day = first_day; day <= last_day; ++day) {
    // Example with first_day 118: row 118 sits at top + 1.1 and row 179 at top + 1.1 + 0.4 × 61 =
    // top + 25.5.
    y = top + 1.1 + 0.4 * (day - first_day);
    const TDailyAscendantRow& row = table[static_cast<std::size_t>(day)];
    Text(QString::fromStdString(row.DateText), 1.6, y, 10, Font_Regular, Glyph_Font_Name);
    Text(QString::fromStdString(row.AscText), 4.2, y, 10, Font_Regular, Glyph_Font_Name);
    Text(QString::fromStdString(row.AspectText), 6.8, y, 10, Font_Regular, Glyph_Font_Name);
  }
  const double bottom = y + 0.6;
  // The vertical rules divide the date, Ascendant and aspect columns.
  for (double x : {1.5, 4.0, 6.5, 19.0}) Rule(x, top, x, bottom);
  Rule(1.5, bottom, 19, bottom);
}

}  // namespace

bool Print_Daily_Ascendant_Pages(const TPageHeader& header, const TDailyAscendantTable& table) {
  if (!Begin_Return_Page(header)) return false;
  Text(QStringLiteral("Аспекты асцендента соляра с планетами соляра и радикса"), 3.5, 2.2, 12,
       Font_Bold | Font_Italic);
  Print_Rows(table, 1, kFirstPageDays, 3.0, 10.0);
  for (int k = 1; k <= 5; ++k) {
    // A No answer leaves the loop, but End_Return_Page still runs, so the pages already printed
    // are finished.
    if (!Ask_Yes_No(QStringLiteral("   Печатать %1-ю страницу?   ").arg(k + 1))) break;
    Printer().New_Page();
    const int first = kFirstPageDays + kPageDays * (k - 1) + 1;
    // Example k = 2 prints rows 118..179; k = 5 prints rows 304..365, where the cap at 365 is
    // reached.
    Print_Rows(table, first, std::min(first + kPageDays - 1, kDailyAscendantRows), 1.0, 11.0);
  }
  return End_Return_Page();
}
