/*
 * Turns a button press on the phones panel into a scene load, sometimes with an interstitial in
 * between. The ad is requested in start so that it has time to load before a choice is made. Both
 * mode buttons meet in choose, which either loads the scene itself or hands control to the ad's
 * events, and these end in adFinished. The ad handle and the remembered scene name are the state
 * that links the two halves.
 */
#include "game/menus/phoneAnimScript.hpp"

#include "game/ads/interstitial_events.hpp"
#include "game/ads/interstitial_lines.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"

namespace game {

namespace lines = interstitial_lines;

namespace {

// The first drop shadow on the object or below it, depth first; the panel is usually hidden when this runs.
engine::ui::Shadow* firstShadow(const ObjectRef& object) {
  return object ? object->getComponentInChildren<engine::ui::Shadow>(true) : nullptr;
}

// The position is copied from the mark, not added to, so repeated presses do not build up an
// offset. A missing shadow does not stop the move, nor a missing mark the shadow change.
void pressedLook(const Ref<engine::ui::Shadow>& shadow, bool shadowOn, const ObjectRef& button, const ObjectRef& mark) {
  if (shadow) shadow->setEnabled(shadowOn);
  if (button && mark) button->transform().setPosition(mark->transform().position());
}

}  // namespace

void phoneAnimScript::start() {
  if (auto* ads = engine().findService<engine::AdService>()) {
    interstitial = ads->createInterstitial(adUnitId);
    interstitial->loadAd(engine::AdRequest{});  // no handler yet: ShowAd attaches them
  }
  if (auto* screen = engine().findService<engine::Screen>()) screen->setOrientation(engine::Orientation::Portrait);
  portaitShadow = firstShadow(portaitButton);
  landscapeShadow = firstShadow(landscapeButton);
}

void phoneAnimScript::showPanel() {
  if (thePhonesPanel) thePhonesPanel->setActive(true);
}

void phoneAnimScript::hidePanel() {
  if (thePhonesPanel) thePhonesPanel->setActive(false);
}

void phoneAnimScript::portaitButtonDownEffect() { pressedLook(portaitShadow, false, portaitButton, downPortaitButton); }

void phoneAnimScript::portaitButtonUpEffect() { pressedLook(portaitShadow, true, portaitButton, upPortaitButton); }

void phoneAnimScript::landscapeButtonDownEffect() {
  pressedLook(landscapeShadow, false, landscapeButton, downlandscapeButton);
}

void phoneAnimScript::landscapeButtonUpEffect() {
  pressedLook(landscapeShadow, true, landscapeButton, uplandscapeButton);
}

void phoneAnimScript::portaitMode() { choose("thirdMode"); }

void phoneAnimScript::landscapeMode() { choose("secondMode"); }

// Without isPlayButton there is no draw and the scene loads at once. With it, a draw of 0 or 2, or
// a 1 while the ad is not loaded, falls through to the same direct load.
void phoneAnimScript::choose(const char* scene) {
  if (isPlayButton) {
    possibleToShowAd = random().range(0, 3);
    if (possibleToShowAd == 1) {
      ShowAd();
      if (interstitial && interstitial->isLoaded()) {
        // Attached after ShowAd's handlers, so the chosen run wins over the landscape run they load.
        m_chosenScene = scene;
        interstitial->onAdClosed.add(engine::bindAction(*this, &phoneAnimScript::adFinished));
        interstitial->onAdFailedToShow.add(engine::bindAction(*this, &phoneAnimScript::adNotShown));
        interstitial->show();
        // Leaving here keeps the load below from replacing the scene while the ad is up;
        // adFinished does it later.
        return;
      }
    }
  }
  engine().loadScene(scene);
}

void phoneAnimScript::adFinished() {
  if (!m_chosenScene.empty()) engine().loadScene(m_chosenScene);
}

void phoneAnimScript::adNotShown(const std::string&) { adFinished(); }

void phoneAnimScript::ShowAd() {
  // The handle stays null when start found no ad service; choose then loads the scene directly.
  if (!interstitial) return;
  interstitials::attachHandlers(*interstitial, *this);
}

void phoneAnimScript::HandleOnAdLoaded() { debugLog(lines::kLoaded); }

void phoneAnimScript::HandleOnAdFailedToLoad(const std::string& message) {
  debugLog(std::string(lines::kFailedToLoad) + message);
  engine().loadScene("secondMode");
}

void phoneAnimScript::HandleOnAdOpened() { debugLog(lines::kOpened); }

void phoneAnimScript::HandleOnAdClosed() {
  debugLog(lines::kClosed);
  engine().loadScene("secondMode");
}

void phoneAnimScript::HandleOnAdLeavingApplication() { debugLog(lines::kLeavingApplication); }

}  // namespace game
