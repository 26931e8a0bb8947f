/*
 * Makes a random draw on each request for the panel, may start loading a banner, and shows the
 * panel in the same call without waiting for the ad.
 */
#include "game/menus/chooseMode.hpp"

#include "game/ads/interstitial_lines.hpp"
#include "engine/engine.hpp"

namespace game {

namespace lines = interstitial_lines;

void chooseMode::start() {
  if (auto* ads = engine().findService<engine::AdService>()) ads->initialize(App_Id);
}

void chooseMode::ShowModePanel() {
  // The upper bound is exclusive, so the draw runs from 0 to 14.
  possibleToShowAd = random().range(0, 15);
  // On the banner draw the panel shows as well: no handler is attached that could show it later.
  if (possibleToShowAd == 1) RequestBanner();
  showPanel();
}

void chooseMode::RequestBanner() {
  auto* ads = engine().findService<engine::AdService>();
  // Without an ad service the request ends here, and ShowModePanel() still shows the panel.
  if (!ads) return;
  bannerView = ads->createBannerView(Interstitial, engine::AdSize::Banner, engine::AdPosition::Bottom);
  bannerView->loadAd(engine::AdRequest{});
}

void chooseMode::HandleOnAdFailedToLoad(const std::string& message) {
  debugLog(std::string(lines::kFailedToLoad) + message);
  showPanel();
}

void chooseMode::HandleOnAdClosed() {
  debugLog(lines::kClosed);
  showPanel();
}

void chooseMode::HandleOnAdOpened() {
  debugLog(lines::kOpened);
  showPanel();
}

void chooseMode::showPanel() {
  if (modesPanel) modesPanel->setActive(true);
}

}  // namespace game
