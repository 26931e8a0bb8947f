/*
 * Switches tabs: each button method passes a zero-based index to show, which hides every page,
 * activates the chosen one and gives the tab buttons their sprites. Short lists and unset
 * references are skipped.
 */
#include "game/shop/buttonEffects.hpp"

#include "engine/game_object.hpp"

namespace game {

namespace {
constexpr int kTabs = 4;

// Null for an index off the list; the sign is tested before the cast, which would turn -1 into a
// huge number.
template <class T>
const T* at(const std::vector<T>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

void buttonEffects::button1() { show(0); }
void buttonEffects::button2() { show(1); }
void buttonEffects::button3() { show(2); }
void buttonEffects::button4() { show(3); }

void buttonEffects::show(int tab) {
  for (const ObjectRef& page : Tables) {
    if (page) page->setActive(false);
  }
  // Two tests are needed: the pointer is null when the tab has no entry, and the entry itself may
  // be unset.
  if (const ObjectRef* page = at(Tables, tab); page && *page) (*page)->setActive(true);
  for (int p = 0; p < kTabs; ++p) {
    const Ref<engine::ui::Image>* button = at(Buttons, p);
    const engine::SpriteRef* sprite = p == tab ? at(SelectImages, p) : at(unSelectedImages, p);
    if (button && *button && sprite) (*button)->sprite = *sprite;
  }
}

}  // namespace game
