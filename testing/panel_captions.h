// Every caption of a window's side panel seen whole at the panel's width,
// measured in the caption's own font on the shown window: the texts of the
// panel's buttons, radio buttons and check boxes, labels, group box titles
// and list items, each against the room its widget has, and each widget
// inside every box it stands in, up to the panel. And the panel's labels
// clear of its other controls.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <string>

namespace panel_captions {

// Makes a shown window as small as it goes and waits for it to get there:
// under a window manager the new size arrives with the server's answer, not
// at once. True once the window stands at its minimum height (the wheel
// page may keep it a little wider than its minimum width).
inline bool Shrink_Shown_Window(QWidget& window) {
  window.resize(1, 1);
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    QApplication::processEvents();
    if (window.height() == window.minimumHeight()) return true;
    if (waited.elapsed() > 3000) return false;
    QThread::msleep(10);
  }
}

// The width a text needs in a widget's font.
inline int Text_Width(const QWidget* w, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(u'\n')) widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
  return widest;
}

// The captions of `panel` that would be cut, each with the room it lacks.
inline QStringList Cut_Captions(QWidget* panel) {
  QStringList cut;
  const auto report = [&cut](const QString& text, int need, int room) {
    if (need > room) cut << QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(need).arg(room);
  };
  for (QWidget* w : panel->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(panel)) continue;
    QString text;
    int need = 0, room = 0;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      text = b->text().remove(u'&');
      if (text.isEmpty()) continue;
      if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        need = b->sizeHint().width();  // the indicator, its spacing and the text
        room = b->width();
      } else {
        // A push button's text between its frame and the style's margins.
        need = Text_Width(b, text) + 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        room = b->width();
      }
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
      text = l->text();
      if (text.trimmed().isEmpty()) continue;
      room = l->contentsRect().width();
      if (l->wordWrap()) {
        // A wrapped label is cut only by a word wider than itself.
        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) need = std::max(need, Text_Width(l, word));
      } else {
        need = Text_Width(l, text);
      }
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      text = g->title();
      if (text.isEmpty()) continue;
      need = Text_Width(g, text) + 8;
      room = g->width();
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      for (int i = 0; i < list->count(); ++i) {
        const QString item = list->item(i)->text();
        report(item, Text_Width(list, item), list->viewport()->width() - 2 * list->frameWidth());
      }
      if (list->horizontalScrollBar()->isVisible()) cut << QStringLiteral("a list scrolls sideways");
      text = QStringLiteral("list");
    } else {
      continue;
    }
    if (need > 0) report(text, need, room);
    // Inside every box it stands in, up to the panel itself.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
      const QRect r(w->mapTo(p, QPoint(0, 0)), w->size());
      if (!p->rect().contains(r)) {
        cut << QStringLiteral("\"%1\" runs past the edge of %2").arg(text, p->metaObject()->className());
        break;
      }
      if (p == panel) break;
    }
  }
  return cut;
}

// The labels of `panel` that cross another of its controls (a button, a
// label, a box they do not stand in) where they stand on the shown window,
// or whose text takes more lines than their height holds.
inline QStringList Crossing_Labels(QWidget* panel) {
  QStringList crossing;
  const auto place = [panel](const QWidget* w) { return QRect(w->mapTo(panel, QPoint(0, 0)), w->size()); };
  const QList<QWidget*> widgets = panel->findChildren<QWidget*>();
  for (QLabel* l : panel->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(panel) || l->text().isEmpty()) continue;
    const int lines_height = l->wordWrap() ? l->heightForWidth(l->width()) : l->fontMetrics().height();
    if (lines_height > l->contentsRect().height())
      crossing << QStringLiteral("\"%1\" needs %2 px of height, has %3")
                      .arg(l->text())
                      .arg(lines_height)
                      .arg(l->contentsRect().height());
    const QRect r = place(l);
    for (QWidget* other : widgets) {
      if (other == l || !other->isVisibleTo(panel) || other->isAncestorOf(l) || l->isAncestorOf(other)) continue;
      if (!qobject_cast<QAbstractButton*>(other) && !qobject_cast<QLabel*>(other) && !qobject_cast<QGroupBox*>(other))
        continue;
      if (r.intersects(place(other)))
        crossing << QStringLiteral("\"%1\" crosses %2 \"%3\"")
                        .arg(l->text(), QString::fromLatin1(other->metaObject()->className()),
                             qobject_cast<QAbstractButton*>(other)  ? qobject_cast<QAbstractButton*>(other)->text()
                             : qobject_cast<QLabel*>(other)         ? qobject_cast<QLabel*>(other)->text()
                                                                    : qobject_cast<QGroupBox*>(other)->title());
    }
  }
  return crossing;
}

inline void Expect_Captions_Whole(QWidget* panel, const char* what) {
  const QStringList cut = Cut_Captions(panel);
  EXPECT_TRUE(cut.isEmpty()) << what << ": " << cut.join(QStringLiteral("; ")).toStdString();
}

}  // namespace panel_captions
