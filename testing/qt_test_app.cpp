#include "qt_test_app.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include "fonts.h"

namespace {

int g_grace_ms = 3000;
QStringList g_closed;

// Polls the modal window on top; the poll runs inside the window's own event
// loop, which is where a forgotten dialog keeps the test.
class TModalWatchdog : public QObject {
 public:
  explicit TModalWatchdog(QObject* parent) : QObject(parent) {
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    timer_.start();
  }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      seen_ = nullptr;
      return;
    }
    if (modal != seen_) {
      seen_ = modal;
      open_for_.start();
      return;
    }
    if (open_for_.elapsed() < g_grace_ms) return;
    const QString title =
        QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral(" \"") + modal->windowTitle() + u'"';
    g_closed.push_back(title);
    ADD_FAILURE() << "a modal window was left open for " << g_grace_ms << " ms and was closed: "
                  << title.toStdString();
    seen_ = nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  }

  QTimer timer_;
  QPointer<QWidget> seen_;
  QElapsedTimer open_for_;
};

}  // namespace

QApplication& Test_App() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "orvalis_test";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
    // The font names mapped as every program maps them at its start.
    Install_Font_Substitutes();
  }
  // One watchdog per application object, whoever made it.
  static QPointer<QObject> watchdog;
  if (!watchdog) watchdog = new TModalWatchdog(app);
  return *app;
}

int Set_Modal_Grace_Ms(int ms) {
  const int previous = g_grace_ms;
  g_grace_ms = ms;
  return previous;
}

const QStringList& Closed_Modal_Windows() { return g_closed; }
