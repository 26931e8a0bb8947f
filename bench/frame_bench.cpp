// The cost of a drawn frame in a real window (Xvfb and Mesa's llvmpipe under ./scripts/bench), against a bare
// clear-and-swap of the same window (`/bare`). Wall time counts: llvmpipe draws on threads of its own.
//   BM_frame_draw: a crowd of 400 lit objects, 200 particles and 150 text labels at 960 x 540 (`/ours`: the
//     engine's frame, the 3D scene, the overlays and the swap).
//   BM_frame_run_draw: the real run, landscape at 960 x 540 ("secondMode") and portrait at 540 x 960
//     ("thirdMode"), with a player that cannot lose, flown by a fixed pattern; `share_draw` is the part of the
//     engine's frame spent handing the picture to GL (the rest of the wall time is llvmpipe and the swap).
//     With FEATHERLINE_BENCH_PICTURES=DIR each writes frames 30, 60, 90 and 120 of its warm-up to
//     DIR/SCENE-FRAME.png: the same frames on every run, so that a change that makes drawing cheaper can show
//     that it looks the same.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <cmath>

#include "app/options.hpp"
#include "app/services.hpp"
#include "backends/png/png_file.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/render.hpp"
#include "game/run/healthScript.hpp"
#include "game/run/movee.hpp"
#include "game/scenes/render_crowd.hpp"
#include "game/scenes/scene_list.hpp"

namespace {

std::unique_ptr<engine::SdlWindow> openWindow(benchmark::State& state,
                                             engine::Orientation orientation = engine::Orientation::LandscapeLeft) {
  engine::WindowSettings settings;
  settings.orientation = orientation;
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

void clearAndSwap(benchmark::State& state, engine::Orientation orientation) {
  auto window = openWindow(state, orientation);
  if (!window) return;
  SDL_ShowWindow(window->handle());  // as present() does with the first frame: a hidden window costs no copy
  for (auto _ : state) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window->pixelWidth(), window->pixelHeight());
    glClearColor(0.2f, 0.3f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window->handle());
  }
}
void BM_frame_draw_bare(benchmark::State& state) { clearAndSwap(state, engine::Orientation::LandscapeLeft); }
BENCHMARK(BM_frame_draw_bare)->Name("BM_frame_draw/bare")->UseRealTime()->Unit(benchmark::kMillisecond);

// CPU time of every thread of this process (llvmpipe rasterises on threads of its own), in seconds.
double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

template <class T>
T* findComponent(engine::Engine& engine) {
  for (const auto& object : engine.objects()) {
    if (T* found = object->getComponent<T>()) return found;
  }
  return nullptr;
}

void writePicture(engine::Engine& engine, const char* scene, int frame) {
  const char* folder = std::getenv("FEATHERLINE_BENCH_PICTURES");
  if (!folder || !*folder) return;
  std::string error;
  const std::optional<engine::Image> picture = engine.service<engine::Renderer>().lastFrame();
  const std::string path = std::string(folder) + "/" + scene + "-" + std::to_string(frame) + ".png";
  if (!picture || !engine::writePng(path, *picture, error)) {
    std::fprintf(stderr, "no picture %s: %s\n", path.c_str(), picture ? error.c_str() : "nothing drawn");
  }
}

// The real run in a window, as a player sees it: every frame runs, draws and is shown.
void runDraw(benchmark::State& state, const char* scene) {
  auto window = openWindow(state);
  if (!window) return;
  {
    engine::Engine engine(7);
    std::string error;
    if (!app::installWindowServices(engine, app::Options{}, *window, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    scenes::registerScenes(engine.scenes());
    engine.loadSceneNow(scene);
    auto* health = findComponent<game::healthScript>(engine);
    auto* flight = findComponent<game::movee>(engine);
    if (!health || !flight) {
      state.SkipWithError("the run scene has no player");
      return;
    }
    health->canLoseHp = false;
    auto& input = engine.service<engine::Input>();
    int64_t frame = 0;
    bool flying = false;
    auto play = [&] {
      const double t = static_cast<double>(++frame) / 60.0;
      input.setDeviceAcceleration({static_cast<float>(std::sin(t * 0.9)), 0, 0});
      const bool fly = std::fmod(t, 3.0) < 1.0;
      if (fly != flying) {
        fly ? flight->canfly() : flight->cantFly();
        flying = fly;
      }
      window->present(engine);
      engine.runFrame(1.0 / 60);
    };
    for (int i = 1; i <= 120; ++i) {  // the scene turns the window, the track fills, glyphs are baked
      play();
      if (i % 30 == 0) writePicture(engine, scene, i);
    }
    engine.setProfiling(true);
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) play();
    state.counters["process_cpu_ms"] = 1000.0 * (processCpuSeconds() - cpuBefore) / static_cast<double>(state.iterations());
    const engine::FrameProfile& profile = engine.profile();
    state.counters["share_draw"] = profile.drawSeconds / profile.frameSeconds;
    state.counters["engine_ms"] = 1000.0 * profile.frameSeconds / static_cast<double>(profile.frames);
    state.counters["objects"] = static_cast<double>(engine.objects().size());
    state.counters["width"] = window->pixelWidth();
    state.counters["height"] = window->pixelHeight();
    engine.shutdown();
  }
}

void BM_frame_run_draw_landscape(benchmark::State& state) { runDraw(state, "secondMode"); }
BENCHMARK(BM_frame_run_draw_landscape)->Name("BM_frame_run_draw/landscape/ours")->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_frame_run_draw_landscape_bare(benchmark::State& state) {
  clearAndSwap(state, engine::Orientation::LandscapeLeft);
}
BENCHMARK(BM_frame_run_draw_landscape_bare)->Name("BM_frame_run_draw/landscape/bare")->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_frame_run_draw_portrait(benchmark::State& state) { runDraw(state, "thirdMode"); }
BENCHMARK(BM_frame_run_draw_portrait)->Name("BM_frame_run_draw/portrait/ours")->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_frame_run_draw_portrait_bare(benchmark::State& state) { clearAndSwap(state, engine::Orientation::Portrait); }
BENCHMARK(BM_frame_run_draw_portrait_bare)->Name("BM_frame_run_draw/portrait/bare")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
