#pragma once
// One run of the program, from the command line to the last frame, in three steps: start() reads the options and builds
// the engine, its services and the first scene; step() is one turn of the main loop; finish() writes what the run
// leaves behind (bot report, screenshot) and shuts the engine down. A desktop runs the steps in a loop of its own
// (runGame); a browser calls step() once per display frame.

#include <csignal>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/main_loop.hpp"
#include "app/options.hpp"
#include "app/startup_profile.hpp"

namespace engine {
class Engine;
class Host;
class SdlWindow;
}  // namespace engine

namespace app {

class BotHost;
class ReplayPlayer;
class ReplayRecorder;
class ScriptDriver;
class HeadlessHost;
class FirstFrameLog;

class GameSession {
 public:
  // The session, ready for its first step; or null with `status` set when the run ends before its first frame (bad
  // options, --help, a script that cannot run, no window). `stop` (may be null) ends the run cleanly once it becomes
  // non-zero.
  static std::unique_ptr<GameSession> start(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                            const volatile std::sig_atomic_t* stop, int& status);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  MainLoop::Turn step() { return m_loop->step(); }
  void suspendNow() { m_loop->suspendNow(); }
  // Called once, after the last step; returns the process exit status.
  int finish();

  engine::Engine& engine() { return *m_engine; }
  engine::Host& host() { return *m_host; }
  const std::string& dataDir() const { return m_dataDir; }

 private:
  GameSession(std::ostream& out, std::ostream& err);
  int prepare(int argc, const char* const* argv, const volatile std::sig_atomic_t* stop);

  std::ostream& m_out;
  std::ostream& m_err;
  StartupProfile m_startup;
  Options m_options;
  std::string m_dataDir;
  bool m_demo = false;
  uint64_t m_seed = 0;
  // The window outlives the engine: the renderer's GL objects go with the engine's services.
  std::unique_ptr<engine::SdlWindow> m_window;
  // Both outlive the engine: the screen it owns stands in front of them.
  std::unique_ptr<ReplayRecorder> m_recorder;
  std::unique_ptr<ReplayPlayer> m_player;
  std::unique_ptr<engine::Engine> m_engine;
  std::unique_ptr<ScriptDriver> m_driver;
  std::unique_ptr<HeadlessHost> m_headlessHost;
  std::unique_ptr<FirstFrameLog> m_windowHost;
  std::unique_ptr<BotHost> m_bot;
  engine::Host* m_host = nullptr;
  std::unique_ptr<MainLoop> m_loop;
  bool m_finished = false;
};

}  // namespace app
