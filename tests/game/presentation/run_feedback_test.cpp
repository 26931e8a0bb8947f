// The run's feedback, played headless in the real run scene: what a hit, a gate, a pickup, golden mode and a
// continue on the last life make the player see and hear, and that sounds and music keep to their switches.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game/ads/keepPlayingScript.hpp"
#include "app/object_lookup.hpp"
#include "engine/audio.hpp"
#include "engine/camera.hpp"
#include "engine/collider.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/kit/CameraShake.hpp"
#include "game/kit/FloatingPop.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/run/healthScript.hpp"
#include "game/run/sRoadScript.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"

using progress::SavedProgress;

namespace {

struct FeedbackRun {
  explicit FeedbackRun(int soundKey = 1, int musicKey = 1, uint64_t seed = 5)
      : engine(testing_support::makeHeadlessEngine(seed)) {
    SavedProgress saved(engine->prefs());
    saved.setSoundKey(soundKey);
    saved.setMusicKey(musicKey);
    scenes::registerScenes(engine->scenes());
    engine->loadSceneNow("thirdMode");
  }
  engine::GameObject& find(const char* query) {
    std::string error;
    engine::GameObject* object = app::findOneObject(*engine, query, error);
    EXPECT_TRUE(object) << error;
    return object ? *object : *engine->objects().front();
  }
  template <class T>
  T& get(const char* query) {
    T* component = find(query).getComponent<T>();
    EXPECT_TRUE(component) << query;
    return *component;
  }
  void frames(int n) { testing_support::runFrames(*engine, n); }
  game::sRoadScript& road() { return get<game::sRoadScript>("Track"); }
  // A copy of a template a few units ahead of the player, which flies into it.
  void ahead(const engine::TemplateRef& what, float distance = 4) {
    engine->spawn(what, find("Player").transform().position() + engine::Vec3(0, 0, distance), engine::kIdentity);
  }
  engine::HeadlessAudio& audio() { return dynamic_cast<engine::HeadlessAudio&>(engine->service<engine::Audio>()); }
  int heard(const std::string& clip) {
    const auto once = audio().clipsPlayedOnce();
    return static_cast<int>(std::count(once.begin(), once.end(), clip));
  }
  std::vector<std::string> music() { return audio().loopsPlaying(); }
  // How opaque an element shows: 0 while it is hidden.
  float alpha(const char* query) {
    if (!find(query).activeInHierarchy()) return 0;
    if (auto* group = find(query).getComponent<engine::ui::CanvasGroup>()) return group->alpha;
    return get<engine::ui::Graphic>(query).color.a;
  }

