// Starting other programs and the text editor. Nothing waits for the started
// program and no shell is involved: the path is a program, never a command.
#pragma once
#include <QString>
#include <vector>

// Starts a program of the system by its file name, without arguments, in the
// current folder. A name ending in ".exe" that does not exist as written
// starts the built program of the same name without the extension beside it
// ("<sys>/Raziz.exe" starts "<sys>/Raziz"). Names are matched without regard
// to case and '\' separators are accepted. False when there is no such
// program or it cannot be started; the caller shows its own message.
bool Start_Program(const QString& exe_path);

// Opens a text file in the system's text editor, the program "Notepad" beside
// the running program, with the file as its one argument. False when the file
// does not exist or the editor is missing or cannot be started.
bool Open_Text_Editor(const QString& file);

// Points Open_Text_Editor at another editor program (tests); empty restores
// Notepad beside the running program.
void Set_Text_Editor_Program(const QString& path);

// The program file Start_Program would start, or empty when there is none.
QString Resolve_Program(const QString& exe_path);

struct TLaunch {
  enum class TKind { Program, Text_Editor };
  TKind kind = TKind::Program;
  QString requested;  // as the caller named it
  QString resolved;   // the file that would be started or opened (empty: none)
};

// While an instance lives, starts and editor openings are recorded instead of
// done; each returns `result`.
class TLaunchRecorder {
 public:
  TLaunchRecorder();
  ~TLaunchRecorder();
  TLaunchRecorder(const TLaunchRecorder&) = delete;
  TLaunchRecorder& operator=(const TLaunchRecorder&) = delete;

  std::vector<TLaunch> launches;
  bool result = true;

 private:
  TLaunchRecorder* previous_;
};
