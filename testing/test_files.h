// The files a test lays out, written through the platform's own file routine
// (header only): the folders made first, a failed write fails the test.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "files.h"

namespace test_files {

inline void Write_Bytes(const std::string& path, std::string_view bytes) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  if (!folder.empty()) ASSERT_TRUE(Make_Folders(folder)) << folder;
  std::string error;
  ASSERT_TRUE(Write_File_Atomic(path, bytes, &error)) << error;
}
inline void Write_Bytes(const QString& path, std::string_view bytes) { Write_Bytes(path.toStdString(), bytes); }

// A copy of the file `from` at `to` (its folders made first).
inline void Copy_File(const std::string& from, const std::string& to) {
  std::string bytes, error;
  ASSERT_TRUE(Read_File_Bytes(from, bytes, &error)) << error;
  Write_Bytes(to, bytes);
}
inline void Copy_File(const QString& from, const QString& to) { Copy_File(from.toStdString(), to.toStdString()); }

// The bytes of a file; empty when there is none.
inline std::string Read_Bytes(const std::string& path) {
  std::string bytes;
  Read_File_Bytes(path, bytes);
  return bytes;
}

// The bytes of a file the test expects to be there.
inline std::string Read_Existing_Bytes(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(Read_File_Bytes(path, bytes)) << path;
  return bytes;
}

}  // namespace test_files
