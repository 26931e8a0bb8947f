// The track generator: forward motion, road triggers, pickup chances, golden mode, the ramp and turbo.

#include <gtest/gtest.h>

#include <map>

#include "engine/camera.hpp"
#include "engine/collider.hpp"
#include "engine/particle_system.hpp"
#include "engine/ui/graphic.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/run/sRoadScript.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

namespace {

using testing_support::kFrame;

// Builds a complete track generator around one runner and checks what it places, how it scores and
// how its speed changes. Road triggers are simulated by handing the gate's collider straight to
// onTriggerEnter, so a test controls separately how many gates are passed and how many frames run.
// Scoring and placing happen in the trigger call, while the label, the golden mode and the
// recovery after a continue need a frame. Placed objects are recognised by the names of their
// templates.
struct TrackRig {
  // The seed is fixed, so the random placements and the chance counts repeat from run to run.
  explicit TrackRig(uint64_t seed = 5) : engine(testing_support::makeHeadlessEngine(seed)) {
    engine::Engine::BuildScope scope(*engine);
    runner = &engine->createObject("Runner");
    engine::GameObject& sensor = engine->createObject("Sensor", runner);
    road = &sensor.addComponent<game::sRoadScript>();
    // speed is the current value and onEnableSpeed the base taken again on enabling; they have to
    // start equal or enabling would change the pace.
    road->speed = road->onEnableSpeed = 20;
    road->whoRun = *runner;
    road->startPose = engine->createObject("StartPose");
    // The first trigger moves the next position on by the range before placing, so the first
    // segment lies at 100 + 40 = 140.
    road->nextStep = 100;
    road->nextStepRange = 40;
    for (float v : {-8.0f, 0.0f, 8.0f}) {
      engine::GameObject& spot = engine->createObject("Spot");
      // The spots have the same value for x and y, so a barrier's coordinates can be checked one
      // by one against -8, 0 and 8.
      spot.transform().setPosition({v, v, 0});
      road->position.push_back(spot);
    }
    // The templates need no setup; the name is what placed() counts by.
    auto named = [](const char* name) { return engine::makeTemplate(name, nullptr); };
    road->barrier = {named("Barrier")};
    road->roadSetter = named("Road");
    road->particle = named("Trail");
    road->particlePoses = {*runner};
    road->fan = named("Fan");
    road->regularCoin = named("Coin");
    road->coins = {named("GoodCoin")};
    road->coinSetter = *runner;
    road->money = named("Money");
    road->cloud = named("Cloud");
    road->healthItem = {named("Health")};
    road->oClock = named("Clock");
    engine::GameObject& label = engine->createObject("Score");
    road->scoreText = label.addComponent<engine::ui::Text>();
    engine::GameObject& cameraObject = engine->createObject("Camera");
    road->mainCamera = cameraObject.addComponent<engine::Camera>();
    road->ps = cameraObject.addComponent<engine::ParticleSystem>();
    turbo = &engine->createObject("TurboButton");
    road->turboButton = *turbo;
    engine::GameObject& pressed = engine->createObject("Pressed");
    // Ten units below the rest position, so a press and a release leave the button at positions a
    // test can tell apart.
    pressed.transform().setPosition({100, 90, 0});
    road->turboButtonShadow = pressed;
    engine::GameObject& rest = engine->createObject("Rest");
    rest.transform().setPosition({100, 100, 0});
    road->turboPoseBack = rest;
    gate = &engine->createObject("Gate");
    gate->setTag("setARoad");
    gateCollider = &gate->addComponent<engine::BoxCollider>();
    gateCollider->setTrigger(true);
  }

  void frames(int n) { testing_support::runFrames(*engine, n); }
  void pass(int gates = 1) {
    // No frame runs between the gates, so the runner stays where it is however many are passed.
    for (int i = 0; i < gates; ++i) road->onTriggerEnter(*gateCollider);
  }
  // Objects placed so far, by template name.
  std::map<std::string, int> placed() const {
    std::map<std::string, int> count;
    for (const auto& object : engine->objects()) {
      // Destroyed objects can still be in the engine's list, so they are left out of the count.
      if (!object->destroyed()) ++count[object->name()];
    }
    return count;
  }

