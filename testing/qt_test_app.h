// The application object a GUI test needs, created once on first use on the
// offscreen platform (unless the environment names another), with the font
// names mapped as in the programs (Install_Font_Substitutes).
//
// With it comes a watchdog for modal windows: a test that scripts a dialog
// closes it within moments (a zero-delay timer that clicks a button); a
// modal window still open after the grace time is one the test did not
// expect or forgot (an assertion inside the script returned early). The
// watchdog closes it and fails the running test, so such a test ends in
// seconds instead of waiting for its whole timeout.
#pragma once
#include <QApplication>
#include <QStringList>

QApplication& Test_App();

// How long a modal window may stay open before the watchdog closes it.
// Returns the previous value (milliseconds).
int Set_Modal_Grace_Ms(int ms);

// Titles (class name and caption) of the modal windows the watchdog has
// closed since the program started.
const QStringList& Closed_Modal_Windows();
