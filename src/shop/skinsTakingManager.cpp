/*
 * Records which skin is worn by writing its index to saved progress. Each select action passes a
 * fixed index to choose, which keeps it in a field, and SetTheSKin hands that field to the shared
 * saving routine. Nothing here looks at the earlier selection, so a new choice replaces it, and
 * choosing the same skin again writes and logs it again.
 */
#include "shop/skinsTakingManager.hpp"

#include "shop/selection_routine.hpp"

namespace game {

// The number in the name is the saved index itself, with the bare Skin standing for 0, whereas the
// shop's buy actions number array positions from 1. Skin12 saves 12, yet the same skin is bought
// with buy4 of skinBuyMoney.
void skinsTakingManager::Skin() { choose(0); }
void skinsTakingManager::Skin1() { choose(1); }
void skinsTakingManager::Skin2() { choose(2); }
void skinsTakingManager::Skin3() { choose(3); }
void skinsTakingManager::Skin4() { choose(4); }
void skinsTakingManager::Skin5() { choose(5); }
void skinsTakingManager::Skin6() { choose(6); }
void skinsTakingManager::Skin7() { choose(7); }
void skinsTakingManager::Skin8() { choose(8); }
void skinsTakingManager::Skin9() { choose(9); }
void skinsTakingManager::Skin10() { choose(10); }
void skinsTakingManager::Skin11() { choose(11); }
void skinsTakingManager::Skin12() { choose(12); }
void skinsTakingManager::Skin13() { choose(13); }
void skinsTakingManager::Skin14() { choose(14); }
void skinsTakingManager::Skin15() { choose(15); }
void skinsTakingManager::Skin16() { choose(16); }
void skinsTakingManager::Skin17() { choose(17); }
void skinsTakingManager::Skin18() { choose(18); }
void skinsTakingManager::Skin19() { choose(19); }
void skinsTakingManager::Skin20() { choose(20); }
void skinsTakingManager::Skin21() { choose(21); }
void skinsTakingManager::Skin22() { choose(22); }
void skinsTakingManager::Skin23() { choose(23); }
void skinsTakingManager::Skin24() { choose(24); }
void skinsTakingManager::Skin25() { choose(25); }
void skinsTakingManager::Skin26() { choose(26); }
void skinsTakingManager::Skin27() { choose(27); }
void skinsTakingManager::Skin28() { choose(28); }
void skinsTakingManager::Skin29() { choose(29); }
void skinsTakingManager::Skin30() { choose(30); }
void skinsTakingManager::Skin31() { choose(31); }
void skinsTakingManager::Skin32() { choose(32); }
void skinsTakingManager::Skin33() { choose(33); }

// Entry i must save index i, since buttons are bound by place in this list. The 34 entries cover 0
// to 33, in step with kWearableSkins, so a further skin needs an action, an entry at the end and a
// higher count there.
std::vector<void (skinsTakingManager::*)()> skinsTakingManager::selectActions() {
  return {&skinsTakingManager::Skin,   &skinsTakingManager::Skin1,  &skinsTakingManager::Skin2,
          &skinsTakingManager::Skin3,  &skinsTakingManager::Skin4,  &skinsTakingManager::Skin5,
          &skinsTakingManager::Skin6,  &skinsTakingManager::Skin7,  &skinsTakingManager::Skin8,
          &skinsTakingManager::Skin9,  &skinsTakingManager::Skin10, &skinsTakingManager::Skin11,
          &skinsTakingManager::Skin12, &skinsTakingManager::Skin13, &skinsTakingManager::Skin14,
          &skinsTakingManager::Skin15, &skinsTakingManager::Skin16, &skinsTakingManager::Skin17,
          &skinsTakingManager::Skin18, &skinsTakingManager::Skin19, &skinsTakingManager::Skin20,
          &skinsTakingManager::Skin21, &skinsTakingManager::Skin22, &skinsTakingManager::Skin23,
          &skinsTakingManager::Skin24, &skinsTakingManager::Skin25, &skinsTakingManager::Skin26,
          &skinsTakingManager::Skin27, &skinsTakingManager::Skin28, &skinsTakingManager::Skin29,
          &skinsTakingManager::Skin30, &skinsTakingManager::Skin31, &skinsTakingManager::Skin32,
          &skinsTakingManager::Skin33};
}

// The field is set first because SetTheSKin takes no argument; the index goes on without a range
// check here.
void skinsTakingManager::choose(int32_t index) {
  skin = index;
  SetTheSKin();
}

// The item kind selects the storage key, so saving a skin leaves the chosen wing and tail as they
// were.
void skinsTakingManager::SetTheSKin() { shop::saveSelection(*this, progress::ItemKind::Skin, skin); }

}  // namespace game
