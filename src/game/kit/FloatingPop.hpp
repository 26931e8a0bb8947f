#pragma once
// A label that pops up where it was placed, rises and fades out in real time, then removes its object (the
// "+10" of a coin). Drives the UI graphic on its own object.

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace game {

class FloatingPop : public engine::Component {
 public:
  float seconds = 0.9f;  // real time, from placing to gone
  float rise = 80;       // canvas units, over the whole time

  void start() override;
  void update() override;

 private:
  float m_age = 0;
  engine::Vec3 m_from{0.0f};
  float m_alpha = 1;
};

}  // namespace game
