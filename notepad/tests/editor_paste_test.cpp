// Pasting into the system's editable plain-text editors (the text record
// editor, the person entry's note, Notepad) with what a clipboard may hold:
// data with no formats (a clipboard that nobody owns), an image alone, and
// text. Only text is taken; the rest leaves the editor as it was.
#include "notepad_window.h"
#include "person_entry_form.h"
#include "text_editor.h"

#include "folder_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class EditorPaste : public TMainFolderTest {
 protected:
  void TearDown() override {
    QGuiApplication::clipboard()->clear();
    TMainFolderTest::TearDown();
  }
};

// The window that holds an editor, and the editor.
struct TEditorWindow {
  std::unique_ptr<QWidget> window;
  QPlainTextEdit* editor = nullptr;
};

template <class TWindow, class TGet>
TEditorWindow Make(TGet get) {
  auto window = std::make_unique<TWindow>();
  QPlainTextEdit* editor = get(*window);
  return {std::move(window), editor};
}

TEST_F(EditorPaste, OnlyTextIsPastedAndAClipboardWithoutTextChangesNothing) {
  struct TEditorCase {
    const char* name;
    std::function<TEditorWindow()> make;
  };
  const TEditorCase editors[] = {
      {"text record editor", [] { return Make<TMyEdit5Form>([](TMyEdit5Form& w) { return w.Memo(); }); }},
      {"person note", [] { return Make<TInput1Form>([](TInput1Form& w) { return w.Note_Field(); }); }},
      {"Notepad", [] { return Make<TNotepadWindow>([](TNotepadWindow& w) { return w.Editor(); }); }},
  };
  struct TClipboardCase {
    const char* name;
    std::function<QMimeData*()> data;
    QString pasted;
  };
  const TClipboardCase clipboards[] = {
      {"no formats", [] { return new QMimeData; }, QString()},
      {"an image alone",
       [] {
         auto* d = new QMimeData;
         d->setImageData(QImage(4, 4, QImage::Format_RGB32));
         return d;
       },
       QString()},
      {"text",
       [] {
         auto* d = new QMimeData;
         d->setText(QStringLiteral(" в Тельце"));
         return d;
       },
       QStringLiteral(" в Тельце")},
  };
  struct TWayCase {
    const char* name;
    std::function<void(QPlainTextEdit*)> paste;
  };
  const TWayCase ways[] = {
      {"paste", [](QPlainTextEdit* e) { e->paste(); }},
      {"Ctrl+V", [](QPlainTextEdit* e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); }},
  };
  for (const TEditorCase& e : editors) {
    for (const TClipboardCase& c : clipboards) {
      for (const TWayCase& way : ways) {
        const std::string what = std::string(e.name) + ", " + c.name + ", " + way.name;
        TEditorWindow w = e.make();
        ASSERT_NE(w.editor, nullptr) << what;
        w.window->show();
        w.editor->setFocus();
        w.editor->setPlainText(QStringLiteral("Луна"));
        w.editor->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setMimeData(c.data());
        way.paste(w.editor);
        EXPECT_EQ(w.editor->toPlainText(), QStringLiteral("Луна") + c.pasted) << what;
      }
    }
  }
}

}  // namespace
