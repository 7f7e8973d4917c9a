/*
 * Prints the profection aspect search's results a page at a time, and gives the short texts around
 * that print: a row's page, its page-cell text, the question before printing and the spelled-out
 * note. Print_Search_Page opens one print job under the forecast header, draws the title, the
 * column heads and fifty numbered rows with their aqua rules, then the black frame, and closes the
 * job. A wait cursor is shown throughout and restored on both the early and the normal return.
 */
#include "search_pages.h"

#include <QApplication>

#include "forecast_pages.h"
#include "print_prims.h"
#include "grid_pages.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Arial(const QString& text, int size, double x, double y, TFontStyles style = Font_Regular) {
  Print_Text(text, QStringLiteral("Arial"), size, x, y, style, Color_Black, Color_White, TBrushStyle::Solid);
}

// The left edge, the column lines, the frame's top, the line under the
// heads and the bottom of the table, in centimetres.
constexpr double kColumns[] = {2.0, 3.5, 5.5, 9.0, 12.0, 15.0, 18.0};
constexpr double kTop = 2.7, kHeadsLine = 3.5, kBottom = 26.5;
constexpr double kFirstRowY = 3.6, kRowHeight = 0.45;

}  // namespace

// Row 0 and below count as page 1; row 50 gives 49 / 50 + 1 = 1 and row 51 gives 2.
int Search_Row_Page(int row) { return row <= 0 ? 1 : (row - 1) / kSearchRowsPerPage + 1; }

std::string Search_Page_Cell_Text(int row) { return std::to_string(Search_Row_Page(row)) + " стр."; }

std::string Search_Page_Question(int page) { return "   Печатать страницу " + std::to_string(page) + " ?   "; }

std::string Search_Note_Print_Text(const std::string& note) {
  // Only the two short notes are spelled out; an empty or other note passes unchanged.
  if (note == kNoteApplying) return "Сходящийся";
  if (note == kNoteSeparating) return "Расходящийся";
  return note;
}

bool Print_Search_Page(const std::vector<TSearchRow>& rows, int page, const TInData& forecast_record,
                       const TInData& natal_record) {
  const QString name = QStringLiteral("ПРОФЕКЦИИ");
  const TPageHeader header{name, [&] {
                             Print_Forecast_Header(forecast_record, natal_record, Profection_Words(), name);
                           }};
  // Restoring on this early return keeps Qt's override-cursor stack balanced when the job cannot
  // begin.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!Begin_Return_Page(header)) {
    QApplication::restoreOverrideCursor();
    return false;
  }
  Arial(QStringLiteral("Профекционные аспекты"), 12, 7.5, 1.9, Font_Bold | Font_Italic);
  const struct {
    const char* text;
    double x;
  } heads[] = {{"Номер", 2.2},         {"Аспект", 3.9},          {"Вход в орбис", 6.2},
               {"Точный аспект", 9.2}, {"Выход из орбиса", 12.1}, {"Примечание", 15.4}};
  for (const auto& h : heads) Arial(QString::fromUtf8(h.text), 10, h.x, 2.9);
  for (int i = 1; i <= kSearchRowsPerPage; ++i) {
    // Page 2 starts at row 51; the 50th line sits at 3.6 + 49 × 0.45 = 25.65 cm and its rule at
    // 26.25, above the bottom line at 26.5.
    const int r = (page - 1) * kSearchRowsPerPage + i;
    const double y = kFirstRowY + (i - 1) * kRowHeight;
    Arial(QString::number(r), 10, 2.5, y + 0.15);
    // Rows past those found print their number alone.
    if (r >= 1 && r <= static_cast<int>(rows.size())) {
      const TSearchRow& row = rows[static_cast<std::size_t>(r - 1)];
      // The aspect text holds point and aspect glyphs, so it is printed in the glyph font.
      Print_Text(Q(row.Aspect_Text), Glyph_Font_Name, 11, 3.8, y + 0.1, Font_Regular, Color_Black, Color_White,
                 TBrushStyle::Solid);
      Arial(Q(row.Entry), 10, 5.9, y + 0.15);
      Arial(Q(row.Exact), 10, 10.0, y + 0.15);
      Arial(Q(row.Exit), 10, 12.3, y + 0.15);
      Arial(Q(Search_Note_Print_Text(row.Note)), 10, 15.2, y + 0.15);
    }
    Print_Line(1, Color_Aqua, TPenStyle::Solid, kColumns[0], y + 0.6, kColumns[6], y + 0.6);
  }
  // The frame is drawn after the rows, so its lines lie over the aqua rules.
  Print_Line(1, Color_Black, TPenStyle::Solid, kColumns[0], kTop, kColumns[6], kTop);
  Print_Line(1, Color_Black, TPenStyle::Solid, kColumns[0], kHeadsLine, kColumns[6], kHeadsLine);
  Print_Line(2, Color_Black, TPenStyle::Solid, kColumns[0], kBottom, kColumns[6], kBottom);
  for (const double x : kColumns) Print_Line(1, Color_Black, TPenStyle::Solid, x, kTop, x, kBottom);
  const bool ok = End_Return_Page();
  QApplication::restoreOverrideCursor();
  return ok;
}
