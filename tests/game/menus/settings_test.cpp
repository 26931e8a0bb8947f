// The start menu's settings: the sound and music switches from every saved state, the click effect that
// plays only with sound on, the music source that follows "musicKey", the panel's triggers, the shop and the
// social links, and the small button and song-list components.

#include <gtest/gtest.h>

#include "game/assets/sound_bank.hpp"
#include "game/menus/SomeButtonsEffects.hpp"
#include "game/menus/SongPlayerAndStartPlaying.hpp"
#include "game/menus/audioScript.hpp"
#include "game/menus/buttonTest.hpp"
#include "game/menus/buttonsManager.hpp"
#include "game/menus/buttonseffect.hpp"
#include "game/menus/songonOff.hpp"
#include "engine/audio.hpp"
#include "engine/url.hpp"
#include "game/progress/saved_progress.hpp"
#include "support/menu_fixture.hpp"

namespace {

using progress::SavedProgress;

// Fixture for the settings menu. Its raw pointers refer to objects in the current scene: they are
// null until buildMenu runs and must not be used after a scene load until buildMenu has run again.
class Settings : public testing_support::MenuTest {
 protected:
  Settings() : saved(engine->prefs()) {}
  // The menu as the scene wires it: labels with the scene's own text, a music source that starts switched off,
  // a click effect and, when asked, the every-frame music check.
  void buildMenu(bool withSongCheck = false) {
    engine::Engine::BuildScope scope(*engine);
    engine::GameObject& menu = engine->createObject("Menu");
    music = &engine->createObject("Music").addComponent<engine::AudioSource>();
    music->clip = engine->service<assets::SoundBank>().music();
    music->loop = true;
    // With playOnEnable set, enabling the source is enough to start the loop. It begins disabled,
    // so music heard later was switched on by the code under test or by the test itself.
    music->playOnEnable = true;
    music->setEnabled(false);
    manager = &menu.addComponent<game::buttonsManager>();
    manager->onOff = engine->createObject("SoundLabel").addComponent<engine::ui::Text>();
    manager->onOff->text = "Sound";
    manager->musicOnOff = engine->createObject("MusicLabel").addComponent<engine::ui::Text>();
    manager->musicOnOff->text = "Music";
    manager->ad = *music;
    panel = &engine->createObject("SettingsPanel").addComponent<engine::Animator>();
    manager->panelAnimator = *panel;
    click = &menu.addComponent<game::audioScript>();
    click->audioPlayer = menu.addComponent<engine::AudioSource>();
    click->fx = engine->service<assets::SoundBank>().click();
    // The check shares the manager's source. It stays optional because it acts every frame and
    // would otherwise hide what the manager alone does at start.
    if (withSongCheck) menu.addComponent<game::songonOff>().ad = *music;
  }
  engine::HeadlessAudio& audio() { return dynamic_cast<engine::HeadlessAudio&>(engine->service<engine::Audio>()); }
  // This is a running total of the clips played so far, matched by name; to judge one press,
  // compare it with a count taken just before.
  size_t clicksHeard() {
    size_t n = 0;
    for (const auto& clip : audio().clipsPlayedOnce()) n += clip == click->fx->name ? 1 : 0;
    return n;
  }
  bool musicPlaying() { return !audio().loopsPlaying().empty(); }

