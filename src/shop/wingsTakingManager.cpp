/*
 * Records which wing is worn by writing its index to saved progress. Each select action passes a
 * fixed index to choose, which stores it in Wing, and SetTheWing saves that field through the
 * shared routine. The value written is the one buttonWingsManager reads at its start to mark the
 * chosen button.
 */
#include "shop/wingsTakingManager.hpp"

#include "shop/selection_routine.hpp"

namespace game {

// The number in the name is the wing's index, with the bare Skin for 0. Skin18 saves wing 18,
// which wingsBuyCoins sells through buy12 and buttonWingsManager marks through its Skin19.
void wingsTakingManager::Skin() { choose(0); }
void wingsTakingManager::Skin1() { choose(1); }
void wingsTakingManager::Skin2() { choose(2); }
void wingsTakingManager::Skin3() { choose(3); }
void wingsTakingManager::Skin4() { choose(4); }
void wingsTakingManager::Skin5() { choose(5); }
void wingsTakingManager::Skin6() { choose(6); }
void wingsTakingManager::Skin7() { choose(7); }
void wingsTakingManager::Skin8() { choose(8); }
void wingsTakingManager::Skin9() { choose(9); }
void wingsTakingManager::Skin10() { choose(10); }
void wingsTakingManager::Skin11() { choose(11); }
void wingsTakingManager::Skin12() { choose(12); }
void wingsTakingManager::Skin13() { choose(13); }
void wingsTakingManager::Skin14() { choose(14); }
void wingsTakingManager::Skin15() { choose(15); }
void wingsTakingManager::Skin16() { choose(16); }
void wingsTakingManager::Skin17() { choose(17); }
void wingsTakingManager::Skin18() { choose(18); }
void wingsTakingManager::Skin19() { choose(19); }
void wingsTakingManager::Skin20() { choose(20); }
void wingsTakingManager::Skin21() { choose(21); }
void wingsTakingManager::Skin22() { choose(22); }
void wingsTakingManager::Skin23() { choose(23); }
void wingsTakingManager::Skin24() { choose(24); }
void wingsTakingManager::Skin25() { choose(25); }
void wingsTakingManager::Skin26() { choose(26); }
void wingsTakingManager::Skin27() { choose(27); }

// Entry i saves index i, and the 28 entries cover 0 to 27, in step with kWearableWings. Keep the
// order equal to that of buttonWingsManager::highlightActions(), or a button bound to both by
// position would save one wing and mark another.
std::vector<void (wingsTakingManager::*)()> wingsTakingManager::selectActions() {
  return {&wingsTakingManager::Skin,   &wingsTakingManager::Skin1,  &wingsTakingManager::Skin2,
          &wingsTakingManager::Skin3,  &wingsTakingManager::Skin4,  &wingsTakingManager::Skin5,
          &wingsTakingManager::Skin6,  &wingsTakingManager::Skin7,  &wingsTakingManager::Skin8,
          &wingsTakingManager::Skin9,  &wingsTakingManager::Skin10, &wingsTakingManager::Skin11,
          &wingsTakingManager::Skin12, &wingsTakingManager::Skin13, &wingsTakingManager::Skin14,
          &wingsTakingManager::Skin15, &wingsTakingManager::Skin16, &wingsTakingManager::Skin17,
          &wingsTakingManager::Skin18, &wingsTakingManager::Skin19, &wingsTakingManager::Skin20,
          &wingsTakingManager::Skin21, &wingsTakingManager::Skin22, &wingsTakingManager::Skin23,
          &wingsTakingManager::Skin24, &wingsTakingManager::Skin25, &wingsTakingManager::Skin26,
          &wingsTakingManager::Skin27};
}

// Wing is assigned first because SetTheWing reads the index from it. Neither step repaints the
// buttons, so the highlight needs its own call.
void wingsTakingManager::choose(int32_t index) {
  Wing = index;
  SetTheWing();
}

// The item kind directs the write to the wing selection, leaving the saved skin and tail
// unchanged.
void wingsTakingManager::SetTheWing() { shop::saveSelection(*this, progress::ItemKind::Wing, Wing); }

}  // namespace game
