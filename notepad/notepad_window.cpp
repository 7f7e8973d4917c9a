#include "notepad_window.h"

#include "desktop.h"
#include "files.h"
#include "message_box.h"
#include "printer.h"
#include "text_memo.h"
#include "wait_cursor.h"

#include <QAction>
#include <algorithm>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>

TNotepadWindow::TNotepadWindow(QWidget* parent) : QMainWindow(parent) {
  editor_ = new TTextMemo(this);
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSize(11);
  editor_->setFont(font);
  editor_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A report's lines are wrapped at the window's edge; a text with a line
  // of many thousand characters (a pasted or opened file of one line) is
  // shown unwrapped, which stays quick at any length.
  editor_->Set_Wrap_Bound(kNotepadWrapBound);
  setCentralWidget(editor_);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
  QAction* save = file->addAction(QStringLiteral("&Сохранить"));
  save->setShortcut(QKeySequence::Save);
  connect(save, &QAction::triggered, this, [this] { Save_File(); });
  QAction* print = file->addAction(QStringLiteral("&Печать"));
  print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(print, &QAction::triggered, this, [this] { Print_Text(); });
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

QString TNotepadWindow::Text() const { return editor_->Text(); }

bool TNotepadWindow::Open_File(const QString& path) {
  std::string bytes, error;
  const std::string resolved = Resolve_Path(path.toStdString());
  if (!Read_File_Bytes(resolved, bytes, &error)) {
    Show_Error(QStringLiteral(" Невозможно открыть файл ") + path + QStringLiteral(" \n") +
               QString::fromStdString(error) + u' ');
    return false;
  }
  opened_ = Decode_Text_File(bytes);
  disk_bytes_ = std::move(bytes);
  existed_ = true;
  path_ = QString::fromStdString(resolved);
  editor_->Set_Text(QString::fromStdString(opened_.text));
  editor_->document()->setModified(false);
  editor_->moveCursor(QTextCursor::Start);
  Update_Caption();
  return true;
}

namespace {

QString Line_Numbers(const std::vector<int>& lines) {
  constexpr std::size_t kListed = 10;
  QStringList numbers;
  for (std::size_t k = 0; k < lines.size() && k < kListed; ++k) numbers << QString::number(lines[k]);
  if (lines.size() > kListed) numbers << QStringLiteral("...");
  return numbers.join(QStringLiteral(", "));
}

}  // namespace

bool TNotepadWindow::Save_File() {
  if (path_.isEmpty()) return false;
  std::string bytes, error;
  std::vector<int> guessed, parted;
  if (!Encode_Text_File(Text().toStdString(), opened_, bytes, error, &guessed, &parted)) {
    Show_Error(QStringLiteral(" Текст не сохранен: символ не записывается в кодировке Windows-1251, ") +
               QString::fromStdString(error) + u' ');
    return false;
  }
  const QString name = QFileInfo(path_).fileName();
  if (!guessed.empty() &&
      !Ask_Yes_No_Default_No(QStringLiteral(" Измененные строки (") + Line_Numbers(guessed) +
                             QStringLiteral(") стоят на месте строк с разными концами (CR LF, LF, CR), и какой конец "
                                            "был у какой строки, неизвестно: программа подобрала их сама, так что "
                                            "байты концов этих строк могут измениться. \n Сохранить файл ") +
                             name + QStringLiteral("? "))) {
    return false;
  }
  if (!parted.empty() &&
      !Ask_Yes_No_Default_No(QStringLiteral(" Конец CR перед пустой строкой с концом LF прочитался бы как один конец "
                                            "CR LF, и пустая строка пропала бы, поэтому строки (") +
                             Line_Numbers(parted) +
                             QStringLiteral(") получают конец CR LF. \n Сохранить файл ") + name +
                             QStringLiteral("? "))) {
    return false;
  }
  // Another window or program may have written the file since it was read:
  // its changes are not overwritten without asking.
  std::string now;
  const bool exists = File_Exists(path_.toStdString());
  const bool read = exists && Read_File_Bytes(path_.toStdString(), now);
  if ((exists != existed_ || (exists && (!read || now != disk_bytes_))) &&
      !Ask_Yes_No_Default_No(QStringLiteral(" Файл ") + path_ +
                             (exists ? QStringLiteral(" изменен другой программой после того, как был открыт здесь.")
                                     : QStringLiteral(" удален другой программой после того, как был открыт здесь.")) +
                             QStringLiteral(" \n Записать вместо него текст этого окна? ") +
                             QStringLiteral("(Нет: файл не записывается, текст остается в окне.) "))) {
    return false;
  }
  if (!Write_File_Atomic(path_.toStdString(), bytes, &error)) {
    Show_Error(QStringLiteral(" Текст не сохранен в ") + path_ + QStringLiteral(" \n") +
               QString::fromStdString(error) + u' ');
    return false;
  }
  opened_ = Decode_Text_File(bytes);
  disk_bytes_ = std::move(bytes);
  existed_ = true;
  editor_->document()->setModified(false);
  Update_Caption();
  return true;
}

bool TNotepadWindow::Print_Text() {
  TPrinter& printer = Printer();
  if (!printer.Begin_Doc(Shown_Name())) return false;
  {
    // A long text takes seconds (a line of a megabyte is some 200 pages).
    TWaitCursor wait;
    printer.Draw_Document(*editor_->document(), {.page_width = true, .page_numbers = true});
  }
  return printer.End_Doc();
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

QString TNotepadWindow::Shown_Name() const {
  return path_.isEmpty() ? QStringLiteral("Без имени") : QFileInfo(path_).fileName();
}

void TNotepadWindow::Update_Caption() {
  setWindowTitle((Modified() ? QStringLiteral("*") : QString()) + Shown_Name() + QStringLiteral(" - Блокнот"));
  // The kinds of line end the file holds, the most frequent first.
  QStringList kinds{QString::fromLatin1(Line_End_Name(opened_.line_end))};
  for (TLineEnd end : {TLineEnd::Cr_Lf, TLineEnd::Lf, TLineEnd::Cr}) {
    if (end != opened_.line_end && std::find(opened_.line_ends.begin(), opened_.line_ends.end(), end) !=
                                       opened_.line_ends.end())
      kinds << QString::fromLatin1(Line_End_Name(end));
  }
  status_->setText(path_.isEmpty() ? QString()
                                   : QStringLiteral("Windows-1251, концы строк ") + kinds.join(QStringLiteral(" и ")) +
                                         QStringLiteral("   ") + path_);
}
