#pragma once
// The phones panel: the choice of the portrait run ("thirdMode") or the landscape run ("secondMode"), with a
// pressed look for both buttons. At start it requests the panel's interstitial and turns the screen upright; a
// play button's choice, one time in three, attaches the interstitial's handlers and, if the ad has loaded,
// shows it over the menu and loads the chosen run once it closes (or fails to show); otherwise the run loads
// at once.

#include <string>

#include "game/assets/game_settings.hpp"
#include "engine/ads.hpp"
#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class phoneAnimScript : public engine::Component {
 public:
  ObjectRef thePhonesPanel;
  bool isPlayButton = false;
  ObjectRef portaitButton;
  ObjectRef downPortaitButton;
  ObjectRef upPortaitButton;
  ObjectRef landscapeButton;
  ObjectRef downlandscapeButton;
  ObjectRef uplandscapeButton;

  void start() override;
  void showPanel();
  void hidePanel();
  void portaitButtonDownEffect();
  void portaitButtonUpEffect();
  void landscapeButtonDownEffect();
  void landscapeButtonUpEffect();
  void portaitMode();
  void landscapeMode();
  void ShowAd();

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();

  // The last draw of a mode button (0, 1 or 2; 1 takes the ad path).
  int lastDraw() const { return possibleToShowAd; }

 private:
  // Loads `scene`, after the interstitial on the ad draw when it is ready.
  void choose(const char* scene);
  // The chosen run, once the ad has closed or could not show: the run never plays unseen behind it.
  void adFinished();
  void adNotShown(const std::string& message);

  engine::Handle<engine::InterstitialAd> interstitial;
  std::string adUnitId{assets::kPhonesInterstitialUnit};
  int possibleToShowAd = 0;
  std::string x;
  Ref<engine::ui::Shadow> portaitShadow;
  Ref<engine::ui::Shadow> landscapeShadow;
  std::string m_chosenScene;
};

}  // namespace game
