/*
 * Reads, sorts and writes archives kept as text lines. Read_Archive loads a file, refuses content
 * that does not look like line text, and returns its non-blank lines without their line ends.
 * Sort_Archive orders them case-insensitively through Archive_Line_Less. Write_Archive joins the
 * lines with CRLF, stages them and commits them, and needs the file's lock to be held by the
 * caller beforehand.
 */
#include "archive_file.h"

#include <algorithm>

#include "files.h"

namespace {

// Sort key of one CP1251 byte: the upper-case letter, with "Ё" just after
// "Е".
int Sort_Key(unsigned char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  if (c >= 0xE0) c = static_cast<unsigned char>(c - 0x20);  // а..я -> А..Я
  switch (c) {
    case 0xB8: c = 0xA8; break;  // ё -> Ё
    case 0xA2: c = 0xA1; break;  // ў -> Ў
    case 0xB3: c = 0xB2; break;  // і -> І
    case 0xB4: c = 0xA5; break;  // ґ -> Ґ
    case 0xBA: c = 0xAA; break;  // є -> Є
    case 0xBF: c = 0xAF; break;  // ї -> Ї
    default: break;
  }
  // Keys are doubled so every other byte gets an even key, leaving the odd slot after each free;
  // the odd key here sits one above Е's key and below the next letter's.
  if (c == 0xA8) return 0xC5 * 2 + 1;  // Ё between Е and Ж
  return c * 2;
}

bool Is_Blank_Line(std::string_view line) {
  // An empty line counts as blank as well, since all_of over an empty range is true.
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

bool Read_Archive(std::string_view path, std::vector<std::string>& lines, std::string* error) {
  std::string bytes;
  if (!Read_File_Bytes(path, bytes, error, kLargestArchiveFile)) return false;
  // A file that is not text is not touched: it would be sorted and rewritten.
  // NUL bytes, a CR that ends no line and overlong lines mean it is none.
  std::size_t line_start = 0;
  // line_start marks where the current line begins, so i - line_start is the column of byte i;
  // e.g. in "ab\r\ncd" the CR at index 2 is followed by LF and passes, and the LF sets line_start
  // to 3.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\n') {
      line_start = i + 1;
      continue;
    }
    const char* fault = nullptr;
    // A CR as the file's very last byte is also taken as a line end.
    if (c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] == '\n')) continue;  // a line end
    if (c == '\0') fault = "в нем есть нулевые байты";
    else if (c == '\r') fault = "в нем есть знак CR внутри строки";
    else if (i - line_start >= kLongestArchiveLine) fault = "в нем есть строка длиннее допустимой";
    if (fault) {
      if (error) {
        *error = "файл " + Resolve_Path(path) + " не является архивом: " + fault + " (байт " + std::to_string(i + 1) +
                 ")";
      }
      return false;
    }
  }
  std::vector<std::string> result;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!Is_Blank_Line(line)) result.push_back(std::move(line));
    // When the file ends in a newline, pos reaches bytes.size() and no empty trailing line is
    // produced.
    pos = end + 1;
  }
  // lines is replaced only after the whole file passed the checks, so any failure leaves the
  // caller's vector as it was.
  lines = std::move(result);
  return true;
}

bool Archive_Line_Less(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ka = Sort_Key(static_cast<unsigned char>(a[i]));
    const int kb = Sort_Key(static_cast<unsigned char>(b[i]));
    if (ka != kb) return ka < kb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Lines with equal keys but different bytes fall back to plain byte order, so the order is
  // total; e.g. "ab" and "AB" have equal keys and sizes, and "AB" sorts first.
  return a < b;
}

void Sort_Archive(std::vector<std::string>& lines) {
  // stable_sort keeps byte-identical duplicates in their file order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return Archive_Line_Less(a, b); });
}

bool Stage_Archive(std::string_view path, const std::vector<std::string>& lines, TStagedFile& staged,
                   std::string* error) {
  if (!File_Lock_Held(path)) {
    if (error) *error = "архив " + Resolve_Path(path) + " не заблокирован для записи; он не изменен";
    return false;
  }
  std::string bytes;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // The three-byte string_view is needed to include NUL, which a C string literal would end on;
    // such a byte or a CR or LF would split or corrupt lines when read back.
    if (lines[k].find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
      if (error) {
        *error = "строка " + std::to_string(k + 1) + " содержит разрыв строки или нулевой байт; архив " +
                 Resolve_Path(path) + " не изменен";
      }
      return false;
    }
    bytes += lines[k];
    // Every line, the last included, ends with CRLF.
    bytes += "\r\n";
  }
  return Stage_File(path, bytes, staged, error);
}

bool Write_Archive(std::string_view path, const std::vector<std::string>& lines, std::string* error) {
  TStagedFile staged;
  // Commit runs only when staging succeeded, so a refused line or a missing lock leaves the file
  // unchanged.
  return Stage_Archive(path, lines, staged, error) && Commit_Staged_File(staged, error);
}
