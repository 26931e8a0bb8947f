/*
 * Turns eleven buy actions into wing purchases paid from the money balance, with buy preparing the
 * position and key that the purchase step reads from fields.
 */
#include "shop/wingsBuyMoney.hpp"

#include "shop/purchase_routine.hpp"

namespace game {

void wingsBuyMoney::buy1() { buy(1); }
void wingsBuyMoney::buy2() { buy(2); }
void wingsBuyMoney::buy3() { buy(3); }
void wingsBuyMoney::buy4() { buy(4); }
void wingsBuyMoney::buy5() { buy(5); }
void wingsBuyMoney::buy6() { buy(6); }
void wingsBuyMoney::buy7() { buy(7); }
void wingsBuyMoney::buy8() { buy(8); }
void wingsBuyMoney::buy9() { buy(9); }
void wingsBuyMoney::buy10() { buy(10); }
void wingsBuyMoney::buy11() { buy(11); }

std::vector<void (wingsBuyMoney::*)()> wingsBuyMoney::buyActions() {
  return {&wingsBuyMoney::buy1, &wingsBuyMoney::buy2,  &wingsBuyMoney::buy3, &wingsBuyMoney::buy4,
          &wingsBuyMoney::buy5, &wingsBuyMoney::buy6,  &wingsBuyMoney::buy7, &wingsBuyMoney::buy8,
          &wingsBuyMoney::buy9, &wingsBuyMoney::buy10, &wingsBuyMoney::buy11};
}

// For buy11, x is 10, the last position of the catalogue's money list, which holds wing 27. Both
// the key lookup and the lists depend on the number staying within 1 to 11.
void wingsBuyMoney::buy(int number) {
  x = number - 1;
  wingId = shop::unlockKey(progress::ItemKind::Wing, shop::Currency::Money, number);
  WhatToDoInOneTime();
}

void wingsBuyMoney::WhatToDoInOneTime() {
  // The Money currency here must agree with the one given to unlockKey in buy; otherwise one
  // balance would pay for an item from the other currency's list.
  shop::attemptPurchase(*this, shop::Currency::Money, {buyButtons, selectButton, moneyCost, unEnough}, x, wingId,
                        coinsCostInt);
}

}  // namespace game
