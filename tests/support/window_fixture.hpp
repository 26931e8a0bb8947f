#pragma once
// A real window for the windowed tests: on the X server of DISPLAY (./scripts/test runs the suite under
// Xvfb) or, without one, through SDL's offscreen driver, which gives the same pixels. The engine gets the
// window's services and the game's scenes; frames run at a fixed length and are drawn.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/options.hpp"
#include "app/services.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "engine/engine.hpp"
#include "engine/render.hpp"
#include "game/scenes/scene_list.hpp"

namespace testing_support {

struct WindowedEngine {
  std::unique_ptr<engine::SdlWindow> window;  // declared first: it outlives the engine and its GL objects
  std::unique_ptr<engine::Engine> engine;

  // Opens the window and installs the services; the test fails (and the pointers stay null) otherwise. A
  // window asked for fewer than 24 depth bits is drawn through the renderer's own target.
  static WindowedEngine open(uint64_t seed = 1, int depthBits = 24) {
    WindowedEngine w;
    engine::WindowSettings settings;
    settings.depthBits = depthBits;
    const char* display = std::getenv("DISPLAY");
    settings.offscreen = !(display && *display);
    settings.paced = false;
    std::string error;
    w.window = engine::SdlWindow::open(settings, error);
    EXPECT_TRUE(w.window) << error;
    if (!w.window) return w;
    w.engine = std::make_unique<engine::Engine>(seed);
    const bool ok = app::installWindowServices(*w.engine, app::Options{}, *w.window, error);
    EXPECT_TRUE(ok) << error;
    if (!ok) w.engine.reset();
    if (w.engine) scenes::registerScenes(w.engine->scenes());
    return w;
  }

  explicit operator bool() const { return window && engine; }
  engine::Renderer& renderer() { return engine->service<engine::Renderer>(); }

  // Runs and draws `frames` frames of 1/60 s, as the main loop does: each frame is shown just before the next
  // one runs, so the last one drawn is still waiting and renderer().lastFrame() reads its pixels.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      window->present(*engine);
      engine->runFrame(1.0 / 60.0);
    }
  }
  // Shows the frame drawn last (after that its picture can no longer be read back).
  void show() { window->present(*engine); }

  ~WindowedEngine() {
    if (engine) engine->shutdown();
    engine.reset();
  }
  WindowedEngine() = default;
  WindowedEngine(WindowedEngine&&) = default;
  WindowedEngine& operator=(WindowedEngine&&) = default;
};

}  // namespace testing_support
