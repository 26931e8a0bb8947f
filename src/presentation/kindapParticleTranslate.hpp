#pragma once
// A particle carrier that drifts 0.4 units a frame towards its own -z (per frame, not per second).

#include "platform/component.hpp"
#include "run/refs.hpp"

namespace game {

class kindapParticleTranslate : public engine::Component {
 public:

  void update() override;
 private:
  float z = 0;
};

}  // namespace game
