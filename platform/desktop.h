// Small services of the desktop: letting the window system work during a long
// loop, and the size of the screen.
#pragma once

// Handles the pending events of the windows (paints, button clicks such as a
// "Stop" button) and returns. Does nothing without an application object.
void Process_Messages();

// The primary screen's size in logical pixels; 1280 x 1024 when there is no
// screen (no application object, or a platform without screens).
int Screen_Width();
int Screen_Height();
