#pragma once
// The first mode's runner: moves its object forward along its own z at a constant speed every physics step
// and counts the road triggers ("setARoad") it passes, shown on a label every frame.

#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class run : public engine::Component {
 public:
  float speed = 0;
  Ref<engine::ui::Text> scoreText;

  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;

  int score() const { return currentScore; }

 private:
  int currentScore = 0;
};

}  // namespace game
