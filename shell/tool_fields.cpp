/*
 * Helpers shared by the shell's reference windows: they build a year spin box and read its year
 * back with a range check, make coloured background strips, set up Courier New and Arial fonts by
 * pixel size, and read a text file into lines. The year field and the reading of its year share
 * the range kFirstYear..kLastYear. Read_Text_Lines shows its own error box, so callers only need
 * to stop when it returns false.
 */
#include "tool_fields.h"

#include <QDate>
#include <QFileInfo>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSpinBox>
#include <QWidget>

#include "files.h"
#include "message_box.h"

QSpinBox* Make_Year_Field(QWidget* parent) {
  auto* field = new QSpinBox(parent);
  field->setRange(kFirstYear, kLastYear);
  field->setValue(QDate::currentDate().year());
  return field;
}

bool Year_From_Field(QSpinBox* field, int& year) {
  bool ok = false;
  // The cleaned text is parsed rather than value() because value() still holds the last accepted
  // number while the field is emptied or half typed.
  const int value = field->cleanText().trimmed().toInt(&ok);
  if (!ok || value < kFirstYear || value > kLastYear) {
    Show_Warning(QStringLiteral("   Укажите год от %1 до %2   ").arg(kFirstYear).arg(kLastYear));
    return false;
  }
  year = value;
  return true;
}

QWidget* Colour_Strip(QWidget* parent, const QColor& colour, int height) {
  auto* strip = new QWidget(parent);
  strip->setFixedHeight(height);
  // Without auto fill the Window colour set below would not be painted behind the strip.
  strip->setAutoFillBackground(true);
  QPalette p = strip->palette();
  p.setColor(QPalette::Window, colour);
  strip->setPalette(p);
  return strip;
}

QFont Courier_Font(int pixels) {
  QFont f(QStringLiteral("Courier New"));
  // The style hint lets font matching fall back to some monospace face when Courier New is
  // missing.
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  f.setPixelSize(pixels);
  return f;
}

QFont Arial_Font(int pixels, bool bold) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

bool Read_Text_Lines(const std::string& path, const QString& what, std::vector<std::string>& lines) {
  std::string bytes, error;
  const QString shown = QString::fromStdString(Resolve_Path(path));
  // Resolve_Path serves only the shown name and the existence check; Read_File_Bytes gets the path
  // as given.
  if (!QFileInfo(shown).isFile()) {
    Show_Error(QStringLiteral(" Не найден файл ") + what + QStringLiteral(":\n ") + shown + u' ');
    return false;
  }
  if (!Read_File_Bytes(path, bytes, &error)) {
    Show_Error(QStringLiteral(" Не удается прочитать файл ") + what + QStringLiteral(":\n ") + shown +
               QStringLiteral("\n ") + QString::fromStdString(error) + u' ');
    return false;
  }
  // Lines are cleared only after both checks pass, so a failure leaves the caller's vector as it
  // was; an empty file gives no lines and true.
  lines.clear();
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", i);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(i));
      break;
    }
    lines.push_back(bytes.substr(i, end - i));
    i = end + 1;
    // A CR directly followed by LF counts as one break: "a\r\nb\n" gives {"a","b"}, and "a\n\nb"
    // gives {"a","","b"}; a final break adds no empty line.
    if (bytes[end] == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
  }
  return true;
}
