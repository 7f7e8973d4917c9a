#include "dialog_frame.h"

#include "desktop.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

void Set_Dialog_Frame(QWidget* window) {
  window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Set_Background(QWidget* window, const QColor& colour) {
  QPalette p = window->palette();
  p.setColor(QPalette::Window, colour);
  window->setPalette(p);
  window->setAutoFillBackground(true);
}

void Set_Arial_Font(QWidget* window) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  window->setFont(f);
}

QFont Fixed_Pitch_Font(int points) {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  f.setPointSize(points);
  return f;
}

void Fit_And_Center(QWidget* window, int width, int height) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) {
    window->resize(width, height);
    return;
  }
  const QRect area = screen->availableGeometry();
  // Leave room for the window frame the window system adds.
  const int w = std::min(std::max(width, Title_Bar_Width(window->windowTitle())), area.width() - 16);
  const int h = std::min(height, area.height() - 40);
  window->resize(std::max(w, window->minimumWidth()), std::max(h, window->minimumHeight()));
  window->move(area.x() + (area.width() - window->width()) / 2, area.y() + (area.height() - window->height()) / 2);
}

void Fit_Width_To_Title(QWidget* window) {
  if (window->width() >= Title_Bar_Width(window->windowTitle())) return;
  Fit_And_Center(window, window->width(), window->height());
}
