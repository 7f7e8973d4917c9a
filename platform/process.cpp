#include "process.h"

#include "files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {
TLaunchRecorder* g_recorder = nullptr;
QString g_editor_program;  // empty: Notepad beside the running program

QString Resolved(const QString& path) { return QString::fromStdString(Resolve_Path(path.toStdString())); }

bool Is_Program(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && info.isFile() && info.isExecutable();
}
}  // namespace

TLaunchRecorder::TLaunchRecorder() : previous_(g_recorder) { g_recorder = this; }
TLaunchRecorder::~TLaunchRecorder() { g_recorder = previous_; }

QString Resolve_Program(const QString& exe_path) {
  const QString trimmed = exe_path.trimmed();
  if (trimmed.isEmpty()) return QString();
  const QString direct = Resolved(trimmed);
  if (Is_Program(direct)) return direct;
  if (trimmed.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
    const QString bare = Resolved(trimmed.left(trimmed.size() - 4));
    if (Is_Program(bare)) return bare;
  }
  return QString();
}

bool Start_Program(const QString& exe_path) {
  const QString program = Resolve_Program(exe_path);
  if (g_recorder) {
    g_recorder->launches.push_back({TLaunch::TKind::Program, exe_path, program});
    return g_recorder->result;
  }
  if (program.isEmpty()) return false;
  return QProcess::startDetached(program, QStringList(), QDir::currentPath());
}

void Set_Text_Editor_Program(const QString& path) { g_editor_program = path; }

bool Open_Text_Editor(const QString& file) {
  const QString path = Resolved(file.trimmed());
  const QFileInfo info(path);
  const bool exists = !file.trimmed().isEmpty() && info.exists() && info.isFile();
  if (g_recorder) {
    g_recorder->launches.push_back({TLaunch::TKind::Text_Editor, file, exists ? path : QString()});
    return g_recorder->result;
  }
  if (!exists) return false;
  // The system's own editor lives beside the programs; it reads and writes
  // the code page of the system's texts, which a desktop editor would not.
  const QString editor = Resolve_Program(
      g_editor_program.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Notepad.exe")
                                 : g_editor_program);
  if (editor.isEmpty()) return false;
  return QProcess::startDetached(editor, QStringList{info.absoluteFilePath()}, QDir::currentPath());
}
