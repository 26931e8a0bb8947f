/*
 * A hit only sets the flag; update then holds the animator's bool until the timer runs out. The
 * timer is refilled only while not shaking, so further hits during a shake do not prolong it.
 */
#include "game/run/shake.hpp"

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "game/vocab/animator_params.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void shake::start() { timer = restTimer; }

void shake::update() {
  if (shaking && timer > 0) {
    timer -= static_cast<float>(time().deltaTime());
    IsShake();
  }
  if (shaking && timer <= 0) shaking = false;
  if (!shaking) IsNotShake();
}

void shake::onCollisionEnter(const engine::Collision& c) {
  const std::string& t = c.tag();
  if (t == tagName || t == tags::kHudood) shaking = true;
  // Removal does not depend on tagName: an object that starts no shake is destroyed too.
  if (t != tags::kHudood && t != tags::kTutorialWalls && destroy) engine().destroy(c.gameObject);
}

void shake::IsShake() {
  if (anim) anim->setBool(animator_params::kShake, true);
}

void shake::IsNotShake() {
  if (anim) anim->setBool(animator_params::kShake, false);
  timer = restTimer;
}

}  // namespace game
