#pragma once
// Skins for coins: buy buttons call buy1 .. buy17; the action numbered K tries to buy the item at position K - 1
// with the coin balance ("Coins Cost") at the price its label shows. Reads and writes the balance and the item's
// ownership key; switches the item's buy and select buttons and the not-enough panel; logs the balance.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/ui/graphic.hpp"
#include "run/refs.hpp"

namespace game {

class skinsBuyCoins : public engine::Component {
 public:
  ObjectList buyButtons;
  ObjectList selectButton;
  std::vector<Ref<engine::ui::Text>> coinsCost;  // each label's text is the price of the item at its position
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
  void buy12();
  void buy13();
  void buy14();
  void buy15();
  void buy16();
  void buy17();

  // buy1, buy2, ... in order, for scene builders that bind them to buttons.
  static std::vector<void (skinsBuyCoins::*)()> buyActions();

 private:
  void buy(int number);
  void WhatToDoInOneTime(const std::string& key);

  int32_t coinsCostInt = 0;
  int x = 0;
};

}  // namespace game
