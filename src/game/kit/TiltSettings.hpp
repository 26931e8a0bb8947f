#pragma once
// The Controls panel: the tilt's sensitivity (50 % to 200 %), its level pose
// (Calibrate takes the way the phone and the stick are held now as level) and
// its direction. Each change is saved at once and steers from the next physics
// step; a meter shows the tilt as the game now reads it.

#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class TiltSettings : public engine::Component {
 public:
  ObjectRef panel;
  Ref<engine::ui::Slider> sensitivity;  // in percent
  Ref<engine::ui::Text> sensitivityText;
  Ref<engine::ui::Text> invertText;       // "ON" while inverted
  Ref<engine::ui::Text> calibrationText;  // whether a level pose is kept
  Ref<engine::ui::Slider> tiltMeter;      // -1..1, not for pressing

  void start() override;
  void update() override;

  // UI actions.
  void Open();
  void Close();
  void Invert();
  void Calibrate();
  // The slider moved.
  void SensitivityChanged(float percent);

 private:
  void show();

  bool m_calibrated = false;  // Calibrate was tapped on this visit: say so, even where the pose was flat
};

}  // namespace game
