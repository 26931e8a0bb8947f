// The automation script: parsing, the driver's commands, and the exit statuses of whole runs.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/script.hpp"
#include "app/script_driver.hpp"
#include "engine/engine.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/program_run.hpp"
#include "support/temp_dir.hpp"

using app::ScriptDriver;
namespace verbs = app::verbs;
using testing_support::ProgramRun;
using testing_support::runProgram;
using testing_support::TempDir;

namespace {

// Parses one script that uses the whole grammar, then picks out commands by index. The commands
// count from 0 in the order of their lines, and comment lines add none, so 33 commands come from
// 34 lines.
TEST(ScriptParser, EveryCommandOfTheGrammarParses) {
  const char* text = R"(# a comment line
scene startMenu
frames 10
seconds 1.5
press LosingPanel/Restart   # trailing comment
down FlyButton
up "Fly Button"
pointer 0.5 0.25
touches 2
tilt -0.7
key Space down
axis Horizontal 1
ads featherline/rewarded/continue load ok
ads * load fail "No fill" after 2
ads * view watch
ads * view fail "Viewer left"
prefs set "Coins Cost" int -5
prefs set Lose str "T"
seed 42
timescale 0.3
expect prefs "Coins Cost" >= 10
expect prefs Lose == "T"
expect log "Timer is reading:8"
expect active PauseMenu false
expect exists Player true
expect scene thirdMode
expect count coin < 3
expect text Score "Score: \"5\""
expect position Player z > 100.5
expect timescale == 0
dump prefs
dump tree
dump "tree"
screenshot out.png
)";
  std::string error;
  auto script = app::parseScript(text, "all.script", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->commands.size(), 33u);
  const auto& c = script->commands;
  EXPECT_EQ(c[0].verb(), "scene");
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[3].as<verbs::Press>().object, "LosingPanel/Restart");
  // The quotes only hold the two words together; the stored name comes without them.
  EXPECT_EQ(c[5].as<verbs::Up>().object, "Fly Button");
  EXPECT_EQ(c[9].as<verbs::Key>().down, true);
  EXPECT_EQ(c[11].verb(), "ads");
  // The rule of an ads command is a variant holding either a load rule or a view rule. std::get
  // throws on the wrong one, so this also checks which kind the parser chose.
  const auto& fills = std::get<verbs::AdLoadRule>(c[11].as<verbs::Ads>().rule);
  EXPECT_TRUE(fills.fills);
  EXPECT_FALSE(fills.delay);  // the unit keeps its delay
  const auto& fails = std::get<verbs::AdLoadRule>(c[12].as<verbs::Ads>().rule);
  EXPECT_EQ(c[12].as<verbs::Ads>().unit, "*");
  EXPECT_FALSE(fails.fills);
  EXPECT_EQ(fails.failure, "No fill");
  EXPECT_EQ(fails.delay, 2.0);
  EXPECT_EQ(std::get<verbs::AdViewRule>(c[14].as<verbs::Ads>().rule).failure, "Viewer left");
  EXPECT_EQ(c[15].verb(), "prefs set");
  EXPECT_EQ(c[15].as<verbs::PrefsSet>().key, "Coins Cost");
  // A value to be set keeps the type that the script names, here a 32-bit integer. The numbers
  // that expect prefs compares with are held as doubles instead, as the check of 10.0 below shows.
  EXPECT_EQ(std::get<int32_t>(c[15].as<verbs::PrefsSet>().value), -5);
  EXPECT_EQ(std::get<std::string>(c[16].as<verbs::PrefsSet>().value), "T");
  EXPECT_EQ(std::get<double>(c[19].as<verbs::ExpectPrefs>().value), 10.0);
  EXPECT_EQ(std::get<std::string>(c[20].as<verbs::ExpectPrefs>().value), "T");
  // The backslashes before the inner quotes are gone: the raw string above holds them as written,
  // and the parser takes them out.
  EXPECT_EQ(c[26].as<verbs::ExpectText>().text, "Score: \"5\"");
  // The axis is stored as an index in the order x, y, z, so z is 2.
  EXPECT_EQ(c[27].as<verbs::ExpectPosition>().axis, 2);
  EXPECT_EQ(c[27].as<verbs::ExpectPosition>().op, app::CompareOp::Greater);
  EXPECT_EQ(c[30].as<verbs::Dump>().what, verbs::Dump::What::Tree);
  // A quoted "tree" names an object.
  EXPECT_EQ(c[31].as<verbs::Dump>().what, verbs::Dump::What::Object);
  EXPECT_EQ(c[31].as<verbs::Dump>().object, "tree");
}

