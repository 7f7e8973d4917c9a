#include "keyed_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "files.h"
#include "message_box.h"
#include "qt_text.h"
#include "text_codec.h"

namespace {

std::optional<TRecordClosing> g_closing;

// A key column as the run-time reads a number: leading blanks, an optional
// sign, then digits only.
bool Read_Key(std::string_view text, std::int32_t& value) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return false;
  std::int32_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

// Line [begin, end) without its line end; `next` is the start of the next line.
std::string_view Line_At(std::string_view bytes, std::size_t begin, std::size_t& next) {
  std::size_t lf = bytes.find('\n', begin);
  std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
  next = lf == std::string_view::npos ? bytes.size() : lf + 1;
  if (end > begin && bytes[end - 1] == '\r') --end;
  return bytes.substr(begin, end - begin);
}

// The body of a found record as the lookups store it: a blank in place of
// each LF and of the '@'. `with_at` keeps the position of the '@'.
std::string Stored_Body(std::string_view bytes, const TFoundRecord& found, bool with_at) {
  std::string body(bytes.substr(found.body_begin, found.at_pos + 1 - found.body_begin));
  for (char& c : body) {
    if (c == '\n' || c == '@') c = ' ';
  }
  if (!with_at) body.pop_back();
  return body;
}

std::size_t Count_Cr(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += c == '\r';
  return n;
}

// Appends to an existing file (a new one is written whole), under the file's
// lock; on any failure the bytes of this record are taken back, and the
// message says so, or says that other data follows them at the end.
bool Append_Bytes(const std::string& path, std::string_view bytes, std::string& error) {
  if (!File_Exists(path)) return Write_File_Atomic(path, bytes, &error);
  return Append_File_Bytes(path, bytes, &error);
}

void Show_Bad_Header(const std::string& text_file, int line) {
  Show_Error(QStringLiteral("Ключи записи не читаются как целые числа (строка %1 файла %2).")
                 .arg(line)
                 .arg(Shown_File_Path(text_file)));
}

// Reads a keyed text file; `exists` is false for a missing file (no error).
bool Read_Text_File(const std::string& text_file, std::string& bytes, bool& exists) {
  exists = File_Exists(text_file);
  if (!exists) return true;
  if (!Read_File_Bytes(text_file, bytes)) {
    Show_Error(QStringLiteral("Не удалось прочитать файл текстов %1").arg(Shown_File_Path(text_file)));
    return false;
  }
  return true;
}

// Plain text holds no control character but the tab and the line break.
bool Is_Refused_Control(QChar c) { return c != u'\t' && c != u'\n' && Is_Control_Character(c.unicode()); }

// The memo's lines (its text split at '\n') as they are saved: a line break
// at the very end starts no further line, and a text of one line gets the
// empty line that the report and the lookups need (they skip a body of
// fewer than two lines), as the footer asks.
void Trim_To_Saved_Lines(QStringList& lines) {
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  if (lines.size() == 1) lines.append(QString());
}

// What the messages about a text too long for a record count, after the
// word "текст": the line ends, two characters each, and the line end that
// the save gives the last line (which the user does not see in the memo,
// and which a record whose '@' closes its last line does not have yet).
QString Counted_Text_Words() {
  return QStringLiteral("вместе с концами строк (по два символа каждый) и с концом строки, который "
                        "сохранение добавляет после последней строки");
}

// The limit they name: what the save takes (Text_Record_Limit without the
// closing '@').
QString Record_Limit_Words() {
  return QStringLiteral("%1 символов").arg(static_cast<qulonglong>(Text_Record_Limit - 1));
}

// How the opening's and the save's messages about a text too long begin.
QString Too_Long_Text_Words() {
  return QStringLiteral("Текст ") + Counted_Text_Words() + QStringLiteral(", длиннее ") + Record_Limit_Words();
}

}  // namespace

// ---------------------------------------------------------------- closings

