// A whole run of the real landscape scene, headless, with a player that cannot lose: how many seconds of game
// time one wall second simulates, how big the scene and the process are after 10 and after 60 minutes of game
// time, and where the time goes (inside Bullet, inside components, the rest of the engine).
//
// The player is flown by a fixed pattern (steering back and forth, the fly button held one second in three)
// so that pickups, walls and barriers all take part. The physics step is held at the benchmark's length: a
// time stop changes it for its four seconds, after which it is set back.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>

#include "app/options.hpp"
#include "app/services.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "game/run/healthScript.hpp"
#include "game/run/movee.hpp"
#include "game/scenes/scene_list.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

// Peak resident memory of this process in megabytes, since the last reset.
double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

template <class T>
T* findComponent(engine::Engine& engine) {
  for (const auto& object : engine.objects()) {
    if (T* found = object->getComponent<T>()) return found;
  }
  return nullptr;
}

void BM_run(benchmark::State& state) {
  const double step = static_cast<double>(state.range(0)) / 1000.0;
  for (auto _ : state) {
    resetPeak();
    engine::Engine engine(7);
    app::installHeadlessServices(engine, app::Options{});
    scenes::registerScenes(engine.scenes());
    engine.loadSceneNow("secondMode");
    auto* health = findComponent<game::healthScript>(engine);
    auto* flight = findComponent<game::movee>(engine);
    if (!health || !flight) {
      state.SkipWithError("the run scene has no player");
      return;
    }
    health->canLoseHp = false;
    auto& input = engine.service<engine::Input>();
    engine.setProfiling(true);

    const auto start = std::chrono::steady_clock::now();
    const int64_t frames10 = 10 * 60 * 60, frames60 = 60 * 60 * 60;
    double objects10 = 0, peak10 = 0, wall10 = 0;
    // The scene's size swings with what is on the track at the moment, so the mean over the tenth and over
    // the sixtieth minute tells growth from chance.
    double sumTenth = 0, sumSixtieth = 0;
    bool flying = false;
    for (int64_t frame = 1; frame <= frames60; ++frame) {
      const double t = static_cast<double>(frame) * kFrame;
      input.setDeviceAcceleration({static_cast<float>(std::sin(t * 0.9)), 0, 0});
      const bool fly = std::fmod(t, 3.0) < 1.0;
      if (fly != flying) {
        fly ? flight->canfly() : flight->cantFly();
        flying = fly;
      }
      if (!health->timeStopped()) engine.time().setFixedDeltaTime(step);
      engine.runFrame(kFrame);
      const double live = static_cast<double>(engine.objects().size());
      if (frame > frames10 - 3600 && frame <= frames10) sumTenth += live;
      if (frame > frames60 - 3600) sumSixtieth += live;
      if (frame == frames10) {
        objects10 = static_cast<double>(engine.objects().size());
        peak10 = peakMegabytes();
        wall10 = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const engine::FrameProfile& profile = engine.profile();
    state.counters["game_s_per_wall_s"] = 3600.0 / wall;
    state.counters["game_s_per_wall_s_first10min"] = 600.0 / wall10;
    state.counters["objects_10min"] = objects10;
    state.counters["objects_60min"] = static_cast<double>(engine.objects().size());
    state.counters["objects_mean_10th_min"] = sumTenth / 3600.0;
    state.counters["objects_mean_60th_min"] = sumSixtieth / 3600.0;
    state.counters["peak_MB_10min"] = peak10;
    state.counters["peak_MB_60min"] = peakMegabytes();
    state.counters["share_bullet"] = profile.physicsSeconds / profile.frameSeconds;
    state.counters["share_components"] = profile.componentSeconds / profile.frameSeconds;
    state.counters["share_rest"] =
        1.0 - (profile.physicsSeconds + profile.componentSeconds) / profile.frameSeconds;
    state.counters["score"] = engine.prefs().getInt("Score");
  }
}
BENCHMARK(BM_run)->Arg(20)->Arg(2)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
