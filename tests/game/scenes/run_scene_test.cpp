// The real run scenes, played headless: losing against the walls, a continued run that flies on, a coin through
// the physics world, a long run that keeps the scene the same size, repeatable runs from a seed, a time stop
// that ends under the pause, and the losing panel's buttons pressed as a finger would.

#include <gtest/gtest.h>

#include "app/object_lookup.hpp"
#include "engine/input.hpp"
#include "engine/rigidbody.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/run/healthScript.hpp"
#include "game/run/movee.hpp"
#include "game/run/sRoadScript.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using progress::SavedProgress;

namespace {

struct RunScene {
  explicit RunScene(const char* scene = "secondMode", uint64_t seed = 9)
      : engine(testing_support::makeHeadlessEngine(seed)) {
    scenes::registerScenes(engine->scenes());
    engine->loadSceneNow(scene);
  }
  engine::GameObject& find(const char* name) {
    for (const auto& object : engine->objects()) {
      if (object->name() == name) return *object;
    }
    ADD_FAILURE() << "no " << name;
    return *engine->objects().front();
  }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  void tilt(float x) { engine->service<engine::Input>().setDeviceAcceleration({x, 0, 0}); }
  engine::ui::Button& button(const char* path) {
    std::string error;
    engine::GameObject* object = app::findOneObject(*engine, path, error);
    EXPECT_TRUE(object) << error;
    auto* found = object ? object->getComponent<engine::ui::Button>() : nullptr;
    EXPECT_TRUE(found) << path;
    return *found;
  }
  // Down in one frame, up (and the click) in the next, as the automation script's `press`.
  void down(const char* path) {
    engine->service<engine::ui::UiSystem>().scriptDown(button(path));
    frames(1);
  }
  void up(const char* path) {
    engine->service<engine::ui::UiSystem>().scriptUp(button(path));
    frames(1);
  }
  void press(const char* path) {
    down(path);
    up(path);
  }

