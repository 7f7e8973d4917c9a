// The degree symbols window: the descriptions of one degree of the zodiac in
// six systems, each read from its own file T_Gradus\Gradus1.doc ..
// Gradus6.doc ('*' and the degree number 1..360 open a description, a line
// beginning with '@' closes it).
#pragma once
#include <QDialog>
#include <QStringList>
#include <set>
#include <string>
#include <vector>

class QComboBox;
class QPlainTextEdit;

// Sign 1..12 and degree in sign 1..30 of degree number 1..360.
void Split_Degree_Number(int n, int& sign, int& degree);

// What can be wrong with a degree file besides an unreadable header before
// the description looked for.
enum class TDegreeFault {
  Unclosed,      // no '@' line before the next header: the description ends there
  Duplicate,     // a second description of a degree (the first one is shown)
  Out_Of_Range,  // a degree number outside 1..360 (never shown)
  Bad_Header     // '*' without a number, after the description looked for
};
struct TDegreeFileFault {
  int line = 0;  // 1-based line of the header concerned
  TDegreeFault kind = TDegreeFault::Unclosed;
  int number = 0;      // its degree number
  int other_line = 0;  // the next header (Unclosed) or the first description (Duplicate)
};

// The description of degree n in the lines of one degree file (bytes, as
// read), without its header and closing line: the lines after the first
// header of n up to a line that begins with '@', or up to the next header
// ('*' and a number) when the '@' is missing, or to the end of the file.
// Every fault of the file goes to `faults`. False, with the number of the
// offending line, when a header met before the description has no whole
// number after its star.
bool Degree_Description(const std::vector<std::string>& lines, int n, std::vector<std::string>& description,
                        int& bad_line, std::vector<TDegreeFileFault>* faults = nullptr);

// One fault as the window tells it, with its line.
std::string Degree_Fault_Text(const TDegreeFileFault& fault);

class TGradusForm : public QDialog {
  Q_OBJECT
 public:
  explicit TGradusForm(QWidget* parent = nullptr);

  void FormActivate();
  void ComboBox1Change();   // a sign or a degree chosen
  void Previous_Click();    // "Предыдущий"
  void Next_Click();        // "Следующий"
  void Help_Click();        // "  Помощь"

  int Degree_Number() const { return n_; }
  QComboBox* Sign_List() const { return signs_; }
  QComboBox* Degree_List() const { return degrees_; }
  QPlainTextEdit* Memo() const { return memo_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Shows degree n; when a file cannot be read the message says so and the
  // window keeps the degree and the page it showed.
  bool Show_Degree_Page(int n);
  void Show_Lists(int n);

  QComboBox* signs_ = nullptr;
  QComboBox* degrees_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  int n_ = 1;
  std::set<std::string> told_files_;  // files whose faults were told since the window opened
};
