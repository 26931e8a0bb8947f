// Window host on SDL2 2.26 with an OpenGL 3.3 core context (functions through libepoxy). Under X11 the
// window manager may refuse a size or a place; width()/height() always report what the window really is.
// Mesa under Xvfb gives a surface without depth when none is asked for, so the depth is asked explicitly and
// what the context really got is read back (surface()).

#include "backends/sdl/sdl_window.hpp"

#include <SDL.h>

#include <algorithm>

#include "backends/gl/gl_api.hpp"
#include "backends/sdl/sdl_event_listener.hpp"
#include "backends/sdl/window_placement.hpp"
#include "engine/render.hpp"
#ifdef __EMSCRIPTEN__
#include "backends/web/web_page.hpp"
#endif

namespace engine {

int orientationWidth(Orientation orientation) {
  return orientation == Orientation::Portrait ? Screen::kShortSide : Screen::kLongSide;
}

int orientationHeight(Orientation orientation) {
  return orientation == Orientation::Portrait ? Screen::kLongSide : Screen::kShortSide;
}

namespace {

int glAttribute(SDL_GLattr attribute) {
  int value = 0;
  if (SDL_GL_GetAttribute(attribute, &value) != 0) value = 0;
  return value;
}

std::string glString(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "unknown";
}

}  // namespace

std::string GlSurface::describe() const {
  return "OpenGL " + version + " on " + renderer + "; depth " + std::to_string(depthBitsAsked) + " bits asked, " +
         std::to_string(depthBits) + " given; stencil " + std::to_string(stencilBits);
}

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowSettings& settings, std::string& error) {
  if (settings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL video (") + SDL_GetError() +
            "); run with --headless, or without DISPLAY to draw offscreen";
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string driverName = driver ? driver : "";
  if (!settings.offscreen && (driverName == "offscreen" || driverName == "dummy")) {
    // SDL falls back to drawing nowhere when the display it was given cannot be reached.
    error = "cannot reach the display (DISPLAY or WAYLAND_DISPLAY is set but no window can open there); fix it, "
            "unset both to draw offscreen, or run with --headless";
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow());
  window->m_orientation = settings.orientation;
  window->m_offscreen = settings.offscreen;
  window->m_paced = settings.paced && !settings.offscreen;
#ifdef __EMSCRIPTEN__
  // The browser calls each frame at the display's rate; sleeping would only block its event loop.
  window->m_paced = false;
#endif

#ifdef __EMSCRIPTEN__
  // WebGL 2, opaque: the page must not show through where blending left alpha below 1.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The renderer draws straight into the window and needs its depth buffer; it uses no stencil.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, std::max(settings.depthBits, 0));
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  // Hidden until its first frame is ready: the player never sees an empty window, nor one that changes its shape
  // when the first scene turns the screen.
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  // The offscreen driver sizes its drawing surface once, when the window is made, and never again: made square
  // on the long side, it holds the frame of either orientation (place() below gives the window its real size).
  const int madeWidth = settings.offscreen ? Screen::kLongSide : orientationWidth(settings.orientation);
  const int madeHeight = settings.offscreen ? Screen::kLongSide : orientationHeight(settings.orientation);
  window->m_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      madeWidth, madeHeight, flags);
  if (!window->m_window) {
    error = std::string("cannot open a window (") + SDL_GetError() + "); run with --headless to play without one";
    return nullptr;
  }
  window->m_context = SDL_GL_CreateContext(window->m_window);
  if (!window->m_context) {
    error = std::string("cannot create an OpenGL 3.3 core context (") + SDL_GetError() +
            "); install the Debian package libgl1-mesa-dri, or run with --headless";
    return nullptr;
  }
  SDL_GL_MakeCurrent(window->m_window, window->m_context);
#ifndef __EMSCRIPTEN__
  if (epoxy_gl_version() < 33) {
    error = "the OpenGL driver offers version " + std::to_string(epoxy_gl_version() / 10) + "." +
            std::to_string(epoxy_gl_version() % 10) + ", 3.3 is needed; install libgl1-mesa-dri or run with --headless";
    return nullptr;
  }
#endif
  window->m_surface.depthBitsAsked = std::max(settings.depthBits, 0);
  window->m_surface.depthBits = glAttribute(SDL_GL_DEPTH_SIZE);
  window->m_surface.stencilBits = glAttribute(SDL_GL_STENCIL_SIZE);
  window->m_surface.version = glString(GL_VERSION);
  window->m_surface.renderer = glString(GL_RENDERER);
  while (glGetError() != GL_NO_ERROR) {
    // SDL's queries of a surface without depth leave an error behind; the renderer starts with none.
  }
  // A display smaller than the window asked for gets it scaled down from the start.
  window->place(orientationWidth(settings.orientation), orientationHeight(settings.orientation));
#ifndef __EMSCRIPTEN__
  if (window->m_paced) window->m_vsync = SDL_GL_SetSwapInterval(1) == 0;
  if (!window->m_paced) SDL_GL_SetSwapInterval(0);
#endif
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate >= 30) {
    window->m_displayFrameTime = 1.0 / mode.refresh_rate;
  }
  return window;
}

