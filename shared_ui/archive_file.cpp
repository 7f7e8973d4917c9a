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
  if (c == 0xA8) return 0xC5 * 2 + 1;  // Ё between Е and Ж
  return c * 2;
}

bool Is_Blank_Line(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

bool Read_Archive(std::string_view path, std::vector<std::string>& lines, std::string* error) {
  std::string bytes;
  if (!Read_File_Bytes(path, bytes, error)) return false;
  std::vector<std::string> result;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!Is_Blank_Line(line)) result.push_back(std::move(line));
    pos = end + 1;
  }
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
  return a < b;
}

void Sort_Archive(std::vector<std::string>& lines) {
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return Archive_Line_Less(a, b); });
}

bool Write_Archive(std::string_view path, const std::vector<std::string>& lines, std::string* error) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return Write_File_Atomic(path, bytes, error);
}
