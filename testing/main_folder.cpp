/*
 * Builds a temporary main folder for the tests. The constructor makes the root and its subfolders,
 * moves the current folder into it and sends registry values to a second temporary folder. The
 * destructor gives both back. The other methods put things under the root: written bytes, links to
 * the ephemeris files, copies of shipped data and of the glyph font, and the shell's registry
 * values.
 */
#include "main_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "files.h"
#include "registry.h"

TTestMainFolder::TTestMainFolder(const std::vector<std::string>& subfolders)
    : dir_(std::make_unique<QTemporaryDir>()), config_(std::make_unique<QTemporaryDir>()) {
  // If either temporary folder could not be made, valid_ stays false and old_cwd_ stays empty, so
  // the destructor leaves the current folder alone.
  if (!dir_->isValid() || !config_->isValid()) return;
  root_ = QDir(dir_->path()).canonicalPath();
  QDir root(root_);
  bool made = root.mkpath(QStringLiteral("System"));
  // The mkpath call comes before `&& made`, so each subfolder is still tried after an earlier one
  // fails.
  for (const std::string& sub : subfolders) made = root.mkpath(QString::fromStdString(sub)) && made;
  old_cwd_ = QDir::currentPath();
  made = QDir::setCurrent(root_) && made;
  Registry_Use_Folder(config_->path());
  valid_ = made;
}

TTestMainFolder::~TTestMainFolder() {
  if (!old_cwd_.isEmpty()) QDir::setCurrent(old_cwd_);
  Registry_Use_Folder(QString());
}

namespace {

// A copy of `from` as the new file `to` (nothing replaced), through the
// platform's write.
bool Copy_New_File(const QString& from, const QString& to) {
  std::string bytes;
  return Read_File_Bytes(from.toStdString(), bytes) && Write_New_File(to.toStdString(), bytes);
}

}  // namespace

bool TTestMainFolder::Put_File(const QString& relative, const std::string& bytes) const {
  const std::string path = Path(relative);
  Make_Folders(QFileInfo(QString::fromStdString(path)).absolutePath().toStdString());
  return Write_File_Atomic(path, bytes);
}

std::string TTestMainFolder::File(const QString& relative) const {
  std::string bytes;
  Read_File_Bytes(Path(relative), bytes);
  return bytes;
}

bool TTestMainFolder::Link_Ephemeris() const {
  const QString sys = root_ + QStringLiteral("/System/");
  bool linked = true;
  for (const QString& f : QDir(QStringLiteral(ORVALIS_EPHE_DIR)).entryList(QDir::Files))
    linked = QFile::link(QStringLiteral(ORVALIS_EPHE_DIR "/") + f, sys + f) && linked;
  return linked;
}

bool TTestMainFolder::Copy_Data(const QString& relative) const {
  const QString target = root_ + u'/' + relative;
  // Copy_New_File replaces nothing, so this fails when the target already exists.
  return Make_Folders(QFileInfo(target).absolutePath().toStdString()) &&
         Copy_New_File(QStringLiteral(ORVALIS_SOURCE_DIR "/data/") + relative, target);
}

bool TTestMainFolder::Copy_Glyph_Font() const {
  return Copy_New_File(QStringLiteral(ORVALIS_BIN_DIR "/Sigilla3.ttf"), root_ + QStringLiteral("/Sigilla3.ttf"));
}

bool TTestMainFolder::Register_Shell_Folders(const QString& archive_name) const {
  return Registry_Write_String(Shell_Registry_Key, QStringLiteral("rMainDir"), QString::fromStdString(Main())) &&
         Registry_Write_String(Shell_Registry_Key, QStringLiteral("rSysDir"), QString::fromStdString(Sys())) &&
         Registry_Write_String(Shell_Registry_Key, QStringLiteral("rNameArchiv"), archive_name);
}