SdlWindow::~SdlWindow() {
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  // SDL video stays initialised until the process ends: quitting it unloads Mesa's driver, whose one-time
  // allocations then read as leaks to the sanitizers, and a later window would load it all again.
}

void SdlWindow::addListener(SdlEventListener& listener) {
  if (std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end()) {
    m_listeners.push_back(&listener);
  }
}

void SdlWindow::removeListener(SdlEventListener& listener) {
  m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), &listener), m_listeners.end());
}

void SdlWindow::handleEvent(const SDL_Event& event) {
  // A listener may remove itself (or another) while handling the event; walk a copy.
  const std::vector<SdlEventListener*> listeners = m_listeners;
  for (SdlEventListener* listener : listeners) listener->handleSdlEvent(event);
  switch (event.type) {
    case SDL_QUIT:
      m_quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      m_hidden = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      m_hidden = false;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: m_minimised = true; break;
        case SDL_WINDOWEVENT_HIDDEN: m_hidden = true; break;
        case SDL_WINDOWEVENT_SHOWN: m_hidden = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          m_minimised = false;
          m_hidden = false;
          break;
        default: break;
      }
      break;
    default:
      break;
  }
}

bool SdlWindow::pumpEvents(Engine&) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event);
  return !m_quit && !(m_stop && *m_stop);
}

void SdlWindow::waitForEvents() {
  // Wakes up now and then so that a stop request made by a signal is noticed while minimised.
  SDL_WaitEventTimeout(nullptr, 250);
}

double SdlWindow::now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindow::present(Engine&) {
  // The engine drew at the end of its frame; what was drawn is shown once (a frame in which nothing was
  // drawn, or one already on screen, is not swapped again: the back buffer would hold stale pixels).
  if (m_renderer && !m_renderer->frameWaiting()) return;
  if (!m_shown) {
    SDL_ShowWindow(m_window);
    m_shown = true;
  }
  SDL_GL_SwapWindow(m_window);
  if (m_renderer) m_renderer->frameShown();
  pace();
}

void SdlWindow::pace() {
  if (!m_paced) return;
  // With working vsync the swap has waited already and this sleeps not at all; without it (Xvfb, some
  // drivers) it keeps the game from spinning a core at thousands of frames per second.
  const double target = m_displayFrameTime - 0.0005;
  const double elapsed = now() - m_lastPresent;
  if (m_lastPresent >= 0 && elapsed < target) {
    SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
  }
  m_lastPresent = now();
}

int SdlWindow::width() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(m_window, &w, &h);
  return std::max(w, 1);
}

int SdlWindow::height() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(m_window, &w, &h);
  return std::max(h, 1);
}

int SdlWindow::pixelWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(m_window, &w, &h);
  return std::max(w, 1);
}

int SdlWindow::pixelHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(m_window, &w, &h);
  return std::max(h, 1);
}

void SdlWindow::setOrientation(Orientation orientation) {
  if (orientation == m_orientation) return;
  m_orientation = orientation;
  if (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(m_window);
  place(orientationWidth(orientation), orientationHeight(orientation));
}

void SdlWindow::place(int width, int height) {
#ifdef __EMSCRIPTEN__
  // The page sizes the canvas (CSS size times the device's pixel ratio) and SDL follows it.
  (void)width;
  (void)height;
  web::showOrientation(m_orientation);
  return;
#endif
  // The offscreen driver's made-up display has no size that matters: the frames keep their logical size.
  if (m_offscreen) {
    SDL_SetWindowSize(m_window, width, height);
    return;
  }
  const int display = std::max(SDL_GetWindowDisplayIndex(m_window), 0);
  SDL_Rect usable{0, 0, width, height};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
    SDL_SetWindowSize(m_window, width, height);
    return;
  }
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(m_window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) frame = {};
  const WindowRect placed = placeWindow({usable.x, usable.y, usable.w, usable.h}, frame, width, height);
  SDL_SetWindowSize(m_window, placed.width, placed.height);
  SDL_SetWindowPosition(m_window, placed.x, placed.y);
}

}  // namespace engine
