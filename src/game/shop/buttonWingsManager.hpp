#pragma once
// Highlights the select button of the wing being worn (shop::Highlighter): at start the one of the index saved under
// "Wing", later the one whose action Skin<n> was pressed.

#include <vector>

#include "game/shop/selection_routine.hpp"

namespace game {

class buttonWingsManager : public shop::Highlighter {
 public:
  buttonWingsManager() : Highlighter(progress::ItemKind::Wing) {}

  // Skin1, Skin2, ... (one a wing, as the build lists them from the item table): Skin<n> highlights
  // position n - 1.
#define WING_HIGHLIGHT(name, number) void name();
#include "generated/numbered_actions.inc"

  // The same in order, for scene builders that bind them to buttons.
  static std::vector<void (buttonWingsManager::*)()> highlightActions();
};

}  // namespace game
