// The run's colour theme on the real run scene: one colour's band and edges shown and the gate lamps in its
// colour from the start, the fog matching the sky, and after a change window a clean hand-over to the next.

#include <gtest/gtest.h>

#include "app/object_lookup.hpp"
#include "engine/camera.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/render.hpp"
#include "engine/ui/graphic.hpp"
#include "game/presentation/changinMat.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

namespace {

const char* const kColours[] = {"Blue", "Red", "Pink", "Green", "Purple"};

struct ThemedRun {
  explicit ThemedRun(uint64_t seed) : engine(testing_support::makeHeadlessEngine(seed)) {
    scenes::registerScenes(engine->scenes());
    engine->loadSceneNow("secondMode");
  }
  engine::GameObject& find(const std::string& query) {
    std::string error;
    engine::GameObject* found = app::findOneObject(*engine, query, error);
    if (!found) ADD_FAILURE() << error;
    return found ? *found : *engine->objects().front();
  }
  float alpha(const std::string& name) { return find(name).getComponent<engine::ui::Image>()->color.a; }
  // The colour whose band and edges are shown (alpha above `shown`), when exactly one is and the rest are
  // hidden (alpha below 1 - `shown`); "" otherwise.
  std::string shownColour(float shown) {
    std::string found;
    for (const char* colour : kColours) {
      const std::string c = colour;
      const float parts[] = {alpha(c + "Band"), alpha(c + "EdgeLeft"), alpha(c + "EdgeRight")};
      const bool on = parts[0] > shown && parts[1] > shown && parts[2] > shown;
      const bool off = parts[0] < 1 - shown && parts[1] < 1 - shown && parts[2] < 1 - shown;
      if (on && !found.empty()) return "";
      if (on) found = c;
      if (!on && !off) return "";
    }
    return found;
  }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  std::unique_ptr<engine::Engine> engine;
};

TEST(RunTheme, OneColourShowsFromTheStartAndTheLampsAndFogFollowTheTheme) {
  ThemedRun run(3);
  run.frames(1);
  const std::string shown = run.shownColour(0.999f);
  ASSERT_FALSE(shown.empty());
  auto* cycle = run.find("ThemeCanvas").getComponent<game::changinMat>();
  EXPECT_EQ(cycle->currentColor(), "to" + shown);
  // Every lamp of every gate shares the one material, lit in the theme's colour.
  engine::MaterialRef lamps;
  for (const auto& object : run.engine->objects()) {
    if (object->name() != "Lamp") continue;
    const engine::MaterialRef& material = object->getComponent<engine::MeshRenderer>()->sharedMaterial();
    if (!lamps) lamps = material;
    EXPECT_EQ(material, lamps);
  }
  ASSERT_TRUE(lamps);
  EXPECT_EQ(lamps->emission(), lamps->color());
  EXPECT_NE(lamps->color(), (engine::Color{0.45f, 0.85f, 1.0f, 1}));  // the scene's own colour is replaced
  const auto& fog = run.engine->service<engine::Renderer>().settings().fogColor;
  EXPECT_EQ(fog, run.find("CameraRig").getComponent<engine::Camera>()->backgroundColor);
}

TEST(RunTheme, AfterAChangeWindowTheNewColourHasTakenOverCleanly) {
  ThemedRun run(8);
  auto* cycle = run.find("ThemeCanvas").getComponent<game::changinMat>();
  const engine::Color skyAtStart = run.find("CameraRig").getComponent<engine::Camera>()->backgroundColor;
  // Holds of 10 s and windows of 2.5 s: four full cycles, ending in the fifth hold.
  bool skyChanged = false;
  for (int second = 0; second < 55; ++second) {
    run.frames(60);
    skyChanged = skyChanged || run.find("CameraRig").getComponent<engine::Camera>()->backgroundColor != skyAtStart;
  }
  ASSERT_TRUE(cycle->holding());
  EXPECT_TRUE(skyChanged);
  EXPECT_EQ(run.shownColour(0.99f), cycle->currentColor().substr(2));
}

}  // namespace
