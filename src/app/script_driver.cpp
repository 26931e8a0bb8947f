/*
 * Runs a parsed script against the engine, one command at a time, between frames. Each verb maps
 * to a handler; the constructor registers the built-in ones and addHandler adds those of other
 * services. validate checks the whole script up front. Then the frame loop calls beforeFrame, runs
 * a frame when told to, and calls afterFrame, which counts down the wait the last command asked
 * for. A handler's result either sets such a wait or, through report, ends the script with exit
 * status 1 or 2.
 */
#include "app/script_driver.hpp"

#include <ostream>

#include "app/object_json.hpp"
#include "app/object_lookup.hpp"
#include "engine/engine.hpp"

namespace app {

namespace {

// Repeated subtraction leaves rounding dust: 1 second less ten steps of 0.1 leaves about 1.4e-16,
// which would otherwise cost an eleventh frame.
constexpr double kSecondsTolerance = 1e-9;

// The service each command needs, for the message when it is missing.
const char* neededService(const std::string& verb) {
  if (verb == "press" || verb == "down" || verb == "up" || verb == "expect text") return "the UI service";
  if (verb == "pointer" || verb == "touches" || verb == "tilt" || verb == "key" || verb == "axis") {
    return "the input service";
  }
  if (verb == "ads load" || verb == "ads view") return "the ad service";
  if (verb == "screenshot") return "a window (screenshots are taken in windowed runs only)";
  return "a service this build does not have";
}

}  // namespace

ScriptDriver::ScriptDriver(Script script, engine::Engine& engine, std::ostream& out, std::ostream& err)
    : m_script(std::move(script)), m_engine(engine), m_out(out), m_err(err) {
  addBuiltins();
}

// A second handler for the same verb replaces the first, built-in ones included.
void ScriptDriver::addHandler(const std::string& verb, CommandHandler handler) { m_handlers[verb] = std::move(handler); }

// Returns a copy, which stays usable after addHandler replaces the entry. For an unknown verb it
// is empty and must be tested before it is called.
CommandHandler ScriptDriver::handler(const std::string& verb) const {
  auto it = m_handlers.find(verb);
  return it == m_handlers.end() ? CommandHandler() : it->second;
}

engine::GameObject* ScriptDriver::object(const std::string& query, std::string& error) {
  return findOneObject(m_engine, query, error);
}

// Call it after the last addHandler, because a verb without a handler counts as missing. It finds
// such verbs and unknown scene names before a frame runs, so a mistake on the last line does not
// surface after a long run. Missing handlers are looked for first, and only the first problem is
// printed.
int ScriptDriver::validate() {
  for (const ScriptCommand& command : m_script.commands) {
    if (m_handlers.count(command.verb)) continue;
    m_err << m_script.file << ":" << command.line << ": " << command.verb << " needs " << neededService(command.verb)
          << ", which this run does not have\n";
    m_status = 2;
    m_finished = true;
    return 2;
  }
  if (!m_handlers.count("scene")) return 0;
  for (const ScriptCommand& command : m_script.commands) {
    if ((command.verb == "scene") && !m_engine.scenes().contains(command.words[0])) {
      m_err << m_script.file << ":" << command.line << ": unknown scene " << quoted(command.words[0])
            << " (registered: " << m_engine.scenes().namesText() << ")\n";
      m_status = 2;
      m_finished = true;
      return 2;
    }
  }
  return 0;
}

// A failed check gives status 1; a command that could not be carried out, such as one naming an
// object that is not found, gives 2. Both end the script, and a Done result changes nothing here.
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

// Runs commands until one asks for frames or time, so several can take effect before the same
// frame. With "seed 5" then "frames 2", one call runs both and returns RunFrame; the next call
// returns RunFrame again, and the one after the second frame moves on to the following command.
ScriptDriver::Next ScriptDriver::beforeFrame() {
  while (!m_finished) {
    if (m_framesLeft > 0 || m_countingSeconds) return Next::RunFrame;
    if (m_next >= m_script.commands.size()) {
      m_finished = true;
      break;
    }
    const ScriptCommand& command = m_script.commands[m_next++];
    auto handler = m_handlers.find(command.verb);
    if (handler == m_handlers.end()) {
      report(command, CommandResult::broken(command.verb + " needs " + neededService(command.verb)));
      break;
    }
    CommandResult result = handler->second(command, *this);
    report(command, result);
    if (result.kind == CommandResult::Done) {
      m_framesLeft = result.frames;
      m_secondsLeft = result.seconds;
      // A wait of 0 seconds leaves this false, so the next command runs without a frame in
      // between.
      m_countingSeconds = m_secondsLeft > kSecondsTolerance;
    }
  }
  return Next::Finished;
}

// Call once after each frame that beforeFrame asked for. It takes unscaled time, so a time scale
// of 0 cannot stall a wait. Waits end on whole frames: 0.05 s at 0.02 s a frame leaves 0.03, 0.01,
// then -0.01, which is three frames, and the excess is not carried into the next wait.
void ScriptDriver::afterFrame(double unscaledDeltaTime) {
  if (m_framesLeft > 0) --m_framesLeft;
  if (m_countingSeconds) {
    m_secondsLeft -= unscaledDeltaTime;
    if (m_secondsLeft <= kSecondsTolerance) m_countingSeconds = false;
  }
}

void ScriptDriver::addBuiltins() {
  using R = CommandResult;
  addHandler("scene", [](const ScriptCommand& c, ScriptDriver& d) {
    d.engine().loadScene(c.words[0]);
    // Asking for frames holds back the next command until they have run, so it meets the engine
    // after the load and not before it.
    return R::done(kFramesToOpenAScene);
  });
  addHandler("frames", [](const ScriptCommand& c, ScriptDriver&) { return R::done(static_cast<int>(c.integer)); });
  addHandler("seconds", [](const ScriptCommand& c, ScriptDriver&) { return R::wait(c.numbers[0]); });
  addHandler("seed", [](const ScriptCommand& c, ScriptDriver& d) {
    d.engine().random().reseed(c.seed);
    return R::done();
  });
  addHandler("timescale", [](const ScriptCommand& c, ScriptDriver& d) {
    d.engine().time().setTimeScale(c.numbers[0]);
    return R::done();
  });
  addHandler("prefs set", [](const ScriptCommand& c, ScriptDriver& d) {
    if (c.flag) {
      d.engine().prefs().setInt(c.words[0], static_cast<int32_t>(c.integer));
    } else {
      d.engine().prefs().setString(c.words[0], c.words[1]);
    }
    return R::done();
  });

  addHandler("expect prefs", [](const ScriptCommand& c, ScriptDriver& d) {
    engine::Prefs& prefs = d.engine().prefs();
    const std::string& key = c.words[0];
    if (c.flag) {
      const std::string actual = prefs.getString(key);
      const bool equal = actual == c.words[1];
      // The parser lets only == and != reach this point, so one test covers both: with !=, the
      // check passes when the strings differ.
      if (equal == (c.op == CompareOp::Equal)) return R::done();
      return R::failed("expected prefs " + quoted(key) + " " + std::string(opText(c.op)) + " " +
                       quoted(c.words[1]) + ", got " + quoted(actual));
    }
    const int32_t actual = prefs.getInt(key);
    if (compare(actual, c.op, c.numbers[0])) return R::done();
    return R::failed("expected prefs " + quoted(key) + " " + std::string(opText(c.op)) + " " +
                     engine::formatNumber(c.numbers[0]) + ", got " + std::to_string(actual));
  });
  // Captures this to reach m_logCursor, so the driver must stay at the address where it was built.
  addHandler("expect log", [this](const ScriptCommand& c, ScriptDriver& d) {
    // Lines are matched in order: the next expect log looks after the line this one found.
    const engine::Log& log = d.engine().log();
    // The log's first index can lie past the cursor. With the cursor at 10 and a first index of
    // 40, the search starts at 40.
    const uint64_t from = std::max(m_logCursor, log.firstIndex());
    for (uint64_t i = from; i < log.endIndex(); ++i) {
      if (log.line(i) == c.words[0]) {
        // One past the match, so a single line cannot satisfy two checks.
        m_logCursor = i + 1;
        return R::done();
      }
    }
    const uint64_t count = log.endIndex() - from;
    // With no lines to show, endIndex() - 1 would name a line before the searched range, so the
    // "last" part is left out.
    std::string last = count ? ", last: " + quoted(log.line(log.endIndex() - 1)) : "";
    return R::failed("expected log line " + quoted(c.words[0]) + ", got " + std::to_string(count) +
                     " other lines since the previous match" + last);
  });
  addHandler("expect active", [](const ScriptCommand& c, ScriptDriver& d) {
    std::string error;
    engine::GameObject* object = d.object(c.words[0], error);
    if (!object) return R::broken(error);
    if (object->activeInHierarchy() == c.flag) return R::done();
    return R::failed("expected " + quoted(c.words[0]) + " active " + (c.flag ? "true" : "false") + ", got " +
                     (object->activeInHierarchy() ? "true" : "false"));
  });
  addHandler("expect exists", [](const ScriptCommand& c, ScriptDriver& d) {
    // No match is a valid answer here, unlike in the other object checks. Several matches are
    // still an error, and findOneObject is called just for its message.
    const auto found = findObjects(d.engine(), c.words[0]);
    if (found.size() > 1) {
      std::string error;
      findOneObject(d.engine(), c.words[0], error);
      return R::broken(error);
    }
    const bool exists = found.size() == 1;
    if (exists == c.flag) return R::done();
    return R::failed("expected " + quoted(c.words[0]) + " exists " + (c.flag ? "true" : "false") + ", got " +
                     (exists ? "true" : "false"));
  });
  addHandler("expect scene", [](const ScriptCommand& c, ScriptDriver& d) {
    if (d.engine().sceneName() == c.words[0]) return R::done();
    return R::failed("expected scene " + quoted(c.words[0]) + ", got " + quoted(d.engine().sceneName()));
  });
  addHandler("expect count", [](const ScriptCommand& c, ScriptDriver& d) {
    const size_t count = d.engine().findWithTag(c.words[0]).size();
    if (compare(static_cast<double>(count), c.op, c.numbers[0])) return R::done();
    return R::failed("expected count " + quoted(c.words[0]) + " " + std::string(opText(c.op)) + " " +
                     engine::formatNumber(c.numbers[0]) + ", got " + std::to_string(count));
  });
  addHandler("expect position", [](const ScriptCommand& c, ScriptDriver& d) {
    std::string error;
    engine::GameObject* object = d.object(c.words[0], error);
    if (!object) return R::broken(error);
    const engine::Vec3 p = object->transform().position();
    // The parser admits only x, y and z, so the last case is z.
    const float actual = c.choice == "x" ? p.x : c.choice == "y" ? p.y : p.z;
    if (compare(actual, c.op, c.numbers[0])) return R::done();
    return R::failed("expected position " + quoted(c.words[0]) + " " + c.choice + " " + std::string(opText(c.op)) +
                     " " + engine::formatNumber(c.numbers[0]) + ", got " + engine::formatNumber(actual));
  });
  addHandler("expect timescale", [](const ScriptCommand& c, ScriptDriver& d) {
    const double actual = d.engine().time().timeScale();
    if (compare(actual, c.op, c.numbers[0])) return R::done();
    return R::failed("expected timescale " + std::string(opText(c.op)) + " " + engine::formatNumber(c.numbers[0]) +
                     ", got " + engine::formatNumber(actual));
  });
  addHandler("dump", [](const ScriptCommand& c, ScriptDriver& d) {
    // Names and log lines may hold bytes that are not valid UTF-8. By default dump throws on them;
    // this mode writes a replacement character instead. The -1 indent keeps the JSON on one line.
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    std::string text;
    if (c.choice == "prefs") {
      text = prefsJson(d.engine().prefs()).dump(-1, ' ', false, kReplace);
    } else if (c.choice == "log") {
      text = logJson(d.engine().log()).dump(-1, ' ', false, kReplace);
    } else if (c.choice == "tree") {
      text = treeJson(d.engine(), d.textOf()).dump(-1, ' ', false, kReplace);
    } else {
      std::string error;
      engine::GameObject* object = d.object(c.words[0], error);
      if (!object) return R::broken(error);
      text = objectJson(*object, d.textOf()).dump(-1, ' ', false, kReplace);
    }
    d.out() << text << "\n";
    // Lets a program reading the output through a pipe see the dump while the run goes on.
    d.out().flush();
    return R::done();
  });
}

}  // namespace app
