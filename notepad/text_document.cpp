#include "text_document.h"

#include "text_codec.h"

TTextDocument Decode_Text_File(std::string_view bytes) {
  TTextDocument doc;
  std::string unified;
  unified.reserve(bytes.size());
  std::size_t cr_lf = 0, lf = 0, cr = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
        ++cr_lf;
        ++i;
      } else {
        ++cr;
      }
      unified += '\n';
    } else {
      if (c == '\n') ++lf;
      unified += c;
    }
  }
  if (lf > cr_lf && lf >= cr) doc.line_end = TLineEnd::Lf;
  else if (cr > cr_lf && cr > lf) doc.line_end = TLineEnd::Cr;
  doc.text = Cp1251_To_Utf8(unified);
  return doc;
}

bool Encode_Text_File(std::string_view utf8_text, TLineEnd line_end, std::string& bytes, std::string& error) {
  const char* end = line_end == TLineEnd::Cr_Lf ? "\r\n" : line_end == TLineEnd::Lf ? "\n" : "\r";
  std::string out;
  std::size_t line = 1, start = 0;
  while (start <= utf8_text.size()) {
    std::size_t stop = utf8_text.find('\n', start);
    const bool last = stop == std::string_view::npos;
    if (last) stop = utf8_text.size();
    std::string encoded, why;
    if (!Utf8_To_Cp1251(utf8_text.substr(start, stop - start), encoded, &why)) {
      error = "строка " + std::to_string(line) + ": " + why;
      return false;
    }
    out += encoded;
    if (last) break;
    out += end;
    start = stop + 1;
    ++line;
  }
  bytes.swap(out);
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
