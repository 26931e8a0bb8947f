// The soak: the game plays itself for a while, headless, in the sanitizer build. A random player touches, tilts,
// presses keys and the buttons it can see, closes or clicks ads; the ads load, fail and show at random; every
// scene is visited first, then a random one (a run half the time) every 20 to 90 s of game time, besides the
// loads the game makes itself; after 15 s away from the runs the player is taken back to one.
// Resident memory is sampled as it goes: after the first visit of every scene it may grow only by what the
// log's bounded memory in lines takes (see MemoryWatch). It reports the game
// minutes, the scene loads, the ads shown and the memory; a sanitizer report ends it with a failure.
//   featherline_soak [--minutes M] [--sample-seconds S] [--seed N]     (M wall minutes, 1 unless given)

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "app/services.hpp"
#include "backends/sqlite/sqlite_prefs.hpp"
#include "engine/ads.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/scripted_ads.hpp"
#include "engine/service.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/temp_dir.hpp"

// Freed memory waits in AddressSanitizer's quarantine (256 MB by default) before it is reused; a small one keeps
// the resident size about the game's own memory.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

namespace {

using Clock = std::chrono::steady_clock;

// Counts scene loads: every load unloads the scene before it (the first one an empty one).
class LoadCounter : public engine::Service {
 public:
  void sceneUnloaded(engine::Engine&) override { ++loads; }
  int loads = 0;
};

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double megabytes(uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

class RandomPlayer {
 public:
  RandomPlayer(engine::Engine& engine, uint64_t seed)
      : m_engine(engine),
        m_random(seed),
        m_input(engine.service<engine::Input>()),
        m_ui(engine.service<engine::ui::UiSystem>()),
        m_ads(engine.service<engine::AdService>()) {}

  // What the player does before one frame.
  void act() {
    if (m_ads.fullScreenAdShowing()) {
      // Nothing under the ad can be pressed; now and then the player closes it early or taps it.
      if (chance(1.0 / 240)) m_ads.closeShowingAd();
      if (chance(1.0 / 600)) m_ads.clickShowingAd();
      return;
    }
    m_tilt = std::clamp(m_tilt + uniform(-0.08, 0.08), -1.0, 1.0);
    m_input.setDeviceAcceleration({static_cast<float>(m_tilt), 0, 0});
    if (chance(1.0 / 30)) m_input.setTouches(std::uniform_int_distribution<int>(0, 2)(m_random));
    if (chance(1.0 / 20)) {
      m_input.movePointerTo({static_cast<float>(uniform(0, 960)), static_cast<float>(uniform(0, 960))});
    }
    for (const engine::Key key : {engine::Key::Space, engine::Key::Escape, engine::Key::T, engine::Key::Left,
                                  engine::Key::Right, engine::Key::LeftShift, engine::Key::P, engine::Key::O}) {
      if (chance(1.0 / 90)) m_input.setKey(key, chance(0.5));
    }
    if (chance(1.0 / 45)) pressSomeButton();
  }

  // The ads' outcomes change now and then: loads that fill or fail after a random delay, viewers that watch,
  // close early or see the show fail.
  void changeAdOutcomes() {
    auto* scripted = dynamic_cast<engine::ScriptedAds*>(&m_ads);
    if (!scripted) return;
    engine::ScriptedAds::LoadRule load;
    load.fillRate = std::vector<double>{0.0, 0.5, 1.0, 1.0}[std::uniform_int_distribution<int>(0, 3)(m_random)];
    load.message = "Soak: no fill";
    load.delay = uniform(0.05, 2.0);
    engine::AdService::ViewPlan view;
    using Action = engine::AdService::ViewPlan::Action;
    view.action = std::vector<Action>{Action::Watch, Action::Watch, Action::Close,
                                      Action::Fail}[std::uniform_int_distribution<int>(0, 3)(m_random)];
    view.message = "Soak: show failed";
    view.seconds = uniform(0.5, 3.0);
    scripted->setLoadRule(engine::ScriptedAds::kAnyUnit, load);
    scripted->setViewRule(engine::ScriptedAds::kAnyUnit, view);
  }

  bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
  double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
  template <class T>
  const T& pick(const std::vector<T>& items) {
    return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(m_random)];
  }

 private:
  void pressSomeButton() {
    std::vector<engine::ui::Button*> buttons;
    for (const auto& object : m_engine.objects()) {
      auto* button = object->getComponent<engine::ui::Button>();
      if (button && button->isInteractable()) buttons.push_back(button);
    }
    if (buttons.empty()) return;
    engine::ui::Button& button = *pick(buttons);
    m_ui.scriptDown(button);
    m_ui.scriptUp(button, std::uniform_int_distribution<int>(1, 20)(m_random));
  }

  engine::Engine& m_engine;
  std::mt19937_64 m_random;
  engine::Input& m_input;
  engine::ui::UiSystem& m_ui;
  engine::AdService& m_ads;
  double m_tilt = 0;
};

// Resident memory against the log's memory. During the warm-up (the first visit of every scene) the peak is
// kept, sampled every second of game time: what the heaviest scene takes. From then on, sampled as the soak
// asks, the resident size may pass that peak only by what the log's lines have grown by (bounded by its line
// limit), four times its estimate for the string objects, the allocator's rounding and headers, plus a fixed
// allowance for the allocators' caches.
class MemoryWatch {
 public:
  static constexpr double kAllowanceMB = 24;

