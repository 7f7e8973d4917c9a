#include "text_editor.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "files.h"
#include "mainvar7.h"
#include "message_box.h"
#include "qt_text.h"
#include "text_memo.h"

namespace {

// Line [begin, end) without its line end; `next` is the start of the next line.
std::string_view Line_At(std::string_view bytes, std::size_t begin, std::size_t& next) {
  std::size_t lf = bytes.find('\n', begin);
  std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
  next = lf == std::string_view::npos ? bytes.size() : lf + 1;
  if (end > begin && bytes[end - 1] == '\r') --end;
  return bytes.substr(begin, end - begin);
}

constexpr std::size_t kHeaderWidth = 29;

}  // namespace

// ---------------------------------------------------------------- merging

bool Merge_Record_Bytes(std::string_view source, std::string_view body, const TTextKeys& keys, std::string& merged,
                        QString& message) {
  if (!Check_Record_Body(body, message)) return false;
  std::string out;
  out.reserve(source.size() + body.size() + 64);
  std::size_t pos = 0;
  std::size_t last_body = std::string_view::npos;  // body start of the last header line
  while (pos < source.size()) {
    std::size_t next = 0;
    const std::string_view line = Line_At(source, pos, next);
    if (!line.empty() && line[0] == '*') last_body = next;
    if (line.empty() || line[0] != '*') {
      out.append(source.substr(pos, next - pos));
      pos = next;
      continue;
    }
    // A header: columns 1..29, then its own line end.
    const std::string_view header = line.substr(0, std::min(line.size(), kHeaderWidth));
    TTextKeys k{};
    if (Read_Header_Keys(line, k) && k == keys) {
      const std::size_t at = source.find('@', next);
      if (at == std::string_view::npos) {
        message = QStringLiteral("Запись с этими ключами не закрыта символом '@'; файл не изменен.");
        return false;
      }
      out.append(header);
      out += "\r\n";
      out.append(body);
      out += '@';
      out.append(source.substr(at + 1));
      merged = std::move(out);
      return true;
    }
    out.append(header);
    out.append(source.substr(pos + line.size(), next - pos - line.size()));
    pos = next;
  }

  // Not in the file: the record is added at its end, and nothing before it
  // changes.
  std::string header;
  if (!Format_Record_Header(keys, header)) {
    message = QStringLiteral("Ключи записи не помещаются в заголовок (от -99 до 999); текст не сохранен.");
    return false;
  }
  // A last record without its '@' would take the new header into its body.
  if (last_body != std::string_view::npos && source.find('@', last_body) == std::string_view::npos) {
    message = QStringLiteral("Последняя запись файла не закрыта символом '@': новая запись слилась бы с ней.\n"
                             "Закройте ее символом '@'. Файл не изменен.");
    return false;
  }
  out.assign(source);
  // The header starts a line of its own: after a bare CR the LF is added.
  if (!out.empty() && out.back() == '\r') out += '\n';
  else if (!out.empty() && out.back() != '\n') out += "\r\n";
  out += header;
  out += "\r\n";
  out.append(body);
  out += "@\r\n";
  merged = std::move(out);
  return true;
}

