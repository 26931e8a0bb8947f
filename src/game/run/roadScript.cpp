/*
 * Each tagged plane met adds one of the opposite colour at the far end, so the line keeps
 * alternating.
 */
#include "game/run/roadScript.hpp"

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "game/vocab/animator_params.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void roadScript::start() { anim = sun ? sun->getComponent<engine::Animator>() : nullptr; }

void roadScript::onTriggerEnter(engine::Collider& other) {
  const engine::GameObject& passed = other.gameObject();
  if (passed.compareTag(tags::kFirstPlane)) addPlane(blackPlane);
  if (passed.compareTag(tags::kSecondPlane)) addPlane(whitePlane);
}

void roadScript::addPlane(const TemplateRef& plane) {
  // Advanced before use, so it must start at the last plane already laid: first mode lays 7,
  // presets 6 lengths, and the first copy lands at 7.
  nextStep += nextSteoRange;
  const engine::Vec3 origin = startPose ? startPose->transform().position() : engine::Vec3(0.0f);
  if (plane) engine().spawn(plane, {origin.x, origin.y - 1.0f, origin.z + nextStep}, engine::kIdentity);
  if (anim) {
    anim->setTrigger(animator_params::kOn);
    anim->setTrigger(animator_params::kOff);
  }
}

}  // namespace game
