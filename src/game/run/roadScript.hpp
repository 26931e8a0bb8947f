#pragma once
// The first mode's plane spawner: every plane tagged "firstPlane" that its object passes adds a black plane one
// step further along the line, every plane tagged "secondPlane" a white one, and the sun flares at each.

#include "engine/animator.hpp"
#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class roadScript : public engine::Component {
 public:
  ObjectRef startPose;
  float nextStep = 0;
  TemplateRef whitePlane;
  TemplateRef blackPlane;
  float nextSteoRange = 0;
  ObjectRef sun;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  // Places a copy one step further along the line and lets the sun flare.
  void addPlane(const TemplateRef& plane);

  Ref<engine::Animator> anim;
};

}  // namespace game
