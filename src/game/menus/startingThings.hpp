#pragma once
// A counter of the start menu: "RL Anim Possible" is set to 80 when the menu starts and lowered by 10 after
// every 100 s of real time that the menu stays open (time scale 0 included).

#include "engine/component.hpp"

namespace game {

class startingThings : public engine::Component {
 public:
  void start() override;
  void update() override;

 private:
  float animPossibleTimer = 100.0f;
};

}  // namespace game
