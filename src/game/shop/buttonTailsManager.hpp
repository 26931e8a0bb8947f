#pragma once
// Highlights the select button of the tail being worn (shop::Highlighter): at start the one of the index saved under
// "Tail", later the one whose action Skin<n> was pressed. It has one action more than there are tails, whose position
// is off the list and so leaves every button plain.

#include <vector>

#include "game/shop/selection_routine.hpp"

namespace game {

class buttonTailsManager : public shop::Highlighter {
 public:
  buttonTailsManager() : Highlighter(progress::ItemKind::Tail) {}

  // Skin1, Skin2, ... (one a tail and one more, as the build lists them from the item table): Skin<n> highlights
  // position n - 1.
#define TAIL_HIGHLIGHT(name, number) void name();
#include "generated/numbered_actions.inc"

  // The same in order, for scene builders that bind them to buttons.
  static std::vector<void (buttonTailsManager::*)()> highlightActions();
};

}  // namespace game
