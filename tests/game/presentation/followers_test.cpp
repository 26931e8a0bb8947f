// Followers and camera rigs: each one's formula, and what they leave alone.

#include <gtest/gtest.h>

#include "game/presentation/cloudPower.hpp"
#include "game/presentation/folowExact.hpp"
#include "game/presentation/folowPlayer.hpp"
#include "game/presentation/folowTheCube.hpp"
#include "game/presentation/kindapParticleTranslate.hpp"
#include "game/presentation/lookAtCamera.hpp"
#include "game/presentation/panelFolowing.hpp"
#include "game/presentation/rightPosing.hpp"
#include "game/presentation/sameAsTheOther.hpp"
#include "game/presentation/transSmooth.hpp"
#include "game/presentation/upDown.hpp"
#include "engine/camera.hpp"
#include "game/run/autoDestroy.hpp"
#include "support/headless_engine.hpp"
#include "support/expect_near.hpp"

using engine::Vec3;
using testing_support::expectNear;

namespace {

// Every test adds one or more components to the follower, lets the engine run and compares the
// resulting pose with numbers worked out from the component's formula. The target starts at (10,
// 20, 30), a different value on each axis, so a mixed-up axis shows. The follower starts at the
// origin, where a blend result is simply the factor times the goal.
class Followers : public ::testing::Test {
 protected:
  Followers() : engine(testing_support::makeHeadlessEngine()), target(engine->createObject("Target")),
                follower(engine->createObject("Follower")) {
    target.transform().setPosition({10, 20, 30});
    follower.transform().setPosition({0, 0, 0});
  }
  // Returns the world position, read after the frame, so it serves components that move in the
  // update as well as those that move in the physics step.
  Vec3 afterOneFrame() {
    engine->runFrame(0.02);  // one frame, one physics step
    return follower.transform().position();
  }
  // Declared before the two references because members are initialised in declaration order and
  // both are created through the engine.
  std::unique_ptr<engine::Engine> engine;
  engine::GameObject& target;
  engine::GameObject& follower;
};

TEST_F(Followers, SmoothedFollowersBlendOncePerCallWithTheFactorClamped) {
  struct Case {
    float smooth;
    Vec3 expected;
  };
  // The goal is the target plus the offset, (11, 21, 31). A quarter of the way from the origin
  // gives (2.75, 5.25, 7.75), and a factor of 3 counts as 1, landing on the goal without
  // overshooting.
  for (const Case c : {Case{0.0f, {0, 0, 0}}, Case{0.25f, {2.75f, 5.25f, 7.75f}}, Case{3.0f, {11, 21, 31}}}) {
    follower.transform().setPosition({0, 0, 0});
    auto& f = follower.addComponent<game::folowPlayer>();
    f.player = target;
    f.smoothSpeed = c.smooth;
    f.offset = {1, 1, 1};
    expectNear(afterOneFrame(), c.expected);
    // Each case adds another component to the same follower, so an earlier one left enabled would
    // blend as well and spoil the next result.
    f.setEnabled(false);
  }
}

TEST_F(Followers, TransSmoothKeepsTheExactDepthAndLooksAtItsTarget) {
  auto& rig = follower.addComponent<game::transSmooth>();
  rig.player = target;
  rig.smoothSpeed = 0.5f;
  rig.offset = {0, 5, -10};
  // The goal is (10, 25, 20). Half of it gives x 5 and y 12.5, while z takes the full 20 at once
  // instead of 10. The look direction is then measured from this new position.
  expectNear(afterOneFrame(), {5, 12.5f, 20});
  expectNear(follower.transform().forward(), glm::normalize(Vec3(10, 20, 30) - Vec3(5, 12.5f, 20)));
}

TEST_F(Followers, SingleAxisFollowersLeaveTheOtherAxes) {
  follower.transform().setPosition({1, 2, 3});
  follower.addComponent<game::folowTheCube>().player = target;
  expectNear(afterOneFrame(), {1, 2, 30});
  follower.getComponent<game::folowTheCube>()->setEnabled(false);

  follower.transform().setPosition({1, 2, 3});
  auto& cloud = follower.addComponent<game::cloudPower>();
  cloud.cloud = target;
  cloud.smoothSpeed = 0.5f;
  // Only y moves: halfway from 2 to the target's 20 is 11.
  expectNear(afterOneFrame(), {1, 11, 3});
  cloud.setEnabled(false);

  follower.transform().setPosition({1, 2, 3});
  follower.addComponent<game::upDown>().upDownAnim = target;
  expectNear(afterOneFrame(), {1, 20, 3});
}

// The depth is added to the follower's own position, not copied. With the target at depth 10, two
// frames carry z from 0 to 10 to 20.
TEST_F(Followers, RightPosingAddsTheTargetsDepthEveryFrame) {
  auto& posing = follower.addComponent<game::rightPosing>();
  posing.player = target;
  target.transform().setPosition({0, 0, 0});
  expectNear(afterOneFrame(), {0, 0, 0});
  target.transform().setPosition({0, 0, 10});
  afterOneFrame();
  expectNear(afterOneFrame(), {0, 0, 20});
}

TEST_F(Followers, FolowExactFindsThePlayerAgainWhenReenabled) {
  target.setTag("Player");
  auto& exact = follower.addComponent<game::folowExact>();
  expectNear(afterOneFrame(), {10, 20, 30});
  engine->destroy(&target);
  engine::GameObject& next = engine->createObject("Next");
  next.setTag("Player");
  next.transform().setPosition({-1, -2, -3});
  // This frame runs with the followed player destroyed, and its result is not checked. The new
  // player is followed only after the disable and enable below, which makes the component look up
  // the tag again.
  afterOneFrame();
  exact.setEnabled(false);
  exact.setEnabled(true);
  expectNear(afterOneFrame(), {-1, -2, -3});
}

TEST_F(Followers, SameAsTheOtherTakesAUniformScaleFromTheOthersWorldScaleX) {
  engine::GameObject& parent = engine->createObject("Parent");
  parent.transform().setLocalScale({2, 1, 1});
  engine::GameObject& other = engine->createObject("Other", &parent);
  other.transform().setLocalScale({1, 3, 4});
  other.transform().setPosition({4, 5, 6});
  follower.addComponent<game::sameAsTheOther>().otherSkin = other;
  // The parent's x scale of 2 gives the other object a world scale of (2, 3, 4). Only the x value
  // is taken, for all three axes, so local scale 1 or a per-axis copy would fail here.
  expectNear(afterOneFrame(), {4, 5, 6});
  expectNear(follower.transform().localScale(), {2, 2, 2});
}

TEST_F(Followers, TheParticleCarrierDriftsBackwardsAlongItsOwnAxesEachFrame) {
  follower.transform().setEulerAngles({0, 90, 0});
  follower.addComponent<game::kindapParticleTranslate>();
  afterOneFrame();
  // Turned by 90 degrees, the carrier has its own z along the world's x. Two frames move it 0.8
  // backwards in total.
  expectNear(afterOneFrame(), {-0.8f, 0, 0});
}

TEST_F(Followers, LookAtCameraAndAutoDestroyTurnTowardsTheMainCamera) {
  target.setTag("MainCamera");
  target.addComponent<engine::Camera>();
  follower.addComponent<game::lookAtCamera>();
  afterOneFrame();
  expectNear(follower.transform().forward(), glm::normalize(Vec3(10, 20, 30)));

  // autoDestroy turns its own object to the camera as it removes its target, after one second of game time.
  engine::GameObject& effect = engine->createObject("Effect");
  effect.transform().setPosition({10, 20, 60});
  engine::GameObject& doomed = engine->createObject("Doomed");
  effect.addComponent<game::autoDestroy>().destroyMe = doomed;
  engine::Handle<engine::GameObject> alive(doomed);
  // At half speed each 0.02 s frame counts as 0.01 s. A countdown in unscaled time would end after
  // about 50 frames and fail the assertion that the target is still there.
  engine->time().setTimeScale(0.5);
  for (int i = 0; i < 99; ++i) engine->runFrame(0.02);  // 0.99 s of game time
  ASSERT_TRUE(alive);
  expectNear(effect.transform().forward(), {0, 0, 1});
  // Two frames bring the total to 1.01 s, so a sum of small steps that falls just short of one
  // second still passes the limit.
  engine->runFrame(0.02);
  engine->runFrame(0.02);
  EXPECT_FALSE(alive);
  // The effect stands at z 60 straight behind the camera at z 30, so facing the camera means
  // looking along negative z.
  expectNear(effect.transform().forward(), {0, 0, -1});
}

TEST_F(Followers, APanelMirrorsAnotherPanelsScaleAndPosition) {
  target.transform().setLocalScale({1.5f, 0.5f, 1});
  follower.addComponent<game::panelFolowing>().panelToFolow = target;
  expectNear(afterOneFrame(), {10, 20, 30});
  expectNear(follower.transform().localScale(), {1.5f, 0.5f, 1});
}

TEST_F(Followers, AMissingTargetLeavesTheFollowerWhereItIs) {
  follower.transform().setPosition({1, 2, 3});
  // With a factor of 1 a wrongly assumed goal would be reached in full within this frame, so the
  // error could not hide in a small step.
  follower.addComponent<game::folowPlayer>().smoothSpeed = 1;
  follower.addComponent<game::transSmooth>().smoothSpeed = 1;
  follower.addComponent<game::sameAsTheOther>();
  expectNear(afterOneFrame(), {1, 2, 3});
}

}  // namespace
