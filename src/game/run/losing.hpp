#pragma once
// The end of a run: while "Lose" is "T" it credits what the run gained since its last credit (the whole run at
// the first loss, what came in after a continue at the next), fills the losing panel, shows it, removes what
// must go when losing, holds the player's height and switches off the run's moving parts; every frame the
// panel's coin and money labels follow the store.

#include "engine/component.hpp"
#include "engine/particle_system.hpp"
#include "engine/rigidbody.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class losing : public engine::Component {
 public:
  ObjectRef losingPanel;
  ObjectList unAcitveMe;
  Ref<engine::ParticleSystem> ps;
  Ref<engine::Rigidbody> rb;
  Ref<engine::ui::Text> endMenuScore;
  Ref<engine::ui::Text> coinsText;
  Ref<engine::ui::Text> moneyText;

  void update() override;
  void Losing();
};

}  // namespace game
