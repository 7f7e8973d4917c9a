// The profection program's own printed pages: the chart page (the
// profection chart inside the natal wheel with its own or the mutual
// aspects) and the ephemeris page of both charts, with the profection
// chart's fixed stars on request. Both read the program's state: Person_1
// and chart 1 the profection chart, Person_3 and chart 3 the natal chart,
// Aspects_1 and Aspects_4, Search_Natal_Houses, Star_Table_1. Each page is
// one print job; false when it could not begin or the printer failed.
#pragma once

#include <QString>

bool Print_Profection_Chart_Page(bool mutual, const QString& arc_text);
bool Print_Profection_Ephemeris_Page();
