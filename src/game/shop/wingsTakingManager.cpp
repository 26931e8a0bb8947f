/*
 * Sends each generated wing action through choose, which keeps the index and has saveSelection
 * store it.
 */
#include "game/shop/wingsTakingManager.hpp"

#include "game/shop/selection_routine.hpp"

namespace game {

#define WING_CHOICE(name, number) \
  void wingsTakingManager::name() { choose(number); }
#include "generated/numbered_actions.inc"

// Expands the same generated list as the method bodies above, so the pointers follow that list's
// order without a second list to maintain.
std::vector<void (wingsTakingManager::*)()> wingsTakingManager::selectActions() {
  return {
#define WING_CHOICE(name, number) &wingsTakingManager::name,
#include "generated/numbered_actions.inc"
  };
}

void wingsTakingManager::choose(int32_t index) {
  Wing = index;
  SetTheWing();
}

void wingsTakingManager::SetTheWing() { shop::saveSelection(*this, progress::ItemKind::Wing, Wing); }

}  // namespace game
