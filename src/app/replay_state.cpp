/*
 * Captures how a run ended and puts the differences between two such ends into one line. endOfRun
 * gathers the frame count, the player's position and the saved values; endDifference compares two
 * of these in that order, and an empty result means they match.
 */
#include "app/replay_state.hpp"

#include <fmt/format.h>

#include <cstring>
#include <map>

#include "engine/engine.hpp"
#include "game/vocab/tags.hpp"

namespace app {

namespace {

constexpr int kDifferencesNamed = 3;

// The quotes keep the number 5 and the text "5" apart in a message, since a changed type counts as
// a difference too.
std::string valueText(const engine::PrefValue& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
  return "\"" + std::get<std::string>(value) + "\"";
}

std::string positionText(const std::optional<engine::Vec3>& at) {
  // Nine significant digits are enough to tell two different floats apart, so positions one bit
  // off print differently.
  return at ? fmt::format("({:.9g}, {:.9g}, {:.9g})", at->x, at->y, at->z) : std::string("nowhere (no player)");
}

// Bit for bit: a replay that is off by the last bit has gone another way.
bool samePosition(const std::optional<engine::Vec3>& a, const std::optional<engine::Vec3>& b) {
  if (!a || !b) return !a && !b;
  // Unlike ==, this tells 0.0 from -0.0 and accepts a NaN with the same bits.
  return std::memcmp(&*a, &*b, sizeof(engine::Vec3)) == 0;
}

}  // namespace

std::vector<engine::PrefEntry> savedValues(const engine::Prefs& prefs) {
  std::vector<engine::PrefEntry> saved;
  prefs.forEach([&saved](const std::string& key, const engine::PrefValue& value) { saved.push_back({key, value}); });
  return saved;
}

ReplayEnd endOfRun(engine::Engine& engine, int64_t frames) {
  ReplayEnd end;
  end.frames = frames;
  if (const engine::GameObject* player = engine.findFirstWithTag(tags::kPlayer)) end.player = player->transform().position();
  end.saved = savedValues(engine.prefs());
  return end;
}

std::string endDifference(const ReplayEnd& recorded, const ReplayEnd& now) {
  std::vector<std::string> differences;
  if (recorded.frames != now.frames) {
    differences.push_back(fmt::format("{} frames played, {} recorded", now.frames, recorded.frames));
  }
  if (!samePosition(recorded.player, now.player)) {
    differences.push_back("the player ended at " + positionText(now.player) + ", recorded at " +
                          positionText(recorded.player));
  }
  // Recorded entries still to be matched: each key found now is erased, so what is left at the end
  // was recorded but is no longer saved.
  std::map<std::string, engine::PrefValue> wanted;
  for (const engine::PrefEntry& entry : recorded.saved) wanted.emplace(entry.key, entry.value);
  for (const engine::PrefEntry& entry : now.saved) {
    const auto it = wanted.find(entry.key);
    if (it == wanted.end()) {
      differences.push_back("\"" + entry.key + "\" is saved as " + valueText(entry.value) + ", recorded unsaved");
      continue;
    }
    if (it->second != entry.value) {
      differences.push_back("\"" + entry.key + "\" is " + valueText(entry.value) + ", recorded " +
                            valueText(it->second));
    }
    wanted.erase(it);
  }
  for (const auto& [key, value] : wanted) {
    differences.push_back("\"" + key + "\" is unsaved, recorded " + valueText(value));
  }
  if (differences.empty()) return {};
  std::string line;
  // Five differences give the first three, joined by "; ", and then " (and 2 more)".
  for (size_t i = 0; i < differences.size() && i < kDifferencesNamed; ++i) line += (i ? "; " : "") + differences[i];
  if (differences.size() > kDifferencesNamed) {
    line += fmt::format(" (and {} more)", differences.size() - kDifferencesNamed);
  }
  return line;
}

}  // namespace app
