// Vevedur: the month's transits of the current person as an HTML page with a
// daily score curve. The shell starts it in the main folder.
#include <QApplication>

#include "message_box.h"
#include "notifier.h"
#include "vevedur_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vevedur"));
  Set_Notifier([](TNoticeKind kind, const std::string& text) {
    const QString message = QString::fromStdString(text);
    switch (kind) {
      case TNoticeKind::Information: Show_Info(message); break;
      case TNoticeKind::Warning: Show_Warning(message); break;
      case TNoticeKind::Error: Show_Error(message); break;
    }
  });
  TZ_VevedurForm window;
  window.show();
  return app.exec();
}