TRecordClosing Record_Closing_Of_Program(std::string_view program) {
  static constexpr std::string_view two[] = {"CycleOne", "SynChief", "SynBusiness",
                                             "SynKin",   "SynMaster", "SynTeacher"};
  static constexpr std::string_view one[] = {"CompTeacher", "CompBusiness", "CompChief", "CompKin",
                                             "CompCouple",  "CompMaster",   "Ruvu"};
  for (auto name : two) {
    if (name == program) return TRecordClosing::Two_Crlf;
  }
  for (auto name : one) {
    if (name == program) return TRecordClosing::One_Cr;
  }
  return TRecordClosing::Three_Crlf;
}

std::string_view Record_Closing_Bytes(TRecordClosing closing) {
  switch (closing) {
    case TRecordClosing::Two_Crlf: return "\r\n\r\n";
    case TRecordClosing::One_Cr: return "\r";
    case TRecordClosing::Three_Crlf: break;
  }
  return "\r\n\r\n\r\n";
}

TRecordClosing Record_Closing() {
  if (g_closing) return *g_closing;
  return Record_Closing_Of_Program(QCoreApplication::applicationName().toStdString());
}

void Set_Record_Closing(TRecordClosing closing) { g_closing = closing; }
void Reset_Record_Closing() { g_closing.reset(); }

// ---------------------------------------------------------------- record text

bool Check_Record_Body(std::string_view body, QString& message) {
  for (char c : {'*', '@'}) {
    if (body.find(c) != std::string_view::npos) {
      message = QStringLiteral("В тексте есть символ '%1'. Символы '*' и '@' - служебные, уберите их из текста.\n"
                               "Текст не сохранен.")
                    .arg(QChar(c));
      return false;
    }
  }
  return Check_Record_Size(body.size(), message);
}

bool Check_Record_Size(std::size_t body_bytes, QString& message) {
  if (body_bytes + 1 > Text_Record_Limit) {
    message = Too_Long_Text_Words() + QStringLiteral(" и не может быть сохранен.\n"
                                                     "Сократите его или разделите на части.");
    return false;
  }
  return true;
}

bool Check_Inserted_Size(std::size_t body_bytes, QString& message) {
  if (body_bytes + 1 > Text_Record_Limit) {
    message = QStringLiteral("Вставка не сделана: с ней текст ") + Counted_Text_Words() +
              QStringLiteral(", был бы длиннее ") + Record_Limit_Words() + u'.';
    return false;
  }
  return true;
}

QString Memo_Text_From_Edit_File(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r') {
      // The blank after a CR stands for the LF of the record's line end.
      if (i + 1 < bytes.size() && (bytes[i + 1] == ' ' || bytes[i + 1] == '\n')) ++i;
      text += '\n';
    } else {
      text += c;
    }
  }
  return QString::fromStdString(Cp1251_To_Utf8(text));
}

bool Edit_File_From_Memo_Text(const QString& text, std::string& bytes, QString& message) {
  QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype n = 0; n < lines.size(); ++n) {
    const auto control = std::find_if(lines[n].cbegin(), lines[n].cend(), Is_Refused_Control);
    if (control != lines[n].cend()) {
      message = QStringLiteral("Строка %1 текста содержит управляющий знак U+%2; такой текст нельзя записать в "
                               "файл текстов.\nУберите этот знак. Текст не сохранен.")
                    .arg(n + 1)
                    .arg(QString::number(control->unicode(), 16).toUpper().rightJustified(4, u'0'));
      return false;
    }
  }
  Trim_To_Saved_Lines(lines);
  // Nothing but blanks and line breaks is no text: the record stays empty
  // and adds nothing to a report.
  if (text.trimmed().isEmpty()) lines.clear();
  QString joined;
  for (const QString& line : lines) joined += line + QStringLiteral("\r\n");
  std::string error;
  std::string out;
  if (!Utf8_To_Cp1251(joined.toStdString(), out, &error)) {
    message = QStringLiteral("В тексте есть символ, которого нет в кодировке Windows-1251 (%1).\n"
                             "Текст не сохранен.")
                  .arg(To_QString(error));
    return false;
  }
  bytes = std::move(out);
  return true;
}

