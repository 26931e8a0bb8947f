/*
 * Declares the command line to CLI11 and turns argv into an Options value. Each option is bound to
 * a field, and the checks attached to an option see its text before CLI11 converts and stores it.
 * Rules between options, such as what a replay excludes, are declared here too, so a bad
 * combination ends the program before anything is started. Help and errors both leave the parser
 * as an exception, which becomes an exit status and an empty result.
 */
#include "app/options.hpp"

#include <functional>
#include <limits>
#include <ostream>

#include <CLI/CLI.hpp>

#include "app/bot_planner.hpp"
#include "app/whole_number.hpp"
#include "backends/adsim/ad_plan.hpp"

namespace app {

namespace {

// CLI11 alone would wrap "-1" into 2^64 - 1, saturate 99999999999999999999 and read "0x10" as 16: each number
// is checked as decimal text before CLI11 converts it.
CLI::Validator numberCheck(std::function<bool(const std::string&)> accepts, std::string range) {
  // CLI11 takes an empty result as acceptance and other text as the error to print. The lambda
  // copies both arguments because the validator lives on in the option after this call has
  // returned.
  return CLI::Validator(
      [accepts, range](const std::string& text) { return accepts(text) ? "" : "\"" + text + "\" is not " + range; },
      "", "");
}

// The same bounds go to the parser and to the message, so the two cannot drift apart.
CLI::Validator wholeNumber(int64_t min, int64_t max) {
  return numberCheck([min, max](const std::string& text) { return parseWholeNumber(text, min, max).has_value(); },
                     wholeNumberRange(min, max));
}

// Seeds use the full unsigned 64-bit range, whose upper half does not fit the int64_t bounds of
// wholeNumber().
CLI::Validator seedNumber() {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  return numberCheck([](const std::string& text) { return parseUnsignedNumber(text, kMax).has_value(); },
                     "a whole number from 0 to " + std::to_string(kMax));
}

}  // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                    int& status) {
  // CLI11 keeps references to these fields and writes them during parse(), so options must be
  // declared before cli and outlive it. A field whose option is not given keeps the default from
  // the struct.
  Options options;
  CLI::App cli("Featherline: fly, collect, dodge.", "featherline");
  cli.footer(
      "Examples:\n"
      "  featherline                                  play in a window\n"
      "  featherline --scene secondMode --seed 7      a landscape run with repeatable randomness\n"
      "  featherline --headless --frames 600 --log    ten seconds without a window, log on stderr\n"
      "  featherline --headless --script run.script   drive the game with an automation script\n"
      "  featherline --data-dir /tmp/fl               keep saves and the log in /tmp/fl\n"
      "  featherline --headless --bot careful --seed 3 --bot-report run.json\n"
      "                                               a bot plays a landscape run until it is lost\n"
      "  featherline --frames 120 --screenshot a.png  two seconds in a window, then a picture of the last frame\n"
      "  featherline --scene secondMode --record bug.replay\n"
      "                                               play and record what you do, to send with a bug report\n"
      "  featherline --replay bug.replay              watch that run again, frame for frame\n"
      "  featherline --ads \"*:fill=0.7;featherline/rewarded/continue:fail=No fill\"\n"
      "                                               ads that fill 7 times in 10, and no continue offer ad\n"
      "Ad plan (--ads): UNIT:KEY=VALUE,...;UNIT:... for an ad unit or * (every unit); a unit's own settings\n"
      "win over *. fill=F share of loads that fill, 0 to 1 (1); delay=S seconds to load (0.5); fail=MSG the\n"
      "failure message (alone: every load fails); view=watch|close|fail what the viewer does with a shown ad\n"
      "(watch); watch=S seconds an ad plays (2); showfail=MSG the message of a failed show (alone: every show\n"
      "fails). Messages run to the next , or ;.\n"
      "Without a display (no DISPLAY or WAYLAND_DISPLAY) the game draws offscreen and, unless --script or\n"
      "--frames says what to run, plays a short built-in demo whose screenshots land in the data folder.");
  cli.add_option("--scene", options.scene, "Scene to open, e.g. --scene startMenu (default: the first scene)");
  // The field is an optional, so "--seed 0" stays distinct from no seed at all.
  cli.add_option("--seed", options.seed, "Seed of the game's randomness, e.g. --seed 42 (default: from the clock)")
      ->check(seedNumber());
  cli.add_option("--data-dir", options.dataDir,
                 "Folder for prefs.sqlite3 and log.txt, e.g. --data-dir /tmp/fl (default: the user data folder)");
  cli.add_flag("--headless", options.headless, "Run without a window and without drawing");
  // The replay reader accepts the same range, 1 to 1000, on its fps line. Widen one without the
  // other and a run could be recorded that cannot be read back.
  cli.add_option("--fps", options.fps, "Frames per second of headless and offscreen runs, e.g. --fps 30")
      ->check(wholeNumber(1, 1000));
  // 0 is accepted because it stands for no limit. The upper bound is also the largest frame count
  // the replay reader accepts.
  cli.add_option("--frames", options.frames, "Stop after this many frames, e.g. --frames 60")
      ->check(wholeNumber(0, kMaxFrameCount));
  cli.add_option("--script", options.script, "Automation script to run, e.g. --script tests/scripts/score.script");
  cli.add_option("--screenshot", options.screenshot,
                 "Write a PNG of the last frame drawn when the run ends, e.g. --screenshot /tmp/last.png");
  cli.add_option("--ads", options.ads,
                 "What the test ads do, per ad unit (see below), e.g. --ads \"*:fill=0.5,delay=1\" (default: every "
                 "ad loads in 0.5 s and is watched for 2 s)")
      ->type_name("PLAN")
      ->check([](const std::string& plan) {
        // The plan is parsed here just to refuse a bad one at once with the parser's own message;
        // the parsed result is dropped and the field keeps the text. A refusal depends on
        // parseAdPlan filling error, since an empty string means acceptance.
        std::string error;
        return engine::parseAdPlan(plan, error) ? std::string() : error;
      });
  cli.add_flag("--log", options.log, "Echo the debug log to standard error");
  cli.add_option("--bot", options.bot,
                 "Let a bot play a run (secondMode unless --scene says otherwise) through the tilt and the fly "
                 "button until it is lost, then print how it went: idle never touches the controls, middle "
                 "keeps to the middle, careful looks ahead and dodges, greedy dodges and goes for pickups")
      ->type_name(botPolicyNames())
      ->check([](const std::string& name) {
        // The field keeps the name, not the policy, so whoever uses it has to look the policy up
        // again.
        return botPolicyFromName(name) ? std::string() : "--bot takes " + botPolicyNames() + ", not \"" + name + "\"";
      });
  cli.add_option("--bot-report", options.botReport,
                 "With --bot: write the run (summary, a sample a second, every obstacle's warning) as JSON, e.g. "
                 "--bot-report run.json")
      ->needs("--bot");
  CLI::Option* record = cli.add_option("--record", options.record,
                                       "Record the run (seed, scene, settings, saved progress, every frame's input "
                                       "and length) to this file, e.g. --record bug.replay");
  CLI::Option* replay = cli.add_option("--replay", options.replay,
                                       "Play a recording back exactly, in a window or with --headless, from its own "
                                       "seed, scene, settings and saved progress (your own progress is left alone), "
                                       "e.g. --replay bug.replay");
  record->type_name("FILE");
  replay->type_name("FILE");
  // CLI11 registers an exclusion on both options, so the order on the command line does not
  // matter. The loop below looks options up by name, which fails for a name not yet declared, so
  // it has to stay after the declarations. --bot-report needs --bot and is therefore ruled out
  // with --replay as well.
  replay->excludes(record);
  // A replay brings its own seed, scene, frame rate and ads, and its own input.
  for (const char* name : {"--seed", "--scene", "--fps", "--ads", "--script", "--bot"}) replay->excludes(name);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help arrives here as an exception too: exit() prints the help to out and returns 0. Errors
    // go to err with a nonzero code that differs by kind, and all of those become 2. For example,
    // "--fps 0" fails its check and ends with status 2.
    status = cli.exit(error, out, err) == 0 ? 0 : 2;
    return std::nullopt;
  }
  status = 0;
  return options;
}

}  // namespace app
