#pragma once
// The first mode's plane counter: every plane tagged "firstPlane" or "secondPlane" that its object passes adds
// one, shown on a label.

#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class score : public engine::Component {
 public:
  Ref<engine::ui::Text> aScore;

  void onTriggerEnter(engine::Collider& other) override;

  int planes() const { return scoreInt; }

 private:
  int scoreInt = 0;
};

}  // namespace game
