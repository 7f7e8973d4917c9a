// PlaceChart: the relocation chart program. The shell starts it in the main folder
// after a person has been chosen; it reads the person from Client.dat.
#include <QApplication>

#include "keyed_text.h"
#include "message_box.h"
#include "notifier.h"
#include "reloc_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PlaceChart"));
  Set_Record_Closing(TRecordClosing::Three_Crlf);
  Set_Notifier([](TNoticeKind kind, const std::string& text) {
    const QString message = QString::fromStdString(text);
    switch (kind) {
      case TNoticeKind::Information: Show_Info(message); break;
      case TNoticeKind::Warning: Show_Warning(message); break;
      case TNoticeKind::Error: Show_Error(message); break;
    }
  });
  TZ_RelocForm window;
  window.show();
  return app.exec();
}
