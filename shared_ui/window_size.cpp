#include "window_size.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "dialog_frame.h"

TWindowSize Screen_Window_Size(int screen_width, int screen_height) {
  TWindowSize size;
  if (screen_width < 1000) size.width = 800;
  else if (screen_width <= 1100) size.width = 1000;
  else size.width = 1100;
  if (screen_height < 600) size.height = 720;
  else if (screen_height <= 767) size.height = 550;
  else if (screen_height <= 863) size.height = 720;
  else if (screen_height <= 899) size.height = 820;
  else size.height = 880;
  return size;
}

void Size_By_Screen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const QSize full = screen ? screen->geometry().size() : QSize(1024, 768);
  const TWindowSize size = Screen_Window_Size(full.width(), full.height());
  Fit_And_Center(window, size.width, size.height);
}
