// The text record editor: one record of a keyed text file is edited in a
// memo and merged back into its file.
//
// A text picker sets Edit_Source_File and Text_Keys, creates Edit_File empty,
// extracts the record into it (Extract_Text_Record) and shows the editor
// modally; saving writes the memo to Edit_File and runs Merge_Text_Record.
// What a record may hold, how long it may be and how the memo shows its
// body are the keyed text file's rules (keyed_text.h).
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <string_view>

#include "keyed_text.h"
#include "text_memo.h"

class QLabel;

// ---------------------------------------------------------------- merging

// Merges `body` into the keyed text file `source` (its bytes) as the record
// with `keys`, giving the new file in `merged`:
//  - the first header with these keys (a line with '*' in column 1) keeps
//    its columns 1..29 and is followed by CR LF, the body and '@'; the old
//    body up to and including its '@' is dropped, what followed that '@'
//    stays;
//  - header lines before it keep only columns 1..29; everything else is
//    copied byte for byte;
//  - without such a header the record is added at the end of the file, on a
//    line of its own (after a bare CR the LF is added), unless the file's
//    last record has no closing '@' (then it is refused).
// False with the reason in `message` when the body is refused, the found
// record has no closing '@' (merging would swallow the rest of the file) or
// the keys cannot be written in a header.
bool Merge_Record_Bytes(std::string_view source, std::string_view body, const TTextKeys& keys, std::string& merged,
                        QString& message);

// Merges Edit_File back into Edit_Source_File as the record Text_Keys (all
// globals of Mainvar7()). The merged file is also left in the system folder
// as TmpFile2.tmp. A keyed text file or folder that does not exist yet is
// created. The keyed text file is replaced atomically; on any failure it is
// left as it was, an error box says why and the result is false.
bool Merge_Text_Record();

// ---------------------------------------------------------------- window

class TMyEdit5Form : public QDialog {
  Q_OBJECT

 public:
  explicit TMyEdit5Form(QWidget* parent = nullptr);

  TTextMemo* Memo() const { return memo_; }
  // The merge file of the last opening (Sys_Dir + "TmpFile2.tmp").
  const std::string& Merge_File() const { return merge_file_; }

  // "Сохранить изменения": writes Edit_File, merges, closes. A refused text
  // or a failed merge keeps the window open with the text as typed.
  void Save_Changes();
  // "Выйти без сохранения": leaves without a question.
  void Exit_Without_Saving();
  // The close box and Esc: with the text changed, asks whether to save it
  // (Да saves as "Сохранить изменения" does, Нет leaves, Отмена stays).
  void reject() override;
  // Font size buttons "10".."14": the memo's font size and the caption.
  void Set_Font_Size(int size);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Load();
  void Set_Memo_Font(int size);

  TTextMemo* memo_ = nullptr;
  QLabel* footer_ = nullptr;
  std::string merge_file_;
};
