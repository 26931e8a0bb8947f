#pragma once
// The look of a settings switch: it reads the switch's ON / OFF label every frame and tints the switch green
// or grey to match, whoever wrote the label.

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class SwitchLook : public engine::Component {
 public:
  Ref<engine::ui::Text> label;
  Ref<engine::ui::Image> face;
  engine::Color on{0.22f, 0.74f, 0.42f, 1};
  engine::Color off{0.6f, 0.62f, 0.7f, 1};

  void lateUpdate() override;
};

}  // namespace game
