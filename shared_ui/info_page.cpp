// The printed information page: the cosmogram statistics of the chart.
#include "chart_pages.h"
#include "chart_pages_detail.h"
#include "qt_text.h"

using namespace chart_pages_detail;

// Two blocks of five pairs of rows, each row five texts from Info_Texts; the result is false when
// the page cannot be begun, otherwise End_Page's result.
bool Print_Info_Page() {
  const TMainvar7& state = Mainvar7();
  if (!Begin_Page(state.Person_1, QStringLiteral("ИНФОРМАЦИЯ"))) return false;
  constexpr double kColumnStarts[6] = {1, 4.7, 8.4, 12.1, 15.8, 19.5};
  // Pair p reads texts (first_row + 2(p - 1)) * 5 onward, then the row below it. For example, the
  // second block (first_row 11) starts with texts 55..59 and 60..64. The lambda returns the y
  // under the block, so the next block can be placed below it.
  const auto print_block = [&](const QString& title, double title_y, double y, int first_row) {
    Title(title, 7.6, title_y);
    const double top = y + 0.3;
    for (int p = 1; p <= 5; ++p) {
      const int label_row = first_row + 2 * (p - 1);
      y += 0.55;
      for (int c = 0; c < 5; ++c) {
        Text(QString::fromStdString(state.Info_Texts[label_row * 5 + c]), kColumnStarts[c] + 0.3, y, 10);
      }
      y += 0.4;
      for (int c = 0; c < 5; ++c) {
        Text(QString::fromStdString(state.Info_Texts[(label_row + 1) * 5 + c]), kColumnStarts[c] + 0.3, y, 10);
      }
      Rule(1, 1, y + 0.5, 19.5, y + 0.5);
    }
    y += 0.55;
    Rule(1, 1, top, 19.5, top);
    // Six column starts for five text columns: the last start, 19.5, is the right edge of the
    // table.
    for (double x : kColumnStarts) Rule(1, x, top, x, y);
    return y;
  };
  const double end = print_block(QStringLiteral("Сведения о космограмме"), 2.2, 3.0, 0);
  print_block(QStringLiteral("Сведения о гороскопе"), 9.5, end + 2, 11);
  return End_Page();
}
