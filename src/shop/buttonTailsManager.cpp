/*
 * Tracks which tail's select button is marked, with x as the single piece of state. A press goes
 * from a numbered action through highlight into x, and ButtonImageSetter repaints from there. At
 * start the same repaint runs on the saved selection instead.
 */
#include "shop/buttonTailsManager.hpp"

#include "progress/saved_progress.hpp"
#include "shop/selection_routine.hpp"

namespace game {

// x has to be loaded before the repaint, which takes its position from there.
void buttonTailsManager::start() {
  x = progress::SavedProgress(prefs()).selected(progress::ItemKind::Tail);
  ButtonImageSetter();
}

// Each action is its number less one, so Skin1 marks position 0 and Skin10 position 9. They take
// no argument, which gives all of them the one signature that highlightActions returns.
void buttonTailsManager::Skin1() { highlight(0); }
void buttonTailsManager::Skin2() { highlight(1); }
void buttonTailsManager::Skin3() { highlight(2); }
void buttonTailsManager::Skin4() { highlight(3); }
void buttonTailsManager::Skin5() { highlight(4); }
void buttonTailsManager::Skin6() { highlight(5); }
void buttonTailsManager::Skin7() { highlight(6); }
void buttonTailsManager::Skin8() { highlight(7); }
void buttonTailsManager::Skin9() { highlight(8); }
void buttonTailsManager::Skin10() { highlight(9); }
void buttonTailsManager::Skin11() { highlight(10); }
void buttonTailsManager::Skin12() { highlight(11); }
void buttonTailsManager::Skin13() { highlight(12); }
void buttonTailsManager::Skin14() { highlight(13); }
void buttonTailsManager::Skin15() { highlight(14); }
void buttonTailsManager::Skin16() { highlight(15); }
void buttonTailsManager::Skin17() { highlight(16); }
void buttonTailsManager::Skin18() { highlight(17); }
void buttonTailsManager::Skin19() { highlight(18); }
void buttonTailsManager::Skin20() { highlight(19); }
void buttonTailsManager::Skin21() { highlight(20); }
void buttonTailsManager::Skin22() { highlight(21); }
void buttonTailsManager::Skin23() { highlight(22); }

// The order is the contract: entry i has to highlight position i, so entry 2 is Skin3, which calls
// highlight(2).
std::vector<void (buttonTailsManager::*)()> buttonTailsManager::highlightActions() {
  return {&buttonTailsManager::Skin1,  &buttonTailsManager::Skin2,  &buttonTailsManager::Skin3,
          &buttonTailsManager::Skin4,  &buttonTailsManager::Skin5,  &buttonTailsManager::Skin6,
          &buttonTailsManager::Skin7,  &buttonTailsManager::Skin8,  &buttonTailsManager::Skin9,
          &buttonTailsManager::Skin10, &buttonTailsManager::Skin11, &buttonTailsManager::Skin12,
          &buttonTailsManager::Skin13, &buttonTailsManager::Skin14, &buttonTailsManager::Skin15,
          &buttonTailsManager::Skin16, &buttonTailsManager::Skin17, &buttonTailsManager::Skin18,
          &buttonTailsManager::Skin19, &buttonTailsManager::Skin20, &buttonTailsManager::Skin21,
          &buttonTailsManager::Skin22, &buttonTailsManager::Skin23};
}

// Makes no range check, so a position beyond the button list is stored as it is.
void buttonTailsManager::highlight(int position) {
  x = position;
  ButtonImageSetter();
}

// Hands over the full list on each call, so the old highlight is cleared in the same pass.
void buttonTailsManager::ButtonImageSetter() { shop::paintHighlight(buttonImage, selectImage, selectedImage, x); }

}  // namespace game
