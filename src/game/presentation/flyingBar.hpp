#pragma once
// Shows a body's vertical speed on a slider every physics step (the slider keeps it within its range).

#include "engine/component.hpp"
#include "engine/rigidbody.hpp"
#include "engine/ui/slider.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class flyingBar : public engine::Component {
 public:
  Ref<engine::Rigidbody> rb;
  Ref<engine::ui::Slider> slider;

  void fixedUpdate() override;
};

}  // namespace game
