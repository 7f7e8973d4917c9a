// The reference of the start-up benchmark: an empty main window, built with
// the same compiler flags as the programs, shown, and the event loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.show();
  return app.exec();
}
