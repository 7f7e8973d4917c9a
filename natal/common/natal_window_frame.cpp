#include "natal_window_frame.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <algorithm>

#include "canvas.h"
#include "natal_moment.h"
#include "panel_widgets.h"
#include "printer.h"
#include "qt_text.h"

void Place_Chart_Window(QMainWindow& window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect full = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
  const QRect avail = screen ? screen->availableGeometry() : full;
  const TWindowSize size = Natal_Window_Size(full.width(), full.height());
  const int w = std::min(size.width, avail.width());
  const int h = std::min(size.height, avail.height() - 30);
  window.resize(w, std::max(h, 400));
  window.move(avail.left() + (avail.width() - window.width()) / 2,
              avail.top() + std::max(0, (avail.height() - window.height()) / 2));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(16);
  window.setFont(font);
}

QWidget* Add_Side_Panel(QWidget* owner, QHBoxLayout* row, int width, int font_pixels) {
  auto* panel = new QWidget;
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, To_QColor(Color_Silver));
  panel->setPalette(pal);
  if (font_pixels > 0) {
    // A narrow panel with smaller buttons: its own text size, which the
    // window's font does not override.
    QFont small = panel->font();
    small.setPixelSize(font_pixels);
    panel->setFont(small);
  }
  panel->setMaximumWidth(width);
  auto* scroll = new TPanelScrollArea(panel, width, owner);
  scroll->setPalette(pal);
  row->addWidget(scroll);
  return panel;
}

void Clear_Print_Status() { Set_Print_Status_Notifier({}); }

QString House_System_Status(const QString& prefix, const TMainvar7& v) {
  return prefix + To_QString(House_System_Names[std::clamp(v.Settings.House_System, 0, kHouseSystemCount - 1)]);
}

void Show_Session_Status(const std::array<QLabel*, 4>& panels, const TMainvar7& v) {
  QString name = To_QString(v.Person_1.PersonName);
  while (name.endsWith(QLatin1Char(' '))) name.chop(1);
  panels[0]->setText(QStringLiteral("  Имя:  ") + name);
  panels[1]->setText(QStringLiteral(" Архив:  ") + To_QString(v.Archive_Name));
  panels[2]->setText(House_System_Status(QStringLiteral(" Дома:  "), v));
  panels[3]->clear();
}
