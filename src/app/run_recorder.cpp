/*
 * Watches a bot's run after each frame and condenses it into totals, periodic samples and a list
 * of obstacle warnings. afterFrame does nothing until a track is found; from then on it refreshes
 * m_summary first, because the warnings and samples copy their speed and counts from it. A lost
 * run gets one last sample and later frames are ignored. summaryLine and writeJson only read what
 * was gathered.
 */
#include "app/run_recorder.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/bot_player.hpp"
#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/run/healthScript.hpp"
#include "game/run/sRoadScript.hpp"
#include "game/vocab/tags.hpp"

namespace app {

namespace {

// An obstacle has reached the player once its centre is this close ahead (the character is 2.6 long).
constexpr float kReached = 2.0f;
// One that is gone while this close was hit (hits remove what they hit).
constexpr float kHitRange = 4.0f;

// The nearest multiple of `unit`, halves going away from zero: 1.23456 with 0.001 becomes 1.235.
double rounded(double value, double unit) { return std::round(value / unit) * unit; }

}  // namespace

void RunRecorder::afterFrame() {
  if (m_summary.lost) return;
  const double now = m_engine.time().unscaledTime();
  if (!m_started) {
    m_road = findTrack(m_engine);
    if (!m_road) return;
    if (engine::GameObject* player = m_engine.findFirstWithTag(tags::kPlayer)) {
      m_health = player->getComponent<game::healthScript>();
    }
    m_started = true;
    // Set back by one frame so that the frame that found the track counts as played: at 5.016 s
    // with a frame of 0.016 s the run started at 5.0.
    m_startTime = now - m_engine.time().unscaledDeltaTime();
    m_lastHealth = m_health ? m_health->healthIndex() : 0;
  }
  const double played = now - m_startTime;

  if (m_health) {
    const int health = m_health->healthIndex();
    // Only drops count, by their size: from 3 to 1 is two hits. A rise adds none but becomes the
    // new level to measure from.
    if (health < m_lastHealth) m_summary.hits += m_lastHealth - health;
    m_lastHealth = health;
  }
  if (m_road) {
    const bool golden = m_road->goldenMode();
    // Counted on the change from off to on, so a mode lasting many frames is one.
    if (golden && !m_wasGolden) ++m_summary.goldenModes;
    m_wasGolden = golden;
    m_summary.speed = m_road->speed;
  }
  const progress::SavedProgress saved(m_engine.prefs());
  m_summary.score = saved.score();
  m_summary.coins = saved.coinsInSingleGame();
  m_summary.money = saved.moneyInSingleGame();
  m_summary.seconds = played;
  if (const engine::GameObject* player = m_engine.findFirstWithTag(tags::kPlayer)) {
    trackObstacles(played, player->transform().position().z);
  }
  if (played >= m_nextSample) {
    m_samples.push_back(sampleNow(played));
    // Steps from the previous mark rather than from `played`, so that late frames don't make the
    // samples drift. After a frame longer than a second, the following frames catch up with one
    // sample each.
    m_nextSample += 1.0;
  }
  if (saved.runLost()) {
    m_summary.lost = true;
    // Taken even if this frame was sampled just above, in which case the last two rows are equal.
    m_samples.push_back(sampleNow(played));
  }
}

RunSample RunRecorder::sampleNow(double now) const {
  return {now, m_summary.speed, m_summary.score, m_summary.coins, m_summary.money, m_summary.hits,
          m_summary.goldenModes};
}

void RunRecorder::trackObstacles(double now, float playerZ) {
  // Logs the time from an obstacle's first sighting to now: seen at 10.0 s and reached at 12.5 s,
  // it gave 2.5 s. The golden mode count is the one from when it appeared, the speed the current
  // one. A negative shortestWarning means none has been logged yet.
  const auto reach = [&](const Tracked& seen) {
    ObstacleWarning warning{now, now - seen.appeared, m_summary.speed, seen.goldenModes};
    m_warnings.push_back(warning);
    if (m_summary.shortestWarning < 0 || warning.warning < m_summary.shortestWarning) {
      m_summary.shortestWarning = warning.warning;
    }
  };
  // Objects freed at the end of the frame read null here, before a new one can take their address. Passed
  // obstacles stay listed until the cleanup behind the player takes them, so that none is counted twice.
  auto gone = std::remove_if(m_tracked.begin(), m_tracked.end(), [&](Tracked& seen) {
    if (!seen.object || seen.object->destroyed()) {
      // The position can't be read any more, so the distance from the last frame decides. An
      // unreached obstacle was more than kReached ahead, so this catches those last seen between 2
      // and 4 away.
      if (!seen.reached && seen.lastDistance < kHitRange) reach(seen);
      return true;
    }
    seen.lastDistance = seen.object->transform().position().z - playerZ;
    if (!seen.reached && seen.lastDistance <= kReached) {
      reach(seen);
      seen.reached = true;
    }
    return false;
  });
  m_tracked.erase(gone, m_tracked.end());
  std::unordered_set<const engine::GameObject*> listed;
  for (const Tracked& seen : m_tracked) listed.insert(seen.object.get());
  for (engine::GameObject* object : m_engine.findWithTag(tags::kObstacle)) {
    if (listed.count(object)) continue;
    Tracked seen{object, now, m_summary.goldenModes, object->transform().position().z - playerZ, false};
    // One that appears on the player gives no warning at all; one that appears behind it, none is needed.
    if (seen.lastDistance <= kReached) {
      seen.reached = true;
      // At 1 behind the player this logs a warning of 0 s, at 5 behind nothing; both are marked
      // reached, so neither is logged later.
      if (seen.lastDistance > -kReached) reach(seen);
    }
    m_tracked.push_back(seen);
  }
}

std::string RunRecorder::summaryLine(const std::string& policy) const {
  const RunSummary& s = m_summary;
  const std::string warning =
      s.shortestWarning < 0 ? std::string("no obstacle reached") : fmt::format("shortest warning {:.2f} s", s.shortestWarning);
  return fmt::format("bot {}: {} {:.1f} s; score {}, hits {}, coins {}, money {}, golden modes {}, speed {:g}, {}",
                     policy, s.lost ? "lost after" : "still flying after", s.seconds, s.score, s.hits, s.coins,
                     s.money, s.goldenModes, s.speed, warning);
}

void RunRecorder::writeJson(std::ostream& out, const std::string& policy, uint64_t seed, int fps) const {
  const RunSummary& s = m_summary;
  nlohmann::ordered_json json;
  json["policy"] = policy;
  json["seed"] = seed;
  json["fps"] = fps;
  json["seconds"] = rounded(s.seconds, 0.001);
  json["lost"] = s.lost;
  json["score"] = s.score;
  json["hits"] = s.hits;
  json["coins"] = s.coins;
  json["money"] = s.money;
  json["golden_modes"] = s.goldenModes;
  json["speed"] = s.speed;
  // Null when no obstacle was reached, so that the negative marker doesn't pass for a time.
  json["shortest_warning"] = s.shortestWarning < 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(rounded(s.shortestWarning, 0.001));
  auto& samples = json["samples"] = nlohmann::ordered_json::array();
  for (const RunSample& r : m_samples) {
    // Rows are bare arrays, so their order must match sample_columns below; the warnings and
    // warning_columns pair up the same way.
    samples.push_back({rounded(r.seconds, 0.001), r.speed, r.score, r.coins, r.money, r.hits, r.goldenModes});
  }
  json["sample_columns"] = {"seconds", "speed", "score", "coins", "money", "hits", "golden_modes"};
  auto& warnings = json["warnings"] = nlohmann::ordered_json::array();
  for (const ObstacleWarning& w : m_warnings) {
    warnings.push_back({rounded(w.seconds, 0.001), rounded(w.warning, 0.001), w.speed, w.goldenModes});
  }
  json["warning_columns"] = {"seconds", "warning", "speed", "golden_modes"};
  out << json.dump() << "\n";
}

}  // namespace app
