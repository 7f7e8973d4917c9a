// The archive manager: picks the current archive, creates and deletes
// archives, and moves person lines between the current archive (left) and a
// second one (right). Saving rewrites both files and records the current
// archive for the programs started afterwards.
#pragma once
#include <QDialog>
#include <QString>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TZCopyClientForm : public QDialog {
  Q_OBJECT
 public:
  explicit TZCopyClientForm(QWidget* parent = nullptr);

  // Handlers.
  void FormActivate();                                // each opening
  void Choose_Current_Archive(const QString& name);   // left file list
  void Choose_Second_Archive(const QString& name);    // right file list
  void Move_Right();                                   // ">"
  void Move_Left();                                    // "<"
  void Create_Click();                                 // "Создать архив"
  void Ok_Click();                                     // " Ok" of the creation prompt
  void Delete_Click();                                 // "Удалить архив"
  bool Save_Click();                                   // "Сохранить архивы"; false when a file could not be written
  void Help_Click();                                   // " Помощь"
  void Exit_Click();                                   // " Выйти"

  QListWidget* Left_Files() const { return left_files_; }
  QListWidget* Right_Files() const { return right_files_; }
  QListWidget* Left_Lines() const { return left_lines_; }
  QListWidget* Right_Lines() const { return right_lines_; }
  QLabel* Left_Caption() const { return left_caption_; }
  QLabel* Left_Name() const { return left_name_; }
  QLabel* Right_Name() const { return right_name_; }
  QLabel* Prompt() const { return prompt_; }
  QLineEdit* Name_Input() const { return name_input_; }
  QPushButton* Ok_Button() const { return ok_; }
  QPushButton* Right_Button() const { return to_right_; }
  QPushButton* Left_Button() const { return to_left_; }
  QPushButton* Create_Button() const { return create_; }
  QPushButton* Delete_Button() const { return delete_; }
  QPushButton* Save_Button() const { return save_; }
  QPushButton* Help_Button() const { return help_; }
  QPushButton* Exit_Button() const { return exit_; }
  bool Left_In_Use() const { return left_in_use_; }
  bool Right_In_Use() const { return right_in_use_; }
  bool In_Creation_Mode() const { return creating_; }
  bool Has_Unsaved_Moves() const { return moved_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString Archive_Folder() const;
  void Refresh_File_Lists();
  void Set_List_In_Use(QListWidget* list, bool in_use);
  bool Load_Lines(QListWidget* list, const QString& path);
  void Move_Lines(QListWidget* from, QListWidget* to);
  void Update_Move_Buttons();
  void Leave_Creation_Mode();
  // Before another archive replaces one on screen: moves not yet saved are
  // saved or dropped (the lists then show the files again), so no line is
  // left in neither file.
  void Settle_Unsaved_Moves();
  bool Write_Lists();
  std::vector<std::string>& Loaded_Lines(QListWidget* list) { return list == left_lines_ ? left_loaded_ : right_loaded_; }

  QLabel* left_caption_ = nullptr;
  QListWidget* left_files_ = nullptr;
  QLabel* left_name_ = nullptr;
  QListWidget* left_lines_ = nullptr;
  QLabel* right_caption_ = nullptr;
  QListWidget* right_files_ = nullptr;
  QLabel* right_name_ = nullptr;
  QListWidget* right_lines_ = nullptr;
  QPushButton* to_right_ = nullptr;
  QPushButton* to_left_ = nullptr;
  QWidget* prompt_box_ = nullptr;
  QLabel* prompt_ = nullptr;
  QLineEdit* name_input_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* create_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* help_ = nullptr;
  QPushButton* exit_ = nullptr;

  bool left_in_use_ = false;
  bool right_in_use_ = false;
  bool creating_ = false;
  bool moved_ = false;
  QString second_name_;
  QString second_path_;
  // The lines each list had when its file was read (or last saved). Saving
  // applies only the moves made since then to the files as they are now, so
  // what another program filed, deleted or moved meanwhile stays so.
  std::vector<std::string> left_loaded_;
  std::vector<std::string> right_loaded_;
};
