// The row of a relation type table that belongs to a program: every two-
// person program is built once per relation type, and its executable name
// (or the type's two-letter code) picks its row.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The row whose Program or Code is `program_or_code` (exactly); nullptr when
// there is none.
template <class TRow, std::size_t N>
const TRow* Find_Type_Row(const std::array<TRow, N>& rows, std::string_view program_or_code) {
  for (const TRow& row : rows)
    if (row.Program == program_or_code || row.Code == program_or_code) return &row;
  return nullptr;
}
