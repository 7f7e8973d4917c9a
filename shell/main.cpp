// OrvalisShell: the program the user starts, in the main folder.
#include <QApplication>

#include "shell_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("OrvalisShell"));
  Install_Shell_Notifier();
  TOV_2012Form window;
  window.show();
  return app.exec();
}
