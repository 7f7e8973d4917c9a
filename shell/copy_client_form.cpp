/*
 * Runs a modal dialog to create, choose and delete archive files in the Archivs folder, and to
 * move lines between the current archive on the left and a second one on the right. Each list item
 * shows decoded text but carries the raw CP1251 line. Loaded_Lines of a list holds what was read
 * from its file; set against what the list now shows, it tells Write_Lists which lines this window
 * moved. Saving locks both files, reads them again, applies only those moves to their present
 * contents, stages both, keeps a backup of the first and commits. Choosing another archive or
 * deleting one first settles unsaved moves.
 */
#include "copy_client_form.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSignalBlocker>
#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "archive_file.h"
#include "program_start.h"
#include "archive_names.h"
#include "dialog_frame.h"
#include "files.h"
#include "glyph_font.h"
#include "mainvar7.h"
#include "message_box.h"
#include "registry.h"
#include "text_codec.h"
#include "qt_text.h"

namespace {

// Heights of the file list in normal use and in creation mode, where the line lists below it are
// hidden.
constexpr int kFileListHeight = 121;
constexpr int kFileListHeightCreating = 361;

const QString kNotChosen = QStringLiteral("Архив не выбран");
const QString kLeftCaption = QStringLiteral("Выбор текущего архива");
const QString kLeftCaptionCreating = QStringLiteral("Список архивов");

// Sets Base in every colour group, so a disabled list shows the grey too.
void Set_Base_Colour(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(group, QPalette::Base, colour);
  // Names stay readable on the grey of a list not in use.
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(64, 64, 64));
  w->setPalette(p);
}

// The archive line an item stands for (CP1251 bytes, kept exactly as read).
std::string Line_Of(const QListWidgetItem* item) { return item->data(Qt::UserRole).toByteArray().toStdString(); }

// Shows the line decoded from CP1251 but stores its bytes, so a moved line is written back byte
// for byte as read.
QListWidgetItem* Make_Item(const std::string& line) {
  auto* item = new QListWidgetItem(To_QString(Cp1251_To_Utf8(line)));
  item->setData(Qt::UserRole, QByteArray::fromStdString(line));
  return item;
}

// Inserts an item where the archive order puts it (after equal lines).
void Insert_Sorted(QListWidget* list, QListWidgetItem* item) {
  // Upper-bound binary search in a list already in Archive_Line_Less order: for [a, b, b, c] and a
  // new b, lo ends at 3, after both b's.
  const std::string line = Line_Of(item);
  int lo = 0, hi = list->count();
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (Archive_Line_Less(line, Line_Of(list->item(mid)))) hi = mid;
    else lo = mid + 1;
  }
  list->insertItem(lo, item);
}

// Why a typed archive name is refused.
QString Name_Fault_Text(TArchiveNameFault fault) {
  // The default branch also covers Not_A_File_Name.
  switch (fault) {
    case TArchiveNameFault::Trailing_Blank: return QStringLiteral("оно не может кончаться пробелом");
    case TArchiveNameFault::Not_In_Code_Page:
      return QStringLiteral("в нем есть знак, который нельзя записать в кодировке 1251, или невидимый знак. "
                            "Используйте русские и латинские буквы, цифры и знаки препинания");
    default:
      return QStringLiteral("оно не может содержать знаки / \\ : * ? \" < > |, начинаться с точки, "
                            "содержать \"..\" или быть именем устройства (CON, PRN, AUX, NUL, COM1, LPT1 ...)");
  }
}

std::vector<std::string> Lines_Of(const QListWidget* list) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(list->count()));
  for (int row = 0; row < list->count(); ++row) lines.push_back(Line_Of(list->item(row)));
  return lines;
}

// How many times each line occurs in an archive.
using TLineCounts = std::map<std::string, int>;

// A multiset of lines: duplicates are counted, not merged.
TLineCounts Count_Lines(const std::vector<std::string>& lines) {
  TLineCounts counts;
  for (const auto& line : lines) ++counts[line];
  return counts;
}

