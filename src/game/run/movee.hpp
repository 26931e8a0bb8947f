#pragma once
// The main flight controller: the device's sideways tilt moves the character along its own x, the held fly
// button pushes it up, and after a high flight it is pushed down again. Touching a "flyingHigh" object starts
// a high flight: the floor opens, the wings show and the character is drawn up to the cloud's height for 5
// seconds; the floor closes once the flyer is below the closing mark again.

#include "engine/animator.hpp"
#include "engine/component.hpp"
#include "engine/rigidbody.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class movee : public engine::Component {
 public:
  Ref<engine::Rigidbody> rb;
  float speed = 1;
  ObjectRef whoMove;
  bool falling = false;
  float smoothSpeed = 0.05f;
  ObjectRef cloud;
  Ref<engine::Animator> wingsAnim;
  ObjectRef floor;
  ObjectRef theClosingY;
  ObjectRef theStupidWhoFlying;

  void onEnable() override;
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onCollisionEnter(const engine::Collision& c) override;

  void canfly();
  void cantFly();
  void flyingHigh();

  bool flying() const { return isFly; }

 private:
  bool isFalling = true;
  engine::Vec3 mobileAce{0.0f};
  bool isFly = false;
  float timer = 5;
  bool closeTheFloor = true;
  bool canCloseTheFloor = true;
};

}  // namespace game
