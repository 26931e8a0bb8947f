/*
 * Answers the menu's buttons: sound and music switches, the settings panel's animation, the shop
 * scene and web links. soundOn and musicOn hold 1 for on and -1 for off; start() takes them from
 * the saved keys, and each press flips one, then brings the label and the saved key in line. Music
 * also enables or disables its audio source.
 */
#include "game/menus/buttonsManager.hpp"

#include <string>
#include <string_view>

#include "game/assets/game_settings.hpp"
#include "engine/engine.hpp"
#include "engine/url.hpp"
#include "game/progress/saved_progress.hpp"
#include "game/vocab/animator_params.hpp"

namespace game {

namespace {

void show(const Ref<engine::ui::Text>& label, const char* text) {
  if (label) label->text = text;
}

void switchMusic(const Ref<engine::AudioSource>& music, bool on) {
  if (music) music->setEnabled(on);
}

}  // namespace

void buttonsManager::start() {
  progress::SavedProgress saved(prefs());
  // Four tests, each on a fresh read; 0 (never set) changes nothing.
  if (saved.soundKey() == 1) {
    show(onOff, "ON");
    soundOn = 1;
  }
  if (saved.soundKey() == -1) {
    show(onOff, "OFF");
    soundOn = -1;
  }
  if (saved.musicKey() == 1) {
    show(musicOnOff, "ON");
    switchMusic(ad, true);
    musicOn = 1;
  }
  if (saved.musicKey() == -1) {
    show(musicOnOff, "OFF");
    switchMusic(ad, false);
    musicOn = -1;
  }
}

void buttonsManager::Sound() {
  const int old = soundOn;
  // The field has to be 1 or -1 here: negation leaves 0 at 0, and neither test below would match.
  soundOn = -soundOn;
  progress::SavedProgress saved(prefs());
  // From -1, old is -1 and soundOn becomes 1, so only this branch runs; from 1, soundOn becomes -1
  // and only the next one does.
  if (old == -1) {
    show(onOff, "ON");
    saved.setSoundKey(1);
  }
  if (soundOn == -1) {
    show(onOff, "OFF");
    saved.setSoundKey(-1);
  }
}

void buttonsManager::Music() {
  const int old = musicOn;
  musicOn = -musicOn;
  progress::SavedProgress saved(prefs());
  if (old == -1) {
    show(musicOnOff, "ON");
    switchMusic(ad, true);
    saved.setMusicKey(1);
  }
  if (musicOn == -1) {
    show(musicOnOff, "OFF");
    switchMusic(ad, false);
    saved.setMusicKey(-1);
  }
}

void buttonsManager::openSettings() {
  if (!panelAnimator) return;
  panelAnimator->setTrigger(animator_params::kExist);
  // Clears the opposite trigger, so that a close request still pending cannot act after the panel
  // has been told to open.
  panelAnimator->resetTrigger(animator_params::kHidden);
}

void buttonsManager::closeSettings() {
  debugLog("Exit work");
  if (!panelAnimator) return;
  panelAnimator->setTrigger(animator_params::kHidden);
  panelAnimator->resetTrigger(animator_params::kExist);
}

void buttonsManager::GoToShop() { engine().loadScene("shopScene"); }

namespace {
void openLink(engine::Engine& engine, std::string_view url) {
  // Without a UrlOpener service the press does nothing.
  if (auto* opener = engine.findService<engine::UrlOpener>()) opener->open(url);
}
}  // namespace

void buttonsManager::GoToInstagram() { openLink(engine(), assets::kPhotosPageUrl); }

void buttonsManager::GoToFaceBook() { openLink(engine(), assets::kCommunityPageUrl); }

void buttonsManager::GoToPateron() { openLink(engine(), assets::kSupportPageUrl); }

}  // namespace game
