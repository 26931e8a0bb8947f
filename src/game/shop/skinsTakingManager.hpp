#pragma once
// Saves the skin the player chose to wear: the select button of skin i calls Skin (i = 0) or Skin<i>, which
// writes i under "Skin", reads it back and logs it. Ownership is not checked: only owned items show a select
// button.

#include <cstdint>
#include <vector>

#include "engine/component.hpp"

namespace game {

class skinsTakingManager : public engine::Component {
 public:
  // Skin, Skin1, Skin2, ... (one a skin, as the build lists them from the item table): Skin saves index 0 and
  // Skin<i> saves index i.
#define SKIN_CHOICE(name, number) void name();
#include "generated/numbered_actions.inc"

  // The same in index order, for scene builders that bind them to buttons.
  static std::vector<void (skinsTakingManager::*)()> selectActions();

 private:
  void choose(int32_t index);
  void SetTheSKin();

  int32_t skin = 0;
};

}  // namespace game
