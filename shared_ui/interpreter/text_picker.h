// The text pickers of the interpreters: a window of list boxes whose clicks
// choose the seven keys (K1..K7) of one record of one keyed text file; "Редактировать"
// extracts that record into the editor's working file and shows the text
// record editor, which merges the edited text back. Every picker of every
// interpreter is one TTextPickerTable: its lists, which of them must be
// chosen, the adjustments of the chosen keys (functions the table holds, so
// a program adds its own) and how the file is named.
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
  QString heading;        // shown above the list
  QStringList items;      // the items (for line lists: loaded from `lines_file`)
  std::vector<int> values;
  int key = 0;            // 0..6 for K1..K7
  TPickKind kind = TPickKind::Value;
  bool required = false;
  QString missing_name;   // what the user is told to choose ("дом", "знак", ...)
  std::string lines_file; // below the main folder, for line lists
  bool clears_keys = false;  // a click first sets all seven keys to 0
  bool fixed_pitch = false;
};

// An adjustment of the chosen keys before the record is looked up. It may
// change the keys, or refuse the choice: it then returns what the user still
// has to choose (empty when the choice stands). The adjustments of a table
// run in order after every required list has been chosen; the first refusal
// ends the run.
using TPickAdjust = std::function<QString(TTextKeys& keys)>;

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

struct TTextPickerTable {
  QString caption;
  QStringList hints;           // lines shown above the buttons
  std::vector<TPickList> lists;
  std::vector<TPickAdjust> adjust;
  std::string folder;          // below the main folder, e.g. "T_RAZIZ\\"
  // The file name of the chosen keys (and sex letter).
  std::function<std::string(const TTextKeys& keys, const std::string& letter)> file_name;
  bool keep_keys_after_edit = false;
  // The choices are cleared each time the picker is shown (otherwise they
  // stay until an edit clears them).
  bool clear_on_show = true;
  // Keys every record of the picker has, whatever is chosen (key index, value).
  std::vector<std::pair<int, int>> fixed_keys;
  QString exit_caption = QStringLiteral("  Выйти");
  QString edit_caption = QStringLiteral("  Редактировать");
};

// The keys and file a picker's choice leads to.
struct TPickResult {
  bool ok = false;
  QString missing;     // what is still to be chosen (when not ok)
  TTextKeys keys{};
  std::string file;    // the keyed text file, below the main folder
};

// The state of a picker's choices: keys, letter and which lists were chosen.
struct TPickState {
  TTextKeys keys{};
  std::string letter;
  std::vector<bool> chosen;
  void Clear(std::size_t lists);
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
  // False when nothing was edited (a choice missing, the extraction failed).
  bool Edit();
  // Clears every choice (done whenever the picker is shown).
  void Clear_Choices();

  // Shows the editor modally; tests replace it.
  static void Set_Editor_Runner(std::function<void()> runner);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Load_Line_Lists();

  TTextPickerTable table_;
  TPickState state_;
  std::vector<QListWidget*> lists_;
  QPushButton* edit_button_ = nullptr;
};

