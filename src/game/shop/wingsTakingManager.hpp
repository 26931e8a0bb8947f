#pragma once
// Saves the wing the player chose to wear: the select button of wing i calls Skin (i = 0) or Skin<i>, which
// writes i under "Wing", reads it back and logs it. Ownership is not checked: only owned items show a select
// button.

#include <cstdint>
#include <vector>

#include "engine/component.hpp"

namespace game {

class wingsTakingManager : public engine::Component {
 public:
  // Skin, Skin1, Skin2, ... (one a wing, as the build lists them from the item table): Skin saves index 0 and
  // Skin<i> saves index i.
#define WING_CHOICE(name, number) void name();
#include "generated/numbered_actions.inc"

  // The same in index order, for scene builders that bind them to buttons.
  static std::vector<void (wingsTakingManager::*)()> selectActions();

 private:
  void choose(int32_t index);
  void SetTheWing();

  int32_t Wing = 0;
};

}  // namespace game
