#include "desktop.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int Default_Width = 1280;
constexpr int Default_Height = 1024;

QScreen* Primary() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  return QGuiApplication::primaryScreen();
}
}  // namespace

void Process_Messages() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

int Screen_Width() {
  QScreen* screen = Primary();
  const int w = screen ? screen->geometry().width() : 0;
  return w > 0 ? w : Default_Width;
}

int Screen_Height() {
  QScreen* screen = Primary();
  const int h = screen ? screen->geometry().height() : 0;
  return h > 0 ? h : Default_Height;
}

int Title_Bar_Width(const QString& title) {
  QFont font = QGuiApplication::font();
  font.setBold(true);
  constexpr int kTitleBarMargin = 140;
  return QFontMetrics(font).horizontalAdvance(title) + kTitleBarMargin;
}