  std::unique_ptr<engine::Engine> engine;
};

bool modelHidden(FeedbackRun& run) {
  for (auto* renderer : run.find("Player/Model").getComponentsInChildren<engine::MeshRenderer>()) {
    if (!renderer->enabled()) return true;
  }
  return false;
}

TEST(RunFeedback, AHitFlashesTheEdgesShakesTheCameraAndBlinksTheCharacter) {
  // Two runs alike but for the camera shake, which the second one lacks: the cameras part at the hit only.
  FeedbackRun shaken, still;
  still.get<game::CameraShake>("CameraRig").setEnabled(false);
  for (FeedbackRun* run : {&shaken, &still}) {
    run->frames(1);
    run->ahead(run->road().barrier[0]);
  }
  float flash = 0, apart = 0;
  bool blinked = false;
  for (int frame = 0; frame < 40; ++frame) {
    shaken.frames(1);
    still.frames(1);
    flash = std::max(flash, shaken.alpha("HitFlash"));
    blinked = blinked || modelHidden(shaken);
    apart = std::max(apart, glm::length(shaken.find("CameraRig").transform().position() -
                                        still.find("CameraRig").transform().position()));
  }
  ASSERT_EQ(shaken.get<game::healthScript>("Player").healthIndex(), 3);  // one hit
  EXPECT_EQ(shaken.heard("hit"), 1);
  EXPECT_GT(flash, 0.7f);
  EXPECT_TRUE(blinked);
  EXPECT_GT(apart, 0.1f);
  // A second later everything is back: no flash, the character shown, the camera where the follower has it.
  shaken.frames(30);
  still.frames(30);
  EXPECT_LT(shaken.alpha("HitFlash"), 0.01f);
  EXPECT_FALSE(modelHidden(shaken));
  EXPECT_LT(glm::length(shaken.find("CameraRig").transform().position() - still.find("CameraRig").transform().position()),
            1e-3f);
}

TEST(RunFeedback, HitsAndGatesAreHeardOnlyWithTheSoundSwitchOnAndSeenAlways) {
  for (int soundKey : {1, -1, 0}) {
    SCOPED_TRACE("soundKey " + std::to_string(soundKey));
    FeedbackRun run(soundKey);
    run.frames(1);
    run.ahead(run.road().barrier[0]);
    float flash = 0, scoreSize = 1;
    for (int frame = 0; frame < 120; ++frame) {  // the first gate is 1.5 s away
      run.frames(1);
      flash = std::max(flash, run.alpha("HitFlash"));
      scoreSize = std::max(scoreSize, run.find("Score").transform().localScale().x);
    }
    ASSERT_EQ(SavedProgress(run.engine->prefs()).score(), 5);
    EXPECT_EQ(run.heard("hit"), soundKey == 1 ? 1 : 0);
    EXPECT_EQ(run.heard("tick"), soundKey == 1 ? 1 : 0);
    EXPECT_GT(flash, 0.7f);
    EXPECT_GT(scoreSize, 1.2f);  // the score pulsed at the gate
    EXPECT_FLOAT_EQ(run.find("Score").transform().localScale().x, 1.0f);
  }
}

TEST(RunFeedback, ACoinAndAGemPopTheirWorthWhereTheyWereTaken) {
  FeedbackRun run;
  run.frames(1);
  run.ahead(run.road().regularCoin, 4);
  run.ahead(run.road().money, 14);
  const engine::Camera* camera = engine::Camera::main(*run.engine);
  ASSERT_TRUE(camera);
  struct Seen {
    std::string text;
    float alpha = 0;
    float fromPlayer = 0;  // screen pixels between the pop and the player when it first showed
  };
  std::map<std::string, Seen> pops;
  for (int frame = 0; frame < 60; ++frame) {
    run.frames(1);
    const engine::Vec3 player = camera->worldToScreenPoint(run.find("Player").transform().position());
    for (const engine::Transform* child : run.find("Canvas").transform().children()) {
      const engine::GameObject& pop = child->gameObject();
      if (pops.count(pop.name()) || !pop.getComponent<game::FloatingPop>()) continue;
      const auto* text = pop.getComponent<engine::ui::Text>();
      const engine::Vec2 at = pop.getComponent<engine::ui::RectTransform>()->screenBox().centre;
      pops[pop.name()] = {text ? text->text : "", text ? text->color.a : 0, glm::length(at - engine::Vec2(player))};
    }
  }
  SavedProgress saved(run.engine->prefs());
  ASSERT_EQ(saved.coinsInSingleGame(), 10);
  ASSERT_EQ(saved.moneyInSingleGame(), 1);
  ASSERT_EQ(pops.size(), 2u);
  EXPECT_EQ(pops["CoinPop"].text, "+10");
  EXPECT_EQ(pops["MoneyPop"].text, "+1");
  for (const auto& [name, seen] : pops) {
    EXPECT_GT(seen.alpha, 0.9f) << name;
    EXPECT_LT(seen.fromPlayer, 150.0f) << name;
  }
  run.frames(60);
  for (const engine::Transform* child : run.find("Canvas").transform().children()) {
    EXPECT_FALSE(child->gameObject().getComponent<game::FloatingPop>()) << "risen, faded and gone";
  }
}

// Golden mode begins once the gates since the last one have scored 150: the track generator is handed the
// contacts of 30 gates at once.
void passGatesUntilGoldenMode(FeedbackRun& run) {
  engine::GameObject& gate = run.engine->createObject("FarGate");
  gate.setTag("setARoad");
  gate.transform().setPosition({0, 5000, 0});
  auto& trigger = gate.addComponent<engine::BoxCollider>();
  trigger.setTrigger(true);
  for (int i = 0; i < 30; ++i) run.road().onTriggerEnter(trigger);
}

TEST(RunFeedback, GoldenModeIsAnnouncedWithABannerAGoldenSkyAndItsOwnMusicAndItsEndWithTheNewPace) {
  struct Case {
    float speed;
    const char* end;
  };
  for (const Case& c : {Case{20, "Faster!"}, Case{31, "Top speed!"}}) {
    SCOPED_TRACE(c.end);
    FeedbackRun run;
    run.get<game::healthScript>("Player").canLoseHp = false;
    run.road().speed = run.road().onEnableSpeed = c.speed;
    run.frames(2);
    EXPECT_EQ(run.music(), std::vector<std::string>{"runMusic"});
    passGatesUntilGoldenMode(run);
    float banner = 0;
    for (int frame = 0; frame < 60; ++frame) {
      run.frames(1);
      banner = std::max(banner, run.alpha("GoldenBanner"));
    }
    ASSERT_TRUE(run.road().goldenMode());
    EXPECT_GT(banner, 0.9f);
    EXPECT_EQ(run.heard("fanfare"), 1);
    EXPECT_GT(run.alpha("SkyTint"), 0.5f);
    EXPECT_EQ(run.music(), std::vector<std::string>{"goldenMusic"});

    // Golden mode lasts 8 real seconds.
    float endBanner = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
      run.frames(1);
      endBanner = std::max(endBanner, run.alpha("EndBanner"));
    }
    ASSERT_FALSE(run.road().goldenMode());
    EXPECT_GT(endBanner, 0.9f);
    EXPECT_EQ(run.get<engine::ui::Text>("EndBanner/Label").text, c.end);
    EXPECT_EQ(run.heard("whoosh"), 1);
    EXPECT_EQ(run.music(), std::vector<std::string>{"runMusic"});
    run.frames(120);
    EXPECT_LT(run.alpha("SkyTint"), 0.01f);
    EXPECT_LT(run.alpha("GoldenBanner") + run.alpha("EndBanner"), 0.01f);
  }
}

