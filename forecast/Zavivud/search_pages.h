// The printed pages of the profection aspect search: fifty rows of the
// result table a page, under the forecast header of the program.
#pragma once

#include <vector>

#include "mainvar7.h"
#include "profection_search.h"

inline constexpr int kSearchRowsPerPage = 50;
inline constexpr int kSearchPages = kSearchTableRows / kSearchRowsPerPage;

// The page (1..8) of a row of the table (1..400; the header row, 0, counts
// as page 1), and the text of its cell in the page column ("1 стр.").
int Search_Row_Page(int row);
std::string Search_Page_Cell_Text(int row);
// The question before a page is printed.
std::string Search_Page_Question(int page);
// The note as the printed page spells it out.
std::string Search_Note_Print_Text(const std::string& note);

// Prints page `page` (1..8) of the rows: the header of `forecast_record`
// against `natal_record` named "ПРОФЕКЦИИ", the title, the column heads,
// the fifty rows (those past the rows found show their numbers alone) and
// the frame. One print job; false when it could not begin or the printer
// failed.
bool Print_Search_Page(const std::vector<TSearchRow>& rows, int page, const TInData& forecast_record,
                       const TInData& natal_record);
