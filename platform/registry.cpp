#include "registry.h"

#include <QSettings>
#include <QStringList>
#include <memory>

namespace {
QString g_folder;

// "Software\Org\Sub" -> organisation "Org", group "Sub".
std::unique_ptr<QSettings> Open_Key(const QString& key) {
  QStringList parts = QString(key).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
  if (!parts.isEmpty() && parts.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0) {
    parts.pop_front();
  }
  const QString organisation = parts.isEmpty() ? QStringLiteral("OrvalisShell") : parts.takeFirst();
  std::unique_ptr<QSettings> settings;
  if (g_folder.isEmpty()) {
    settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation);
  } else {
    settings = std::make_unique<QSettings>(g_folder + u'/' + organisation + QStringLiteral(".conf"),
                                           QSettings::IniFormat);
  }
  if (!parts.isEmpty()) settings->beginGroup(parts.join(u'/'));
  return settings;
}

bool Finish(QSettings& settings) {
  settings.sync();
  return settings.status() == QSettings::NoError;
}
}  // namespace

void Registry_Use_Folder(const QString& folder) { g_folder = folder; }

bool Registry_Value_Exists(const QString& key, const QString& name) { return Open_Key(key)->contains(name); }

bool Registry_Read_String(const QString& key, const QString& name, QString& value) {
  auto settings = Open_Key(key);
  if (!settings->contains(name)) return false;
  const QVariant v = settings->value(name);
  if (!v.canConvert<QString>()) return false;
  value = v.toString();
  return true;
}

bool Registry_Read_Int(const QString& key, const QString& name, int& value) {
  auto settings = Open_Key(key);
  if (!settings->contains(name)) return false;
  bool ok = false;
  const int n = settings->value(name).toInt(&ok);
  if (!ok) return false;
  value = n;
  return true;
}

bool Registry_Read_Bool(const QString& key, const QString& name, bool& value) {
  auto settings = Open_Key(key);
  if (!settings->contains(name)) return false;
  const QVariant v = settings->value(name);
  bool ok = false;
  const int n = v.toInt(&ok);
  if (ok) {
    value = n != 0;
    return true;
  }
  const QString text = v.toString().trimmed().toLower();
  if (text == QLatin1String("true") || text == QLatin1String("false")) {
    value = text == QLatin1String("true");
    return true;
  }
  return false;
}

QString Registry_String(const QString& key, const QString& name, const QString& default_value) {
  QString value = default_value;
  Registry_Read_String(key, name, value);
  return value;
}

bool Registry_Write_String(const QString& key, const QString& name, const QString& value) {
  auto settings = Open_Key(key);
  settings->setValue(name, value);
  return Finish(*settings);
}

bool Registry_Write_Int(const QString& key, const QString& name, int value) {
  auto settings = Open_Key(key);
  settings->setValue(name, value);
  return Finish(*settings);
}

bool Registry_Write_Bool(const QString& key, const QString& name, bool value) {
  return Registry_Write_Int(key, name, value ? 1 : 0);
}

bool Registry_Write_Values(const QString& key, const std::vector<std::pair<QString, QVariant>>& values) {
  auto settings = Open_Key(key);
  for (const auto& [name, value] : values) settings->setValue(name, value);
  return Finish(*settings);
}
