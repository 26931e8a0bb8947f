/*
 * Routes each generated tail action through buy, which stores the position and key that the
 * purchase attempt then works from.
 */
#include "game/shop/tailsBuyCoins.hpp"

namespace game {

#define TAIL_FOR_COINS(name, number) \
  void tailsBuyCoins::name() { buy(number); }
#include "generated/numbered_actions.inc"

std::vector<void (tailsBuyCoins::*)()> tailsBuyCoins::buyActions() {
  return {
#define TAIL_FOR_COINS(name, number) &tailsBuyCoins::name,
#include "generated/numbered_actions.inc"
  };
}

// Both fields must be set before WhatToDoInOneTime, which takes no arguments and would otherwise
// reuse the last key.
void tailsBuyCoins::buy(int number) {
  x = number - 1;
  tailId = unlockKey(number);
  WhatToDoInOneTime();
}

void tailsBuyCoins::WhatToDoInOneTime() { attemptPurchase(coinsCost, tailId); }

}  // namespace game
