#include "notepad_window.h"

#include "desktop.h"
#include "files.h"
#include "message_box.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

TNotepadWindow::TNotepadWindow(QWidget* parent) : QMainWindow(parent) {
  editor_ = new QPlainTextEdit(this);
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(11);
  editor_->setFont(font);
  editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setCentralWidget(editor_);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
  QAction* save = file->addAction(QStringLiteral("&Сохранить"));
  save->setShortcut(QKeySequence::Save);
  connect(save, &QAction::triggered, this, [this] { Save_File(); });
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("&Выход"));
  connect(quit, &QAction::triggered, this, &QWidget::close);

  status_ = new QLabel(this);
  statusBar()->addWidget(status_);
  connect(editor_->document(), &QTextDocument::modificationChanged, this, [this] { Update_Caption(); });

  // A comfortable page, never larger than the screen.
  resize(std::min(900, Screen_Width() - 40), std::min(700, Screen_Height() - 80));
  Update_Caption();
}

bool TNotepadWindow::Modified() const { return editor_->document()->isModified(); }

bool TNotepadWindow::Open_File(const QString& path) {
  std::string bytes, error;
  const std::string resolved = Resolve_Path(path.toStdString());
  if (!Read_File_Bytes(resolved, bytes, &error)) {
    Show_Error(QStringLiteral(" Невозможно открыть файл ") + path + QStringLiteral(" \n") +
               QString::fromStdString(error) + u' ');
    return false;
  }
  const TTextDocument doc = Decode_Text_File(bytes);
  path_ = QString::fromStdString(resolved);
  line_end_ = doc.line_end;
  editor_->setPlainText(QString::fromStdString(doc.text));
  editor_->document()->setModified(false);
  editor_->moveCursor(QTextCursor::Start);
  Update_Caption();
  return true;
}

bool TNotepadWindow::Save_File() {
  if (path_.isEmpty()) return false;
  std::string bytes, error;
  if (!Encode_Text_File(editor_->toPlainText().toStdString(), line_end_, bytes, error)) {
    Show_Error(QStringLiteral(" Текст не сохранен: символ не записывается в кодировке Windows-1251, ") +
               QString::fromStdString(error) + u' ');
    return false;
  }
  if (!Write_File_Atomic(path_.toStdString(), bytes, &error)) {
    Show_Error(QStringLiteral(" Текст не сохранен в ") + path_ + QStringLiteral(" \n") +
               QString::fromStdString(error) + u' ');
    return false;
  }
  editor_->document()->setModified(false);
  return true;
}

void TNotepadWindow::closeEvent(QCloseEvent* event) {
  if (Modified()) {
    const TMsgAnswer answer = Ask_Yes_No_Cancel(QStringLiteral(" Сохранить изменения в файле ") +
                                                QFileInfo(path_).fileName() + QStringLiteral("? "));
    if (answer == TMsgAnswer::Cancel || (answer == TMsgAnswer::Yes && !Save_File())) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

void TNotepadWindow::Update_Caption() {
  const QString name = path_.isEmpty() ? QStringLiteral("Без имени") : QFileInfo(path_).fileName();
  setWindowTitle((Modified() ? QStringLiteral("*") : QString()) + name + QStringLiteral(" - Блокнот"));
  status_->setText(path_.isEmpty() ? QString()
                                   : QStringLiteral("Windows-1251, концы строк ") +
                                         QString::fromLatin1(Line_End_Name(line_end_)) +
                                         QStringLiteral("   ") + path_);
}
