/*
 * Reads window geometry and screen pixels from the X server. The window helpers use SDL's own X
 * connection, while the capture opens a second one, and the server does not order requests between
 * the two. A test therefore calls waitForXServer after drawing and before captureXScreen.
 */
#include "support/x_screen.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace testing_support {

namespace {

bool x11Info(SDL_Window* window, SDL_SysWMinfo& info) {
  // SDL checks this version before filling the struct, so it must be set first.
  SDL_VERSION(&info.version);
  return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11;
}

// A channel of a pixel, scaled to 8 bits whatever the visual's mask.
uint8_t channel(unsigned long pixel, unsigned long mask) {
  // A zero mask has no lowest set bit, so the loop below would never find one.
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  // The shifted mask is the channel's largest value. For mask 0xF800 the shift is 11 and top is
  // 31, so a channel value of 16 becomes 16 * 255 / 31 = 131.
  const unsigned long top = mask >> shift;
  return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / top);
}

}  // namespace

void waitForXServer(SDL_Window* window) {
  SDL_SysWMinfo info;
  // False keeps queued events for SDL to read.
  if (x11Info(window, info)) XSync(info.info.x11.display, False);
}

std::optional<ScreenRect> windowOnScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!x11Info(window, info)) return std::nullopt;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return std::nullopt;
  int x = 0, y = 0;
  ::Window child = 0;
  // Window attributes give a position relative to the parent, so the window's own origin is
  // translated to root coordinates instead.
  XTranslateCoordinates(display, info.info.x11.window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  return ScreenRect{x, y, attributes.width, attributes.height};
}

std::optional<engine::Image> captureXScreen(std::string& error) {
  std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) {
    error = "cannot open the X display";
    return std::nullopt;
  }
  const ::Window root = DefaultRootWindow(display.get());
  XWindowAttributes attributes;
  XGetWindowAttributes(display.get(), root, &attributes);
  XImage* shot = XGetImage(display.get(), root, 0, 0, static_cast<unsigned>(attributes.width),
                           static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!shot) {
    error = "XGetImage of the screen failed";
    return std::nullopt;
  }
  engine::Image image;
  image.width = attributes.width;
  image.height = attributes.height;
  image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const unsigned long pixel = XGetPixel(shot, x, y);
      // Rows are packed without padding, four bytes a pixel: at width 100, x 2, y 1 starts at byte
      // 408.
      uint8_t* out = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
      out[0] = channel(pixel, shot->red_mask);
      out[1] = channel(pixel, shot->green_mask);
      out[2] = channel(pixel, shot->blue_mask);
      // Alpha is set opaque, as the colour masks describe no alpha.
      out[3] = 255;
    }
  }
  XDestroyImage(shot);
  return image;
}

}  // namespace testing_support
