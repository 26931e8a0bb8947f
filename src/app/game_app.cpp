#include "app/game_app.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

#include "app/bot_host.hpp"
#include "app/demo.hpp"
#include "app/headless_host.hpp"
#include "app/main_loop.hpp"
#include "app/options.hpp"
#include "app/replay_player.hpp"
#include "app/replay_recorder.hpp"
#include "app/replay_state.hpp"
#include "app/screenshot.hpp"
#include "app/script.hpp"
#include "app/script_driver.hpp"
#include "app/services.hpp"
#include "app/startup_profile.hpp"
#include "backends/adsim/ad_plan.hpp"
#include "backends/sdl/sdl_window.hpp"
#include "backends/sqlite/sqlite_prefs.hpp"
#include "engine/engine.hpp"
#include "engine/private_files.hpp"
#include "engine/render.hpp"
#include "game/scenes/scene_list.hpp"

namespace app {

namespace {

std::string defaultDataDir() {
  char* path = SDL_GetPrefPath("", "featherline");
  if (!path) return (std::filesystem::temp_directory_path() / "featherline").string();
  std::string result(path);
  SDL_free(path);
  return result;
}

uint64_t clockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

bool hasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Prints how the bot's run went and writes its report; false when the report cannot be written.
bool reportBotRun(const BotHost& bot, const Options& options, uint64_t seed, std::ostream& out, std::ostream& err) {
  const std::string policy(botPolicyName(bot.policy()));
  out << bot.recorder().summaryLine(policy) << std::endl;
  if (options.botReport.empty()) return true;
  std::ofstream file(options.botReport, std::ios::trunc);
  if (file) bot.recorder().writeJson(file, policy, seed, options.fps);
  if (file.flush()) return true;
  err << "featherline: cannot write the bot's report \"" << options.botReport << "\"\n";
  return false;
}

// The window host, which writes the start-up profile to the log once the first frame is on screen.
class FirstFrameLog final : public engine::Host {
 public:
  FirstFrameLog(engine::Host& host, StartupProfile& profile) : m_host(host), m_profile(profile) {}
  bool pumpEvents(engine::Engine& engine) override { return m_host.pumpEvents(engine); }
  bool suspended() const override { return m_host.suspended(); }
  void waitForEvents() override { m_host.waitForEvents(); }
  double now() override { return m_host.now(); }
  void present(engine::Engine& engine) override {
    const bool first = !m_logged && engine.time().frameCount() > 0;
    if (first) m_profile.mark("first frame");
    m_host.present(engine);
    if (!first) return;
    m_profile.mark("swap");
    engine.debugLog(m_profile.line());
    m_logged = true;
  }

