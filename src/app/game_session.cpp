#include "app/game_session.hpp"

#include <SDL.h>

#include <cassert>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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
#ifdef __EMSCRIPTEN__
#include "backends/web/web_page.hpp"
#endif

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

// The log's folder. In a browser the data folder is copied to the browser's storage after each save, which is no place
// for a log that grows every frame: there it stays in the page's memory, beside the data folder.
std::string logDirFor(const std::string& dataDir) {
#ifdef __EMSCRIPTEN__
  (void)dataDir;
  return "/featherline-log";
#else
  return dataDir;
#endif
}

bool hasDisplay() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
#endif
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

GameSession::GameSession(std::ostream& out, std::ostream& err) : m_out(out), m_err(err) {}

GameSession::~GameSession() = default;

std::unique_ptr<GameSession> GameSession::start(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                                const volatile std::sig_atomic_t* stop, int& status) {
  std::unique_ptr<GameSession> session(new GameSession(out, err));
  status = session->prepare(argc, argv, stop);
  if (!session->m_loop) return nullptr;
  return session;
}

// Everything up to the first frame; the loop is made only when the run goes on (the status is then 0).
int GameSession::prepare(int argc, const char* const* argv, const volatile std::sig_atomic_t* stop) {
  std::ostream& out = m_out;
  std::ostream& err = m_err;
  int status = 0;
  std::optional<Options> options = parseOptions(argc, argv, out, err, status);
  if (!options) return status;
  m_options = std::move(*options);
  const Options& opts = m_options;

  // A script is checked whole before anything else happens.
  std::optional<Script> script;
  if (!opts.script.empty()) {
    std::string error;
    script = loadScript(opts.script, error);
    if (!script) {
      err << error << "\n";
      return 2;
    }
  }

  std::optional<Replay> replay;
  if (!m_options.replay.empty()) {
    replay = loadReplayInto(m_options, err);
    if (!replay) return 2;
  }

  if (opts.headless && !opts.screenshot.empty()) {
    err << "featherline: --screenshot needs drawing and --headless draws "
           "nothing; drop --headless (without a "
           "display the game draws offscreen)\n";
    return 2;
  }

  if (!opts.record.empty()) {
    std::string error;
    m_recorder = ReplayRecorder::create(opts.record, error);
    if (!m_recorder) {
      err << "featherline: " << error << "\n";
      return 2;
    }
  }

  // Without a display the game still draws, offscreen, and plays the demo unless told what to run.
  const bool offscreen = !opts.headless && !hasDisplay();
  m_demo = offscreen && !script && opts.frames == 0 && opts.bot.empty() && !replay;
  // The demo keeps its own save in a folder of the data folder, so the player's progress is never touched.
  m_dataDir = opts.dataDir.empty() ? defaultDataDir() : opts.dataDir;
  if (m_demo) m_dataDir = (std::filesystem::path(m_dataDir) / "demo").string();
  std::string folderError;
  const bool keepFiles = engine::preparePrivateFolder(m_dataDir, folderError);
  if (!keepFiles) err << "featherline: " << folderError << "; progress and the log will not be kept\n";
  if (offscreen) {
    err << "featherline: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
           "drawing offscreen"
        << (m_demo ? " and playing the built-in demo" : "") << "\n";
  }
  if (m_demo) script = demoScript(m_dataDir);
  m_startup.mark("command line");
  if (!opts.headless) {
    engine::WindowSettings windowSettings;
    windowSettings.offscreen = offscreen;
    std::string error;
    m_window = engine::SdlWindow::open(windowSettings, error);
    if (!m_window) {
      err << "featherline: " << error << "\n";
      return 1;
    }
    m_window->setStopFlag(stop);
    m_startup.mark("window");
  }

  m_seed = opts.seed ? *opts.seed : clockSeed();
  m_engine = std::make_unique<engine::Engine>(m_seed);
  engine::Engine& engine = *m_engine;
  engine.log().setEcho(opts.log);
  engine.log().setAlertSink([&err](std::string_view line) { err << "featherline: " << line << "\n"; });
  std::string logError;
  const std::string logDir = logDirFor(m_dataDir);
  const bool keepLog = logDir == m_dataDir ? keepFiles : engine::preparePrivateFolder(logDir, logError);
  const std::string logPath = (std::filesystem::path(logDir) / "log.txt").string();
  if (keepLog && !engine.log().openFile(logPath, &logError)) {
    err << "featherline: the log is kept in memory only (" << logError << ")\n";
  }
  engine.debugLog("Featherline starts; random seed " + std::to_string(m_seed) + " (--seed " + std::to_string(m_seed) +
                  " repeats this run)");
  std::function<void()> onSaved;
#ifdef __EMSCRIPTEN__
  // The data folder lives in the page's memory until the page copies it to the browser's storage.
  onSaved = engine::web::requestPersist;
#endif
  // A replay plays from the progress it recorded, in memory: the player's own save is left as it is.
  if (replay) {
    m_player = std::make_unique<ReplayPlayer>(std::move(*replay), engine);
    m_player->restoreSaves(engine.prefs());
  } else if (keepFiles) {
    engine::attachSqlitePrefs(engine.prefs(), m_dataDir, &engine.log(), std::move(onSaved));
  }
  m_startup.mark("log and saves");

  ScreenWrap wrapScreen;
  if (m_recorder) wrapScreen = [this](auto screen) { return m_recorder->wrapScreen(std::move(screen)); };
  if (m_player) wrapScreen = [this](auto screen) { return m_player->wrapScreen(std::move(screen)); };
  if (m_window) {
    std::string error;
    if (!installWindowServices(engine, opts, *m_window, error, wrapScreen)) {
      err << "featherline: " << error << "\n";
      return 1;
    }
  } else {
    installHeadlessServices(engine, opts, wrapScreen);
  }
  if (m_recorder) m_recorder->listen(engine.service<engine::Input>());
  m_startup.mark("services");
  scenes::registerScenes(engine.scenes());
  const std::string firstScene = opts.bot.empty() ? engine.scenes().names().front() : "secondMode";
  const std::string scene = opts.scene.empty() ? firstScene : opts.scene;
  if (!engine.scenes().contains(scene)) {
    err << "featherline: unknown scene \"" << scene << "\" (registered: " << engine.scenes().namesText() << ")\n";
    return 2;
  }

  if (script) {
    m_driver = std::make_unique<ScriptDriver>(std::move(*script), engine, out, err);
    if (m_demo) narrateDemo(*m_driver, out);
    if (m_driver->validate() != 0) return m_driver->exitStatus();
  }

  m_headlessHost = std::make_unique<HeadlessHost>(stop);
  if (m_window) m_windowHost = std::make_unique<FirstFrameLog>(*m_window, m_startup);
  m_host = m_windowHost ? static_cast<engine::Host*>(m_windowHost.get()) : m_headlessHost.get();
  LoopSettings settings;
  // A window runs in real time; headless and offscreen runs, which nobody watches, in fixed frames.
  if (!m_window || offscreen) settings.fixedFrameTime = 1.0 / opts.fps;
  settings.nominalFrameTime = 1.0 / opts.fps;
  settings.maxFrames = opts.frames;

  if (m_recorder) {
    ReplayStart start;
    start.seed = m_seed;
    start.scene = scene;
    start.fps = opts.fps;
    start.ads = opts.ads;
    start.windowed = m_window != nullptr;
    start.saved = savedValues(engine.prefs());
    m_recorder->start(std::move(start));
  }
  engine.loadSceneNow(scene);
  if (m_recorder) {
    m_recorder->begin();
    engine.debugLog("Recording the run to " + opts.record);
  }
  if (m_player) {
    engine.debugLog("Replaying " + opts.replay + ": " + std::to_string(m_player->framesRecorded()) +
                    " frames recorded " + (m_player->start().windowed ? "in a window" : "headless"));
  }
  m_startup.mark("scene");
  if (!opts.bot.empty()) {
    if (!findTrack(engine)) {
      err << "featherline: --bot plays a run (--scene secondMode or "
             "thirdMode); \""
          << scene << "\" is not one\n";
      return 2;
    }
    m_bot = std::make_unique<BotHost>(*m_host, engine, *botPolicyFromName(opts.bot));
  }
  FrameObserver* observer = m_recorder ? static_cast<FrameObserver*>(m_recorder.get()) : m_player.get();
  m_loop = std::make_unique<MainLoop>(engine, m_bot ? *m_bot : *m_host, settings, m_driver.get(), observer);
  return 0;
}

