#include "archive_names.h"

#include "text_codec.h"

#include <QDir>

namespace {

bool Is_Device_Name(const QString& name) {
  // Windows reserves these names whatever extension follows them.
  QString base = name.section(u'.', 0, 0).trimmed().toUpper();
  static const QStringList fixed = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                    QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
  if (fixed.contains(base)) return true;
  if (base.size() == 4 && (base.startsWith(QStringLiteral("COM")) || base.startsWith(QStringLiteral("LPT"))) &&
      base[3].isDigit())
    return true;
  return false;
}

}  // namespace

TArchiveNameFault Check_Archive_Name(const QString& name) {
  if (name.isEmpty() || name[0].isSpace()) return TArchiveNameFault::Empty_Or_Leading_Blank;
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F) return TArchiveNameFault::Not_A_File_Name;
    switch (u) {
      case u'/': case u'\\': case u':': case u'*': case u'?':
      case u'"': case u'<': case u'>': case u'|':
        return TArchiveNameFault::Not_A_File_Name;
      default: break;
    }
  }
  if (name.startsWith(u'.') || name.contains(QStringLiteral(".."))) return TArchiveNameFault::Not_A_File_Name;
  if (Is_Device_Name(name)) return TArchiveNameFault::Not_A_File_Name;
  if (name.back().isSpace()) return TArchiveNameFault::Trailing_Blank;
  // Every character is one the code page holds and one that shows (a lone
  // surrogate comes out of toUcs4 as U+FFFD, which the code page lacks).
  for (const uint cp : name.toUcs4()) {
    if (Cp1251_Byte_Of(static_cast<char32_t>(cp)) < 0) return TArchiveNameFault::Not_In_Code_Page;
    if (cp == 0xAD || cp == 0x98 || (cp >= 0x80 && cp < 0xA0)) return TArchiveNameFault::Not_In_Code_Page;
  }
  return TArchiveNameFault::None;
}

QStringList List_Archive_Files(const QString& folder) {
  QDir dir(folder);
  if (folder.isEmpty() || !dir.exists()) return {};
  QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  return names;
}

bool Same_Archive_Name(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}
