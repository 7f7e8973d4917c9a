// Finding what a page put where on the recording printer.
#pragma once

#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mainvar7.h"
#include "paint_types.h"
#include "print_prims.h"
#include "printer.h"
#include "qt_text.h"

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

// The lines drawn between two points of the circle of radius r about
// (cx, cy), longer than half a centimetre: a printed wheel's aspect chords.
inline std::vector<TPrintRecord> Chords_On_Circle(const TRecordingPrinter& printer, double cx, double cy, double r) {
  std::vector<TPrintRecord> out;
  for (const TPrintRecord& line : printer.Of(TPrintOp::Line)) {
    const double d1 = std::hypot(line.x1 - cx, line.y1 - cy), d2 = std::hypot(line.x2 - cx, line.y2 - cy);
    if (std::fabs(d1 - r) < 0.02 && std::fabs(d2 - r) < 0.02 && std::hypot(line.x1 - line.x2, line.y1 - line.y2) > 0.5)
      out.push_back(line);
  }
  return out;
}

// Every chart point's name printed on the pages that runs into what is
// printed next to it on its line (a text starting less than `gap` cm after
// the name's end), as "name -> neighbour" lines. The fonts must be
// installed for the measure (the glyph font added to the application).
inline std::vector<std::string> Names_Running_Into_Neighbours(const TRecordingPrinter& printer, double gap = 0.05) {
  std::vector<QString> names;
  for (const std::string_view name : Point_Names) names.push_back(To_QString(name));
  std::vector<std::string> out;
  for (const TPrintRecord& r : printer.records) {
    if (r.op != TPrintOp::Text || std::find(names.begin(), names.end(), r.text) == names.end()) continue;
    const double end = r.x1 + Print_Text_Width_Cm(r.text, r.font.name, r.font.size, r.font.style);
    for (const TPrintRecord& n : printer.records) {
      if (&n == &r || n.op != TPrintOp::Text || n.page != r.page || n.text.trimmed().isEmpty()) continue;
      if (std::fabs(n.y1 - r.y1) > 0.15 || n.x1 <= r.x1) continue;
      if (n.x1 < end + gap)
        out.push_back(To_Utf8(r.text) + " (" + std::to_string(r.font.size) + " pt at " + std::to_string(r.x1) +
                      ") -> " + To_Utf8(n.text));
    }
  }
  return out;
}

// The height of a printed text's line (the box a solid background fills),
// in cm.
inline double Line_Height_Cm(const TPrintRecord& r) {
  return Text_Size_Points(r.font, r.text).height() * 2.54 / 72.0;
}

// The box a printed text fills with a solid background: from its top-left
// corner, as wide as the text and one line high, in cm.
inline QRectF Text_Box(const TPrintRecord& r) {
  return QRectF(r.x1, r.y1, Print_Text_Width_Cm(r.text, r.font.name, r.font.size, r.font.style), Line_Height_Cm(r));
}

// The texts of the recording printer, each with the job (from 1) and page it
// stands on: two jobs' first pages are two sheets.
struct TSheetText {
  int job = 0;
  const TPrintRecord* record = nullptr;
};
inline std::vector<TSheetText> Sheet_Texts(const TRecordingPrinter& printer) {
  std::vector<TSheetText> out;
  int job = 0;
  for (const TPrintRecord& r : printer.records) {
    if (r.op == TPrintOp::Begin) ++job;
    if (r.op == TPrintOp::Text && !r.text.isEmpty()) out.push_back({job, &r});
  }
  return out;
}

// A text as the checks below name it: its text, font, corner and page.
inline std::string Where(const TPrintRecord& r) {
  return "\"" + To_Utf8(r.text) + "\" (" + To_Utf8(r.font.name) + " " + std::to_string(r.font.size) + " at " +
         std::to_string(r.x1) + ", " + std::to_string(r.y1) + ", page " + std::to_string(r.page) + ")";
}

// Every text for which `band` holds whose box overlaps the box of another
// text of its sheet by more than `hair` cm across and down, as "a / b"
// lines, each pair once: the later one prints over the earlier one, and its
// white background blanks what it covers.
template <class TBand>
std::vector<std::string> Band_Texts_Over_Texts(const TRecordingPrinter& printer, TBand band, double hair = 0.01) {
  const std::vector<TSheetText> texts = Sheet_Texts(printer);
  std::vector<QRectF> boxes;
  for (const TSheetText& t : texts) boxes.push_back(Text_Box(*t.record));
  std::vector<std::string> out;
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const TPrintRecord &a = *texts[i].record, &b = *texts[j].record;
      if (texts[i].job != texts[j].job || a.page != b.page || !(band(a) || band(b))) continue;
      const QRectF common = boxes[i].intersected(boxes[j]);
      if (common.width() > hair && common.height() > hair) out.push_back(Where(a) + " / " + Where(b));
    }
  return out;
}

// Every text whose box does not lie inside the printable area (within
// `hair` cm).
inline std::vector<std::string> Texts_Off_The_Page(const TRecordingPrinter& printer, double hair = 0.01) {
  const QRectF page(-hair, -hair, printer.Page_Width_Mm() / 10 + 2 * hair, printer.Page_Height_Mm() / 10 + 2 * hair);
  std::vector<std::string> out;
  for (const TSheetText& t : Sheet_Texts(printer))
    if (!page.contains(Text_Box(*t.record))) out.push_back(Where(*t.record));
  return out;
}

// Every text standing at x (within half a dot) between y_from and y_to that
// is printed on a solid background over the line of such a text printed
// before it, as "later <- earlier" lines: the later one blanks the earlier
// one's descenders.
inline std::vector<std::string> Lines_Blanking_Lines_Above(const TRecordingPrinter& printer, double x, double y_from,
                                                           double y_to) {
  std::vector<const TPrintRecord*> lines;
  for (const TPrintRecord& r : printer.records)
    if (r.op == TPrintOp::Text && std::fabs(r.x1 - x) < kHalfDot && r.y1 >= y_from && r.y1 <= y_to) lines.push_back(&r);
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (std::size_t j = i + 1; j < lines.size(); ++j) {
      const TPrintRecord &above = *lines[i], &later = *lines[j];
      if (later.brush.style != TBrushStyle::Solid || later.page != above.page) continue;
      if (later.y1 < above.y1 + Line_Height_Cm(above) && later.y1 + Line_Height_Cm(later) > above.y1)
        out.push_back(To_Utf8(later.text) + " <- " + To_Utf8(above.text));
    }
  return out;
}

}  // namespace printed_text
