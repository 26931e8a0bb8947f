#pragma once
// Watches a run after every frame and keeps what a balance report needs: how long it lasted, the score, the
// hits taken, the coins and money brought in, the golden modes, the speed, and for every obstacle the warning
// it gave: the real time from its appearing to its reaching the player. Once a second it also keeps a sample
// of the run, for curves over time.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/handle.hpp"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {
class healthScript;
class sRoadScript;
}  // namespace game

namespace app {

struct RunSample {
  double seconds = 0;  // real time since the run began
  float speed = 0;
  int score = 0;
  int coins = 0;
  int money = 0;
  int hits = 0;
  int goldenModes = 0;
};

struct ObstacleWarning {
  double seconds = 0;  // when it reached the player
  double warning = 0;  // real seconds from its appearing to then
  float speed = 0;
  int goldenModes = 0;  // golden modes over before it appeared
};

struct RunSummary {
  double seconds = 0;  // real time played until the loss, or until the end of the run
  bool lost = false;
  int score = 0;
  int hits = 0;
  int coins = 0;
  int money = 0;
  int goldenModes = 0;
  float speed = 0;
  double shortestWarning = -1;  // -1: no obstacle reached the player
};

class RunRecorder {
 public:
  explicit RunRecorder(engine::Engine& engine) : m_engine(engine) {}

  // Looks at the run once the frame has run.
  void afterFrame();
  bool runLost() const { return m_summary.lost; }
  const RunSummary& summary() const { return m_summary; }
  const std::vector<RunSample>& samples() const { return m_samples; }
  const std::vector<ObstacleWarning>& warnings() const { return m_warnings; }

  // One line for people: "careful: lost after 312.4 s; score 905, ...".
  std::string summaryLine(const std::string& policy) const;
  // The summary, the samples and the warnings as one JSON object.
  void writeJson(std::ostream& out, const std::string& policy, uint64_t seed, int fps) const;

 private:
  struct Tracked {
    engine::Handle<engine::GameObject> object;
    double appeared = 0;
    int goldenModes = 0;
    float lastDistance = 0;
    bool reached = false;
  };
  void trackObstacles(double now, float playerZ);
  RunSample sampleNow(double now) const;

  engine::Engine& m_engine;
  engine::Handle<game::sRoadScript> m_road;
  engine::Handle<game::healthScript> m_health;
  bool m_started = false;
  double m_startTime = 0;
  int m_lastHealth = 0;
  bool m_wasGolden = false;
  double m_nextSample = 0;
  std::vector<Tracked> m_tracked;
  RunSummary m_summary;
  std::vector<RunSample> m_samples;
  std::vector<ObstacleWarning> m_warnings;
};

}  // namespace app
