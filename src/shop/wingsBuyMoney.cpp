#include "shop/wingsBuyMoney.hpp"

#include "progress/saved_progress.hpp"
#include "shop/purchase_routine.hpp"
#include "shop/shop_catalogue.hpp"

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

void wingsBuyMoney::buy(int number) {
  x = number - 1;
  wingId = progress::SavedProgress::ownershipKey(progress::ItemKind::Wing,
                                                 catalogue::kWingsForMoney[static_cast<size_t>(x)]);
  WhatToDoInOneTime();
}

void wingsBuyMoney::WhatToDoInOneTime() {
  shop::attemptPurchase(*this, shop::Currency::Money, {buyButtons, selectButton, moneyCost, unEnough}, x, wingId,
                        coinsCostInt);
}

}  // namespace game