  SavedProgress saved;
  engine::AudioSource* music = nullptr;
  game::buttonsManager* manager = nullptr;
  engine::Animator* panel = nullptr;
  game::audioScript* click = nullptr;
};

// The switch moves the key between 1 and -1 and treats 0 like 1: from 0 the key goes to -1 and
// then to 1, never back to 0. Until the first press, a key of 0 leaves the scene's own label text
// in place.
TEST_F(Settings, TheSoundSwitchFromEverySavedState) {
  const struct {
    int saved;
    const char* labelAtStart;
    const char* afterFirst;
    int keyAfterFirst;
    const char* afterSecond;
    int keyAfterSecond;
  } cases[] = {
      {0, "Sound", "OFF", -1, "ON", 1},  // a fresh install: the first press switches the (silent) sound off
      {-1, "OFF", "ON", 1, "OFF", -1},
      {1, "ON", "OFF", -1, "ON", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    engine->loadSceneNow("here");
    // The key must be saved before the menu is built, since the label is set from it at start.
    saved.setSoundKey(c.saved);
    buildMenu();
    frames(1);
    EXPECT_EQ(manager->onOff->text, c.labelAtStart);
    // Whether this click is heard depends on the saved key, so the count is taken after it. The
    // next click is then judged alone: one more for key 1, none for -1.
    click->playEffect();
    const size_t before = clicksHeard();
    manager->Sound();
    EXPECT_EQ(manager->onOff->text, c.afterFirst);
    EXPECT_EQ(saved.soundKey(), c.keyAfterFirst);
    click->playEffect();
    EXPECT_EQ(clicksHeard() - before, c.keyAfterFirst == 1 ? 1u : 0u);  // effects play only with "soundKey" 1
    manager->Sound();
    EXPECT_EQ(manager->onOff->text, c.afterSecond);
    EXPECT_EQ(saved.soundKey(), c.keyAfterSecond);
  }
  // The key survives the scene: the next menu starts from it.
  engine->loadSceneNow("here");
  // The last case ended with key 1 after its second press, which is where the ON below comes from.
  buildMenu();
  frames(1);
  EXPECT_EQ(manager->onOff->text, "ON");
}

TEST_F(Settings, TheMusicFollowsTheSwitchAndTheKeyThatAdsWrite) {
  const struct {
    int saved;
    bool songCheck;
    const char* label;
    bool playing;
  } cases[] = {
      {1, false, "ON", true},
      {-1, false, "OFF", false},
      {0, false, "Music", false},  // left as the scene has it
      {0, true, "Music", false},   // and held off while an ad plays
      {-1, true, "OFF", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.saved << (c.songCheck ? " with the check" : ""));
    engine->loadSceneNow("here");
    saved.setMusicKey(c.saved);
    buildMenu(c.songCheck);
    frames(2);
    EXPECT_EQ(manager->musicOnOff->text, c.label);
    EXPECT_EQ(musicPlaying(), c.playing);
  }
  // The check follows later writes: 1 when the ad closes, 0 while the next one plays; -1 leaves it.
  saved.setMusicKey(1);
  // The menu of the last case is still running here together with its check, so each write needs
  // just one frame to take effect.
  frames(1);
  EXPECT_TRUE(musicPlaying());
  saved.setMusicKey(0);
  frames(1);
  EXPECT_FALSE(musicPlaying());
  // The check has just switched the source off for key 0. Switching it on by hand shows that -1
  // really leaves it alone: if the check acted on -1, the music would stop in the next frame.
  music->setEnabled(true);
  saved.setMusicKey(-1);
  frames(1);
  EXPECT_TRUE(musicPlaying());

  // The switch itself.
  engine->loadSceneNow("here");
  saved.setMusicKey(1);
  buildMenu(true);
  frames(1);
  manager->Music();
  frames(1);
  EXPECT_EQ(manager->musicOnOff->text, "OFF");
  EXPECT_EQ(saved.musicKey(), -1);
  EXPECT_FALSE(musicPlaying());
  manager->Music();
  frames(1);
  EXPECT_EQ(manager->musicOnOff->text, "ON");
  EXPECT_EQ(saved.musicKey(), 1);
  EXPECT_TRUE(musicPlaying());
}

TEST_F(Settings, ThePanelTheShopAndTheSocialPages) {
  buildMenu();
  frames(1);
  // Setting the opposite trigger first proves that opening the panel clears it, so the animator
  // never holds both at once.
  panel->setTrigger("hidden");
  manager->openSettings();
  EXPECT_TRUE(panel->isTriggerSet("Exist"));
  EXPECT_FALSE(panel->isTriggerSet("hidden"));
  skipLog();
  manager->closeSettings();
  EXPECT_EQ(newLines(), "Exit work");
  EXPECT_TRUE(panel->isTriggerSet("hidden"));
  EXPECT_FALSE(panel->isTriggerSet("Exist"));

  manager->GoToInstagram();
  manager->GoToFaceBook();
  manager->GoToPateron();
  const auto& opened = dynamic_cast<engine::HeadlessUrlOpener&>(engine->service<engine::UrlOpener>()).opened();
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0], "https://featherline.example/social/photos");
  EXPECT_EQ(opened[1], "https://featherline.example/social/community");
  EXPECT_EQ(opened[2], "https://featherline.example/social/supporters");

  // The shop comes last because it replaces the scene, and the manager with it; the load takes
  // effect on the next frame.
  manager->GoToShop();
  frames(1);
  EXPECT_EQ(engine->sceneName(), "shopScene");
}