// Emits lines in map key order; callers sort them into archive order afterwards.
std::vector<std::string> Lines_Of_Counts(const TLineCounts& counts) {
  std::vector<std::string> lines;
  for (const auto& [line, count] : counts)
    for (int n = 0; n < count; ++n) lines.push_back(line);
  return lines;
}

// The permission bits of a file.
int Unix_Mode(const std::string& path) {
  struct stat st {};
  // Returns -1 when stat fails; only the low twelve mode bits (permissions, setuid, setgid,
  // sticky) are kept.
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

}  // namespace

TZCopyClientForm::TZCopyClientForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("   Создание и выбор архива"));
  setModal(true);
  Set_Arial_Font(this);

  auto* root = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  root->addLayout(columns, 1);

  // Builds one side (caption, file list, name label, line list) and returns its layout; the widget
  // pointers come back through the reference parameters into the members.
  auto make_side = [this](QLabel*& caption, QListWidget*& files, QLabel*& name, QListWidget*& lines,
                          const QString& caption_text) {
    auto* side = new QVBoxLayout;
    caption = new QLabel(caption_text, this);
    files = new QListWidget(this);
    files->setFixedHeight(kFileListHeight);
    files->setSelectionMode(QAbstractItemView::SingleSelection);
    name = new QLabel(kNotChosen, this);
    name->setTextFormat(Qt::PlainText);
    lines = new QListWidget(this);
    lines->setFont(Fixed_Pitch_Font());
    lines->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lines->setUniformItemSizes(true);
    lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    side->addWidget(caption);
    side->addWidget(files);
    side->addWidget(name);
    side->addWidget(lines, 1);
    // Keeps the side at the top while its line list is hidden.
    side->addStretch(0);
    return side;
  };

  columns->addLayout(make_side(left_caption_, left_files_, left_name_, left_lines_, kLeftCaption), 1);

  auto* middle = new QVBoxLayout;
  to_right_ = new QPushButton(QStringLiteral(">"), this);
  to_left_ = new QPushButton(QStringLiteral("<"), this);
  for (QPushButton* b : {to_right_, to_left_}) {
    b->setToolTip(QStringLiteral("Переместить выбранную запись"));
    b->setFixedWidth(40);
  }
  middle->addStretch();
  middle->addWidget(to_right_);
  middle->addWidget(to_left_);
  middle->addStretch();
  columns->addLayout(middle);

  columns->addLayout(
      make_side(right_caption_, right_files_, right_name_, right_lines_, QStringLiteral("Выбор второго архива")), 1);

  // The creation prompt, shown only while a new name is asked for.
  prompt_box_ = new QWidget(this);
  auto* prompt_side = new QVBoxLayout(prompt_box_);
  prompt_ = new QLabel(QStringLiteral("Введите \"имя\" нового архива и нажмите кнопку \"Ok\""), prompt_box_);
  prompt_->setWordWrap(true);
  name_input_ = new QLineEdit(prompt_box_);
  ok_ = new QPushButton(QStringLiteral(" Ok"), prompt_box_);
  prompt_side->addWidget(prompt_);
  prompt_side->addWidget(name_input_);
  prompt_side->addWidget(ok_, 0, Qt::AlignLeft);
  prompt_side->addStretch();
  columns->addWidget(prompt_box_, 1);

  auto* buttons = new QHBoxLayout;
  create_ = new QPushButton(QStringLiteral("Создать архив"), this);
  delete_ = new QPushButton(QStringLiteral("Удалить архив"), this);
  save_ = new QPushButton(QStringLiteral("Сохранить архивы"), this);
  help_ = new QPushButton(QStringLiteral(" Помощь"), this);
  exit_ = new QPushButton(QStringLiteral(" Выйти"), this);
  // No button is auto-default, so Enter in the name field is not taken as a press of one of these
  // buttons and reaches only returnPressed.
  for (QPushButton* b : {create_, delete_, save_, help_, exit_}) {
    b->setAutoDefault(false);
    b->setMinimumWidth(130);
    buttons->addStretch();
    buttons->addWidget(b);
  }
  buttons->addStretch();
  root->addLayout(buttons);
  ok_->setAutoDefault(false);
  to_right_->setAutoDefault(false);
  to_left_->setAutoDefault(false);

  auto file_name = [](QListWidgetItem* item) { return item ? item->text() : QString(); };
  // Both a click and an activation choose an archive; a null item gives an empty name, which the
  // choosers ignore.
  connect(left_files_, &QListWidget::itemClicked, this,
          [this, file_name](QListWidgetItem* item) { Choose_Current_Archive(file_name(item)); });
  connect(left_files_, &QListWidget::itemActivated, this,
          [this, file_name](QListWidgetItem* item) { Choose_Current_Archive(file_name(item)); });
  connect(right_files_, &QListWidget::itemClicked, this,
          [this, file_name](QListWidgetItem* item) { Choose_Second_Archive(file_name(item)); });
  connect(right_files_, &QListWidget::itemActivated, this,
          [this, file_name](QListWidgetItem* item) { Choose_Second_Archive(file_name(item)); });
  connect(to_right_, &QPushButton::clicked, this, [this] { Move_Right(); });
  connect(to_left_, &QPushButton::clicked, this, [this] { Move_Left(); });
  connect(create_, &QPushButton::clicked, this, [this] { Create_Click(); });
  connect(ok_, &QPushButton::clicked, this, [this] { Ok_Click(); });
  connect(name_input_, &QLineEdit::returnPressed, this, [this] { Ok_Click(); });
  connect(delete_, &QPushButton::clicked, this, [this] { Delete_Click(); });
  connect(save_, &QPushButton::clicked, this, [this] { Save_Click(); });
  connect(help_, &QPushButton::clicked, this, [this] { Help_Click(); });
  connect(exit_, &QPushButton::clicked, this, [this] { Exit_Click(); });

  // Starts outside creation mode with both line lists not in use, so the move buttons begin
  // disabled.
  prompt_->hide();
  name_input_->hide();
  ok_->hide();
  prompt_box_->hide();
  Set_List_In_Use(left_lines_, false);
  Set_List_In_Use(right_lines_, false);
  Update_Move_Buttons();
  Fit_And_Center(this, 1000, 720);
}

