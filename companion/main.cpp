// OV_2012_Pro: files the person just entered (InputData.dat in the system
// folder) in the current archive and says what it did.
#include <QApplication>

#include "filing.h"
#include "message_box.h"
#include "program_start.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Start_Application(QStringLiteral("OV_2012_Pro"));
  TFilingReport report;
  const bool ok = File_Input_Data_Of_Current_Archive(QApplication::applicationDirPath().toStdString(), report);
  const QString text = u' ' + QString::fromStdString(report.message) + u' ';
  if (ok) {
    Show_Info(text);
  } else {
    Show_Error(text);
  }
  return ok ? 0 : 1;
}
