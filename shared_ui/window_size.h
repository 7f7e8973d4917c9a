// The size the larger windows take on a screen of a given size: the natal-type
// main windows, the return, cycle, relationship and forecast windows and the
// shell's lunar-day and eclipse windows.
#pragma once

class QWidget;

// Window size for a screen of the given size (pixels), before it is fitted
// to the screen's available area: 800 wide below 1000 pixels, 1000 up to
// 1100, 1100 above; 720 high below 600 pixels, 550 up to 767, 720 up to 863,
// 820 up to 899, 880 from 900.
struct TWindowSize {
  int width = 0;
  int height = 0;
};
TWindowSize Screen_Window_Size(int screen_width, int screen_height);

// Sizes `window` by that rule for the screen it is on, fits it to the
// screen's free area and centres it there.
void Size_By_Screen(QWidget* window);
