// Finding what a page put where on the recording printer.
#pragma once

#include <QString>
#include <cmath>

#include "printer.h"

namespace printed_text {

// Positions come back from the recording printer's whole dots (240 a
// centimetre), so a text is found within half a dot of where it was put.
inline constexpr double kHalfDot = 0.5 / 240 + 1e-9;

// The first text whose top-left corner is at (x, y), or null.
inline const TPrintRecord* Text_At(const TRecordingPrinter& printer, double x, double y) {
  for (const TPrintRecord& r : printer.records)
    if (r.op == TPrintOp::Text && std::fabs(r.x1 - x) < kHalfDot && std::fabs(r.y1 - y) < kHalfDot) return &r;
  return nullptr;
}

// Its text, empty when nothing stands there.
inline QString Text_Or_Empty(const TRecordingPrinter& printer, double x, double y) {
  const TPrintRecord* r = Text_At(printer, x, y);
  return r ? r->text : QString();
}

}  // namespace printed_text
