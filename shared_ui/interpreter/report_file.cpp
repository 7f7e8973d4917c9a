/*
 * Writes an interpretation report. Start replaces the file with the header in Windows-1251. Ask
 * appends one record from the text folder for a set of keys, and Finish appends the closing line.
 * ok_ carries failure forward: Ask and Finish write only while it holds, so one failure ends the
 * report. The helpers choose which records to ask: aspects between points by enabled family, cusp
 * aspects, a point's star, and the twelve houses. Show_Report then opens the finished file in a
 * text editor.
 */
#include "report_file.h"

#include <QApplication>
#include <QString>
#include <array>

#include "desktop.h"
#include "files.h"
#include "numbers.h"
#include "message_box.h"
#include "picker_lists.h"
#include "process.h"
#include "text_codec.h"

TReportFile::TReportFile(std::string report, std::string text_folder)
    : report_(std::move(report)), folder_(std::move(text_folder)) {}

bool TReportFile::Start(const std::vector<std::string>& lines, const std::string& line_end) {
  std::string header;
  // Each line, the last one included, ends with line_end. The whole header is converted before
  // anything is written, so a character outside the code page leaves the old file untouched.
  for (const std::string& line : lines) header += line + line_end;
  std::string bytes, error;
  if (!Utf8_To_Cp1251(header, bytes, &error)) {
    Show_Error(QStringLiteral(" Заголовок отчета не записывается в кодировке Windows-1251: %1 ")
                   .arg(QString::fromStdString(error)));
    ok_ = false;
    return false;
  }
  if (!Write_File_Atomic(report_, bytes, &error)) {
    Show_Error(QStringLiteral(" Невозможно записать файл отчета %1: %2 ")
                   .arg(QString::fromStdString(report_), QString::fromStdString(error)));
    ok_ = false;
    return false;
  }
  ok_ = true;
  return true;
}

bool TReportFile::Ask(const std::string& file, const TTextKeys& keys) {
  if (!ok_) return false;
  // ok_ takes the record's result, so after one failed record every later Ask and Finish returns
  // false without writing.
  ok_ = Append_Text_Record(folder_ + file, report_, keys[0], keys[1], keys[2], keys[3], keys[4], keys[5], keys[6]);
  return ok_;
}

bool TReportFile::Finish(const std::string& line, const std::string& line_end) {
  if (!ok_) return false;
  std::string error, closing;
  // A successful Finish leaves ok_ as it was.
  if (!Utf8_To_Cp1251(line + line_end, closing, &error)) {
    Show_Error(QStringLiteral(" Окончание отчета не записывается в кодировке Windows-1251: %1 ")
                   .arg(QString::fromStdString(error)));
    ok_ = false;
    return false;
  }
  // Appended after the records, as they were: what stands in the report
  // already is not written again.
  if (!Append_File_Bytes(report_, closing, &error)) {
    Show_Error(QStringLiteral(" Невозможно дописать файл отчета %1 \n%2")
                   .arg(QString::fromStdString(report_), QString::fromStdString(error)));
    ok_ = false;
    return false;
  }
  return true;
}

// Example: a score of 3 gives 0, a score of -2 gives 50, and a score of 0 keeps `current`.
int Aspect_Variant(std::int32_t score, int current) {
  if (score > 0) return 0;
  if (score < 0) return 50;
  return current;
}

// Unlike Aspect_Variant, a score of zero counts as not positive and gives 50.
int Ruler_Variant(std::int32_t score) { return score > 0 ? 0 : 50; }

bool Show_Report(const std::string& main_dir, const std::string& report, bool convert_line_ends) {
  const std::string path = Resolve_Path(report);
  // A failed conversion returns false with no message here.
  if (convert_line_ends && !Convert_Line_Ends(main_dir, path)) return false;
  if (!Open_Text_Editor(QString::fromStdString(path))) {
    Show_Error(QStringLiteral("   Невозможно вызвать редактор текста Notepad.exe   "));
    return false;
  }
  return true;
}

bool Report_Switch_On(const TChartSettings& settings, int n) {
  // n outside 1..18 is off, and only the value 1 counts as on.
  return n >= 1 && n <= 18 && settings.Interp_Options[static_cast<std::size_t>(n)] == 1;
}

std::string Report_Person_Line(const TInData& person) {
  return person.PersonName + "   " + person.DateText + "г.   " + person.TimeText + "   " + person.PlaceName;
}

