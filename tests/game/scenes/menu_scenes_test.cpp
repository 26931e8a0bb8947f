// The tutorial and the start menu as the game builds them: readable, unique names for everything a player can
// press, the menu's music after the saved setting, a press that reaches its panel, the best score and the
// balances clear of the title and the buttons, and, in a real window, the menu drawn in both orientations with
// the test ad and its banner over it.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/object_lookup.hpp"
#include "engine/audio.hpp"
#include "engine/screen.hpp"
#include "engine/scripted_ads.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/kit/SwitchLook.hpp"
#include "game/menus/buttonsManager.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/headless_engine.hpp"
#include "support/window_fixture.hpp"

namespace {

TEST(MenuScenes, EverythingAPlayerCanPressHasItsOwnName) {
  auto engine = testing_support::makeHeadlessEngine();
  scenes::registerScenes(engine->scenes());
  EXPECT_EQ(engine->scenes().names().front(),
            "tutorial");  // the scene the game opens
  const std::map<std::string, std::set<std::string>> expected = {
      {"tutorial", {"SkipButton"}},
      {"startMenu",
       {"PlayButton",       "ModesButton",       "ShopButton",          "SettingsButton",   "PortraitButton",
        "LandscapeButton",  "ClosePhones",       "FirstModeButton",     "PlaygroundButton", "CloseModes",
        "SoundButton",      "MusicButton",       "PhotosLink",          "CommunityLink",    "SupportLink",
        "CloseSettings",    "WatchAdForCoins",   "WatchAdForMoney",     "ControlsButton",   "CloseControls",
        "InvertButton",     "CalibrateButton",   "AccessibilityButton", "TextSizeButton",   "ReduceMotionButton",
        "LeftHandedButton", "CloseAccessibility"}},
  };
  for (const auto& [scene, buttons] : expected) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(engine->loadSceneNow(scene));
    std::multiset<std::string> names;
    for (const auto& object : engine->objects()) {
      if (object->getComponent<engine::ui::Button>()) names.insert(object->name());
    }
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), buttons);
    for (const std::string& name : buttons) EXPECT_EQ(names.count(name), 1u) << name;
  }
}

TEST(MenuScenes, TheMenuPlaysItsMusicOnlyWhenTheSettingSaysSo) {
  for (int setting : {1, -1}) {
    SCOPED_TRACE(setting);
    auto engine = testing_support::makeHeadlessEngine();
    scenes::registerScenes(engine->scenes());
    progress::SavedProgress(engine->prefs()).setMusicKey(setting);
    engine->loadSceneNow("startMenu");
    for (int i = 0; i < 3; ++i) engine->runFrame(1.0 / 60);
    const auto& audio = dynamic_cast<engine::HeadlessAudio&>(engine->service<engine::Audio>());
    EXPECT_EQ(audio.loopsPlaying().size(), setting == 1 ? 1u : 0u);
    EXPECT_EQ(engine->service<engine::Screen>().orientation(), engine::Orientation::Portrait);
  }
}

TEST(MenuScenes, TheSettingsSwitchesShowTheSavedSettingsWhoeverWroteThem) {
  auto engine = testing_support::makeHeadlessEngine();
  scenes::registerScenes(engine->scenes());
  progress::SavedProgress saved(engine->prefs());
  engine->loadSceneNow("startMenu");
  engine->runFrame(1.0 / 60);
  // The switches are looked at while the settings panel shows.
  for (const auto& object : engine->objects()) {
    if (auto* manager = object->getComponent<game::buttonsManager>()) manager->openSettings();
  }
  for (int i = 0; i < 30; ++i) engine->runFrame(1.0 / 60);
  auto lit = [&](const char* button) {
    engine::GameObject* object = nullptr;
    for (const auto& candidate : engine->objects()) {
      if (candidate->name() == button) object = candidate.get();
    }
    const auto* look = object->getComponent<game::SwitchLook>();
    const engine::Color shown = object->getComponent<engine::ui::Image>()->color;
    EXPECT_TRUE(shown == look->on || shown == look->off) << button;
    return shown == look->on;
  };
  struct Case {
    int32_t sound, music;  // as saved
    bool soundLit, musicLit;
  };
  // 0: a fresh install's sound, and the music while a rewarded ad holds it.
  const Case cases[] = {{1, 1, true, true}, {-1, -1, false, false}, {0, 0, false, false}, {1, -1, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sound << " " << c.music);
    saved.setSoundKey(c.sound);
    saved.setMusicKey(c.music);
    engine->runFrame(1.0 / 60);
    EXPECT_EQ(lit("SoundButton"), c.soundLit);
    EXPECT_EQ(lit("MusicButton"), c.musicLit);
  }
}

