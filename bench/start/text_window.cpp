// The second reference of the start-up benchmark: a main window that shows
// one line of text, built with the same compiler flags as the programs. Its
// start includes what any window with text needs before its first paint
// (the font database, the font configuration, one font loaded), which the
// empty window does without.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Строка текста")));
  window.show();
  return app.exec();
}
