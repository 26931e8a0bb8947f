#include "game/menus/tutorialTimer.hpp"

#include "game/ads/interstitial_events.hpp"
#include "game/ads/interstitial_lines.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

namespace lines = interstitial_lines;

void tutorialTimer::start() {
  startDoThing = true;
  if (auto* screen = engine().findService<engine::Screen>()) screen->setOrientation(engine::Orientation::Portrait);
  progress::SavedProgress saved(prefs());
  // The load happens at the end of the frame; the steps below run in any case.
  if (saved.hasSeenTutorial()) engine().loadScene("startMenu");
  saved.setMusicKey(1);
  timer = 15.0f;
  if (auto* ads = engine().findService<engine::AdService>()) ads->initialize(App_Id);
}

void tutorialTimer::update() {
  timer -= static_cast<float>(time().deltaTime());
  debugLog(engine::formatNumber(timer));
  if (timer <= 0.0f && startDoThing) {
    ShowAd();
    startDoThing = false;
  }
}

void tutorialTimer::Skip() { ShowAd(); }

void tutorialTimer::ShowAd() {
  // Marked seen before the ad is asked for: a player who leaves during the ad is not shown the tutorial again.
  progress::SavedProgress(prefs()).setHasSeenTutorial();
  auto* ads = engine().findService<engine::AdService>();
  if (!ads) return;
  interstitial = ads->createInterstitial(adUnitAd);
  interstitials::attachHandlers(*interstitial, *this);
  // An ad that loaded but cannot be shown closes nothing: without this the player would stay on the tutorial.
  interstitial->onAdFailedToShow.add(engine::bindAction(*this, &tutorialTimer::HandleOnAdFailedToShow));
  interstitial->loadAd(engine::AdRequest{});
}

void tutorialTimer::HandleOnAdLoaded() {
  debugLog(lines::kLoaded);
  // The latest interstitial, whichever one raised the event.
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void tutorialTimer::HandleOnAdFailedToLoad(const std::string& message) {
  debugLog(std::string(lines::kFailedToLoad) + message);
  engine().loadScene("startMenu");
}

void tutorialTimer::HandleOnAdOpened() { debugLog(lines::kOpened); }

void tutorialTimer::HandleOnAdClosed() {
  debugLog(lines::kClosed);
  engine().loadScene("startMenu");
}

void tutorialTimer::HandleOnAdLeavingApplication() { debugLog(lines::kLeavingApplication); }

void tutorialTimer::HandleOnAdFailedToShow(const std::string& message) {
  debugLog(std::string(lines::kFailedToShow) + message);
  engine().loadScene("startMenu");
}

}  // namespace game
