/*
 * Slides one object sideways with the tilt each physics step and pushes a body up or down, as
 * canfly and cantFly select. A hit on a matching tag or a call to flyingHigh starts a 5 second
 * flight, in which the component's own object eases toward the cloud's height. The hit also
 * removes the floor, which update brings back after the flight.
 */
#include "game/run/movee.hpp"

#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "game/vocab/animator_params.hpp"
#include "game/vocab/tags.hpp"

namespace game {

void movee::onEnable() { isFalling = true; }

void movee::start() {
  closeTheFloor = true;
  canCloseTheFloor = true;
}

void movee::fixedUpdate() {
  const float dt = static_cast<float>(time().deltaTime());
  if (const auto* input = engine().findService<engine::Input>()) mobileAce.x = input->acceleration().x;
  if (whoMove) whoMove->transform().translate({dt * (mobileAce.x * speed * 3.0f), 0.0f, 0.0f}, engine::Space::Self);
  if (!isFalling && rb) rb->addImpulse({0.0f, dt * 20.0f, 0.0f});
  if (falling && isFalling && rb) rb->addImpulse({0.0f, dt * -20.0f, 0.0f});
  if (!isFly) return;
  debugLog("I flyyyyyy");
  if (wingsAnim) {
    wingsAnim->setTrigger(animator_params::kShowWings);
    wingsAnim->resetTrigger(animator_params::kHideWings);
  }
  if (cloud) {
    engine::Transform& own = transform();
    const engine::Vec3 p = own.position();
    // Only the blended height is used; x and z stay as they are.
    own.setPosition({p.x, engine::blend(p, cloud->transform().position(), smoothSpeed).y, p.z});
  }
  falling = false;
  timer -= dt;
  if (timer <= 0) {
    // Expiry only permits the floor; update switches it on once theClosingY is higher than
    // theStupidWhoFlying.
    canCloseTheFloor = true;
    if (wingsAnim) {
      wingsAnim->resetTrigger(animator_params::kShowWings);
      wingsAnim->setTrigger(animator_params::kHideWings);
    }
    isFly = false;
    falling = true;
  }
}

void movee::update() {
  if (floor) floor->setActive(closeTheFloor);
  if (canCloseTheFloor && theClosingY && theStupidWhoFlying &&
      theClosingY->transform().position().y > theStupidWhoFlying->transform().position().y) {
    closeTheFloor = true;
  }
}

void movee::onCollisionEnter(const engine::Collision& c) {
  debugLog("SKINCOLLISIONiSwoRK");
  if (c.tag() != tags::kFlyingHigh) return;
  timer = 5;
  closeTheFloor = false;
  canCloseTheFloor = false;
  isFly = true;
}

void movee::canfly() { isFalling = false; }
void movee::cantFly() { isFalling = true; }

// Starts the same flight as the collision, or restarts its 5 seconds, but leaves the floor flags
// alone.
void movee::flyingHigh() {
  isFly = true;
  timer = 5;
}

}  // namespace game
