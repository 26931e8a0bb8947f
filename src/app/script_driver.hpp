#pragma once
// Runs an automation script against the engine, between frames. Commands that take no time run at once; "frames",
// "seconds" and "scene" let frames run. Each verb runs its handler (script_handlers.hpp); a script that uses a verb
// whose service (UI, input, ads, the window) this run lacks is refused before any frame runs.
//
// Exit status: 0 when every command ran, 1 at the first failed expect ("FILE:LINE: expected ..., got ..."),
// 2 for a script that cannot run (an object that is not exactly one, a missing service).

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <variant>

#include "app/script.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class ScriptDriver;

// What a command handler reports back.
struct CommandResult {
  enum Kind { Done, Failed, Broken } kind = Done;
  std::string message;  // Failed: "expected ..., got ..."; Broken: what is wrong
  int frames = 0;       // frames to run before the next command
  double seconds = 0;   // and then frames until this much unscaled time has passed
  static CommandResult done(int frames = 0) { return {Done, {}, frames, 0}; }
  static CommandResult wait(double seconds) { return {Done, {}, 0, seconds}; }
  static CommandResult failed(std::string message) { return {Failed, std::move(message), 0, 0}; }
  static CommandResult broken(std::string message) { return {Broken, std::move(message), 0, 0}; }
};

template <class Args>
using CommandHandler = std::function<CommandResult(const Args&, ScriptDriver&)>;

// "scene NAME" runs the frame at whose end the scene loads, then the scene's first frame (its starts and first
// update, then its first picture): the commands that follow see the scene as the player first sees it.
constexpr int kFramesToOpenAScene = 2;

class ScriptDriver {
 public:
  ScriptDriver(Script script, engine::Engine& engine, std::ostream& out, std::ostream& err);

  // The handler of a verb in this run: the one set here, or the table's where its service is installed, or an empty
  // function (to wrap one, as the demo's narration does).
  template <class Args>
  CommandHandler<Args> handler() const {
    AnyHandler run = handlerAt(kArgsIndex<Args>);
    if (!run) return {};
    return [run](const Args& args, ScriptDriver& driver) { return run(CommandArgs(args), driver); };
  }
  // Serves a verb in place of the table's handler, with or without its service.
  template <class Args>
  void setHandler(CommandHandler<Args> handler) {
    m_handlers[kArgsIndex<Args>] = [handler = std::move(handler)](const CommandArgs& args, ScriptDriver& driver) {
      return handler(std::get<Args>(args), driver);
    };
  }

  // Checks that every command can run here: 0, or 2 with the reason printed.
  int validate();

  enum class Next { RunFrame, Finished };
  // Runs commands until one asks for frames (RunFrame) or the script ends or fails (Finished).
  Next beforeFrame();
  // Counts the frame that just ran.
  void afterFrame(double unscaledDeltaTime);
  int exitStatus() const { return m_status; }

  // For handlers.
  engine::Engine& engine() { return m_engine; }
  std::ostream& out() { return m_out; }
  // The one object named by `query`, or null with the reason in `error`.
  engine::GameObject* object(const std::string& query, std::string& error);
  // Where the next "expect log" starts looking.
  uint64_t& logCursor() { return m_logCursor; }

 private:
  using AnyHandler = std::function<CommandResult(const CommandArgs&, ScriptDriver&)>;

  AnyHandler handlerAt(size_t verbIndex) const;
  void refuse(const ScriptCommand& command, const std::string& message);
  void report(const ScriptCommand& command, const CommandResult& result);

  Script m_script;
  engine::Engine& m_engine;
  std::ostream& m_out;
  std::ostream& m_err;
  std::array<AnyHandler, std::variant_size_v<CommandArgs>> m_handlers;  // set in place of the table's
  size_t m_next = 0;
  int m_framesLeft = 0;
  double m_secondsLeft = 0.0;
  bool m_countingSeconds = false;
  uint64_t m_logCursor = 0;
  int m_status = 0;
  bool m_finished = false;
};

}  // namespace app