// FormActivate runs on every show, so the dialog opens each time with no archive chosen.
void TZCopyClientForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

QString TZCopyClientForm::Archive_Folder() const {
  return To_QString(Resolve_Path(Mainvar7().Main_Dir + "Archivs/"));
}

// Resets the window to no archive chosen. Pending moves are dropped without asking, since moved_
// is cleared.
void TZCopyClientForm::FormActivate() {
  TMainvar7& g = Mainvar7();
  Read_Shell_Folder_Paths(g);

  if (creating_) Leave_Creation_Mode();
  Refresh_File_Lists();
  left_name_->setText(kNotChosen);
  right_name_->setText(kNotChosen);
  Set_List_In_Use(left_lines_, false);
  Set_List_In_Use(right_lines_, false);
  right_lines_->clear();
  second_name_.clear();
  second_path_.clear();
  moved_ = false;
  left_caption_->setText(kLeftCaption);
  prompt_->hide();
  name_input_->hide();
  ok_->hide();
  prompt_box_->hide();
  Update_Move_Buttons();
}

void TZCopyClientForm::Refresh_File_Lists() {
  const QStringList names = List_Archive_Files(Archive_Folder());
  for (QListWidget* files : {left_files_, right_files_}) {
    const QSignalBlocker block(files);
    files->clear();
    files->addItems(names);
  }
}

void TZCopyClientForm::Set_List_In_Use(QListWidget* list, bool in_use) {
  (list == left_lines_ ? left_in_use_ : right_in_use_) = in_use;
  list->setEnabled(in_use);
  Set_Base_Colour(list, in_use ? QColor(Qt::white) : QColor(192, 192, 192));
}