int GameSession::finish() {
  assert(!m_finished && "a session finishes once");
  m_finished = true;
  engine::Engine& engine = *m_engine;
  int status = m_loop->exitStatus();
  if (m_bot) m_bot->finish(engine);
  if (m_bot && !reportBotRun(*m_bot, m_options, m_seed, m_out, m_err) && status == 0) status = 1;
  if (m_recorder) {
    std::string error;
    if (m_recorder->finish(engine, error)) {
      m_out << "recording: the run is in " << m_options.record << " (play it again with --replay "
            << m_options.record << ")" << std::endl;
    } else {
      m_err << "featherline: " << error << "\n";
      if (status == 0) status = 1;
    }
  }
  if (m_player && !reportReplay(*m_player, m_out, m_err) && status == 0) status = 1;
  if (!m_options.screenshot.empty()) {
    std::string error;
    if (saveScreenshot(engine.service<engine::Renderer>(), m_options.screenshot, error)) {
      if (m_demo) m_out << "demo: screenshot of the last frame written to " << m_options.screenshot << std::endl;
    } else {
      m_err << "featherline: " << error << "\n";
      if (status == 0) status = 1;
    }
  }
  m_host->present(engine);  // the last frame, read by the screenshot, is shown too
  if (m_demo && status == 0) m_out << "demo: finished; the screenshots are in " << m_dataDir << std::endl;
  engine.shutdown();
  return status;
}

}  // namespace app
