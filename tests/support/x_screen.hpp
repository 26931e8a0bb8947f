#pragma once
// What the X server shows: the whole screen read back with XGetImage through a connection of our own (no
// compositor, no window manager: the server's own pixels), and where a window lies on it. For the windowed
// tests that compare what the player sees with what the game says it drew. Depends on Xlib.

#include <optional>
#include <string>

#include "engine/sprite.hpp"

struct SDL_Window;

namespace testing_support {

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Waits until the X server has taken everything the window's connection sent (the last swap included).
void waitForXServer(SDL_Window* window);
// The window's drawing area on the screen, in screen pixels; nothing when it is not an X11 window.
std::optional<ScreenRect> windowOnScreen(SDL_Window* window);
// The screen of DISPLAY as RGBA, top row first; nothing with `error` set when it cannot be read.
std::optional<engine::Image> captureXScreen(std::string& error);

}  // namespace testing_support
