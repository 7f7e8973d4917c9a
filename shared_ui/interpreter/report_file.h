// What every interpreter's report writer repeats: the report file created
// anew with its header lines, the records asked for from the keyed text files
// of one folder (Append_Text_Record), the variant of the lookups that have
// one, the closing line, and the showing of the finished report (line ends
// converted, the text editor opened).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "keyed_text.h"
#include "mainvar7.h"

class TReportFile {
 public:
  // `report` the report's path (Texts_File); `text_folder` the folder of the
  // keyed text files with its closing separator (Main_Dir + "T_Raziz\\").
  TReportFile(std::string report, std::string text_folder);

  // Creates the report anew: each header line followed by `line_end`, the
  // whole in Windows-1251. False (after an error box) when the header does
  // not convert or the file cannot be written.
  bool Start(const std::vector<std::string>& lines, const std::string& line_end);
  // Appends the record (keys) of the keyed text file `file` of the folder.
  // Once a lookup has failed (the user has been told) nothing more is asked
  // for and every later call returns false.
  bool Ask(const std::string& file, const TTextKeys& keys);
  bool Ask(const std::string& file, int k1, int k2, int k3, int k4, int k5, int k6, int k7) {
    return Ask(file, TTextKeys{k1, k2, k3, k4, k5, k6, k7});
  }
  // Appends `line` and `line_end` (the program's own closing, UTF-8 written
  // in Windows-1251, as the header). False (after
  // an error box) when the report cannot be written, or a lookup had failed.
  bool Finish(const std::string& line, const std::string& line_end);

  bool Ok() const { return ok_; }
  const std::string& Path() const { return report_; }

 private:
  std::string report_;
  std::string folder_;
  bool ok_ = true;
};

// The variant key (K4) of a point-in-house lookup after a point of aspect
// score `score`: 0 (favourable) above 0, 50 (tense) below 0, `current` at 0.
int Aspect_Variant(std::int32_t score, int current);
// The variant of a ruler's lookup: 0 above 0, otherwise 50.
int Ruler_Variant(std::int32_t score);

// The finished report shown: its line ends made CR LF (unless
// `convert_line_ends` is false: the report is opened as written), then the
// text editor opened on it. False (after an error box) when either step
// fails.
bool Show_Report(const std::string& main_dir, const std::string& report, bool convert_line_ends = true);

// Whether the report section of switch n (1..18) is on in the settings.
bool Report_Switch_On(const TChartSettings& settings, int n);

// The first header line of a report on one person: name, date, time, place.
std::string Report_Person_Line(const TInData& person);

// The sign of each cusp (entries 31..42 of the points) and the ruler of each
// house by the settings' sign rulers (0 for a cusp without a sign).
void Fill_House_Rulers(const TChartPoints& points, const TChartSettings& settings, THouseRulers& rulers,
                       TCuspSigns* cusp_signs = nullptr);

// The aspects of point p with the later points p + 1..18, family by family
// whose switch is on: 7 major (A_P), 8 minor (MA_P), 9 creative (TA_P),
// 10 karmic (KA_P); each the record (0, 0, p, code, 0, 0, q) of the
// family's file prefix + p + ".doc".
void Ask_Point_Aspects(TReportFile& report, const TChartSettings& settings, const TAspectMatrix& aspects, int p);

// The major aspects (conjunction, sextile, square, trine, opposition) of
// point p with the cusps 1..12: the record (0, 0, p, code, cusp, 0, 0) of
// `file`.
void Ask_Cusp_Aspects(TReportFile& report, const TAspectMatrix& aspects, int p, const std::string& file);

// The fixed star on point p by the chart's star table: the record
// (0, 0, star, 0, 0, 0, p) of "P" + p + "_Star.doc", the first row only.
void Ask_Point_Star(TReportFile& report, const TStarTable& stars, int p);

// The houses 1..12 written one by one by `house` (events processed between
// them) while no lookup has failed, then the closing line.
bool Write_Houses(TReportFile& report, const std::function<void(int house)>& house, const std::string& closing,
                  const std::string& line_end);

// `write` run under the wait cursor; its result.
bool With_Wait_Cursor(const std::function<bool()>& write);
