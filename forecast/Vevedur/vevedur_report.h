// One run of "Рассчитать": the month's curve picture and page written into
// the Output folder of the main folder.
#pragma once

#include <string>

#include "month_report.h"

struct TMonthRequest {
  TMonthChoice choice;
  int year = 0;
  int month = 0;
  int font_size = 2;  // 1 small, 2 medium, 3 large: chooses the style file
  std::string sys_dir;
  std::string main_dir;
};

// The files of the system folder a run reads.
std::string Theme_File_Name(const std::string& sys_dir, int theme);
std::string Style_File_Name(const std::string& sys_dir, int font_size);
std::string Help_File_Name(const std::string& sys_dir);
std::string Background_File_Name(const std::string& sys_dir);
// The page and its picture in <main>/Output.
std::string Month_Page_Path(const std::string& main_dir);
std::string Month_Picture_Path(const std::string& main_dir);

// Reads every input first (theme, style and help files, the background
// picture; a missing theme file leaves the aspect lines empty), computes the month, then writes the picture and the page in
// full beside the old ones and puts both in place together (when the second
// cannot be replaced, the first gets its old contents back); creates Output
// when it is missing and puts the bar images beside the page when they are
// missing there. False after an error box that names what was wrong: the
// picture and page of an earlier run are then kept as they were.
bool Make_Month_Report(const TMonthRequest& request);
