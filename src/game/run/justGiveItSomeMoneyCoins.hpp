#pragma once
// Credits the run's tallies to the balances when its object starts: what they gained since the last credit.

#include "engine/component.hpp"

namespace game {

class justGiveItSomeMoneyCoins : public engine::Component {
 public:
  void start() override;
};

}  // namespace game
