// The shop: opening it headless (building the scene with its 84 cards, the stage's model and the first frame),
// a frame of the open shop (the page swipers, labels and the UI's layout), painting every icon once (what the
// first visit in a window spreads over its first frames), and a drawn frame of the shop at 960 x 540 in a real
// window (Xvfb and llvmpipe under ./scripts/bench; wall time counts).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/options.hpp"
#include "app/services.hpp"
#include "game/assets/cosmetic_icons.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "game/scenes/scene_list.hpp"

namespace {

std::unique_ptr<engine::Engine> headlessShopEngine() {
  auto engine = std::make_unique<engine::Engine>(1);
  app::installHeadlessServices(*engine, app::Options{});
  scenes::registerScenes(engine->scenes());
  return engine;
}

void BM_shop_open(benchmark::State& state) {
  auto engine = headlessShopEngine();
  for (auto _ : state) {
    engine->loadSceneNow("shopScene");
    engine->runFrame(1.0 / 60);
  }
  state.counters["objects"] = static_cast<double>(engine->objects().size());
}
BENCHMARK(BM_shop_open)->Unit(benchmark::kMillisecond);

void BM_shop_frame(benchmark::State& state) {
  auto engine = headlessShopEngine();
  engine->loadSceneNow("shopScene");
  for (int i = 0; i < 30; ++i) engine->runFrame(1.0 / 60);
  for (auto _ : state) engine->runFrame(1.0 / 60);
}
BENCHMARK(BM_shop_frame)->Unit(benchmark::kMicrosecond);

void BM_shop_icons(benchmark::State& state) {
  for (auto _ : state) {
    for (progress::ItemKind kind : progress::kItemKinds) {
      for (size_t i = 0; assets::isItem(kind, i); ++i) benchmark::DoNotOptimize(assets::paintCosmeticIcon(kind, i));
    }
  }
}
BENCHMARK(BM_shop_icons)->Unit(benchmark::kMillisecond);

void BM_frame_shop_draw(benchmark::State& state) {
  engine::WindowSettings settings;
  const char* display = std::getenv("DISPLAY");
  settings.offscreen = !(display && *display);
  settings.paced = false;
  std::string error;
  auto window = engine::SdlWindow::open(settings, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    engine::Engine engine(1);
    if (!app::installWindowServices(engine, app::Options{}, *window, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    scenes::registerScenes(engine.scenes());
    engine.loadSceneNow("shopScene");
    for (int i = 0; i < 60; ++i) {  // every icon of the open tab painted, glyphs baked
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
BENCHMARK(BM_frame_shop_draw)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
