// Archive files: one person line per person (CP1251, CR LF), kept in list
// order, which is ascending by the whole line without regard to case (the
// name fills the first columns, so the order is by name first).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "files.h"
#include "person_line.h"

// The longest line an archive may hold: a line far longer than a person
// line means the file is no archive.
inline constexpr std::size_t kLongestArchiveLine = kLongestPersonLine;
// The largest archive file read (some hundred thousand persons).
inline constexpr std::size_t kLargestArchiveFile = 256u << 20;

// Reads the person lines of an archive (CP1251 bytes, without line ends);
// blank lines are skipped. False, with `error` naming the file, when it
// cannot be read or is not text: a NUL byte, a CR inside a line, a line
// longer than kLongestArchiveLine, or a file larger than kLargestArchiveFile.
bool Read_Archive(std::string_view path, std::vector<std::string>& lines, std::string* error = nullptr);

// The archive order: CP1251 lines compared without regard to case (Latin
// and Cyrillic letters, "Ё" between "Е" and "Ж"); lines equal in that sense
// are ordered by their bytes.
bool Archive_Line_Less(std::string_view a, std::string_view b);
void Sort_Archive(std::vector<std::string>& lines);

// Replaces the archive file with the lines as given, each ended by CR LF.
// The caller holds the archive's lock (Lock_File) for its whole
// read-change-write cycle; without it, or when a line holds a CR, LF or NUL
// (it would break the file's lines), nothing is written. The old
// file stays untouched when writing fails.
bool Write_Archive(std::string_view path, const std::vector<std::string>& lines, std::string* error = nullptr);

// The same in two steps: the new file written beside the archive, to be put
// in place with Commit_Staged_File (so two archives can both be ready
// before either is replaced).
bool Stage_Archive(std::string_view path, const std::vector<std::string>& lines, TStagedFile& staged,
                   std::string* error = nullptr);
