#pragma once
// When the shop opens, shows every owned item as owned: for each ownership key that reads 1 it removes the
// item's buy button and shows its select button. Arrays are by item number (the number at the end of the key).
// Reads the skin keys, then the wing keys, then the tail keys; writes nothing.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class selled : public engine::Component {
 public:
  ObjectList buyButtons;  // skins, by item number (0 to 30)
  ObjectList selectButtons;
  ObjectList wingsBuyButtons;  // wings, by item number (0 to 27)
  ObjectList wingsSelectButton;
  ObjectList tailsBuyButtons;  // tails, by item number (0 to 20)
  ObjectList tailsSelectButton;

  void start() override;

 private:
  void DestroyBuyLetSelect();
  void WingsDestroyBuyLetSelect();
  void TailsDestroyBuyLetSelect();

  int whatButton = 0;
  int wingsWhatButtons = 0;
  int tailsWhatButtons = 0;
};

}  // namespace game