// The menu buttons change their present scale: two downs give 1 x 0.8 x 0.8 = 0.64, and two ups
// return through 0.8 to 1. Each down therefore needs its own up, or the button stays small. Home
// and Restart set 0.8 or 1 outright, so a repeated press changes nothing more.
TEST_F(Settings, PressedLooksAreRelativeForTheMenuButtonsAndAbsoluteForHomeAndRestart) {
  engine::GameObject& settingsButton = engine->createObject("SettingsButton");
  engine::GameObject& shopButton = engine->createObject("ShopButton");
  engine::GameObject& home = engine->createObject("Home");
  engine::GameObject& restart = engine->createObject("Restart");
  auto& relative = build<game::buttonseffect>("Effects", [&](game::buttonseffect& e) {
    e.settingButtonTransform = settingsButton;
    e.storeButtonTransform = shopButton;
  });
  auto& absolute = build<game::SomeButtonsEffects>("EndEffects", [&](game::SomeButtonsEffects& e) {
    e.homeButton = home;
    e.restartButton = restart;
  });
  relative.SettingButtonDown();
  relative.SettingButtonDown();  // two presses without a release
  EXPECT_NEAR(settingsButton.transform().localScale().x, 0.64f, 1e-6f);
  relative.SettingButtonUp();
  EXPECT_NEAR(settingsButton.transform().localScale().y, 0.8f, 1e-6f);
  relative.SettingButtonUp();
  EXPECT_NEAR(settingsButton.transform().localScale().z, 1.0f, 1e-6f);
  relative.StoreButtonDown();
  EXPECT_NEAR(shopButton.transform().localScale().x, 0.8f, 1e-6f);
  relative.StoreButtonUp();
  EXPECT_NEAR(shopButton.transform().localScale().x, 1.0f, 1e-6f);

  absolute.homeButtonDownEffect();
  absolute.homeButtonDownEffect();
  EXPECT_FLOAT_EQ(home.transform().localScale().x, 0.8f);
  absolute.homeButtonUpEffect();
  EXPECT_FLOAT_EQ(home.transform().localScale().x, 1.0f);
  // Starting from 2 tells the two kinds apart: a relative press would give 1.6, the absolute one
  // gives 0.8, and the release gives 1 instead of the former 2.
  restart.transform().setLocalScale(engine::Vec3(2.0f));
  absolute.restartButtonDownEffect();
  EXPECT_FLOAT_EQ(restart.transform().localScale().y, 0.8f);
  absolute.restartButtonUpEffect();
  EXPECT_FLOAT_EQ(restart.transform().localScale().y, 1.0f);
}

TEST_F(Settings, TheSongListAlternatesItsIconsAndTheTestButtonLogs) {
  auto playing = std::make_shared<engine::Sprite>();
  auto paused = std::make_shared<engine::Sprite>();
  std::vector<engine::ui::Image*> icons;
  auto& songs = build<game::SongPlayerAndStartPlaying>("Songs", [&](game::SongPlayerAndStartPlaying& s) {
    for (int i = 0; i < 3; ++i) {
      icons.push_back(&engine->createObject("Song").addComponent<engine::ui::Image>());
      s.songListenTransition.push_back(*icons.back());
    }
    s.startImage = playing;
    s.pauseImage = paused;
  });
  skipLog();
  // Odd presses give the first icon the start image and log the first line; even ones give it the
  // pause image and log the second. The other icons are checked after the first press, when both
  // must show the pause image.
  songs.song1();
  EXPECT_EQ(icons[0]->sprite, playing);
  EXPECT_EQ(icons[1]->sprite, paused);
  EXPECT_EQ(icons[2]->sprite, paused);
  songs.song1();
  EXPECT_EQ(icons[0]->sprite, paused);
  songs.song1();
  EXPECT_EQ(icons[0]->sprite, playing);
  EXPECT_EQ(newLines(), "First void | Second void is working | First void");

  // The alternation is kept per component: the next press on Songs would log the second line, but
  // this new one begins with the first again.
  auto& empty = build<game::SongPlayerAndStartPlaying>("NoSongs");
  empty.song1();  // an empty list changes nothing and does not fail
  build<game::buttonTest>("Test").WriteConsole();
  EXPECT_EQ(newLines(), "First void | Button is work!");
}

}  // namespace
