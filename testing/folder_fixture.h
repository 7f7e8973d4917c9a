// The test fixture over a temporary main folder (main_folder.h): the
// application object, the folder with the subfolders the derived fixture
// names, and the program's global variables reset before and after.
#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main_folder.h"
#include "mainvar7.h"
#include "qt_test_app.h"

class TMainFolderTest : public ::testing::Test {
 protected:
  explicit TMainFolderTest(std::vector<std::string> subfolders = {"Archivs", "Help"})
      : subfolders_(std::move(subfolders)) {}

  void SetUp() override {
    Test_App();
    folder_ = std::make_unique<TTestMainFolder>(subfolders_);
    ASSERT_TRUE(folder_->Valid());
    root_ = folder_->Root();
    main_ = folder_->Main();
    sys_ = folder_->Sys();
    Reset_Mainvar7();
  }
  void TearDown() override {
    folder_.reset();
    Reset_Mainvar7();
  }

  TTestMainFolder& Folder() const { return *folder_; }
  std::string Path(const QString& relative) const { return folder_->Path(relative); }
  void Put_File(const QString& relative, const std::string& bytes) const {
    ASSERT_TRUE(folder_->Put_File(relative, bytes)) << relative.toStdString();
  }
  std::string File(const QString& relative) const { return folder_->File(relative); }
  // An archive of person lines (CP1251), each ended by CR LF.
  void Put_Archive(const QString& name, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    Put_File(QStringLiteral("Archivs/") + name, bytes);
  }

  QString root_;      // without a trailing separator
  std::string main_;  // with a trailing '/'
  std::string sys_;   // <main>System/

 private:
  std::vector<std::string> subfolders_;
  std::unique_ptr<TTestMainFolder> folder_;
};
