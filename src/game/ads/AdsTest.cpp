/*
 * Requests one bottom banner at start and holds it in bannerView; without an ad service it does
 * nothing.
 */
#include "game/ads/AdsTest.hpp"

#include "engine/engine.hpp"

namespace game {

void AdsTest::start() { RequestBanner(); }

void AdsTest::RequestBanner() {
  auto* ads = engine().findService<engine::AdService>();
  if (!ads) return;
  bannerView = ads->createBannerView(Rewarded_Banner, engine::AdSize::Banner, engine::AdPosition::Bottom);
  bannerView->loadAd(engine::AdRequest{});
}

}  // namespace game
