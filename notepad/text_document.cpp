#include "text_document.h"

#include "text_codec.h"

#include <algorithm>

namespace {

std::vector<std::string_view> Split_Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t stop = text.find('\n', start);
    if (stop == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
}

// Beyond this many differing lines the matching stops and the lines between
// the common beginning and end are taken as one changed block.
constexpr int kMaxDifferences = 2000;

// For each line of `b`, the line of `a` it is matched with (unchanged), or
// -1: the shortest edit script between the two (Myers).
std::vector<int> Match_Lines(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  std::vector<int> match(b.size(), -1);
  // The common beginning and end need no search.
  int head = 0;
  while (head < n && head < m && a[head] == b[head]) {
    match[head] = head;
    ++head;
  }
  int tail = 0;
  while (tail < n - head && tail < m - head && a[n - 1 - tail] == b[m - 1 - tail]) {
    match[m - 1 - tail] = n - 1 - tail;
    ++tail;
  }
  const int an = n - head - tail;
  const int bm = m - head - tail;
  if (an == 0 || bm == 0) return match;
  const auto same = [&](int x, int y) { return a[head + x] == b[head + y]; };

  const int limit = std::min(an + bm, kMaxDifferences);
  const int offset = limit + 1;
  std::vector<int> v(2 * static_cast<std::size_t>(limit) + 3, 0);
  std::vector<std::vector<int>> trace;  // v before each step d, for going back
  int found = -1;
  for (int d = 0; d <= limit && found < 0; ++d) {
    trace.push_back(v);
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                             : v[offset + k - 1] + 1;
      int y = x - k;
      while (x < an && y < bm && same(x, y)) {
        ++x;
        ++y;
      }
      v[offset + k] = x;
      if (x >= an && y >= bm) {
        found = d;
        break;
      }
    }
  }
  if (found < 0) return match;  // too different: one changed block
  int x = an, y = bm;
  for (int d = found; d > 0; --d) {
    const std::vector<int>& pv = trace[static_cast<std::size_t>(d)];
    const int k = x - y;
    const int prev_k = (k == -d || (k != d && pv[offset + k - 1] < pv[offset + k + 1])) ? k + 1 : k - 1;
    const int prev_x = pv[offset + prev_k];
    const int prev_y = prev_x - prev_k;
    while (x > prev_x && y > prev_y) {
      --x;
      --y;
      match[head + y] = head + x;
    }
    x = prev_x;
    y = prev_y;
  }
  while (x > 0 && y > 0) {
    --x;
    --y;
    match[head + y] = head + x;
  }
  return match;
}

const char* End_Bytes(TLineEnd end) {
  return end == TLineEnd::Cr_Lf ? "\r\n" : end == TLineEnd::Lf ? "\n" : "\r";
}

}  // namespace

TTextDocument Decode_Text_File(std::string_view bytes) {
  TTextDocument doc;
  std::string unified;
  unified.reserve(bytes.size());
  std::size_t counts[3] = {0, 0, 0};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    TLineEnd end;
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      end = TLineEnd::Cr_Lf;
      ++i;
    } else if (c == '\r') {
      end = TLineEnd::Cr;
    } else if (c == '\n') {
      end = TLineEnd::Lf;
    } else {
      unified += c;
      continue;
    }
    unified += '\n';
    doc.line_ends.push_back(end);
    ++counts[static_cast<int>(end)];
  }
  const std::size_t cr_lf = counts[0], lf = counts[1], cr = counts[2];
  if (lf > cr_lf && lf >= cr) doc.line_end = TLineEnd::Lf;
  else if (cr > cr_lf && cr > lf) doc.line_end = TLineEnd::Cr;
  doc.text = Cp1251_To_Utf8(unified);
  return doc;
}

