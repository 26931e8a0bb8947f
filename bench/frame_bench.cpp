// The cost of a drawn frame at 960 x 540 in a real window (Xvfb and Mesa's llvmpipe under ./scripts/bench):
// a crowd of 400 lit objects, 200 particles and 150 text labels (`/ours`: the engine's frame, the 3D scene,
// the overlays and the swap), against a bare clear-and-swap of the same window (`/bare`). Wall time counts:
// llvmpipe draws on threads of its own.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/options.hpp"
#include "app/services.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "platform/engine.hpp"
#include "scenes/render_crowd.hpp"

namespace {

std::unique_ptr<engine::SdlWindow> openWindow(benchmark::State& state) {
  engine::WindowSettings settings;
  const char* display = std::getenv("DISPLAY");
  settings.offscreen = !(display && *display);
  settings.paced = false;  // measure the work, not the display's rate
  std::string error;
  auto window = engine::SdlWindow::open(settings, error);
  if (!window) state.SkipWithError(error.c_str());
  return window;
}

void BM_frame_draw_ours(benchmark::State& state) {
  auto window = openWindow(state);
  if (!window) return;
  {
    engine::Engine engine(1);
    std::string error;
    if (!app::installWindowServices(engine, app::Options{}, *window, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    engine.scenes().add("crowd", [](engine::Engine& e) { scenes::buildRenderCrowd(e, scenes::CrowdSize{}); });
    engine.loadSceneNow("crowd");
    for (int i = 0; i < 60; ++i) {  // particles up to their count, glyphs baked
      engine.runFrame(1.0 / 60);
      window->present(engine);
    }
    for (auto _ : state) {
      engine.runFrame(1.0 / 60);
      window->present(engine);
    }
    engine.shutdown();
  }
}
BENCHMARK(BM_frame_draw_ours)->Name("BM_frame_draw/ours")->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_frame_draw_bare(benchmark::State& state) {
  auto window = openWindow(state);
  if (!window) return;
  for (auto _ : state) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window->pixelWidth(), window->pixelHeight());
    glClearColor(0.2f, 0.3f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window->handle());
  }
}
BENCHMARK(BM_frame_draw_bare)->Name("BM_frame_draw/bare")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
