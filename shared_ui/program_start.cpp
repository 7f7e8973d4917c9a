#include "program_start.h"

#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <set>
#include <string>

#include "files.h"
#include "fonts.h"
#include "glyph_font.h"
#include "message_box.h"
#include "notifier.h"
#include "person_line.h"
#include "positions.h"
#include "registry.h"
#include "qt_text.h"

namespace {

std::string With_Separator(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

}  // namespace

void Read_Shell_Folder_Paths(TMainvar7& v) {
  QString value;
  if (Registry_Read_String(Shell_Registry_Key, QStringLiteral("rMainDir"), value) && !value.isEmpty())
    v.Main_Dir = With_Separator(To_Utf8(value));
  if (Registry_Read_String(Shell_Registry_Key, QStringLiteral("rSysDir"), value) && !value.isEmpty())
    v.Sys_Dir = With_Separator(To_Utf8(value));
}

void Read_Shell_Folders(TMainvar7& v) {
  v.Main_Dir = With_Separator(To_Utf8(QDir::currentPath()));
  v.Sys_Dir = v.Main_Dir + "System/";
  Read_Shell_Folder_Paths(v);
  QString value;
  if (Registry_Read_String(Shell_Registry_Key, QStringLiteral("rNameArchiv"), value)) v.Archive_Name = To_Utf8(value);
  if (Registry_Read_String(Shell_Registry_Key, QStringLiteral("rFullNameArchiv"), value))
    v.Archive_Full_Name = To_Utf8(value);
  if (Registry_Read_String(Shell_Registry_Key, QStringLiteral("rEditor"), value)) v.Editor_Path = To_Utf8(value);
  bool flag = v.Editor_Flag;
  if (Registry_Read_Bool(Shell_Registry_Key, QStringLiteral("boolEditor"), flag)) v.Editor_Flag = flag;
  v.Edit_File = v.Sys_Dir + "ReEditR.tmp";
}

bool Start_Program_Session(TMainvar7& v, TClientFile client, TSummerHour summer) {
  Read_Shell_Folders(v);
  Set_Ephemeris_Path(v.Sys_Dir);
  Install_Glyph_Font();
  if (client == TClientFile::Keep) return true;
  if (client == TClientFile::Read) return Read_Person(v.Sys_Dir, v.Person_1, summer);
  const std::string path = Join_Path(v.Sys_Dir, "Client.dat");
  std::string error;
  if (Write_File_Atomic(path, "", &error)) return true;
  Show_Error(QStringLiteral(" Не удается очистить файл ") + To_QString(path) + QStringLiteral(" \n") + To_QString(error));
  return false;
}

namespace {

// The notices shown during the user action being handled (a click, a key,
// a window's opening): one action may cast the same person into several
// charts, and the user is told once. The action ends when the program goes
// back to its event loop, which then runs the call that forgets the texts;
// the loop of a box shown meanwhile is no end of the action, so that call
// does nothing there and the box posts it again once it is closed.
struct TActionNotices {
  std::set<std::string> shown;
  int boxes_open = 0;
};

TActionNotices& Action_Notices() {
  static TActionNotices notices;
  return notices;
}

void Forget_When_The_Action_Ends() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) {
    Action_Notices().shown.clear();
    return;
  }
  QMetaObject::invokeMethod(
      app,
      [] {
        TActionNotices& notices = Action_Notices();
        if (notices.boxes_open == 0) notices.shown.clear();
      },
      Qt::QueuedConnection);
}

}  // namespace

void Install_Message_Box_Notifier() {
  Action_Notices() = TActionNotices{};
  Set_Notifier([](TNoticeKind kind, const std::string& text) {
    TActionNotices& notices = Action_Notices();
    if (!notices.shown.insert(text).second) return;
    TMsgKind box = TMsgKind::Information;
    if (kind == TNoticeKind::Warning) box = TMsgKind::Warning;
    if (kind == TNoticeKind::Error) box = TMsgKind::Error;
    ++notices.boxes_open;
    Show_Message_Box(box, To_QString(text));
    --notices.boxes_open;
    Forget_When_The_Action_Ends();
  });
}

bool Install_Qt_Translations() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  static QPointer<QTranslator> installed;
  if (installed) return true;
  auto* translator = new QTranslator(app);
  if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  installed = translator;
  return true;
}

void Start_Application(const QString& name) {
  QCoreApplication::setApplicationName(name);
  Install_Qt_Translations();
  Install_Font_Substitutes();
  Install_Message_Box_Notifier();
}
