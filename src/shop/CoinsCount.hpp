#pragma once
// The shop's coin balance label: shows "Coins Cost" at start and every frame, so a purchase or a reward shows
// at once.

#include "platform/component.hpp"
#include "platform/ui/graphic.hpp"
#include "run/refs.hpp"

namespace game {

class CoinsCount : public engine::Component {
 public:
  Ref<engine::ui::Text> coinsText;

  void start() override;
  void update() override;
};

}  // namespace game
