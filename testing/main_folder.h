// A main folder in a temporary directory, laid out as the programs expect it:
// the subfolders asked for, and on request the ephemeris files, shipped data
// files, the glyph font and the shell's registry values. While it lives the
// current folder is its root and the registry values go to a private
// settings folder beside it; both are given back when it is destroyed.
//
// Plain C++ with no test framework, so benchmarks use it too; tests take
// TMainFolderTest (folder_fixture.h).
#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

class TTestMainFolder {
 public:
  // Creates the folder with System/ and the given subfolders, moves the
  // current folder into it and the registry into a private folder.
  explicit TTestMainFolder(const std::vector<std::string>& subfolders = {});
  ~TTestMainFolder();
  TTestMainFolder(const TTestMainFolder&) = delete;
  TTestMainFolder& operator=(const TTestMainFolder&) = delete;

  bool Valid() const { return valid_; }
  // The root without a trailing separator (canonical, symbolic links resolved).
  const QString& Root() const { return root_; }
  // The main and system folders with a trailing '/', as the programs keep them.
  std::string Main() const { return root_.toStdString() + "/"; }
  std::string Sys() const { return Main() + "System/"; }
  // <root>/<relative>.
  std::string Path(const QString& relative) const { return (root_ + u'/' + relative).toStdString(); }

  // Writes (atomically, making the folders) or reads a file under the root;
  // a missing file reads as empty.
  bool Put_File(const QString& relative, const std::string& bytes) const;
  std::string File(const QString& relative) const;

  // Links the ephemeris files into System/.
  bool Link_Ephemeris() const;
  // Copies <source>/data/<relative> to the same place under the root.
  bool Copy_Data(const QString& relative) const;
  // Copies the glyph font built beside the programs into the root.
  bool Copy_Glyph_Font() const;
  // Writes the shell's folder values: rMainDir, rSysDir and rNameArchiv.
  bool Register_Shell_Folders(const QString& archive_name = QStringLiteral("Archiv1")) const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<QTemporaryDir> config_;
  QString root_;
  QString old_cwd_;
  bool valid_ = false;
};
