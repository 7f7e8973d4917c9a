#include "help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "files.h"

namespace {
THelpRecorder* g_help_recorder = nullptr;
}

THelpRecorder::THelpRecorder() : previous_(g_help_recorder) { g_help_recorder = this; }
THelpRecorder::~THelpRecorder() { g_help_recorder = previous_; }

QString Help_Page_Path(const QString& main_dir, int topic) {
  const QString name = QStringLiteral("Help/%1.html").arg(topic);
  const std::string folder = main_dir.isEmpty() ? std::string(".") : main_dir.toStdString();
  return QFileInfo(QString::fromStdString(Join_Path(folder, name.toStdString()))).absoluteFilePath();
}

bool Open_Help_Page(const QString& page_path) {
  const QFileInfo page(page_path);
  if (!page.isFile()) return false;
  const QString absolute = page.absoluteFilePath();
  if (g_help_recorder) {
    g_help_recorder->opened.push_back(absolute);
    return g_help_recorder->result;
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}
