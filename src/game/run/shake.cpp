/*
 * Collisions raise a flag, and update() counts the shake down and drives the animator.
 */
#include "game/run/shake.hpp"

#include "engine/collider.hpp"
#include "engine/engine.hpp"

namespace game {

void shake::start() { timer = restTimer; }

void shake::update() {
  if (shaking && timer > 0) {
    timer -= static_cast<float>(time().deltaTime());
    IsShake();
  }
  // IsNotShake() refills the timer in this same frame, so the next hit shakes in full; a hit
  // during a shake doesn't extend it.
  if (shaking && timer <= 0) shaking = false;
  if (!shaking) IsNotShake();
}

void shake::onCollisionEnter(const engine::Collision& c) {
  const std::string& t = c.tag();
  if (t == tagName || t == "hudood") shaking = true;
  if (t != "hudood" && t != "tutorialWalls" && destroy) engine().destroy(c.gameObject);
}

void shake::IsShake() {
  if (anim) anim->setBool("shake", true);
}

void shake::IsNotShake() {
  if (anim) anim->setBool("shake", false);
  timer = restTimer;
}

}  // namespace game
