#pragma once
// Marks the last life: while the run goes on ("Lose" is not "T") with no heart left on the health bar (after a
// continue, when the next hit ends the run), `mark` shows; otherwise it is hidden. The hearts are the objects
// tagged "Heart" under `bar`, the parent that the player's health puts them under.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class LastLifeMark : public engine::Component {
 public:
  ObjectRef bar;
  ObjectRef mark;

  void lateUpdate() override;

 private:
  bool heartShown() const;
};

}  // namespace game
