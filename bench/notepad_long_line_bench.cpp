// Notepad with a text of 1 MiB on one line (no line end): pasted with the
// clipboard into a shown window, a file holding such a line opened, and a
// key typed into that line. Each ends with the window drawn, so the layout
// of what is on the screen counts.
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "files.h"
#include "notepad_window.h"
#include "qt_bench_main.h"
#include "text_codec.h"

namespace {

constexpr int kLineChars = 1 << 20;

enum class TLineKind { Words, No_Blanks };

// A text as a user pastes it (words with blanks between them), or a line of
// data without a blank (letters and digits), cut to 1 MiB. Without blanks a
// wrapped line can only be broken between any two characters, which costs
// far more to lay out.
QString Long_Line(TLineKind kind) {
  const QString piece = kind == TLineKind::Words
                            ? QStringLiteral("Солнце в Овне, Луна в Раке; Меркурий ретроградный. ")
                            : QStringLiteral("АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯабвгдежзиклмнопрстуфхцчшщэюя0123456789");
  QString line;
  line.reserve(kLineChars + piece.size());
  while (line.size() < kLineChars) line += piece;
  line.truncate(kLineChars);
  return line;
}

void Draw(TNotepadWindow& window) {
  window.Editor()->viewport()->repaint();
  QCoreApplication::processEvents();
}

void BM_Notepad_Paste_Long_Line(benchmark::State& state, TLineKind kind) {
  TNotepadWindow window;
  window.show();
  Draw(window);
  const QString line = Long_Line(kind);
  for (auto _ : state) {
    state.PauseTiming();
    window.Editor()->clear();
    auto* data = new QMimeData;
    data->setText(line);
    QGuiApplication::clipboard()->setMimeData(data);
    Draw(window);
    state.ResumeTiming();
    window.Editor()->paste();
    Draw(window);
  }
  if (window.Text().size() != kLineChars) state.SkipWithError("the line was not pasted whole");
  QGuiApplication::clipboard()->clear();
}
BENCHMARK_CAPTURE(BM_Notepad_Paste_Long_Line, words, TLineKind::Words)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Notepad_Paste_Long_Line, no_blanks, TLineKind::No_Blanks)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Notepad_Open_Long_Line(benchmark::State& state, TLineKind kind) {
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("long.txt")).toStdString();
  if (!Write_File_Atomic(path, Utf8_To_Cp1251_Or_Throw(Long_Line(kind).toStdString()))) {
    state.SkipWithError("the file could not be written");
    return;
  }
  TNotepadWindow window;
  window.show();
  Draw(window);
  for (auto _ : state) {
    if (!window.Open_File(QString::fromStdString(path))) {
      state.SkipWithError("the file could not be opened");
      break;
    }
    Draw(window);
  }
  if (window.Text().size() != kLineChars) state.SkipWithError("the line was not opened whole");
}
BENCHMARK_CAPTURE(BM_Notepad_Open_Long_Line, words, TLineKind::Words)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Notepad_Open_Long_Line, no_blanks, TLineKind::No_Blanks)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A letter typed near the start of the line (the caret before most of it,
// where a user reads), then taken back with Backspace: two keys a round.
void Press(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(widget, &release);
}

void BM_Notepad_Type_In_Long_Line(benchmark::State& state, TLineKind kind) {
  TNotepadWindow window;
  window.show();
  window.Editor()->Set_Text(Long_Line(kind));
  window.Editor()->setFocus();
  Draw(window);
  QTextCursor cursor = window.Editor()->textCursor();
  cursor.setPosition(10);
  window.Editor()->setTextCursor(cursor);
  Draw(window);
  for (auto _ : state) {
    Press(window.Editor(), Qt::Key_A, QStringLiteral("a"));
    Draw(window);
    Press(window.Editor(), Qt::Key_Backspace, QString());
    Draw(window);
  }
  if (window.Text() != Long_Line(kind)) state.SkipWithError("the line did not come back as it was");
}
BENCHMARK_CAPTURE(BM_Notepad_Type_In_Long_Line, words, TLineKind::Words)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Notepad_Type_In_Long_Line, no_blanks, TLineKind::No_Blanks)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

ORVALIS_QT_BENCHMARK_MAIN()
