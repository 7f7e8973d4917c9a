#include "return_program.h"

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <memory>
#include <QString>

#include "message_box.h"
#include "notifier.h"
#include "registry.h"

namespace {

std::string With_Separator(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

}  // namespace

void Read_Program_Folders(TMainvar7& v) {
  const std::string cwd = With_Separator(QDir::currentPath().toStdString());
  v.Main_Dir = cwd;
  v.Sys_Dir = cwd + "System/";
  QString value;
  if (Registry_Read_String(Shell_Registry_Key, QStringLiteral("rMainDir"), value) && !value.isEmpty())
    v.Main_Dir = With_Separator(value.toStdString());
  if (Registry_Read_String(Shell_Registry_Key, QStringLiteral("rSysDir"), value) && !value.isEmpty())
    v.Sys_Dir = With_Separator(value.toStdString());
  if (Registry_Read_String(Shell_Registry_Key, QStringLiteral("rNameArchiv"), value))
    v.Archive_Name = value.toStdString();
  if (Registry_Read_String(Shell_Registry_Key, QStringLiteral("rFullNameArchiv"), value))
    v.Archive_Full_Name = value.toStdString();
  if (Registry_Read_String(Shell_Registry_Key, QStringLiteral("rEditor"), value))
    v.Editor_Path = value.toStdString();
  v.Edit_File = v.Sys_Dir + "ReEditR.tmp";
}

void Clear_Return_Slots(TMainvar7& v) {
  v.Points_1 = TChartPoints{};
  v.Cusps_1 = TCusps{};
  for (TAspectMatrix* m : {&v.Aspects_1, &v.Aspects_3})
    for (auto& row : *m)
      for (auto& cell : row) cell = TAspectCell{};
  v.Return_Houses.fill(0);
  v.Return_Natal_Houses.fill(0);
}

int Run_Return_Program(int argc, char** argv, const char* name, QWidget* (*make_window)()) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(name));
  Set_Notifier([](TNoticeKind kind, const std::string& text) {
    const QString message = QString::fromStdString(text);
    switch (kind) {
      case TNoticeKind::Information: Show_Info(message); break;
      case TNoticeKind::Warning: Show_Warning(message); break;
      case TNoticeKind::Error: Show_Error(message); break;
    }
  });
  const std::unique_ptr<QWidget> window(make_window());
  window->show();
  return app.exec();
}
