// The UI gallery's sounds, music and link, pressed as a player would.

#include <gtest/gtest.h>

#include "app/object_lookup.hpp"
#include "engine/audio.hpp"
#include "engine/url.hpp"
#include "game/scenes/scene_list.hpp"
#include "support/frames.hpp"
#include "support/headless_engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"

namespace {

using testing_support::kFrame;

// Each test gets its own headless engine with the gallery loaded and one frame run, so clips and
// links recorded in one test do not reach another.
class UiGallery : public ::testing::Test {
 protected:
  UiGallery() {
    scenes::registerScenes(engine->scenes());
    engine->loadSceneNow("uiGallery");
    engine->runFrame(kFrame);
  }
  // Presses and releases the named button, then runs two frames before the caller looks at the
  // result. ASSERT_NE returns from this helper alone: a name that is not found fails the test, but
  // the test goes on to its next line.
  void press(const char* name) {
    std::string error;
    engine::GameObject* object = app::findOneObject(*engine, name, error);
    ASSERT_NE(object, nullptr) << error;
    auto& ui = engine->service<engine::ui::UiSystem>();
    ui.scriptDown(*object->getComponent<engine::ui::Button>());
    ui.scriptUp(*object->getComponent<engine::ui::Button>(), 1);
    engine->runFrame(kFrame);
    engine->runFrame(kFrame);
  }
  // Built by its initializer before the constructor's body runs, so the body can already register
  // scenes on it.
  std::unique_ptr<engine::Engine> engine = testing_support::makeHeadlessEngine();
};

TEST_F(UiGallery, SoundButtonsPlayTheirClipsInOrderAndTheMusicPlaysWhileSwitchedOn) {
  auto& audio = static_cast<engine::HeadlessAudio&>(engine->service<engine::Audio>());
  // CoinButton comes first and last, so a repeated clip must be recorded again: five presses, five
  // names.
  for (const char* button : {"CoinButton", "ItemButton", "MoneyButton", "ClickSoundButton", "CoinButton"}) press(button);
  EXPECT_EQ(audio.clipsPlayedOnce(), (std::vector<std::string>{"coin", "item", "money", "click", "coin"}));
  EXPECT_TRUE(audio.loopsPlaying().empty());
  press("MusicButton");
  EXPECT_EQ(audio.loopsPlaying(), std::vector<std::string>{"music"});
  press("MusicButton");
  EXPECT_TRUE(audio.loopsPlaying().empty());
}

TEST_F(UiGallery, TheLinkButtonAsksForItsHttpsAddress) {
  press("LinkButton");
  auto& links = static_cast<engine::HeadlessUrlOpener&>(engine->service<engine::UrlOpener>());
  EXPECT_EQ(links.opened(), std::vector<std::string>{"https://www.debian.org/"});
}

}  // namespace
