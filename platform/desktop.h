// Small services of the desktop: letting the window system work during a long
// loop, the size of the screen, and the width a title bar needs.
#pragma once

class QString;

// Handles the pending events of the windows (paints, button clicks such as a
// "Stop" button) and returns. Does nothing without an application object.
void Process_Messages();

// The primary screen's size in logical pixels; 1280 x 1024 when there is no
// screen (no application object, or a platform without screens).
int Screen_Width();
int Screen_Height();

// The width a window needs so that its title bar shows the whole of `title`:
// the title in the bold application font (as wide as the window system's
// title font) and room for the frame's icon and buttons.
int Title_Bar_Width(const QString& title);