bool Encode_Text_File(std::string_view utf8_text, const TTextDocument& opened, std::string& bytes,
                      std::string& error, std::vector<int>* guessed_lines,
                      std::vector<int>* parted_lines) {
  const std::vector<std::string_view> old_lines = Split_Lines(opened.text);
  const std::vector<std::string_view> new_lines = Split_Lines(utf8_text);
  const std::vector<int> match = Match_Lines(old_lines, new_lines);
  const auto old_end = [&](int i, TLineEnd fallback) {
    return i >= 0 && static_cast<std::size_t>(i) < opened.line_ends.size() ? opened.line_ends[static_cast<std::size_t>(i)]
                                                                           : fallback;
  };

  // The end of every new line (the last one gets none), and whether it is
  // the line's own end as opened.
  std::vector<TLineEnd> ends(new_lines.size(), opened.line_end);
  std::vector<bool> own(new_lines.size(), false);
  std::vector<int> guessed;
  std::size_t j = 0;
  int old_next = 0;  // the first opened line after the last matched one
  while (j < new_lines.size()) {
    if (match[j] >= 0) {
      ends[j] = old_end(match[j], opened.line_end);
      own[j] = static_cast<std::size_t>(match[j]) < opened.line_ends.size();
      old_next = match[j] + 1;
      ++j;
      continue;
    }
    // A block of new lines [j, j_end) in place of the opened lines
    // [old_next, old_end_line).
    std::size_t j_end = j;
    while (j_end < new_lines.size() && match[j_end] < 0) ++j_end;
    const int old_stop = j_end < new_lines.size() ? match[j_end] : static_cast<int>(old_lines.size());
    const int replaced = old_stop - old_next;
    const int added = static_cast<int>(j_end - j);
    bool mixed = false;
    for (int i = old_next + 1; i < old_stop; ++i)
      mixed = mixed || old_end(i, opened.line_end) != old_end(old_next, opened.line_end);
    for (int k = 0; k < added; ++k) {
      const std::size_t line = j + static_cast<std::size_t>(k);
      if (replaced == added) {
        ends[line] = old_end(old_next + k, opened.line_end);
      } else if (replaced == 0) {
        ends[line] = old_next > 0 ? old_end(old_next - 1, opened.line_end) : opened.line_end;
      } else {
        ends[line] = old_end(old_next + std::min(k, replaced - 1), opened.line_end);
        if (mixed && line + 1 < new_lines.size()) guessed.push_back(static_cast<int>(line) + 1);
      }
    }
    old_next = old_stop;
    j = j_end;
  }

  // A CR end right before the LF end of an empty line would read back as one
  // CR LF end, and the empty line would be lost. One of the two ends becomes
  // CR LF: the one that is not the line's own where there is one, else the
  // empty line's. CR LF never meets another end that way, so one pass does.
  std::vector<int> parted;
  for (std::size_t line = 0; line + 2 < new_lines.size(); ++line) {
    if (ends[line] != TLineEnd::Cr || !new_lines[line + 1].empty() || ends[line + 1] != TLineEnd::Lf) continue;
    const std::size_t changed = !own[line] && own[line + 1] ? line : line + 1;
    ends[changed] = TLineEnd::Cr_Lf;
    parted.push_back(static_cast<int>(changed) + 1);
  }

  std::string out;
  out.reserve(utf8_text.size() + new_lines.size());
  for (std::size_t line = 0; line < new_lines.size(); ++line) {
    std::string encoded, why;
    if (!Utf8_To_Cp1251(new_lines[line], encoded, &why)) {
      error = "строка " + std::to_string(line + 1) + ": " + why;
      return false;
    }
    out += encoded;
    if (line + 1 < new_lines.size()) out += End_Bytes(ends[line]);
  }
  bytes.swap(out);
  if (guessed_lines) *guessed_lines = std::move(guessed);
  if (parted_lines) *parted_lines = std::move(parted);
  return true;
}

const char* Line_End_Name(TLineEnd line_end) {
  switch (line_end) {
    case TLineEnd::Cr_Lf: return "CR LF";
    case TLineEnd::Lf: return "LF";
    case TLineEnd::Cr: return "CR";
  }
  return "CR LF";
}
