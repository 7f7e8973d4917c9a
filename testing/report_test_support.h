// Helpers of the report writers' tests (header only): the bytes a keyed
// record adds to a report, and a hand-made chart's switches, points and
// aspects.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "keyed_text.h"
#include "mainvar7.h"
#include "settings_file.h"
#include "text_codec.h"

namespace report_test {

inline std::string Cp1251(const std::string& utf8) {
  std::string bytes;
  EXPECT_TRUE(Utf8_To_Cp1251(utf8, bytes));
  return bytes;
}

// A record body of two lines, as the texts are: `text` and a second line.
inline std::string Body(const std::string& text) { return text + "\r\nтекст\r\n"; }

// What a record of body `body_utf8` adds to a report: its LF and the
// closing '@' become blanks, then the program's record closing.
inline std::string Added_Body(const std::string& body_utf8, TRecordClosing closing) {
  std::string body = Cp1251(body_utf8 + "@");
  for (char& c : body)
    if (c == '\n' || c == '@') c = ' ';
  return body + std::string(Record_Closing_Bytes(closing));
}

// A report's program state: its main and system folders, the report file
// and the shipped settings of `settings_file`.
inline void Set_Report_Program(TMainvar7& v, const std::string& main, const std::string& sys,
                               const std::string& texts_file, const char* settings_file) {
  v.Main_Dir = main;
  v.Sys_Dir = sys;
  v.Texts_File = texts_file;
  v.Settings = Default_Settings(settings_file);
}

// Only the report switches `on` (1..18) set.
inline void Switches_Only(TChartSettings& settings, std::initializer_list<int> on) {
  for (std::size_t i = 1; i <= 18; ++i) settings.Interp_Options[i] = 0;
  for (int i : on) settings.Interp_Options[static_cast<std::size_t>(i)] = 1;
}

// The aspect `code` between points a and b (1-based), both ways.
inline void Set_Aspect(TAspectMatrix& aspects, int a, int b, std::uint32_t code) {
  aspects[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)].AspectIndex = code;
  aspects[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(a - 1)].AspectIndex = code;
}

// Point p (1-based) at `longitude`, in its sign.
inline void Place_Point(TChartPoints& points, int p, double longitude) {
  TChartPoint& point = points[static_cast<std::size_t>(p - 1)];
  point.Longitude = longitude;
  point.Sign = static_cast<int>(longitude / 30.0) + 1;
}

}  // namespace report_test
