// The screen of a window test program on the offscreen platform: a program
// that measures its windows on a screen of a given size makes that screen
// before the test application exists (the platform takes it from a file
// named in the platform argument). Use it in a test program of its own, to
// set a static constant, as the first thing the program does.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QSize>
#include <QString>

#include "files.h"

namespace offscreen_screen {

// The size of the screen last asked for (invalid before any).
inline QSize& Made_Size() {
  static QSize size;
  return size;
}

// Tells the offscreen platform to make one screen `width` x `height` pixels
// at 96 dots per inch; true, to set a constant with.
inline bool Make(int width, int height) {
  Made_Size() = QSize(width, height);
  const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
  const QString file = QDir::tempPath() + QStringLiteral("/orvalis_screen_") + size + QStringLiteral(".json");
  Write_File_Atomic(file.toStdString(),
                    QStringLiteral(R"({"screens": [{"name": "%1", "x": 0, "y": 0, "width": %2, "height": %3, )"
                                   R"("dpi": 96, "dpr": 1}]})")
                        .arg(size)
                        .arg(width)
                        .arg(height)
                        .toStdString());
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toUtf8());
  return true;
}

// The screen a shared test header asks for unless the program asks for
// another with Make, before or after this (whichever order the program's
// constants are set in, Make's screen is the one made).
inline bool Make_Unless_Made(int width, int height) {
  if (Made_Size().isValid()) return true;
  return Make(width, height);
}

}  // namespace offscreen_screen
