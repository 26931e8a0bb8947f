/*
 * Turns ad callbacks into text that a test can compare. A test gets the scripted service through
 * scriptedAds, sets the listener's journal and passes an ad to the listen overload for its type.
 * From then on an event runs a small handler, which builds the text and hands it to add, where the
 * frame is appended. Entries do not name the ad, so one listener on two ads mixes their events.
 */
#pragma once
// Scripted ads for tests: the engine's ScriptedAds, and a component whose handlers write each ad event they
// receive into a journal with the frame it came in, counting from 1 ("loaded@30", "failedToLoad:No fill@6"),
// attached with bindAction.

#include <string>

#include "engine/ads.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/scripted_ads.hpp"
#include "support/recorder.hpp"

namespace testing_support {

inline engine::ScriptedAds& scriptedAds(engine::Engine& engine) {
  // The reference cast throws std::bad_cast when the engine's AdService is not a ScriptedAds, so a
  // wrong setup fails here.
  return dynamic_cast<engine::ScriptedAds&>(engine.service<engine::AdService>());
}

class AdListener : public engine::Component {
 public:
  // Not owned; while it is null, events are dropped silently.
  Journal* journal = nullptr;

  void loaded() { add("loaded"); }
  void failedToLoad(const std::string& message) { add("failedToLoad:" + message); }
  void opening() { add("opening"); }
  void failedToShow(const std::string& message) { add("failedToShow:" + message); }
  // The blank before the type is also what Journal::since puts between events, so a reward reads
  // as two words there.
  void reward(const engine::AdReward& reward) { add("reward:" + engine::formatNumber(reward.amount) + " " + reward.type); }
  void closed() { add("closed"); }
  void leaving() { add("leaving"); }

  // Every event of the ad, once.
  void listen(engine::InterstitialAd& ad) {
    ad.onAdLoaded.add(engine::bindAction(*this, &AdListener::loaded));
    ad.onAdFailedToLoad.add(engine::bindAction(*this, &AdListener::failedToLoad));
    ad.onAdOpening.add(engine::bindAction(*this, &AdListener::opening));
    ad.onAdFailedToShow.add(engine::bindAction(*this, &AdListener::failedToShow));
    ad.onAdClosed.add(engine::bindAction(*this, &AdListener::closed));
    ad.onAdLeavingApplication.add(engine::bindAction(*this, &AdListener::leaving));
  }
  void listen(engine::RewardedAd& ad) {
    ad.onAdLoaded.add(engine::bindAction(*this, &AdListener::loaded));
    ad.onAdFailedToLoad.add(engine::bindAction(*this, &AdListener::failedToLoad));
    ad.onAdOpening.add(engine::bindAction(*this, &AdListener::opening));
    ad.onAdFailedToShow.add(engine::bindAction(*this, &AdListener::failedToShow));
    ad.onUserEarnedReward.add(engine::bindAction(*this, &AdListener::reward));
    ad.onAdClosed.add(engine::bindAction(*this, &AdListener::closed));
  }
  void listen(engine::BannerView& ad) {
    ad.onAdLoaded.add(engine::bindAction(*this, &AdListener::loaded));
    ad.onAdFailedToLoad.add(engine::bindAction(*this, &AdListener::failedToLoad));
    ad.onAdOpening.add(engine::bindAction(*this, &AdListener::opening));
    ad.onAdClosed.add(engine::bindAction(*this, &AdListener::closed));
    ad.onAdLeavingApplication.add(engine::bindAction(*this, &AdListener::leaving));
  }

 private:
  void add(const std::string& event) {
    // With frameCount() at 29 the entry ends in "@30".
    if (journal) journal->add(event + "@" + std::to_string(engine().time().frameCount() + 1));
  }
};

}  // namespace testing_support
