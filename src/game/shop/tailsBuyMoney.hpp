#pragma once
// Tails for money: the buy button of the item at position K - 1 calls buy<K>, which tries to buy it with the money
// balance ("Money Cost") at the price its label shows. Reads and writes the balance and the item's ownership key;
// switches the item's buy and select buttons and the not-enough panel; logs the balance.

#include <string>
#include <vector>

#include "game/shop/purchase_routine.hpp"

namespace game {

class tailsBuyMoney : public shop::Buyer {
 public:
  std::vector<Ref<engine::ui::Text>> coinsCost;  // each label's text is the price of the item at its position

  tailsBuyMoney() : Buyer(progress::ItemKind::Tail, shop::Currency::Money) {}

  // buy1, buy2, ...: one an item of this kind and currency, as the build lists them from the item table.
#define TAIL_FOR_MONEY(name, number) void name();
#include "generated/numbered_actions.inc"

  // The same in order, for scene builders that bind them to buttons.
  static std::vector<void (tailsBuyMoney::*)()> buyActions();

 private:
  void buy(int number);
  void WhatToDoInOneTime();

  std::string tailId;  // the unlock key of the attempt under way
};

}  // namespace game
