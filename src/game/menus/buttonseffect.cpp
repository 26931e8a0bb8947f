/*
 * Multiplies the current scale, so a button keeps its own proportions: down by 0.8, up by 1 / 0.8
 * = 1.25. Presses and releases must come in pairs, since an unmatched call leaves the size
 * changed.
 */
#include "game/menus/buttonseffect.hpp"

namespace game {

namespace {
constexpr float kPressed = 0.8f;

void scaleBy(const ObjectRef& button, float factor) {
  if (button) button->transform().setLocalScale(button->transform().localScale() * factor);
}
}  // namespace

void buttonseffect::SettingButtonDown() { scaleBy(settingButtonTransform, kPressed); }

void buttonseffect::SettingButtonUp() { scaleBy(settingButtonTransform, 1.0f / kPressed); }

void buttonseffect::StoreButtonDown() { scaleBy(storeButtonTransform, kPressed); }

void buttonseffect::StoreButtonUp() { scaleBy(storeButtonTransform, 1.0f / kPressed); }

}  // namespace game
