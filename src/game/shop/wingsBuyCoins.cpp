/*
 * Routes each generated wing action through buy, which stores the position and key that the
 * purchase attempt then works from.
 */
#include "game/shop/wingsBuyCoins.hpp"

namespace game {

#define WING_FOR_COINS(name, number) \
  void wingsBuyCoins::name() { buy(number); }
#include "generated/numbered_actions.inc"

std::vector<void (wingsBuyCoins::*)()> wingsBuyCoins::buyActions() {
  return {
#define WING_FOR_COINS(name, number) &wingsBuyCoins::name,
#include "generated/numbered_actions.inc"
  };
}

void wingsBuyCoins::buy(int number) {
  // The position is one less than the action number, so number 2 means the label at index 1.
  x = number - 1;
  wingId = unlockKey(number);
  WhatToDoInOneTime();
}

void wingsBuyCoins::WhatToDoInOneTime() { attemptPurchase(coinsCost, wingId); }

}  // namespace game
