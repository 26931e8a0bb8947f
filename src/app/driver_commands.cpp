/*
 * Carries out the script commands that need only the engine: each overload takes one verb's parsed
 * arguments, acts on or reads the engine it reaches through the driver, and answers with a
 * CommandResult. A check that does not hold comes back as failed, with the expected and the actual
 * value in its text; an object that cannot be settled on comes back as broken. The log check also
 * keeps its place between calls, in the driver's cursor, so the order of those checks in a script
 * matters.
 */
#include <algorithm>
#include <ostream>

#include "app/object_json.hpp"
#include "app/object_lookup.hpp"
#include "app/script_driver.hpp"
#include "app/script_handlers.hpp"
#include "engine/engine.hpp"

namespace app {

namespace {

using R = CommandResult;

const char* trueOrFalse(bool value) { return value ? "true" : "false"; }

}  // namespace

CommandResult handle(const verbs::Scene& args, ScriptDriver& driver) {
  driver.engine().loadScene(args.name);
  return R::done(kFramesToOpenAScene);
}

CommandResult handle(const verbs::Frames& args, ScriptDriver&) { return R::done(static_cast<int>(args.count)); }

CommandResult handle(const verbs::Seconds& args, ScriptDriver&) { return R::wait(args.seconds); }

CommandResult handle(const verbs::Seed& args, ScriptDriver& driver) {
  driver.engine().random().reseed(args.seed);
  return R::done();
}

CommandResult handle(const verbs::Timescale& args, ScriptDriver& driver) {
  driver.engine().time().setTimeScale(args.scale);
  return R::done();
}

// The type held in the value picks the setter. Anything but an int32_t must be a string, or
// std::get throws.
CommandResult handle(const verbs::PrefsSet& args, ScriptDriver& driver) {
  if (const auto* number = std::get_if<int32_t>(&args.value)) {
    driver.engine().prefs().setInt(args.key, *number);
  } else {
    driver.engine().prefs().setString(args.key, std::get<std::string>(args.value));
  }
  return R::done();
}

// The type of the expected value, not of the saved one, picks the getter. Numbers are expected as
// a double, so a script may compare a whole number with a fraction: a saved 3 passes > 2.5.
CommandResult handle(const verbs::ExpectPrefs& args, ScriptDriver& driver) {
  engine::Prefs& prefs = driver.engine().prefs();
  const std::string& key = args.key;
  if (const auto* expected = std::get_if<std::string>(&args.value)) {
    const std::string actual = prefs.getString(key);
    const bool equal = actual == *expected;
    // One test serves both operators: for "T" != "F", equal is false and so is the test for Equal,
    // the two agree and the check passes.
    if (equal == (args.op == CompareOp::Equal)) return R::done();
    return R::failed("expected prefs " + quoted(key) + " " + std::string(opText(args.op)) + " " + quoted(*expected) +
                     ", got " + quoted(actual));
  }
  const double expected = std::get<double>(args.value);
  const int32_t actual = prefs.getInt(key);
  if (compare(actual, args.op, expected)) return R::done();
  return R::failed("expected prefs " + quoted(key) + " " + std::string(opText(args.op)) + " " +
                   engine::formatNumber(expected) + ", got " + std::to_string(actual));
}

CommandResult handle(const verbs::ExpectLog& args, ScriptDriver& driver) {
  const engine::Log& log = driver.engine().log();
  uint64_t& cursor = driver.logCursor();
  // Indices count lines over the whole log, not places in what it still holds. With the cursor at
  // 40 and the oldest held line at 100, the search starts at 100.
  const uint64_t from = std::max(cursor, log.firstIndex());
  for (uint64_t i = from; i < log.endIndex(); ++i) {
    if (log.line(i) == args.line) {
      // Stepping past the match keeps one line from satisfying two checks, and gives up the lines
      // skipped on the way. A failed check leaves the cursor where it was.
      cursor = i + 1;
      return R::done();
    }
  }
  // When nothing was logged since the last match the count is 0, and the last line is then not
  // read, as the log may be empty.
  const uint64_t count = log.endIndex() - from;
  std::string last = count ? ", last: " + quoted(log.line(log.endIndex() - 1)) : "";
  return R::failed("expected log line " + quoted(args.line) + ", got " + std::to_string(count) +
                   " other lines since the previous match" + last);
}

CommandResult handle(const verbs::ExpectActive& args, ScriptDriver& driver) {
  std::string error;
  engine::GameObject* object = driver.object(args.object, error);
  // A failed lookup is broken even when the script expects false: a missing object does not pass
  // as an inactive one.
  if (!object) return R::broken(error);
  if (object->activeInHierarchy() == args.active) return R::done();
  return R::failed("expected " + quoted(args.object) + " active " + trueOrFalse(args.active) + ", got " +
                   trueOrFalse(object->activeInHierarchy()));
}

CommandResult handle(const verbs::ExpectExists& args, ScriptDriver& driver) {
  const auto found = findObjects(driver.engine(), args.object);
  // Several matches leave the question open, so the result is broken whichever answer was
  // expected. The second lookup is made just for its error text.
  if (found.size() > 1) {
    std::string error;
    findOneObject(driver.engine(), args.object, error);
    return R::broken(error);
  }
  const bool exists = found.size() == 1;
  if (exists == args.exists) return R::done();
  return R::failed("expected " + quoted(args.object) + " exists " + trueOrFalse(args.exists) + ", got " +
                   trueOrFalse(exists));
}

CommandResult handle(const verbs::ExpectScene& args, ScriptDriver& driver) {
  if (driver.engine().sceneName() == args.name) return R::done();
  return R::failed("expected scene " + quoted(args.name) + ", got " + quoted(driver.engine().sceneName()));
}

CommandResult handle(const verbs::ExpectCount& args, ScriptDriver& driver) {
  // No match counts as 0, so a script can check that a tag is gone with == 0.
  const size_t count = driver.engine().findWithTag(args.tag).size();
  if (compare(static_cast<double>(count), args.op, args.count)) return R::done();
  return R::failed("expected count " + quoted(args.tag) + " " + std::string(opText(args.op)) + " " +
                   engine::formatNumber(args.count) + ", got " + std::to_string(count));
}

CommandResult handle(const verbs::ExpectPosition& args, ScriptDriver& driver) {
  std::string error;
  engine::GameObject* object = driver.object(args.object, error);
  if (!object) return R::broken(error);
  // The axis indexes the position here and the letters "xyz" in the message below, so it must be
  // 0, 1 or 2; 1 reads and prints y.
  const float actual = object->transform().position()[args.axis];
  if (compare(actual, args.op, args.value)) return R::done();
  return R::failed("expected position " + quoted(args.object) + " " + "xyz"[args.axis] + " " +
                   std::string(opText(args.op)) + " " + engine::formatNumber(args.value) + ", got " +
                   engine::formatNumber(actual));
}

CommandResult handle(const verbs::ExpectTimescale& args, ScriptDriver& driver) {
  const double actual = driver.engine().time().timeScale();
  if (compare(actual, args.op, args.scale)) return R::done();
  return R::failed("expected timescale " + std::string(opText(args.op)) + " " + engine::formatNumber(args.scale) +
                   ", got " + engine::formatNumber(actual));
}

CommandResult handle(const verbs::Dump& args, ScriptDriver& driver) {
  // By default nlohmann's dump throws on text that is not valid UTF-8; with replace, such bytes
  // become U+FFFD and the dump still comes out. The indent of -1 keeps it all on one line.
  constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
  using What = verbs::Dump::What;
  engine::Engine& engine = driver.engine();
  std::string text;
  switch (args.what) {
    case What::Prefs:
      text = prefsJson(engine.prefs()).dump(-1, ' ', false, kReplace);
      break;
    case What::Log:
      text = logJson(engine.log()).dump(-1, ' ', false, kReplace);
      break;
    case What::Tree:
      text = treeJson(engine, labelTexts(engine)).dump(-1, ' ', false, kReplace);
      break;
    case What::Object: {
      std::string error;
      engine::GameObject* object = driver.object(args.object, error);
      // Returning here, before anything is written, leaves no partial line on the output.
      if (!object) return R::broken(error);
      text = objectJson(*object, labelTexts(engine)).dump(-1, ' ', false, kReplace);
      break;
    }
  }
  driver.out() << text << "\n";
  // Flushed at once, so a program reading the output through a pipe gets the line while the run
  // goes on.
  driver.out().flush();
  return R::done();
}

}  // namespace app