TEST(ScriptParser, AMalformedLineNamesItsFileAndLine) {
  struct Case {
    const char* line;
    const char* message;
  };
  // Each message is compared whole, so rewording one in the parser means changing it here too. The
  // bounds are part of the text: 2147483647 for a frame count, 18446744073709551615 for a seed.
  const Case cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"frames ten", "frame count must be a whole number from 0 to 2147483647, not \"ten\""},
      {"frames -1", "frame count must be 0 or more"},
      // Too large for the frame counter: refused, never wrapped (4294967356 used to run 60 frames).
      {"frames 4294967356", "frame count must be a whole number from 0 to 2147483647, not \"4294967356\""},
      {"frames 0x10", "frame count must be a whole number from 0 to 2147483647, not \"0x10\""},
      {"seed -1", "seed must be a whole number from 0 to 18446744073709551615, not \"-1\""},
      {"seed 18446744073709551616",
       "seed must be a whole number from 0 to 18446744073709551615, not \"18446744073709551616\""},
      {"pointer 1e300 0", "x must lie between -1e12 and 1e12, not 1e300"},
      {"frames", "missing frame count"},
      {"frames 3 4", "unexpected \"4\" at the end of the line"},
      {"expect prefs Lose < \"T\"", "strings compare only with == or !="},
      {"expect prefs Score ~ 3", "\"~\" is not a comparison; use == != < <= > >="},
      {"expect position Player w > 1", "axis must be x|y|z, not \"w\""},
      {"expect log Timer", "log line must be a string in double quotes"},
      {"expect active Player maybe", "true or false must be true|false, not \"maybe\""},
      {"prefs set Score int 3000000000", "integer value must be a 32-bit whole number, not \"3000000000\""},
      {"prefs get Score", "unknown command \"prefs get\" (prefs takes set)"},
      {"expect scenery menu",
       "unknown command \"expect scenery\" (expect takes prefs, log, active, exists, scene, "
       "count, text, position or timescale)"},
      {"expect \"scene\" menu",
       "expect takes prefs, log, active, exists, scene, count, text, position or timescale first, not a string"},
      {"ads * show", "ads action must be load|view, not \"show\""},
      {"press \"Restart", "the string has no closing quote"},
      {"press Re\"start\"", "a quote in the middle of a word; quote the whole argument"},
      {"ads * load fail", "missing failure message (a string in double quotes)"},
      {"timescale -1", "time scale must be 0 or more"},
      {"expect", "expect what? prefs, log, active, exists, scene, count, text, position or timescale"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The bad line is always the third: a good command and an empty line stand before it, so the
    // expected "bad.script:3: " also shows that empty lines are counted. The good command after it
    // must not hide the error.
    const std::string text = std::string("frames 1\n\n") + c.line + "\nframes 1\n";
    EXPECT_FALSE(app::parseScript(text, "bad.script", error)) << c.line;
    EXPECT_EQ(error, std::string("bad.script:3: ") + c.message) << c.line;
  }
  // A key the store could not keep whole.
  std::string error;
  // The length is given because a string built from a plain literal would end at the NUL. The 31
  // bytes are the whole line: 21 up to the end of "Coins Cost", the NUL, then 9 more with the line
  // break.
  EXPECT_FALSE(app::parseScript(std::string("prefs set \"Coins Cost\0x\" int 5\n", 31), "nul.script", error));
  EXPECT_EQ(error, "nul.script:1: a key cannot hold a NUL byte");
}

