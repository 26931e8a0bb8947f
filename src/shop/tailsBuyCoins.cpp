/*
 * Turns nine buy actions into tail purchases paid from the coin balance. Position and ownership
 * key travel from buy to the purchase step through fields, not arguments.
 */
#include "shop/tailsBuyCoins.hpp"

#include "shop/purchase_routine.hpp"

namespace game {

void tailsBuyCoins::buy1() { buy(1); }
void tailsBuyCoins::buy2() { buy(2); }
void tailsBuyCoins::buy3() { buy(3); }
void tailsBuyCoins::buy4() { buy(4); }
void tailsBuyCoins::buy5() { buy(5); }
void tailsBuyCoins::buy6() { buy(6); }
void tailsBuyCoins::buy7() { buy(7); }
void tailsBuyCoins::buy8() { buy(8); }
void tailsBuyCoins::buy9() { buy(9); }

std::vector<void (tailsBuyCoins::*)()> tailsBuyCoins::buyActions() {
  return {&tailsBuyCoins::buy1, &tailsBuyCoins::buy2, &tailsBuyCoins::buy3, &tailsBuyCoins::buy4, &tailsBuyCoins::buy5,
          &tailsBuyCoins::buy6, &tailsBuyCoins::buy7, &tailsBuyCoins::buy8, &tailsBuyCoins::buy9};
}

// Both x and tailId must be set before the last call, which would otherwise repeat the previous
// attempt's item. For buy5, x is 4 and the catalogue's coin list gives tail 9.
void tailsBuyCoins::buy(int number) {
  x = number - 1;
  tailId = shop::unlockKey(progress::ItemKind::Tail, shop::Currency::Coins, number);
  WhatToDoInOneTime();
}

void tailsBuyCoins::WhatToDoInOneTime() {
  // The price is read from coinsCost at x, and the key is independent of these lists, so their
  // order must follow kTailsForCoins.
  shop::attemptPurchase(*this, shop::Currency::Coins, {buyButtons, selectButton, coinsCost, unEnough}, x, tailId,
                        coinsCostInt);
}

}  // namespace game
