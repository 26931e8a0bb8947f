#pragma once
// The command line.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

struct Options {
  std::string scene;                // empty: the first registered scene
  std::optional<uint64_t> seed;     // empty: from the clock, and logged
  std::string dataDir;              // empty: the per-user data directory
  bool headless = false;
  int fps = 60;
  int64_t frames = 0;               // 0: no limit
  std::string script;
  std::string screenshot;           // PNG of the last frame drawn, written when the run ends
  std::string ads;                  // the ad emulator's plan (backends/adsim/ad_plan.hpp); empty: the defaults
  bool log = false;
  std::string bot;                  // a bot plays the run: idle, middle, careful or greedy (app/bot_planner.hpp)
  std::string botReport;            // where the bot's run is written as JSON
  std::string record;               // where the run is recorded, for --replay (app/replay_file.hpp)
  std::string replay;               // a recording to play back instead of the player's input
};

// The options, or nothing when the program should exit with `status` (0 after --help, 2 for bad usage).
std::optional<Options> parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                    int& status);

}  // namespace app
