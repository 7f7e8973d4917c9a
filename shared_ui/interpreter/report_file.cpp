#include "report_file.h"

#include <QString>

#include "files.h"
#include "message_box.h"
#include "process.h"
#include "text_codec.h"

TReportFile::TReportFile(std::string report, std::string text_folder)
    : report_(std::move(report)), folder_(std::move(text_folder)) {}

bool TReportFile::Start(const std::vector<std::string>& lines, const std::string& line_end) {
  std::string header;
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
  ok_ = Append_Text_Record(folder_ + file, report_, keys[0], keys[1], keys[2], keys[3], keys[4], keys[5], keys[6]);
  return ok_;
}

bool TReportFile::Finish(const std::string& line, const std::string& line_end) {
  if (!ok_) return false;
  std::string bytes, error, closing;
  if (!Utf8_To_Cp1251(line + line_end, closing, &error)) {
    Show_Error(QStringLiteral(" Окончание отчета не записывается в кодировке Windows-1251: %1 ")
                   .arg(QString::fromStdString(error)));
    ok_ = false;
    return false;
  }
  const bool read = Read_File_Bytes(report_, bytes, &error);
  if (!read || !Write_File_Atomic(report_, bytes + closing, &error)) {
    Show_Error(QStringLiteral(" Невозможно дописать файл отчета %1 ").arg(QString::fromStdString(report_)));
    ok_ = false;
    return false;
  }
  return true;
}

int Aspect_Variant(std::int32_t score, int current) {
  if (score > 0) return 0;
  if (score < 0) return 50;
  return current;
}

int Ruler_Variant(std::int32_t score) { return score > 0 ? 0 : 50; }

bool Show_Report(const std::string& main_dir, const std::string& report) {
  const std::string path = Resolve_Path(report);
  if (!Convert_Line_Ends(main_dir, path)) return false;
  if (!Open_Text_Editor(QString::fromStdString(path))) {
    Show_Error(QStringLiteral("   Невозможно вызвать редактор текста Notepad.exe   "));
    return false;
  }
  return true;
}
