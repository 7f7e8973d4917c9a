#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "archive_names.h"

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
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Check_Archive_Name(QString::fromUtf8(c.name)), c.fault) << "name \"" << c.name << "\"";
  }
}

TEST(ArchiveNames, ListingShowsPlainVisibleFilesInCaseInsensitiveOrder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"beta", "Alpha", "Гамма", ".Archiv1.123.tmp"}) {
    QFile f(QDir(dir.path()).filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QDir(dir.path()).mkdir(QStringLiteral("folder"));
  EXPECT_EQ(List_Archive_Files(dir.path()),
            (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Гамма")}));
  EXPECT_TRUE(List_Archive_Files(dir.path() + QStringLiteral("/missing")).isEmpty());
}

}  // namespace
