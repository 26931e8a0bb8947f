/*
 * One call to start() sets up a single interstitial; from then on the ad's events drive
 * everything, each handler logging its line and the loaded one also showing the ad.
 */
#include "game/ads/startingForAds.hpp"

#include "game/ads/interstitial_events.hpp"
#include "game/ads/interstitial_lines.hpp"
#include "engine/engine.hpp"
#include "engine/screen.hpp"

namespace game {

namespace lines = interstitial_lines;

void startingForAds::start() {
  if (auto* screen = engine().findService<engine::Screen>()) screen->setOrientation(engine::Orientation::Portrait);
  auto* ads = engine().findService<engine::AdService>();
  // The portrait orientation above is applied even when there are no ads.
  if (!ads) return;
  ads->initialize(App_Network_Id);
  interstitial = ads->createInterstitial(adUnitId);
  // Attached before loading, since a missed loaded event would leave the ad unshown.
  interstitials::attachHandlers(*interstitial, *this);
  interstitial->loadAd(engine::AdRequest{});
}

void startingForAds::HandleOnAdLoaded() {
  debugLog(lines::kLoaded);
  if (interstitial) interstitial->show();  // it has just loaded: shown without asking
}

// Nothing is requested again after a failure.
void startingForAds::HandleOnAdFailedToLoad(const std::string& message) {
  debugLog(std::string(lines::kFailedToLoad) + message);
}

void startingForAds::HandleOnAdOpened() { debugLog(lines::kOpened); }

void startingForAds::HandleOnAdClosed() { debugLog(lines::kClosed); }

void startingForAds::HandleOnAdLeavingApplication() { debugLog(lines::kLeavingApplication); }

}  // namespace game