bool Merge_Text_Record() {
  TMainvar7& g = Mainvar7();
  std::string body;
  std::string error;
  if (!Read_File_Bytes(g.Edit_File, body, &error)) {
    Show_Error(QStringLiteral("Не удалось прочитать рабочий файл %1").arg(Shown_File_Path(g.Edit_File)));
    return false;
  }
  // The folder first: the file's lock lives beside it.
  const std::filesystem::path target(Resolve_Path(g.Edit_Source_File));
  if (target.has_parent_path() && !Make_Folders(target.parent_path().string())) {
    Show_Error(QStringLiteral("Не удалось создать папку %1").arg(To_QString(target.parent_path().string())));
    return false;
  }

  // From the read to the write the file is this program's: another editor
  // saving a record of the same file waits, then merges into what was
  // written here. The message comes after the lock is let go, so an open
  // box keeps nobody waiting.
  QString failure;
  {
    TFileLock lock;
    std::string source;
    std::string merged;
    QString message;
    if (!Lock_File(g.Edit_Source_File, lock, &error)) {
      failure = QStringLiteral("Текст не сохранен: %1").arg(To_QString(error));
    } else if (File_Exists(g.Edit_Source_File) && !Read_File_Bytes(g.Edit_Source_File, source, &error)) {
      failure = QStringLiteral("Не удалось прочитать файл текстов %1").arg(Shown_File_Path(g.Edit_Source_File));
    } else if (!Merge_Record_Bytes(source, body, g.Text_Keys, merged, message)) {
      failure = message + QStringLiteral("\n") + Shown_File_Path(g.Edit_Source_File);
    } else {
      // The merged text is kept in the system folder, as it always was;
      // only the keyed text file itself matters, so this copy may fail
      // quietly.
      if (!g.Sys_Dir.empty()) Write_File_Atomic(Join_Path(g.Sys_Dir, "TmpFile2.tmp"), merged);
      if (!Write_File_Atomic(g.Edit_Source_File, merged, &error)) {
        failure = QStringLiteral("Текст не сохранен: не удалось записать файл %1\n%2")
                      .arg(Shown_File_Path(g.Edit_Source_File), To_QString(error));
      }
    }
  }
  if (!failure.isEmpty()) {
    Show_Error(failure);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- window

TMyEdit5Form::TMyEdit5Form(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Редактирование  текстов"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* menu_bar = new QMenuBar(this);
  QMenu* text_menu = menu_bar->addMenu(QStringLiteral("       Текст     "));
  text_menu->addAction(QStringLiteral("Сохранить изменения и выйти"), this, &TMyEdit5Form::Save_Changes);
  text_menu->addAction(QStringLiteral("Выйти без сохранения"), this, &TMyEdit5Form::Exit_Without_Saving);
  QMenu* edit_menu = menu_bar->addMenu(QStringLiteral(" Редактирование"));
  QMenu* size_menu = menu_bar->addMenu(QStringLiteral("                   Размер шрифта"));
  layout->setMenuBar(menu_bar);

  auto* tools = new QToolBar(this);
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto add_tool = [&](const QString& text, auto slot) {
    QAction* action = tools->addAction(text, this, slot);
    action->setToolTip(text);
    return action;
  };
  add_tool(QStringLiteral("Сохранить изменения"), &TMyEdit5Form::Save_Changes);
  add_tool(QStringLiteral("Выйти без сохранения"), &TMyEdit5Form::Exit_Without_Saving);
  tools->addSeparator();
  layout->addWidget(tools);

  memo_ = new TTextMemo(this);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A paste that makes the text longer than a record can be is refused at
  // once, with the limit the save names: such a text is never saved, and a
  // pasted megabyte would hold the window for minutes.
  memo_->Set_Insert_Check([](const QString& before, const QString& after) {
    const std::size_t size = Memo_Text_Body_Size(after);
    QString message;
    if (size <= Memo_Text_Body_Size(before) || Check_Inserted_Size(size, message)) return true;
    Show_Error(message);
    return false;
  });
  layout->addWidget(memo_, 1);

  add_tool(QStringLiteral("Вырезать"), [this] { memo_->cut(); });
  add_tool(QStringLiteral("Копировать в карман"), [this] { memo_->copy(); });
  add_tool(QStringLiteral("Вставить из кармана"), [this] { memo_->paste(); });
  edit_menu->addAction(QStringLiteral("Вырезать        Ctrl + X"), memo_, &QPlainTextEdit::cut);
  edit_menu->addAction(QStringLiteral("Копировать    Ctrl + C"), memo_, &QPlainTextEdit::copy);
  edit_menu->addAction(QStringLiteral("Вставить         Ctrl + V"), memo_, &QPlainTextEdit::paste);
  tools->addSeparator();
  for (int size = 10; size <= 14; ++size) {
    QAction* action = tools->addAction(QString::number(size), this, [this, size] { Set_Font_Size(size); });
    if (auto* button = qobject_cast<QToolButton*>(tools->widgetForAction(action))) {
      button->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    }
    size_menu->addAction(QString::number(size), this, [this, size] { Set_Font_Size(size); });
  }

  footer_ = new QLabel(
      QStringLiteral("Не используйте в тексте символы '*' и '@' - это служебные символы.  Текст должен оканчиваться "
                     "одной пустой строкой."),
      this);
  footer_->setWordWrap(true);
  footer_->setContentsMargins(8, 4, 8, 4);
  layout->addWidget(footer_);

  // 900 x 600, or the screen when it is smaller.
  QSize size(900, 600);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    size = size.boundedTo(area.size() - QSize(20, 40));
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
  }
  resize(size);
  // The caption stays "Редактирование  текстов" until a text is loaded.
  Set_Memo_Font(10);
}

void TMyEdit5Form::Set_Memo_Font(int size) {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(size);
  memo_->setFont(font);
}

void TMyEdit5Form::Set_Font_Size(int size) {
  Set_Memo_Font(size);
  setWindowTitle(QStringLiteral("Редактирование         Размер шрифта равен ") + QString::number(size));
}

void TMyEdit5Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) Load();
}

void TMyEdit5Form::Load() {
  const TMainvar7& g = Mainvar7();
  merge_file_ = Join_Path(g.Sys_Dir, "TmpFile2.tmp");
  Set_Memo_Font(10);
  std::string bytes;
  if (File_Exists(g.Edit_File)) Read_File_Bytes(g.Edit_File, bytes);
  memo_->setPlainText(Memo_Text_From_Edit_File(bytes));
  memo_->document()->setModified(false);
  // The file as it lies on disk: the system's separators and the folders'
  // real case, whatever spelling the program asked for.
  setWindowTitle(QStringLiteral("Редактируем файл ") + Shown_File_Path(g.Edit_Source_File));
}

void TMyEdit5Form::Save_Changes() {
  const TMainvar7& g = Mainvar7();
  std::string bytes;
  QString message;
  if (!Edit_File_From_Memo_Text(memo_->Text(), bytes, message) || !Check_Record_Body(bytes, message)) {
    Show_Error(message);
    return;
  }
  std::string error;
  if (!Write_File_Atomic(g.Edit_File, bytes, &error)) {
    Show_Error(QStringLiteral("Текст не сохранен: не удалось записать рабочий файл %1\n%2")
                   .arg(To_QString(g.Edit_File), To_QString(error)));
    return;
  }
  if (!Merge_Text_Record()) return;
  accept();
}

void TMyEdit5Form::Exit_Without_Saving() { QDialog::reject(); }

void TMyEdit5Form::reject() {
  // The close box and Esc: typed text is not thrown away without asking.
  if (memo_->document()->isModified()) {
    switch (Ask_Yes_No_Cancel(QStringLiteral(" Сохранить изменения в тексте? "))) {
      case TMsgAnswer::Yes: Save_Changes(); return;  // a refused text keeps the window open
      case TMsgAnswer::No: break;
      default: return;
    }
  }
  QDialog::reject();
}
