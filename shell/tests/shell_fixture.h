// Person lines of the shell's tests; the main folder with System, Archivs
// and Help comes from TMainFolderTest.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files.h"
#include "folder_fixture.h"
#include "mainvar7.h"
#include "person_line.h"
#include "registry.h"
#include "text_codec.h"

inline constexpr std::string_view kMoscowCoords = " 37°37’ВД  55°45’СШ";

// A complete person line (CP1251) with its day number.
inline std::string Person_Line(const std::string& name, double day_number = 32000.25,
                               const std::string& note = "заметка") {
  TInData p;
  p.PersonName = name;
  p.DateText = "11.08.1987";
  p.TimeText = "09:00:00";
  p.PlaceName = "Москва";
  p.ZoneText = "3";
  p.SeasonFlag = std::string(kStandardFlag);
  p.Coords = std::string(kMoscowCoords);
  p.Sex = "F";
  p.Note = note;
  p.DayNumber = day_number;
  std::string line;
  EXPECT_TRUE(Make_Person_Line(p, true, line));
  return line;
}

// The same person as the person-entry window writes it: no day number.
inline std::string Entered_Line(const std::string& name) {
  std::string line = Person_Line(name);
  line.replace(static_cast<std::size_t>(kDayNumberColumns.First - 1),
               static_cast<std::size_t>(kDayNumberColumns.Width), std::string(15, ' '));
  return line;
}