  std::unique_ptr<engine::Engine> engine;
  engine::GameObject* runner = nullptr;
  engine::GameObject* turbo = nullptr;
  engine::GameObject* gate = nullptr;
  engine::BoxCollider* gateCollider = nullptr;
  game::sRoadScript* road = nullptr;
};

// Gives the fixture tests the rig's members directly, while the ramp test creates a fresh TrackRig
// for each case.
class TrackGenerator : public ::testing::Test, public TrackRig {};

TEST_F(TrackGenerator, TheRunnerMovesSpeedUnitsPerSecondOfGameTime) {
  frames(60);
  // 60 frames are one second, so 20 units; the next second at half scale adds 10 more.
  EXPECT_NEAR(runner->transform().position().z, 20.0f, 0.01f);
  engine->time().setTimeScale(0.5);
  frames(60);
  EXPECT_NEAR(runner->transform().position().z, 30.0f, 0.01f);
}

TEST_F(TrackGenerator, EachRoadTriggerScoresFiveAndBuildsTheNextSegment) {
  frames(1);
  EXPECT_EQ(road->scoreText->text, "0");
  pass();
  frames(1);
  EXPECT_EQ(road->scoreText->text, "5");
  EXPECT_EQ(progress::SavedProgress(engine->prefs()).score(), 5);
  auto counts = placed();
  EXPECT_EQ(counts["Road"], 1);
  EXPECT_EQ(counts["Barrier"], 1);
  // Three trails are placed although the rig lists a single pose.
  EXPECT_EQ(counts["Trail"], 3);
  // The segment goes nextStepRange further on, its barrier at the same depth.
  for (const auto& object : engine->objects()) {
    if (object->name() == "Road") {
      EXPECT_FLOAT_EQ(object->transform().position().z, 140.0f);
    }
    if (object->name() == "Barrier") {
      EXPECT_FLOAT_EQ(object->transform().position().z, 140.0f);
      const engine::Vec3 p = object->transform().position();
      EXPECT_TRUE(p.x == -8 || p.x == 0 || p.x == 8);
      EXPECT_TRUE(p.y == -8 || p.y == 0 || p.y == 8);
    }
  }
  // The same collider is used again, so the tag alone decides whether a trigger counts.
  gate->setTag("somethingElse");
  pass();
  EXPECT_EQ(road->score(), 5);  // other triggers are ignored
}

TEST_F(TrackGenerator, PickupsComeAtTheirChancesAheadOfTheRunner) {
  runner->transform().setPosition({0, 0, 50});
  // So many gates make the counts settle near their chances, and with no frame in between neither
  // motion nor a golden mode interferes.
  const int gates = 3000;
  pass(gates);
  auto counts = placed();
  const std::pair<const char*, double> chances[] = {{"Coin", 1.0 / 3}, {"GoodCoin", 1.0 / 5}, {"Money", 1.0 / 2},
                                                    {"Cloud", 1.0 / 13}, {"Health", 1.0 / 7}, {"Clock", 1.0 / 15}};
  for (const auto& [name, chance] : chances) {
    const double expected = gates * chance;
    // The margin is four times the root of the expected count: 1000 coins may be off by about 126,
    // 200 clocks by about 57. The seed is fixed, but a change in the order of random draws should
    // still pass.
    EXPECT_NEAR(counts[name], expected, 4 * std::sqrt(expected)) << name;
  }
  EXPECT_NEAR(counts["Fan"], gates / 9.0, 4 * std::sqrt(gates / 9.0));
  for (const auto& object : engine->objects()) {
    if (object->name() != "Coin") continue;
    const engine::Vec3 p = object->transform().position();
    // The runner stands at 50, so pickups are placed 100 units ahead of it.
    ASSERT_FLOAT_EQ(p.z, 150.0f);
    // Coordinates are whole numbers from -10 up to 9, the upper end 10 being excluded.
    ASSERT_TRUE(p.x >= -10 && p.x <= 9 && p.x == std::floor(p.x));
    ASSERT_TRUE(p.y >= -10 && p.y <= 9 && p.y == std::floor(p.y));
  }
}

TEST_F(TrackGenerator, ALostRunStillScoresButBuildsNothingUntilAGoldenModeEnds) {
  frames(1);
  progress::SavedProgress(engine->prefs()).setRunLost(true);
  pass(3);
  // No frame runs before the next triggers. A frame would notice the continue and give the
  // permission back, as the next test shows, and the last two gates would build.
  progress::SavedProgress(engine->prefs()).setRunLost(false);
  pass(2);  // the permission stays off
  auto counts = placed();
  // All five gates score, lost or not: 5 * 5 = 25.
  EXPECT_EQ(road->score(), 25);
  EXPECT_EQ(counts["Road"] + counts["Barrier"] + counts["Trail"] + counts["Fan"], 0);
  EXPECT_FALSE(road->spawnAllowed());
}

// A continue puts a lost run back on its way: the trigger met while it was lost built nothing, so the next frame
// builds a segment ahead of the runner (no barrier at once), and the triggers build on from there.
TEST_F(TrackGenerator, AContinuedRunBuildsAgainFromAheadOfTheRunner) {
  frames(1);
  // At 300 the runner is well past 140, where the first segment would normally go, so a segment
  // built from the old position would lie behind it.
  runner->transform().setPosition({0, 0, 300});
  progress::SavedProgress(engine->prefs()).setRunLost(true);
  pass();
  // Frames alone do not bring the permission back while the run is still lost.
  frames(5);
  EXPECT_FALSE(road->spawnAllowed());
  EXPECT_EQ(placed()["Road"], 0);
  progress::SavedProgress(engine->prefs()).setRunLost(false);  // the continue
  frames(1);
  EXPECT_TRUE(road->spawnAllowed());
  auto counts = placed();
  ASSERT_EQ(counts["Road"], 1);
  EXPECT_EQ(counts["Barrier"], 0);
  for (const auto& object : engine->objects()) {
    if (object->name() == "Road") {
      EXPECT_GT(object->transform().position().z, runner->transform().position().z);
    }
  }
  pass();
  EXPECT_EQ(placed()["Road"], 2);
  EXPECT_EQ(placed()["Barrier"], 1);
}

TEST_F(TrackGenerator, GoldenModeComesAt150Then175Then200AndLastsEightRealSeconds) {
  frames(1);
  // At five points a gate these are 150, 175 and 200 points, each counted from the previous golden
  // mode and not from the start of the run, where the total would be 150, 325 and 525.
  const int gatesBefore[] = {30, 35, 40};
  const float speedAfter[] = {22, 24, 26};
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("golden mode " + std::to_string(round + 1));
    // One gate short must not start the mode, which pins the threshold to the exact gate.
    pass(gatesBefore[round] - 1);
    frames(1);
    EXPECT_FALSE(road->goldenMode());
    pass();
    frames(1);
    ASSERT_TRUE(road->goldenMode());
    EXPECT_FALSE(road->spawnAllowed());
    engine->time().setTimeScale(round == 1 ? 0.3 : (round == 2 ? 0.0 : 1.0));  // real seconds, whatever the scale
    int frames = 1;
    while (road->goldenMode() && frames < 2000) {
      engine->runFrame(kFrame);
      ++frames;
    }
    // Eight seconds at 60 frames are 480, plus the frame that started the mode, which the counter
    // already includes. The limit of 2000 ends the loop if the mode does not.
    EXPECT_NEAR(frames, 481, 1);
    EXPECT_TRUE(road->spawnAllowed());
    // Each golden mode that ends adds 2 to the speed and 2 to the distance between segments.
    EXPECT_FLOAT_EQ(road->speed, speedAfter[round]);
    EXPECT_FLOAT_EQ(road->nextStepRange, 40.0f + 2 * (round + 1));
    engine->time().setTimeScale(1.0);
  }
  EXPECT_TRUE(engine->log().contains("Timer is reading:8"));
  // The end places one barrier and one road segment `speed` units ahead of the runner.
  float roadZ = 0;
  for (const auto& object : engine->objects()) {
    if (object->name() == "Road") roadZ = object->transform().position().z;  // the latest one
  }
  // The distance is 26 and not 24, so the speed is raised before the segment is placed.
  EXPECT_NEAR(roadZ, runner->transform().position().z + 26, 0.5f);
}

