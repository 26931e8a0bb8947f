#pragma once
// The window host on SDL2 (X11, Wayland, or SDL's "offscreen" driver through EGL when there is no display):
// one resizable, high-DPI aware window with an OpenGL 3.3 core context and a depth buffer, vsync where the
// driver offers it (otherwise frames are paced to the display's rate by sleeping). It polls SDL events and
// hands each one to its listeners, reports suspension while the window is minimised or hidden, and shows the
// frame that the renderer drew at the end of the engine's frame. A change of orientation reshapes the window,
// centred on its display and scaled down to fit the display's usable area. Depends on SDL2 and libepoxy; one
// window per process.

#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "engine/host.hpp"
#include "engine/screen.hpp"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;
class SdlEventListener;

struct WindowSettings {
  std::string title = "Featherline";
  Orientation orientation = Orientation::LandscapeLeft;
  // SDL's offscreen driver: no display needed, the same pixels as a real window.
  bool offscreen = false;
  // Real time frames are paced to the display (vsync or sleeping); unpaced frames run as fast as they draw.
  bool paced = true;
  // Depth bits asked of the window's surface. A surface given fewer than kDepthBits is drawn through an
  // offscreen target of the renderer's own (tests ask for 0 to play that case).
  int depthBits = 24;
};

// What the window's OpenGL surface really is, read back after the context was made.
struct GlSurface {
  static constexpr int kDepthBits = 24;  // what the renderer needs to draw straight into the window
  int depthBitsAsked = 0;
  int depthBits = 0;
  int stencilBits = 0;
  std::string version;   // GL_VERSION
  std::string renderer;  // GL_RENDERER
  bool hasDepth() const { return depthBits >= kDepthBits; }
  // One line for the log: "OpenGL 4.5 (Core Profile) Mesa 22.3.6 on llvmpipe ...; depth 24 bits asked, 24 given".
  std::string describe() const;
};

// The logical size of an orientation (540 x 960 or 960 x 540).
int orientationWidth(Orientation orientation);
int orientationHeight(Orientation orientation);

class SdlWindow final : public Host {
 public:
  // The window, or null with `error` set to one line saying what failed and what to do.
  static std::unique_ptr<SdlWindow> open(const WindowSettings& settings, std::string& error);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Listeners get every event in the order they were added; each must outlive its registration.
  void addListener(SdlEventListener& listener);
  void removeListener(SdlEventListener& listener);
  // The loop ends once `*stop` becomes non-zero (a signal handler sets it), as after a window close.
  void setStopFlag(const volatile std::sig_atomic_t* stop) { m_stop = stop; }
  // Whose frames present() shows; without one, every present swaps.
  void setRenderer(Renderer* renderer) { m_renderer = renderer; }
  const GlSurface& surface() const { return m_surface; }

  // Host.
  bool pumpEvents(Engine& engine) override;
  bool suspended() const override { return m_minimised || m_hidden; }
  void waitForEvents() override;
  double now() override;
  // Shows the frame the renderer drew last, unless it is on screen already, then paces. The window itself
  // appears with its first frame.
  void present(Engine& engine) override;

  // Size in SDL window coordinates (points), as mouse events report them.
  int width() const;
  int height() const;
  // Size of the drawing surface in pixels (larger than the window on a high-DPI display).
  int pixelWidth() const;
  int pixelHeight() const;
  Orientation orientation() const { return m_orientation; }
  // On a change, reshapes the window to the orientation's logical size (scaled down to fit its display's usable
  // area) and centres it there. Setting the orientation it has already leaves the window where the player put
  // it, at the size the player gave it.
  void setOrientation(Orientation orientation);
  bool offscreen() const { return m_offscreen; }
  SDL_Window* handle() const { return m_window; }

  // Handles one event as pumpEvents does (tests feed events through it).
  void handleEvent(const SDL_Event& event);
  bool quitRequested() const { return m_quit; }

 private:
  SdlWindow() = default;
  void place(int width, int height);
  void pace();

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
  Renderer* m_renderer = nullptr;
  GlSurface m_surface;
  std::vector<SdlEventListener*> m_listeners;
  const volatile std::sig_atomic_t* m_stop = nullptr;
  Orientation m_orientation = Orientation::LandscapeLeft;
  bool m_offscreen = false;
  bool m_paced = true;
  bool m_vsync = false;
  bool m_minimised = false;
  bool m_hidden = false;
  bool m_shown = false;  // mapped on the screen (the window opens hidden and shows with its first frame)
  bool m_quit = false;
  double m_displayFrameTime = 1.0 / 60.0;
  double m_lastPresent = -1.0;
};

// The Screen service of a windowed run: the window's size and orientation.
class SdlScreen final : public Screen {
 public:
  explicit SdlScreen(SdlWindow& window) : m_window(window) {}
  int width() const override { return m_window.width(); }
  int height() const override { return m_window.height(); }
  Orientation orientation() const override { return m_window.orientation(); }
  void setOrientation(Orientation orientation) override { m_window.setOrientation(orientation); }

 private:
  SdlWindow& m_window;
};

}  // namespace engine
