// The application object a GUI test needs, created once on first use on the
// offscreen platform (unless the environment names another).
#pragma once
#include <QApplication>
#include <QtGlobal>

inline QApplication& Test_App() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "orvalis_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}
