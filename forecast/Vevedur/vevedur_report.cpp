#include "vevedur_report.h"

#include <QDir>
#include <QImage>

#include "files.h"
#include "message_box.h"
#include "month_graph.h"
#include "text_codec.h"

namespace {

QString Native(const std::string& path) { return QDir::toNativeSeparators(QString::fromStdString(path)); }

void Refuse(const QString& what) { Show_Error(what + QStringLiteral(" Прогноз не составлен. ")); }

bool Read_Input(const std::string& path, std::string& bytes) {
  if (!File_Exists(path)) {
    Refuse(QStringLiteral(" Нет файла ") + Native(path) + u'.');
    return false;
  }
  std::string error;
  if (!Read_File_Bytes(path, bytes, &error)) {
    Refuse(QString::fromStdString(error) + u'.');
    return false;
  }
  return true;
}

// The bar images lie beside the page; a fresh Output folder gets them from
// the system folder.
void Put_Bar_Images(const std::string& sys_dir, const std::string& out_dir) {
  for (const char* colour : {"blu", "red"}) {
    for (int n = 1; n <= 5; ++n) {
      const std::string name = std::string("b_") + colour + std::to_string(n) + ".gif";
      const std::string target = Join_Path(out_dir, name);
      if (File_Exists(target)) continue;
      std::string bytes;
      const std::string source = Join_Path(sys_dir, name);
      if (File_Exists(source) && Read_File_Bytes(source, bytes)) Write_File_Atomic(target, bytes);
    }
  }
}

// The background of the curve from the bytes of its file. The picture of
// the last bytes read is kept: a click after the first decodes it only when
// the file has changed.
bool Background_Picture(const std::string& bytes, QImage& picture) {
  static std::string last_bytes;
  static QImage last_picture;
  if (last_picture.isNull() || bytes != last_bytes) {
    QImage decoded;
    if (!decoded.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
      return false;
    last_bytes = bytes;
    last_picture = decoded;
  }
  picture = last_picture;
  return true;
}

}  // namespace

std::string Theme_File_Name(const std::string& sys_dir, int theme) {
  return Join_Path(sys_dir, std::to_string(theme) + ".dat");
}
std::string Style_File_Name(const std::string& sys_dir, int font_size) {
  return Join_Path(sys_dir, "style_" + std::to_string(font_size) + ".dat");
}
std::string Help_File_Name(const std::string& sys_dir) { return Join_Path(sys_dir, "help_tranz.dat"); }
std::string Background_File_Name(const std::string& sys_dir) { return Join_Path(sys_dir, "month.bmp"); }
std::string Month_Page_Path(const std::string& main_dir) {
  return Join_Path(main_dir, "Output/" + std::string(Month_Page_Name));
}
std::string Month_Picture_Path(const std::string& main_dir) {
  return Join_Path(main_dir, "Output/" + std::string(Month_Picture_Name));
}

bool Make_Month_Report(const TMonthRequest& request) {
  const TMonthChoice& choice = request.choice;
  std::string theme_bytes, style_bytes, help_bytes, background_bytes;
  // A theme without its text file still gives the page and the curve: its
  // aspect lines are empty and weigh nothing.
  const std::string theme_path = Theme_File_Name(request.sys_dir, choice.theme);
  const bool theme_present = File_Exists(theme_path);
  if (theme_present && !Read_Input(theme_path, theme_bytes)) return false;
  if (!Read_Input(Style_File_Name(request.sys_dir, request.font_size), style_bytes)) return false;
  if (!Read_Input(Help_File_Name(request.sys_dir), help_bytes)) return false;
  const std::string background_path = Background_File_Name(request.sys_dir);
  if (!Read_Input(background_path, background_bytes)) return false;
  QImage picture;
  if (!Background_Picture(background_bytes, picture)) {
    Refuse(QStringLiteral(" Файл ") + Native(background_path) + QStringLiteral(" не является рисунком."));
    return false;
  }

  TMonthTransits month;
  std::string error;
  if (!Compute_Month_Transits(choice.natal_year, choice.natal_month, choice.natal_day, request.year, request.month,
                              month, &error)) {
    Refuse(QString::fromStdString(error));
    return false;
  }
  const TThemeTexts texts = theme_present ? TThemeTexts::Parse(theme_bytes) : TThemeTexts::Missing();

  Make_Month_Graph(picture, Day_Scores(month, texts), request.year, request.month);
  std::string jpeg;
  if (!Jpeg_Bytes(picture, jpeg)) {
    Refuse(QStringLiteral(" Не удалось преобразовать рисунок в JPEG."));
    return false;
  }
  std::string page;
  for (const std::string& line : Make_Month_1(choice, month, texts, Text_Lines(style_bytes), Text_Lines(help_bytes))) {
    std::string bytes;
    if (!Utf8_To_Cp1251(line, bytes, &error)) {
      Refuse(QStringLiteral(" Текст страницы не записывается в кодировке Windows-1251: ") +
             QString::fromStdString(error) + u'.');
      return false;
    }
    page += bytes;
    page += "\r\n";
  }

  const std::string out_dir = Join_Path(request.main_dir, "Output");
  if (!Make_Folders(out_dir)) {
    Refuse(QStringLiteral(" Не удалось создать папку ") + Native(out_dir) + u'.');
    return false;
  }
  Put_Bar_Images(request.sys_dir, out_dir);
  // The picture and the page belong together: both are written in full
  // beside the old pair, then put in place together, or the old pair stays.
  // Every run makes them again, so they are not flushed to disk.
  TStagedFile staged[2];
  const std::string paths[2] = {Month_Picture_Path(request.main_dir), Month_Page_Path(request.main_dir)};
  const std::string* contents[2] = {&jpeg, &page};
  for (int k = 0; k < 2; ++k) {
    if (!Stage_File(paths[k], *contents[k], staged[k], &error, TFlush::None)) {
      if (k == 1) Discard_Staged_File(staged[0]);
      Refuse(QStringLiteral(" Не удалось записать файл ") + Native(paths[k]) + QStringLiteral(": ") +
             QString::fromStdString(error) + u'.');
      return false;
    }
  }
  if (!Commit_Staged_Files(staged, 2, &error)) {
    Refuse(QStringLiteral(" Не удалось записать рисунок и страницу прогноза: ") + QString::fromStdString(error) + u'.');
    return false;
  }
  return true;
}
