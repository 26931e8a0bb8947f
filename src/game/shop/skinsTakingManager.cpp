/*
 * Sends each generated skin action through choose, which keeps the index and has saveSelection
 * store it.
 */
#include "game/shop/skinsTakingManager.hpp"

#include "game/shop/selection_routine.hpp"

namespace game {

#define SKIN_CHOICE(name, number) \
  void skinsTakingManager::name() { choose(number); }
#include "generated/numbered_actions.inc"

std::vector<void (skinsTakingManager::*)()> skinsTakingManager::selectActions() {
  return {
#define SKIN_CHOICE(name, number) &skinsTakingManager::name,
#include "generated/numbered_actions.inc"
  };
}

// The index is stored without a range check; Highlighter and skinSetter each test it against their
// own list when they read it.
void skinsTakingManager::choose(int32_t index) {
  skin = index;
  SetTheSKin();
}

void skinsTakingManager::SetTheSKin() { shop::saveSelection(*this, progress::ItemKind::Skin, skin); }

}  // namespace game