TEST(MenuScenes, TheBestScoreAndTheBalancesKeepClearOfTheTitleAndTheButtonsInBothOrientations) {
  for (auto orientation : {engine::Orientation::Portrait, engine::Orientation::LandscapeLeft}) {
    SCOPED_TRACE(orientation == engine::Orientation::Portrait ? "portrait" : "landscape");
    auto engine = testing_support::makeHeadlessEngine();
    scenes::registerScenes(engine->scenes());
    progress::SavedProgress(engine->prefs()).setBestScore(12345);
    ASSERT_TRUE(engine->loadSceneNow("startMenu"));
    engine->service<engine::Screen>().setOrientation(orientation);
    engine->runFrame(1.0 / 60);
    engine->service<engine::ui::UiSystem>().refreshLayout();
    const auto& screen = engine->service<engine::Screen>();
    std::map<std::string, engine::Rect> boxes;
    for (const auto& object : engine->objects()) {
      const std::string& name = object->name();
      if (name != "Wallet" && name != "Title" && name != "Tagline" && !object->getComponent<engine::ui::Button>()) {
        continue;
      }
      if (!object->activeInHierarchy()) continue;
      boxes[name] = object->getComponent<engine::ui::RectTransform>()->screenBox().bounds();
    }
    ASSERT_EQ(boxes.count("Wallet"), 1u);
    const engine::Rect wallet = boxes["Wallet"];
    EXPECT_TRUE(wallet.x >= 0 && wallet.y >= 0 && wallet.x + wallet.width <= screen.width() &&
                wallet.y + wallet.height <= screen.height());
    for (const auto& [name, box] : boxes) {
      if (name == "Wallet") continue;
      const bool apart = wallet.x + wallet.width <= box.x || box.x + box.width <= wallet.x ||
                         wallet.y + wallet.height <= box.y || box.y + box.height <= wallet.y;
      EXPECT_TRUE(apart) << "the wallet overlaps " << name;
    }
    EXPECT_EQ(boxes.size(), 9u);  // the wallet, the title, the tagline and the six buttons of the menu itself
    std::string error;
    EXPECT_EQ(app::findOneObject(*engine, "BestScore/Value", error)->getComponent<engine::ui::Text>()->text,
              "Best 12345");
  }
}

struct Pixel {
  int r, g, b;
};
Pixel pixel(const engine::Image& image, int x, int y) {
  const uint8_t* p =
      &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2]};
}

TEST(Windowed, TheMenuDrawsUprightAndSidewaysAndTheTestAdCoversIt) {
  auto w = testing_support::WindowedEngine::open();
  ASSERT_TRUE(w);
  ASSERT_TRUE(w.engine->loadSceneNow("startMenu"));
  w.run(3);
  auto upright = w.renderer().lastFrame();
  ASSERT_TRUE(upright);
  EXPECT_EQ(upright->width, 540);
  EXPECT_EQ(upright->height, 960);
  // The Play button is green at the centre, the sky blue above the title.
  const Pixel play = pixel(*upright, 270 + 60, 960 / 2 - 40);
  EXPECT_GT(play.g, play.r + 60);
  const Pixel sky = pixel(*upright, 20, 200);
  EXPECT_GT(sky.b, sky.r + 60);

  w.engine->service<engine::Screen>().setOrientation(engine::Orientation::LandscapeLeft);
  w.run(2);
  auto sideways = w.renderer().lastFrame();
  ASSERT_TRUE(sideways);
  EXPECT_EQ(sideways->width, 960);
  const Pixel playSideways = pixel(*sideways, 480 + 60, 540 / 2 - 40);
  EXPECT_GT(playSideways.g, playSideways.r + 60);

  // The menu's start-up test ad covers everything once it has loaded (0.5 s)...
  auto& ads = w.engine->service<engine::AdService>();
  w.run(30);
  ASSERT_TRUE(ads.fullScreenAdShowing());
  auto covered = w.renderer().lastFrame();
  const Pixel backdrop = pixel(*covered, 8, 270);
  EXPECT_LT(backdrop.r + backdrop.g + backdrop.b,
            90);  // the ad's dark backdrop, not the sky
  // ... until its viewer has watched it (2 s). A banner then runs along the
  // bottom.
  w.run(125);
  ASSERT_FALSE(ads.fullScreenAdShowing());
  auto banner = ads.createBannerView("featherline-test/interstitial");
  banner->loadAd();
  w.run(31);
  auto withBanner = w.renderer().lastFrame();
  const Pixel strip = pixel(*withBanner, 480, 540 - 40);
  EXPECT_GT(strip.r, 230);  // the strip is near white
  EXPECT_GT(strip.b, 230);
}

}  // namespace
