// Ruvu: the marriage chart program. The shell starts it in the main folder
// after the wedding has been entered or chosen as a person; it reads the
// wedding from Client.dat.
#include <QApplication>

#include "keyed_text.h"
#include "message_box.h"
#include "notifier.h"
#include "ruvu_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ruvu"));
  Set_Record_Closing(TRecordClosing::One_Cr);
  Set_Notifier([](TNoticeKind kind, const std::string& text) {
    const QString message = QString::fromStdString(text);
    switch (kind) {
      case TNoticeKind::Information: Show_Info(message); break;
      case TNoticeKind::Warning: Show_Warning(message); break;
      case TNoticeKind::Error: Show_Error(message); break;
    }
  });
  TZ_RuvuForm window;
  window.show();
  return app.exec();
}
