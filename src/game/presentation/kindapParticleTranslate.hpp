#pragma once
// A particle carrier that drifts 0.4 units a frame towards its own -z (per frame, not per second).

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class kindapParticleTranslate : public engine::Component {
 public:

  void update() override;
 private:
  float z = 0;
};

}  // namespace game
