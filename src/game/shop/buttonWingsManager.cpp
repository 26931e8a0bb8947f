/*
 * Defines the wing actions and the table of pointers to them from one generated list, so both hold
 * the same names.
 */
#include "game/shop/buttonWingsManager.hpp"

namespace game {

// Number 2 highlights position 1.
#define WING_HIGHLIGHT(name, number) \
  void buttonWingsManager::name() { highlight(number - 1); }
#include "generated/numbered_actions.inc"

std::vector<void (buttonWingsManager::*)()> buttonWingsManager::highlightActions() {
  return {
#define WING_HIGHLIGHT(name, number) &buttonWingsManager::name,
#include "generated/numbered_actions.inc"
  };
}

}  // namespace game
