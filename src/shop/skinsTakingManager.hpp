#pragma once
// Saves the skin the player chose to wear: the select button of skin i calls Skin (i = 0) or Skin<i>, which
// writes i under "Skin", reads it back and logs it. Ownership is not checked: only owned items show a select
// button.

#include <cstdint>
#include <vector>

#include "platform/component.hpp"

namespace game {

class skinsTakingManager : public engine::Component {
 public:
  void Skin();
  void Skin1();
  void Skin2();
  void Skin3();
  void Skin4();
  void Skin5();
  void Skin6();
  void Skin7();
  void Skin8();
  void Skin9();
  void Skin10();
  void Skin11();
  void Skin12();
  void Skin13();
  void Skin14();
  void Skin15();
  void Skin16();
  void Skin17();
  void Skin18();
  void Skin19();
  void Skin20();
  void Skin21();
  void Skin22();
  void Skin23();
  void Skin24();
  void Skin25();
  void Skin26();
  void Skin27();
  void Skin28();
  void Skin29();
  void Skin30();
  void Skin31();
  void Skin32();
  void Skin33();

  // Skin, Skin1, Skin2, ... in index order, for scene builders that bind them to buttons.
  static std::vector<void (skinsTakingManager::*)()> selectActions();

 private:
  void choose(int32_t index);
  void SetTheSKin();

  int32_t skin = 0;
};

}  // namespace game
