/*
 * Runs the menu panel where the player picks portrait or landscape play. The interstitial is
 * requested at start, so that it has time to load before a mode is chosen. A mode method may take
 * the ad path first, and then loads its scene. The press effects of both buttons go through one
 * helper that switches a shadow and moves the button onto a marker object.
 */
#include "menus/phoneAnimScript.hpp"

#include "ads/interstitial_lines.hpp"
#include "platform/engine.hpp"
#include "platform/screen.hpp"

namespace game {

namespace lines = interstitial_lines;

namespace {

// The first drop shadow on the object or below it, depth first; the panel is usually hidden when this runs.
engine::ui::Shadow* firstShadow(const ObjectRef& object) {
  return object ? object->getComponentInChildren<engine::ui::Shadow>(true) : nullptr;
}

// The two halves are independent: a missing shadow still lets the button move, and a missing
// button or mark still lets the shadow switch. The marks are separate objects whose positions
// stand for the pressed and released places.
void pressedLook(const Ref<engine::ui::Shadow>& shadow, bool shadowOn, const ObjectRef& button, const ObjectRef& mark) {
  if (shadow) shadow->setEnabled(shadowOn);
  if (button && mark) button->transform().setPosition(mark->transform().position());
}

}  // namespace

void phoneAnimScript::start() {
  // The ad service is optional. Without it the interstitial stays null, and both ShowAd and adPath
  // then pass over it.
  if (auto* ads = engine().findService<engine::AdService>()) {
    interstitial = ads->createInterstitial(adUnitId);
    interstitial->loadAd(engine::AdRequest{});  // no handler yet: ShowAd attaches them
  }
  if (auto* screen = engine().findService<engine::Screen>()) screen->setOrientation(engine::Orientation::Portrait);
  // The shadows are looked up once and kept, so the press effects need start to have run; before
  // that they move the button but leave its shadow alone.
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

void phoneAnimScript::portaitMode() {
  // The number is drawn only when isPlayButton is set, and only a 1 takes the ad path. The scene
  // load below runs either way, ad or no ad.
  if (isPlayButton) {
    possibleToShowAd = random().range(0, 3);
    if (possibleToShowAd == 1) adPath();
  }
  engine().loadScene("thirdMode");
}

void phoneAnimScript::landscapeMode() {
  if (isPlayButton) {
    possibleToShowAd = random().range(0, 3);
    if (possibleToShowAd == 1) adPath();
  }
  engine().loadScene("secondMode");
}

void phoneAnimScript::adPath() {
  // Handlers are attached before show, so the opening and closing events already have their
  // listeners. An ad that has not finished loading is skipped rather than waited for.
  ShowAd();
  // The ad covers the start of the run; its handlers go with this scene.
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void phoneAnimScript::ShowAd() {
  if (!interstitial) return;
  interstitial->onAdLoaded.add(engine::bindAdHandler(*this, &phoneAnimScript::HandleOnAdLoaded));
  interstitial->onAdFailedToLoad.add(engine::bindAdHandler(*this, &phoneAnimScript::HandleOnAdFailedToLoad));
  interstitial->onAdOpening.add(engine::bindAdHandler(*this, &phoneAnimScript::HandleOnAdOpened));
  interstitial->onAdClosed.add(engine::bindAdHandler(*this, &phoneAnimScript::HandleOnAdClosed));
  interstitial->onAdLeavingApplication.add(engine::bindAdHandler(*this, &phoneAnimScript::HandleOnAdLeavingApplication));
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