  std::unique_ptr<engine::Engine> engine;
};

TEST(RunScene, LosingAgainstTheWallsCreditsTheRunOnce) {
  RunScene run;
  SavedProgress saved(run.engine->prefs());
  saved.setCoinsCost(100);
  saved.setMoneyCost(7);
  run.frames(1);
  for (int leg = 0; leg < 8 && !saved.runLost(); ++leg) {
    run.tilt(leg % 2 ? -1.0f : 1.0f);
    run.frames(120);
  }
  ASSERT_TRUE(saved.runLost());
  run.frames(120);
  EXPECT_EQ(saved.coinsCost(), 100 + saved.coinsInSingleGame());
  EXPECT_EQ(saved.moneyCost(), 7 + saved.moneyInSingleGame());
  EXPECT_TRUE(run.find("ContinueOffer").activeSelf());  // the offer comes first, the losing panel after it
  EXPECT_FALSE(run.find("LosingPanel").activeSelf());
  EXPECT_FALSE(run.find("Controls").activeSelf());
  // The run has stopped: the player no longer moves forward.
  const float z = run.find("Player").transform().position().z;
  run.frames(60);
  EXPECT_NEAR(run.find("Player").transform().position().z, z, 1e-3f);
}

TEST(RunScene, AContinuedRunFliesOnLevelHandsOff) {
  RunScene run;
  SavedProgress saved(run.engine->prefs());
  run.frames(1);
  for (int leg = 0; leg < 8 && !saved.runLost(); ++leg) {
    run.tilt(leg % 2 ? -1.0f : 1.0f);
    run.frames(120);
  }
  ASSERT_TRUE(saved.runLost());
  run.tilt(0);
  run.press("WatchToContinue");
  run.frames(6 * 60);  // the ad loads and plays, then the 3-2-1 lets time run again
  ASSERT_FALSE(saved.runLost());
  ASSERT_EQ(run.engine->time().timeScale(), 1.0);
  // Hands off, the character falls to the ground and flies on along it, level: one whose rotation had come
  // free would pitch over on landing and climb away backwards.
  const engine::Transform& player = run.find("Player").transform();
  const float z = player.position().z;
  for (int frame = 0; frame < 3 * 60; ++frame) {
    run.frames(1);
    ASSERT_LT(glm::angle(player.rotation()), glm::radians(1.0f)) << "frame " << frame;
  }
  EXPECT_FALSE(saved.runLost());
  EXPECT_GT(player.position().z, z + 50);
}

TEST(RunScene, ACoinIsCountedOnceAndGoneInTheStepItIsTaken) {
  RunScene run;
  run.frames(1);
  engine::GameObject& player = run.find("Player");
  auto* road = run.find("Track").getComponent<game::sRoadScript>();
  ASSERT_NE(road, nullptr);
  const engine::Vec3 at = player.transform().position() + engine::Vec3(0, 0, 4);
  engine::Handle<engine::GameObject> coin(run.engine->spawn(road->regularCoin, at, engine::kIdentity));
  run.frames(30);
  EXPECT_FALSE(coin);
  EXPECT_EQ(SavedProgress(run.engine->prefs()).coinsInSingleGame(), 10);
  EXPECT_LT(std::abs(player.getComponent<engine::Rigidbody>()->velocity().x), 0.5f);
}

TEST(RunScene, ALongRunKeepsTheSceneTheSameSize) {
  RunScene run;
  run.find("Player").getComponent<game::healthScript>()->canLoseHp = false;
  run.frames(30 * 60);
  const size_t after30s = run.engine->objects().size();
  run.frames(90 * 60);  // past the first golden mode
  const size_t after120s = run.engine->objects().size();
  EXPECT_GE(SavedProgress(run.engine->prefs()).score(), 150);
  EXPECT_LT(static_cast<double>(after120s), 1.3 * static_cast<double>(after30s));
  EXPECT_GT(run.find("Player").transform().position().z, 2000.0f);
}

TEST(RunScene, HighFlightsPassOverGatesWithoutBreakingTheTrack) {
  RunScene run;
  run.find("Player").getComponent<game::healthScript>()->canLoseHp = false;
  auto* flight = run.find("Player").getComponent<game::movee>();
  SavedProgress saved(run.engine->prefs());
  int scoreAt70s = 0;
  for (int second = 1; second <= 100; ++second) {
    if (second % 5 == 0) flight->flyingHigh();  // drawn far above the gates for five seconds
    run.frames(60);
    if (second == 70) scoreAt70s = saved.score();
  }
  EXPECT_GE(scoreAt70s, 150);  // the first golden mode is over: one gate ahead at a time from then on
  EXPECT_GE(saved.score() - scoreAt70s, 60);
}

TEST(RunScene, TheSameSeedAndInputsPlayTheSameRun) {
  auto play = [](uint64_t seed) {
    RunScene run("secondMode", seed);
    for (int leg = 0; leg < 6; ++leg) {
      run.tilt(leg % 3 - 1.0f);
      run.frames(100);
    }
    std::string trace;
    for (const auto& object : run.engine->objects()) {
      const engine::Vec3 p = object->transform().position();
      trace += object->name() + engine::formatNumber(p.x) + "," + engine::formatNumber(p.y) + "," +
               engine::formatNumber(p.z) + ";";
    }
    return trace + std::to_string(SavedProgress(run.engine->prefs()).score());
  };
  const std::string first = play(21);
  EXPECT_EQ(first, play(21));
  EXPECT_NE(first, play(22));
}

TEST(RunScene, ATimeStopThatEndsUnderThePauseLeavesTheGamePaused) {
  RunScene run;
  auto& health = *run.find("Player").getComponent<game::healthScript>();
  health.canLoseHp = false;
  run.frames(30);
  health.zawardow();  // a clock is taken
  run.frames(60);
  run.press("PauseButton");
  const engine::Transform& player = run.find("Player").transform();
  const float z = player.position().z;
  run.frames(5 * 60);  // the stop's four real seconds end under the pause menu
  EXPECT_FALSE(health.timeStopped());
  EXPECT_EQ(run.engine->time().timeScale(), 0.0);
  EXPECT_TRUE(run.find("PauseMenu").activeSelf());
  // At most the game time already due when the pause came runs, in the finer steps that follow the stop.
  EXPECT_NEAR(player.position().z, z, 0.2f);
  run.press("Resume");
  EXPECT_EQ(run.engine->time().timeScale(), 1.0);
  run.frames(30);
  EXPECT_GT(player.position().z, z + 5);
}

TEST(RunScene, TheLosingPanelsHomeAndRestartDipWhilePressed) {
  for (const char* path : {"LosingPanel/Card/Restart", "LosingPanel/Card/Home"}) {
    SCOPED_TRACE(path);
    RunScene run;
    run.frames(2);
    SavedProgress(run.engine->prefs()).setRunLost(true);
    run.frames(2);
    run.press("NoThanks");
    engine::ui::Button& pressed = run.button(path);
    engine::Transform& shape = pressed.gameObject().transform();
    float scaleAtClick = 0;
    pressed.onClick.add([&] { scaleAtClick = shape.localScale().x; });  // the release has run by then
    run.down(path);
    EXPECT_FLOAT_EQ(shape.localScale().x, 0.8f);
    run.up(path);
    EXPECT_FLOAT_EQ(scaleAtClick, 1.0f);
  }
}

TEST(RunScene, EachSceneTurnsTheScreenToItsOrientation) {
  for (const auto& [scene, orientation] : {std::pair{"thirdMode", engine::Orientation::Portrait},
                                           std::pair{"secondMode", engine::Orientation::LandscapeLeft}}) {
    RunScene run(scene);
    run.frames(2);
    EXPECT_EQ(run.engine->service<engine::Screen>().orientation(), orientation) << scene;
    EXPECT_EQ(SavedProgress(run.engine->prefs()).lose(), "F");
  }
}

}  // namespace
