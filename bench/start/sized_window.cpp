// The third reference of the start-up benchmark: a main window of the size
// the chart windows take on a 1280x1024 screen (1100x880) showing one line
// of text, built with the same compiler flags as the programs. It is the
// least any chart window costs before its first paint: the font database
// and one font, and a picture of the window's size to draw and show, which
// the empty window (of Qt's default size) does without.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Строка текста")));
  window.resize(1100, 880);
  window.show();
  return app.exec();
}
