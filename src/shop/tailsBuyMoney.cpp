/*
 * Turns twelve buy actions into tail purchases paid from the money balance. It follows the same
 * path as the coin version, with fields carrying the position and key, but the Money currency
 * changes both the balance used and the catalogue list behind the keys.
 */
#include "shop/tailsBuyMoney.hpp"

#include "shop/purchase_routine.hpp"

namespace game {

void tailsBuyMoney::buy1() { buy(1); }
void tailsBuyMoney::buy2() { buy(2); }
void tailsBuyMoney::buy3() { buy(3); }
void tailsBuyMoney::buy4() { buy(4); }
void tailsBuyMoney::buy5() { buy(5); }
void tailsBuyMoney::buy6() { buy(6); }
void tailsBuyMoney::buy7() { buy(7); }
void tailsBuyMoney::buy8() { buy(8); }
void tailsBuyMoney::buy9() { buy(9); }
void tailsBuyMoney::buy10() { buy(10); }
void tailsBuyMoney::buy11() { buy(11); }
void tailsBuyMoney::buy12() { buy(12); }

std::vector<void (tailsBuyMoney::*)()> tailsBuyMoney::buyActions() {
  return {&tailsBuyMoney::buy1, &tailsBuyMoney::buy2,  &tailsBuyMoney::buy3,  &tailsBuyMoney::buy4,
          &tailsBuyMoney::buy5, &tailsBuyMoney::buy6,  &tailsBuyMoney::buy7,  &tailsBuyMoney::buy8,
          &tailsBuyMoney::buy9, &tailsBuyMoney::buy10, &tailsBuyMoney::buy11, &tailsBuyMoney::buy12};
}

// The same number means another tail here than in tailsBuyCoins: buy4 sets x to 3, which is tail 7
// in the money list and tail 4 in the coin list.
void tailsBuyMoney::buy(int number) {
  x = number - 1;
  tailId = shop::unlockKey(progress::ItemKind::Tail, shop::Currency::Money, number);
  WhatToDoInOneTime();
}

void tailsBuyMoney::WhatToDoInOneTime() {
  // The labels in coinsCost hold money prices here, because the currency argument decides which
  // balance they are tested against. No suffix is passed, so the log line does not name the
  // currency.
  shop::attemptPurchase(*this, shop::Currency::Money, {buyButtons, selectButton, coinsCost, unEnough}, x, tailId,
                        coinsCostInt);
}

}  // namespace game
