/*
 * Sends each generated tail action through choose, which keeps the index and has saveSelection
 * store it.
 */
#include "game/shop/tailsTakingManager.hpp"

#include "game/shop/selection_routine.hpp"

namespace game {

// The number is the selection index itself, counted from 0, so choose does not subtract 1 as the
// buy actions do.
#define TAIL_CHOICE(name, number) \
  void tailsTakingManager::name() { choose(number); }
#include "generated/numbered_actions.inc"

std::vector<void (tailsTakingManager::*)()> tailsTakingManager::selectActions() {
  return {
#define TAIL_CHOICE(name, number) &tailsTakingManager::name,
#include "generated/numbered_actions.inc"
  };
}

void tailsTakingManager::choose(int32_t index) {
  tail = index;
  SetTheSKin();
}

void tailsTakingManager::SetTheSKin() { shop::saveSelection(*this, progress::ItemKind::Tail, tail); }

}  // namespace game
