/*
 * Keeps one select button in the shop's skin list marked as chosen. The position lives in x, which
 * comes from saved progress at start and from the pressed button's action afterwards. Both paths
 * end in ButtonImageSetter, which repaints from x. Nothing here saves the choice, so a highlight
 * by itself does not change what is worn.
 */
#include "shop/ButtonSkinsManager.hpp"

#include "progress/saved_progress.hpp"
#include "shop/selection_routine.hpp"

namespace game {

// Reads the saved selection before painting, because the painting depends on x; without this read
// the highlight would not follow the skin saved earlier.
void ButtonSkinsManager::start() {
  x = progress::SavedProgress(prefs()).selected(progress::ItemKind::Skin);
  ButtonImageSetter();
}

// The numbered actions take no argument, so each fixes its own position. Names count from 1 and
// positions from 0: Skin1 gives 0 and Skin34 gives 33.
void ButtonSkinsManager::Skin1() { highlight(0); }
void ButtonSkinsManager::Skin2() { highlight(1); }
void ButtonSkinsManager::Skin3() { highlight(2); }
void ButtonSkinsManager::Skin4() { highlight(3); }
void ButtonSkinsManager::Skin5() { highlight(4); }
void ButtonSkinsManager::Skin6() { highlight(5); }
void ButtonSkinsManager::Skin7() { highlight(6); }
void ButtonSkinsManager::Skin8() { highlight(7); }
void ButtonSkinsManager::Skin9() { highlight(8); }
void ButtonSkinsManager::Skin10() { highlight(9); }
void ButtonSkinsManager::Skin11() { highlight(10); }
void ButtonSkinsManager::Skin12() { highlight(11); }
void ButtonSkinsManager::Skin13() { highlight(12); }
void ButtonSkinsManager::Skin14() { highlight(13); }
void ButtonSkinsManager::Skin15() { highlight(14); }
void ButtonSkinsManager::Skin16() { highlight(15); }
void ButtonSkinsManager::Skin17() { highlight(16); }
void ButtonSkinsManager::Skin18() { highlight(17); }
void ButtonSkinsManager::Skin19() { highlight(18); }
void ButtonSkinsManager::Skin20() { highlight(19); }
void ButtonSkinsManager::Skin21() { highlight(20); }
void ButtonSkinsManager::Skin22() { highlight(21); }
void ButtonSkinsManager::Skin23() { highlight(22); }
void ButtonSkinsManager::Skin24() { highlight(23); }
void ButtonSkinsManager::Skin25() { highlight(24); }
void ButtonSkinsManager::Skin26() { highlight(25); }
void ButtonSkinsManager::Skin27() { highlight(26); }
void ButtonSkinsManager::Skin28() { highlight(27); }
void ButtonSkinsManager::Skin29() { highlight(28); }
void ButtonSkinsManager::Skin30() { highlight(29); }
void ButtonSkinsManager::Skin31() { highlight(30); }
void ButtonSkinsManager::Skin32() { highlight(31); }
void ButtonSkinsManager::Skin33() { highlight(32); }
void ButtonSkinsManager::Skin34() { highlight(33); }

// Entry i must be the action that highlights position i, so a builder can bind by selection index:
// entry 4 is Skin5, which calls highlight(4). A new action has to be appended here in order too.
std::vector<void (ButtonSkinsManager::*)()> ButtonSkinsManager::highlightActions() {
  return {&ButtonSkinsManager::Skin1,  &ButtonSkinsManager::Skin2,  &ButtonSkinsManager::Skin3,
          &ButtonSkinsManager::Skin4,  &ButtonSkinsManager::Skin5,  &ButtonSkinsManager::Skin6,
          &ButtonSkinsManager::Skin7,  &ButtonSkinsManager::Skin8,  &ButtonSkinsManager::Skin9,
          &ButtonSkinsManager::Skin10, &ButtonSkinsManager::Skin11, &ButtonSkinsManager::Skin12,
          &ButtonSkinsManager::Skin13, &ButtonSkinsManager::Skin14, &ButtonSkinsManager::Skin15,
          &ButtonSkinsManager::Skin16, &ButtonSkinsManager::Skin17, &ButtonSkinsManager::Skin18,
          &ButtonSkinsManager::Skin19, &ButtonSkinsManager::Skin20, &ButtonSkinsManager::Skin21,
          &ButtonSkinsManager::Skin22, &ButtonSkinsManager::Skin23, &ButtonSkinsManager::Skin24,
          &ButtonSkinsManager::Skin25, &ButtonSkinsManager::Skin26, &ButtonSkinsManager::Skin27,
          &ButtonSkinsManager::Skin28, &ButtonSkinsManager::Skin29, &ButtonSkinsManager::Skin30,
          &ButtonSkinsManager::Skin31, &ButtonSkinsManager::Skin32, &ButtonSkinsManager::Skin33,
          &ButtonSkinsManager::Skin34};
}

// Stores the position unchecked against the length of buttonImage, then repaints at once.
void ButtonSkinsManager::highlight(int position) {
  x = position;
  ButtonImageSetter();
}

// Passes the whole button list, since the previously chosen button has to return to its plain
// sprite as well.
void ButtonSkinsManager::ButtonImageSetter() { shop::paintHighlight(buttonImage, selectImage, selectedImage, x); }

}  // namespace game
