#include "message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <cstdio>

#include "desktop.h"

namespace {
TMessageRecorder* g_recorder = nullptr;

// The box sizes itself to its text and buttons; a title longer than those
// would be cut in the title bar. An empty row as wide as the title (within
// the screen) keeps the whole title in view.
int Exec_Showing_Whole_Title(QMessageBox& box) {
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    int need = Title_Bar_Width(box.windowTitle());
    if (const QScreen* screen = box.screen()) need = std::min(need, screen->availableGeometry().width() - 16);
    const QMargins m = grid->contentsMargins();
    grid->addItem(new QSpacerItem(std::max(0, need - m.left() - m.right()), 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  return box.exec();
}
}  // namespace

TMessageRecorder::TMessageRecorder() : previous_(g_recorder) { g_recorder = this; }
TMessageRecorder::~TMessageRecorder() { g_recorder = previous_; }

bool TMessageRecorder::Contains(const QString& fragment) const {
  for (const auto& m : messages) {
    if (m.text.contains(fragment)) return true;
  }
  return false;
}

TMessageRecorder* Active_Message_Recorder() { return g_recorder; }

TMsgAnswer Show_Message_Box(TMsgKind kind, const QString& text, const QString& caption,
                            TMsgDefault default_button, TMsgButton single_button) {
  const bool question = kind == TMsgKind::Question || kind == TMsgKind::Question_With_Cancel;
  const TMsgAnswer single_answer = single_button == TMsgButton::Yes ? TMsgAnswer::Yes : TMsgAnswer::Ok;
  if (g_recorder) {
    g_recorder->messages.push_back({kind, text, caption, default_button, single_button});
    if (g_recorder->on_shown) g_recorder->on_shown(g_recorder->messages.back());
    if (!question) return single_answer;
    if (!g_recorder->answers.empty()) {
      const TMsgAnswer a = g_recorder->answers.front();
      g_recorder->answers.pop_front();
      return a;
    }
    return g_recorder->default_answer;
  }
  // A program run by a test in another process has no one to answer its
  // boxes: with ORVALIS_MESSAGES_TO_STDERR set, each box is one line on the
  // standard error and a question is answered "No".
  if (qEnvironmentVariableIsSet("ORVALIS_MESSAGES_TO_STDERR")) {
    static const char* const kinds[] = {"message", "information", "warning", "error", "question", "question"};
    QString line = QString::fromUtf8(kinds[static_cast<int>(kind)]) + QStringLiteral(": ") + text;
    line.replace(u'\n', u' ');
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
    if (kind == TMsgKind::Question_With_Cancel) return TMsgAnswer::Cancel;
    return kind == TMsgKind::Question ? TMsgAnswer::No : single_answer;
  }
  QString title = caption;
  if (title.isEmpty()) {
    title = QApplication::applicationName();
    if (kind == TMsgKind::Error) title = QStringLiteral("Ошибка");
    else if (kind == TMsgKind::Warning) title = QStringLiteral("Предупреждение");
    else if (kind == TMsgKind::Information) title = QStringLiteral("Информация");
    else if (kind == TMsgKind::Question || kind == TMsgKind::Question_With_Cancel)
      title = QStringLiteral("Подтверждение");
  }
  QMessageBox box;
  box.setWindowTitle(title);
  box.setText(text);
  switch (kind) {
    case TMsgKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    case TMsgKind::Information: box.setIcon(QMessageBox::Information); break;
    case TMsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case TMsgKind::Error: box.setIcon(QMessageBox::Critical); break;
    case TMsgKind::Question:
    case TMsgKind::Question_With_Cancel: box.setIcon(QMessageBox::Question); break;
  }
  if (kind == TMsgKind::Question_With_Cancel) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = Exec_Showing_Whole_Title(box);
    return answer == QMessageBox::Yes ? TMsgAnswer::Yes : answer == QMessageBox::No ? TMsgAnswer::No : TMsgAnswer::Cancel;
  }
  if (kind == TMsgKind::Question) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(default_button == TMsgDefault::No ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return Exec_Showing_Whole_Title(box) == QMessageBox::Yes ? TMsgAnswer::Yes : TMsgAnswer::No;
  }
  box.setStandardButtons(single_button == TMsgButton::Yes ? QMessageBox::Yes : QMessageBox::Ok);
  Exec_Showing_Whole_Title(box);
  return single_answer;
}
