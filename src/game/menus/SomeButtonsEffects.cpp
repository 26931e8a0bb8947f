/*
 * Sets absolute scales, so a repeated press or a release without a press still ends at exactly 0.8
 * or 1.0, whatever scale the button had before.
 */
#include "game/menus/SomeButtonsEffects.hpp"

namespace game {

namespace {
void scaleTo(const ObjectRef& button, float scale) {
  if (button) button->transform().setLocalScale(engine::Vec3(scale));
}
}  // namespace

void SomeButtonsEffects::homeButtonDownEffect() { scaleTo(homeButton, 0.8f); }

void SomeButtonsEffects::homeButtonUpEffect() { scaleTo(homeButton, 1.0f); }

void SomeButtonsEffects::restartButtonDownEffect() { scaleTo(restartButton, 0.8f); }

void SomeButtonsEffects::restartButtonUpEffect() { scaleTo(restartButton, 1.0f); }

}  // namespace game
