#include "fonts.h"

#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontDatabase>
#include <map>

#include "files.h"

namespace {

// One font registration per file, with the number of references this
// program holds to it. (Registering one file twice with Qt is not counted
// reliably: removing one registration can drop the other's families.)
struct TFontReference {
  int id = -1;
  int count = 0;
};

std::map<QString, TFontReference>& References() {
  static std::map<QString, TFontReference> refs;
  return refs;
}

QString Font_Key(const QString& file_name) {
  const std::string resolved = Resolve_Path(file_name.toStdString());
  return QFileInfo(QString::fromStdString(resolved)).absoluteFilePath();
}

}  // namespace

bool Add_Font_Resource(const QString& file_name) {
  if (file_name.isEmpty()) return false;
  const QString path = Font_Key(file_name);
  if (!QFileInfo(path).isFile()) return false;
  auto& refs = References();
  auto it = refs.find(path);
  if (it != refs.end()) {
    ++it->second.count;
    return true;
  }
  const int id = QFontDatabase::addApplicationFont(path);
  if (id < 0) return false;
  if (QFontDatabase::applicationFontFamilies(id).isEmpty()) {
    QFontDatabase::removeApplicationFont(id);
    return false;
  }
  refs[path] = TFontReference{id, 1};
  return true;
}

bool Remove_Font_Resource(const QString& file_name) {
  if (file_name.isEmpty()) return false;
  auto& refs = References();
  auto it = refs.find(Font_Key(file_name));
  if (it == refs.end()) return false;
  if (--it->second.count > 0) return true;
  const int id = it->second.id;
  refs.erase(it);
  return QFontDatabase::removeApplicationFont(id);
}

QStringList Font_Resource_Families(const QString& file_name) {
  if (file_name.isEmpty()) return {};
  const auto& refs = References();
  auto it = refs.find(Font_Key(file_name));
  if (it == refs.end()) return {};
  return QFontDatabase::applicationFontFamilies(it->second.id);
}

void Install_Font_Substitutes() {
  const QString cyrillic_arial = QStringLiteral("Arial Cyr");
  if (!QFont::substitutes(cyrillic_arial).isEmpty()) return;
  // The installed family "Arial" resolves to, not the alias itself.
  const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
  QFont::insertSubstitution(cyrillic_arial, arial);
}
