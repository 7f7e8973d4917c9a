#include "archive_form.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "archive_file.h"
#include "program_start.h"
#include "dialog_frame.h"
#include "files.h"
#include "glyph_font.h"
#include "mainvar7.h"
#include "message_box.h"
#include "registry.h"
#include "text_codec.h"
#include "qt_text.h"

const QString TArchiv1Form::Heading_Text = QStringLiteral(
    " Имя, название                      Дата       Время    Место                     Пояс   Координаты ");

namespace {

// Columns 1-35 of a line: the name with its trailing blanks.
QString Name_Of(const QString& line) { return line.left(35); }
// Columns 139-251: the note.
QString Note_Of(const QString& line) { return line.mid(138, 113); }

}  // namespace

TArchiv1Form::TArchiv1Form(QWidget* parent) : QDialog(parent) {
  Set_Dialog_Frame(this);
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(this);
  heading_->setFont(Fixed_Pitch_Font());
  heading_->setFrameShape(QFrame::Panel);
  heading_->setFrameShadow(QFrame::Raised);
  heading_->setTextFormat(Qt::PlainText);
  layout->addWidget(heading_);

  list_ = new QListWidget(this);
  list_->setFont(Fixed_Pitch_Font());
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setUniformItemSizes(true);
  layout->addWidget(list_, 1);

  memo_caption_ = new QLabel(QStringLiteral("   Памятная запись о клиенте  "), this);
  memo_caption_->setFrameShape(QFrame::Panel);
  memo_caption_->setFrameShadow(QFrame::Raised);
  layout->addWidget(memo_caption_);
  memo_ = new QPlainTextEdit(this);
  memo_->setReadOnly(true);
  memo_->setMaximumHeight(70);
  layout->addWidget(memo_);

  auto* buttons = new QHBoxLayout;
  choose_ = new QPushButton(QStringLiteral("   Выбрать"), this);
  delete_ = new QPushButton(QStringLiteral("  Удалить"), this);
  help_ = new QPushButton(QStringLiteral("  Помощь"), this);
  exit_ = new QPushButton(QStringLiteral("  Выйти"), this);
  choose_->setDefault(true);
  for (QPushButton* b : {choose_, delete_, help_, exit_}) {
    b->setMinimumWidth(110);
    buttons->addStretch();
    buttons->addWidget(b);
  }
  buttons->addStretch();
  layout->addLayout(buttons);

  connect(list_, &QListWidget::currentItemChanged, this, [this] { ListBox1Click(); });
  connect(list_, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
  // A double click on a row chooses it, as "   Выбрать" does.
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] {
    ListBox1Click();
    Choose_Click();
  });
  connect(choose_, &QPushButton::clicked, this, [this] { Choose_Click(); });
  connect(delete_, &QPushButton::clicked, this, [this] { Delete_Click(); });
  connect(help_, &QPushButton::clicked, this, [this] { Help_Click(); });
  connect(exit_, &QPushButton::clicked, this, [this] { Exit_Click(); });

  Fit_And_Center(this, 1000, 720);
}

void TArchiv1Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

void TArchiv1Form::FormActivate() {
  TMainvar7& g = Mainvar7();
  Read_Shell_Folder_Paths(g);
  g.Archive_Chosen = 0;
  selected_ = false;
  chosen_line_.clear();
  heading_->setText(Heading_Text);
  Load_Archive();
  memo_->clear();
  setWindowTitle(QStringLiteral("Архив данных:   ") + To_QString(g.Archive_Name));
  list_->setFocus();
}

void TArchiv1Form::Load_Archive() {
  const QSignalBlocker block(list_);
  list_->clear();
  const std::string& path = Mainvar7().Archive_Full_Name;
  std::vector<std::string> lines;
  std::string error;
  if (!Read_Archive(path, lines, &error)) {
    Show_Error(QStringLiteral(" Не удается открыть архив ") + To_QString(Resolve_Path(path)) + u' ');
    return;
  }
  Sort_Archive(lines);
  for (const auto& line : lines) {
    auto* item = new QListWidgetItem(To_QString(Cp1251_To_Utf8(line)), list_);
    item->setData(Qt::UserRole, QByteArray::fromStdString(line));
  }
  // The first line has the focus but is not chosen.
  if (list_->count() > 0) list_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void TArchiv1Form::ListBox1Click() {
  QListWidgetItem* item = list_->currentItem();
  if (!item) return;
  selected_ = true;
  chosen_line_ = item->data(Qt::UserRole).toByteArray();
  memo_->setPlainText(Note_Of(item->text()));
}

void TArchiv1Form::Choose_Click() {
  if (!selected_) return;
  TMainvar7& g = Mainvar7();
  const std::string path = Join_Path(g.Sys_Dir, "Client.dat");
  std::string error;
  if (!Write_File_Atomic(path, chosen_line_.toStdString() + "\r\n", &error)) {
    Show_Error(QStringLiteral(" Не удается записать файл ") + To_QString(path) + QStringLiteral(" \n") +
               To_QString(error));
    return;
  }
  g.Archive_Chosen = 1;
  accept();
}

void TArchiv1Form::Delete_Click() {
  if (!selected_) return;
  QListWidgetItem* item = list_->currentItem();
  if (!item) return;
  const QString question = QStringLiteral(" Вы действительно хотите удалить \"") + Name_Of(item->text()) +
                           QStringLiteral("\"? ");
  if (!Ask_Yes_No_Default_No(question)) return;

  const bool remove = item->isSelected();
  const std::string& path = Mainvar7().Archive_Full_Name;
  std::string error;
  // The file is read again under its lock and only the deleted line leaves
  // it: persons filed by another program since the window opened stay.
  TFileLock lock;
  std::vector<std::string> lines;
  if (!Lock_File(path, lock, &error) || !Read_Archive(path, lines, &error)) {
    Show_Error(QStringLiteral(" Не удается записать архив ") + To_QString(Resolve_Path(path)) + QStringLiteral(" \n") +
               To_QString(error));
    return;
  }
  if (remove) {
    const std::string gone = item->data(Qt::UserRole).toByteArray().toStdString();
    const auto it = std::find(lines.begin(), lines.end(), gone);
    if (it != lines.end()) lines.erase(it);
  }
  Sort_Archive(lines);
  if (!Write_Archive(path, lines, &error)) {
    Show_Error(QStringLiteral(" Не удается записать архив ") + To_QString(Resolve_Path(path)) + QStringLiteral(" \n") +
               To_QString(error));
    return;
  }
  if (!remove) return;
  // The deleted person can no longer be chosen: the choice starts afresh.
  const QByteArray deleted = item->data(Qt::UserRole).toByteArray();
  {
    const QSignalBlocker block(list_);
    delete list_->takeItem(list_->row(item));
    list_->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
  }
  if (deleted == chosen_line_) {
    selected_ = false;
    chosen_line_.clear();
    memo_->clear();
  }
}

void TArchiv1Form::Help_Click() { Show_Help_Topic(130); }

void TArchiv1Form::Exit_Click() {
  Mainvar7().Archive_Chosen = 0;
  QDialog::reject();
}

void TArchiv1Form::reject() { Delete_Click(); }

void TArchiv1Form::closeEvent(QCloseEvent* event) {
  // Closed by the window system: as "  Выйти" (never as Esc's delete).
  if (isVisible()) Exit_Click();
  event->accept();
}
