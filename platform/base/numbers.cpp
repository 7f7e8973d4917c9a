#include "numbers.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace {

std::string_view Trim_For_Number(std::string_view text) {
  std::size_t b = 0;
  while (b < text.size() && (text[b] == ' ' || text[b] == '\t')) ++b;
  std::size_t e = text.size();
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\r' || text[e - 1] == '\n' || text[e - 1] == '\t')) --e;
  return text.substr(b, e - b);
}

// One '+' may stand before a number; after the sign comes a digit or the
// decimal point ("+-5", "nan" and "inf" are no numbers).
bool Take_Sign(std::string_view& t) {
  std::size_t digit = 0;
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  else if (!t.empty() && t.front() == '-') digit = 1;
  return digit < t.size() && ((t[digit] >= '0' && t[digit] <= '9') || t[digit] == '.');
}

}  // namespace

bool Parse_Double(std::string_view text, double& value) {
  std::string_view t = Trim_For_Number(text);
  if (!Take_Sign(t)) return false;
  double v = 0;
  const auto res = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return false;
  value = v;
  return true;
}

bool Parse_Int(std::string_view text, int& value) {
  std::string_view t = Trim_For_Number(text);
  if (!Take_Sign(t)) return false;
  int v = 0;
  const auto res = std::from_chars(t.data(), t.data() + t.size(), v, 10);
  if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return false;
  value = v;
  return true;
}

double Str_To_Float(std::string_view text) {
  double v = 0;
  if (!Parse_Double(text, v)) {
    throw std::invalid_argument("'" + std::string(text) + "' is not a valid floating point value");
  }
  return v;
}

int Str_To_Int(std::string_view text) {
  int v = 0;
  if (!Parse_Int(text, v)) throw std::invalid_argument("'" + std::string(text) + "' is not a valid integer value");
  return v;
}

std::string Format_Fixed(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  return buf;
}
