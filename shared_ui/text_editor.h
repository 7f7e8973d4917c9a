// The text record editor: one record of a keyed text file is edited in a
// memo and merged back into its file.
//
// A text picker sets Edit_Source_File and Text_Keys, creates Edit_File empty,
// extracts the record into it (Extract_Text_Record) and shows the editor
// modally; saving writes the memo to Edit_File and runs Merge_Text_Record.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <string_view>

#include "keyed_text.h"
#include "text_memo.h"

class QLabel;

// ---------------------------------------------------------------- merging

// Checks a record body (CP1251 bytes) before it is stored: no '*' or '@'
// (they would break the file's records), and the body with its closing '@'
// within Text_Record_Limit. False with the reason in `message`.
bool Check_Record_Body(std::string_view body, QString& message);

// The length part of that check, for a body of `body_bytes` bytes: the
// body with its closing '@' within Text_Record_Limit.
bool Check_Record_Size(std::size_t body_bytes, QString& message);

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

// ---------------------------------------------------------------- memo text

// The memo text for the bytes of an extracted record: decoded from CP1251;
// each CR followed by the blank the extraction put in place of its LF, and
// every other CR, CR LF or LF, becomes one line break. Opening and saving an
// unchanged text therefore gives back the record's own bytes.
QString Memo_Text_From_Edit_File(std::string_view bytes);

// The bytes the memo saves: each line of the memo followed by CR LF (a line
// break at the very end starts no further line), in CP1251. A text of one
// line is followed by an empty line, so the record has the two line ends
// the report's lookup needs; a text of nothing but blanks and line breaks
// saves as an empty body. False with the reason in `message` when a line
// holds a control character other than the tab (the file is plain text), or
// a character has no CP1251 byte.
bool Edit_File_From_Memo_Text(const QString& text, std::string& bytes, QString& message);

// The length of the body that the memo's `text` saves as, each line end two
// bytes (as Edit_File_From_Memo_Text gives it, a text of nothing but blanks
// counted by its lines too).
std::size_t Memo_Text_Body_Size(const QString& text);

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