 private:
  engine::Host& m_host;
  StartupProfile& m_profile;
  bool m_logged = false;
};

// The recording of --replay, whose seed, scene, frame rate and ads become the run's; nothing, with the reason
// on `err`, when it cannot be played.
std::optional<Replay> loadReplayInto(Options& options, std::ostream& err) {
  std::string error;
  std::optional<Replay> replay = loadReplay(options.replay, error);
  if (replay && !engine::parseAdPlan(replay->start.ads, error)) {
    error = "the replay \"" + options.replay + "\" holds an ad plan this game does not take: " + error;
    replay.reset();
  }
  if (!replay) {
    err << "featherline: " << error << "\n";
    return std::nullopt;
  }
  options.seed = replay->start.seed;
  options.scene = replay->start.scene;
  options.fps = replay->start.fps;
  options.ads = replay->start.ads;
  return replay;
}

// Says how a replay went: false when it ended otherwise than its recording did.
bool reportReplay(ReplayPlayer& player, std::ostream& out, std::ostream& err) {
  if (!player.finished()) {
    out << "replay: stopped after " << player.framesPlayed() << " of " << player.framesRecorded() << " frames"
        << std::endl;
    return true;
  }
  const std::string difference = player.difference();
  if (difference.empty()) {
    out << "replay: " << player.framesPlayed() << " frames played back as recorded" << std::endl;
    return true;
  }
  err << "featherline: the replay ended otherwise than its recording (" << difference
      << "); it was recorded by another build of the game, or by a script with commands other than input\n";
  return false;
}

}  // namespace

int runGame(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
            const volatile std::sig_atomic_t* stop) {
  StartupProfile startup;
  int status = 0;
  std::optional<Options> options = parseOptions(argc, argv, out, err, status);
  if (!options) return status;

  // A script is checked whole before anything else happens.
  std::optional<Script> script;
  if (!options->script.empty()) {
    std::string error;
    script = loadScript(options->script, error);
    if (!script) {
      err << error << "\n";
      return 2;
    }
  }

  std::optional<Replay> replay;
  if (!options->replay.empty()) {
    replay = loadReplayInto(*options, err);
    if (!replay) return 2;
  }

  if (options->headless && !options->screenshot.empty()) {
    err << "featherline: --screenshot needs drawing and --headless draws nothing; drop --headless (without a "
           "display the game draws offscreen)\n";
    return 2;
  }

  std::unique_ptr<ReplayRecorder> recorder;
  if (!options->record.empty()) {
    std::string error;
    recorder = ReplayRecorder::create(options->record, error);
    if (!recorder) {
      err << "featherline: " << error << "\n";
      return 2;
    }
  }

  // Without a display the game still draws, offscreen, and plays the demo unless told what to run.
  const bool offscreen = !options->headless && !hasDisplay();
  const bool demo = offscreen && !script && options->frames == 0 && options->bot.empty() && !replay;
  // The demo keeps its own save in a folder of the data folder, so the player's progress is never touched.
  std::string dataDir = options->dataDir.empty() ? defaultDataDir() : options->dataDir;
  if (demo) dataDir = (std::filesystem::path(dataDir) / "demo").string();
  std::string folderError;
  const bool keepFiles = engine::preparePrivateFolder(dataDir, folderError);
  if (!keepFiles) err << "featherline: " << folderError << "; progress and the log will not be kept\n";
  if (offscreen) {
    err << "featherline: no display (DISPLAY and WAYLAND_DISPLAY are unset); drawing offscreen"
        << (demo ? " and playing the built-in demo" : "") << "\n";
  }
  if (demo) script = demoScript(dataDir);
  startup.mark("command line");
  // The window outlives the engine: the renderer's GL objects go with the engine's services.
  std::unique_ptr<engine::SdlWindow> window;
  if (!options->headless) {
    engine::WindowSettings windowSettings;
    windowSettings.offscreen = offscreen;
    std::string error;
    window = engine::SdlWindow::open(windowSettings, error);
    if (!window) {
      err << "featherline: " << error << "\n";
      return 1;
    }
    window->setStopFlag(stop);
    startup.mark("window");
  }

  const uint64_t seed = options->seed ? *options->seed : clockSeed();
  // Declared before the engine, so that it outlives the screen it stands behind.
  std::unique_ptr<ReplayPlayer> player;
  engine::Engine engine(seed);
  engine.log().setEcho(options->log);
  engine.log().setAlertSink([&err](std::string_view line) { err << "featherline: " << line << "\n"; });
  std::string logError;
  const std::string logPath = (std::filesystem::path(dataDir) / "log.txt").string();
  if (keepFiles && !engine.log().openFile(logPath, &logError)) {
    err << "featherline: the log is kept in memory only (" << logError << ")\n";
  }
  engine.debugLog("Featherline starts; random seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) +
                  " repeats this run)");
  // A replay plays from the progress it recorded, in memory: the player's own save is left as it is.
  if (replay) {
    player = std::make_unique<ReplayPlayer>(std::move(*replay), engine);
    player->restoreSaves(engine.prefs());
  } else if (keepFiles) {
    engine::attachSqlitePrefs(engine.prefs(), dataDir, &engine.log());
  }
  startup.mark("log and saves");

  ScreenWrap wrapScreen;
  if (recorder) wrapScreen = [&recorder](auto screen) { return recorder->wrapScreen(std::move(screen)); };
  if (player) wrapScreen = [&player](auto screen) { return player->wrapScreen(std::move(screen)); };
  if (window) {
    std::string error;
    if (!installWindowServices(engine, *options, *window, error, wrapScreen)) {
      err << "featherline: " << error << "\n";
      return 1;
    }
  } else {
    installHeadlessServices(engine, *options, wrapScreen);
  }
  if (recorder) recorder->listen(engine.service<engine::Input>());
  startup.mark("services");
  scenes::registerScenes(engine.scenes());
  const std::string firstScene = options->bot.empty() ? engine.scenes().names().front() : "secondMode";
  const std::string scene = options->scene.empty() ? firstScene : options->scene;
  if (!engine.scenes().contains(scene)) {
    err << "featherline: unknown scene \"" << scene << "\" (registered: " << engine.scenes().namesText() << ")\n";
    return 2;
  }

  std::unique_ptr<ScriptDriver> driver;
  if (script) {
    driver = std::make_unique<ScriptDriver>(std::move(*script), engine, out, err);
    if (demo) narrateDemo(*driver, out);
    if (driver->validate() != 0) return driver->exitStatus();
  }

  HeadlessHost headlessHost(stop);
  std::optional<FirstFrameLog> windowHost;
  if (window) windowHost.emplace(*window, startup);
  engine::Host& host = windowHost ? static_cast<engine::Host&>(*windowHost) : headlessHost;
  LoopSettings settings;
  // A window runs in real time; headless and offscreen runs, which nobody watches, in fixed frames.
  if (!window || offscreen) settings.fixedFrameTime = 1.0 / options->fps;
  settings.nominalFrameTime = 1.0 / options->fps;
  settings.maxFrames = options->frames;

  if (recorder) {
    ReplayStart start;
    start.seed = seed;
    start.scene = scene;
    start.fps = options->fps;
    start.ads = options->ads;
    start.windowed = window != nullptr;
    start.saved = savedValues(engine.prefs());
    recorder->start(std::move(start));
  }
  engine.loadSceneNow(scene);
  if (recorder) {
    recorder->begin();
    engine.debugLog("Recording the run to " + options->record);
  }
  if (player) {
    engine.debugLog("Replaying " + options->replay + ": " + std::to_string(player->framesRecorded()) +
                    " frames recorded " + (player->start().windowed ? "in a window" : "headless"));
  }
  startup.mark("scene");
  std::unique_ptr<BotHost> bot;
  if (!options->bot.empty()) {
    if (!findTrack(engine)) {
      err << "featherline: --bot plays a run (--scene secondMode or thirdMode); \"" << scene << "\" is not one\n";
      return 2;
    }
    bot = std::make_unique<BotHost>(host, engine, *botPolicyFromName(options->bot));
  }
  FrameObserver* observer = recorder ? static_cast<FrameObserver*>(recorder.get()) : player.get();
  status = runMainLoop(engine, bot ? *bot : host, settings, driver.get(), observer);
  if (bot) bot->finish(engine);
  if (bot && !reportBotRun(*bot, *options, seed, out, err) && status == 0) status = 1;
  if (recorder) {
    std::string error;
    if (recorder->finish(engine, error)) {
      out << "recording: the run is in " << options->record << " (play it again with --replay " << options->record
          << ")" << std::endl;
    } else {
      err << "featherline: " << error << "\n";
      if (status == 0) status = 1;
    }
  }
  if (player && !reportReplay(*player, out, err) && status == 0) status = 1;
  if (!options->screenshot.empty()) {
    std::string error;
    if (saveScreenshot(engine.service<engine::Renderer>(), options->screenshot, error)) {
      if (demo) out << "demo: screenshot of the last frame written to " << options->screenshot << std::endl;
    } else {
      err << "featherline: " << error << "\n";
      if (status == 0) status = 1;
    }
  }
  host.present(engine);  // the last frame, read by the screenshot, is shown too
  if (demo && status == 0) out << "demo: finished; the screenshots are in " << dataDir << std::endl;
  engine.shutdown();
  return status;
}

}  // namespace app
