// How every program of the system starts: the application (its name, Qt's
// own texts in Russian, the core's notices as message boxes) and the session
// of its main window (the shell's folders from the registry, the ephemeris
// files of the system folder, the glyph font, the current person of
// Client.dat). A chart program's main.cpp is one call:
//
//   int main(int argc, char** argv) { return Run_Chart_Program<TZ_NatalForm>(argc, argv, "Raziz"); }
#pragma once
#include <QApplication>
#include <QString>
#include <utility>

#include "mainvar7.h"
#include "person_line.h"

// Main_Dir and Sys_Dir from the shell's registry values rMainDir and rSysDir
// (with a trailing separator) where they exist and are not empty; otherwise
// they stay as they are.
void Read_Shell_Folder_Paths(TMainvar7& v);

// Everything the shell leaves in the registry for the other programs:
// Main_Dir and Sys_Dir as above, by default the current folder and its
// System folder (a program started by hand in the main folder); the current
// archive (rNameArchiv, rFullNameArchiv), the editor (rEditor, boolEditor)
// where they exist; Edit_File, the editor's file in the system folder.
void Read_Shell_Folders(TMainvar7& v);

// What a program does with Client.dat, the current person, at its start.
enum class TClientFile {
  Read,   // a chart program: the person into Person_1
  Empty,  // the shell: no person is chosen yet, the file is emptied
  Keep,   // a program that chooses its persons itself: untouched
};

// The session of a program's main window, at its first activation: the
// shell's folders (Read_Shell_Folders), the ephemeris path in the system
// folder, the glyph font, then Client.dat as `client` says. True when the
// person was read (Read), the file emptied (Empty) or left alone (Keep);
// otherwise the notifier or a message box has said why. `summer` says whether
// the person's summer hour is added to the local time (a few programs read
// the person without it).
bool Start_Program_Session(TMainvar7& v, TClientFile client = TClientFile::Read,
                           TSummerHour summer = TSummerHour::Added);

// The core's notices shown as message boxes of their kind, each text once
// in one user action: until the program goes back to its event loop, a
// text already shown is not shown again.
void Install_Message_Box_Notifier();

// Qt's own Russian texts (the standard buttons read "Да", "Нет", "Отмена"),
// qtbase_ru.qm of Qt's translations folder. False when that file is missing
// or does not load; the buttons then keep their English texts. Loading twice
// changes nothing.
bool Install_Qt_Translations();

// The application's set-up in every program: its name, Qt's Russian texts,
// the font names the windows and pages ask for mapped to installed fonts
// (Install_Font_Substitutes), the notices as message boxes.
void Start_Application(const QString& name);

// A chart program: the application, its main window made with `args` and
// shown, and the event loop.
template <class TWindow, class... TArgs>
int Run_Chart_Program(int argc, char** argv, const char* name, TArgs&&... args) {
  QApplication app(argc, argv);
  Start_Application(QString::fromUtf8(name));
  TWindow window(std::forward<TArgs>(args)...);
  window.show();
  return app.exec();
}
