/*
 * Goes through the ownership keys of each kind at start and swaps the buttons of each owned item.
 * The loop leaves the item number in a field, and the helper for that kind reads it from there, so
 * the field must be set before the call.
 */
#include "game/shop/selled.hpp"

#include "engine/engine.hpp"
#include "game/progress/saved_progress.hpp"

namespace game {

namespace {

// Gives null for a number off the list, so a list shorter than the key count is never read past
// its end.
engine::GameObject* at(const ObjectList& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

// Both lists use item numbers, not selection indexes: skin item 0 is selection index 3, because
// the three free skins have no key.
void swap(engine::Engine& engine, const ObjectList& buy, const ObjectList& select, int item) {
  engine.destroy(at(buy, item));
  if (engine::GameObject* button = at(select, item)) button->setActive(true);
}

}  // namespace

void selled::start() {
  progress::SavedProgress saved(prefs());
  for (int n = 0; n < progress::keyCount(progress::ItemKind::Skin); ++n) {
    if (!saved.owned(progress::ItemKind::Skin, n)) continue;
    whatButton = n;
    DestroyBuyLetSelect();
  }
  for (int n = 0; n < progress::keyCount(progress::ItemKind::Wing); ++n) {
    if (!saved.owned(progress::ItemKind::Wing, n)) continue;
    wingsWhatButtons = n;
    WingsDestroyBuyLetSelect();
  }
  for (int n = 0; n < progress::keyCount(progress::ItemKind::Tail); ++n) {
    if (!saved.owned(progress::ItemKind::Tail, n)) continue;
    tailsWhatButtons = n;
    TailsDestroyBuyLetSelect();
  }
}

void selled::DestroyBuyLetSelect() { swap(engine(), buyButtons, selectButtons, whatButton); }
void selled::WingsDestroyBuyLetSelect() { swap(engine(), wingsBuyButtons, wingsSelectButton, wingsWhatButtons); }
void selled::TailsDestroyBuyLetSelect() { swap(engine(), tailsBuyButtons, tailsSelectButton, tailsWhatButtons); }

}  // namespace game
