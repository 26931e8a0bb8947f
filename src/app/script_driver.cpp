/*
 * Runs a parsed script between the engine's frames. validate refuses a script that this run cannot
 * serve; after it, calls to beforeFrame, which runs commands until one asks for frames, alternate
 * with a frame of the engine and afterFrame, which counts that frame off. Each command reaches its
 * handler through handlerAt, and the result sets either the wait counters or the exit status. Once
 * m_finished is set, no further command runs.
 */
#include "app/script_driver.hpp"

#include <ostream>

#include "app/object_json.hpp"
#include "app/object_lookup.hpp"
#include "app/script_handlers.hpp"
#include "app/script_verbs.hpp"
#include "engine/engine.hpp"

namespace app {

namespace {

// Subtracting frame times one by one leaves a rounding residue: 1 s less ten frames of 0.1 s ends
// slightly above 0, and without this tolerance would cost an eleventh frame.
constexpr double kSecondsTolerance = 1e-9;

bool present(ScriptService service, engine::Engine& engine) {
  switch (service) {
    case ScriptService::None:
      return true;
    case ScriptService::Ui:
      return hasUi(engine);
    case ScriptService::Input:
      return hasInput(engine);
    case ScriptService::Ads:
      return hasScriptedAds(engine);
    case ScriptService::Window:
      return drawsFrames(engine);
  }
  return false;
}

// For "VERB needs ..., which this run does not have".
const char* serviceName(ScriptService service) {
  switch (service) {
    case ScriptService::None:
      break;
    case ScriptService::Ui:
      return "the UI service";
    case ScriptService::Input:
      return "the input service";
    case ScriptService::Ads:
      return "the ad service";
    case ScriptService::Window:
      return "a window (screenshots are taken in windowed runs only)";
  }
  return "a service this build does not have";
}

// Each verb's handler is the overload of handle() for its arguments.
CommandResult handleAny(const CommandArgs& args, ScriptDriver& driver) {
  // The overload is picked at compile time for each type in CommandArgs, so a verb added there
  // without a handle() does not compile.
  return std::visit([&driver](const auto& typed) { return handle(typed, driver); }, args);
}

}  // namespace

ScriptDriver::ScriptDriver(Script script, engine::Engine& engine, std::ostream& out, std::ostream& err)
    : m_script(std::move(script)), m_engine(engine), m_out(out), m_err(err) {}

ScriptDriver::AnyHandler ScriptDriver::handlerAt(size_t verbIndex) const {
  if (m_handlers[verbIndex]) return m_handlers[verbIndex];
  // The empty function is the sign of a missing service; validate and beforeFrame both test for
  // it.
  if (!present(verbAt(verbIndex).service, m_engine)) return {};
  return &handleAny;
}

engine::GameObject* ScriptDriver::object(const std::string& query, std::string& error) {
  return findOneObject(m_engine, query, error);
}

void ScriptDriver::refuse(const ScriptCommand& command, const std::string& message) {
  m_err << m_script.file << ":" << command.line << ": " << message << "\n";
  m_status = 2;
  m_finished = true;
}

int ScriptDriver::validate() {
  for (const ScriptCommand& command : m_script.commands) {
    if (handlerAt(command.args.index())) continue;
    const Verb& verb = verbOf(command.args);
    refuse(command, std::string(verb.name) + " needs " + serviceName(verb.service) + ", which this run does not have");
    return 2;
  }
  for (const ScriptCommand& command : m_script.commands) {
    const auto* scene = std::get_if<verbs::Scene>(&command.args);
    if (scene && !m_engine.scenes().contains(scene->name)) {
      refuse(command, "unknown scene " + quoted(scene->name) + " (registered: " + m_engine.scenes().namesText() + ")");
      return 2;
    }
  }
  return 0;
}

void ScriptDriver::report(const ScriptCommand& command, const CommandResult& result) {
  const std::string where = m_script.file + ":" + std::to_string(command.line) + ": ";
  if (result.kind == CommandResult::Failed) {
    m_err << where << result.message << "\n";
    m_status = 1;
    m_finished = true;
  } else if (result.kind == CommandResult::Broken) {
    m_err << where << result.message << "\n";
    m_status = 2;
    m_finished = true;
  }
}

ScriptDriver::Next ScriptDriver::beforeFrame() {
  while (!m_finished) {
    // A wait left by the last command is served before the next one is fetched. Commands that ask
    // for no time leave both counters idle, so they run back to back in this loop.
    if (m_framesLeft > 0 || m_countingSeconds) return Next::RunFrame;
    if (m_next >= m_script.commands.size()) {
      m_finished = true;
      break;
    }
    const ScriptCommand& command = m_script.commands[m_next++];
    const AnyHandler handler = handlerAt(command.args.index());
    // Reached when validate was skipped or the service has gone since; report sets the status to
    // 2.
    if (!handler) {
      const Verb& verb = verbOf(command.args);
      report(command, CommandResult::broken(std::string(verb.name) + " needs " + serviceName(verb.service)));
      break;
    }
    CommandResult result = handler(command.args, *this);
    report(command, result);
    // Only a Done result may start a wait; after the other kinds report has set m_finished and the
    // loop ends.
    if (result.kind == CommandResult::Done) {
      m_framesLeft = result.frames;
      m_secondsLeft = result.seconds;
      m_countingSeconds = m_secondsLeft > kSecondsTolerance;
    }
  }
  return Next::Finished;
}

void ScriptDriver::afterFrame(double unscaledDeltaTime) {
  if (m_framesLeft > 0) --m_framesLeft;
  if (m_countingSeconds) {
    m_secondsLeft -= unscaledDeltaTime;
    // A wait of 0.05 s with frames of 0.02 s leaves 0.03, 0.01, then -0.01, so it ends after three
    // frames. The overshoot is not carried over, as the next Done result overwrites m_secondsLeft.
    if (m_secondsLeft <= kSecondsTolerance) m_countingSeconds = false;
  }
}

}  // namespace app
