/*
 * Routes each generated skin action through buy into a purchase attempt against the moneyCost
 * labels.
 */
#include "game/shop/skinBuyMoney.hpp"

namespace game {

#define SKIN_FOR_MONEY(name, number) \
  void skinBuyMoney::name() { buy(number); }
#include "generated/numbered_actions.inc"

std::vector<void (skinBuyMoney::*)()> skinBuyMoney::buyActions() {
  return {
#define SKIN_FOR_MONEY(name, number) &skinBuyMoney::name,
#include "generated/numbered_actions.inc"
  };
}

void skinBuyMoney::buy(int number) {
  // Actions count from 1 and positions from 0, so number 3 gives x = 2, while unlockKey takes the
  // number unshifted.
  x = number - 1;
  WhatToDoInOneTime(unlockKey(number));
}

void skinBuyMoney::WhatToDoInOneTime(const std::string& key) { attemptPurchase(moneyCost, key, " Money"); }

}  // namespace game
