#pragma once
// The look of a settings switch: green while its saved setting is on ("soundKey" or "musicKey" reads 1; reduced
// motion, left-handed controls or an inverted tilt are chosen), grey otherwise, read every frame, so the switch
// shows the setting in force whoever changed it (the switch itself, the tutorial, a rewarded ad holding the
// music).

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class SwitchLook : public engine::Component {
 public:
  enum class Setting { Sound, Music, ReduceMotion, LeftHanded, InvertTilt };
  Setting setting = Setting::Sound;
  Ref<engine::ui::Image> face;
  engine::Color on{0.22f, 0.74f, 0.42f, 1};
  engine::Color off{0.6f, 0.62f, 0.7f, 1};

  void lateUpdate() override;

 private:
  bool isOn() const;
};

}  // namespace game
