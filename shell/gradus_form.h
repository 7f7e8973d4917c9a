// The degree symbols window: the descriptions of one degree of the zodiac in
// six systems, each read from its own file T_Gradus\Gradus1.doc ..
// Gradus6.doc ('*' and the degree number 1..360 open a description, a line
// beginning with '@' closes it).
#pragma once
#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

class QComboBox;
class QPlainTextEdit;

// Sign 1..12 and degree in sign 1..30 of degree number 1..360.
void Split_Degree_Number(int n, int& sign, int& degree);

// The description of degree n in the lines of one degree file (bytes, as
// read), without its header and closing line. False, with the number of the
// offending line, when a header's text after the star is no whole number.
bool Degree_Description(const std::vector<std::string>& lines, int n, std::vector<std::string>& description,
                        int& bad_line);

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
};
