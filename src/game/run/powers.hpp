#pragma once
// On a pickup: removes the pickup when the player's collider touches its trigger.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class powers : public engine::Component {
 public:
  ObjectRef destroyMe;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
