#pragma once
// Highlights the select button of the skin being worn (shop::Highlighter): at start the one of the index saved under
// "Skin", later the one whose action Skin<n> was pressed.

#include <vector>

#include "game/shop/selection_routine.hpp"

namespace game {

class ButtonSkinsManager : public shop::Highlighter {
 public:
  ButtonSkinsManager() : Highlighter(progress::ItemKind::Skin) {}

  // Skin1, Skin2, ... (one a skin, as the build lists them from the item table): Skin<n> highlights
  // position n - 1.
#define SKIN_HIGHLIGHT(name, number) void name();
#include "generated/numbered_actions.inc"

  // The same in order, for scene builders that bind them to buttons.
  static std::vector<void (ButtonSkinsManager::*)()> highlightActions();
};

}  // namespace game
