// The one conversion between the core's UTF-8 text (std::string) and Qt's
// QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

inline QString To_QString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string To_Utf8(const QString& text) { return text.toStdString(); }
