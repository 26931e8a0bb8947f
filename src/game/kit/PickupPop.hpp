#pragma once
// Shows what a coin or a gem was worth where the player took it: a copy of `coinPop` ("+10") or `moneyPop`
// ("+1") under `popParent`, just above the point of the screen where the main camera saw the pickup (which is
// where the character is, so it stays in sight). Sits on the player, which meets the pickups ("coin", "Money")
// as its health does.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class PickupPop : public engine::Component {
 public:
  TemplateRef coinPop;
  TemplateRef moneyPop;
  ObjectRef popParent;  // a UI element of the run's canvas
  float lift = 50;      // screen pixels above the pickup

  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  void pop(const TemplateRef& label, engine::Vec3 where);
};

}  // namespace game