TEST(RunFeedback, MusicAndGoldenSoundsKeepToTheirSwitches) {
  for (int key : {-1, 0}) {
    SCOPED_TRACE("soundKey and musicKey " + std::to_string(key));
    FeedbackRun run(key, key);
    run.get<game::healthScript>("Player").canLoseHp = false;
    run.frames(2);
    passGatesUntilGoldenMode(run);
    run.frames(60);
    EXPECT_GT(run.alpha("GoldenBanner"), 0.9f);  // seen all the same
    EXPECT_TRUE(run.music().empty());
    EXPECT_EQ(run.heard("fanfare"), 0);
  }
}

TEST(RunFeedback, AfterAContinueOnAnEmptyBarTheLastLifeIsMarkedAndTheCountdownStandsAboveTheCharacter) {
  FeedbackRun run;
  run.get<game::healthScript>("Player").health = 1;  // one heart: the first hit loses the run
  run.frames(1);
  EXPECT_FALSE(run.find("LastLife").activeSelf());
  run.ahead(run.road().barrier[0]);
  run.frames(40);
  ASSERT_TRUE(SavedProgress(run.engine->prefs()).runLost());
  EXPECT_FALSE(run.find("LastLife").activeSelf());  // the panels say it now

  run.get<game::keepPlayingScript>("ContinueOffer").KeepPlaying();
  run.frames(1);
  EXPECT_TRUE(run.find("LastLife").activeSelf());
  // The camera is back behind the character, which stands in the middle of the screen under the "3".
  const engine::Camera* camera = engine::Camera::main(*run.engine);
  const engine::Vec3 player = camera->worldToScreenPoint(run.find("Player").transform().position());
  EXPECT_NEAR(player.x, 270.0f, 2.0f);
  EXPECT_NEAR(player.y, 480.0f, 2.0f);
  const engine::Rect digit = run.find("ReadyCountdown/3").getComponent<engine::ui::RectTransform>()->screenBox().rect();
  EXPECT_LT(digit.y + digit.height, player.y - 40);

  run.frames(200);  // 3, 2, 1 and on
  ASSERT_EQ(run.engine->time().timeScale(), 1.0);
  EXPECT_TRUE(run.find("LastLife").activeSelf());
  run.ahead(run.road().healthItem[0]);
  run.frames(30);
  EXPECT_GE(run.get<game::healthScript>("Player").healthIndex(), 0);
  EXPECT_FALSE(run.find("LastLife").activeSelf());
}

}  // namespace
