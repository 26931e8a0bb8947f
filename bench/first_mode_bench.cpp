// Ten minutes of game time of the black-and-white run, headless at 60 frames a second, with a player that
// weaves between the two lanes of orbs and never leaves the line: how many seconds of game time one wall second
// simulates, and whether the scene keeps its size (the planes passed are swept away as fast as new ones come).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "app/options.hpp"
#include "app/services.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "game/kit/LineEnd.hpp"
#include "game/run/score.hpp"
#include "game/scenes/scene_list.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

template <class T>
T* findComponent(engine::Engine& engine) {
  for (const auto& object : engine.objects()) {
    if (T* found = object->getComponent<T>()) return found;
  }
  return nullptr;
}

void BM_first_mode(benchmark::State& state) {
  for (auto _ : state) {
    engine::Engine engine(7);
    app::installHeadlessServices(engine, app::Options{});
    scenes::registerScenes(engine.scenes());
    engine.loadSceneNow("firstMode");
    auto* planes = findComponent<game::score>(engine);
    auto* end = findComponent<game::LineEnd>(engine);
    if (!planes || !end) {
      state.SkipWithError("the first mode has no runner");
      return;
    }
    engine::GameObject& runner = planes->gameObject();
    auto& input = engine.service<engine::Input>();
    const int64_t frames = 10 * 60 * 60;
    double objectsAfterMinute = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int64_t frame = 1; frame <= frames; ++frame) {
      // Two seconds on the left lane, two on the right.
      const double t = static_cast<double>(frame) * kFrame;
      const float lane = std::fmod(t, 4.0) < 2.0 ? -2.4f : 2.4f;
      const float x = runner.transform().position().x;
      input.setDeviceAcceleration({std::clamp((lane - x) * 0.8f, -1.0f, 1.0f), 0, 0});
      engine.runFrame(kFrame);
      if (frame == 60 * 60) objectsAfterMinute = static_cast<double>(engine.objects().size());
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["game_s_per_wall_s"] = 600.0 / wall;
    state.counters["objects_1min"] = objectsAfterMinute;
    state.counters["objects_10min"] = static_cast<double>(engine.objects().size());
    state.counters["planes"] = planes->planes();
    state.counters["ended"] = end->ended() ? 1 : 0;
  }
}
BENCHMARK(BM_first_mode)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
