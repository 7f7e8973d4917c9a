// The files a test lays out, written through the platform's own file routine
// (header only): the folders made first, a failed write fails the test; and
// a watch on whether a save holds its file's lock while it writes.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// The steps of writing the file at `path` that `save` made while another
// program asking for the file's lock would have got it at once (none when
// the lock was held throughout); `steps` counts every step of that file.
inline std::vector<TFileStep> Write_Steps_Without_Lock(const std::string& path, const std::function<void()>& save,
                                                       int& steps) {
  const std::string file = Replaced_File(path);
  std::vector<TFileStep> unlocked;
  steps = 0;
  TFileFaultInjector watch([&](TFileStep step, const std::string& written) {
    if (written != file) return 0;
    ++steps;
    TFileLock other;
    if (Lock_File(file, other, nullptr, 0)) unlocked.push_back(step);
    return 0;
  });
  save();
  return unlocked;
}

}  // namespace test_files
