/*
 * Routes each generated wing action through buy, which stores the position and key before trying
 * the purchase.
 */
#include "game/shop/wingsBuyMoney.hpp"

namespace game {

#define WING_FOR_MONEY(name, number) \
  void wingsBuyMoney::name() { buy(number); }
#include "generated/numbered_actions.inc"

std::vector<void (wingsBuyMoney::*)()> wingsBuyMoney::buyActions() {
  return {
#define WING_FOR_MONEY(name, number) &wingsBuyMoney::name,
#include "generated/numbered_actions.inc"
  };
}

void wingsBuyMoney::buy(int number) {
  x = number - 1;
  wingId = unlockKey(number);
  WhatToDoInOneTime();
}

// Reads the wingId left by buy, so it must not be called before buy has set it.
void wingsBuyMoney::WhatToDoInOneTime() { attemptPurchase(moneyCost, wingId); }

}  // namespace game
