#pragma once
// The shop's money balance label: shows "Money Cost" at start and every frame after all updates, so a purchase
// or a reward shows in the same frame.

#include "platform/component.hpp"
#include "platform/ui/graphic.hpp"
#include "run/refs.hpp"

namespace game {

class moneyCount : public engine::Component {
 public:
  Ref<engine::ui::Text> moneyText;

  void start() override;
  void lateUpdate() override;
};

}  // namespace game
