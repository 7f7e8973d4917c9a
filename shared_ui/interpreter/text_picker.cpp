#include "text_picker.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_frame.h"
#include "files.h"
#include "glyph_font.h"
#include "mainvar7.h"
#include "message_box.h"
#include "numbers.h"
#include "text_codec.h"
#include "text_editor.h"

namespace {

std::function<void()>& Editor_Runner() {
  static std::function<void()> runner;
  return runner;
}

int Opposite(int n) { return n >= 1 && n <= 12 ? (n + 5) % 12 + 1 : n; }

bool Valid_Key(int key) { return key >= 0 && key < 7; }

}  // namespace

TPickAdjust Adjust_Point_Pair(int low, int high) {
  return [low, high](TTextKeys& k) -> TPickVerdict {
    if (!Valid_Key(low) || !Valid_Key(high)) return Choice_Stands();
    auto& a = k[static_cast<std::size_t>(low)];
    auto& b = k[static_cast<std::size_t>(high)];
    if (a == b) return Refuse_Choice();
    if (b < a) std::swap(a, b);
    return Choice_Stands();
  };
}

TPickAdjust Adjust_South_Node(int point, int mirror) {
  return [point, mirror](TTextKeys& k) -> TPickVerdict {
    if (!Valid_Key(point) || k[static_cast<std::size_t>(point)] != 14) return Choice_Stands();
    k[static_cast<std::size_t>(point)] = 13;
    if (Valid_Key(mirror)) k[static_cast<std::size_t>(mirror)] = Opposite(k[static_cast<std::size_t>(mirror)]);
    return Choice_Stands();
  };
}

TPickAdjust Adjust_Codes(int key, std::vector<int> codes) {
  return [key, codes = std::move(codes)](TTextKeys& k) -> TPickVerdict {
    if (!Valid_Key(key)) return Choice_Stands();
    auto& value = k[static_cast<std::size_t>(key)];
    if (value >= 1 && value <= static_cast<int>(codes.size())) value = codes[static_cast<std::size_t>(value - 1)];
    return Choice_Stands();
  };
}

QStringList Heading_Pieces(const QString& heading) {
  const QChar blank = QLatin1Char(' ');
  QStringList pieces;
  int start = 0;
  bool words_before = false;
  for (int i = 0; i < heading.size(); ++i) {
    if (heading[i] == blank) continue;
    if (words_before && i >= 2 && heading[i - 1] == blank && heading[i - 2] == blank) {
      pieces << heading.mid(start, i - start);
      start = i;
    }
    words_before = true;
  }
  pieces << heading.mid(start);
  return pieces;
}

void TPickState::Clear(std::size_t lists) {
  keys = {};
  letter.clear();
  chosen.assign(lists, false);
}

void TPickState::Clear_Keys(const std::vector<TPickList>& lists) {
  keys = {};
  chosen.resize(lists.size(), false);
  for (std::size_t i = 0; i < lists.size(); ++i)
    if (lists[i].kind != TPickKind::Sex_Letter) chosen[i] = false;
}

void Pick_Item(const TTextPickerTable& table, TPickState& state, int list, int item) {
  if (list < 0 || list >= static_cast<int>(table.lists.size())) return;
  const TPickList& l = table.lists[static_cast<std::size_t>(list)];
  if (item < 0 || item >= l.items.size()) return;
  if (state.chosen.size() != table.lists.size()) state.chosen.assign(table.lists.size(), false);
  if (l.clears_keys) {
    state.keys = {};
    state.chosen.assign(table.lists.size(), false);
  }
  switch (l.kind) {
    case TPickKind::Value:
      if (item < static_cast<int>(l.values.size())) state.keys[static_cast<std::size_t>(l.key)] = l.values[static_cast<std::size_t>(item)];
      break;
    case TPickKind::House_Or_Sign:
      if (item < 12) {
        state.keys[0] = item + 1;
        state.keys[1] = 0;
      } else {
        state.keys[1] = item - 11;
        state.keys[0] = 0;
      }
      break;
    case TPickKind::Sex_Letter:
      state.letter = item == 0 ? "M" : "F";
      break;
    case TPickKind::Line_Number: {
      int n = 0;
      const std::string head = l.items[item].left(2).toStdString();
      state.keys[static_cast<std::size_t>(l.key)] = 0;
      if (!Parse_Int(head, n)) {
        Show_Error(QStringLiteral(" В начале выбранной строки нет номера: \"%1\" ").arg(l.items[item]));
        state.chosen[static_cast<std::size_t>(list)] = false;
        return;
      }
      state.keys[static_cast<std::size_t>(l.key)] = n;
      break;
    }
  }
  state.chosen[static_cast<std::size_t>(list)] = true;
}

