/*
 * Records which tail is worn by writing its index to saved progress. Each select action passes a
 * fixed index to choose, which stores it in a field for SetTheSKin to save through the shared
 * routine.
 */
#include "shop/tailsTakingManager.hpp"

#include "shop/selection_routine.hpp"

namespace game {

// The names say Skin but the values are tail indices, so Skin9 saves tail 9, the one tailsBuyCoins
// sells through buy5. Binding a tail button to the same-named action of skinsTakingManager would
// change the skin instead.
void tailsTakingManager::Skin() { choose(0); }
void tailsTakingManager::Skin1() { choose(1); }
void tailsTakingManager::Skin2() { choose(2); }
void tailsTakingManager::Skin3() { choose(3); }
void tailsTakingManager::Skin4() { choose(4); }
void tailsTakingManager::Skin5() { choose(5); }
void tailsTakingManager::Skin6() { choose(6); }
void tailsTakingManager::Skin7() { choose(7); }
void tailsTakingManager::Skin8() { choose(8); }
void tailsTakingManager::Skin9() { choose(9); }
void tailsTakingManager::Skin10() { choose(10); }
void tailsTakingManager::Skin11() { choose(11); }
void tailsTakingManager::Skin12() { choose(12); }
void tailsTakingManager::Skin13() { choose(13); }
void tailsTakingManager::Skin14() { choose(14); }
void tailsTakingManager::Skin15() { choose(15); }
void tailsTakingManager::Skin16() { choose(16); }
void tailsTakingManager::Skin17() { choose(17); }
void tailsTakingManager::Skin18() { choose(18); }
void tailsTakingManager::Skin19() { choose(19); }
void tailsTakingManager::Skin20() { choose(20); }
void tailsTakingManager::Skin21() { choose(21); }

// Entry i saves index i; the 22 entries cover 0 to 21, in step with kWearableTails.
std::vector<void (tailsTakingManager::*)()> tailsTakingManager::selectActions() {
  return {&tailsTakingManager::Skin,   &tailsTakingManager::Skin1,  &tailsTakingManager::Skin2,
          &tailsTakingManager::Skin3,  &tailsTakingManager::Skin4,  &tailsTakingManager::Skin5,
          &tailsTakingManager::Skin6,  &tailsTakingManager::Skin7,  &tailsTakingManager::Skin8,
          &tailsTakingManager::Skin9,  &tailsTakingManager::Skin10, &tailsTakingManager::Skin11,
          &tailsTakingManager::Skin12, &tailsTakingManager::Skin13, &tailsTakingManager::Skin14,
          &tailsTakingManager::Skin15, &tailsTakingManager::Skin16, &tailsTakingManager::Skin17,
          &tailsTakingManager::Skin18, &tailsTakingManager::Skin19, &tailsTakingManager::Skin20,
          &tailsTakingManager::Skin21};
}

// The field has to be set before the save, which reads the index from it; ownership is not checked
// here.
void tailsTakingManager::choose(int32_t index) {
  tail = index;
  SetTheSKin();
}

// ItemKind::Tail is what keeps this choice apart from the skin and wing selections, which go
// through the same routine.
void tailsTakingManager::SetTheSKin() { shop::saveSelection(*this, progress::ItemKind::Tail, tail); }

}  // namespace game
