// The time-reckoning notes: for seven regions a notes file of sections
// ('*' and a country's name, then its lines), listed by name; and a built-in
// text on the history of time reckoning with a table of zone abbreviations.
#pragma once
#include <QDialog>
#include <QStringList>
#include <string>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

inline constexpr int kNoteRegions = 7;
inline constexpr int kNoteLineWidth = 80;

// The built-in text of "      ВРЕМЯ", line by line.
QStringList Time_History_Lines();

class TGMTForm : public QDialog {
  Q_OBJECT
 public:
  explicit TGMTForm(QWidget* parent = nullptr);

  void FormActivate();
  void Region_Click(int region);  // 0..6: СНГ, Европа, Сев. Америка, Южн. Америка, Африка, Азия, Австралия
  void ListBox1Click();           // a section chosen
  void BitBtn2Click();            // "      ВРЕМЯ"

  bool Region_Loaded() const { return region_loaded_; }
  QListWidget* Section_List() const { return list_; }
  QPlainTextEdit* Memo() const { return memo_; }
  QPushButton* Region_Button(int region) const { return regions_[region]; }
  QPushButton* Time_Button() const { return time_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QPushButton* regions_[kNoteRegions] = {};
  QPushButton* time_ = nullptr;
  QListWidget* list_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  std::string path_;
  bool region_loaded_ = false;
};
