#pragma once
// Runs an automation script against the engine, between frames. Commands that take no time run at once;
// "frames", "seconds" and "scene" let frames run. Commands that need a service (UI, input, ads, the window)
// are handled by what that service registers; a script that uses one that is missing is refused before any
// frame runs.
//
// Exit status: 0 when every command ran, 1 at the first failed expect ("FILE:LINE: expected ..., got ..."),
// 2 for a script that cannot run (an object that is not exactly one, a missing service).

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "app/object_json.hpp"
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

using CommandHandler = std::function<CommandResult(const ScriptCommand&, ScriptDriver&)>;

// "scene NAME" runs the frame at whose end the scene loads, then the scene's first frame (its starts and first
// update, then its first picture): the commands that follow see the scene as the player first sees it.
constexpr int kFramesToOpenAScene = 2;

class ScriptDriver {
 public:
  ScriptDriver(Script script, engine::Engine& engine, std::ostream& out, std::ostream& err);

  // Services add the commands they serve ("press", "tilt", "ads load", "expect text", "screenshot", ...).
  void addHandler(const std::string& verb, CommandHandler handler);
  // The handler of `verb`, or an empty function (to wrap one, as the demo's narration does).
  CommandHandler handler(const std::string& verb) const;
  void setTextOf(TextOf textOf) { m_textOf = std::move(textOf); }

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
  const TextOf& textOf() const { return m_textOf; }
  // The one object named by `query`, or null with the reason in `error`.
  engine::GameObject* object(const std::string& query, std::string& error);

 private:
  void addBuiltins();
  void report(const ScriptCommand& command, const CommandResult& result);

  Script m_script;
  engine::Engine& m_engine;
  std::ostream& m_out;
  std::ostream& m_err;
  std::map<std::string, CommandHandler> m_handlers;
  TextOf m_textOf;
  size_t m_next = 0;
  int m_framesLeft = 0;
  double m_secondsLeft = 0.0;
  bool m_countingSeconds = false;
  uint64_t m_logCursor = 0;
  int m_status = 0;
  bool m_finished = false;
};

}  // namespace app