bool TZCopyClientForm::Load_Lines(QListWidget* list, const QString& path) {
  const QSignalBlocker block(list);
  // The list is cleared first, so on failure it stays empty and is not in use.
  list->clear();
  std::vector<std::string> lines;
  std::string error;
  const QFileInfo info(To_QString(Resolve_Path(To_Utf8(path))));
  bool read = false;
  if (!info.exists()) error = "нет такого файла";
  else if (!info.isFile()) error = "это не файл";
  else read = Read_Archive(To_Utf8(path), lines, &error);
  if (!read) {
    // A list that could not be read is not put in use, so saving can never
    // replace the file with an empty list.
    Show_Error(QStringLiteral(" Не удается открыть архив ") + To_QString(Resolve_Path(To_Utf8(path))) + QStringLiteral(" \n") +
               To_QString(error));
    Set_List_In_Use(list, false);
    return false;
  }
  Sort_Archive(lines);
  for (const auto& line : lines) list->addItem(Make_Item(line));
  // The sorted lines as read become the baseline against which Write_Lists compares the shown list
  // to find this window's moves.
  Loaded_Lines(list) = lines;
  Set_List_In_Use(list, true);
  if (list->count() > 0) list->setCurrentRow(0);
  return true;
}

void TZCopyClientForm::Choose_Current_Archive(const QString& name) {
  if (creating_ || name.isEmpty()) return;
  // One file cannot be both sides; the check holds only while the right list is in use.
  if (right_in_use_ && Same_Archive_Name(name, second_name_)) {
    Show_Warning(QStringLiteral("   Этот архив уже открыт как второй - выберите другой текущий архив   "));
    return;
  }
  // Pending moves belong to the pair now shown, so they are saved or dropped before the pair
  // changes.
  Settle_Unsaved_Moves();
  TMainvar7& g = Mainvar7();
  // The global current archive is set before loading and stays set even when the load fails.
  g.Archive_Name = To_Utf8(name);
  g.Archive_Full_Name = g.Main_Dir + "Archivs/" + g.Archive_Name;
  left_name_->setText(name);
  Load_Lines(left_lines_, To_QString(g.Archive_Full_Name));
  Update_Move_Buttons();
}

void TZCopyClientForm::Choose_Second_Archive(const QString& name) {
  if (creating_ || name.isEmpty()) return;
  // The check against the current name runs even when the left list is not in use.
  if (Same_Archive_Name(name, To_QString(Mainvar7().Archive_Name))) {
    Show_Warning(QStringLiteral("   Выберите другой второй архив - этот НИЗЗЯ !   "));
    return;
  }
  Settle_Unsaved_Moves();
  second_name_ = name;
  second_path_ = To_QString(Mainvar7().Main_Dir + "Archivs/") + name;
  right_name_->setText(name);
  // An unreadable second archive loses its name; its list is not in use, so it is not saved.
  if (!Load_Lines(right_lines_, second_path_)) second_name_.clear();
  Update_Move_Buttons();
}

void TZCopyClientForm::Move_Right() { Move_Lines(left_lines_, right_lines_); }
void TZCopyClientForm::Move_Left() { Move_Lines(right_lines_, left_lines_); }

void TZCopyClientForm::Move_Lines(QListWidget* from, QListWidget* to) {
  // Lines go only between two archives in use: a list not in use is never
  // saved, so a line moved into it would be lost.
  if (creating_ || !left_in_use_ || !right_in_use_) return;
  // The first selected row is found before any removal, so the cursor can come back near where it
  // was.
  int first_selected = -1;
  for (int row = 0; row < from->count(); ++row) {
    if (from->item(row)->isSelected()) {
      first_selected = row;
      break;
    }
  }
  {
    const QSignalBlocker block_from(from);
    const QSignalBlocker block_to(to);
    // Rows are taken from the end, so a removal never shifts a row not yet visited: with rows 2
    // and 5 of 8 selected, 5 goes first, then 2, and the cursor returns to row 2 of the 6 left.
    for (int row = from->count() - 1; row >= 0; --row) {
      if (!from->item(row)->isSelected()) continue;
      QListWidgetItem* item = from->takeItem(row);
      Insert_Sorted(to, item);
      item->setSelected(false);
      moved_ = true;
    }
  }
  from->setFocus();
  from->clearSelection();
  if (from->count() > 0) {
    const int row = first_selected < 0 ? 0 : std::min(first_selected, from->count() - 1);
    from->setCurrentRow(row);
  }
  Update_Move_Buttons();
}

void TZCopyClientForm::Update_Move_Buttons() {
  // A move needs both lists in use and at least one line on the side it leaves.
  const bool both = left_in_use_ && right_in_use_;
  to_right_->setEnabled(both && left_lines_->count() > 0);
  to_left_->setEnabled(both && right_lines_->count() > 0);
}