// The other side of the refusals above: the largest value of each range must still pass.
// 2147483647 is the top of a signed 32-bit integer and 18446744073709551615 that of an unsigned
// 64-bit one; one more would not fit either.
TEST(ScriptParser, TheWholeRangeOfEachNumberIsTaken) {
  std::string error;
  auto script = app::parseScript("frames 2147483647\nseed 18446744073709551615\nexpect prefs Score > -1e12\n",
                                 "edge.script", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->commands[0].as<verbs::Frames>().count, 2147483647);
  EXPECT_EQ(script->commands[1].as<verbs::Seed>().seed, 18446744073709551615u);
  EXPECT_EQ(std::get<double>(script->commands[2].as<verbs::ExpectPrefs>().value), -1e12);
}

// The whole program on a script, in a fresh data folder.
ProgramRun runScriptFile(const TempDir& dir, const std::string& path, std::vector<std::string> extra = {}) {
  // The data folder lies inside the caller's temporary folder, so two runs given the same TempDir
  // share one save, while a new TempDir starts without one.
  std::vector<std::string> args = {"--headless", "--seed",         "3",        "--scene", "empty",
                                   "--data-dir", dir.file("data"), "--script", path};
  args.insert(args.end(), extra.begin(), extra.end());
  return runProgram(args);
}

// Writes the text to test.script, replacing that of an earlier call with the same folder. The
// stream lives in a block of its own so that it is closed, and its text on disk, before the
// program reads the file.
ProgramRun runScript(const TempDir& dir, const std::string& text, std::vector<std::string> extra = {}) {
  const std::string path = dir.file("test.script");
  { std::ofstream(path) << text; }
  return runScriptFile(dir, path, std::move(extra));
}

