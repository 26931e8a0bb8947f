// The firstMode scene played headless: the line keeps alternating and stays the same size however far the ball
// rolls, an orb turns the ball, its halo and the sun, the sun flares, leaving the line ends the run, and the
// controls are usable in both orientations.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/object_lookup.hpp"
#include "engine/animator.hpp"
#include "engine/input.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/kit/LineEnd.hpp"
#include "game/run/score.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"
#include "support/layout_checks.hpp"

namespace {

struct FirstModeScene {
  explicit FirstModeScene(engine::Orientation orientation = engine::Orientation::LandscapeLeft) {
    engine->install<engine::Screen>(std::make_unique<engine::HeadlessScreen>(orientation));
    scenes::registerScenes(engine->scenes());
    engine->scenes().add("startMenu", [](engine::Engine&) {});
    engine->loadSceneNow("firstMode");
  }
  engine::GameObject& find(const char* query) {
    std::string error;
    engine::GameObject* found = app::findOneObject(*engine, query, error);
    if (!found) ADD_FAILURE() << error;
    return found ? *found : *engine->objects().front();
  }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  void tilt(float x) { engine->service<engine::Input>().setDeviceAcceleration({x, 0, 0}); }
  // Steers toward a lane for a frame, as a player would.
  void keepTo(float x) {
    tilt(std::clamp((x - find("Runner").transform().position().x) * 0.8f, -1.0f, 1.0f));
    frames(1);
  }
  engine::MeshRenderer& renderer(const char* query) { return *find(query).getComponent<engine::MeshRenderer>(); }
  int planes() { return find("Runner").getComponent<game::score>()->planes(); }
  void press(const char* query) {
    auto& ui = engine->service<engine::ui::UiSystem>();
    ui.scriptDown(*find(query).getComponent<engine::ui::Button>());
    ui.scriptUp(*find(query).getComponent<engine::ui::Button>(), 1);
    frames(3);
  }

  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine(5);
};

TEST(FirstModeScene, TheLineKeepsAlternatingAheadAndTheSceneStaysTheSameSize) {
  FirstModeScene scene;
  scene.frames(10 * 60);
  const size_t after10s = scene.engine->objects().size();
  scene.frames(50 * 60);
  const int passed = scene.planes();
  EXPECT_NEAR(passed, 54, 1);  // 9 units a second over planes 10 long, for a minute
  EXPECT_EQ(scene.find("Canvas/ScoreCard/Planes").getComponent<engine::ui::Text>()->text, std::to_string(passed));
  EXPECT_EQ(scene.find("Gates").getComponent<engine::ui::Text>()->text, std::to_string(passed / 2));
  EXPECT_LT(static_cast<double>(scene.engine->objects().size()), 1.1 * static_cast<double>(after10s));

  // What lies ahead alternates white and black, without a gap.
  std::vector<std::pair<float, std::string>> line;
  for (const auto& object : scene.engine->objects()) {
    if (object->compareTag("firstPlane") || object->compareTag("secondPlane")) {
      line.emplace_back(object->transform().position().z, object->tag());
    }
  }
  std::sort(line.begin(), line.end());
  ASSERT_GE(line.size(), 5u);
  for (size_t i = 1; i < line.size(); ++i) {
    EXPECT_FLOAT_EQ(line[i].first - line[i - 1].first, 10.0f);
    EXPECT_NE(line[i].second, line[i - 1].second) << "at z " << line[i].first;
  }
  EXPECT_GT(line.back().first, scene.find("Runner").transform().position().z + 40);
  EXPECT_FALSE(scene.find("EndPanel").activeSelf());
}

TEST(FirstModeScene, RollingThroughOrbsTurnsTheBallItsHaloAndTheSunAndTheSunFlaresAtEachPlane) {
  FirstModeScene scene;
  engine::MeshRenderer& ball = scene.renderer("Runner/Ball");
  const engine::MaterialRef white = ball.sharedMaterial();
  bool flared = false;
  // The black orbs float on the left of the white planes: keep left until the ball has met one.
  for (int frame = 0; frame < 240 && ball.sharedMaterial() == white; ++frame) {
    scene.keepTo(-2.4f);
    flared = flared || scene.find("Sun").getComponent<engine::Animator>()->currentState() == "Flare";
  }
  const engine::MaterialRef black = ball.sharedMaterial();
  ASSERT_NE(black, white);
  EXPECT_EQ(scene.renderer("Runner/Halo").sharedMaterial(), black);
  EXPECT_EQ(scene.renderer("Sun").sharedMaterial(), black);
  EXPECT_TRUE(flared);
  // The white orbs float on the right of the black planes.
  for (int frame = 0; frame < 300 && ball.sharedMaterial() == black; ++frame) scene.keepTo(2.4f);
  EXPECT_EQ(ball.sharedMaterial(), white);
  EXPECT_EQ(scene.renderer("Sun").sharedMaterial(), white);
  EXPECT_FALSE(scene.find("EndPanel").activeSelf());
}

TEST(FirstModeScene, LeavingTheLineEndsTheRunAndRestartBeginsAgain) {
  FirstModeScene scene;
  scene.frames(120);
  scene.tilt(1);
  scene.frames(180);
  ASSERT_TRUE(scene.find("EndPanel").activeSelf());
  const int passed = scene.planes();
  EXPECT_EQ(scene.find("EndPanel/Card/Result").getComponent<engine::ui::Text>()->text,
            std::to_string(passed) + " planes");
  EXPECT_FALSE(scene.find("Hint").activeSelf());
  // The line ends: nothing more is added once the ball has fallen.
  scene.frames(120);
  EXPECT_EQ(scene.planes(), passed);

  scene.tilt(0);
  scene.press("EndPanel/Card/Restart");
  EXPECT_EQ(scene.engine->sceneName(), "firstMode");
  EXPECT_FALSE(scene.find("EndPanel").activeSelf());
  EXPECT_EQ(scene.planes(), 0);
  EXPECT_TRUE(scene.find("Hint").activeSelf());
  scene.press("BackButton");
  EXPECT_EQ(scene.engine->sceneName(), "startMenu");
}

TEST(FirstModeScene, TheControlsAreUsableInBothOrientations) {
  for (auto orientation : {engine::Orientation::LandscapeLeft, engine::Orientation::Portrait}) {
    FirstModeScene scene(orientation);
    scene.frames(2);
    const std::string where = orientation == engine::Orientation::Portrait ? "portrait" : "landscape";
    testing_support::expectButtonsUsable(*scene.engine, where);
    scene.find("EndPanel").setActive(true);
    scene.frames(1);
    testing_support::expectButtonsUsable(*scene.engine, where + ", run over");
  }
}

}  // namespace
