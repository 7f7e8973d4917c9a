// The system's text editor: opens a code page 1251 text file (a report, the
// time notes), shows it in Cyrillic for reading and editing, and saves it back
// in code page 1251 with the file's own line ends.
#pragma once
#include "text_document.h"
#include "text_memo.h"

#include <QMainWindow>

class QLabel;

// Lines are wrapped at the window's edge while none is longer than this.
inline constexpr int kNotepadWrapBound = 10000;

class TNotepadWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit TNotepadWindow(QWidget* parent = nullptr);

  // Loads the file; false (after a message naming it) when it cannot be read.
  bool Open_File(const QString& path);
  // Writes the text back; false (after a message) when it cannot be encoded
  // or written, and the file on disk is then unchanged.
  bool Save_File();
  // Prints the text as it stands in the window (also unsaved) on the
  // platform printer: the editor's font at its size, long lines wrapped to
  // the page, each page numbered at its foot. False when no job could begin
  // or the printer reported a failure (the user has been told).
  bool Print_Text();

  TTextMemo* Editor() const { return editor_; }
  const QString& File_Path() const { return path_; }
  // The most frequent line end of the file (that of the lines typed at the top).
  TLineEnd Line_End() const { return opened_.line_end; }
  bool Modified() const;
  // The editor's text with '\n' between lines, every character as typed (a
  // no-break space stays one).
  QString Text() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Update_Caption();
  // The file's name as the caption shows it (and a print job is called).
  QString Shown_Name() const;

  TTextMemo* editor_ = nullptr;
  QLabel* status_ = nullptr;
  QString path_;
  TTextDocument opened_;  // the file as opened or last saved, for keeping its line ends
  std::string disk_bytes_;  // its bytes then, to see whether another program changed it
  bool existed_ = false;    // whether the file was there then
};