void TZCopyClientForm::Create_Click() {
  if (creating_) return;
  creating_ = true;
  // Creation mode leaves only the left file list (disabled and taller), the prompt and the Help
  // button usable.
  for (QWidget* w : std::initializer_list<QWidget*>{right_caption_, right_files_, right_name_, right_lines_,
                                                    left_lines_, left_name_, to_right_, to_left_})
    w->hide();
  prompt_box_->show();
  prompt_->show();
  name_input_->clear();
  name_input_->show();
  ok_->show();
  left_files_->setEnabled(false);
  Set_Base_Colour(left_files_, QColor(192, 192, 192));
  left_files_->setFixedHeight(kFileListHeightCreating);
  left_caption_->setText(kLeftCaptionCreating);
  for (QPushButton* b : {create_, delete_, save_, exit_}) b->setEnabled(false);
  name_input_->setFocus();
}

void TZCopyClientForm::Ok_Click() {
  if (!creating_) return;
  const QString name = name_input_->text();
  const TArchiveNameFault fault = Check_Archive_Name(name);
  // Every outcome, success or refusal, ends in Leave_Creation_Mode, so a refused name needs Create
  // again.
  switch (fault) {
    case TArchiveNameFault::Empty_Or_Leading_Blank:
      Show_Error(QStringLiteral("   Не введено имя нового архива или оно начинается с пробела  "), TMsgButton::Yes);
      break;
    case TArchiveNameFault::Not_A_File_Name:
    case TArchiveNameFault::Trailing_Blank:
    case TArchiveNameFault::Not_In_Code_Page:
      Show_Error(QStringLiteral("   Имя архива \"") + name + QStringLiteral("\" недопустимо: ") +
                 Name_Fault_Text(fault) + QStringLiteral("   "));
      break;
    case TArchiveNameFault::None: {
      const std::string folder = Mainvar7().Main_Dir + "Archivs/";
      // The archive folder is made to exist before the file is tested and created.
      Make_Folders(Resolve_Path(folder));
      const QString path = To_QString(Join_Path(folder, To_Utf8(name)));
      if (QFileInfo::exists(path)) {
        Show_Error(QStringLiteral("   Архив \"") + name + QStringLiteral("\" уже существует - введите другое имя   "));
        break;
      }
      // Created only when no file of that name exists; nothing is waited for.
      std::string error;
      if (!Write_New_File(To_Utf8(path), "", &error)) {
        Show_Error(QStringLiteral("   Не удается создать архив ") + path + QStringLiteral("   \n") + To_QString(error));
        break;
      }
      // Only the file lists are refreshed; the new archive is not chosen.
      Refresh_File_Lists();
      break;
    }
  }
  Leave_Creation_Mode();
}

void TZCopyClientForm::Leave_Creation_Mode() {
  creating_ = false;
  for (QWidget* w : std::initializer_list<QWidget*>{right_caption_, right_files_, right_name_, right_lines_,
                                                    left_lines_, left_name_, to_right_, to_left_})
    w->show();
  prompt_->hide();
  name_input_->hide();
  ok_->hide();
  prompt_box_->hide();
  left_files_->setEnabled(true);
  Set_Base_Colour(left_files_, QColor(Qt::white));
  left_files_->setFixedHeight(kFileListHeight);
  left_caption_->setText(kLeftCaption);
  for (QPushButton* b : {create_, delete_, save_, exit_}) b->setEnabled(true);
  Update_Move_Buttons();
}

