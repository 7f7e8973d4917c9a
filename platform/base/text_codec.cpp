#include "text_codec.h"

#include <stdexcept>

namespace {

// Code points of bytes 0x80..0xFF.
const char32_t kHigh[128] = {
    0x402, 0x403, 0x201a, 0x453, 0x201e, 0x2026, 0x2020, 0x2021, 0x20ac, 0x2030, 0x409, 0x2039, 0x40a, 0x40c, 0x40b, 0x40f,
    0x452, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x98, 0x2122, 0x459, 0x203a, 0x45a, 0x45c, 0x45b, 0x45f,
    0xa0, 0x40e, 0x45e, 0x408, 0xa4, 0x490, 0xa6, 0xa7, 0x401, 0xa9, 0x404, 0xab, 0xac, 0xad, 0xae, 0x407,
    0xb0, 0xb1, 0x406, 0x456, 0x491, 0xb5, 0xb6, 0xb7, 0x451, 0x2116, 0x454, 0xbb, 0x458, 0x405, 0x455, 0x457,
    0x410, 0x411, 0x412, 0x413, 0x414, 0x415, 0x416, 0x417, 0x418, 0x419, 0x41a, 0x41b, 0x41c, 0x41d, 0x41e, 0x41f,
    0x420, 0x421, 0x422, 0x423, 0x424, 0x425, 0x426, 0x427, 0x428, 0x429, 0x42a, 0x42b, 0x42c, 0x42d, 0x42e, 0x42f,
    0x430, 0x431, 0x432, 0x433, 0x434, 0x435, 0x436, 0x437, 0x438, 0x439, 0x43a, 0x43b, 0x43c, 0x43d, 0x43e, 0x43f,
    0x440, 0x441, 0x442, 0x443, 0x444, 0x445, 0x446, 0x447, 0x448, 0x449, 0x44a, 0x44b, 0x44c, 0x44d, 0x44e, 0x44f,
};

}  // namespace

bool Decode_Utf8_At(std::string_view text, std::size_t& i, char32_t& cp) {
  if (i >= text.size()) return false;
  const auto b0 = static_cast<unsigned char>(text[i]);
  int extra = 0;
  if (b0 < 0x80) {
    cp = b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    cp = b0 & 0x1F;
    extra = 1;
  } else if ((b0 & 0xF0) == 0xE0) {
    cp = b0 & 0x0F;
    extra = 2;
  } else if ((b0 & 0xF8) == 0xF0) {
    cp = b0 & 0x07;
    extra = 3;
  } else {
    return false;
  }
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= text.size()) return false;
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Only the shortest form of a character is UTF-8 ("C0 AF" is not "/"), and
  // surrogates and values past U+10FFFF are no characters.
  static constexpr char32_t kShortest[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kShortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
  i += 1 + extra;
  return true;
}

char32_t Cp1251_Code_Point(unsigned char byte) {
  return byte < 0x80 ? byte : kHigh[byte - 0x80];
}

int Cp1251_Byte_Of(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  // The Russian letters А..я are bytes 0xC0..0xFF in order.
  if (cp >= 0x410 && cp <= 0x44F) return static_cast<int>(0xC0 + (cp - 0x410));
  for (int k = 0; k < 128; ++k) {
    if (kHigh[k] == cp) return 0x80 + k;
  }
  return -1;
}

void Append_Utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Cp1251_To_Utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) Append_Utf8(out, Cp1251_Code_Point(static_cast<unsigned char>(c)));
  return out;
}

bool Utf8_To_Cp1251(std::string_view utf8, std::string& out, std::string* error) {
  std::string result;
  result.reserve(utf8.size());
  std::size_t i = 0;
  std::size_t position = 1;
  while (i < utf8.size()) {
    char32_t cp = 0;
    const std::size_t start = i;
    if (!Decode_Utf8_At(utf8, i, cp)) {
      if (error) *error = "неверный текст в байте " + std::to_string(start + 1);
      return false;
    }
    const int b = Cp1251_Byte_Of(cp);
    if (b < 0) {
      if (error) {
        *error = "символ \"" + std::string(utf8.substr(start, i - start)) + "\" (позиция " +
                 std::to_string(position) + ") нельзя записать в кодировке 1251";
      }
      return false;
    }
    result += static_cast<char>(b);
    ++position;
  }
  out = std::move(result);
  return true;
}

std::string Utf8_To_Cp1251_Or_Throw(std::string_view utf8) {
  std::string out, error;
  if (!Utf8_To_Cp1251(utf8, out, &error)) throw std::runtime_error(error);
  return out;
}

std::size_t Utf8_Length(std::string_view utf8) {
  std::size_t n = 0;
  for (char c : utf8) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::string Fit_Field(std::string_view utf8, std::size_t width) {
  std::string out;
  std::size_t n = 0;
  std::size_t i = 0;
  while (i < utf8.size() && n < width) {
    std::size_t start = i;
    char32_t cp = 0;
    if (!Decode_Utf8_At(utf8, i, cp)) {
      i = start + 1;
      cp = '?';
    }
    Append_Utf8(out, cp);
    ++n;
  }
  out.append(width - n, ' ');
  return out;
}