void Fill_House_Rulers(const TChartPoints& points, const TChartSettings& settings, THouseRulers& rulers,
                       TCuspSigns* cusp_signs) {
  for (std::size_t i = 1; i <= 12; ++i) {
    const int sign = points[30 + i].Sign;  // cusp i is entry 30 + i
    if (cusp_signs) (*cusp_signs)[i] = static_cast<std::uint8_t>(sign);
    // A sign outside 1..12 gives ruler 0, while cusp_signs still gets the raw sign. Index 0 of
    // both arrays is not written.
    rulers[i] = sign >= 1 && sign <= 12 ? settings.Sign_Rulers[static_cast<std::size_t>(sign)] : 0;
  }
}

namespace {

struct TReportFamily {
  int switch_number;
  const char* prefix;
  TAspectFamily family;
};
// Each family is asked only when its interpreter switch is on. Its files are the prefix, the point
// number and ".doc".
constexpr std::array<TReportFamily, 4> kReportFamilies = {{
    {7, "A_P", TAspectFamily::Major},
    {8, "MA_P", TAspectFamily::Minor},
    {9, "TA_P", TAspectFamily::Creative},
    {10, "KA_P", TAspectFamily::Karmic},
}};

// The codes of the Major family, as in Aspect_Family_Codes.
bool Is_Major(std::uint32_t code) { return code == 0 || code == 60 || code == 90 || code == 120 || code == 180; }

}  // namespace

void Ask_Point_Aspects(TReportFile& report, const TChartSettings& settings, const TAspectMatrix& aspects, int p) {
  const std::string ps = std::to_string(p);
  for (const TReportFamily& f : kReportFamilies) {
    if (!Report_Switch_On(settings, f.switch_number)) continue;
    const std::vector<int> codes = Aspect_Family_Codes(f.family);
    // Only later points q are paired with p, so calling this for p = 1..18 asks each pair once.
    // The matrix is 0-based, hence p - 1 and q - 1. Example: p = 3 in trine (120) to q = 7 with
    // switch 7 on asks "A_P3.doc" with keys 3, 120 and 7 in slots 2, 3 and 6.
    for (int q = p + 1; q <= 18; ++q) {
      const std::uint32_t c = aspects[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(q - 1)].AspectIndex;
      if (c == kNoAspect) continue;
      for (int code : codes)
        if (static_cast<std::uint32_t>(code) == c) {
          report.Ask(std::string(f.prefix) + ps + ".doc", 0, 0, p, static_cast<int>(c), 0, 0, q);
          break;
        }
    }
  }
}

void Ask_Cusp_Aspects(TReportFile& report, const TAspectMatrix& aspects, int p, const std::string& file) {
  for (int k = 1; k <= 12; ++k) {
    // Cusp k stands at index 30 + k of the matrix. Only major aspects are asked, whatever the
    // switches say.
    const std::uint32_t c = aspects[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(30 + k)].AspectIndex;
    if (Is_Major(c)) report.Ask(file, 0, 0, p, static_cast<int>(c), k, 0, 0);
  }
}

void Ask_Point_Star(TReportFile& report, const TStarTable& stars, int p) {
  for (std::size_t row = 1; row <= 20; ++row) {
    const TStarRow& r = stars[row];
    int point = 0, star = 0;
    // Column 9 names the point and column 8 the star. A blank row, or one for another point, is
    // skipped. Only the first matching row is asked, and a star number that does not parse becomes
    // 0.
    if (r[9] == " " || !Parse_Int(r[9], point) || point != p) continue;
    if (!Parse_Int(r[8], star)) star = 0;
    report.Ask("P" + std::to_string(p) + "_Star.doc", 0, 0, star, 0, 0, 0, p);
    return;
  }
}

bool Write_Houses(TReportFile& report, const std::function<void(int house)>& house, const std::string& closing,
                  const std::string& line_end) {
  // Writing stops at the first failed house, and Finish then returns false. Process_Messages keeps
  // the window responsive between houses.
  for (int n = 1; n <= 12 && report.Ok(); ++n) {
    house(n);
    Process_Messages();
  }
  return report.Finish(closing, line_end);
}

bool With_Wait_Cursor(const std::function<bool()>& write) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = write();
  // The cursor is restored whether write returns true or false.
  QApplication::restoreOverrideCursor();
  return ok;
}
