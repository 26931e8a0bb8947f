// The alternate movement controllers: the pose from climb and tilt, the push to the right, lift and push by
// fingers, the axis step, the four corner jumps and the vertical-speed bar.

#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/rigidbody.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/presentation/buttons.hpp"
#include "game/presentation/dynamicPlayer.hpp"
#include "game/presentation/flyingBar.hpp"
#include "game/presentation/leftRight.hpp"
#include "game/presentation/modeMove.hpp"
#include "game/presentation/moving.hpp"
#include "game/presentation/test.hpp"
#include "support/expect_near.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using engine::Vec3;
using testing_support::expectNear;

namespace {

// Fifty such frames make one simulated second, which the expected speeds in the modeMove test rely
// on.
constexpr double kStep = 0.02;  // one frame, one physics step

// Each test gets a fresh engine, but tilt, touches and axis overrides live in that engine's input
// service and stay set until changed. A loop over cases therefore has to set its input again for
// each case.
class Controllers : public ::testing::Test {
 protected:
  // Gravity is off so that a body's vertical speed comes only from the test or the component under
  // test. Names may repeat, since the tests keep the returned reference and never look an object
  // up by name.
  engine::Rigidbody& floatingBody(const char* name) {
    auto& body = engine->createObject(name).addComponent<engine::Rigidbody>();
    body.setUseGravity(false);
    return body;
  }
  engine::Input& input() { return engine->service<engine::Input>(); }
  void frames(int n) { testing_support::runFrames(*engine, n, kStep); }
  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
};

TEST_F(Controllers, DynamicPlayerNosesWithTheClimbAndTurnsWithTheTilt) {
  struct Case {
    float verticalSpeed, tilt, pitch, yaw;
  };
  // Pitch is -5 degrees per unit of climb, held to 50 either way: 4 gives -20 and -9.9 gives 49.5,
  // while -20 would give 100 and stops at 50. Yaw is 60 degrees per unit of tilt, so 0.2 gives 12
  // and -1 gives -60.
  const Case cases[] = {
      {-20, 0, 50, 0}, {4, 0, -20, 0}, {0, 0.5f, 0, 30}, {30, -1, -50, -60}, {-9.9f, 0.2f, 49.5f, 12}};
  for (const Case& c : cases) {
    engine::Rigidbody& body = floatingBody("Flyer");
    body.setVelocity({0, c.verticalSpeed, 0});
    auto& pose = body.gameObject().addComponent<game::dynamicPlayer>();
    pose.rb = body;
    pose.dynamicSpeed = 1;  // all the way in one step
    input().setDeviceAcceleration({c.tilt, 0, 0});
    frames(1);
    EXPECT_NEAR(pose.pitch(), c.pitch, 1e-3f) << c.verticalSpeed;
    EXPECT_NEAR(pose.yaw(), c.yaw, 1e-3f) << c.tilt;
    const engine::Quat target = engine::fromEulerDegrees({c.pitch, c.yaw, 0});
    // A quaternion and its negation are the same rotation, so the sign of the dot product is
    // dropped; 1 means the two rotations agree.
    EXPECT_NEAR(std::abs(glm::dot(body.transform().rotation(), target)), 1.0f, 1e-5f) << c.verticalSpeed;
    // Every case needs a new body, because the pose is turned from the rotation the body already
    // has.
    engine->destroy(&body.gameObject());
  }
  // A factor below one turns part of the way each step.
  engine::Rigidbody& body = floatingBody("Slow");
  body.setVelocity({0, -20, 0});
  auto& pose = body.gameObject().addComponent<game::dynamicPlayer>();
  pose.rb = body;
  pose.dynamicSpeed = 0.5f;
  input().setDeviceAcceleration({0, 0, 0});
  frames(1);
  // The climb of -20 asks for the full 50 degrees of pitch, and a factor of 0.5 covers half of the
  // way from the unturned start in the single step.
  const engine::Quat expected = engine::blend(engine::kIdentity, engine::fromEulerDegrees({50, 0, 0}), 0.5f);
  EXPECT_NEAR(std::abs(glm::dot(body.transform().rotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(Controllers, LeftRightSetsTheWholeVelocityWhileTiltedRightAndLeavesItOtherwise) {
  engine::Rigidbody& body = floatingBody("Pushed");
  // The upward 3 and forward 4 must both be gone after the first case, which shows that the push
  // replaces the velocity instead of adding to it.
  body.setVelocity({0, 3, 4});
  auto& push = body.gameObject().addComponent<game::leftRight>();
  push.rb = body;
  push.speed = 6;
  struct Case {
    // The order of the cases matters because they share one body: 0.5 * 6 sets 3, and the tilts of
    // -1 and 0.01 must leave that 3 standing. A tilt of 0.01 is to the right but too slight to
    // count, otherwise x would become 0.06.
    float tilt;
    Vec3 velocity;
  };
  // The step of a frame comes before its update: the velocity set is the tilt of the frame before.
  for (const Case& c : {Case{0.5f, {3, 0, 0}}, Case{-1, {3, 0, 0}}, Case{0.01f, {3, 0, 0}}, Case{1, {6, 0, 0}}}) {
    input().setDeviceAcceleration({c.tilt, 0, 0});
    // The first frame's update reads the new tilt and the second frame's physics step applies it;
    // with a single frame the check would still see the previous case.
    frames(2);
    expectNear(body.velocity(), c.velocity, 1e-4f);
  }
}

TEST_F(Controllers, ModeMoveLiftsOnOneFingerPushesDownOnNoneAndRestsOnTwo) {
  struct Case {
    int touches;
    float sign;  // of the vertical speed after a second
  };
  for (const Case c : {Case{1, 1}, Case{0, -1}, Case{2, 0}}) {
    engine::Rigidbody& body = floatingBody("Lifted");
    // No body is assigned here, so the component has to work on the one that shares its object.
    body.gameObject().addComponent<game::modeMove>();
    input().setTouches(c.touches);
    frames(50);
    // One step of lift adds 60 * 0.02 = 1.2 and one step of the downward push adds 50 * 0.02 = 1,
    // so the tolerance of 1.5 below allows for one step more or less.
    const float vy = body.velocity().y;
    if (c.sign == 0) {
      EXPECT_FLOAT_EQ(vy, 0) << c.touches;
    } else {
      // 3000 * dt of force over a second: 60 per unit of mass; 50 * dt of impulse: 50.
      EXPECT_NEAR(vy, c.sign > 0 ? 60.0f * 0.02f * 50.0f : -50.0f, 1.5f) << c.touches;
    }
    engine->destroy(&body.gameObject());
    frames(1);
  }
}

TEST_F(Controllers, TestPushesForwardOnOneFingerBackOnTwoAndSaysWhich) {
  struct Case {
    int touches;
    const char* line;  // nullptr: nothing logged
    float sign;
  };
  for (const Case c :
       {Case{1, "1 Touch is work", 1}, Case{2, "2 touches is work", -1}, Case{3, nullptr, 0}, Case{0, nullptr, 0}}) {
    engine::Rigidbody& body = floatingBody("Cart");
    body.gameObject().addComponent<game::test>().rb = body;
    input().setTouches(c.touches);
    // Only lines logged after this point belong to the case, so the count is taken again for each
    // one.
    const size_t before = engine->log().lines().size();
    frames(10);
    size_t lines = 0;
    for (size_t i = before; i < engine->log().lines().size(); ++i) {
      // The null check comes first because a log line must not be compared with a null pointer.
      lines += c.line && engine->log().lines()[i] == c.line;
    }
    EXPECT_EQ(lines, c.line ? 10u : 0u) << c.touches;
    // Equal counts mean that the expected line is the only thing logged, and that three touches or
    // none log nothing at all.
    EXPECT_EQ(engine->log().lines().size() - before, lines) << c.touches;
    // The two comparisons together also cover a sign of 0: both must then be false, so the body
    // has no forward or backward speed.
    EXPECT_EQ(body.velocity().z > 0, c.sign > 0) << c.touches;
    EXPECT_EQ(body.velocity().z < 0, c.sign < 0) << c.touches;
    engine->destroy(&body.gameObject());
    frames(1);
  }
}

TEST_F(Controllers, MovingStepsByTheAxesAlongItsOwnAxesOncePerFrame) {
  engine::GameObject& rover = engine->createObject("Rover");
  rover.transform().setEulerAngles({0, 90, 0});  // its x is the world's -z, its z the world's x
  rover.addComponent<game::moving>();
  // Both axes are held at 0 first, so that the three idle frames show the rover does not drift by
  // itself.
  input().setAxisOverride(engine::Input::kHorizontal, 0);
  input().setAxisOverride(engine::Input::kVertical, 0);
  frames(3);
  expectNear(rover.transform().position(), {0, 0, 0});
  input().setAxisOverride(engine::Input::kHorizontal, 0.5f);
  input().setAxisOverride(engine::Input::kVertical, -1);
  frames(4);
  // Four frames of 0.5 along its own x give 2 toward the world's -z, and four of -1 along its own
  // z give -4 on the world's x. The step is per frame and is not scaled by the 0.02 s.
  expectNear(rover.transform().position(), {-4, 0, -2}, 1e-4f);
}

TEST_F(Controllers, ButtonsPutThePlayerOnEachCorner) {
  auto& jumps = engine->createObject("Board").addComponent<game::buttons>();
  engine::GameObject* marks[4];
  for (int i = 0; i < 4; ++i) {
    marks[i] = &engine->createObject("Mark");
    // Each marker has its own place, (0, 0, 1) up to (3, 30, 1), so a jump to the wrong corner
    // cannot pass.
    marks[i]->transform().setPosition({static_cast<float>(i), 10.0f * static_cast<float>(i), 1});
  }
  jumps.ru = *marks[0];
  jumps.lu = *marks[1];
  jumps.rd = *marks[2];
  jumps.ld = *marks[3];
  engine::GameObject& parent = engine->createObject("Parent");
  // The offset parent tells world from local placement: a marker position written as a local one
  // would land 100 too far along x.
  parent.transform().setPosition({100, 0, 0});
  engine::GameObject& player = engine->createObject("Player", &parent);
  jumps.player = player;
  using Jump = void (game::buttons::*)();
  const std::pair<Jump, engine::GameObject*> jumpsTo[] = {{&game::buttons::rightu, marks[0]},
                                                          {&game::buttons::leftu, marks[1]},
                                                          {&game::buttons::rightd, marks[2]},
                                                          {&game::buttons::leftd, marks[3]}};
  for (const auto& [jump, mark] : jumpsTo) {
    (jumps.*jump)();
    expectNear(player.transform().position(), mark->transform().position());
  }
  jumps.ru.reset();
  jumps.rightu();  // no marker: the player stays
  // The last jump of the loop was to the fourth marker, so that is where the player must still be.
  expectNear(player.transform().position(), marks[3]->transform().position());
}

TEST_F(Controllers, TheBarShowsTheVerticalSpeedWithinItsRange) {
  engine::Rigidbody& body = floatingBody("Flyer");
  engine::GameObject& canvas = engine::ui::addCanvas(*engine);
  auto& slider = engine::ui::addSlider(canvas, engine::ui::ElementDef::at("Bar", {0, 0}, {20, 200}), -10, 10, 0);
  auto& bar = body.gameObject().addComponent<game::flyingBar>();
  bar.rb = body;
  bar.slider = slider;
  for (auto [speed, shown] : {std::pair{4.5f, 4.5f}, std::pair{-25.0f, -10.0f}, std::pair{12.0f, 10.0f}}) {
    // The sideways 1 and forward 2 differ from every expected value, so the bar cannot pass by
    // showing another component or the overall speed.
    body.setVelocity({1, speed, 2});
    frames(1);
    EXPECT_FLOAT_EQ(slider.value(), shown);
  }
}

}  // namespace