TPickResult Pick_Result(const TTextPickerTable& table, const TPickState& state) {
  TPickResult r;
  r.keys = state.keys;
  for (const auto& [key, value] : table.fixed_keys) r.keys[static_cast<std::size_t>(key)] = value;
  for (std::size_t i = 0; i < table.lists.size(); ++i) {
    const bool chosen = i < state.chosen.size() && state.chosen[i];
    if (table.lists[i].required && !chosen) return r;
  }
  for (const TPickAdjust& adjust : table.adjust) {
    if (!adjust) continue;
    const TPickVerdict verdict = adjust(r.keys);
    if (verdict.refused) {
      r.message = verdict.message;
      return r;
    }
  }
  r.file = table.folder + (table.file_name ? table.file_name(r.keys, state.letter) : std::string());
  r.ok = true;
  return r;
}

// ---------------------------------------------------------------- window

TTextPickerForm::TTextPickerForm(TTextPickerTable table, QWidget* parent) : QDialog(parent), table_(std::move(table)) {
  setWindowTitle(table_.caption);
  Set_Dialog_Frame(this);
  Set_Background(this, QColor(0xC0, 0xDC, 0xC0));
  Set_Arial_Font(this);
  state_.Clear(table_.lists.size());

  auto* v = new QVBoxLayout(this);
  // One column a list; the labels of the heading stand in the top row over
  // the columns of their lists, the lists' own headings in the row below.
  auto* grid = new QGridLayout;
  const int columns = static_cast<int>(table_.lists.size());
  int column = 0;
  for (int h = 0; h < table_.heading.size() && column < columns; ++h) {
    const int span = h + 1 == table_.heading.size() ? columns - column : 1;
    // With more labels than lists the last list's column takes the rest of
    // the heading together, so none of its words is lost.
    const QString text = column + 1 == columns ? table_.heading.mid(h).join(QString()) : table_.heading[h];
    auto* label = new QLabel(text, this);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    grid->addWidget(label, 0, column, 1, span);
    column += span;
  }
  for (std::size_t i = 0; i < table_.lists.size(); ++i) {
    const TPickList& l = table_.lists[i];
    const int index = static_cast<int>(i);
    QLabel* heading = nullptr;
    if (!l.heading.isEmpty()) {
      heading = new QLabel(l.heading, this);
      heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
      grid->addWidget(heading, 1, index);
    }
    auto* list = new QListWidget(this);
    list->addItems(l.items);
    if (l.fixed_pitch) {
      // The heading in the list's pitch, so that its words stand over the
      // columns of the lines.
      QFont f(QStringLiteral("Courier New"));
      f.setStyleHint(QFont::Monospace);
      list->setFont(f);
      if (heading) heading->setFont(f);
      list->setMinimumWidth(460);
    } else {
      list->setMinimumWidth(170);
    }
    connect(list, &QListWidget::itemClicked, this, [this, index, list](QListWidgetItem*) {
      Pick_Item(table_, state_, index, list->currentRow());
    });
    lists_.push_back(list);
    grid->addWidget(list, 2, index);
    grid->setColumnStretch(index, l.fixed_pitch ? 3 : 1);
  }
  grid->setRowStretch(2, 1);
  v->addLayout(grid, 1);
  for (const QString& hint : table_.hints) v->addWidget(new QLabel(hint, this));
  auto* buttons = new QHBoxLayout;
  auto* exit_button = new QPushButton(table_.exit_caption, this);
  edit_button_ = new QPushButton(table_.edit_caption, this);
  edit_button_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  exit_button->setAutoDefault(false);
  edit_button_->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(exit_button);
  buttons->addWidget(edit_button_);
  v->addLayout(buttons);
  connect(exit_button, &QPushButton::clicked, this, &QDialog::reject);
  connect(edit_button_, &QPushButton::clicked, this, [this] { Edit(); });
  Fit_And_Center(this, 760, 560);
}

