// The composite programs: one source built once per relation type; the
// build names the program, and the program's name picks its type.
#include <QApplication>
#include <cstdio>

#include "composite_window.h"
#include "message_box.h"
#include "notifier.h"
#include "relation_types.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral(ORVALIS_PROGRAM_NAME));
  const TRelationType* type = Find_Relation_Type(ORVALIS_PROGRAM_NAME);
  if (!type) {
    std::fprintf(stderr, "%s: no relation type of this name\n", ORVALIS_PROGRAM_NAME);
    return 1;
  }
  Set_Notifier([](TNoticeKind kind, const std::string& text) {
    const QString message = QString::fromStdString(text);
    switch (kind) {
      case TNoticeKind::Information: Show_Info(message); break;
      case TNoticeKind::Warning: Show_Warning(message); break;
      case TNoticeKind::Error: Show_Error(message); break;
    }
  });
  TCompositeForm window(*type);
  window.show();
  return app.exec();
}
