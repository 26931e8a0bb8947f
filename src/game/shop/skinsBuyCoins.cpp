/*
 * Routes each generated skin action through buy into a purchase attempt against the coinsCost
 * labels.
 */
#include "game/shop/skinsBuyCoins.hpp"

namespace game {

#define SKIN_FOR_COINS(name, number) \
  void skinsBuyCoins::name() { buy(number); }
#include "generated/numbered_actions.inc"

std::vector<void (skinsBuyCoins::*)()> skinsBuyCoins::buyActions() {
  return {
#define SKIN_FOR_COINS(name, number) &skinsBuyCoins::name,
#include "generated/numbered_actions.inc"
  };
}

void skinsBuyCoins::buy(int number) {
  // Set before the attempt, since attemptPurchase is not passed the position: number 1 gives x =
  // 0.
  x = number - 1;
  WhatToDoInOneTime(unlockKey(number));
}

void skinsBuyCoins::WhatToDoInOneTime(const std::string& key) { attemptPurchase(coinsCost, key); }

}  // namespace game
