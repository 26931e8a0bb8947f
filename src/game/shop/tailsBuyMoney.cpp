/*
 * Routes each generated tail action through buy, which sets the position and key before the
 * purchase attempt starts.
 */
#include "game/shop/tailsBuyMoney.hpp"

namespace game {

#define TAIL_FOR_MONEY(name, number) \
  void tailsBuyMoney::name() { buy(number); }
#include "generated/numbered_actions.inc"

std::vector<void (tailsBuyMoney::*)()> tailsBuyMoney::buyActions() {
  return {
#define TAIL_FOR_MONEY(name, number) &tailsBuyMoney::name,
#include "generated/numbered_actions.inc"
  };
}

void tailsBuyMoney::buy(int number) {
  x = number - 1;
  tailId = unlockKey(number);
  WhatToDoInOneTime();
}

// The coinsCost labels hold money prices here, because the constructor gives Buyer
// Currency::Money.
void tailsBuyMoney::WhatToDoInOneTime() { attemptPurchase(coinsCost, tailId); }

}  // namespace game
