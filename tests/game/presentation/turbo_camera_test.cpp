// The turbo camera: the camera's step counter and moves, the boost and its ease-back, and the trail chosen by
// the markers passed.

#include <gtest/gtest.h>

#include "engine/camera.hpp"
#include "engine/collider.hpp"
#include "engine/input.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/particle_system.hpp"
#include "engine/rigidbody.hpp"
#include "game/presentation/speedUp.hpp"
#include "support/expect_near.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using engine::Key;
using engine::Vec3;
using testing_support::expectNear;

namespace {

// Drives the turbo component headless with held keys and hand-delivered marker contacts, then
// compares the camera, body, cubes and trails with values worked out from a frame count. The
// fixture builds one scene per test and wires the component to it. A test sets keys with key(),
// which stay down until released, and lets frames() carry out their effect. pass() changes the
// chosen trail at once, but the particle systems follow in the next frame.
constexpr double kStep = 0.02;  // one frame, one physics step

class TurboCamera : public ::testing::Test {
 protected:
  TurboCamera() {
    engine::Engine::BuildScope scope(*engine);
    engine::GameObject& cameraObject = engine->createObject("Camera");
    cameraObject.transform().setPosition({0, 2, -10});
    cameraObject.transform().setEulerAngles({0, 90, 0});  // looking along +x
    camera = &cameraObject.addComponent<engine::Camera>();
    camera->fieldOfView = 60;
    flyer = &engine->createObject("Flyer");
    body = &flyer->addComponent<engine::Rigidbody>();
    body->setConstraints(engine::RigidbodyConstraints::FreezePositionY);  // gravity switches, the height stays
    turbo = &flyer->addComponent<game::speedUp>();
    turbo->camera = *camera;
    turbo->bootSpeed = 50;
    // The bounds are tested before a step is taken, so the count comes to rest one past them: 6
    // for a maximum of 5 and -3 for a minimum of -2.
    turbo->maxCamSize = 5;
    turbo->minCamSize = -2;
    for (auto* cube : {&turbo->firstCube, &turbo->secondCube, &turbo->thirdCube}) {
      *cube = engine->createObject("Cube").addComponent<engine::MeshRenderer>();
    }
    turbo->ps = engine->createObject("Normal").addComponent<engine::ParticleSystem>();
    turbo->whitePs = engine->createObject("White").addComponent<engine::ParticleSystem>();
    // Both trails start hidden, so a shown lifetime later on has to come from the boost.
    turbo->ps->startLifetime = turbo->whitePs->startLifetime = game::speedUp::kTrailHidden;
  }
  void key(Key k, bool down) { engine->service<engine::Input>().setKey(k, down); }
  void frames(int n) { testing_support::runFrames(*engine, n, kStep); }
  // Calls the trigger handler directly, so a marker counts as passed without any flight or physics
  // step.
  void pass(const char* tag) {
    engine::GameObject& marker = engine->createObject(tag);
    marker.setTag(tag);
    turbo->onTriggerEnter(marker.addComponent<engine::BoxCollider>());
  }
  // True needs all three cubes on, so false says no more than that at least one is off.
  bool cubesShown() const {
    return turbo->firstCube->enabled() && turbo->secondCube->enabled() && turbo->thirdCube->enabled();
  }
  float lifetime(const game::Ref<engine::ParticleSystem>& ps) const { return ps->startLifetime; }