void TZCopyClientForm::Delete_Click() {
  if (creating_) return;
  TMainvar7& g = Mainvar7();
  const QString name = To_QString(g.Archive_Name);
  // Only a file directly inside the archive folder is ever deleted.
  if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QStringLiteral(".") ||
      name == QStringLiteral(".."))
    return;
  const QString question = QStringLiteral("   Вы действительно хотите удалить   \n   архив  \"") + name +
                           QStringLiteral("\" ?   ");
  // No is the default answer; pending moves are settled only after the user agrees.
  if (!Ask_Yes_No_Default_No(question)) return;
  Settle_Unsaved_Moves();
  const QString path = To_QString(Resolve_Path(g.Main_Dir + "Archivs/" + g.Archive_Name));
  const QFileInfo info(path);
  // Not while another program is filing into it.
  TFileLock lock;
  std::string lock_error;
  // The lock is taken only on an existing file and held through the removal. A file already
  // missing is no error, and the view is reset as after a deletion.
  if (info.exists() && !Lock_File(To_Utf8(path), lock, &lock_error)) {
    Show_Error(QStringLiteral("   Не удается удалить архив ") + path + QStringLiteral("   \n") + To_QString(lock_error));
    return;
  }
  // A path that exists but is not a regular file is refused rather than removed.
  if (info.exists() && (!info.isFile() || !QFile::remove(path))) {
    Show_Error(QStringLiteral("   Не удается удалить архив ") + path + QStringLiteral("   "));
    return;
  }
  lock.Release();
  Refresh_File_Lists();
  // Both sides are left out of use and the second archive is forgotten, since the pair no longer
  // stands.
  left_name_->setText(kNotChosen);
  left_lines_->clear();
  right_lines_->clear();
  Set_List_In_Use(left_lines_, false);
  Set_List_In_Use(right_lines_, false);
  second_name_.clear();
  second_path_.clear();
  moved_ = false;
  Update_Move_Buttons();
}

void TZCopyClientForm::Settle_Unsaved_Moves() {
  if (!moved_) return;
  // The moves count as saved only when Write_Lists succeeds; a No or a failed write drops them.
  if (Ask_Yes_No(QStringLiteral("   Перемещенные записи не сохранены. Сохранить архивы?   ")) && Write_Lists()) {
    moved_ = false;
    return;
  }
  // The moves are dropped: both lists show their files again.
  moved_ = false;
  // Reloading from disk replaces the shown lists and their baselines; a second archive that can no
  // longer be read is forgotten.
  if (left_in_use_) Load_Lines(left_lines_, To_QString(Mainvar7().Archive_Full_Name));
  if (right_in_use_ && !Load_Lines(right_lines_, second_path_)) second_name_.clear();
  Update_Move_Buttons();
}

