// Archive files: one person line per person (CP1251, CR LF), kept in list
// order, which is ascending by the whole line without regard to case (the
// name fills the first columns, so the order is by name first).
#pragma once
#include <string>
#include <string_view>
#include <vector>

// Reads the person lines of an archive (CP1251 bytes, without line ends);
// blank lines are skipped. False, with `error` naming the file, when it
// cannot be read.
bool Read_Archive(std::string_view path, std::vector<std::string>& lines, std::string* error = nullptr);

// The archive order: CP1251 lines compared without regard to case (Latin
// and Cyrillic letters, "Ё" between "Е" and "Ж"); lines equal in that sense
// are ordered by their bytes.
bool Archive_Line_Less(std::string_view a, std::string_view b);
void Sort_Archive(std::vector<std::string>& lines);

// Replaces the archive file with the lines as given, each ended by CR LF.
// The old file stays untouched when writing fails.
bool Write_Archive(std::string_view path, const std::vector<std::string>& lines, std::string* error = nullptr);
