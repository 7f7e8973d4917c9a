// Help pages. Topic N of the system's help is the page Help/<N>.html below
// the main folder, shown in the desktop's web browser.
#pragma once
#include <QString>
#include <vector>

// The page of a topic as an absolute path: <main_dir>/Help/<topic>.html,
// folder and file matched without regard to case. An empty main folder means
// the current folder.
QString Help_Page_Path(const QString& main_dir, int topic);

// Opens a page in the desktop's web browser. False, with nothing opened, when
// the file does not exist or no browser could be started.
bool Open_Help_Page(const QString& page_path);

// While an instance lives, pages are recorded instead of opened; each
// opening of an existing page returns `result`.
class THelpRecorder {
 public:
  THelpRecorder();
  ~THelpRecorder();
  THelpRecorder(const THelpRecorder&) = delete;
  THelpRecorder& operator=(const THelpRecorder&) = delete;

  std::vector<QString> opened;
  bool result = true;

 private:
  THelpRecorder* previous_;
};