std::size_t Memo_Text_Body_Size(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  Trim_To_Saved_Lines(lines);
  std::size_t size = 0;
  for (const QString& line : lines) size += static_cast<std::size_t>(line.size()) + 2;
  return size;
}

// ---------------------------------------------------------------- byte level

bool Read_Header_Keys(std::string_view line, TTextKeys& keys) {
  if (line.empty() || line[0] != '*') return false;
  TTextKeys k{};
  for (int i = 0; i < 7; ++i) {
    const std::size_t col = 2 + 4 * static_cast<std::size_t>(i);  // columns 3, 7, ..., 27
    if (col >= line.size()) return false;
    if (!Read_Key(line.substr(col, 3), k[static_cast<std::size_t>(i)])) return false;
  }
  keys = k;
  return true;
}

bool Format_Record_Header(const TTextKeys& keys, std::string& header) {
  std::string h = "*";
  for (std::int32_t k : keys) {
    if (k < -99 || k > 999) return false;
    char field[8];
    std::snprintf(field, sizeof field, " %3d", static_cast<int>(k));
    h += field;
  }
  header = h;
  return true;
}

TFoundRecord Find_Text_Record(std::string_view bytes, const TTextKeys& keys) {
  TFoundRecord found;
  std::size_t pos = 0;
  int line_number = 0;
  while (pos < bytes.size()) {
    std::size_t next = 0;
    const std::string_view line = Line_At(bytes, pos, next);
    ++line_number;
    if (!line.empty() && line[0] == '*') {
      TTextKeys k{};
      if (!Read_Header_Keys(line, k)) {
        found.result = TFindResult::Bad_Header;
        found.bad_line = line_number;
        return found;
      }
      if (k == keys) {
        found.header_begin = pos;
        found.body_begin = next;
        const std::size_t at = bytes.find('@', next);
        if (at == std::string_view::npos) {
          found.result = TFindResult::Unterminated;
          return found;
        }
        found.at_pos = at;
        found.result = at + 1 - next > Text_Record_Limit ? TFindResult::Too_Long : TFindResult::Found;
        return found;
      }
    }
    pos = next;
  }
  return found;
}

std::string Convert_Line_End_Bytes(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 16);
  for (char c : bytes) {
    if (c == '\n') continue;
    out += c;
    if (c == '\r') out += '\n';
  }
  return out;
}

// ---------------------------------------------------------------- lookups

namespace {

// Reads a keyed text file and finds the record of `keys` in it. False when
// the lookup ends there, with `done_ok` the caller's result: a missing file
// or record (true), an unreadable file or a bad header, told in a box
// (false). Otherwise `found` says what the file holds.
bool Look_Up_Record(const std::string& text_file, const TTextKeys& keys, std::string& bytes, TFoundRecord& found,
                    bool& done_ok) {
  bool exists = false;
  done_ok = Read_Text_File(text_file, bytes, exists);
  if (!done_ok || !exists) return false;
  found = Find_Text_Record(bytes, keys);
  if (found.result == TFindResult::Not_Found) return false;
  if (found.result == TFindResult::Bad_Header) {
    Show_Bad_Header(text_file, found.bad_line);
    done_ok = false;
    return false;
  }
  return true;
}

}  // namespace

namespace {

// Append_Text_Record, and with `min_cr` 0 its variant for windows that show
// what the file holds (an empty body still adds nothing).
bool Append_Record(const std::string& text_file, const std::string& report_file, const TTextKeys& keys,
                   std::size_t min_cr) {
  if (!File_Exists(report_file)) {
    Show_Error(QStringLiteral("Не найден файл отчета %1").arg(Shown_File_Path(report_file)));
    return false;
  }
  std::string bytes;
  TFoundRecord found;
  bool done_ok = true;
  if (!Look_Up_Record(text_file, keys, bytes, found, done_ok)) return done_ok;
  switch (found.result) {
    case TFindResult::Not_Found:
    case TFindResult::Bad_Header: return done_ok;
    case TFindResult::Unterminated:
    case TFindResult::Too_Long:
      Show_Error(QStringLiteral(" Ошибка в W_find3: ") + Shown_File_Path(text_file));
      return true;
    case TFindResult::Found: break;
  }
  if (found.at_pos == found.body_begin) return true;
  const std::string body = Stored_Body(bytes, found, true);
  if (Count_Cr(body) < min_cr) return true;
  std::string error;
  if (!Append_Bytes(report_file, body + std::string(Record_Closing_Bytes(Record_Closing())), error)) {
    Show_Error(QStringLiteral("Не удалось дописать отчет %1\n%2").arg(Shown_File_Path(report_file), To_QString(error)));
    return false;
  }
  return true;
}

}  // namespace

