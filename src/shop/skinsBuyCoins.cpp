/*
 * Turns seventeen buy actions into skin purchases paid from the coin balance. An action's number
 * is the single input: buy derives from it both the place in the component's lists and the key to
 * unlock, then passes them to the shared purchase routine.
 */
#include "shop/skinsBuyCoins.hpp"

#include "shop/purchase_routine.hpp"

namespace game {

void skinsBuyCoins::buy1() { buy(1); }
void skinsBuyCoins::buy2() { buy(2); }
void skinsBuyCoins::buy3() { buy(3); }
void skinsBuyCoins::buy4() { buy(4); }
void skinsBuyCoins::buy5() { buy(5); }
void skinsBuyCoins::buy6() { buy(6); }
void skinsBuyCoins::buy7() { buy(7); }
void skinsBuyCoins::buy8() { buy(8); }
void skinsBuyCoins::buy9() { buy(9); }
void skinsBuyCoins::buy10() { buy(10); }
void skinsBuyCoins::buy11() { buy(11); }
void skinsBuyCoins::buy12() { buy(12); }
void skinsBuyCoins::buy13() { buy(13); }
void skinsBuyCoins::buy14() { buy(14); }
void skinsBuyCoins::buy15() { buy(15); }
void skinsBuyCoins::buy16() { buy(16); }
void skinsBuyCoins::buy17() { buy(17); }

// Entry i buys at position i, so this order has to agree with buyButtons, selectButton and
// coinsCost; the 17 entries match the length of kSkinsForCoins.
std::vector<void (skinsBuyCoins::*)()> skinsBuyCoins::buyActions() {
  return {&skinsBuyCoins::buy1,  &skinsBuyCoins::buy2,  &skinsBuyCoins::buy3,  &skinsBuyCoins::buy4,
          &skinsBuyCoins::buy5,  &skinsBuyCoins::buy6,  &skinsBuyCoins::buy7,  &skinsBuyCoins::buy8,
          &skinsBuyCoins::buy9,  &skinsBuyCoins::buy10, &skinsBuyCoins::buy11, &skinsBuyCoins::buy12,
          &skinsBuyCoins::buy13, &skinsBuyCoins::buy14, &skinsBuyCoins::buy15, &skinsBuyCoins::buy16,
          &skinsBuyCoins::buy17};
}

// Position and item number are different things: buy10 sets x to 9, where the catalogue's coin
// list holds skin 13.
void skinsBuyCoins::buy(int number) {
  x = number - 1;
  WhatToDoInOneTime(shop::unlockKey(progress::ItemKind::Skin, shop::Currency::Coins, number));
}

void skinsBuyCoins::WhatToDoInOneTime(const std::string& key) {
  // The lists are passed by reference, so the routine reads the label's text as it stands at the
  // moment of the press; no suffix is given, so the balance is logged bare.
  shop::attemptPurchase(*this, shop::Currency::Coins, {buyButtons, selectButton, coinsCost, unEnough}, x, key,
                        coinsCostInt);
}

}  // namespace game
