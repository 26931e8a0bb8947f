/*
 * Turns seventeen buy actions into wing purchases paid from the coin balance. Each action passes
 * its number to buy, which fills in the position and ownership key, and the shared purchase
 * routine then uses them with this component's lists.
 */
#include "shop/wingsBuyCoins.hpp"

#include "shop/purchase_routine.hpp"

namespace game {

void wingsBuyCoins::buy1() { buy(1); }
void wingsBuyCoins::buy2() { buy(2); }
void wingsBuyCoins::buy3() { buy(3); }
void wingsBuyCoins::buy4() { buy(4); }
void wingsBuyCoins::buy5() { buy(5); }
void wingsBuyCoins::buy6() { buy(6); }
void wingsBuyCoins::buy7() { buy(7); }
void wingsBuyCoins::buy8() { buy(8); }
void wingsBuyCoins::buy9() { buy(9); }
void wingsBuyCoins::buy10() { buy(10); }
void wingsBuyCoins::buy11() { buy(11); }
void wingsBuyCoins::buy12() { buy(12); }
void wingsBuyCoins::buy13() { buy(13); }
void wingsBuyCoins::buy14() { buy(14); }
void wingsBuyCoins::buy15() { buy(15); }
void wingsBuyCoins::buy16() { buy(16); }
void wingsBuyCoins::buy17() { buy(17); }

// Entry i buys at position i of the lists; the 17 entries match the length of kWingsForCoins, so a
// wing added there also needs an action and an entry here.
std::vector<void (wingsBuyCoins::*)()> wingsBuyCoins::buyActions() {
  return {&wingsBuyCoins::buy1,  &wingsBuyCoins::buy2,  &wingsBuyCoins::buy3,  &wingsBuyCoins::buy4,
          &wingsBuyCoins::buy5,  &wingsBuyCoins::buy6,  &wingsBuyCoins::buy7,  &wingsBuyCoins::buy8,
          &wingsBuyCoins::buy9,  &wingsBuyCoins::buy10, &wingsBuyCoins::buy11, &wingsBuyCoins::buy12,
          &wingsBuyCoins::buy13, &wingsBuyCoins::buy14, &wingsBuyCoins::buy15, &wingsBuyCoins::buy16,
          &wingsBuyCoins::buy17};
}

// For buy12, x is 11 and the catalogue's coin list holds wing 18 there. The fields are set before
// the purchase step because it takes no arguments.
void wingsBuyCoins::buy(int number) {
  x = number - 1;
  wingId = shop::unlockKey(progress::ItemKind::Wing, shop::Currency::Coins, number);
  WhatToDoInOneTime();
}

void wingsBuyCoins::WhatToDoInOneTime() {
  // A missing or unreadable label at x ends the attempt here without a debit, an unlock or a log
  // line.
  shop::attemptPurchase(*this, shop::Currency::Coins, {buyButtons, selectButton, coinsCost, unEnough}, x, wingId,
                        coinsCostInt);
}

}  // namespace game
