#include "picker_lists.h"

#include <cstdio>

#include "natal_report.h"
#include "stars.h"
#include "text_codec.h"

namespace {

std::string Two_Digits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// Trailing blanks are dropped from every line.
std::string Line(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text + "\r\n";
}

}  // namespace

std::string Star_List_File() {
  std::string utf8;
  for (const TStarRecord& r : Star_Records)
    utf8 += Line(Two_Digits(r.Number) + " " + Fit_Field(r.Name, 15) + " " + Fit_Field(r.Designation, 18) +
                 "    " + std::to_string(r.MagClass) + "     " + std::string(r.Rulers));
  return Utf8_To_Cp1251_Or_Throw(utf8);
}

std::string Mansion_List_File() {
  std::string utf8;
  for (std::size_t i = 0; i < Mansions.size(); ++i) {
    const int end = i + 1 < Mansions.size() ? Mansions[i + 1].start : 360;
    char range[32];
    std::snprintf(range, sizeof range, "%3d° - %3d°", Mansions[i].start, end);
    utf8 += Line(Two_Digits(static_cast<int>(i) + 1) + " " + Fit_Field(Mansions[i].name, 16) + " " + range);
  }
  return Utf8_To_Cp1251_Or_Throw(utf8);
}