  // The initializer runs before the constructor body, which already creates objects in this
  // engine.
  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
  engine::Camera* camera = nullptr;
  engine::GameObject* flyer = nullptr;
  engine::Rigidbody* body = nullptr;
  game::speedUp* turbo = nullptr;
};

TEST_F(TurboCamera, PAndOCountFramesWithinTheirBoundsAndMoveTheCameraAlongItsView) {
  key(Key::P, true);
  frames(10);
  EXPECT_FLOAT_EQ(turbo->cameraSteps(), 6);  // 2, 3, 4, 5, 6: moves while the count is at most 5
  // Five moves of 6 * 0.02 = 0.12 against a view along +x give x = -0.6; the other five frames add
  // nothing.
  expectNear(camera->transform().position(), {-5 * 6 * 0.02f, 2, -10});
  key(Key::P, false);
  key(Key::O, true);
  frames(20);
  EXPECT_FLOAT_EQ(turbo->cameraSteps(), -3);  // down to one below the lower bound: 9 moves forward
  // Nine moves forward cancel the five back and leave four: 4 * 0.12 = 0.48.
  expectNear(camera->transform().position(), {4 * 6 * 0.02f, 2, -10});
  key(Key::P, true);  // both held: a step back and a step forward each frame
  frames(3);
  // P has to be handled before O: from -3 it steps to -2, which O may still take back to -3. The
  // other order would end at -2.
  EXPECT_FLOAT_EQ(turbo->cameraSteps(), -3);
}

TEST_F(TurboCamera, TheBoostFliesAlongTheViewWithTheTrailAndEasesBackToSixtyOnRelease) {
  frames(1);
  key(Key::LeftShift, true);
  frames(40);
  expectNear(flyer->transform().position(), {40 * 50 * 0.02f, 0, 0}, 1e-3f);
  // Thirty frames take the view from 60 to 90 and the last ten leave it there.
  EXPECT_FLOAT_EQ(camera->fieldOfView, 90);  // one degree a frame, up to 90
  EXPECT_FALSE(body->useGravity());
  EXPECT_FALSE(turbo->firstCube->enabled() || turbo->secondCube->enabled() || turbo->thirdCube->enabled());
  EXPECT_FLOAT_EQ(lifetime(turbo->ps), game::speedUp::kTrailShown);
  EXPECT_FLOAT_EQ(lifetime(turbo->whitePs), game::speedUp::kTrailHidden);

  key(Key::LeftShift, false);
  frames(1);
  EXPECT_TRUE(body->useGravity());
  EXPECT_TRUE(cubesShown());
  EXPECT_FLOAT_EQ(lifetime(turbo->ps), game::speedUp::kTrailHidden);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 89);
  frames(10);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 79);
  // Held again while easing back: up one and down one each frame, standing still.
  key(Key::LeftShift, true);
  frames(5);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 79);
  key(Key::LeftShift, false);
  frames(30);
  // Nineteen of the thirty frames bring 79 down to 60; the rest must not carry it lower.
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
  EXPECT_FALSE(turbo->easingBack());
}

TEST_F(TurboCamera, AViewNarrowerThanSixtyIsRaisedToSixtyOnTheFirstEaseBackFrame) {
  camera->fieldOfView = 40;
  key(Key::LeftShift, true);
  frames(3);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 43);
  key(Key::LeftShift, false);
  frames(1);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60);
}

TEST_F(TurboCamera, TheLastMarkerPassedPicksTheTrailAndABoostInProgressSwitchesAtOnce) {
  struct Case {
    std::vector<const char*> passed;
    bool white;
  };
  const Case cases[] = {
      {{}, false}, {{"Mebabae"}, true}, {{"Mebabae", "Mehoney"}, false}, {{"Mehoney", "Mebabae", "Player"}, true}};
  for (const Case& c : cases) {
    // Puts the choice back to the normal trail, so the white one left by the previous case cannot
    // leak into the next.
    pass("Mehoney");
    for (const char* tag : c.passed) pass(tag);
    EXPECT_EQ(turbo->whiteTrail(), c.white) << c.passed.size();
  }
  // The last case left the white trail chosen, and the boost below relies on that.
  frames(1);
  key(Key::LeftShift, true);
  frames(2);
  EXPECT_FLOAT_EQ(lifetime(turbo->whitePs), game::speedUp::kTrailShown);
  pass("Mehoney");
  frames(1);
  EXPECT_FLOAT_EQ(lifetime(turbo->ps), game::speedUp::kTrailShown);
  EXPECT_FLOAT_EQ(lifetime(turbo->whitePs), game::speedUp::kTrailHidden);
}

TEST_F(TurboCamera, WithoutACameraTheBoostStillHidesTheCubesAndLetsGravityGo) {
  turbo->camera.reset();
  key(Key::LeftShift, true);
  key(Key::P, true);
  frames(5);
  // Without a view direction there is no flight, and the frozen height keeps gravity out of the
  // position.
  expectNear(flyer->transform().position(), {0, 0, 0}, 1e-3f);
  EXPECT_FALSE(body->useGravity());
  EXPECT_FALSE(cubesShown());
}

}  // namespace
