// The archive window: lists the person lines of the current archive, shows
// the note of the line clicked, deletes a line after a question, and writes
// the chosen line to Client.dat in the system folder, from where the chart
// programs read the current person.
#pragma once
#include <QByteArray>
#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TArchiv1Form : public QDialog {
  Q_OBJECT
 public:
  explicit TArchiv1Form(QWidget* parent = nullptr);

  // Handlers.
  void FormActivate();   // each opening: folders, cleared choice, archive loaded
  void ListBox1Click();  // a line clicked or moved to
  void Choose_Click();   // "   Выбрать"
  void Delete_Click();   // "  Удалить" (also Esc)
  void Help_Click();     // "  Помощь"
  void Exit_Click();     // "  Выйти"

  QLabel* Heading() const { return heading_; }
  QListWidget* List() const { return list_; }
  QPlainTextEdit* Memo() const { return memo_; }
  QPushButton* Choose_Button() const { return choose_; }
  QPushButton* Delete_Button() const { return delete_; }
  QPushButton* Help_Button() const { return help_; }
  QPushButton* Exit_Button() const { return exit_; }
  bool Line_Selected() const { return selected_; }

  // The column heading over the fields of the person line.
  static const QString Heading_Text;

 public slots:
  void reject() override;  // Esc is the delete button

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Load_Archive();

  QLabel* heading_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* memo_caption_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QPushButton* choose_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* exit_ = nullptr;
  bool selected_ = false;
  QByteArray chosen_line_;  // CP1251, as in the archive
};
