#pragma once
// The pressed look of a home and a restart button: 0.8 of full size while pressed, full size when released.

#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class SomeButtonsEffects : public engine::Component {
 public:
  ObjectRef homeButton;
  ObjectRef restartButton;
  Ref<engine::ui::Text> endMenuScore;  // read by no operation

  void homeButtonDownEffect();
  void homeButtonUpEffect();
  void restartButtonDownEffect();
  void restartButtonUpEffect();
};

}  // namespace game