TEST(ScriptRuns, APassingScriptExitsZeroAndItsWritesAreSaved) {
  TempDir dir;
  ProgramRun run = runScript(dir,
                             "expect scene empty\n"
                             "prefs set \"Coins Cost\" int 250\n"
                             "frames 30\n"
                             "seconds 0.5\n"
                             "expect prefs \"Coins Cost\" == 250\n"
                             "expect count MainCamera == 1\n"
                             "expect position \"Main Camera\" z == -10\n"
                             "expect log \"Featherline starts; random seed 3 (--seed 3 repeats this run)\"\n"
                             "dump prefs\n");
  EXPECT_EQ(run.status, 0) << run.err;
  // The comparison is exact: the dump is the only thing this run may print to standard output, and
  // log lines go elsewhere.
  EXPECT_EQ(run.out, "{\"Coins Cost\":250}\n");
  const std::string log = [&] {
    std::ifstream in(dir.file("data/log.txt"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }();
  EXPECT_NE(log.find("random seed 3"), std::string::npos);

  // A second launch on the same folder, whose script sets nothing: the 250 can only come from the
  // save that the first run wrote.
  ProgramRun again = runScript(dir, "expect prefs \"Coins Cost\" == 250\n");
  EXPECT_EQ(again.status, 0) << again.err;
}

// Status 1 means that the script ran and an expectation did not hold; status 2, in the tests
// below, means that a command could not be carried out or the script was refused. The message also
// shows that a key never set compares as 0.
TEST(ScriptRuns, AFailingExpectExitsOneNamingItsFileAndLine) {
  TempDir dir;
  ProgramRun run = runScript(dir, "frames 2\nexpect prefs Score == 5\nframes 1000000\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, dir.file("test.script") + ":2: expected prefs \"Score\" == 5, got 0\n");
}

TEST(ScriptRuns, AMalformedLineExitsTwoBeforeAnythingRuns) {
  TempDir dir;
  // The first two lines are good, and the first would write to the save. That no save file exists
  // afterwards shows that the whole script is parsed before the first command runs.
  ProgramRun run = runScript(dir, "prefs set Score int 5\nframes 10\nframes lots\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            dir.file("test.script") + ":3: frame count must be a whole number from 0 to 2147483647, not \"lots\"\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("data/prefs.sqlite3")));
}

// Builds the list of scene names from the same registration that the game uses, so the expected
// message below follows when a scene is added or renamed.
std::string registeredScenes() {
  engine::SceneRegistry registry;
  scenes::registerScenes(registry);
  return registry.namesText();
}

// Asking whether a missing object is active is an error with status 2, not a failed expectation
// with status 1. Only expect exists can ask about an object that may not be there.
TEST(ScriptRuns, CommandsWhoseServiceIsMissingOrObjectsThatAreNotOneExitTwo) {
  struct Case {
    const char* script;
    std::string message;
  };
  const Case cases[] = {
      {"frames 1\nscreenshot a.png\n",
       ":2: screenshot needs a window (screenshots are taken in windowed runs only), which this run does not have"},
      {"frames 1\npress FlyButton\n", ":2: no object \"FlyButton\" in scene \"empty\""},
      {"scene nowhere\n", ":1: unknown scene \"nowhere\" (registered: " + registeredScenes() + ")"},
      {"frames 1\nexpect active Ghost true\n", ":2: no object \"Ghost\" in scene \"empty\""},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so no save passes from one script to the next.
    TempDir dir;
    ProgramRun run = runScript(dir, c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_EQ(run.err, dir.file("test.script") + c.message + "\n") << c.script;
  }
}

TEST(ScriptRuns, AScriptThatIsNotARegularFileOrLargerThanOneMegabyteIsRefused) {
  TempDir dir;
  const std::string fifo = dir.file("fifo.script");
  // Opening a named pipe for reading waits until someone writes to it, and nobody does here. The
  // kind of file must therefore be checked before it is opened, or this test would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // One comment line of the largest allowed size plus its line break: 1048576 + 1 = 1048577 bytes,
  // the number in the message.
  const std::string large = dir.file("large.script");
  { std::ofstream(large) << std::string(app::kMaxScriptBytes, '#') << "\n"; }
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      // "/" used to pass as an empty script and /dev/zero to grow until the kernel stopped the game.
      {"/", "/: not a regular file; give the path of a script file"},
      {"/dev/zero", "/dev/zero: not a regular file; give the path of a script file"},
      {fifo, fifo + ": not a regular file; give the path of a script file"},
      {large, large + ": the script is 1048577 bytes; a script may hold at most 1048576 bytes (1 MB)"},
      {dir.file("missing.script"),
       dir.file("missing.script") + ": cannot read the script file (No such file or directory)"},
  };
  for (const Case& c : cases) {
    ProgramRun run = runScriptFile(dir, c.path);
    EXPECT_EQ(run.status, 2) << c.path;
    EXPECT_EQ(run.err, c.message + "\n");
  }
  // One megabyte exactly is a script.
  const std::string full = dir.file("full.script");
  { std::ofstream(full) << std::string(app::kMaxScriptBytes - 9, '#') << "\nframes 1"; }
  // The file is 1048576 - 9 bytes of comment and then 9 bytes, a line break and "frames 1", which
  // makes exactly the limit. The last line has no line break of its own and must still be taken.
  EXPECT_EQ(runScriptFile(dir, full).status, 0);
}

TEST(ScriptRuns, FrameLimitAndBadOptions) {
  TempDir dir;
  // The limit of 5 frames ends the run long before the script does, and that counts as success.
  ProgramRun limited = runScript(dir, "frames 100000\n", {"--frames", "5"});
  EXPECT_EQ(limited.status, 0);
  // Numbers out of range or not in decimal are refused, never wrapped, saturated or read as hexadecimal.
  struct Case {
    const char* option;
    const char* value;
    const char* range;
  };
  // 4294967356 is 2^32 + 60, which would become a believable 60 if cut to 32 bits.
  // 18446744073709551616 is one above the largest seed.
  const Case cases[] = {
      {"--fps", "0", "a whole number from 1 to 1000"},
      {"--fps", "0x20", "a whole number from 1 to 1000"},
      {"--fps", "4294967356", "a whole number from 1 to 1000"},
      {"--seed", "-1", "a whole number from 0 to 18446744073709551615"},
      {"--seed", "18446744073709551616", "a whole number from 0 to 18446744073709551615"},
      {"--seed", "+5", "a whole number from 0 to 18446744073709551615"},
      {"--frames", "99999999999999999999", "a whole number from 0 to 2147483647"},
      {"--frames", "-3", "a whole number from 0 to 2147483647"},
  };
  for (const Case& c : cases) {
    ProgramRun run = runProgram({"--headless", c.option, c.value});
    EXPECT_EQ(run.status, 2) << c.option << " " << c.value;
    EXPECT_NE(run.err.find(std::string(c.option) + ": \"" + c.value + "\" is not " + c.range), std::string::npos)
        << run.err;
  }
  const std::string script = dir.file("seed.script");
  std::ofstream(script) << "expect log \"Featherline starts; random seed 18446744073709551615 (--seed "
                           "18446744073709551615 repeats this run)\"\n";
  // Neither the largest frame limit nor the largest seed may be refused. The run is still short,
  // since its script holds one expectation and no frames, and ends when the script does.
  ProgramRun largest = runProgram({"--headless", "--scene", "empty", "--data-dir", dir.file("data"), "--seed",
                                   "18446744073709551615", "--frames", "2147483647", "--script", script});
  EXPECT_EQ(largest.status, 0) << largest.err;
}

// The driver against a scene made here, for lookups and dumps.
class DriverTest : public ::testing::Test {
 protected:
  DriverTest() {
    engine.scenes().add("panel", [](engine::Engine& e) {
      engine::GameObject& canvas = e.createObject("Canvas");
      engine::GameObject& panel = e.createObject("LosingPanel", &canvas);
      engine::GameObject& restart = e.createObject("Restart", &panel);
      restart.transform().setLocalPosition({1.5f, 0.1f, 0});
      e.createObject("Home", &panel);
      engine::GameObject& pause = e.createObject("PauseMenu", &canvas);
      e.createObject("Home", &pause);
      // Only PauseMenu itself is switched off; the Home below it is inactive through its parent,
      // which the tests below rely on. The two objects named Home make that name ambiguous on
      // purpose.
      pause.setActive(false);
    });
    engine.loadSceneNow("panel");
  }

  // Parses the text, validates it against the engine, then alternates driver and engine:
  // beforeFrame carries out commands until one needs a frame, the engine runs it, and afterFrame
  // tells the driver how much time passed. The engine and both streams belong to the fixture, so a
  // second call in one test goes on from the state and output of the first.
  int run(const std::string& text) {
    std::string error;
    auto script = app::parseScript(text, "t.script", error);
    EXPECT_TRUE(script) << error;
    ScriptDriver driver(std::move(*script), engine, out, err);
    if (driver.validate() != 0) return driver.exitStatus();
    while (driver.beforeFrame() == ScriptDriver::Next::RunFrame) {
      engine.runFrame(1.0 / 60);
      driver.afterFrame(1.0 / 60);
    }
    return driver.exitStatus();
  }

  engine::Engine engine;
  std::ostringstream out, err;
};

TEST_F(DriverTest, ObjectsAreFoundByNameOrTheEndOfTheirPath) {
  EXPECT_EQ(run("expect exists Restart true\n"
                "expect exists LosingPanel/Home true\n"
                "expect exists Canvas/PauseMenu/Home true\n"
                "expect active PauseMenu/Home false\n"
                "expect exists Ghost false\n"
                "expect position Restart x == 1.5\n"),
            0)
      << err.str();
  // A name that fits two objects is refused rather than settled by taking the first, and the
  // message lists both full paths.
  EXPECT_EQ(run("expect active Home true\n"), 2);
  EXPECT_EQ(err.str(),
            "t.script:1: \"Home\" names 2 objects; use more of the path: Canvas/LosingPanel/Home, "
            "Canvas/PauseMenu/Home\n");
}

TEST_F(DriverTest, DumpsPrintOneJsonLineEach) {
  engine.debugLog("first line");
  ASSERT_EQ(run("dump Restart\ndump log\ndump tree\n"), 0) << err.str();
  std::istringstream lines(out.str());
  std::string line;
  std::getline(lines, line);
  const auto restart = nlohmann::json::parse(line);
  EXPECT_EQ(restart["path"], "Canvas/LosingPanel/Restart");
  EXPECT_EQ(restart["tag"], "Untagged");
  EXPECT_EQ(restart["active"], true);
  // The position is held in floats, and 0.1f widened to a double is not 0.1. The dump must write
  // the short form for this comparison to hold.
  EXPECT_EQ(restart["position"], nlohmann::json::parse("[1.5, 0.1, 0.0]"));
  EXPECT_EQ(restart["components"], nlohmann::json::array());
  EXPECT_FALSE(restart.contains("text"));
  std::getline(lines, line);
  EXPECT_EQ(nlohmann::json::parse(line).back(), "first line");
  std::getline(lines, line);
  const auto tree = nlohmann::json::parse(line);
  // The six objects come parents first, each followed by its children: Canvas, LosingPanel,
  // Restart, Home, PauseMenu, Home. Index 5 is thus the Home that is inactive only through its
  // parent.
  ASSERT_EQ(tree.size(), 6u);
  EXPECT_EQ(tree[4]["path"], "Canvas/PauseMenu");
  EXPECT_EQ(tree[5]["active"], false);
}

TEST_F(DriverTest, DumpPrefsListsEveryKeyInByteOrder) {
  // Keys that are easily sorted or written wrongly: quotes, a byte above ASCII, which must come
  // after all letters, and two that differ only in a trailing space.
  std::vector<std::string> keys = {"Z", "a", "\"quoted\"", "caf\xc3\xa9", "Coins Cost", "Coins Cost "};
  for (int i = 0; i < 3000; ++i) keys.push_back("key " + std::to_string(i));
  for (size_t i = 0; i < keys.size(); ++i) engine.prefs().setInt(keys[i], static_cast<int32_t>(i));
  engine.prefs().setString("Lose", "T");
  ASSERT_EQ(run("dump prefs\n"), 0) << err.str();
  // ordered_json keeps the keys as they stand in the text. The plain json type sorts them while
  // parsing, and the order check below would then pass whatever the dump wrote.
  const auto dumped = nlohmann::ordered_json::parse(out.str());
  ASSERT_EQ(dumped.size(), keys.size() + 1);
  std::vector<std::string> order;
  for (const auto& [key, value] : dumped.items()) order.push_back(key);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  // Each key was given its own index as value, so a value printed under the wrong key shows.
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(dumped[keys[i]], i) << keys[i];
  EXPECT_EQ(dumped["Lose"], "T");
}

TEST_F(DriverTest, ExpectLogMatchesLinesInOrder) {
  engine.debugLog("A");
  engine.debugLog("B");
  // Each match moves the starting point of the next search past the matched line. After "B"
  // nothing is left, so the second "A" fails although the log holds one.
  EXPECT_EQ(run("expect log \"A\"\nexpect log \"B\"\nexpect log \"A\"\n"), 1);
  EXPECT_EQ(err.str(), "t.script:3: expected log line \"A\", got 0 other lines since the previous match\n");
}

TEST_F(DriverTest, SecondsCountUnscaledTimeAndTimescaleIsSet) {
  // With the time scale at 0 game time stands still, so a wait counted in it would never end.
  // Counted in real time, one second at 1/60 per frame takes 60 frames, while the game's clock
  // stays at 0.
  EXPECT_EQ(run("timescale 0\nseconds 1\nexpect timescale == 0\n"), 0) << err.str();
  EXPECT_EQ(engine.time().frameCount(), 60);
  EXPECT_EQ(engine.time().time(), 0.0);
}

}  // namespace
