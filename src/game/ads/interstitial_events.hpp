#pragma once
// What the three interstitial placements (the tutorial, the start-up ad and the phones panel) share: attaching
// their five handlers. The lines those handlers write are in interstitial_lines.hpp.

#include "engine/action.hpp"
#include "engine/ads.hpp"

namespace game::interstitials {

// Attaches the component's HandleOnAdLoaded, HandleOnAdFailedToLoad, HandleOnAdOpened, HandleOnAdClosed and
// HandleOnAdLeavingApplication to `ad`. Each call attaches them once more; the handlers drop events that
// arrive after the component is gone.
template <class T>
void attachHandlers(engine::InterstitialAd& ad, T& component) {
  ad.onAdLoaded.add(engine::bindAction(component, &T::HandleOnAdLoaded));
  ad.onAdFailedToLoad.add(engine::bindAction(component, &T::HandleOnAdFailedToLoad));
  ad.onAdOpening.add(engine::bindAction(component, &T::HandleOnAdOpened));
  ad.onAdClosed.add(engine::bindAction(component, &T::HandleOnAdClosed));
  ad.onAdLeavingApplication.add(engine::bindAction(component, &T::HandleOnAdLeavingApplication));
}

}  // namespace game::interstitials
