#pragma once
// Lets a particle emitter drift through a palette: every `timer` seconds its start colour moves halfway toward
// a colour picked at random from `toThisColor`, so newly emitted particles change hue in steps. The countdown
// is written to the debug log every frame it runs.

#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/particle_system.hpp"
#include "engine/random.hpp"
#include "game/vocab/refs.hpp"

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