QString Shown_File_Path(const std::string& path) {
  return QDir::toNativeSeparators(To_QString(Resolve_Path(path)));
}

bool Append_Text_Record(const std::string& text_file, const std::string& report_file, std::int32_t K1,
                        std::int32_t K2, std::int32_t K3, std::int32_t K4, std::int32_t K5, std::int32_t K6,
                        std::int32_t K7) {
  return Append_Record(text_file, report_file, {K1, K2, K3, K4, K5, K6, K7}, 2);
}

bool Append_Written_Text_Record(const std::string& text_file, const std::string& report_file,
                                const TTextKeys& keys) {
  return Append_Record(text_file, report_file, keys, 0);
}

bool Extract_Text_Record(const std::string& text_file, const std::string& edit_file, std::int32_t K1,
                         std::int32_t K2, std::int32_t K3, std::int32_t K4, std::int32_t K5, std::int32_t K6,
                         std::int32_t K7) {
  std::string bytes;
  TFoundRecord found;
  bool done_ok = true;
  if (!Look_Up_Record(text_file, {K1, K2, K3, K4, K5, K6, K7}, bytes, found, done_ok)) return done_ok;
  switch (found.result) {
    case TFindResult::Not_Found:
    case TFindResult::Bad_Header: return done_ok;
    case TFindResult::Unterminated:
      Show_Error(QStringLiteral("Текст не закрыт символом '@' и не может быть открыт для редактирования:\n%1")
                     .arg(Shown_File_Path(text_file)));
      return false;
    case TFindResult::Too_Long:
    case TFindResult::Found: break;
  }
  // The editor opens whatever the record holds, a single line too, so that
  // saving never overwrites a text it did not show. A text it could not
  // save back unchanged is not opened: the limit is counted on the text as
  // the save writes it (a last line that the '@' closes gets its line end
  // there), with the save's own count.
  const std::string body = found.result == TFindResult::Found ? Stored_Body(bytes, found, false) : std::string();
  QString save_refusal;
  if (found.result == TFindResult::Too_Long ||
      !Check_Record_Size(Memo_Text_Body_Size(Memo_Text_From_Edit_File(body)), save_refusal)) {
    Show_Error(Too_Long_Text_Words() + QStringLiteral(" и не может быть открыт для редактирования:\n") +
               Shown_File_Path(text_file));
    return false;
  }
  if (body.empty()) return true;
  std::string error;
  if (!Append_Bytes(edit_file, body, error)) {
    Show_Error(QStringLiteral("Не удалось записать рабочий файл %1\n%2").arg(Shown_File_Path(edit_file), To_QString(error)));
    return false;
  }
  return true;
}

bool Convert_Line_Ends(const std::string& main_dir, const std::string& file) {
  std::string bytes;
  if (!Read_File_Bytes(file, bytes)) {
    Show_Error(QStringLiteral("Не удалось прочитать файл %1").arg(Shown_File_Path(file)));
    return false;
  }
  std::string error;
  if (!Write_File_Atomic(file, Convert_Line_End_Bytes(bytes), &error)) {
    Show_Error(QStringLiteral("Не удалось переписать файл %1\n%2").arg(Shown_File_Path(file), To_QString(error)));
    return false;
  }
  // The conversion once went through this working file; never leave one.
  const std::string leftover = Join_Path(main_dir, "Texts/File_tmp_2.txt");
  std::error_code ec;
  if (std::filesystem::is_regular_file(leftover, ec)) std::filesystem::remove(leftover, ec);
  return true;
}
