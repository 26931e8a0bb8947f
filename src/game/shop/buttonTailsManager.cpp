/*
 * Defines the tail actions and the table of pointers to them from one generated list, so the two
 * cannot drift apart.
 */
#include "game/shop/buttonTailsManager.hpp"

namespace game {

// Number 1 highlights position 0.
#define TAIL_HIGHLIGHT(name, number) \
  void buttonTailsManager::name() { highlight(number - 1); }
#include "generated/numbered_actions.inc"

std::vector<void (buttonTailsManager::*)()> buttonTailsManager::highlightActions() {
  return {
#define TAIL_HIGHLIGHT(name, number) &buttonTailsManager::name,
#include "generated/numbered_actions.inc"
  };
}

}  // namespace game