  void warmUp(double logMB) {
    m_base = std::max(m_base, residentMegabytes());
    m_baseLog = logMB;
  }

  // Returns false when the growth is beyond the bound.
  bool sample(double logMB) {
    m_last = residentMegabytes();
    ++m_samples;
    const double growth = m_last - m_base;
    const double logGrowth = std::max(0.0, logMB - m_baseLog);
    m_worst = std::max(m_worst, growth);
    m_worstLog = std::max(m_worstLog, logGrowth);
    if (growth <= 4 * logGrowth + kAllowanceMB) return true;
    std::cerr << "soak: resident memory grew " << growth << " MB past the warm-up's peak, more than the log's lines ("
              << logGrowth << " MB) and the allowance explain\n";
    m_ok = false;
    return false;
  }
  bool ok() const { return m_ok; }
  double last() const { return m_last; }

  void report() const {
    if (m_samples == 0) {
      std::printf("soak: too short for a memory sample after the first visit of every scene\n");
      return;
    }
    std::printf(
        "soak: resident memory %.0f MB at the peak of the first visits, %.0f MB at the end; the most above it: %.1f MB "
        "(log lines: %.1f MB more; allowed: 4 x that + %.0f MB)\n",
        m_base, m_last, m_worst, m_worstLog, kAllowanceMB);
  }

