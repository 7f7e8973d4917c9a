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
