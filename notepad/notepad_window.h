// The system's text editor: opens a code page 1251 text file (a report, the
// time notes), shows it in Cyrillic for reading and editing, and saves it back
// in code page 1251 with the file's own line ends.
#pragma once
#include "text_document.h"

#include <QMainWindow>

class QPlainTextEdit;
class QLabel;

class TNotepadWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit TNotepadWindow(QWidget* parent = nullptr);

  // Loads the file; false (after a message naming it) when it cannot be read.
  bool Open_File(const QString& path);
  // Writes the text back; false (after a message) when it cannot be encoded
  // or written, and the file on disk is then unchanged.
  bool Save_File();

  QPlainTextEdit* Editor() const { return editor_; }
  const QString& File_Path() const { return path_; }
  TLineEnd Line_End() const { return line_end_; }
  bool Modified() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Update_Caption();

  QPlainTextEdit* editor_ = nullptr;
  QLabel* status_ = nullptr;
  QString path_;
  TLineEnd line_end_ = TLineEnd::Cr_Lf;
};
