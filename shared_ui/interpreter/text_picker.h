// The text pickers of the interpreters: a window of list boxes whose clicks
// choose the seven keys (K1..K7) of one record of one keyed text file; "Редактировать"
// extracts that record into the editor's working file and shows the text
// record editor, which merges the edited text back. Every picker of every
// interpreter is one TTextPickerTable: its lists, which of them must be
// chosen, the adjustments of the chosen keys (functions the table holds, so
// a program adds its own), how the file is named, its heading and hints, and
// when it forgets its choices. "Редактировать" with a choice missing or
// refused does nothing; only a refusal that carries the program's own
// message shows it.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "keyed_text.h"

class QLabel;
class QListWidget;
class QPushButton;

// What a click in a list does.
enum class TPickKind {
  Value,         // keys[key] := values[item]
  House_Or_Sign, // items 0..11 houses: K1 := item + 1, K2 := 0; items 12..23 signs: K2, K1 := 0
  Sex_Letter,    // the picker's letter := "M" for item 0, "F" for item 1
  Line_Number,   // keys[key] := the number in the first two characters of the item
};

struct TPickList {
  QString heading;        // shown above the list (empty: none)
  QStringList items;      // the items (for line lists: loaded from `lines_file`)
  std::vector<int> values;
  int key = 0;            // 0..6 for K1..K7
  TPickKind kind = TPickKind::Value;
  bool required = false;
  std::string lines_file; // below the main folder, for line lists
  bool clears_keys = false;  // a click first sets all seven keys to 0
  bool fixed_pitch = false;
};

// What an adjustment decides: the choice stands, or it is refused, silently
// or with the message the program's window gives for it.
struct TPickVerdict {
  bool refused = false;
  QString message;
};
inline TPickVerdict Choice_Stands() { return {}; }
inline TPickVerdict Refuse_Choice(QString message = QString()) { return {true, std::move(message)}; }

// An adjustment of the chosen keys before the record is looked up. It may
// change the keys, or refuse the choice. The adjustments of a table run in
// order after every required list has been chosen; the first refusal ends
// the run.
using TPickAdjust = std::function<TPickVerdict(TTextKeys& keys)>;

// K`low` and K`high` hold two points that must differ; the lower-numbered one
// ends in K`low` (exchanged when needed).
TPickAdjust Adjust_Point_Pair(int low, int high);
// A south node (point 14) in K`point` becomes the north node (13); with a
// `mirror` key (0..6) the house or sign in it becomes the opposite one
// (1 <-> 7, 6 <-> 12); with mirror -1 nothing else changes.
TPickAdjust Adjust_South_Node(int point, int mirror = -1);
// K`key` holds an item number 1..n that becomes codes[number - 1] (an aspect
// list numbered from 1); any other value stays.
TPickAdjust Adjust_Codes(int key, std::vector<int> codes);

// A heading cut before each group of its words (groups are parted by two or
// more blanks), so that each group can stand over a list of its own; the
// pieces together are the heading, blanks and all.
QStringList Heading_Pieces(const QString& heading);

struct TTextPickerTable {
  QString caption;
  // The labels over the lists, left to right: a single one spans them all,
  // otherwise each stands over one list and the last over the lists left.
  // The lists' own headings stand under them.
  QStringList heading;
  QStringList hints;           // lines shown above the buttons
  std::vector<TPickList> lists;
  std::vector<TPickAdjust> adjust;
  std::string folder;          // below the main folder, e.g. "T_RAZIZ\\"
  // The file name of the chosen keys (and sex letter).
  std::function<std::string(const TTextKeys& keys, const std::string& letter)> file_name;
  // When the picker forgets its choices. It starts with none; the choices
  // then survive closing and reopening it, except where it is cleared:
  bool keep_keys_after_edit = false;   // otherwise an edit clears them
  bool clear_on_show = false;          // each time it is shown
  bool clear_on_window_click = false;  // a click on the window beside the lists
  // Clearing sets every list back to its first item, chosen (otherwise no
  // item is chosen).
  bool first_items_after_clear = false;
  // Keys every record of the picker has, whatever is chosen (key index, value).
  std::vector<std::pair<int, int>> fixed_keys;
  QString exit_caption = QStringLiteral("  Выйти");
  QString edit_caption = QStringLiteral("  Редактировать");
};

// The keys and file a picker's choice leads to.
struct TPickResult {
  bool ok = false;
  QString message;     // of a refusal that the window announces (else empty)
  TTextKeys keys{};
  std::string file;    // the keyed text file, below the main folder
};

// The state of a picker's choices: keys, letter and which lists were chosen.
struct TPickState {
  TTextKeys keys{};
  std::string letter;
  std::vector<bool> chosen;
  // Everything, the letter too (a fresh picker).
  void Clear(std::size_t lists);
  // The keys and the lists chosen; the sex letter and its list stay.
  void Clear_Keys(const std::vector<TPickList>& lists);
};

// Applies a click on item `item` of list `list`.
void Pick_Item(const TTextPickerTable& table, TPickState& state, int list, int item);
// The record the current choices lead to, after the table's adjustment.
TPickResult Pick_Result(const TTextPickerTable& table, const TPickState& state);

class TTextPickerForm : public QDialog {
  Q_OBJECT

 public:
  explicit TTextPickerForm(TTextPickerTable table, QWidget* parent = nullptr);

  const TTextPickerTable& Table() const { return table_; }
  const TPickState& State() const { return state_; }
  QListWidget* List(int i) const { return lists_.at(static_cast<std::size_t>(i)); }
  QPushButton* Edit_Button() const { return edit_button_; }

  // Simulates a click on an item of a list.
  void Click(int list, int item);
  // "Редактировать": extracts the chosen record and shows the editor.
  // False when nothing was edited (a choice missing or refused, the
  // extraction failed).
  bool Edit();
  // Forgets the choices (the keys; the sex letter stays), as the table
  // says: no item chosen, or the first item of every list.
  void Clear_Choices();

  // Shows the editor modally; tests replace it.
  static void Set_Editor_Runner(std::function<void()> runner);

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Load_Line_Lists();

  TTextPickerTable table_;
  TPickState state_;
  std::vector<QListWidget*> lists_;
  QPushButton* edit_button_ = nullptr;
  bool lines_loaded_ = false;
};

