#pragma once
// The shop's money balance label: shows "Money Cost" at start and every frame after all updates, so a purchase
// or a reward shows in the same frame.

#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class moneyCount : public engine::Component {
 public:
  Ref<engine::ui::Text> moneyText;

  void start() override;
  void lateUpdate() override;
};

}  // namespace game