TEST(TrackGeneratorRamp, SpeedStopsGrowingOnceItPasses30AndTurboMultiplies) {
  // afterRamp is the speed when the golden mode has ended, afterRelease the speed once turbo is
  // let go, and baseAfter the base that enabling restores.
  struct Case {
    float base;
    bool turboHeld;
    float afterRamp, afterRelease, baseAfter;
  };
  // The limit is tested before adding: 30 is not yet past 30 and still grows to 32, while 31 stays
  // as it is.
  const Case cases[] = {
      {30, false, 32, 32, 32},
      {31, false, 31, 31, 31},
      // Held turbo: the boosted 30 passes the test and becomes 32; the release divides by 1.5.
      {20, true, 32, 32.0f / 1.5f, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    TrackRig rig;
    rig.road->speed = rig.road->onEnableSpeed = c.base;
    rig.frames(1);
    if (c.turboHeld) rig.road->turboDown();
    rig.pass(30);
    // 490 frames are a little over 8 s, enough for the golden mode started by the 30 gates to end
    // and apply the ramp.
    rig.frames(490);
    EXPECT_FLOAT_EQ(rig.road->speed, c.afterRamp);
    if (c.turboHeld) rig.road->turboUp();
    EXPECT_NEAR(rig.road->speed, c.afterRelease, 1e-4f);
    // The base grows on its own, from 20 to 22, while the released speed is 32 / 1.5, about 21.33.
    // The two stay apart until the component is enabled again.
    EXPECT_FLOAT_EQ(rig.road->onEnableSpeed, c.baseAfter);
    rig.road->setEnabled(false);
    rig.road->setEnabled(true);  // enabling again takes the base speed, dropping any boost
    EXPECT_FLOAT_EQ(rig.road->speed, c.baseAfter);
  }
}

TEST_F(TrackGenerator, TurboWidensTheViewMovesTheButtonAndLightsTheTrail) {
  frames(1);
  road->turboDown();
  EXPECT_FLOAT_EQ(road->speed, 30);
  EXPECT_FLOAT_EQ(road->ps->startLifetime, 2.0f);
  EXPECT_EQ(turbo->transform().position(), engine::Vec3(100, 90, 0));
  frames(1);
  // One frame closes an eighth of the gap: (130 - 90) / 8 = 5. The view nears its target without a
  // jump, so the checks after 120 frames use a tolerance.
  EXPECT_FLOAT_EQ(road->mainCamera->fieldOfView, 95.0f);  // an eighth of the way from 90 to 130
  frames(120);
  EXPECT_NEAR(road->mainCamera->fieldOfView, 130.0f, 0.01f);
  road->turboDown();  // a second press without a release boosts again
  EXPECT_FLOAT_EQ(road->speed, 45);
  road->turboUp();
  // Each release divides once, so two presses need two releases: 45 / 1.5 / 1.5 = 20.
  road->turboUp();
  EXPECT_NEAR(road->speed, 20, 1e-4f);
  // Such a short lifetime puts the trail out without stopping the particle system.
  EXPECT_FLOAT_EQ(road->ps->startLifetime, 0.0001f);
  EXPECT_EQ(turbo->transform().position(), engine::Vec3(100, 100, 0));
  frames(120);
  EXPECT_NEAR(road->mainCamera->fieldOfView, 90.0f, 0.01f);
}

TEST_F(TrackGenerator, AfterFiftySecondsOfGameTimeEverySegmentGetsTwoBarriers) {
  // A single gate is passed on each side of the limit, far too few to start a golden mode, which
  // would stop the building.
  frames(2990);  // 49.8 s
  pass();
  EXPECT_EQ(placed()["Barrier"], 1);
  frames(20);
  pass();
  // The second segment adds two barriers to the one already there; 3010 frames are about 50.2 s.
  EXPECT_EQ(placed()["Barrier"], 3);
}

}  // namespace
