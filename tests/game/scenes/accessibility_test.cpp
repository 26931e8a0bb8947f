// The accessibility settings through the real scenes: what the panel saves
// survives a restart (real SQLite in a temporary folder) and the next menu and
// run are built after it, and at the largest size every canvas keeps its
// buttons whole on the screen, apart from each other, and its labels on the
// screen, in both orientations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/object_lookup.hpp"
#include "backends/sqlite/sqlite_prefs.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/kit/HitFeedback.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"
#include "support/layout_checks.hpp"
#include "support/temp_dir.hpp"

namespace {

struct Game {
  explicit Game(const testing_support::TempDir *dir = nullptr) {
    if (dir) engine::attachSqlitePrefs(engine->prefs(), dir->path().string(), nullptr);
    scenes::registerScenes(engine->scenes());
  }
  engine::GameObject &find(const std::string &query) {
    std::string error;
    engine::GameObject *found = app::findOneObject(*engine, query, error);
    if (!found) ADD_FAILURE() << error;
    return found ? *found : *engine->objects().front();
  }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  void load(const char *scene) {
    ASSERT_TRUE(engine->loadSceneNow(scene));
    frames(2);
  }
  void press(const std::string &query) {
    auto &ui = engine->service<engine::ui::UiSystem>();
    ui.scriptDown(*find(query).getComponent<engine::ui::Button>());
    ui.scriptUp(*find(query).getComponent<engine::ui::Button>(), 1);
    frames(2);
  }
  std::string text(const std::string &query) { return find(query).getComponent<engine::ui::Text>()->text; }
  float zoom() { return find("Canvas").getComponent<engine::ui::Canvas>()->zoom; }

  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
};

TEST(Accessibility, TheSettingsSurviveARestartAndTheNextMenuAndRunFollowThem) {
  testing_support::TempDir dir;
  {
    Game game(&dir);
    game.load("startMenu");
    EXPECT_FLOAT_EQ(game.zoom(), 1.0f);  // a save of before reads 100 %
    game.press("SettingsButton");
    game.press("AccessibilityButton");
    game.press("TextSizeButton");
    game.press("TextSizeButton");
    EXPECT_FLOAT_EQ(game.zoom(), 1.5f);  // the menu takes a new size at once
    game.press("ReduceMotionButton");
    game.press("LeftHandedButton");
    EXPECT_EQ(game.text("TextSizeButton/Label"), "150 %");
  }
  Game game(&dir);
  const progress::SavedProgress saved(game.engine->prefs());
  EXPECT_EQ(saved.textSize(), 150);
  EXPECT_TRUE(saved.reduceMotion());
  EXPECT_TRUE(saved.leftHanded());
  game.load("startMenu");
  EXPECT_EQ(game.text("TextSizeButton/Label"), "150 %");
  EXPECT_EQ(game.text("ReduceMotionButton/Label"), "ON");
  EXPECT_EQ(game.text("LeftHandedButton/Label"), "ON");
  EXPECT_FLOAT_EQ(game.zoom(), 1.5f);

  game.load("secondMode");
  EXPECT_FLOAT_EQ(game.zoom(), 1.5f);
  EXPECT_LT(game.find("FlyButton").transform().position().x, game.find("TurboButton").transform().position().x);
  // Reduced motion: the hit keeps its sound but neither flashes, shakes nor
  // blinks.
  auto *hit = game.find("Player").getComponent<game::HitFeedback>();
  ASSERT_TRUE(hit);
  EXPECT_FALSE(hit->flash);
  EXPECT_FALSE(hit->cameraShake);
  EXPECT_EQ(hit->blinkSeconds, 0.0f);
  EXPECT_TRUE(hit->sound);
}

TEST(Accessibility, SavedValuesOutsideTheSizesReadAsTheNormalSize) {
  Game game;
  progress::SavedProgress saved(game.engine->prefs());
  for (int32_t stored : {0, 99, 124, 200, -150}) {
    game.engine->prefs().setInt("textSizeKey", stored);
    EXPECT_EQ(saved.textSize(), 100) << stored;
  }
  saved.setTextSize(175);
  EXPECT_EQ(game.engine->prefs().getInt("textSizeKey"), 100);
  for (int32_t stored : {0, -1, 2}) {
    game.engine->prefs().setInt("reduceMotionKey", stored);
    game.engine->prefs().setInt("leftHandedKey", stored);
    EXPECT_FALSE(saved.reduceMotion()) << stored;
    EXPECT_FALSE(saved.leftHanded()) << stored;
  }
}

// Every label that shows lies on the screen.
void expectLabelsOnScreen(const engine::Engine &engine, const std::string &where) {
  const auto &screen = engine.service<engine::Screen>();
  const float width = static_cast<float>(screen.width()), height = static_cast<float>(screen.height());
  for (const auto &object : engine.objects()) {
    const auto *text = object->getComponent<engine::ui::Text>();
    const auto *rect = object->getComponent<engine::ui::RectTransform>();
    if (object->destroyed() || !text || text->text.empty() || !object->activeInHierarchy() || !rect) continue;
    const engine::Rect box = rect->screenBox().bounds();
    EXPECT_TRUE(box.x >= -0.5f && box.y >= -0.5f && box.x + box.width <= width + 0.5f &&
                box.y + box.height <= height + 0.5f)
        << where << ": " << object->path() << " reaches off the screen";
  }
}

TEST(Accessibility, AtTheLargestSizeEveryCanvasKeepsItsButtonsWholeAndApart) {
  struct View {
    const char *scene;
    std::vector<const char *> shown;   // shown one at a time, each alone with
                                       // what lies outside the panels
    std::vector<const char *> hidden;  // hidden while a panel shows
    bool ownNames = true;              // the runs name their two Home buttons by their panels
  };
  const View views[] = {
      {"tutorial", {}, {}},
      {"startMenu",
       {"PhonesPanel", "ModesPanel", "SettingsDim", "AccessibilityPanel"},
       {"MainButtons", "PhonesPanel", "ModesPanel", "SettingsDim", "AccessibilityPanel"}},
      {"thirdMode", {"PauseMenu", "LosingPanel", "ContinueOffer"}, {"Controls"}, false},
      {"secondMode", {"PauseMenu", "LosingPanel", "ContinueOffer"}, {"Controls"}, false},
      {"firstMode", {"EndPanel"}, {}},
  };
  for (auto orientation : {engine::Orientation::Portrait, engine::Orientation::LandscapeLeft}) {
    for (const View &view : views) {
      const std::string where =
          std::string(view.scene) + (orientation == engine::Orientation::Portrait ? " portrait" : " landscape");
      SCOPED_TRACE(where);
      Game game;
      game.engine->install<engine::Screen>(std::make_unique<engine::HeadlessScreen>(orientation));
      progress::SavedProgress(game.engine->prefs()).setTextSize(150);
      game.load(view.scene);
      testing_support::expectButtonsUsable(*game.engine, where, view.ownNames);
      expectLabelsOnScreen(*game.engine, where);
      for (const char *panel : view.shown) {
        for (const char *other : view.hidden) game.find(other).setActive(false);
        game.find(panel).setActive(true);
        game.frames(2);
        testing_support::expectButtonsUsable(*game.engine, where + ", " + panel, view.ownNames);
        expectLabelsOnScreen(*game.engine, where + ", " + panel);
        game.find(panel).setActive(false);
      }
    }
  }
}

}  // namespace
