#pragma once
// Saves the tail the player chose to wear: the select button of tail i calls Skin (i = 0) or Skin<i>, which
// writes i under "Tail", reads it back and logs it. Ownership is not checked: only owned items show a select
// button.

#include <cstdint>
#include <vector>

#include "engine/component.hpp"

namespace game {

class tailsTakingManager : public engine::Component {
 public:
  // Skin, Skin1, Skin2, ... (one a tail, as the build lists them from the item table): Skin saves index 0 and
  // Skin<i> saves index i.
#define TAIL_CHOICE(name, number) void name();
#include "generated/numbered_actions.inc"

  // The same in index order, for scene builders that bind them to buttons.
  static std::vector<void (tailsTakingManager::*)()> selectActions();

 private:
  void choose(int32_t index);
  void SetTheSKin();

  int32_t tail = 0;
};

}  // namespace game
