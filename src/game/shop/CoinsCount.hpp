#pragma once
// The shop's coin balance label: shows "Coins Cost" at start and every frame, so a purchase or a reward shows
// at once.

#include "engine/component.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class CoinsCount : public engine::Component {
 public:
  Ref<engine::ui::Text> coinsText;

  void start() override;
  void update() override;
};

}  // namespace game
