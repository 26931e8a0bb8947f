#pragma once
// What a recording keeps of the state of a run, and how a replay's end is held against the recorded one.

#include <cstdint>
#include <string>
#include <vector>

#include "app/replay_file.hpp"

namespace engine {
class Engine;
class Prefs;
}  // namespace engine

namespace app {

// Every saved key and value, in key order.
std::vector<engine::PrefEntry> savedValues(const engine::Prefs& prefs);
// The run as it is now, after `frames` frames: where the player is and what is saved.
ReplayEnd endOfRun(engine::Engine& engine, int64_t frames);
// Empty when `now` ends as `recorded` did, bit for bit; otherwise one line naming the first differences.
std::string endDifference(const ReplayEnd& recorded, const ReplayEnd& now);

}  // namespace app
