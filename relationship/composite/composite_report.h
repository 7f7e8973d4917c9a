// The composite report: texts of the type's keyed text files (folder
// "T_c_" + code below the main folder) for what stands in each of the
// composite's twelve houses, chosen by the fourteen interpreter switches,
// written to the report file with bare CR line ends.
#pragma once

#include <string>

#include "mainvar7.h"
#include "relation_types.h"

// Writes the report of the composite in the program's state (chart slots
// 1..3, Aspects_4, Aspects_5 and the house lists the composite computation
// fills) to v.Texts_File, creating its folder when missing. A keyed text
// file that does not exist adds nothing. False (after an error box) when
// the report cannot be written.
bool Composite_Report(const TRelationType& type, TMainvar7& v);
