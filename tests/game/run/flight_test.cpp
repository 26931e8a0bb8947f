// The flight controllers and the shake reaction.

#include <gtest/gtest.h>

#include "engine/animator.hpp"
#include "engine/collider.hpp"
#include "engine/input.hpp"
#include "engine/rigidbody.hpp"
#include "game/run/flyManage.hpp"
#include "game/run/movee.hpp"
#include "game/run/shake.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

namespace {

// Steps a headless engine in frames of 0.02 s and checks how the flight controllers and the shake
// reaction change bodies, animator flags and objects. Contacts are not simulated: a test builds a
// collision by hand, passes it to onCollisionEnter and then runs frames, because the effects are
// read after the next update. The flight tests share one wired fixture, while the button and shake
// tests build their own engine. Expected values follow from the step length, so changing kStep
// also changes the frame counts and sums below.
constexpr double kStep = 0.02;  // one frame, one physics step

engine::Collision collisionWith(engine::GameObject& other) {
  engine::Collision collision;
  collision.gameObject = &other;
  return collision;
}

// Wires one flyer with the objects it steers by. The heights matter to the tests: the cloud mark
// at 40 is where a flight draws the player, and the closing mark at 5 is the height below which
// the floor comes back.
class Flight : public ::testing::Test {
 protected:
  Flight()
      : engine(testing_support::makeHeadlessEngine()),
        player(engine->createObject("Player")),
        floor(engine->createObject("Floor")),
        cloud(engine->createObject("CloudHeight")),
        closing(engine->createObject("ClosingMark")),
        flyingHighObject(engine->createObject("Cloud")) {
    engine::Engine::BuildScope scope(*engine);
    body = &player.addComponent<engine::Rigidbody>();
    // Without gravity, any vertical speed in these tests comes from the controller's own pushes.
    body->setUseGravity(false);
    wings = &player.addComponent<engine::Animator>();
    flight = &player.addComponent<game::movee>();
    flight->rb = *body;
    flight->speed = 2;
    flight->whoMove = player;
    // At 0.5 a flight covers half of the remaining height in each step, so the first step from 0
    // towards 40 already passes 10.
    flight->smoothSpeed = 0.5f;
    flight->cloud = cloud;
    flight->wingsAnim = *wings;
    flight->floor = floor;
    flight->theClosingY = closing;
    flight->theStupidWhoFlying = player;
    cloud.transform().setPosition({0, 40, 0});
    closing.transform().setPosition({0, 5, 0});
    flyingHighObject.setTag("flyingHigh");
  }
  void frames(int n) { testing_support::runFrames(*engine, n, kStep); }
  std::unique_ptr<engine::Engine> engine;
  engine::GameObject& player;
  engine::GameObject& floor;
  engine::GameObject& cloud;
  engine::GameObject& closing;
  engine::GameObject& flyingHighObject;
  engine::Rigidbody* body = nullptr;
  engine::Animator* wings = nullptr;
  game::movee* flight = nullptr;
};

TEST_F(Flight, TiltMovesSidewaysAndTheFlyButtonPushesUp) {
  engine->service<engine::Input>().setDeviceAcceleration({0.5f, 0, 0});
  frames(50);  // one second of steps: 0.5 * 2 * 3 units
  EXPECT_NEAR(player.transform().position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-5f);
  flight->canfly();
  frames(50);  // an impulse of 20 * dt every step: 20 units per second gained in a second
  EXPECT_NEAR(body->velocity().y, 20.0f, 1e-3f);
  flight->cantFly();
  frames(10);
  EXPECT_NEAR(body->velocity().y, 20.0f, 1e-3f);  // not falling: no push down
}

TEST_F(Flight, AFlyingHighContactOpensTheFloorAndDrawsTheFlyerUpForFiveSeconds) {
  frames(1);
  EXPECT_TRUE(floor.activeSelf());
  flight->onCollisionEnter(collisionWith(flyingHighObject));
  frames(1);
  EXPECT_FALSE(floor.activeSelf());
  EXPECT_TRUE(flight->flying());
  EXPECT_GT(player.transform().position().y, 10.0f);  // half of the way to 40 per step
  EXPECT_TRUE(engine->log().contains("I flyyyyyy"));
  EXPECT_TRUE(engine->log().contains("SKINCOLLISIONiSwoRK"));

  frames(150);  // three seconds in, another contact restarts the five seconds
  flight->onCollisionEnter(collisionWith(flyingHighObject));
  // 3 s plus 240 frames of 4.8 s make 7.8 s since the first contact, so still flying here proves
  // that the second contact restarted the count. The 11 frames that follow bring the second count
  // to 5.02 s.
  frames(240);
  EXPECT_TRUE(flight->flying());
  EXPECT_FALSE(floor.activeSelf());
  frames(11);
  EXPECT_FALSE(flight->flying());
  EXPECT_TRUE(wings->isTriggerSet("hideWings"));  // no transition in this rig consumes them
  EXPECT_FALSE(wings->isTriggerSet("showWings"));
  EXPECT_FALSE(floor.activeSelf());  // still above the closing mark

  // Falling after the flight: pushed down while the fly button is not held, until below the mark.
  int guard = 0;
  while (player.transform().position().y >= 5.0f && guard++ < 500) frames(1);
  // The loop above gives up after 500 frames, so a flyer that does not sink fails the floor check
  // below instead of hanging the test.
  EXPECT_LT(body->velocity().y, 0.0f);
  frames(2);
  EXPECT_TRUE(floor.activeSelf());
}

TEST_F(Flight, TheFlyingHighActionStartsAFlightWithoutOpeningTheFloor) {
  // The direct call starts the same flight as a contact but leaves the floor in place, which is
  // the one difference checked here.
  flight->flyingHigh();
  frames(2);
  EXPECT_TRUE(flight->flying());
  EXPECT_TRUE(floor.activeSelf());
}

TEST(FlyManage, HeldButtonsPushTheirBodies) {
  auto engine = testing_support::makeHeadlessEngine();
  engine::GameObject& object = engine->createObject("Flyer");
  auto& body = object.addComponent<engine::Rigidbody>();
  body.setUseGravity(false);
  auto& buttons = object.addComponent<game::flyManage>();
  // Both references get the same body, so sideways and upward pushes can be read from one
  // velocity.
  buttons.rb = body;
  buttons.player = body;
  buttons.RightTrue();
  buttons.LeftTrue();
  engine->runFrame(kStep);
  engine->runFrame(kStep);
  EXPECT_NEAR(body.velocity().x, 0.0f, 1e-5f);  // right and left cancel out
  buttons.LeftFalse();
  engine->runFrame(kStep);
  // One frame with right alone gives the full 1.0, so the sideways push already counts in the
  // frame it is made, unlike the upward one below.
  EXPECT_NEAR(body.velocity().x, 1.0f, 1e-5f);
  buttons.RightFalse();
  buttons.FlyTrue();
  engine->runFrame(kStep);  // the force of this frame acts in the next step
  engine->runFrame(kStep);
  // The force is 0.02 * 1000 = 20, and one step of 0.02 s turns it into a speed of 0.4. Two frames
  // ran but one force has acted; with both it would be 0.8.
  EXPECT_NEAR(body.velocity().y, 0.02f * 1000 * 0.02f, 1e-3f);
}

TEST(Shake, AHitShakesForRestTimerAndMayRemoveWhatHitButNeverWalls) {
  auto engine = testing_support::makeHeadlessEngine();
  engine::GameObject& object = engine->createObject("Barrier");
  auto& anim = object.addComponent<engine::Animator>();
  auto& reaction = object.addComponent<game::shake>();
  reaction.anim = anim;
  // Half a second is 25 frames, so the 30 frames run after each case outlast it and no shake leaks
  // into the next case.
  reaction.restTimer = 0.5f;
  reaction.tagName = "Player";
  reaction.destroy = true;
  engine->runFrame(kStep);

  struct Case {
    const char* tag;
    bool shakes, removed;
  };
  // Shaking and removal are decided separately. The configured tag does both, "hudood" shakes
  // although it is not the configured tag and stays, "tutorialWalls" does neither, and any other
  // tag such as "coin" is removed without a shake.
  const Case cases[] = {{"Player", true, true}, {"hudood", true, false}, {"tutorialWalls", false, false},
                        {"coin", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    engine::GameObject& other = engine->createObject("Other");
    other.setTag(c.tag);
    // The handle turns empty once the object is gone, so removal can be tested without touching a
    // reference that may dangle.
    engine::Handle<engine::GameObject> otherHandle(other);
    reaction.onCollisionEnter(collisionWith(other));
    engine->runFrame(kStep);
    EXPECT_EQ(anim.getBool("shake"), c.shakes);
    EXPECT_EQ(!otherHandle, c.removed);
    for (int i = 0; i < 30; ++i) engine->runFrame(kStep);  // 0.6 s: any shake is over
    EXPECT_FALSE(anim.getBool("shake"));
    engine->destroy(otherHandle.get());
  }
  // The same tag was removed in the table above, so its survival here comes from this switch
  // alone.
  reaction.CantDestroy();
  engine::GameObject& coin = engine->createObject("Coin");
  coin.setTag("coin");
  reaction.onCollisionEnter(collisionWith(coin));
  engine->runFrame(kStep);
  EXPECT_FALSE(coin.destroyed());
}

}  // namespace
