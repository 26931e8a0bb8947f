#pragma once
// Where a window goes when its shape changes: its drawing area at the size asked for, scaled down (keeping
// its proportions) until it fits with its frame inside the display's usable area, and centred there. Plain
// arithmetic in SDL window coordinates, so it can be checked without a display.

namespace engine {

struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The window manager's decorations around the drawing area (zero without a window manager).
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The drawing area's place and size on a display whose usable area (without panels and docks) is `usable`.
WindowRect placeWindow(const WindowRect& usable, const WindowFrame& frame, int width, int height);

}  // namespace engine