void TTextPickerForm::Set_Editor_Runner(std::function<void()> runner) { Editor_Runner() = std::move(runner); }

void TTextPickerForm::Load_Line_Lists() {
  const TMainvar7& v = Mainvar7();
  for (std::size_t i = 0; i < table_.lists.size(); ++i) {
    TPickList& l = table_.lists[i];
    if (l.lines_file.empty()) continue;
    const std::string path = Resolve_Path(v.Main_Dir + l.lines_file);
    std::string bytes, error;
    l.items.clear();
    if (!Read_File_Bytes(path, bytes, &error)) {
      Show_Error(QStringLiteral(" Нет файла списка %1 ").arg(QString::fromStdString(path)));
    } else {
      for (const QString& line : QString::fromStdString(Cp1251_To_Utf8(bytes)).split(QLatin1Char('\n'))) {
        QString item = line;
        if (item.endsWith(QLatin1Char('\r'))) item.chop(1);
        if (!item.trimmed().isEmpty()) l.items << item;
      }
    }
    lists_[i]->clear();
    lists_[i]->addItems(l.items);
  }
}

void TTextPickerForm::Clear_Choices() {
  state_.Clear_Keys(table_.lists);
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    if (table_.lists[i].kind == TPickKind::Sex_Letter) continue;
    QListWidget* l = lists_[i];
    if (table_.first_items_after_clear && l->count() > 0) {
      Click(static_cast<int>(i), 0);
    } else {
      l->clearSelection();
      l->setCurrentRow(-1);
    }
  }
}

void TTextPickerForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The lists read from files are filled once, when the picker is first
  // shown, so a choice made in them stays in view when it is shown again.
  if (!lines_loaded_) {
    lines_loaded_ = true;
    Load_Line_Lists();
  }
  if (table_.clear_on_show) Clear_Choices();
}

void TTextPickerForm::mousePressEvent(QMouseEvent* event) {
  QDialog::mousePressEvent(event);
  if (table_.clear_on_window_click) Clear_Choices();
}

void TTextPickerForm::Click(int list, int item) {
  lists_.at(static_cast<std::size_t>(list))->setCurrentRow(item);
  Pick_Item(table_, state_, list, item);
}

bool TTextPickerForm::Edit() {
  const TPickResult r = Pick_Result(table_, state_);
  if (!r.ok) {
    if (!r.message.isEmpty()) Show_Message(r.message);
    return false;
  }
  TMainvar7& v = Mainvar7();
  v.Edit_Source_File = v.Main_Dir + r.file;
  const std::string edit_file = Resolve_Path(v.Edit_File);
  std::string error;
  if (!Write_File_Atomic(edit_file, std::string(), &error)) {
    Show_Error(QStringLiteral(" Невозможно создать файл %1 ").arg(QString::fromStdString(edit_file)));
    return false;
  }
  const TTextKeys& k = r.keys;
  if (!Extract_Text_Record(v.Edit_Source_File, edit_file, k[0], k[1], k[2], k[3], k[4], k[5], k[6])) return false;
  v.Text_Keys = k;
  if (Editor_Runner()) {
    Editor_Runner()();
  } else {
    TMyEdit5Form editor(this);
    editor.exec();
  }
  if (!table_.keep_keys_after_edit) Clear_Choices();
  return true;
}
