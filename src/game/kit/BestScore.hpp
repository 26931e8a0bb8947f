#pragma once
// The best score of the device. When the run is lost, the run's score becomes the best if it beats the best
// the run started with, and the losing panel's "New best!" mark shows. A continue goes on with the same run:
// a later loss judges the run's final score against that same best, so the part before the continue never
// counts as a run of its own. Reads the track generator's score (the saved "Score" still holds the previous
// run's until the first gate); writes "Best Score".

#include <cstdint>

#include "engine/component.hpp"
#include "game/run/sRoadScript.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class BestScore : public engine::Component {
 public:
  Ref<sRoadScript> road;
  ObjectRef newBest;  // shown after a loss whose run beat the best

  void start() override;
  void update() override;

 private:
  int32_t m_bestBefore = 0;  // the best when the run began
  bool m_judged = false;     // this loss has been judged
};

}  // namespace game
