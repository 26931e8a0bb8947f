/*
 * Marks the chosen wing among the shop's wing select buttons by swapping button sprites. Position
 * x starts from the saved wing selection and is replaced by each highlight action, and each change
 * of x is followed by a full repaint from it. The actions here change only the picture; the
 * selection itself is written to saved progress by wingsTakingManager.
 */
#include "shop/buttonWingsManager.hpp"

#include "progress/saved_progress.hpp"
#include "shop/selection_routine.hpp"

namespace game {

void buttonWingsManager::start() {
  // The saved wing index is used directly as a position in buttonImage, so that list must be in
  // wing order; an index outside the list leaves the buttons plain.
  x = progress::SavedProgress(prefs()).selected(progress::ItemKind::Wing);
  ButtonImageSetter();
}

// These names count from 1 while positions count from 0, so wing 5 is marked by Skin6. In
// wingsTakingManager the action that saves wing 5 is Skin5, so pair the two by list position, not
// by name.
void buttonWingsManager::Skin1() { highlight(0); }
void buttonWingsManager::Skin2() { highlight(1); }
void buttonWingsManager::Skin3() { highlight(2); }
void buttonWingsManager::Skin4() { highlight(3); }
void buttonWingsManager::Skin5() { highlight(4); }
void buttonWingsManager::Skin6() { highlight(5); }
void buttonWingsManager::Skin7() { highlight(6); }
void buttonWingsManager::Skin8() { highlight(7); }
void buttonWingsManager::Skin9() { highlight(8); }
void buttonWingsManager::Skin10() { highlight(9); }
void buttonWingsManager::Skin11() { highlight(10); }
void buttonWingsManager::Skin12() { highlight(11); }
void buttonWingsManager::Skin13() { highlight(12); }
void buttonWingsManager::Skin14() { highlight(13); }
void buttonWingsManager::Skin15() { highlight(14); }
void buttonWingsManager::Skin16() { highlight(15); }
void buttonWingsManager::Skin17() { highlight(16); }
void buttonWingsManager::Skin18() { highlight(17); }
void buttonWingsManager::Skin19() { highlight(18); }
void buttonWingsManager::Skin20() { highlight(19); }
void buttonWingsManager::Skin21() { highlight(20); }
void buttonWingsManager::Skin22() { highlight(21); }
void buttonWingsManager::Skin23() { highlight(22); }
void buttonWingsManager::Skin24() { highlight(23); }
void buttonWingsManager::Skin25() { highlight(24); }
void buttonWingsManager::Skin26() { highlight(25); }
void buttonWingsManager::Skin27() { highlight(26); }
void buttonWingsManager::Skin28() { highlight(27); }

// Entry i marks position i and so pairs with entry i of wingsTakingManager::selectActions(); both
// lists hold 28 entries, the same number as kWearableWings.
std::vector<void (buttonWingsManager::*)()> buttonWingsManager::highlightActions() {
  return {&buttonWingsManager::Skin1,  &buttonWingsManager::Skin2,  &buttonWingsManager::Skin3,
          &buttonWingsManager::Skin4,  &buttonWingsManager::Skin5,  &buttonWingsManager::Skin6,
          &buttonWingsManager::Skin7,  &buttonWingsManager::Skin8,  &buttonWingsManager::Skin9,
          &buttonWingsManager::Skin10, &buttonWingsManager::Skin11, &buttonWingsManager::Skin12,
          &buttonWingsManager::Skin13, &buttonWingsManager::Skin14, &buttonWingsManager::Skin15,
          &buttonWingsManager::Skin16, &buttonWingsManager::Skin17, &buttonWingsManager::Skin18,
          &buttonWingsManager::Skin19, &buttonWingsManager::Skin20, &buttonWingsManager::Skin21,
          &buttonWingsManager::Skin22, &buttonWingsManager::Skin23, &buttonWingsManager::Skin24,
          &buttonWingsManager::Skin25, &buttonWingsManager::Skin26, &buttonWingsManager::Skin27,
          &buttonWingsManager::Skin28};
}

void buttonWingsManager::highlight(int position) {
  // Set before the repaint, which takes no argument and reads the position from x.
  x = position;
  ButtonImageSetter();
}

// Repaints the whole list, so the earlier mark is cleared without having to remember where it was.
void buttonWingsManager::ButtonImageSetter() { shop::paintHighlight(buttonImage, selectImage, selectedImage, x); }

}  // namespace game
