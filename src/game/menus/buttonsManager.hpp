#pragma once
// The start menu and its settings panel: the sound and music switches ("soundKey", "musicKey": 1 on, -1 off),
// their ON / OFF labels and the menu's music source, the panel's in and out animation, the shop button and
// the three links to the maker's social pages. At start the labels and the music follow the saved settings.

#include "engine/animator.hpp"
#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class buttonsManager : public engine::Component {
 public:
  Ref<engine::ui::Text> onOff;
  Ref<engine::ui::Text> good;
  Ref<engine::ui::Text> bad;
  engine::Color filled;
  engine::Color unFilled;
  Ref<engine::Animator> panelAnimator;
  Ref<engine::AudioSource> ad;
  Ref<engine::ui::Text> musicOnOff;

  void start() override;
  void Sound();
  void Music();
  void openSettings();
  void closeSettings();
  void GoToShop();
  void GoToInstagram();
  void GoToFaceBook();
  void GoToPateron();

 private:
  int soundOn = 1;
  int highGraphics = 1;  // with good, bad, filled and unFilled: a graphics row that nothing reads
  int musicOn = 1;
};

}  // namespace game
