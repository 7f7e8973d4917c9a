// The size the larger windows take on a screen of a given size: the natal-type
// main windows and the shell's lunar-day and eclipse windows.
#pragma once

// Window size for a screen of the given size (pixels), before it is fitted
// to the screen's available area.
struct TWindowSize {
  int width = 0;
  int height = 0;
};
TWindowSize Screen_Window_Size(int screen_width, int screen_height);