bool TZCopyClientForm::Write_Lists() {
  // One archive to write: its lock, its old bytes for the backup and the restore, its staged new
  // file, and the shown lines against the lines to be written.
  struct TJob {
    std::string path;
    QListWidget* list = nullptr;
    std::vector<std::string> listed;  // what the list shows
    std::vector<std::string> lines;   // what is written
    std::string old_bytes;
    TFileLock lock;
    TStagedFile staged;
  };
  std::vector<TJob> jobs;
  auto add = [&jobs](const std::string& path, QListWidget* list) {
    TJob job;
    job.path = Replaced_File(path);
    job.list = list;
    // The shown lines are captured before any locking, as the state this window asks to save.
    job.listed = Lines_Of(list);
    jobs.push_back(std::move(job));
  };
  if (left_in_use_) add(Mainvar7().Archive_Full_Name, left_lines_);
  if (right_in_use_) add(To_Utf8(second_path_), right_lines_);
  // Any refusal discards every staged file and reports that neither archive changed.
  const auto refuse = [&](const std::string& path, const std::string& error) {
    for (auto& job : jobs) Discard_Staged_File(job.staged);
    Show_Error(QStringLiteral(" Не удается записать архив ") + To_QString(path) + QStringLiteral(" \n") + To_QString(error) +
               QStringLiteral("\n Архивы не изменены. "));
    return false;
  };
  // Both archives are locked (always in the same order, so two windows
  // saving the same pair cannot wait for each other) and read again.
  std::vector<TJob*> order;
  for (auto& job : jobs) order.push_back(&job);
  std::sort(order.begin(), order.end(), [](const TJob* x, const TJob* y) { return x->path < y->path; });
  for (TJob* job : order) {
    std::string error;
    if (!Lock_File(job->path, job->lock, &error)) return refuse(job->path, error);
  }
  // Each file is read under its lock twice: the raw bytes for the backup and the restore, and the
  // parsed lines counted for the merge.
  std::vector<TLineCounts> now(jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    TJob& job = jobs[i];
    std::string error;
    const QFileInfo info(To_QString(job.path));
    // A list is read from an existing file: one that is gone was deleted by
    // another program, and nothing is written into it again.
    if (!info.exists()) return refuse(job.path, "архив удален другой программой после того, как был открыт здесь");
    if (!info.isFile()) return refuse(job.path, "это не файл");
    std::vector<std::string> lines;
    if (!Read_File_Bytes(job.path, job.old_bytes, &error) || !Read_Archive(job.path, lines, &error))
      return refuse(job.path, error);
    now[i] = Count_Lines(lines);
  }
  // Three ways: the files as they are now, less what this window moved out
  // of each, plus what it moved in. A line moved out of a file that no
  // longer holds it (another program deleted or moved it meanwhile) is not
  // moved: it is neither brought back nor copied to the other archive.
  std::vector<std::string> not_moved;
  // out is how many fewer copies of a line the list shows than it loaded; in is how many more the
  // other list shows than it loaded; asked = min(out, in) is the number that crossed over. Left
  // loaded L twice and shows none, right loaded none and shows two: asked is 2. If the left file
  // now holds only one L, one is moved and one is reported.
  if (jobs.size() == 2) {
    const TLineCounts loaded[2] = {Count_Lines(Loaded_Lines(jobs[0].list)), Count_Lines(Loaded_Lines(jobs[1].list))};
    const TLineCounts listed[2] = {Count_Lines(jobs[0].listed), Count_Lines(jobs[1].listed)};
    // The results start from the files' present contents, so changes other programs made meanwhile
    // are kept.
    TLineCounts result[2] = {now[0], now[1]};
    for (int from = 0; from < 2; ++from) {
      const int to = 1 - from;
      for (const auto& [line, count] : loaded[from]) {
        const auto listed_it = listed[from].find(line);
        const int out = count - (listed_it == listed[from].end() ? 0 : listed_it->second);
        if (out <= 0) continue;
        const auto was = loaded[to].find(line), is = listed[to].find(line);
        const int in = (is == listed[to].end() ? 0 : is->second) - (was == loaded[to].end() ? 0 : was->second);
        const int asked = std::min(out, in);
        if (asked <= 0) continue;
        const auto held = now[from].find(line);
        const int moved = std::min(asked, held == now[from].end() ? 0 : held->second);
        result[from][line] -= moved;
        result[to][line] += moved;
        for (int n = moved; n < asked; ++n) not_moved.push_back(line);
      }
    }
    for (int i = 0; i < 2; ++i) jobs[static_cast<std::size_t>(i)].lines = Lines_Of_Counts(result[i]);
  } else {
    // With one list in use no merge is done: its file is rewritten with its present lines.
    for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i].lines = Lines_Of_Counts(now[i]);
  }
  // Lines_Of_Counts yields map order, so each list is put back into archive order.
  for (auto& job : jobs) Sort_Archive(job.lines);
  // Both new files are written in full before either replaces its archive.
  for (auto& job : jobs) {
    std::string error;
    if (!Stage_Archive(job.path, job.lines, job.staged, &error)) return refuse(job.path, error);
  }
  // The first archive's old text is kept until the second one is in place,
  // so it can be had back even where nothing can be replaced. It is kept in
  // the main folder, not among the archives (every file there is one), with
  // the archive's own permission bits.
  std::string backup;
  // Backup names are the archive's name plus .bak, then .bak1 to .bak99, in the main folder; taken
  // names are skipped, and with all 100 taken the save is refused.
  if (jobs.size() == 2) {
    std::string error;
    const std::string base = Join_Path(Mainvar7().Main_Dir, QFileInfo(To_QString(jobs[0].path)).fileName().toStdString());
    for (int n = 0; n < 100 && backup.empty(); ++n) {
      const std::string name = base + (n == 0 ? std::string(".bak") : ".bak" + std::to_string(n));
      if (QFileInfo::exists(To_QString(name))) continue;
      // (The owner's alone where the archive's bits cannot be had.)
      const int mode = Unix_Mode(jobs[0].path);
      if (!Write_New_File(name, jobs[0].old_bytes, &error, mode >= 0 ? mode : 0600))
        return refuse(jobs[0].path, error);
      backup = name;
    }
    if (backup.empty()) return refuse(jobs[0].path, "нет свободного имени для резервной копии");
  }
  const auto drop_backup = [&backup] {
    if (!backup.empty()) QFile::remove(To_QString(backup));
  };
  // Commits in job order. A failure on the first leaves both archives unchanged. A failure on the
  // second comes after the first was replaced, so the first is rewritten from old_bytes, and the
  // backup is kept, its name shown, only when that rewrite fails.
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    std::string error;
    if (Commit_Staged_File(jobs[i].staged, &error)) continue;
    if (i == 0) {
      drop_backup();
      return refuse(jobs[i].path, error);
    }
    for (auto& job : jobs) Discard_Staged_File(job.staged);
    // Lines moved between the two files must end up in exactly one of them:
    // the first gets its old text back, and the restore is checked.
    std::string restore_error;
    const bool restored = Write_File_Atomic(jobs[0].path, jobs[0].old_bytes, &restore_error);
    if (restored) {
      drop_backup();
      Show_Error(QStringLiteral(" Не удается записать архив ") + To_QString(jobs[i].path) + QStringLiteral(" \n") +
                 To_QString(error) + QStringLiteral("\n Архив ") + To_QString(jobs[0].path) +
                 QStringLiteral(" возвращен в прежний вид; архивы не изменены. "));
    } else {
      Show_Error(QStringLiteral(" Не удается записать архив ") + To_QString(jobs[i].path) + QStringLiteral(" \n") +
                 To_QString(error) + QStringLiteral("\n Архив ") + To_QString(jobs[0].path) +
                 QStringLiteral(" уже записан заново, и вернуть его прежний вид не удалось (") + To_QString(restore_error) +
                 QStringLiteral("). \n Его прежнее содержимое сохранено в файле ") + To_QString(backup) +
                 QStringLiteral(". "));
    }
    return false;
  }
  drop_backup();
  // The lists now show what their files hold.
  for (auto& job : jobs) {
    const QSignalBlocker block(job.list);
    job.list->clear();
    for (const auto& line : job.lines) job.list->addItem(Make_Item(line));
    if (job.list->count() > 0) job.list->setCurrentRow(0);
    // The baseline is reset to what was written, so the next save sees no moves until more lines
    // are moved.
    Loaded_Lines(job.list) = job.lines;
  }
  Update_Move_Buttons();
  if (!not_moved.empty()) {
    QString names;
    for (const auto& line : not_moved)
      names += QStringLiteral("\n   ") + To_QString(Cp1251_To_Utf8(line.substr(0, 35))).trimmed();
    Show_Warning(QStringLiteral("   Архивы записаны, но эти записи не перемещены: пока окно было открыто, другая "
                                "программа удалила их из архива или переместила в другой:") +
                 names + QStringLiteral("   "));
  }
  return true;
}

bool TZCopyClientForm::Save_Click() {
  if (creating_) return false;
  if (!Write_Lists()) return false;
  // moved_ is cleared once the archives are written, even if storing the names afterwards fails.
  moved_ = false;
  const TMainvar7& g = Mainvar7();
  // Both the name and the full path must be written for the save to succeed.
  const bool ok = Registry_Write_String(Shell_Registry_Key, QStringLiteral("rNameArchiv"), To_QString(g.Archive_Name)) &&
                  Registry_Write_String(Shell_Registry_Key, QStringLiteral("rFullNameArchiv"), To_QString(g.Archive_Full_Name));
  if (!ok) {
    Show_Error(QStringLiteral(" Не удается записать имя текущего архива в параметры программы "));
    return false;
  }
  return true;
}

void TZCopyClientForm::Help_Click() { Show_Help_Topic(140); }

void TZCopyClientForm::Exit_Click() {
  if (creating_) return;
  if (!left_in_use_) Show_Warning(QStringLiteral("   Не выбран архив   "));
  // Saving runs even with no current archive, but the dialog closes only when a current archive is
  // in use and the save succeeded; after the warning it stays open.
  const bool saved = Save_Click();
  if (left_in_use_ && saved) accept();
}
