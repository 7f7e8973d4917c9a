// Names of archives: an archive is a plain file directly inside the folder
// Archivs/ of the main folder, named by the archive's name without extension.
#pragma once
#include <QString>
#include <QStringList>

enum class TArchiveNameFault {
  None,
  Empty_Or_Leading_Blank,  // nothing typed, only blanks, or a blank first
  Not_A_File_Name,         // would leave the folder or name no plain file there
  Trailing_Blank,          // ends with a blank: two names would look alike
  Not_In_Code_Page,        // a character the archive files' code page (1251) cannot hold, or an
                           // invisible one (soft hyphen, the undefined 0x98)
};

// Whether a typed name can become a new archive. Refused besides empty and
// leading-blank names: path separators ('/' '\'), ':', the wildcards '*' '?',
// the other characters no file name may hold ('"' '<' '>' '|' and control
// characters), "." and "..", a leading '.', and the device names (CON, PRN,
// AUX, NUL, COM0-COM9, LPT0-LPT9, also with an extension), a blank at the
// end, and characters that code page 1251 cannot hold or that show nothing
// (zero-width and direction marks, lone surrogates, the soft hyphen): a
// name looks like what it is.
TArchiveNameFault Check_Archive_Name(const QString& name);

// The archives of a folder: its plain visible files (no folders, no hidden
// files such as the temporary file of a rewrite), sorted without regard to
// case. Empty when the folder does not exist.
QStringList List_Archive_Files(const QString& folder);

// Whether two archive names name the same file (names are matched without
// regard to case).
bool Same_Archive_Name(const QString& a, const QString& b);
