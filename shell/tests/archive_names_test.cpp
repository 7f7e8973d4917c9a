#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "archive_names.h"
#include "test_files.h"

namespace {

struct TNameCase {
  const char* name;
  TArchiveNameFault fault;
};

TEST(ArchiveNames, NewNamesAreFileNamesInsideTheArchiveFolderOnly) {
  const TNameCase cases[] = {
      {"Archiv2", TArchiveNameFault::None},
      {"Клиенты 2024", TArchiveNameFault::None},  // inner blank
      {"Семья.old", TArchiveNameFault::None},
      {"console", TArchiveNameFault::None},  // only the exact device names are reserved
      {"COM10", TArchiveNameFault::None},
      {"", TArchiveNameFault::Empty_Or_Leading_Blank},
      {" ", TArchiveNameFault::Empty_Or_Leading_Blank},
      {"   ", TArchiveNameFault::Empty_Or_Leading_Blank},
      {" Archiv2", TArchiveNameFault::Empty_Or_Leading_Blank},
      {"../System/Client.dat", TArchiveNameFault::Not_A_File_Name},
      {"..", TArchiveNameFault::Not_A_File_Name},
      {".", TArchiveNameFault::Not_A_File_Name},
      {"a..b", TArchiveNameFault::Not_A_File_Name},
      {".hidden", TArchiveNameFault::Not_A_File_Name},
      {"sub/name", TArchiveNameFault::Not_A_File_Name},
      {"sub\\name", TArchiveNameFault::Not_A_File_Name},
      {"/etc/passwd", TArchiveNameFault::Not_A_File_Name},
      {"C:Archiv", TArchiveNameFault::Not_A_File_Name},
      {"C:\\Archiv", TArchiveNameFault::Not_A_File_Name},
      {"Arch*", TArchiveNameFault::Not_A_File_Name},
      {"Arch?v", TArchiveNameFault::Not_A_File_Name},
      {"a<b", TArchiveNameFault::Not_A_File_Name},
      {"a>b", TArchiveNameFault::Not_A_File_Name},
      {"a|b", TArchiveNameFault::Not_A_File_Name},
      {"a\"b", TArchiveNameFault::Not_A_File_Name},
      {"a\tb", TArchiveNameFault::Not_A_File_Name},
      {"CON", TArchiveNameFault::Not_A_File_Name},
      {"con", TArchiveNameFault::Not_A_File_Name},
      {"Nul.txt", TArchiveNameFault::Not_A_File_Name},
      {"PRN", TArchiveNameFault::Not_A_File_Name},
      {"aux", TArchiveNameFault::Not_A_File_Name},
      {"COM1", TArchiveNameFault::Not_A_File_Name},
      {"lpt9.dat", TArchiveNameFault::Not_A_File_Name},
      {"a\nb", TArchiveNameFault::Not_A_File_Name},
      {"a\rb", TArchiveNameFault::Not_A_File_Name},
      {"Archiv2 ", TArchiveNameFault::Trailing_Blank},
      {"Archiv2\xC2\xA0", TArchiveNameFault::Trailing_Blank},               // no-break space
      {"Archiv2\t", TArchiveNameFault::Not_A_File_Name},
      {"Arch\xE2\x80\x8Biv1", TArchiveNameFault::Not_In_Code_Page},        // zero-width space
      {"Arch\xE2\x80\x8Div1", TArchiveNameFault::Not_In_Code_Page},        // zero-width joiner
      {"\xE2\x80\xAE" "Archiv1", TArchiveNameFault::Not_In_Code_Page},    // right-to-left override
      {"Arch\xE2\x80\x8Eiv", TArchiveNameFault::Not_In_Code_Page},         // left-to-right mark
      {"Arch\xC2\xADiv1", TArchiveNameFault::Not_In_Code_Page},             // soft hyphen
      {"Arch\xC2\x85iv1", TArchiveNameFault::Not_In_Code_Page},             // a C1 control
      {"\xE6\x9D\xB1\xE4\xBA\xAC", TArchiveNameFault::Not_In_Code_Page},  // not in code page 1251
      {"Ёлка №2 «новая»", TArchiveNameFault::None},                           // all in code page 1251
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Check_Archive_Name(QString::fromUtf8(c.name)), c.fault) << "name \"" << c.name << "\"";
  }
}

TEST(ArchiveNames, LoneSurrogatesAreRefused) {
  for (const char16_t unit : {char16_t(0xD800), char16_t(0xDBFF), char16_t(0xDC00), char16_t(0xDFFF)}) {
    QString name = QStringLiteral("Arch");
    name += QChar(unit);
    name += QStringLiteral("iv");
    EXPECT_EQ(Check_Archive_Name(name), TArchiveNameFault::Not_In_Code_Page) << int(unit);
  }
}

TEST(ArchiveNames, ListingShowsPlainVisibleFilesInCaseInsensitiveOrder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"beta", "Alpha", "Гамма", ".Archiv1.123.tmp"})
    test_files::Write_Bytes(QDir(dir.path()).filePath(QString::fromUtf8(name)), "");
  QDir(dir.path()).mkdir(QStringLiteral("folder"));
  EXPECT_EQ(List_Archive_Files(dir.path()),
            (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Гамма")}));
  EXPECT_TRUE(List_Archive_Files(dir.path() + QStringLiteral("/missing")).isEmpty());
}

}  // namespace
