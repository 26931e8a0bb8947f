#pragma once
// Wings for money: buy buttons call buy1 .. buy11; the action numbered K tries to buy the item at position K - 1
// with the money balance ("Money Cost") at the price its label shows. Reads and writes the balance and the item's
// ownership key; switches the item's buy and select buttons and the not-enough panel; logs the balance.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/ui/graphic.hpp"
#include "run/refs.hpp"

namespace game {

class wingsBuyMoney : public engine::Component {
 public:
  ObjectList buyButtons;
  ObjectList selectButton;
  std::vector<Ref<engine::ui::Text>> moneyCost;  // each label's text is the price of the item at its position
  ObjectRef unEnough;

  void buy1();
  void buy2();
  void buy3();
  void buy4();
  void buy5();
  void buy6();
  void buy7();
  void buy8();
  void buy9();
  void buy10();
  void buy11();

  // buy1, buy2, ... in order, for scene builders that bind them to buttons.
  static std::vector<void (wingsBuyMoney::*)()> buyActions();

 private:
  void buy(int number);
  void WhatToDoInOneTime();

  int32_t coinsCostInt = 0;
  int x = 0;
  std::string wingId;  // the ownership key of the attempt under way
};

}  // namespace game