 private:
  double m_base = 0, m_baseLog = 0, m_worst = 0, m_worstLog = 0, m_last = 0;
  int m_samples = 0;
  bool m_ok = true;
};

struct Settings {
  double minutes = 1;
  double sampleSeconds = 60;
  uint64_t seed = 1;
};

bool parse(int argc, char** argv, Settings& settings) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    char* end = nullptr;
    const double value = std::strtod(argv[i + 1], &end);
    if (*end != '\0' || !(value > 0) || value > 1e6) return false;
    if (option == "--minutes") {
      settings.minutes = value;
    } else if (option == "--sample-seconds") {
      settings.sampleSeconds = value;
    } else if (option == "--seed") {
      settings.seed = static_cast<uint64_t>(value);
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (!parse(argc, argv, settings)) {
    std::cerr << "usage: featherline_soak [--minutes M] [--sample-seconds S] [--seed N]\n";
    return 2;
  }
  std::printf(
      "soak: seed %llu (the same seed plays the same game: --seed, or FEATHERLINE_SOAK_SEED for ./scripts/soak)\n",
      static_cast<unsigned long long>(settings.seed));
  std::fflush(stdout);
  testing_support::TempDir data;
  engine::Engine engine(settings.seed);
  // The log goes to a file as in the game, rolling over at its limit.
  if (!engine.log().openFile(data.file("log.txt"))) std::cerr << "soak: the log stays in memory\n";
  engine::attachSqlitePrefs(engine.prefs(), data.path().string(), &engine.log());
  app::installHeadlessServices(engine, app::Options{});
  scenes::registerScenes(engine.scenes());
  LoadCounter& counter = engine.install<LoadCounter>(std::make_unique<LoadCounter>());
  RandomPlayer player(engine, settings.seed);
  const std::vector<std::string> scenes = engine.scenes().names();

  constexpr double kFrame = 1.0 / 60;
  const auto start = Clock::now();
  const auto end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.minutes * 60));
  auto nextSample = start;
  double gameSeconds = 0, nextScene = 0, nextAdChange = 0;
  size_t firstVisits = 0;
  double warmedUpAt = -1;  // game time when every scene has had its first visit
  int adsShown = 0;
  bool adShowing = false;
  std::map<std::string, int> frames;  // played in each scene
  long frameCount = 0;
  MemoryWatch memory;
  const std::vector<std::string> runs = {"thirdMode", "secondMode", "firstMode"};
  double lastInRun = 0;  // game time of the last frame played in a run

  engine.loadSceneNow(scenes.front());
  while (Clock::now() < end) {
    // A player who found the shop or a gallery rarely finds the way out among its many buttons: after 15 s
    // away from the runs it is taken back to one, so that most of the soak is spent where the game happens.
    const bool inRun = std::find(runs.begin(), runs.end(), engine.sceneName()) != runs.end();
    if (inRun || warmedUpAt < 0) lastInRun = gameSeconds;
    if (gameSeconds - lastInRun > 15) {
      engine.loadScene(player.pick(runs));
      lastInRun = gameSeconds;
    }
    if (gameSeconds >= nextScene) {
      // Every scene once in order, then random ones, half of them runs, where most of the game happens.
      const bool visiting = firstVisits < scenes.size();
      engine.loadScene(visiting ? scenes[firstVisits++] : player.chance(0.5) ? player.pick(runs) : player.pick(scenes));
      nextScene = gameSeconds + (visiting ? 8 : player.uniform(20, 90));
      if (!visiting && warmedUpAt < 0) warmedUpAt = gameSeconds;
    }
    if (gameSeconds >= nextAdChange) {
      player.changeAdOutcomes();
      nextAdChange = gameSeconds + player.uniform(5, 20);
    }
    player.act();
    engine.runFrame(kFrame);
    gameSeconds += kFrame;
    ++frames[engine.sceneName()];
    ++frameCount;
    const bool showing = engine.service<engine::AdService>().fullScreenAdShowing();
    if (showing && !adShowing) ++adsShown;
    adShowing = showing;

    const double logMB = megabytes(engine.log().memoryBytes());
    if (warmedUpAt < 0) {
      if (frameCount % 60 == 0) memory.warmUp(logMB);
    } else if (Clock::now() >= nextSample) {
      nextSample += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.sampleSeconds));
      memory.sample(logMB);
      std::cerr << "soak: " << gameSeconds / 60 << " game minutes, resident " << memory.last() << " MB, "
                << engine.objects().size() << " objects, " << engine.service<engine::AdService>().adCount()
                << " ad objects, log " << logMB << " MB in " << engine.log().lines().size() << " lines\n";
    }
  }
  engine.shutdown();

  const double wallMinutes = std::chrono::duration<double>(Clock::now() - start).count() / 60;
  std::printf("soak: %.1f wall minutes, %.1f game minutes (%ld frames), %d scene loads, %d ads shown\n", wallMinutes,
              gameSeconds / 60, frameCount, counter.loads, adsShown);
  for (const auto& [name, count] : frames)
    std::printf("soak:   %-12s %.1f game minutes\n", name.c_str(), count * kFrame / 60);
  memory.report();
  return memory.ok() ? 0 : 1;
}
