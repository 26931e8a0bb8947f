/*
 * Turns fourteen buy actions into skin purchases paid from the money balance. Each action hands
 * its number to buy, which derives the array position and the ownership key from it, and the
 * shared purchase routine then works on this component's lists.
 */
#include "shop/skinBuyMoney.hpp"

#include "shop/purchase_routine.hpp"

namespace game {

void skinBuyMoney::buy1() { buy(1); }
void skinBuyMoney::buy2() { buy(2); }
void skinBuyMoney::buy3() { buy(3); }
void skinBuyMoney::buy4() { buy(4); }
void skinBuyMoney::buy5() { buy(5); }
void skinBuyMoney::buy6() { buy(6); }
void skinBuyMoney::buy7() { buy(7); }
void skinBuyMoney::buy8() { buy(8); }
void skinBuyMoney::buy9() { buy(9); }
void skinBuyMoney::buy10() { buy(10); }
void skinBuyMoney::buy11() { buy(11); }
void skinBuyMoney::buy12() { buy(12); }
void skinBuyMoney::buy13() { buy(13); }
void skinBuyMoney::buy14() { buy(14); }

std::vector<void (skinBuyMoney::*)()> skinBuyMoney::buyActions() {
  return {&skinBuyMoney::buy1,  &skinBuyMoney::buy2,  &skinBuyMoney::buy3,  &skinBuyMoney::buy4, &skinBuyMoney::buy5,
          &skinBuyMoney::buy6,  &skinBuyMoney::buy7,  &skinBuyMoney::buy8,  &skinBuyMoney::buy9, &skinBuyMoney::buy10,
          &skinBuyMoney::buy11, &skinBuyMoney::buy12, &skinBuyMoney::buy13, &skinBuyMoney::buy14};
}

// For buy4, x becomes 3 and the catalogue's money list holds skin 12 there: the key is that of
// skin 12, while the label and buttons are taken at position 3.
void skinBuyMoney::buy(int number) {
  x = number - 1;
  WhatToDoInOneTime(shop::unlockKey(progress::ItemKind::Skin, shop::Currency::Money, number));
}

void skinBuyMoney::WhatToDoInOneTime(const std::string& key) {
  // The suffix makes a balance of 250 log as "250 Money". Despite its name, coinsCostInt receives
  // a price in money here.
  shop::attemptPurchase(*this, shop::Currency::Money, {buyButtons, selectButton, moneyCost, unEnough}, x, key,
                        coinsCostInt, " Money");
}

}  // namespace game
