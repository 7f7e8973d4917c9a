// Notepad: the text editor the programs open their reports and notes with.
// Started with the file to edit as its only argument.
#include "notepad_window.h"
#include "program_start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Start_Application(QStringLiteral("Notepad"));  // Russian standard buttons
  TNotepadWindow window;
  if (argc > 1 && !window.Open_File(QString::fromLocal8Bit(argv[1]))) return 1;
  window.show();
  return app.exec();
}
