// The printed daily Ascendant table: the 365 rows of the year after a
// solar return on up to six pages of one job ("АСПЕКТЫ АСЦЕНДЕНТА"), the
// first with 55 days, the others with 62; before each further page the
// user is asked whether to print it.
#pragma once

#include "daily_ascendant.h"
#include "grid_pages.h"

// Prints the table under `header`. False when the job could not begin or
// the printer failed; answering No ends the job after the page printed.
bool Print_Daily_Ascendant_Pages(const TPageHeader& header, const TDailyAscendantTable& table);
