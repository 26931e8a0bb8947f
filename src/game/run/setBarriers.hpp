#pragma once
// Puts one random barrier at a marked spot in the first frame of its object, under a given parent.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class setBarriers : public engine::Component {
 public:
  TemplateList barrier;
  ObjectRef barrierPose;
  ObjectRef setIt;

  void update() override;

 private:
  int x = 0;
};

}  // namespace game
