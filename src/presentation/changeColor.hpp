#pragma once
// Lets a particle emitter drift through a palette: every `timer` seconds its start colour moves halfway toward
// a colour picked at random from `toThisColor`, so newly emitted particles change hue in steps. The countdown
// is written to the debug log every frame it runs.

#include <vector>

#include "platform/component.hpp"
#include "platform/math.hpp"
#include "platform/particle_system.hpp"
#include "platform/random.hpp"
#include "run/refs.hpp"

namespace game {

class changeColor : public engine::Component {
 public:
  Ref<engine::ParticleSystem> ps;
  float timer = 0;
  std::vector<engine::Color> toThisColor;

  void start() override;
  void update() override;

 private:
  float privateTimer = 0;
  engine::Random m_random;
};

}  // namespace game
