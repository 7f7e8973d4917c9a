// Files: case-insensitive path resolution and safe replacement.
#pragma once
#include <string>
#include <string_view>

// Maps '\' to '/' and matches each existing component of the path without
// regard to case (ASCII and Cyrillic). Components that do not exist yet are
// kept as written, so the result can name a file about to be created.
std::string Resolve_Path(std::string_view path);

// Joins a folder (with or without a trailing separator) and a relative name
// and resolves the result.
std::string Join_Path(std::string_view folder, std::string_view name);

bool File_Exists(std::string_view path);

// Reads a whole file as bytes. False (with a message naming the file) when it
// cannot be read.
bool Read_File_Bytes(std::string_view path, std::string& bytes, std::string* error = nullptr);

// Replaces a file with new contents: writes a temporary file beside it, then
// renames it over the old one. On failure the old file is untouched, no
// temporary file is left and `error` names the file and the cause.
bool Write_File_Atomic(std::string_view path, std::string_view bytes, std::string* error = nullptr);

// Creates a folder and its parents; true when it exists afterwards.
bool Make_Folders(std::string_view path);
