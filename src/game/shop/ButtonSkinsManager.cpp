/*
 * Expands one generated list of numbered actions twice, into the methods and into the table of
 * pointers to them.
 */
#include "game/shop/ButtonSkinsManager.hpp"

namespace game {

// Action numbers start at 1 and positions at 0, so number 3 calls highlight(2).
#define SKIN_HIGHLIGHT(name, number) \
  void ButtonSkinsManager::name() { highlight(number - 1); }
#include "generated/numbered_actions.inc"

std::vector<void (ButtonSkinsManager::*)()> ButtonSkinsManager::highlightActions() {
  return {
#define SKIN_HIGHLIGHT(name, number) &ButtonSkinsManager::name,
#include "generated/numbered_actions.inc"
  };
}

}  // namespace game
